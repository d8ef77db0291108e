{ Stand-in for MPlayer: the media player and its buttons. }
unit MPlayer;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Controls, Forms;

type
  TMPBtnType = (btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject);
  TButtonSet = set of TMPBtnType;
  TMPDeviceTypes = (dtAutoSelect, dtAVIVideo, dtCDAudio, dtDAT, dtDigitalVideo,
    dtMMMovie, dtOther, dtOverlay, dtScanner, dtSequencer, dtVCR, dtVideodisc, dtWaveAudio);
  TMPNotifyValues = (nvSuccessful, nvSuperseded, nvAborted, nvFailure);
  EMPNotify = procedure(Sender : TObject; Button : TMPBtnType;
    var DoDefault : Boolean) of object;
  EMPPostNotify = procedure(Sender : TObject; Button : TMPBtnType) of object;

  TMediaPlayer = class(TCustomControl)
  private
    FAutoEnable : Boolean;
    FAutoOpen : Boolean;
    FAutoRewind : Boolean;
    FColoredButtons : TButtonSet;
    FDeviceType : TMPDeviceTypes;
    FEnabledButtons : TButtonSet;
    FFileName : string;
    FShareable : Boolean;
    FVisibleButtons : TButtonSet;
    FOnClick : EMPNotify;
    FOnNotify : TNotifyEvent;
    FOnPostClick : EMPPostNotify;
  protected
    procedure Click(Button : TMPBtnType; var DoDefault : Boolean); reintroduce; dynamic;
    procedure DoNotify; dynamic;
    procedure PostClick(Button : TMPBtnType); dynamic;
  public
    procedure Close;
    procedure Open;
    procedure Play;
    procedure Stop;
  published
    property AutoEnable : Boolean read FAutoEnable write FAutoEnable default True;
    property AutoOpen : Boolean read FAutoOpen write FAutoOpen default False;
    property AutoRewind : Boolean read FAutoRewind write FAutoRewind default True;
    property ColoredButtons : TButtonSet read FColoredButtons write FColoredButtons;
    property DeviceType : TMPDeviceTypes read FDeviceType write FDeviceType default dtAutoSelect;
    property EnabledButtons : TButtonSet read FEnabledButtons write FEnabledButtons;
    property FileName : string read FFileName write FFileName;
    property Shareable : Boolean read FShareable write FShareable default False;
    property Visible;
    property VisibleButtons : TButtonSet read FVisibleButtons write FVisibleButtons;
    property OnClick : EMPNotify read FOnClick write FOnClick;
    property OnEnter;
    property OnExit;
    property OnNotify : TNotifyEvent read FOnNotify write FOnNotify;
    property OnPostClick : EMPPostNotify read FOnPostClick write FOnPostClick;
  end;

implementation

procedure TMediaPlayer.Click(Button : TMPBtnType; var DoDefault : Boolean);
begin
  if Assigned(FOnClick) then FOnClick(Self, Button, DoDefault);
end;

procedure TMediaPlayer.DoNotify;
begin
  if Assigned(FOnNotify) then FOnNotify(Self);
end;

procedure TMediaPlayer.PostClick(Button : TMPBtnType);
begin
  if Assigned(FOnPostClick) then FOnPostClick(Self, Button);
end;

procedure TMediaPlayer.Close;
begin
end;

procedure TMediaPlayer.Open;
begin
end;

procedure TMediaPlayer.Play;
begin
end;

procedure TMediaPlayer.Stop;
begin
end;

end.
