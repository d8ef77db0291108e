{ Stand-in for Clipbrd: the clipboard object. }
unit Clipbrd;

interface

uses WinTypes, SysUtils, Classes, Graphics;

type
  TClipboard = class(TPersistent)
  private
    FText : string;
  public
    procedure Assign(Source : TPersistent); override;
    procedure Clear;
    function HasFormat(Format : Word) : Boolean;
    property AsText : string read FText write FText;
  end;

function Clipboard : TClipboard;

implementation

var
  TheClipboard : TClipboard;

procedure TClipboard.Assign(Source : TPersistent);
begin
end;

procedure TClipboard.Clear;
begin
  FText := '';
end;

function TClipboard.HasFormat(Format : Word) : Boolean;
begin
  Result := False;
end;

function Clipboard : TClipboard;
begin
  if TheClipboard = nil then TheClipboard := TClipboard.Create;
  Result := TheClipboard;
end;

initialization
finalization
  TheClipboard.Free;
end.
