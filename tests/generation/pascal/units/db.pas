{ Stand-in for DB: data sets, data sources, fields and data links. }
unit DB;

interface

uses SysUtils, Classes;

type
  EDatabaseError = class(Exception);

  TFieldType = (ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean,
    ftFloat, ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes,
    {$IFNDEF VER80}ftAutoInc, {$ENDIF}ftBlob, ftMemo, ftGraphic
    {$IFNDEF VER80}, ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary{$ENDIF}
    {$IFDEF VER100}, ftCursor{$ENDIF}
    {$IFDEF VER120}, ftCursor, ftFixedChar, ftWideString, ftLargeint, ftADT,
    ftArray, ftReference, ftDataSet{$ENDIF});

  TDataSetState = (dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields);
  TDataEvent = (deFieldChange, deRecordChange, deDataSetChange,
    deDataSetScroll, deLayoutChange, deUpdateRecord, deUpdateState,
    deCheckBrowseMode, dePropertyChange, deFieldListChange, deFocusControl);

  TDataSet = class;
  TDataSource = class;
  TField = class;

  TFieldNotifyEvent = procedure(Sender : TField) of object;
  TFieldGetTextEvent = procedure(Sender : TField; var Text : string;
    DisplayText : Boolean) of object;
  TFieldSetTextEvent = procedure(Sender : TField; const Text : string) of object;
  TDataChangeEvent = procedure(Sender : TObject; Field : TField) of object;
  TDataSetNotifyEvent = procedure(DataSet : TDataSet) of object;

  TField = class(TComponent)
  private
    FAlignment : TAlignment;
    FCalculated : Boolean;
    FDataSet : TDataSet;
    FDataType : TFieldType;
    FDisplayLabel : string;
    FDisplayWidth : Integer;
    FFieldName : string;
    FReadOnly : Boolean;
    FRequired : Boolean;
    FSize : Word;
    FText : string;
    FVisible : Boolean;
    FOnChange : TFieldNotifyEvent;
    FOnGetText : TFieldGetTextEvent;
    FOnSetText : TFieldSetTextEvent;
    FOnValidate : TFieldNotifyEvent;
    function GetDisplayText : string;
    function GetIsNull : Boolean;
  protected
    function GetAsBoolean : Boolean; virtual;
    function GetAsDateTime : TDateTime; virtual;
    function GetAsFloat : Double; virtual;
    function GetAsInteger : Longint; virtual;
    function GetAsString : string; virtual;
    procedure SetAsBoolean(Value : Boolean); virtual;
    procedure SetAsDateTime(Value : TDateTime); virtual;
    procedure SetAsFloat(Value : Double); virtual;
    procedure SetAsInteger(Value : Longint); virtual;
    procedure SetAsString(const Value : string); virtual;
  public
    constructor Create(AOwner : TComponent); override;
    procedure Clear; virtual;
    procedure FocusControl;
    property AsBoolean : Boolean read GetAsBoolean write SetAsBoolean;
    property AsDateTime : TDateTime read GetAsDateTime write SetAsDateTime;
    property AsFloat : Double read GetAsFloat write SetAsFloat;
    property AsInteger : Longint read GetAsInteger write SetAsInteger;
    property AsString : string read GetAsString write SetAsString;
    property DataSet : TDataSet read FDataSet write FDataSet;
    property DataType : TFieldType read FDataType write FDataType;
    property DisplayText : string read GetDisplayText;
    property IsNull : Boolean read GetIsNull;
    property Size : Word read FSize write FSize;
    property Text : string read FText write FText;
  published
    property Alignment : TAlignment read FAlignment write FAlignment default taLeftJustify;
    property Calculated : Boolean read FCalculated write FCalculated default False;
    property DisplayLabel : string read FDisplayLabel write FDisplayLabel;
    property DisplayWidth : Integer read FDisplayWidth write FDisplayWidth;
    property FieldName : string read FFieldName write FFieldName;
    property ReadOnly : Boolean read FReadOnly write FReadOnly default False;
    property Required : Boolean read FRequired write FRequired default False;
    property Visible : Boolean read FVisible write FVisible default True;
    property OnChange : TFieldNotifyEvent read FOnChange write FOnChange;
    property OnGetText : TFieldGetTextEvent read FOnGetText write FOnGetText;
    property OnSetText : TFieldSetTextEvent read FOnSetText write FOnSetText;
    property OnValidate : TFieldNotifyEvent read FOnValidate write FOnValidate;
  end;
  TFieldClass = class of TField;

  TDataSet = class(TComponent)
  private
    FActive : Boolean;
    FFields : TList;
    FState : TDataSetState;
    FAfterOpen : TDataSetNotifyEvent;
    FAfterPost : TDataSetNotifyEvent;
    FBeforeOpen : TDataSetNotifyEvent;
    FBeforePost : TDataSetNotifyEvent;
    FOnCalcFields : TDataSetNotifyEvent;
    FOnNewRecord : TDataSetNotifyEvent;
    function GetField(Index : Integer) : TField;
    function GetFieldCount : Integer;
    function GetBOF : Boolean;
    function GetEOF : Boolean;
  protected
    procedure DoAfterOpen; virtual;
    procedure DoBeforePost; virtual;
    procedure DoOnCalcFields; virtual;
    procedure DoOnNewRecord; virtual;
    procedure SetActive(Value : Boolean); virtual;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Append;
    procedure Cancel; virtual;
    procedure Close;
    procedure Delete;
    procedure DisableControls;
    procedure Edit;
    procedure EnableControls;
    function FieldByName(const FieldName : string) : TField;
    function FindField(const FieldName : string) : TField;
    procedure First;
    procedure GetFieldNames(List : TStrings);
    procedure Insert;
    procedure Last;
    procedure Next;
    procedure Open;
    procedure Post; virtual;
    procedure Prior;
    procedure Refresh;
    property BOF : Boolean read GetBOF;
    property EOF : Boolean read GetEOF;
    property FieldCount : Integer read GetFieldCount;
    property Fields[Index : Integer] : TField read GetField;
    property State : TDataSetState read FState;
  published
    property Active : Boolean read FActive write SetActive default False;
    property AfterOpen : TDataSetNotifyEvent read FAfterOpen write FAfterOpen;
    property AfterPost : TDataSetNotifyEvent read FAfterPost write FAfterPost;
    property BeforeOpen : TDataSetNotifyEvent read FBeforeOpen write FBeforeOpen;
    property BeforePost : TDataSetNotifyEvent read FBeforePost write FBeforePost;
    property OnCalcFields : TDataSetNotifyEvent read FOnCalcFields write FOnCalcFields;
    property OnNewRecord : TDataSetNotifyEvent read FOnNewRecord write FOnNewRecord;
  end;

  TDataSource = class(TComponent)
  private
    FAutoEdit : Boolean;
    FDataSet : TDataSet;
    FEnabled : Boolean;
    FOnDataChange : TDataChangeEvent;
    FOnStateChange : TNotifyEvent;
    FOnUpdateData : TNotifyEvent;
    function GetState : TDataSetState;
  public
    constructor Create(AOwner : TComponent); override;
    procedure Edit;
    property State : TDataSetState read GetState;
  published
    property AutoEdit : Boolean read FAutoEdit write FAutoEdit default True;
    property DataSet : TDataSet read FDataSet write FDataSet;
    property Enabled : Boolean read FEnabled write FEnabled default True;
    property OnDataChange : TDataChangeEvent read FOnDataChange write FOnDataChange;
    property OnStateChange : TNotifyEvent read FOnStateChange write FOnStateChange;
    property OnUpdateData : TNotifyEvent read FOnUpdateData write FOnUpdateData;
  end;

  TDataLink = class(TPersistent)
  private
    FDataSource : TDataSource;
    FReadOnly : Boolean;
    function GetActive : Boolean;
    function GetDataSet : TDataSet;
    function GetEditing : Boolean;
    procedure SetDataSource(Value : TDataSource);
  protected
    procedure ActiveChanged; virtual;
    procedure DataSetChanged; virtual;
    procedure EditingChanged; virtual;
    procedure RecordChanged(Field : TField); virtual;
    procedure UpdateData; virtual;
  public
    function Edit : Boolean;
    procedure UpdateRecord;
    property Active : Boolean read GetActive;
    property DataSet : TDataSet read GetDataSet;
    property DataSource : TDataSource read FDataSource write SetDataSource;
    property Editing : Boolean read GetEditing;
    property ReadOnly : Boolean read FReadOnly write FReadOnly;
  end;

