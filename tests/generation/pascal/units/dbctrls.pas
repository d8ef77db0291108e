{ Stand-in for DBCtrls: the data-aware controls and, from Delphi 2 on, the
  field data link. }
unit DBCtrls;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Menus, Controls, Forms,
  StdCtrls, ExtCtrls, DB{$IFDEF VER80}, DBTables{$ENDIF};

type
{$IFNDEF VER80}
{$I fielddatalink.inc}
{$ENDIF}

  TDBEdit = class(TCustomEdit)
  private
    FDataLink : TFieldDataLink;
    function GetDataField : string;
    function GetDataSource : TDataSource;
    function GetField : TField;
    procedure SetDataField(const Value : string);
    procedure SetDataSource(Value : TDataSource);
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    property Field : TField read GetField;
  published
    property DataField : string read GetDataField write SetDataField;
    property DataSource : TDataSource read GetDataSource write SetDataSource;
    property Font;
    property ReadOnly;
    property OnChange;
  end;

  TDBText = class(TCustomLabel)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Font;
  end;

  TDBCheckBox = class(TCustomCheckBox)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Caption;
  end;

  TDBComboBox = class(TCustomComboBox)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Items;
  end;

  TDBListBox = class(TCustomListBox)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Items;
  end;

  TDBRadioGroup = class(TCustomRadioGroup)
  private
    FDataField : string;
    FDataSource : TDataSource;
    FOnChange : TNotifyEvent;
  protected
    procedure Change; dynamic;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Items;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

  TDBMemo = class(TCustomMemo)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property OnChange;
  end;

  TDBImage = class(TCustomControl)
  private
    FDataField : string;
    FDataSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
  end;

  TNavigateBtn = (nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete,
    nbEdit, nbPost, nbCancel, nbRefresh);
  TButtonSet = set of TNavigateBtn;

  TDBNavigator = class(TCustomPanel)
  private
    FDataSource : TDataSource;
    FVisibleButtons : TButtonSet;
  public
    procedure BtnClick(Index : TNavigateBtn);
  published
    property DataSource : TDataSource read FDataSource write FDataSource;
    property VisibleButtons : TButtonSet read FVisibleButtons write FVisibleButtons;
  end;

{$IFNDEF VER80}
  TDBLookupControl = class(TCustomControl)
  private
    FDataField : string;
    FDataSource : TDataSource;
    FKeyField : string;
    FListField : string;
    FListSource : TDataSource;
  published
    property DataField : string read FDataField write FDataField;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property KeyField : string read FKeyField write FKeyField;
    property ListField : string read FListField write FListField;
    property ListSource : TDataSource read FListSource write FListSource;
  end;

  TDBLookupComboBox = class(TDBLookupControl)
  end;

  TDBLookupListBox = class(TDBLookupControl)
  end;
{$ENDIF}

implementation

{$IFNDEF VER80}
{$I fielddatalink_impl.inc}
{$ENDIF}

constructor TDBEdit.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FDataLink := TFieldDataLink.Create;
  FDataLink.Control := Self;
end;

destructor TDBEdit.Destroy;
begin
  FDataLink.Free;
  inherited Destroy;
end;

function TDBEdit.GetDataField : string;
begin
  Result := FDataLink.FieldName;
end;

function TDBEdit.GetDataSource : TDataSource;
begin
  Result := FDataLink.DataSource;
end;

function TDBEdit.GetField : TField;
begin
  Result := FDataLink.Field;
end;

procedure TDBEdit.SetDataField(const Value : string);
begin
  FDataLink.FieldName := Value;
end;

procedure TDBEdit.SetDataSource(Value : TDataSource);
begin
  FDataLink.DataSource := Value;
end;

procedure TDBRadioGroup.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TDBNavigator.BtnClick(Index : TNavigateBtn);
begin
end;

end.
