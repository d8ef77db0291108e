{ Stand-in for Forms: forms, the scrolling controls, the application and
  screen objects, and the form designer that property editors reach
  through Designer.Form. }
unit Forms;

interface

uses WinTypes, Messages, Classes, Graphics, Menus, Controls;

type
  TFormBorderStyle = (bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
  TBorderStyle = bsNone..bsSingle;
  TFormStyle = (fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
  TPosition = (poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter);
  TWindowState = (wsNormal, wsMinimized, wsMaximized);
  TCloseAction = (caNone, caHide, caFree, caMinimize);
  TCloseEvent = procedure(Sender : TObject; var Action : TCloseAction) of object;
  TCloseQueryEvent = procedure(Sender : TObject; var CanClose : Boolean) of object;
  TBorderIcon = (biSystemMenu, biMinimize, biMaximize, biHelp);
  TBorderIcons = set of TBorderIcon;
  TScrollBarKind = (sbHorizontal, sbVertical);

  TControlScrollBar = class(TPersistent)
  private
    FPosition : Integer;
    FRange : Integer;
    FVisible : Boolean;
  published
    property Position : Integer read FPosition write FPosition default 0;
    property Range : Integer read FRange write FRange default 0;
    property Visible : Boolean read FVisible write FVisible default True;
  end;

  TScrollingWinControl = class(TWinControl)
  private
    FHorzScrollBar : TControlScrollBar;
    FVertScrollBar : TControlScrollBar;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure ScrollInView(AControl : TControl);
  published
    property HorzScrollBar : TControlScrollBar read FHorzScrollBar;
    property VertScrollBar : TControlScrollBar read FVertScrollBar;
  end;

  TScrollBox = class(TScrollingWinControl)
  private
    FBorderStyle : TBorderStyle;
  published
    property Align;
    property BorderStyle : TBorderStyle read FBorderStyle write FBorderStyle default bsSingle;
    property Color;
    property Font;
    property OnClick;
    property OnDblClick;
    property OnEnter;
    property OnExit;
    property OnResize;
  end;

  TCustomForm = class;
  TForm = class;

{$IFDEF VER120}
  IDesigner = interface
    function GetForm : TCustomForm;
    procedure Modified;
    property Form : TCustomForm read GetForm;
  end;
{$ELSE}
  { The designer a property editor reaches: a class up to Delphi 3. }
  TDesigner = class(TObject)
  private
    FForm : TForm;
  public
    procedure Modified; virtual;
    property Form : TForm read FForm write FForm;
  end;

  TFormDesigner = class(TDesigner)
  end;
{$ENDIF}

  { Delphi 1 and 2 have no TCustomForm; declared for all, the stand-ins
    stay one text. }
  TCustomForm = class(TScrollingWinControl)
  private
    FActiveControl : TWinControl;
    FBorderIcons : TBorderIcons;
    FBorderStyle : TFormBorderStyle;
    FFormStyle : TFormStyle;
    FMenu : TMainMenu;
    FModalResult : TModalResult;
    FPixelsPerInch : Integer;
    FPosition : TPosition;
    FWindowState : TWindowState;
    FCanvas : TCanvas;
    FOnActivate : TNotifyEvent;
    FOnClose : TCloseEvent;
    FOnCloseQuery : TCloseQueryEvent;
    FOnCreate : TNotifyEvent;
    FOnDestroy : TNotifyEvent;
    FOnHide : TNotifyEvent;
    FOnPaint : TNotifyEvent;
    FOnShow : TNotifyEvent;
  protected
    procedure Activate; dynamic;
    procedure DoClose(var Action : TCloseAction); dynamic;
    procedure DoShow; dynamic;
    procedure Paint; dynamic;
    property ActiveControl : TWinControl read FActiveControl write FActiveControl;
    property BorderIcons : TBorderIcons read FBorderIcons write FBorderIcons;
    property BorderStyle : TFormBorderStyle read FBorderStyle write FBorderStyle default bsSizeable;
    property Menu : TMainMenu read FMenu write FMenu;
    property PixelsPerInch : Integer read FPixelsPerInch write FPixelsPerInch;
    property Position : TPosition read FPosition write FPosition default poDesigned;
    property WindowState : TWindowState read FWindowState write FWindowState default wsNormal;
    property OnActivate : TNotifyEvent read FOnActivate write FOnActivate;
    property OnClose : TCloseEvent read FOnClose write FOnClose;
    property OnCloseQuery : TCloseQueryEvent read FOnCloseQuery write FOnCloseQuery;
    property OnCreate : TNotifyEvent read FOnCreate write FOnCreate;
    property OnDestroy : TNotifyEvent read FOnDestroy write FOnDestroy;
    property OnHide : TNotifyEvent read FOnHide write FOnHide;
    property OnPaint : TNotifyEvent read FOnPaint write FOnPaint;
    property OnShow : TNotifyEvent read FOnShow write FOnShow;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Close;
    procedure Release;
    procedure ScaleBy(M, D : Integer);
    function ShowModal : Integer; virtual;
    property Canvas : TCanvas read FCanvas;
    property FormStyle : TFormStyle read FFormStyle write FFormStyle default fsNormal;
    property ModalResult : TModalResult read FModalResult write FModalResult;
  end;

  TForm = class(TCustomForm)
  published
    property ActiveControl;
    property BorderIcons;
    property BorderStyle;
    property Caption;
    property Color;
    property Font;
    property FormStyle;
    property Menu;
    property PixelsPerInch;
    property Position;
    property WindowState;
    property OnActivate;
    property OnClick;
    property OnClose;
    property OnCloseQuery;
    property OnCreate;
    property OnDestroy;
    property OnHide;
    property OnKeyDown;
    property OnKeyPress;
    property OnPaint;
    property OnResize;
    property OnShow;
  end;
  TFormClass = class of TForm;

  TApplication = class(TComponent)
  private
    FHelpFile : string;
    FHint : string;
    FMainForm : TForm;
    FTitle : string;
    FOnException : TNotifyEvent;
  public
    procedure CreateForm(InstanceClass : TComponentClass; var Reference);
    procedure HandleException(Sender : TObject);
    function HelpContext(Context : THelpContext) : Boolean;
    procedure Initialize;
    function MessageBox(Text, Caption : PChar; Flags : Longint) : Integer;
    procedure ProcessMessages;
    procedure Run;
    procedure Terminate;
    property HelpFile : string read FHelpFile write FHelpFile;
    property Hint : string read FHint write FHint;
    property MainForm : TForm read FMainForm;
    property Title : string read FTitle write FTitle;
  end;

  TScreen = class(TComponent)
  private
    FCursor : TCursor;
    FHeight : Integer;
    FPixelsPerInch : Integer;
    FWidth : Integer;
    FActiveForm : TForm;
    FFonts : TStrings;
    function GetFormCount : Integer;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    property ActiveForm : TForm read FActiveForm;
    property Cursor : TCursor read FCursor write FCursor;
    property Fonts : TStrings read FFonts;
    property FormCount : Integer read GetFormCount;
    property Height : Integer read FHeight;
    property PixelsPerInch : Integer read FPixelsPerInch;
    property Width : Integer read FWidth;
  end;

var
  Application : TApplication;
  Screen : TScreen;

implementation

constructor TScrollingWinControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FHorzScrollBar := TControlScrollBar.Create;
  FVertScrollBar := TControlScrollBar.Create;
end;

destructor TScrollingWinControl.Destroy;
begin
  FHorzScrollBar.Free;
  FVertScrollBar.Free;
  inherited Destroy;
end;

procedure TScrollingWinControl.ScrollInView(AControl : TControl);
begin
end;

{$IFNDEF VER120}
procedure TDesigner.Modified;
begin
end;
{$ENDIF}

constructor TCustomForm.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FBorderStyle := bsSizeable;
  FPixelsPerInch := 96;
  FCanvas := TControlCanvas.Create;
end;

destructor TCustomForm.Destroy;
begin
  FCanvas.Free;
  inherited Destroy;
end;

procedure TCustomForm.Activate;
begin
  if Assigned(FOnActivate) then FOnActivate(Self);
end;

procedure TCustomForm.DoClose(var Action : TCloseAction);
begin
  if Assigned(FOnClose) then FOnClose(Self, Action);
end;

procedure TCustomForm.DoShow;
begin
  if Assigned(FOnShow) then FOnShow(Self);
end;

procedure TCustomForm.Paint;
begin
  if Assigned(FOnPaint) then FOnPaint(Self);
end;

procedure TCustomForm.Close;
var
  Action : TCloseAction;
begin
  Action := caHide;
  DoClose(Action);
end;

procedure TCustomForm.Release;
begin
end;

procedure TCustomForm.ScaleBy(M, D : Integer);
begin
end;

function TCustomForm.ShowModal : Integer;
begin
  DoShow;
  Result := FModalResult;
end;

procedure TApplication.CreateForm(InstanceClass : TComponentClass; var Reference);
begin
  TComponent(Reference) := InstanceClass.Create(Self);
end;

procedure TApplication.HandleException(Sender : TObject);
begin
end;

function TApplication.HelpContext(Context : THelpContext) : Boolean;
begin
  Result := False;
end;

procedure TApplication.Initialize;
begin
end;

function TApplication.MessageBox(Text, Caption : PChar; Flags : Longint) : Integer;
begin
  Result := IDOK;
end;

procedure TApplication.ProcessMessages;
begin
end;

procedure TApplication.Run;
begin
end;

procedure TApplication.Terminate;
begin
end;

constructor TScreen.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FPixelsPerInch := 96;
  FFonts := TStringList.Create;
end;

destructor TScreen.Destroy;
begin
  FFonts.Free;
  inherited Destroy;
end;

function TScreen.GetFormCount : Integer;
begin
  Result := 0;
end;

initialization
  Application := TApplication.Create(nil);
  Screen := TScreen.Create(nil);
finalization
  Screen.Free;
  Application.Free;
end.
