{ Stand-in for the Windows unit of Delphi 2 to 4. }
unit Windows;

interface

uses Types;

{$I ../units/winconsts.inc}
{$I ../units/winrecords.inc}
{$I ../units/winprocs.inc}

implementation

{$I ../units/winprocs_impl.inc}

end.
