{ Stand-in for DBGrids: the data-aware grid. }
unit DBGrids;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Controls, Forms, Grids, DB;

type
  TDBGridOption = (dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator,
    dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
    dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit);
  TDBGridOptions = set of TDBGridOption;
  TDrawDataCellEvent = procedure(Sender : TObject; const Rect : TRect;
    Field : TField; State : TGridDrawState) of object;

  TGridDataLink = class(TDataLink)
  end;

  TCustomDBGrid = class(TCustomGrid)
  private
    FDataSource : TDataSource;
    FOptions : TDBGridOptions;
    FOnDrawDataCell : TDrawDataCellEvent;
  protected
    procedure DrawCell(ACol, ARow : Longint; ARect : TRect;
      AState : TGridDrawState); override;
    procedure DrawDataCell(const Rect : TRect; Field : TField;
      State : TGridDrawState); dynamic;
    property DataSource : TDataSource read FDataSource write FDataSource;
    property Options : TDBGridOptions read FOptions write FOptions;
    property OnDrawDataCell : TDrawDataCellEvent read FOnDrawDataCell write FOnDrawDataCell;
  end;

  TDBGrid = class(TCustomDBGrid)
  published
    property Align;
    property DataSource;
    property Font;
    property Options;
    property OnDrawDataCell;
    property OnEnter;
    property OnExit;
  end;

implementation

procedure TCustomDBGrid.DrawCell(ACol, ARow : Longint; ARect : TRect; AState : TGridDrawState);
begin
end;

procedure TCustomDBGrid.DrawDataCell(const Rect : TRect; Field : TField; State : TGridDrawState);
begin
  if Assigned(FOnDrawDataCell) then FOnDrawDataCell(Self, Rect, Field, State);
end;

end.
