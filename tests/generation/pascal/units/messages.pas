{ Stand-in for Messages: window message numbers and the message records
  that message-handling methods take. }
unit Messages;

interface

uses WinTypes;

const
  WM_NULL = $0000;
  WM_CREATE = $0001;
  WM_DESTROY = $0002;
  WM_MOVE = $0003;
  WM_SIZE = $0005;
  WM_SETFOCUS = $0007;
  WM_KILLFOCUS = $0008;
  WM_ENABLE = $000A;
  WM_SETTEXT = $000C;
  WM_PAINT = $000F;
  WM_CLOSE = $0010;
  WM_ERASEBKGND = $0014;
  WM_SHOWWINDOW = $0018;
  WM_TIMER = $0113;
  WM_KEYDOWN = $0100;
  WM_KEYUP = $0101;
  WM_CHAR = $0102;
  WM_COMMAND = $0111;
  WM_HSCROLL = $0114;
  WM_VSCROLL = $0115;
  WM_MOUSEMOVE = $0200;
  WM_LBUTTONDOWN = $0201;
  WM_LBUTTONUP = $0202;
  WM_LBUTTONDBLCLK = $0203;
  WM_RBUTTONDOWN = $0204;
  WM_RBUTTONUP = $0205;
  WM_USER = $0400;

type
  PMessage = ^TMessage;
  TMessage = record
    Msg : Cardinal;
    case Integer of
      0 : (WParam : Longint; LParam : Longint; Result : Longint);
      1 : (WParamLo, WParamHi : Word; LParamLo, LParamHi : Word; ResultLo, ResultHi : Word);
  end;

  TWMNoParams = record
    Msg : Cardinal;
    Unused : array[0..3] of Word;
    Result : Longint;
  end;

  TWMSize = record
    Msg : Cardinal;
    SizeType : Longint;
    Width : Word;
    Height : Word;
    Result : Longint;
  end;

  TWMMove = record
    Msg : Cardinal;
    Unused : Longint;
    XPos : Smallint;
    YPos : Smallint;
    Result : Longint;
  end;

  TWMMouse = record
    Msg : Cardinal;
    Keys : Longint;
    XPos : Smallint;
    YPos : Smallint;
    Result : Longint;
  end;
  TWMLButtonDown = TWMMouse;
  TWMLButtonUp = TWMMouse;
  TWMLButtonDblClk = TWMMouse;
  TWMRButtonDown = TWMMouse;
  TWMRButtonUp = TWMMouse;
  TWMMouseMove = TWMMouse;

  TWMKey = record
    Msg : Cardinal;
    CharCode : Word;
    Unused : Word;
    KeyData : Longint;
    Result : Longint;
  end;
  TWMKeyDown = TWMKey;
  TWMKeyUp = TWMKey;
  TWMChar = TWMKey;

  TWMPaint = record
    Msg : Cardinal;
    DC : HDC;
    Unused : Longint;
    Result : Longint;
  end;

  TWMEraseBkgnd = record
    Msg : Cardinal;
    DC : HDC;
    Unused : Longint;
    Result : Longint;
  end;

  TWMSetFocus = record
    Msg : Cardinal;
    FocusedWnd : HWND;
    Unused : Longint;
    Result : Longint;
  end;
  TWMKillFocus = TWMSetFocus;

  TWMTimer = record
    Msg : Cardinal;
    TimerID : Longint;
    TimerProc : Pointer;
    Result : Longint;
  end;

  TWMCommand = record
    Msg : Cardinal;
    ItemID : Word;
    NotifyCode : Word;
    Ctl : HWND;
    Result : Longint;
  end;

  TWMScroll = record
    Msg : Cardinal;
    ScrollCode : Smallint;
    Pos : Smallint;
    ScrollBar : HWND;
    Result : Longint;
  end;
  TWMHScroll = TWMScroll;
  TWMVScroll = TWMScroll;

implementation

end.
