{ Stand-in for ComCtrls, the Windows 95 common controls of Delphi 2 to 4
  (Delphi 1 has none). }
unit ComCtrls;

interface

uses Windows, Messages, SysUtils, Classes, Graphics, Menus, Controls, Forms,
  StdCtrls{$IFDEF VER120}, ImgList{$ENDIF};

type
  TCustomTabControl = class(TWinControl)
  private
    FTabIndex : Integer;
    FTabs : TStrings;
    FOnChange : TNotifyEvent;
  protected
    procedure Change; dynamic;
    property TabIndex : Integer read FTabIndex write FTabIndex default -1;
    property Tabs : TStrings read FTabs;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  end;

  TTabControl = class(TCustomTabControl)
  published
    property Align;
    property TabIndex;
    property Tabs;
    property OnChange;
  end;

  TPageControl = class;

  TTabSheet = class(TWinControl)
  private
    FPageControl : TPageControl;
  public
    property PageControl : TPageControl read FPageControl write FPageControl;
  published
    property Caption;
  end;

  TPageControl = class(TCustomTabControl)
  private
    FActivePage : TTabSheet;
  published
    property ActivePage : TTabSheet read FActivePage write FActivePage;
    property Align;
    property OnChange;
  end;

  TTreeNode = class(TPersistent)
  private
    FText : string;
  public
    property Text : string read FText write FText;
  end;

  TCustomTreeView = class(TWinControl)
  private
    FSelected : TTreeNode;
  protected
    procedure Change(Node : TTreeNode); dynamic;
  public
    property Selected : TTreeNode read FSelected write FSelected;
  end;

  TTreeView = class(TCustomTreeView)
  published
    property Align;
  end;

  TListItem = class(TPersistent)
  private
    FCaption : string;
  public
    property Caption : string read FCaption write FCaption;
  end;

  TCustomListView = class(TWinControl)
  private
    FSelected : TListItem;
  public
    property Selected : TListItem read FSelected write FSelected;
  end;

  TListView = class(TCustomListView)
  published
    property Align;
  end;

  TTrackBar = class(TWinControl)
  private
    FMax : Integer;
    FMin : Integer;
    FPosition : Integer;
    FOnChange : TNotifyEvent;
  protected
    procedure Changed; dynamic;
  published
    property Max : Integer read FMax write FMax default 10;
    property Min : Integer read FMin write FMin default 0;
    property Position : Integer read FPosition write FPosition default 0;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

  TProgressBar = class(TWinControl)
  private
    FMax : Integer;
    FMin : Integer;
    FPosition : Integer;
    FStep : Integer;
  public
    procedure StepIt;
  published
    property Max : Integer read FMax write FMax default 100;
    property Min : Integer read FMin write FMin default 0;
    property Position : Integer read FPosition write FPosition default 0;
    property Step : Integer read FStep write FStep default 10;
  end;

  THeaderControl = class(TWinControl)
  published
    property Align;
  end;

  TStatusBar = class(TWinControl)
  private
    FSimplePanel : Boolean;
    FSimpleText : string;
  published
    property Align;
    property SimplePanel : Boolean read FSimplePanel write FSimplePanel default False;
    property SimpleText : string read FSimpleText write FSimpleText;
  end;

  TCustomRichEdit = class(TCustomMemo)
  public
    procedure Print(const Caption : string); virtual;
  end;

  TRichEdit = class(TCustomRichEdit)
  published
    property Align;
    property Lines;
    property OnChange;
  end;

  TUDAlignButton = (udLeft, udRight);
  TUDOrientation = (udHorizontal, udVertical);
  TUDBtnType = (btNext, btPrev);
  TUDClickEvent = procedure(Sender : TObject; Button : TUDBtnType) of object;
  TUDChangingEvent = procedure(Sender : TObject; var AllowChange : Boolean) of object;

  TCustomUpDown = class(TWinControl)
  private
    FAlignButton : TUDAlignButton;
    FAssociate : TWinControl;
    FIncrement : Integer;
    FMax : Smallint;
    FMin : Smallint;
    FOrientation : TUDOrientation;
    FPosition : Smallint;
    FWrap : Boolean;
    FOnChanging : TUDChangingEvent;
    FOnClick : TUDClickEvent;
  protected
    function CanChange : Boolean; dynamic;
    procedure Click(Button : TUDBtnType); reintroduce; dynamic;
    property AlignButton : TUDAlignButton read FAlignButton write FAlignButton default udRight;
    property Associate : TWinControl read FAssociate write FAssociate;
    property Increment : Integer read FIncrement write FIncrement default 1;
    property Max : Smallint read FMax write FMax default 100;
    property Min : Smallint read FMin write FMin default 0;
    property Orientation : TUDOrientation read FOrientation write FOrientation default udVertical;
    property Position : Smallint read FPosition write FPosition default 0;
    property Wrap : Boolean read FWrap write FWrap default False;
    property OnChanging : TUDChangingEvent read FOnChanging write FOnChanging;
    property OnClick : TUDClickEvent read FOnClick write FOnClick;
  end;

  TUpDown = class(TCustomUpDown)
  published
    property AlignButton;
    property Associate;
    property Enabled;
    property Increment;
    property Max;
    property Min;
    property Orientation;
    property Position;
    property Wrap;
    property OnChanging;
    property OnClick;
  end;

  THotKey = class(TWinControl)
  end;

  TAnimate = class(TWinControl)
  private
    FActive : Boolean;
    FFileName : string;
  published
    property Active : Boolean read FActive write FActive;
    property FileName : string read FFileName write FFileName;
  end;

{$IFNDEF VER90}
  TToolButton = class(TGraphicControl)
  end;

  TToolBar = class(TWinControl)
  private
    FImages : TCustomImageList;
  published
    property Align;
    property Images : TCustomImageList read FImages write FImages;
  end;

  TCoolBar = class(TWinControl)
  private
    FOnChange : TNotifyEvent;
  protected
    procedure Change; dynamic;
  published
    property Align;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;
{$ENDIF}

implementation

constructor TCustomTabControl.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FTabs := TStringList.Create;
  FTabIndex := -1;
end;

destructor TCustomTabControl.Destroy;
begin
  FTabs.Free;
  inherited Destroy;
end;

procedure TCustomTabControl.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TCustomTreeView.Change(Node : TTreeNode);
begin
end;

procedure TTrackBar.Changed;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TProgressBar.StepIt;
begin
  Inc(FPosition, FStep);
end;

procedure TCustomRichEdit.Print(const Caption : string);
begin
end;

function TCustomUpDown.CanChange : Boolean;
begin
  Result := True;
  if Assigned(FOnChanging) then FOnChanging(Self, Result);
end;

procedure TCustomUpDown.Click(Button : TUDBtnType);
begin
  if Assigned(FOnClick) then FOnClick(Self, Button);
end;

{$IFNDEF VER90}
procedure TCoolBar.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;
{$ENDIF}

end.
