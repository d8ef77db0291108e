{ Stand-in for Graphics: colours, fonts, pens, brushes, the canvas and the
  graphic classes, with the members generated units and samples use. }
unit Graphics;

interface

uses WinTypes, Classes;

type
  TColor = -$7FFFFFFF-1..$7FFFFFFF;

const
  clBlack = TColor($000000);
  clMaroon = TColor($000080);
  clGreen = TColor($008000);
  clOlive = TColor($008080);
  clNavy = TColor($800000);
  clPurple = TColor($800080);
  clTeal = TColor($808000);
  clGray = TColor($808080);
  clSilver = TColor($C0C0C0);
  clRed = TColor($0000FF);
  clLime = TColor($00FF00);
  clYellow = TColor($00FFFF);
  clBlue = TColor($FF0000);
  clFuchsia = TColor($FF00FF);
  clAqua = TColor($FFFF00);
  clWhite = TColor($FFFFFF);
  clBtnFace = TColor(-$7FFFFFF1);
  clBtnShadow = TColor(-$7FFFFFF0);
  clBtnHighlight = TColor(-$7FFFFFEC);
  clWindow = TColor(-$7FFFFFFB);
  clWindowText = TColor(-$7FFFFFF8);
  clHighlight = TColor(-$7FFFFFF3);

type
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;
  TFontPitch = (fpDefault, fpVariable, fpFixed);
  TFontName = string;
  TPenStyle = (psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
  TPenMode = (pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot,
    pmMaskPenNot, pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask,
    pmNotMask, pmXor, pmNotXor);
  TBrushStyle = (bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal,
    bsBDiagonal, bsCross, bsDiagCross);

  TGraphicsObject = class(TPersistent)
  private
    FOnChange : TNotifyEvent;
  protected
    procedure Changed; dynamic;
  public
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

  TFont = class(TGraphicsObject)
  private
    FColor : TColor;
    FHeight : Integer;
    FName : TFontName;
    FSize : Integer;
    FStyle : TFontStyles;
    FPitch : TFontPitch;
    FHandle : HFONT;
    FPixelsPerInch : Integer;
  public
    procedure Assign(Source : TPersistent); override;
    property Handle : HFONT read FHandle;
    property PixelsPerInch : Integer read FPixelsPerInch write FPixelsPerInch;
  published
    property Color : TColor read FColor write FColor;
    property Height : Integer read FHeight write FHeight;
    property Name : TFontName read FName write FName;
    property Pitch : TFontPitch read FPitch write FPitch;
    property Size : Integer read FSize write FSize;
    property Style : TFontStyles read FStyle write FStyle;
  end;

  TPen = class(TGraphicsObject)
  private
    FColor : TColor;
    FMode : TPenMode;
    FStyle : TPenStyle;
    FWidth : Integer;
  public
    procedure Assign(Source : TPersistent); override;
  published
    property Color : TColor read FColor write FColor;
    property Mode : TPenMode read FMode write FMode;
    property Style : TPenStyle read FStyle write FStyle;
    property Width : Integer read FWidth write FWidth;
  end;

  TBrush = class(TGraphicsObject)
  private
    FColor : TColor;
    FStyle : TBrushStyle;
  public
    procedure Assign(Source : TPersistent); override;
  published
    property Color : TColor read FColor write FColor;
    property Style : TBrushStyle read FStyle write FStyle;
  end;

  TGraphic = class;

  TCanvas = class(TPersistent)
  private
    FBrush : TBrush;
    FFont : TFont;
    FPen : TPen;
    FPenPos : TPoint;
    FHandle : HDC;
    FOnChange : TNotifyEvent;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4 : Integer);
    procedure Draw(X, Y : Integer; Graphic : TGraphic);
    procedure Ellipse(X1, Y1, X2, Y2 : Integer);
    procedure FillRect(const Rect : TRect);
    procedure FrameRect(const Rect : TRect);
    procedure LineTo(X, Y : Integer);
    procedure MoveTo(X, Y : Integer);
    procedure Rectangle(X1, Y1, X2, Y2 : Integer);
    procedure RoundRect(X1, Y1, X2, Y2, X3, Y3 : Integer);
    procedure StretchDraw(const Rect : TRect; Graphic : TGraphic);
    function TextHeight(const Text : string) : Integer;
    procedure TextOut(X, Y : Integer; const Text : string);
    procedure TextRect(Rect : TRect; X, Y : Integer; const Text : string);
    function TextWidth(const Text : string) : Integer;
    property Handle : HDC read FHandle write FHandle;
    property PenPos : TPoint read FPenPos write FPenPos;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  published
    property Brush : TBrush read FBrush;
    property Font : TFont read FFont;
    property Pen : TPen read FPen;
  end;

  TGraphic = class(TPersistent)
  private
    FHeight : Integer;
    FWidth : Integer;
    FOnChange : TNotifyEvent;
  public
    constructor Create; virtual;
    procedure LoadFromFile(const FileName : string); virtual;
    procedure SaveToFile(const FileName : string); virtual;
    function Empty : Boolean; virtual;
    property Height : Integer read FHeight write FHeight;
    property Width : Integer read FWidth write FWidth;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;
  TGraphicClass = class of TGraphic;

  TBitmap = class(TGraphic)
  private
    FCanvas : TCanvas;
  public
    constructor Create; override;
    destructor Destroy; override;
    procedure Assign(Source : TPersistent); override;
    property Canvas : TCanvas read FCanvas;
  end;

  TIcon = class(TGraphic)
  public
    procedure Assign(Source : TPersistent); override;
  end;

  TMetafile = class(TGraphic)
  public
    procedure Assign(Source : TPersistent); override;
  end;

  TPicture = class(TPersistent)
  private
    FGraphic : TGraphic;
    FOnChange : TNotifyEvent;
    function GetBitmap : TBitmap;
    function GetHeight : Integer;
    function GetWidth : Integer;
  public
    destructor Destroy; override;
    procedure Assign(Source : TPersistent); override;
    procedure LoadFromFile(const FileName : string);
    procedure SaveToFile(const FileName : string);
    property Bitmap : TBitmap read GetBitmap;
    property Graphic : TGraphic read FGraphic write FGraphic;
    property Height : Integer read GetHeight;
    property Width : Integer read GetWidth;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

