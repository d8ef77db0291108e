{ Stand-in for Buttons: speed buttons and bitmap buttons. }
unit Buttons;

interface

uses WinTypes, Messages, Classes, Graphics, Controls, Forms, StdCtrls;

type
  TButtonLayout = (blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
  TButtonState = (bsUp, bsDisabled, bsDown, bsExclusive);
  TButtonStyle = (bsAutoDetect, bsWin31, bsNew);
  TNumGlyphs = 1..4;
  TBitBtnKind = (bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose,
    bkAbort, bkRetry, bkIgnore, bkAll);

  TSpeedButton = class(TGraphicControl)
  private
    FAllowAllUp : Boolean;
    FDown : Boolean;
    FFlat : Boolean;
    FGlyph : TBitmap;
    FGroupIndex : Integer;
    FLayout : TButtonLayout;
    FMargin : Integer;
    FNumGlyphs : TNumGlyphs;
    FSpacing : Integer;
    procedure SetGlyph(Value : TBitmap);
  protected
    procedure Paint; override;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Click; override;
  published
    property AllowAllUp : Boolean read FAllowAllUp write FAllowAllUp default False;
    property Caption;
    property Down : Boolean read FDown write FDown default False;
    property Enabled;
{$IFNDEF VER80}
{$IFNDEF VER90}
    property Flat : Boolean read FFlat write FFlat default False;
{$ENDIF}
{$ENDIF}
    property Font;
    property Glyph : TBitmap read FGlyph write SetGlyph;
    property GroupIndex : Integer read FGroupIndex write FGroupIndex default 0;
    property Layout : TButtonLayout read FLayout write FLayout default blGlyphLeft;
    property Margin : Integer read FMargin write FMargin default -1;
    property NumGlyphs : TNumGlyphs read FNumGlyphs write FNumGlyphs default 1;
    property ParentShowHint;
    property ShowHint;
    property Spacing : Integer read FSpacing write FSpacing default 4;
    property Visible;
    property OnClick;
    property OnDblClick;
    property OnMouseDown;
    property OnMouseMove;
    property OnMouseUp;
  end;

  TBitBtn = class(TButton)
  private
    FGlyph : TBitmap;
    FKind : TBitBtnKind;
    FLayout : TButtonLayout;
    FMargin : Integer;
    FNumGlyphs : TNumGlyphs;
    FSpacing : Integer;
    FStyle : TButtonStyle;
    procedure SetGlyph(Value : TBitmap);
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property Glyph : TBitmap read FGlyph write SetGlyph;
    property Kind : TBitBtnKind read FKind write FKind default bkCustom;
    property Layout : TButtonLayout read FLayout write FLayout default blGlyphLeft;
    property Margin : Integer read FMargin write FMargin default -1;
    property NumGlyphs : TNumGlyphs read FNumGlyphs write FNumGlyphs default 1;
    property Spacing : Integer read FSpacing write FSpacing default 4;
    property Style : TButtonStyle read FStyle write FStyle default bsAutoDetect;
  end;

implementation

constructor TSpeedButton.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FGlyph := TBitmap.Create;
  FMargin := -1;
  FNumGlyphs := 1;
  FSpacing := 4;
end;

destructor TSpeedButton.Destroy;
begin
  FGlyph.Free;
  inherited Destroy;
end;

procedure TSpeedButton.SetGlyph(Value : TBitmap);
begin
  FGlyph.Assign(Value);
end;

procedure TSpeedButton.Paint;
begin
end;

procedure TSpeedButton.Click;
begin
  inherited Click;
end;

constructor TBitBtn.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FGlyph := TBitmap.Create;
  FMargin := -1;
  FNumGlyphs := 1;
  FSpacing := 4;
end;

destructor TBitBtn.Destroy;
begin
  FGlyph.Free;
  inherited Destroy;
end;

procedure TBitBtn.SetGlyph(Value : TBitmap);
begin
  FGlyph.Assign(Value);
end;

end.
