{ Stand-in for StdCtrls: labels, edits, memos, lists, combo boxes, buttons,
  check boxes, group boxes and scroll bars. }
unit StdCtrls;

interface

uses WinTypes, Messages, Classes, Graphics, Menus, Controls, Forms;

type
  TScrollStyle = (ssNone, ssHorizontal, ssVertical, ssBoth);
  TEditCharCase = (ecNormal, ecUpperCase, ecLowerCase);
  TCheckBoxState = (cbUnchecked, cbChecked, cbGrayed);
  TComboBoxStyle = (csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);
  TListBoxStyle = (lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable);
  TScrollCode = (scLineUp, scLineDown, scPageUp, scPageDown, scPosition,
    scTrack, scTop, scBottom, scEndScroll);
  TScrollEvent = procedure(Sender : TObject; ScrollCode : TScrollCode;
    var ScrollPos : Integer) of object;

  TCustomGroupBox = class(TCustomControl)
  end;

  TGroupBox = class(TCustomGroupBox)
  published
    property Align;
    property Caption;
    property Color;
    property Font;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
  end;

  TCustomLabel = class(TGraphicControl)
  private
    FAlignment : TAlignment;
    FAutoSize : Boolean;
    FFocusControl : TWinControl;
    FTransparent : Boolean;
    FWordWrap : Boolean;
  protected
    property Alignment : TAlignment read FAlignment write FAlignment default taLeftJustify;
    property AutoSize : Boolean read FAutoSize write FAutoSize default True;
    property FocusControl : TWinControl read FFocusControl write FFocusControl;
    property Transparent : Boolean read FTransparent write FTransparent default False;
    property WordWrap : Boolean read FWordWrap write FWordWrap default False;
  end;

  TLabel = class(TCustomLabel)
  published
    property Align;
    property Alignment;
    property AutoSize;
    property Caption;
    property Color;
    property FocusControl;
    property Font;
    property Transparent;
    property Visible;
    property WordWrap;
    property OnClick;
    property OnDblClick;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
  end;

  TCustomEdit = class(TWinControl)
  private
    FAutoSelect : Boolean;
    FBorderStyle : TBorderStyle;
    FCharCase : TEditCharCase;
    FMaxLength : Integer;
    FModified : Boolean;
    FPasswordChar : Char;
    FReadOnly : Boolean;
    FSelLength : Integer;
    FSelStart : Integer;
    FOnChange : TNotifyEvent;
    function GetSelText : string;
    procedure SetSelText(const Value : string);
  protected
    procedure Change; dynamic;
    property AutoSelect : Boolean read FAutoSelect write FAutoSelect default True;
    property BorderStyle : TBorderStyle read FBorderStyle write FBorderStyle default bsSingle;
    property CharCase : TEditCharCase read FCharCase write FCharCase default ecNormal;
    property MaxLength : Integer read FMaxLength write FMaxLength default 0;
    property PasswordChar : Char read FPasswordChar write FPasswordChar default #0;
    property ReadOnly : Boolean read FReadOnly write FReadOnly default False;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  public
    procedure Clear; virtual;
    procedure ClearSelection;
    procedure CopyToClipboard;
    procedure CutToClipboard;
    procedure PasteFromClipboard;
    procedure SelectAll;
    property Modified : Boolean read FModified write FModified;
    property SelLength : Integer read FSelLength write FSelLength;
    property SelStart : Integer read FSelStart write FSelStart;
    property SelText : string read GetSelText write SetSelText;
    property Text;
  end;

  TEdit = class(TCustomEdit)
  published
    property AutoSelect;
    property BorderStyle;
    property CharCase;
    property Color;
    property Enabled;
    property Font;
    property MaxLength;
    property PasswordChar;
    property ReadOnly;
    property TabOrder;
    property TabStop;
    property Text;
    property Visible;
    property OnChange;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
    property OnKeyUp;
  end;

  TCustomMemo = class(TCustomEdit)
  private
    FAlignment : TAlignment;
    FLines : TStrings;
    FScrollBars : TScrollStyle;
    FWantReturns : Boolean;
    FWantTabs : Boolean;
    FWordWrap : Boolean;
    procedure SetLines(Value : TStrings);
  protected
    property Alignment : TAlignment read FAlignment write FAlignment default taLeftJustify;
    property ScrollBars : TScrollStyle read FScrollBars write FScrollBars default ssNone;
    property WantReturns : Boolean read FWantReturns write FWantReturns default True;
    property WantTabs : Boolean read FWantTabs write FWantTabs default False;
    property WordWrap : Boolean read FWordWrap write FWordWrap default True;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    property Lines : TStrings read FLines write SetLines;
  end;

  TMemo = class(TCustomMemo)
  published
    property Align;
    property Alignment;
    property BorderStyle;
    property Color;
    property Font;
    property Lines;
    property MaxLength;
    property ReadOnly;
    property ScrollBars;
    property TabOrder;
    property WantReturns;
    property WantTabs;
    property WordWrap;
    property OnChange;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
    property OnKeyUp;
  end;

  TCustomComboBox = class(TWinControl)
  private
    FItemIndex : Integer;
    FItems : TStrings;
    FSorted : Boolean;
    FStyle : TComboBoxStyle;
    FOnChange : TNotifyEvent;
    FOnDropDown : TNotifyEvent;
    procedure SetItems(Value : TStrings);
  protected
    procedure Change; dynamic;
    procedure DropDown; dynamic;
    property ItemIndex : Integer read FItemIndex write FItemIndex;
    property Sorted : Boolean read FSorted write FSorted default False;
    property Style : TComboBoxStyle read FStyle write FStyle default csDropDown;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
    property OnDropDown : TNotifyEvent read FOnDropDown write FOnDropDown;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Clear;
    property Items : TStrings read FItems write SetItems;
    property Text;
  end;

  TComboBox = class(TCustomComboBox)
  public
    property ItemIndex;
  published
    property Color;
    property Enabled;
    property Font;
    property Items;
    property Sorted;
    property Style;
    property TabOrder;
    property Text;
    property OnChange;
    property OnClick;
    property OnDblClick;
    property OnDropDown;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
  end;

  TButtonControl = class(TWinControl)
  end;

  TButton = class(TButtonControl)
  private
    FCancel : Boolean;
    FDefault : Boolean;
    FModalResult : TModalResult;
  public
    procedure Click; override;
  published
    property Cancel : Boolean read FCancel write FCancel default False;
    property Caption;
    property Default : Boolean read FDefault write FDefault default False;
    property Enabled;
    property Font;
    property ModalResult : TModalResult read FModalResult write FModalResult default 0;
    property ParentShowHint;
    property ShowHint;
    property TabOrder;
    property TabStop default True;
    property Visible;
    property OnClick;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
    property OnKeyUp;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
  end;

  TCustomCheckBox = class(TButtonControl)
  private
    FAlignment : TLeftRight;
    FAllowGrayed : Boolean;
    FState : TCheckBoxState;
    function GetChecked : Boolean;
    procedure SetChecked(Value : Boolean);
  protected
    procedure Toggle; virtual;
    property Alignment : TLeftRight read FAlignment write FAlignment default taRightJustify;
    property AllowGrayed : Boolean read FAllowGrayed write FAllowGrayed default False;
    property Checked : Boolean read GetChecked write SetChecked default False;
    property State : TCheckBoxState read FState write FState default cbUnchecked;
  end;

  TCheckBox = class(TCustomCheckBox)
  published
    property Alignment;
    property AllowGrayed;
    property Caption;
    property Checked;
    property Color;
    property Enabled;
    property Font;
    property State;
    property TabOrder;
    property OnClick;
    property OnEnter;
    property OnExit;
    property OnKeyPress;
  end;

  TRadioButton = class(TButtonControl)
  private
    FAlignment : TLeftRight;
    FChecked : Boolean;
  published
    property Alignment : TLeftRight read FAlignment write FAlignment default taRightJustify;
    property Caption;
    property Checked : Boolean read FChecked write FChecked default False;
    property Enabled;
    property Font;
    property TabOrder;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
  end;

  TCustomListBox = class(TWinControl)
  private
    FItemIndex : Integer;
    FItems : TStrings;
    FMultiSelect : Boolean;
    FSorted : Boolean;
    FStyle : TListBoxStyle;
    procedure SetItems(Value : TStrings);
  protected
    property MultiSelect : Boolean read FMultiSelect write FMultiSelect default False;
    property Sorted : Boolean read FSorted write FSorted default False;
    property Style : TListBoxStyle read FStyle write FStyle default lbStandard;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Clear;
    function ItemAtPos(Pos : TPoint; Existing : Boolean) : Integer;
    property ItemIndex : Integer read FItemIndex write FItemIndex;
    property Items : TStrings read FItems write SetItems;
  end;

  TListBox = class(TCustomListBox)
  published
    property Align;
    property Color;
    property Enabled;
    property Font;
    property Items;
    property MultiSelect;
    property Sorted;
    property Style;
    property TabOrder;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
    property OnKeyUp;
  end;

  TScrollBar = class(TWinControl)
  private
    FKind : TScrollBarKind;
    FLargeChange : Integer;
    FMax : Integer;
    FMin : Integer;
    FPosition : Integer;
    FSmallChange : Integer;
    FOnChange : TNotifyEvent;
    FOnScroll : TScrollEvent;
  protected
    procedure Change; dynamic;
    procedure Scroll(ScrollCode : TScrollCode; var ScrollPos : Integer); dynamic;
  public
    procedure SetParams(APosition, AMin, AMax : Integer);
  published
    property Kind : TScrollBarKind read FKind write FKind default sbHorizontal;
    property LargeChange : Integer read FLargeChange write FLargeChange default 1;
    property Max : Integer read FMax write FMax default 100;
    property Min : Integer read FMin write FMin default 0;
    property Position : Integer read FPosition write FPosition default 0;
    property SmallChange : Integer read FSmallChange write FSmallChange default 1;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
    property OnScroll : TScrollEvent read FOnScroll write FOnScroll;
  end;