{$IFDEF VER80}
  {$DEFINE SESSION_IN_DB}
{$ENDIF}
{$IFDEF VER90}
  {$DEFINE SESSION_IN_DB}
{$ENDIF}

{$IFDEF SESSION_IN_DB}
{$I sessions.inc}
{$ELSE}
{$I fieldclasses.inc}
{$ENDIF}

{$IFDEF SESSION_IN_DB}
var
  Session : TSession;
{$ENDIF}

implementation

constructor TField.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FVisible := True;
end;

function TField.GetDisplayText : string;
begin
  Result := GetAsString;
end;

function TField.GetIsNull : Boolean;
begin
  Result := FText = '';
end;

function TField.GetAsBoolean : Boolean;
begin
  Result := FText = 'True';
end;

function TField.GetAsDateTime : TDateTime;
begin
  Result := 0;
end;

function TField.GetAsFloat : Double;
begin
  Result := 0;
end;

function TField.GetAsInteger : Longint;
begin
  Result := StrToIntDef(FText, 0);
end;

function TField.GetAsString : string;
begin
  Result := FText;
end;

procedure TField.SetAsBoolean(Value : Boolean);
begin
  if Value then FText := 'True' else FText := 'False';
end;

procedure TField.SetAsDateTime(Value : TDateTime);
begin
end;

