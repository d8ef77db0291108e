unit Valueform;

interface

uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, 
     Forms, Graphics;

type
  TValueForm = class(TForm)
  public
    { The value the property editors hand in and take back }
    Value : Longint;
  end;

var
  ValueForm: TValueForm;

implementation

{$R *.DFM}

end.
