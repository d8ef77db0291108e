{ Stand-in for Tnthread, the thread components whose descendants Tarnholt
  writes (32-bit only): a thread component, one that shares a flag with
  other threads, and the flag. }
unit Tnthread;

interface

uses Windows, SysUtils, Classes;

type
  TWeftFlag = class(TComponent)
  private
    FRaised : Boolean;
  published
    property Raised : Boolean read FRaised write FRaised default False;
  end;

  TWeftThread = class(TComponent)
  private
    FRunning : Boolean;
    FOnExecute : TNotifyEvent;
    FOnTerminate : TNotifyEvent;
  protected
    procedure Execute(Sender : TObject); virtual;
    procedure Terminate(Sender : TObject); virtual;
    property OnTerminate : TNotifyEvent read FOnTerminate write FOnTerminate;
  public
    procedure Start; virtual;
    procedure Stop; virtual;
    property Running : Boolean read FRunning;
  published
    property OnExecute : TNotifyEvent read FOnExecute write FOnExecute;
  end;

  TWeftSharer = class(TWeftThread)
  private
    FWeftFlag : TWeftFlag;
  protected
    procedure SetWeftFlag(Value : TWeftFlag); virtual;
  published
    property WeftFlag : TWeftFlag read FWeftFlag write SetWeftFlag;
  end;

implementation

procedure TWeftThread.Execute(Sender : TObject);
begin
  if Assigned(FOnExecute) then FOnExecute(Sender);
end;

procedure TWeftThread.Terminate(Sender : TObject);
begin
  FRunning := False;
  if Assigned(FOnTerminate) then FOnTerminate(Sender);
end;

procedure TWeftThread.Start;
begin
  FRunning := True;
  Execute(Self);
  Terminate(Self);
end;

procedure TWeftThread.Stop;
begin
  FRunning := False;
end;

procedure TWeftSharer.SetWeftFlag(Value : TWeftFlag);
begin
  FWeftFlag := Value;
end;

end.
