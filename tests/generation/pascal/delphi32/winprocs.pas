{ Stand-in for WinProcs in Delphi 2 to 4, an alias of Windows there. }
unit WinProcs;

interface

uses Windows;

{$I ../units/winprocs.inc}

implementation

{$I ../units/winprocs_impl.inc}

end.