function ColorToRGB(Color : TColor) : Longint;

implementation

procedure TGraphicsObject.Changed;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TFont.Assign(Source : TPersistent);
begin
  if Source is TFont then
  begin
    FColor := TFont(Source).FColor;
    FHeight := TFont(Source).FHeight;
    FName := TFont(Source).FName;
    FSize := TFont(Source).FSize;
    FStyle := TFont(Source).FStyle;
    FPitch := TFont(Source).FPitch;
  end
  else
    inherited Assign(Source);
end;

procedure TPen.Assign(Source : TPersistent);
begin
  if Source is TPen then
  begin
    FColor := TPen(Source).FColor;
    FMode := TPen(Source).FMode;
    FStyle := TPen(Source).FStyle;
    FWidth := TPen(Source).FWidth;
  end
  else
    inherited Assign(Source);
end;

procedure TBrush.Assign(Source : TPersistent);
begin
  if Source is TBrush then
  begin
    FColor := TBrush(Source).FColor;
    FStyle := TBrush(Source).FStyle;
  end
  else
    inherited Assign(Source);
end;

constructor TCanvas.Create;
begin
  inherited Create;
  FBrush := TBrush.Create;
  FFont := TFont.Create;
  FPen := TPen.Create;
end;

destructor TCanvas.Destroy;
begin
  FBrush.Free;
  FFont.Free;
  FPen.Free;
  inherited Destroy;
end;

procedure TCanvas.Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4 : Integer);
begin
end;

procedure TCanvas.Draw(X, Y : Integer; Graphic : TGraphic);
begin
end;

procedure TCanvas.Ellipse(X1, Y1, X2, Y2 : Integer);
begin
end;

procedure TCanvas.FillRect(const Rect : TRect);
begin
end;

procedure TCanvas.FrameRect(const Rect : TRect);
begin
end;

procedure TCanvas.LineTo(X, Y : Integer);
begin
  FPenPos.X := X;
  FPenPos.Y := Y;
end;

procedure TCanvas.MoveTo(X, Y : Integer);
begin
  FPenPos.X := X;
  FPenPos.Y := Y;
end;

procedure TCanvas.Rectangle(X1, Y1, X2, Y2 : Integer);
begin
end;

procedure TCanvas.RoundRect(X1, Y1, X2, Y2, X3, Y3 : Integer);
begin
end;

procedure TCanvas.StretchDraw(const Rect : TRect; Graphic : TGraphic);
begin
end;

function TCanvas.TextHeight(const Text : string) : Integer;
begin
  Result := 0;
end;

procedure TCanvas.TextOut(X, Y : Integer; const Text : string);
begin
end;

procedure TCanvas.TextRect(Rect : TRect; X, Y : Integer; const Text : string);
begin
end;

function TCanvas.TextWidth(const Text : string) : Integer;
begin
  Result := Length(Text);
end;

constructor TGraphic.Create;
begin
  inherited Create;
end;

procedure TGraphic.LoadFromFile(const FileName : string);
begin
end;

procedure TGraphic.SaveToFile(const FileName : string);
begin
end;

function TGraphic.Empty : Boolean;
begin
  Result := (FWidth = 0) or (FHeight = 0);
end;

constructor TBitmap.Create;
begin
  inherited Create;
  FCanvas := TCanvas.Create;
end;

destructor TBitmap.Destroy;
begin
  FCanvas.Free;
  inherited Destroy;
end;

procedure TBitmap.Assign(Source : TPersistent);
begin
  if not (Source is TBitmap) then inherited Assign(Source);
end;

procedure TIcon.Assign(Source : TPersistent);
begin
  if not (Source is TIcon) then inherited Assign(Source);
end;

procedure TMetafile.Assign(Source : TPersistent);
begin
  if not (Source is TMetafile) then inherited Assign(Source);
end;

destructor TPicture.Destroy;
begin
  FGraphic.Free;
  inherited Destroy;
end;

function TPicture.GetBitmap : TBitmap;
begin
  if not (FGraphic is TBitmap) then
  begin
    FGraphic.Free;
    FGraphic := TBitmap.Create;
  end;
  Result := TBitmap(FGraphic);
end;

function TPicture.GetHeight : Integer;
begin
  if FGraphic <> nil then Result := FGraphic.Height else Result := 0;
end;

function TPicture.GetWidth : Integer;
begin
  if FGraphic <> nil then Result := FGraphic.Width else Result := 0;
end;

procedure TPicture.Assign(Source : TPersistent);
begin
  if not (Source is TPicture) then inherited Assign(Source);
end;

procedure TPicture.LoadFromFile(const FileName : string);
begin
end;

procedure TPicture.SaveToFile(const FileName : string);
begin
end;

function ColorToRGB(Color : TColor) : Longint;
begin
  Result := Color;
end;

end.
