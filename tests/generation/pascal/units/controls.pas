{ Stand-in for Controls: the control classes every visual component
  descends from, their events and the dispatch methods that generated units
  override. }
unit Controls;

interface

uses WinTypes, Messages, Classes, Graphics, Menus{$IFDEF VER120}, ImgList{$ENDIF};

const
  CM_BASE = $B000;
  CM_ACTIVATE = CM_BASE + 0;
  CM_ENABLEDCHANGED = CM_BASE + 3;
  CM_COLORCHANGED = CM_BASE + 4;
  CM_FONTCHANGED = CM_BASE + 5;
  CM_CURSORCHANGED = CM_BASE + 6;
  CM_CTL3DCHANGED = CM_BASE + 7;
  CM_PARENTFONTCHANGED = CM_BASE + 8;
  CM_PARENTCOLORCHANGED = CM_BASE + 9;
  CM_TEXTCHANGED = CM_BASE + 18;
  CM_MOUSEENTER = CM_BASE + 19;
  CM_MOUSELEAVE = CM_BASE + 20;
  CM_VISIBLECHANGED = CM_BASE + 22;

  mrNone = 0;
  mrOk = idOk;
  mrCancel = idCancel;
  mrAbort = idAbort;
  mrRetry = idRetry;
  mrIgnore = idIgnore;
  mrYes = idYes;
  mrNo = idNo;
  mrAll = mrNo + 1;

type
  TCursor = -32768..32767;

const
  crDefault = TCursor(0);
  crNone = TCursor(-1);
  crArrow = TCursor(-2);
  crCross = TCursor(-3);
  crIBeam = TCursor(-4);
  crHourGlass = TCursor(-11);
  crDrag = TCursor(-12);

