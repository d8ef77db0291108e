{ Stand-in for Grids: the grid classes and the cell drawing they do. }
unit Grids;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Menus, Controls, Forms, StdCtrls;

type
  TGridDrawState = set of (gdSelected, gdFocused, gdFixed);
  TGridOption = (goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
    goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving,
    goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking);
  TGridOptions = set of TGridOption;
  TDrawCellEvent = procedure(Sender : TObject; Col, Row : Longint;
    Rect : TRect; State : TGridDrawState) of object;
  TSelectCellEvent = procedure(Sender : TObject; Col, Row : Longint;
    var CanSelect : Boolean) of object;

  TInplaceEdit = class(TCustomEdit)
  end;

  TCustomGrid = class(TCustomControl)
  private
    FCol : Longint;
    FColCount : Longint;
    FDefaultColWidth : Integer;
    FDefaultRowHeight : Integer;
    FFixedCols : Integer;
    FFixedRows : Integer;
    FOptions : TGridOptions;
    FRow : Longint;
    FRowCount : Longint;
  protected
    procedure DrawCell(ACol, ARow : Longint; ARect : TRect;
      AState : TGridDrawState); virtual; abstract;
    function SelectCell(ACol, ARow : Longint) : Boolean; virtual;
    property ColCount : Longint read FColCount write FColCount default 5;
    property DefaultColWidth : Integer read FDefaultColWidth write FDefaultColWidth default 64;
    property DefaultRowHeight : Integer read FDefaultRowHeight write FDefaultRowHeight default 24;
    property FixedCols : Integer read FFixedCols write FFixedCols default 1;
    property FixedRows : Integer read FFixedRows write FFixedRows default 1;
    property Options : TGridOptions read FOptions write FOptions;
    property RowCount : Longint read FRowCount write FRowCount default 5;
  public
    constructor Create(AOwner : TComponent); override;
    function CellRect(ACol, ARow : Longint) : TRect;
    property Col : Longint read FCol write FCol;
    property Row : Longint read FRow write FRow;
  end;

  TDrawGrid = class(TCustomGrid)
  private
    FOnDrawCell : TDrawCellEvent;
    FOnSelectCell : TSelectCellEvent;
  protected
    procedure DrawCell(ACol, ARow : Longint; ARect : TRect;
      AState : TGridDrawState); override;
    function SelectCell(ACol, ARow : Longint) : Boolean; override;
  published
    property Align;
    property ColCount;
    property Color;
    property DefaultColWidth;
    property DefaultRowHeight;
    property FixedCols;
    property FixedRows;
    property Font;
    property Options;
    property RowCount;
    property OnClick;
    property OnDblClick;
    property OnDrawCell : TDrawCellEvent read FOnDrawCell write FOnDrawCell;
    property OnEnter;
    property OnExit;
    property OnKeyDown;
    property OnKeyPress;
    property OnSelectCell : TSelectCellEvent read FOnSelectCell write FOnSelectCell;
  end;

  TStringGrid = class(TDrawGrid)
  private
    FCells : TStringList;
    function GetCells(ACol, ARow : Integer) : string;
    procedure SetCells(ACol, ARow : Integer; const Value : string);
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    property Cells[ACol, ARow : Integer] : string read GetCells write SetCells;
  end;

implementation

constructor TCustomGrid.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FColCount := 5;
  FRowCount := 5;
  FFixedCols := 1;
  FFixedRows := 1;
  FDefaultColWidth := 64;
  FDefaultRowHeight := 24;
end;

function TCustomGrid.SelectCell(ACol, ARow : Longint) : Boolean;
begin
  Result := True;
end;

function TCustomGrid.CellRect(ACol, ARow : Longint) : TRect;
begin
  Result := Rect(ACol * FDefaultColWidth, ARow * FDefaultRowHeight,
    (ACol + 1) * FDefaultColWidth, (ARow + 1) * FDefaultRowHeight);
end;

procedure TDrawGrid.DrawCell(ACol, ARow : Longint; ARect : TRect; AState : TGridDrawState);
begin
  if Assigned(FOnDrawCell) then FOnDrawCell(Self, ACol, ARow, ARect, AState);
end;

function TDrawGrid.SelectCell(ACol, ARow : Longint) : Boolean;
begin
  Result := True;
  if Assigned(FOnSelectCell) then FOnSelectCell(Self, ACol, ARow, Result);
end;

constructor TStringGrid.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FCells := TStringList.Create;
end;

destructor TStringGrid.Destroy;
begin
  FCells.Free;
  inherited Destroy;
end;

function TStringGrid.GetCells(ACol, ARow : Integer) : string;
begin
  Result := FCells.Values[IntToStr(ACol) + ',' + IntToStr(ARow)];
end;

procedure TStringGrid.SetCells(ACol, ARow : Integer; const Value : string);
begin
  FCells.Values[IntToStr(ACol) + ',' + IntToStr(ARow)] := Value;
end;

end.
