{ Stand-in for FileCtrl: the file, directory, drive and filter lists and
  the directory selection box. }
unit FileCtrl;

interface

uses WinTypes, Messages, SysUtils, Classes, Graphics, Controls, Forms, StdCtrls;

type
  TSelectDirOpt = (sdAllowCreate, sdPerformCreate, sdPrompt);
  TSelectDirOpts = set of TSelectDirOpt;
  TFileAttr = (ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftDirectory, ftArchive, ftNormal);
  TFileType = set of TFileAttr;

  TFileListBox = class(TCustomListBox)
  private
    FDirectory : string;
    FFileName : string;
    FFileType : TFileType;
    FMask : string;
    FOnChange : TNotifyEvent;
  protected
    procedure Change; virtual;
  published
    property Directory : string read FDirectory write FDirectory;
    property FileName : string read FFileName write FFileName;
    property FileType : TFileType read FFileType write FFileType default [ftNormal];
    property Mask : string read FMask write FMask;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

  TDirectoryListBox = class(TCustomListBox)
  private
    FDirectory : string;
    FFileList : TFileListBox;
    FOnChange : TNotifyEvent;
  protected
    procedure Change; virtual;
  published
    property Directory : string read FDirectory write FDirectory;
    property FileList : TFileListBox read FFileList write FFileList;
    property OnChange : TNotifyEvent read FOnChange write FOnChange;
  end;

  TDriveComboBox = class(TCustomComboBox)
  private
    FDirList : TDirectoryListBox;
    FDrive : Char;
  published
    property DirList : TDirectoryListBox read FDirList write FDirList;
    property Drive : Char read FDrive write FDrive;
    property OnChange;
  end;

  TFilterComboBox = class(TCustomComboBox)
  private
    FFileList : TFileListBox;
    FFilter : string;
  published
    property FileList : TFileListBox read FFileList write FFileList;
    property Filter : string read FFilter write FFilter;
    property OnChange;
  end;

function SelectDirectory(var Directory : string; Options : TSelectDirOpts;
  HelpCtx : Longint) : Boolean;
function DirectoryExists(const Name : string) : Boolean;
procedure ForceDirectories(Dir : string);
function MinimizeName(const Filename : string; Canvas : TCanvas; MaxLen : Integer) : string;

implementation

procedure TFileListBox.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

procedure TDirectoryListBox.Change;
begin
  if Assigned(FOnChange) then FOnChange(Self);
end;

function SelectDirectory(var Directory : string; Options : TSelectDirOpts;
  HelpCtx : Longint) : Boolean;
begin
  Result := False;
end;

function DirectoryExists(const Name : string) : Boolean;
begin
  Result := SysUtils.DirectoryExists(Name);
end;

procedure ForceDirectories(Dir : string);
begin
  SysUtils.ForceDirectories(Dir);
end;

function MinimizeName(const Filename : string; Canvas : TCanvas; MaxLen : Integer) : string;
begin
  Result := Filename;
end;

end.
