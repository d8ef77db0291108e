{ Stand-in for WinTypes in Delphi 2 to 4, where the name is an alias of
  Windows: the same types, so that units using either name agree. }
unit WinTypes;

interface

uses Types, Windows;

{$I ../units/winconsts.inc}

type
  PPoint = Types.PPoint;
  TPoint = Types.TPoint;
  PRect = Types.PRect;
  TRect = Types.TRect;
  TSize = Types.TSize;
  PMsg = Windows.PMsg;
  TMsg = Windows.TMsg;

implementation

end.