implementation

function TCustomEdit.GetSelText : string;
begin
  Result := '';
end;

procedure TCustomEdit.SetSelText(const Value : string);
begin
end;

procedure TCustomEdit.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TCustomEdit.Clear;
begin
  Text := '';
end;

procedure TCustomEdit.ClearSelection;
begin
end;

procedure TCustomEdit.CopyToClipboard;
begin
end;

procedure TCustomEdit.CutToClipboard;
begin
end;

procedure TCustomEdit.PasteFromClipboard;
begin
end;

procedure TCustomEdit.SelectAll;
begin
end;

constructor TCustomMemo.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FLines := TStringList.Create;
  FWantReturns := True;
  FWordWrap := True;
end;

destructor TCustomMemo.Destroy;
begin
  FLines.Free;
  inherited Destroy;
end;

procedure TCustomMemo.SetLines(Value : TStrings);
begin
  FLines.Assign(Value);
end;

constructor TCustomComboBox.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FItems := TStringList.Create;
  FItemIndex := -1;
end;

destructor TCustomComboBox.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

procedure TCustomComboBox.SetItems(Value : TStrings);
begin
  FItems.Assign(Value);
end;

procedure TCustomComboBox.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TCustomComboBox.DropDown;
begin
  if Assigned(FOnDropDown) then FOnDropDown(Self);
