unit Passwd;

interface

uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, 
     Forms, Graphics;

type
  TPasswordDlg = class(TForm)
  end;

var
  PasswordDlg: TPasswordDlg;

implementation

{$R *.DFM}

end.
