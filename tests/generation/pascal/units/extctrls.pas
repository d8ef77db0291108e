{ Stand-in for ExtCtrls: shapes, paint boxes, images, bevels, the timer,
  panels, notebooks, headers, radio groups and the splitter. }
unit ExtCtrls;

interface

uses WinTypes, Messages, Classes, Graphics, Menus, Controls, Forms, StdCtrls;

type
  TShapeType = (stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);
  TBevelCut = (bvNone, bvLowered, bvRaised{$IFNDEF VER80}, bvSpace{$ENDIF});
  TPanelBevel = TBevelCut;
  TBevelWidth = 1..MaxInt;
  TBorderWidth = 0..MaxInt;
  TBevelStyle = (bsLowered, bsRaised);
  TBevelShape = (bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine{$IFNDEF VER80}, bsSpacer{$ENDIF});

  TShape = class(TGraphicControl)
  private
    FBrush : TBrush;
    FPen : TPen;
    FShape : TShapeType;
    procedure SetBrush(Value : TBrush);
    procedure SetPen(Value : TPen);
  protected
    procedure Paint; override;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    procedure StyleChanged(Sender : TObject);
    property Align;
    property Brush : TBrush read FBrush write SetBrush;
    property Pen : TPen read FPen write SetPen;
    property Shape : TShapeType read FShape write FShape default stRectangle;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
  end;

  TPaintBox = class(TGraphicControl)
  private
    FOnPaint : TNotifyEvent;
  protected
    procedure Paint; override;
  public
    property Canvas;
  published
    property Align;
    property Color;
    property Font;
    property OnClick;
    property OnDblClick;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
    property OnPaint : TNotifyEvent read FOnPaint write FOnPaint;
  end;

  TImage = class(TGraphicControl)
  private
    FAutoSize : Boolean;
    FCenter : Boolean;
    FPicture : TPicture;
    FStretch : Boolean;
    procedure SetPicture(Value : TPicture);
  protected
    procedure Paint; override;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    property Canvas;
  published
    property Align;
    property AutoSize : Boolean read FAutoSize write FAutoSize default False;
    property Center : Boolean read FCenter write FCenter default False;
    property Picture : TPicture read FPicture write SetPicture;
    property Stretch : Boolean read FStretch write FStretch default False;
    property OnClick;
    property OnDblClick;
  end;

  TBevel = class(TGraphicControl)
  private
    FShape : TBevelShape;
    FStyle : TBevelStyle;
  protected
    procedure Paint; override;
  published
    property Align;
    property Shape : TBevelShape read FShape write FShape default bsBox;
    property Style : TBevelStyle read FStyle write FStyle default bsLowered;
  end;

  TTimer = class(TComponent)
  private
    FEnabled : Boolean;
    FInterval : Cardinal;
    FOnTimer : TNotifyEvent;
  protected
    procedure Timer; dynamic;
  public
    constructor Create(AOwner : TComponent); override;
  published
    property Enabled : Boolean read FEnabled write FEnabled default True;
    property Interval : Cardinal read FInterval write FInterval default 1000;
    property OnTimer : TNotifyEvent read FOnTimer write FOnTimer;
  end;

  TCustomPanel = class(TCustomControl)
  private
    FAlignment : TAlignment;
    FBevelInner : TPanelBevel;
    FBevelOuter : TPanelBevel;
    FBevelWidth : TBevelWidth;
    FBorderStyle : TBorderStyle;
    FBorderWidth : TBorderWidth;
    FLocked : Boolean;
  protected
    procedure Paint; override;
    property Alignment : TAlignment read FAlignment write FAlignment default taCenter;
    property BevelInner : TPanelBevel read FBevelInner write FBevelInner default bvNone;
    property BevelOuter : TPanelBevel read FBevelOuter write FBevelOuter default bvRaised;
    property BevelWidth : TBevelWidth read FBevelWidth write FBevelWidth default 1;
    property BorderStyle : TBorderStyle read FBorderStyle write FBorderStyle default bsNone;
    property BorderWidth : TBorderWidth read FBorderWidth write FBorderWidth default 0;
    property Locked : Boolean read FLocked write FLocked default False;
  public
    constructor Create(AOwner : TComponent); override;
  end;

  TPanel = class(TCustomPanel)
  published
    property Align;
    property Alignment;
    property BevelInner;
    property BevelOuter;
    property BevelWidth;
    property BorderStyle;
    property BorderWidth;
    property Caption;
    property Color;
    property Ctl3D;
    property DragMode;
    property Enabled;
    property Font;
    property Locked;
    property ParentColor;
    property ParentCtl3D;
    property ParentFont;
    property ParentShowHint;
    property PopupMenu;
    property ShowHint;
    property TabOrder;
    property TabStop;
    property Visible;
    property OnClick;
    property OnDblClick;
    property OnDragDrop;
    property OnDragOver;
    property OnEndDrag;
    property OnEnter;
    property OnExit;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
    property OnResize;
  end;

  TNotebook = class(TCustomControl)
  private
    FPageIndex : Integer;
    FPages : TStrings;
    FOnPageChanged : TNotifyEvent;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property Align;
    property PageIndex : Integer read FPageIndex write FPageIndex default 0;
    property Pages : TStrings read FPages;
    property OnPageChanged : TNotifyEvent read FOnPageChanged write FOnPageChanged;
  end;

  THeader = class(TCustomControl)
  private
    FSections : TStrings;
    FOnSized : TNotifyEvent;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property Align;
    property Sections : TStrings read FSections;
    property OnSized : TNotifyEvent read FOnSized write FOnSized;
  end;

  TCustomRadioGroup = class(TCustomGroupBox)
  private
    FColumns : Integer;
    FItemIndex : Integer;
    FItems : TStrings;
    procedure SetItems(Value : TStrings);
  protected
    function CanModify : Boolean; virtual;
    property Columns : Integer read FColumns write FColumns default 1;
    property ItemIndex : Integer read FItemIndex write FItemIndex default -1;
    property Items : TStrings read FItems write SetItems;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  end;

  TRadioGroup = class(TCustomRadioGroup)
  published
    property Align;
    property Caption;
    property Color;
    property Columns;
    property Font;
    property ItemIndex;
    property Items;
    property OnClick;
    property OnEnter;
    property OnExit;
  end;