type
  TModalResult = Low(Integer)..High(Integer);
  TCaption = string;
  TAlign = (alNone, alTop, alBottom, alLeft, alRight, alClient);
  TMouseButton = (mbLeft, mbRight, mbMiddle);
  TDragMode = (dmManual, dmAutomatic);
  TDragState = (dsDragEnter, dsDragLeave, dsDragMove);
  THelpContext = -MaxLongint..MaxLongint;

  TControl = class;
  TWinControl = class;

  TMouseEvent = procedure(Sender : TObject; Button : TMouseButton;
    Shift : TShiftState; X, Y : Integer) of object;
  TMouseMoveEvent = procedure(Sender : TObject; Shift : TShiftState;
    X, Y : Integer) of object;
  TKeyEvent = procedure(Sender : TObject; var Key : Word; Shift : TShiftState) of object;
  TKeyPressEvent = procedure(Sender : TObject; var Key : Char) of object;
  TDragOverEvent = procedure(Sender, Source : TObject; X, Y : Integer;
    State : TDragState; var Accept : Boolean) of object;
  TDragDropEvent = procedure(Sender, Source : TObject; X, Y : Integer) of object;
  TEndDragEvent = procedure(Sender, Target : TObject; X, Y : Integer) of object;

  TCreateParams = record
    Caption : PChar;
    Style : Longint;
    ExStyle : Longint;
    X, Y : Integer;
    Width, Height : Integer;
    WndParent : HWND;
    Param : Pointer;
    WinClassName : array[0..63] of Char;
  end;

  TControlCanvas = class(TCanvas)
  private
    FControl : TControl;
  public
    property Control : TControl read FControl write FControl;
  end;

  TControl = class(TComponent)
  private
    FAlign : TAlign;
    FCaption : TCaption;
    FColor : TColor;
    FCursor : TCursor;
    FDragMode : TDragMode;
    FEnabled : Boolean;
    FFont : TFont;
    FHeight : Integer;
    FHelpContext : THelpContext;
    FHint : string;
    FLeft : Integer;
    FParent : TWinControl;
    FParentColor : Boolean;
    FParentFont : Boolean;
    FParentShowHint : Boolean;
    FPopupMenu : TPopupMenu;
    FShowHint : Boolean;
    FTop : Integer;
    FVisible : Boolean;
    FWidth : Integer;
    FOnClick : TNotifyEvent;
    FOnDblClick : TNotifyEvent;
    FOnDragDrop : TDragDropEvent;
    FOnDragOver : TDragOverEvent;
    FOnEndDrag : TEndDragEvent;
    FOnMouseDown : TMouseEvent;
    FOnMouseMove : TMouseMoveEvent;
    FOnMouseUp : TMouseEvent;
    FOnResize : TNotifyEvent;
    procedure SetHeight(Value : Integer);
    procedure SetLeft(Value : Integer);
    procedure SetTop(Value : Integer);
    procedure SetWidth(Value : Integer);
    procedure SetParent(AParent : TWinControl);
    function GetBoundsRect : TRect;
    function GetClientRect : TRect;
  protected
    procedure Click; dynamic;
    procedure DblClick; dynamic;
    procedure DragOver(Source : TObject; X, Y : Integer; State : TDragState;
      var Accept : Boolean); dynamic;
    procedure MouseDown(Button : TMouseButton; Shift : TShiftState; X, Y : Integer); dynamic;
    procedure MouseMove(Shift : TShiftState; X, Y : Integer); dynamic;
    procedure MouseUp(Button : TMouseButton; Shift : TShiftState; X, Y : Integer); dynamic;
    procedure Resize; dynamic;
    procedure Changed;
    function GetText : TCaption;
    procedure SetText(const Value : TCaption);
    property Caption : TCaption read FCaption write FCaption;
    property Color : TColor read FColor write FColor;
    property DragMode : TDragMode read FDragMode write FDragMode default dmManual;
    property Font : TFont read FFont write FFont;
    property ParentColor : Boolean read FParentColor write FParentColor default True;
    property ParentFont : Boolean read FParentFont write FParentFont default True;
    property ParentShowHint : Boolean read FParentShowHint write FParentShowHint default True;
    property PopupMenu : TPopupMenu read FPopupMenu write FPopupMenu;
    property Text : TCaption read GetText write SetText;
    property OnClick : TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick : TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnDragDrop : TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver : TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnEndDrag : TEndDragEvent read FOnEndDrag write FOnEndDrag;
    property OnMouseDown : TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove : TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp : TMouseEvent read FOnMouseUp write FOnMouseUp;
    property OnResize : TNotifyEvent read FOnResize write FOnResize;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure DragDrop(Source : TObject; X, Y : Integer); dynamic;
    procedure BeginDrag(Immediate : Boolean);
    procedure BringToFront;
    procedure SendToBack;
    procedure Hide;
    procedure Show;
    procedure Invalidate; virtual;
    procedure Refresh;
    procedure Repaint; virtual;
    procedure Update; virtual;
    procedure SetBounds(ALeft, ATop, AWidth, AHeight : Integer); virtual;
    function Perform(Msg : Cardinal; WParam, LParam : Longint) : Longint;
    function ClientToScreen(const Point : TPoint) : TPoint;
    function ScreenToClient(const Point : TPoint) : TPoint;
    procedure DefaultHandler(var Message); override;
    procedure WndProc(var Message : TMessage); virtual;
    property Align : TAlign read FAlign write FAlign default alNone;
    property BoundsRect : TRect read GetBoundsRect;
    property ClientHeight : Integer read FHeight write SetHeight;
    property ClientRect : TRect read GetClientRect;
    property ClientWidth : Integer read FWidth write SetWidth;
    property Enabled : Boolean read FEnabled write FEnabled default True;
    property Parent : TWinControl read FParent write SetParent;
    property Visible : Boolean read FVisible write FVisible default True;
  published
    property Cursor : TCursor read FCursor write FCursor default crDefault;
    property Height : Integer read FHeight write SetHeight;
    property HelpContext : THelpContext read FHelpContext write FHelpContext default 0;
    property Hint : string read FHint write FHint;
    property Left : Integer read FLeft write SetLeft;
    property ShowHint : Boolean read FShowHint write FShowHint;
    property Top : Integer read FTop write SetTop;
    property Width : Integer read FWidth write SetWidth;
  end;
  TControlClass = class of TControl;

  TWinControl = class(TControl)
  private
    FControls : TList;
    FHandle : HWND;
    FTabOrder : Integer;
    FTabStop : Boolean;
    FCtl3D : Boolean;
    FParentCtl3D : Boolean;
    FOnEnter : TNotifyEvent;
    FOnExit : TNotifyEvent;
    FOnKeyDown : TKeyEvent;
    FOnKeyPress : TKeyPressEvent;
    FOnKeyUp : TKeyEvent;
    function GetControl(Index : Integer) : TControl;
    function GetControlCount : Integer;
    function GetHandle : HWND;
  protected
    procedure CreateParams(var Params : TCreateParams); virtual;
    procedure CreateWnd; virtual;
    procedure DestroyWnd; virtual;
    procedure DoEnter; dynamic;
    procedure DoExit; dynamic;
    procedure KeyDown(var Key : Word; Shift : TShiftState); dynamic;
    procedure KeyPress(var Key : Char); dynamic;
    procedure KeyUp(var Key : Word; Shift : TShiftState); dynamic;
    procedure RecreateWnd;
    property Ctl3D : Boolean read FCtl3D write FCtl3D;
    property ParentCtl3D : Boolean read FParentCtl3D write FParentCtl3D default True;
    property OnEnter : TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit : TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown : TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress : TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp : TKeyEvent read FOnKeyUp write FOnKeyUp;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    function CanFocus : Boolean;
    function Focused : Boolean; virtual;
    function HandleAllocated : Boolean;
    procedure InsertControl(AControl : TControl);
    procedure RemoveControl(AControl : TControl);
    procedure SetFocus; virtual;
    property ControlCount : Integer read GetControlCount;
    property Controls[Index : Integer] : TControl read GetControl;
    property Handle : HWND read GetHandle;
    property TabOrder : Integer read FTabOrder write FTabOrder default -1;
    property TabStop : Boolean read FTabStop write FTabStop default False;
  end;

  TGraphicControl = class(TControl)
  private
    FCanvas : TCanvas;
  protected
    procedure Paint; virtual;
    property Canvas : TCanvas read FCanvas;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  end;

  TCustomControl = class(TWinControl)
  private
    FCanvas : TCanvas;
  protected
    procedure Paint; virtual;
    property Canvas : TCanvas read FCanvas;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  end;

  THintWindow = class(TCustomControl)
  public
    procedure ActivateHint(Rect : TRect; const AHint : string); virtual;
  end;

