unit Listform;

interface

uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, 
     Forms, Graphics;

type
  TListForm = class(TForm)
  public
    { The value the property editors hand in and take back }
    Value : TStrings;
  end;

var
  ListForm: TListForm;

implementation

{$R *.DFM}

end.