procedure TField.SetAsFloat(Value : Double);
begin
end;

procedure TField.SetAsInteger(Value : Longint);
begin
  FText := IntToStr(Value);
end;

procedure TField.SetAsString(const Value : string);
begin
  FText := Value;
end;

procedure TField.Clear;
begin
  FText := '';
end;

procedure TField.FocusControl;
begin
end;

constructor TDataSet.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FFields := TList.Create;
end;

destructor TDataSet.Destroy;
begin
  FFields.Free;
  inherited Destroy;
end;

function TDataSet.GetField(Index : Integer) : TField;
begin
  Result := TField(FFields[Index]);
end;

function TDataSet.GetFieldCount : Integer;
begin
  Result := FFields.Count;
end;

function TDataSet.GetBOF : Boolean;
begin
  Result := True;
end;

function TDataSet.GetEOF : Boolean;
begin
  Result := True;
end;

procedure TDataSet.DoAfterOpen;
begin
  if Assigned(FAfterOpen) then FAfterOpen(Self);
end;

procedure TDataSet.DoBeforePost;
begin
  if Assigned(FBeforePost) then FBeforePost(Self);
end;

procedure TDataSet.DoOnCalcFields;
begin
  if Assigned(FOnCalcFields) then FOnCalcFields(Self);
end;

procedure TDataSet.DoOnNewRecord;
begin
  if Assigned(FOnNewRecord) then FOnNewRecord(Self);
end;

procedure TDataSet.SetActive(Value : Boolean);
begin
  FActive := Value;
end;

procedure TDataSet.Append;
begin
  FState := dsInsert;
end;

procedure TDataSet.Cancel;
begin
  FState := dsBrowse;
end;

procedure TDataSet.Close;
begin
  SetActive(False);
end;

procedure TDataSet.Delete;
begin
end;

procedure TDataSet.DisableControls;
begin
end;

procedure TDataSet.Edit;
begin
  FState := dsEdit;
end;

procedure TDataSet.EnableControls;
begin
end;

function TDataSet.FieldByName(const FieldName : string) : TField;
begin
  Result := FindField(FieldName);
  if Result = nil then
    raise EDatabaseError.Create('Field ''' + FieldName + ''' not found');
end;

function TDataSet.FindField(const FieldName : string) : TField;
var
  I : Integer;
begin
  for I := 0 to FFields.Count - 1 do
  begin
    Result := TField(FFields[I]);
    if CompareText(Result.FieldName, FieldName) = 0 then Exit;
  end;
  Result := nil;
end;

procedure TDataSet.First;
begin
end;

procedure TDataSet.GetFieldNames(List : TStrings);
var
  I : Integer;
begin
  List.Clear;
  for I := 0 to FFields.Count - 1 do
    List.Add(TField(FFields[I]).FieldName);
end;

procedure TDataSet.Insert;
begin
  FState := dsInsert;
end;

procedure TDataSet.Last;
begin
end;

procedure TDataSet.Next;
begin
end;

procedure TDataSet.Open;
begin
  SetActive(True);
end;

procedure TDataSet.Post;
begin
  FState := dsBrowse;
end;

procedure TDataSet.Prior;
begin
end;

procedure TDataSet.Refresh;
begin
end;

constructor TDataSource.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FAutoEdit := True;
  FEnabled := True;
end;

function TDataSource.GetState : TDataSetState;
begin
  if FDataSet <> nil then Result := FDataSet.State else Result := dsInactive;
end;

procedure TDataSource.Edit;
begin
  if FDataSet <> nil then FDataSet.Edit;
end;

function TDataLink.GetActive : Boolean;
begin
  Result := (DataSet <> nil) and DataSet.Active;
end;

function TDataLink.GetDataSet : TDataSet;
begin
  if FDataSource <> nil then Result := FDataSource.DataSet else Result := nil;
end;

function TDataLink.GetEditing : Boolean;
begin
  Result := (DataSet <> nil) and (DataSet.State in [dsEdit, dsInsert]);
end;

procedure TDataLink.SetDataSource(Value : TDataSource);
begin
  FDataSource := Value;
  ActiveChanged;
end;

procedure TDataLink.ActiveChanged;
begin
end;

procedure TDataLink.DataSetChanged;
begin
  RecordChanged(nil);
end;

procedure TDataLink.EditingChanged;
begin
end;

procedure TDataLink.RecordChanged(Field : TField);
begin
end;

procedure TDataLink.UpdateData;
begin
end;

function TDataLink.Edit : Boolean;
begin
  if DataSet <> nil then DataSet.Edit;
  Result := Editing;
end;

procedure TDataLink.UpdateRecord;
begin
  UpdateData;
end;

{$IFDEF SESSION_IN_DB}
{$I sessions_impl.inc}

initialization
  Session := TSession.Create(nil);
finalization
  Session.Free;
{$ELSE}
{$I fieldclasses_impl.inc}
{$ENDIF}
end.
