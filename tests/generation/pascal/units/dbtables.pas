{ Stand-in for DBTables: the BDE data sets (tables, queries, stored
  procedures, batch moves) and, up to Delphi 2, the field classes and the
  field data link; from Delphi 3 on also the database and session. }
unit DBTables;

interface

uses SysUtils, Classes, DB;

{$IFDEF VER80}
  {$DEFINE OLD_DB}
{$ENDIF}
{$IFDEF VER90}
  {$DEFINE OLD_DB}
{$ENDIF}

{$IFDEF OLD_DB}
{$I fieldclasses.inc}
{$ELSE}
type
{$I sessions.inc}
{$ENDIF}

type
  TTable = class(TDBDataSet)
  private
    FIndexName : string;
    FReadOnly : Boolean;
    FTableName : string;
  public
    procedure CreateTable;
    procedure EmptyTable;
    function FindKey(const KeyValues : array of const) : Boolean;
  published
    property IndexName : string read FIndexName write FIndexName;
    property ReadOnly : Boolean read FReadOnly write FReadOnly default False;
    property TableName : string read FTableName write FTableName;
  end;

  TQuery = class(TDBDataSet)
  private
    FSQL : TStrings;
    procedure SetSQL(Value : TStrings);
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    procedure ExecSQL;
    procedure Prepare;
  published
    property SQL : TStrings read FSQL write SetSQL;
  end;

  TStoredProc = class(TDBDataSet)
  private
    FStoredProcName : string;
  public
    procedure ExecProc;
  published
    property StoredProcName : string read FStoredProcName write FStoredProcName;
  end;

  TBatchMode = (batAppend, batUpdate, batAppendUpdate, batDelete, batCopy);

  TBatchMove = class(TComponent)
  private
    FDestination : TTable;
    FMode : TBatchMode;
    FSource : TDataSet;
  public
    procedure Execute;
  published
    property Destination : TTable read FDestination write FDestination;
    property Mode : TBatchMode read FMode write FMode default batAppend;
    property Source : TDataSet read FSource write FSource;
  end;

{$IFNDEF VER80}
  TUpdateSQL = class(TComponent)
  private
    FModifySQL : TStrings;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property ModifySQL : TStrings read FModifySQL;
  end;
{$ENDIF}

{$IFDEF VER80}
  { The field data link; in DBCtrls from Delphi 2 on. }
{$I fielddatalink.inc}
{$ENDIF}

{$IFNDEF OLD_DB}
var
  Session : TSession;
{$ENDIF}

implementation

{$IFDEF OLD_DB}
{$I fieldclasses_impl.inc}
{$ELSE}
{$I sessions_impl.inc}
{$ENDIF}

procedure TTable.CreateTable;
begin
end;

procedure TTable.EmptyTable;
begin
end;

function TTable.FindKey(const KeyValues : array of const) : Boolean;
begin
  Result := False;
end;

constructor TQuery.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FSQL := TStringList.Create;
end;

destructor TQuery.Destroy;
begin
  FSQL.Free;
  inherited Destroy;
end;

procedure TQuery.SetSQL(Value : TStrings);
begin
  FSQL.Assign(Value);
end;

procedure TQuery.ExecSQL;
begin
end;

procedure TQuery.Prepare;
begin
end;

procedure TStoredProc.ExecProc;
begin
end;

procedure TBatchMove.Execute;
begin
end;

{$IFNDEF VER80}
constructor TUpdateSQL.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FModifySQL := TStringList.Create;
end;

destructor TUpdateSQL.Destroy;
begin
  FModifySQL.Free;
  inherited Destroy;
end;
{$ENDIF}

{$IFDEF VER80}
{$I fielddatalink_impl.inc}
{$ENDIF}

{$IFNDEF OLD_DB}
initialization
  Session := TSession.Create(nil);
finalization
  Session.Free;
{$ENDIF}
end.