end;

procedure TCustomComboBox.Clear;
begin
  FItems.Clear;
end;

procedure TButton.Click;
begin
  inherited Click;
end;

function TCustomCheckBox.GetChecked : Boolean;
begin
  Result := FState = cbChecked;
end;

procedure TCustomCheckBox.SetChecked(Value : Boolean);
begin
  if Value then FState := cbChecked else FState := cbUnchecked;
end;

procedure TCustomCheckBox.Toggle;
begin
  Checked := not Checked;
end;

constructor TCustomListBox.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FItems := TStringList.Create;
  FItemIndex := -1;
end;

destructor TCustomListBox.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

procedure TCustomListBox.SetItems(Value : TStrings);
begin
  FItems.Assign(Value);
end;

procedure TCustomListBox.Clear;
begin
  FItems.Clear;
end;

function TCustomListBox.ItemAtPos(Pos : TPoint; Existing : Boolean) : Integer;
begin
  Result := -1;
end;

procedure TScrollBar.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TScrollBar.Scroll(ScrollCode : TScrollCode; var ScrollPos : Integer);
begin
  if Assigned(FOnScroll) then FOnScroll(Self, ScrollCode, ScrollPos);
end;

procedure TScrollBar.SetParams(APosition, AMin, AMax : Integer);
begin
  FPosition := APosition;
  FMin := AMin;
  FMax := AMax;
end;

end.
