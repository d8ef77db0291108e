{ Stand-in for DsgnIntf: the property editors, the component editors and
  their registration.  A property editor reaches its components through
  GetComponent, which gives a TComponent up to Delphi 2 and a TPersistent
  from Delphi 3 on, and the form through Designer, a TFormDesigner up to
  Delphi 3 and an IFormDesigner in Delphi 4. }
unit DsgnIntf;

interface

uses SysUtils, Classes, TypInfo, Graphics, Controls, Forms;

type
  TPropertyAttribute = (paValueList, paSubProperties, paDialog, paMultiSelect,
    paAutoUpdate, paSortList, paReadOnly{$IFNDEF VER80}{$IFNDEF VER90}, paRevertable{$ENDIF}{$ENDIF});
  TPropertyAttributes = set of TPropertyAttribute;

{$IFDEF VER120}
  IFormDesigner = interface(IDesigner)
    function MethodExists(const Name : string) : Boolean;
    function GetPrivateDirectory : string;
  end;
  TEditorDesigner = IFormDesigner;
{$ELSE}
  TEditorDesigner = TFormDesigner;
{$ENDIF}

{$IFDEF VER80}
  TEditedObject = TComponent;
{$ELSE}
{$IFDEF VER90}
  TEditedObject = TComponent;
{$ELSE}
  TEditedObject = TPersistent;
{$ENDIF}
{$ENDIF}

  TPropertyEditor = class;
  TGetPropEditProc = procedure(Prop : TPropertyEditor) of object;

  TPropertyEditor = class
  private
    FDesigner : TEditorDesigner;
    FComponents : TList;
    FPropCount : Integer;
    function GetPrivateDirectory : string;
  protected
    function GetPropInfo : PPropInfo;
    function GetFloatValue : Extended;
    function GetFloatValueAt(Index : Integer) : Extended;
    function GetMethodValue : TMethod;
    function GetOrdValue : Longint;
    function GetOrdValueAt(Index : Integer) : Longint;
    function GetStrValue : string;
    function GetStrValueAt(Index : Integer) : string;
    procedure Modified;
    procedure SetFloatValue(Value : Extended);
    procedure SetMethodValue(const Value : TMethod);
    procedure SetOrdValue(Value : Longint);
    procedure SetStrValue(const Value : string);
  public
    constructor Create(const ADesigner : TEditorDesigner; APropCount : Integer); virtual;
    destructor Destroy; override;
    procedure Activate; virtual;
    function AllEqual : Boolean; virtual;
    procedure Edit; virtual;
    function GetAttributes : TPropertyAttributes; virtual;
    function GetComponent(Index : Integer) : TEditedObject;
    function GetEditLimit : Integer; virtual;
    function GetName : string; virtual;
    procedure GetProperties(Proc : TGetPropEditProc); virtual;
    function GetPropType : PTypeInfo;
    function GetValue : string; virtual;
    procedure GetValues(Proc : TGetStrProc); virtual;
    procedure Initialize; virtual;
    procedure SetValue(const Value : string); virtual;
    property Designer : TEditorDesigner read FDesigner;
    property PrivateDirectory : string read GetPrivateDirectory;
    property PropCount : Integer read FPropCount;
    property Value : string read GetValue write SetValue;
  end;
  TPropertyEditorClass = class of TPropertyEditor;

  TOrdinalProperty = class(TPropertyEditor)
    function AllEqual : Boolean; override;
    function GetEditLimit : Integer; override;
  end;

  TIntegerProperty = class(TOrdinalProperty)
  public
    function GetValue : string; override;
    procedure SetValue(const Value : string); override;
  end;

  TCharProperty = class(TOrdinalProperty)
  public
    function GetValue : string; override;
    procedure SetValue(const Value : string); override;
  end;

  TEnumProperty = class(TOrdinalProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
    function GetValue : string; override;
    procedure GetValues(Proc : TGetStrProc); override;
    procedure SetValue(const Value : string); override;
  end;

  TSetProperty = class(TOrdinalProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
    function GetValue : string; override;
  end;

  TFloatProperty = class(TPropertyEditor)
  public
    function AllEqual : Boolean; override;
    function GetValue : string; override;
    procedure SetValue(const Value : string); override;
  end;

  TStringProperty = class(TPropertyEditor)
  public
    function AllEqual : Boolean; override;
    function GetEditLimit : Integer; override;
    function GetValue : string; override;
    procedure SetValue(const Value : string); override;
  end;

  TComponentNameProperty = class(TStringProperty)
  public
    function GetEditLimit : Integer; override;
  end;

  TFontNameProperty = class(TStringProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
    procedure GetValues(Proc : TGetStrProc); override;
  end;

  TCaptionProperty = class(TStringProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
  end;

  TClassProperty = class(TPropertyEditor)
  public
    function GetAttributes : TPropertyAttributes; override;
    procedure GetProperties(Proc : TGetPropEditProc); override;
    function GetValue : string; override;
  end;

  TComponentProperty = class(TPropertyEditor)
  public
    procedure Edit; override;
    function GetAttributes : TPropertyAttributes; override;
    function GetEditLimit : Integer; override;
    function GetValue : string; override;
    procedure GetValues(Proc : TGetStrProc); override;
    procedure SetValue(const Value : string); override;
  end;

  TMethodProperty = class(TPropertyEditor)
  public
    function GetAttributes : TPropertyAttributes; override;
    function GetValue : string; override;
  end;

  TColorProperty = class(TIntegerProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
  end;

  TFontProperty = class(TClassProperty)
  public
    procedure Edit; override;
    function GetAttributes : TPropertyAttributes; override;
  end;

  TModalResultProperty = class(TIntegerProperty)
  public
    function GetAttributes : TPropertyAttributes; override;
  end;

  TComponentEditor = class
  private
    FComponent : TComponent;
    FDesigner : TEditorDesigner;
  public
    constructor Create(AComponent : TComponent; ADesigner : TEditorDesigner); virtual;
    procedure Edit; virtual;
    procedure ExecuteVerb(Index : Integer); virtual;
    function GetVerb(Index : Integer) : string; virtual;
    function GetVerbCount : Integer; virtual;
    procedure Copy; virtual;
    property Component : TComponent read FComponent;
    property Designer : TEditorDesigner read FDesigner;
  end;
  TComponentEditorClass = class of TComponentEditor;

{$IFNDEF VER80}
  TDefaultEditor = class(TComponentEditor)
  end;
{$ENDIF}

procedure RegisterPropertyEditor(PropertyType : PTypeInfo; ComponentClass : TClass;
  const PropertyName : string; EditorClass : TPropertyEditorClass);
procedure RegisterComponentEditor(ComponentClass : TComponentClass;
  ComponentEditor : TComponentEditorClass);

implementation

constructor TPropertyEditor.Create(const ADesigner : TEditorDesigner; APropCount : Integer);
begin
  inherited Create;
  FDesigner := ADesigner;
  FPropCount := APropCount;
  FComponents := TList.Create;
end;

destructor TPropertyEditor.Destroy;
begin
  FComponents.Free;
  inherited Destroy;
end;

function TPropertyEditor.GetPrivateDirectory : string;
begin
  Result := '';
end;

function TPropertyEditor.GetPropInfo : PPropInfo;
begin
  Result := nil;
end;

function TPropertyEditor.GetFloatValue : Extended;
begin
  Result := GetFloatValueAt(0);
end;

function TPropertyEditor.GetFloatValueAt(Index : Integer) : Extended;
begin
  Result := 0;
end;

function TPropertyEditor.GetMethodValue : TMethod;
begin
  Result.Code := nil;
  Result.Data := nil;
end;

function TPropertyEditor.GetOrdValue : Longint;
begin
  Result := GetOrdValueAt(0);
end;

function TPropertyEditor.GetOrdValueAt(Index : Integer) : Longint;
begin
  Result := 0;
end;

function TPropertyEditor.GetStrValue : string;
begin
  Result := GetStrValueAt(0);
end;

function TPropertyEditor.GetStrValueAt(Index : Integer) : string;
begin
  Result := '';
end;

procedure TPropertyEditor.Modified;
begin
  if FDesigner <> nil then FDesigner.Modified;
end;

procedure TPropertyEditor.SetFloatValue(Value : Extended);
begin
  Modified;
end;

procedure TPropertyEditor.SetMethodValue(const Value : TMethod);
begin
  Modified;
end;

procedure TPropertyEditor.SetOrdValue(Value : Longint);
begin
  Modified;
end;

procedure TPropertyEditor.SetStrValue(const Value : string);
begin
  Modified;
end;

procedure TPropertyEditor.Activate;
begin
end;

function TPropertyEditor.AllEqual : Boolean;
begin
  Result := FPropCount = 1;
end;

procedure TPropertyEditor.Edit;
begin
end;

function TPropertyEditor.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect];
end;

function TPropertyEditor.GetComponent(Index : Integer) : TEditedObject;
begin
  Result := TEditedObject(FComponents[Index]);
end;

function TPropertyEditor.GetEditLimit : Integer;
begin
  Result := 255;
end;

function TPropertyEditor.GetName : string;
begin
  Result := '';
end;

procedure TPropertyEditor.GetProperties(Proc : TGetPropEditProc);
begin
end;

function TPropertyEditor.GetPropType : PTypeInfo;
begin
  Result := nil;
end;

function TPropertyEditor.GetValue : string;
begin
  Result := '(unknown)';
end;

procedure TPropertyEditor.GetValues(Proc : TGetStrProc);
begin
end;

procedure TPropertyEditor.Initialize;
begin
end;

procedure TPropertyEditor.SetValue(const Value : string);
begin
end;

function TOrdinalProperty.AllEqual : Boolean;
begin
  Result := True;
end;

function TOrdinalProperty.GetEditLimit : Integer;
begin
  Result := 63;
end;

function TIntegerProperty.GetValue : string;
begin
  Result := IntToStr(GetOrdValue);
end;

procedure TIntegerProperty.SetValue(const Value : string);
begin
  SetOrdValue(StrToInt(Value));
end;

function TCharProperty.GetValue : string;
begin
  Result := Chr(GetOrdValue);
end;

procedure TCharProperty.SetValue(const Value : string);
begin
  if Value <> '' then SetOrdValue(Ord(Value[1]));
end;

function TEnumProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paValueList, paSortList];
end;

function TEnumProperty.GetValue : string;
begin
  Result := IntToStr(GetOrdValue);
end;

procedure TEnumProperty.GetValues(Proc : TGetStrProc);
begin
end;

procedure TEnumProperty.SetValue(const Value : string);
begin
end;

function TSetProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paSubProperties, paReadOnly];
end;

function TSetProperty.GetValue : string;
begin
  Result := '[]';
end;

function TFloatProperty.AllEqual : Boolean;
begin
  Result := True;
end;

function TFloatProperty.GetValue : string;
begin
  Result := FloatToStr(GetFloatValue);
end;

procedure TFloatProperty.SetValue(const Value : string);
begin
  SetFloatValue(StrToFloat(Value));
end;

function TStringProperty.AllEqual : Boolean;
begin
  Result := True;
end;

function TStringProperty.GetEditLimit : Integer;
begin
  Result := 255;
end;

function TStringProperty.GetValue : string;
begin
  Result := GetStrValue;
end;

procedure TStringProperty.SetValue(const Value : string);
begin
  SetStrValue(Value);
end;

function TComponentNameProperty.GetEditLimit : Integer;
begin
  Result := 63;
end;

function TFontNameProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paValueList, paSortList];
end;

procedure TFontNameProperty.GetValues(Proc : TGetStrProc);
var
  I : Integer;
begin
  for I := 0 to Screen.Fonts.Count - 1 do Proc(Screen.Fonts[I]);
end;

function TCaptionProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paAutoUpdate];
end;

function TClassProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paSubProperties, paReadOnly];
end;

procedure TClassProperty.GetProperties(Proc : TGetPropEditProc);
begin
end;

function TClassProperty.GetValue : string;
begin
  Result := '(' + GetPropType^.Name + ')';
end;

procedure TComponentProperty.Edit;
begin
end;

function TComponentProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paValueList, paSortList];
end;

function TComponentProperty.GetEditLimit : Integer;
begin
  Result := 127;
end;

function TComponentProperty.GetValue : string;
begin
  Result := '';
end;

procedure TComponentProperty.GetValues(Proc : TGetStrProc);
begin
end;

procedure TComponentProperty.SetValue(const Value : string);
begin
  SetOrdValue(0);
end;

function TMethodProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paValueList, paSortList];
end;

function TMethodProperty.GetValue : string;
begin
  Result := '';
end;

function TColorProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paDialog, paValueList];
end;

procedure TFontProperty.Edit;
begin
end;

function TFontProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paSubProperties, paDialog, paReadOnly];
end;

function TModalResultProperty.GetAttributes : TPropertyAttributes;
begin
  Result := [paMultiSelect, paValueList];
end;

constructor TComponentEditor.Create(AComponent : TComponent; ADesigner : TEditorDesigner);
begin
  inherited Create;
  FComponent := AComponent;
  FDesigner := ADesigner;
end;

procedure TComponentEditor.Edit;
begin
  if GetVerbCount > 0 then ExecuteVerb(0);
end;

procedure TComponentEditor.ExecuteVerb(Index : Integer);
begin
end;

function TComponentEditor.GetVerb(Index : Integer) : string;
begin
  Result := '';
end;

function TComponentEditor.GetVerbCount : Integer;
begin
  Result := 0;
end;

procedure TComponentEditor.Copy;
begin
end;

procedure RegisterPropertyEditor(PropertyType : PTypeInfo; ComponentClass : TClass;
  const PropertyName : string; EditorClass : TPropertyEditorClass);
begin
end;

procedure RegisterComponentEditor(ComponentClass : TComponentClass;
  ComponentEditor : TComponentEditorClass);
begin
end;

end.