{$IFNDEF VER80}
{$IFNDEF VER90}
  TSplitter = class(TGraphicControl)
  private
    FMinSize : Integer;
    FOnMoved : TNotifyEvent;
  published
    property Align;
    property MinSize : Integer read FMinSize write FMinSize default 30;
    property OnMoved : TNotifyEvent read FOnMoved write FOnMoved;
  end;
{$ENDIF}
{$ENDIF}

implementation

constructor TShape.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FBrush := TBrush.Create;
  FBrush.OnChange := StyleChanged;
  FPen := TPen.Create;
  FPen.OnChange := StyleChanged;
end;

destructor TShape.Destroy;
begin
  FPen.Free;
  FBrush.Free;
  inherited Destroy;
end;

procedure TShape.SetBrush(Value : TBrush);
begin
  FBrush.Assign(Value);
end;

procedure TShape.SetPen(Value : TPen);
begin
  FPen.Assign(Value);
end;

procedure TShape.StyleChanged(Sender : TObject);
begin
  Invalidate;
end;

procedure TShape.Paint;
begin
  Canvas.Rectangle(0, 0, Width, Height);
end;

procedure TPaintBox.Paint;
begin
  if Assigned(FOnPaint) then FOnPaint(Self);
end;

constructor TImage.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FPicture := TPicture.Create;
end;

destructor TImage.Destroy;
begin
  FPicture.Free;
  inherited Destroy;
end;

procedure TImage.SetPicture(Value : TPicture);
begin
  FPicture.Assign(Value);
end;

procedure TImage.Paint;
begin
end;

procedure TBevel.Paint;
begin
end;

constructor TTimer.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FEnabled := True;
  FInterval := 1000;
end;

procedure TTimer.Timer;
begin
  if Assigned(FOnTimer) then FOnTimer(Self);
end;

constructor TCustomPanel.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FAlignment := taCenter;
  FBevelOuter := bvRaised;
  FBevelWidth := 1;
end;

procedure TCustomPanel.Paint;
begin
  Canvas.Rectangle(0, 0, Width, Height);
end;

constructor TNotebook.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FPages := TStringList.Create;
end;

destructor TNotebook.Destroy;
begin
  FPages.Free;
  inherited Destroy;
end;

constructor THeader.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FSections := TStringList.Create;
end;

destructor THeader.Destroy;
begin
  FSections.Free;
  inherited Destroy;
end;

constructor TCustomRadioGroup.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FItems := TStringList.Create;
  FItemIndex := -1;
  FColumns := 1;
end;

destructor TCustomRadioGroup.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

procedure TCustomRadioGroup.SetItems(Value : TStrings);
begin
  FItems.Assign(Value);
end;

function TCustomRadioGroup.CanModify : Boolean;
begin
  Result := True;
end;

end.
