{ Stand-in for Dialogs: the common dialogs and the message and input
  boxes. }
unit Dialogs;

interface

uses WinTypes, Classes, Graphics, Controls, Forms;

type
  TCommonDialog = class(TComponent)
  private
    FCtl3D : Boolean;
    FHelpContext : THelpContext;
  public
    function Execute : Boolean; virtual;
  published
    property Ctl3D : Boolean read FCtl3D write FCtl3D default True;
    property HelpContext : THelpContext read FHelpContext write FHelpContext default 0;
  end;

  TOpenOption = (ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir,
    ofShowHelp, ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent,
    ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
    ofNoReadOnlyReturn, ofNoTestFileCreate);
  TOpenOptions = set of TOpenOption;

  TOpenDialog = class(TCommonDialog)
  private
    FDefaultExt : string;
    FFileName : string;
    FFiles : TStrings;
    FFilter : string;
    FFilterIndex : Integer;
    FInitialDir : string;
    FOptions : TOpenOptions;
    FTitle : string;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
    function Execute : Boolean; override;
    property Files : TStrings read FFiles;
  published
    property DefaultExt : string read FDefaultExt write FDefaultExt;
    property FileName : string read FFileName write FFileName;
    property Filter : string read FFilter write FFilter;
    property FilterIndex : Integer read FFilterIndex write FFilterIndex default 1;
    property InitialDir : string read FInitialDir write FInitialDir;
    property Options : TOpenOptions read FOptions write FOptions default [];
    property Title : string read FTitle write FTitle;
  end;

  TSaveDialog = class(TOpenDialog)
  end;

  TColorDialog = class(TCommonDialog)
  private
    FColor : TColor;
  published
    property Color : TColor read FColor write FColor default clBlack;
  end;

  TFontDialog = class(TCommonDialog)
  private
    FFont : TFont;
  public
    constructor Create(AOwner : TComponent); override;
    destructor Destroy; override;
  published
    property Font : TFont read FFont;
  end;

  TPrinterSetupDialog = class(TCommonDialog)
  end;

  TPrintDialog = class(TCommonDialog)
  private
    FCopies : Integer;
  published
    property Copies : Integer read FCopies write FCopies default 0;
  end;

  TFindDialog = class(TCommonDialog)
  private
    FFindText : string;
    FOnFind : TNotifyEvent;
  published
    property FindText : string read FFindText write FFindText;
    property OnFind : TNotifyEvent read FOnFind write FOnFind;
  end;

  TReplaceDialog = class(TFindDialog)
  private
    FReplaceText : string;
  published
    property ReplaceText : string read FReplaceText write FReplaceText;
  end;

  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp);
  TMsgDlgButtons = set of TMsgDlgBtn;

const
  mbYesNoCancel = [mbYes, mbNo, mbCancel];
  mbOKCancel = [mbOK, mbCancel];
  mbAbortRetryIgnore = [mbAbort, mbRetry, mbIgnore];

function CreateMessageDialog(const Msg : string; DlgType : TMsgDlgType;
  Buttons : TMsgDlgButtons) : TForm;
function MessageDlg(const Msg : string; DlgType : TMsgDlgType;
  Buttons : TMsgDlgButtons; HelpCtx : Longint) : Integer;
procedure ShowMessage(const Msg : string);
function InputBox(const ACaption, APrompt, ADefault : string) : string;
function InputQuery(const ACaption, APrompt : string; var Value : string) : Boolean;

implementation

function TCommonDialog.Execute : Boolean;
begin
  Result := False;
end;

constructor TOpenDialog.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FFiles := TStringList.Create;
  FFilterIndex := 1;
end;

destructor TOpenDialog.Destroy;
begin
  FFiles.Free;
  inherited Destroy;
end;

function TOpenDialog.Execute : Boolean;
begin
  Result := False;
end;

constructor TFontDialog.Create(AOwner : TComponent);
begin
  inherited Create(AOwner);
  FFont := TFont.Create;
end;

destructor TFontDialog.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

function CreateMessageDialog(const Msg : string; DlgType : TMsgDlgType;
  Buttons : TMsgDlgButtons) : TForm;
begin
  Result := TForm.Create(Application);
  Result.Caption := Msg;
end;

function MessageDlg(const Msg : string; DlgType : TMsgDlgType;
  Buttons : TMsgDlgButtons; HelpCtx : Longint) : Integer;
begin
  Result := mrOk;
end;

procedure ShowMessage(const Msg : string);
begin
end;

function InputBox(const ACaption, APrompt, ADefault : string) : string;
begin
  Result := ADefault;
end;

function InputQuery(const ACaption, APrompt : string; var Value : string) : Boolean;
begin
  Result := False;
end;

end.