{$IFNDEF VER80}
{$IFNDEF VER120}
{$I imagelist.inc}
{$ENDIF}
  TImageList = class(TCustomImageList)
  end;
{$ENDIF}

function FindControl(Handle : HWND) : TWinControl;

implementation

{ TControl }

constructor TControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FEnabled := True;
  FVisible := True;
  FParentColor := True;
  FParentFont := True;
  FParentShowHint := True;
  FFont := TFont.Create;
end;

destructor TControl.Destroy;
begin
  SetParent(nil);
  FFont.Free;
  inherited Destroy;
end;

procedure TControl.SetHeight(Value : Integer);
begin
  SetBounds(FLeft, FTop, FWidth, Value);
end;

procedure TControl.SetLeft(Value : Integer);
begin
  SetBounds(Value, FTop, FWidth, FHeight);
end;

procedure TControl.SetTop(Value : Integer);
begin
  SetBounds(FLeft, Value, FWidth, FHeight);
end;

procedure TControl.SetWidth(Value : Integer);
begin
  SetBounds(FLeft, FTop, Value, FHeight);
end;

procedure TControl.SetParent(AParent : TWinControl);
begin
  if FParent = AParent then Exit;
  if FParent <> nil then FParent.RemoveControl(Self);
  if AParent <> nil then AParent.InsertControl(Self);
end;

function TControl.GetBoundsRect : TRect;
begin
  Result := Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight);
end;

function TControl.GetClientRect : TRect;
begin
  Result := Rect(0, 0, FWidth, FHeight);
end;

procedure TControl.Click;
begin
  if Assigned(FOnClick) then FOnClick(Self);
end;

procedure TControl.DblClick;
begin
  if Assigned(FOnDblClick) then FOnDblClick(Self);
end;

procedure TControl.DragOver(Source : TObject; X, Y : Integer; State : TDragState;
  var Accept : Boolean);
begin
  Accept := False;
  if Assigned(FOnDragOver) then
  begin
    Accept := True;
    FOnDragOver(Self, Source, X, Y, State, Accept);
  end;
end;

procedure TControl.DragDrop(Source : TObject; X, Y : Integer);
begin
  if Assigned(FOnDragDrop) then FOnDragDrop(Self, Source, X, Y);
end;

procedure TControl.MouseDown(Button : TMouseButton; Shift : TShiftState; X, Y : Integer);
begin
  if Assigned(FOnMouseDown) then FOnMouseDown(Self, Button, Shift, X, Y);
end;

procedure TControl.MouseMove(Shift : TShiftState; X, Y : Integer);
begin
  if Assigned(FOnMouseMove) then FOnMouseMove(Self, Shift, X, Y);
end;

procedure TControl.MouseUp(Button : TMouseButton; Shift : TShiftState; X, Y : Integer);
begin
  if Assigned(FOnMouseUp) then FOnMouseUp(Self, Button, Shift, X, Y);
end;

procedure TControl.Resize;
begin
  if Assigned(FOnResize) then FOnResize(Self);
end;

procedure TControl.Changed;
begin
end;

function TControl.GetText : TCaption;
begin
  Result := FCaption;
end;

procedure TControl.SetText(const Value : TCaption);
begin
  FCaption := Value;
end;

procedure TControl.BeginDrag(Immediate : Boolean);
begin
end;

procedure TControl.BringToFront;
begin
end;

procedure TControl.SendToBack;
begin
end;

procedure TControl.Hide;
begin
  FVisible := False;
end;

procedure TControl.Show;
begin
  FVisible := True;
end;

procedure TControl.Invalidate;
begin
end;

