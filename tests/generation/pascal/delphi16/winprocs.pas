{ Stand-in for Delphi 1's WinProcs: the Windows functions. }
unit WinProcs;

interface

uses WinTypes;

{$I ../units/winprocs.inc}

implementation

{$I ../units/winprocs_impl.inc}

end.
