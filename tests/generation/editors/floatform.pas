unit Floatform;

interface

uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, 
     Forms, Graphics;

type
  TFloatForm = class(TForm)
  public
    { The value the property editors hand in and take back }
    Value : Extended;
  end;

var
  FloatForm: TFloatForm;

implementation

{$R *.DFM}

end.
