{ Stand-in for Printers: the printer object. }
unit Printers;

interface

uses WinTypes, SysUtils, Classes, Graphics;

type
  TPrinterOrientation = (poPortrait, poLandscape);

  TPrinter = class(TObject)
  private
    FCanvas : TCanvas;
    FOrientation : TPrinterOrientation;
    FPageHeight : Integer;
    FPageWidth : Integer;
    FPrinters : TStrings;
    FTitle : string;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Abort;
    procedure BeginDoc;
    procedure EndDoc;
    procedure NewPage;
    property Canvas : TCanvas read FCanvas;
    property Orientation : TPrinterOrientation read FOrientation write FOrientation;
    property PageHeight : Integer read FPageHeight;
    property PageWidth : Integer read FPageWidth;
    property Printers : TStrings read FPrinters;
    property Title : string read FTitle write FTitle;
  end;

function Printer : TPrinter;

implementation

var
  ThePrinter : TPrinter;

constructor TPrinter.Create;
begin
  inherited Create;
  FCanvas := TCanvas.Create;
  FPrinters := TStringList.Create;
end;

destructor TPrinter.Destroy;
begin
  FPrinters.Free;
  FCanvas.Free;
  inherited Destroy;
end;

procedure TPrinter.Abort;
begin
end;

procedure TPrinter.BeginDoc;
begin
end;

procedure TPrinter.EndDoc;
begin
end;

procedure TPrinter.NewPage;
begin
end;

function Printer : TPrinter;
begin
  if ThePrinter = nil then ThePrinter := TPrinter.Create;
  Result := ThePrinter;
end;

initialization
finalization
  ThePrinter.Free;
end.