procedure TControl.Refresh;
begin
  Repaint;
end;

procedure TControl.Repaint;
begin
  Invalidate;
  Update;
end;

procedure TControl.Update;
begin
end;

procedure TControl.SetBounds(ALeft, ATop, AWidth, AHeight : Integer);
begin
  FLeft := ALeft;
  FTop := ATop;
  FWidth := AWidth;
  FHeight := AHeight;
  Resize;
end;

function TControl.Perform(Msg : Cardinal; WParam, LParam : Longint) : Longint;
var
  Message : TMessage;
begin
  Message.Msg := Msg;
  Message.WParam := WParam;
  Message.LParam := LParam;
  Message.Result := 0;
  WndProc(Message);
  Result := Message.Result;
end;

function TControl.ClientToScreen(const Point : TPoint) : TPoint;
begin
  Result := Point;
end;

function TControl.ScreenToClient(const Point : TPoint) : TPoint;
begin
  Result := Point;
end;

procedure TControl.DefaultHandler(var Message);
begin
end;

procedure TControl.WndProc(var Message : TMessage);
begin
  Dispatch(Message);
end;

{ TWinControl }

constructor TWinControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FControls := TList.Create;
  FTabOrder := -1;
end;

destructor TWinControl.Destroy;
begin
  while FControls.Count > 0 do
    TControl(FControls.Last).Parent := nil;
  FControls.Free;
  inherited Destroy;
end;

function TWinControl.GetControl(Index : Integer) : TControl;
begin
  Result := TControl(FControls[Index]);
end;

function TWinControl.GetControlCount : Integer;
begin
  Result := FControls.Count;
end;

function TWinControl.GetHandle : HWND;
begin
  if FHandle = 0 then CreateWnd;
  Result := FHandle;
end;

procedure TWinControl.CreateParams(var Params : TCreateParams);
begin
  FillChar(Params, SizeOf(Params), 0);
  Params.X := Left;
  Params.Y := Top;
  Params.Width := Width;
  Params.Height := Height;
end;

procedure TWinControl.CreateWnd;
var
  Params : TCreateParams;
begin
  CreateParams(Params);
  FHandle := 1;
end;

procedure TWinControl.DestroyWnd;
begin
  FHandle := 0;
end;

procedure TWinControl.DoEnter;
begin
  if Assigned(FOnEnter) then FOnEnter(Self);
end;

procedure TWinControl.DoExit;
begin
  if Assigned(FOnExit) then FOnExit(Self);
end;

procedure TWinControl.KeyDown(var Key : Word; Shift : TShiftState);
begin
  if Assigned(FOnKeyDown) then FOnKeyDown(Self, Key, Shift);
end;

procedure TWinControl.KeyPress(var Key : Char);
begin
  if Assigned(FOnKeyPress) then FOnKeyPress(Self, Key);
end;

procedure TWinControl.KeyUp(var Key : Word; Shift : TShiftState);
begin
  if Assigned(FOnKeyUp) then FOnKeyUp(Self, Key, Shift);
end;

procedure TWinControl.RecreateWnd;
begin
  DestroyWnd;
  CreateWnd;
end;

function TWinControl.CanFocus : Boolean;
begin
  Result := Visible and Enabled;
end;

function TWinControl.Focused : Boolean;
begin
  Result := False;
end;

function TWinControl.HandleAllocated : Boolean;
begin
  Result := FHandle <> 0;
end;

procedure TWinControl.InsertControl(AControl : TControl);
begin
  FControls.Add(AControl);
  AControl.FParent := Self;
end;

procedure TWinControl.RemoveControl(AControl : TControl);
begin
  FControls.Remove(AControl);
  AControl.FParent := nil;
end;

procedure TWinControl.SetFocus;
begin
end;

{ TGraphicControl }

constructor TGraphicControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FCanvas := TControlCanvas.Create;
  TControlCanvas(FCanvas).Control := Self;
end;

destructor TGraphicControl.Destroy;
begin
  FCanvas.Free;
  inherited Destroy;
end;

procedure TGraphicControl.Paint;
begin
end;

{ TCustomControl }

constructor TCustomControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FCanvas := TControlCanvas.Create;
  TControlCanvas(FCanvas).Control := Self;
end;

destructor TCustomControl.Destroy;
begin
  FCanvas.Free;
  inherited Destroy;
end;

procedure TCustomControl.Paint;
begin
end;

procedure THintWindow.ActivateHint(Rect : TRect; const AHint : string);
begin
  Caption := AHint;
end;

{$IFNDEF VER80}
{$IFNDEF VER120}
{$I imagelist_impl.inc}
{$ENDIF}
{$ENDIF}

function FindControl(Handle : HWND) : TWinControl;
begin
  Result := nil;
end;

end.
