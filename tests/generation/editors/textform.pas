unit Textform;

interface

uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, 
     Forms, Graphics;

type
  TTextForm = class(TForm)
  public
    { The value the property editors hand in and take back }
    Value : String;
  end;

var
  TextForm: TTextForm;

implementation

{$R *.DFM}

end.
