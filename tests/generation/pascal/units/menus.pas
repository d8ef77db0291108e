{ Stand-in for Menus: menu items and the main and pop-up menus. }
unit Menus;

interface

uses WinTypes, Classes;

type
  TShortCut = Low(Word)..High(Word);

  TMenuItem = class(TComponent)
  private
    FCaption : string;
    FChecked : Boolean;
    FEnabled : Boolean;
    FShortCut : TShortCut;
    FVisible : Boolean;
    FOnClick : TNotifyEvent;
    FItems : TList;
    function GetCount : Integer;
    function GetItem(Index : Integer) : TMenuItem;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure Add(Item : TMenuItem);
    procedure Click; virtual;
    property Count : Integer read GetCount;
    property Items[Index : Integer] : TMenuItem read GetItem; default;
  published
    property Caption : string read FCaption write FCaption;
    property Checked : Boolean read FChecked write FChecked default False;
    property Enabled : Boolean read FEnabled write FEnabled default True;
    property ShortCut : TShortCut read FShortCut write FShortCut;
    property Visible : Boolean read FVisible write FVisible default True;
    property OnClick : TNotifyEvent read FOnClick write FOnClick;
  end;

  TMenu = class(TComponent)
  private
    FItems : TMenuItem;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property Items : TMenuItem read FItems;
  end;

  TMainMenu = class(TMenu)
  end;

  TPopupMenu = class(TMenu)
  private
    FOnPopup : TNotifyEvent;
  public
    procedure Popup(X, Y : Integer); virtual;
  published
    property OnPopup : TNotifyEvent read FOnPopup write FOnPopup;
  end;

function ShortCut(Key : Word; Shift : TShiftState) : TShortCut;

implementation

constructor TMenuItem.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FEnabled := True;
  FVisible := True;
  FItems := TList.Create;
end;

destructor TMenuItem.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

function TMenuItem.GetCount : Integer;
begin
  Result := FItems.Count;
end;

function TMenuItem.GetItem(Index : Integer) : TMenuItem;
begin
  Result := TMenuItem(FItems[Index]);
end;

procedure TMenuItem.Add(Item : TMenuItem);
begin
  FItems.Add(Item);
end;

procedure TMenuItem.Click;
begin
  if Assigned(FOnClick) then FOnClick(Self);
end;

constructor TMenu.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FItems := TMenuItem.Create(Self);
end;

destructor TMenu.Destroy;
begin
  inherited Destroy;
end;

procedure TPopupMenu.Popup(X, Y : Integer);
begin
  if Assigned(FOnPopup) then FOnPopup(Self);
end;

function ShortCut(Key : Word; Shift : TShiftState) : TShortCut;
begin
  Result := Key;
  if ssShift in Shift then Inc(Result, $2000);
  if ssCtrl in Shift then Inc(Result, $4000);
  if ssAlt in Shift then Inc(Result, $8000);
end;

end.
