{ Stand-in for Delphi 1's WinTypes: the Windows types and constants. }
unit WinTypes;

interface

uses Types;

{$I ../units/winconsts.inc}
{$I ../units/winrecords.inc}

implementation

end.
