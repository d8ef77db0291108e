/*
 * Reads the designer's options and help-file names from the settings file into plain structs,
 * fills the module-level instances from the running program's folder, and writes each option back
 * one key at a time. Reading and the IDE check take the folder, the year and a file-exists test as
 * arguments, so the Load and Init wrappers just supply the live values. Folder values are
 * normalised to end with "/" both on reading and on writing.
 */
#include "designer/settings.h"

#include <chrono>
#include <ctime>

#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/windows_paths.h"

namespace tarnholt {

Settings CurrentSettings;
HelpFileSettings CurrentHelpFiles;

namespace {

int CurrentYear() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Local time, not UTC; tm_year counts from 1900.
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

std::string FolderSetting(const IniFile& ini, const char* key, const std::string& programFolder) {
  std::string folder = ini.ReadString(kDirectoriesSection, key, "");
  // A missing or empty key falls back to the program folder, which then gets the "/" too.
  if (folder.empty()) folder = programFolder;
  return FolderWithSlash(folder);
}

// The IDE's own "c:\..." paths, found where Wine keeps drive C:.
bool WindowsFileExists(const std::string& path) { return FindWindowsPath(path).has_value(); }

// The Delphi 1 help index, which names the folders of its help files; a
// Delphi install keeps it in the Windows folder.
constexpr char kHelpIndexFileName[] = "MultiHlp.Ini";
constexpr char kHelpIndexSection[] = "Index Path";
constexpr char kHelpIndexDefaultFolder[] = "c:\\delphi\\bin\\";

// A help folder of the index gets the separator of its own kind: the index
// names Windows folders, which end with a backslash. An empty folder leaves
// the bare file name, which the help service looks for on its own.
std::string HelpIndexFolder(const IniFile& index, const char* key) {
  std::string folder = index.ReadString(kHelpIndexSection, key, kHelpIndexDefaultFolder);
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
    folder += folder.find('/') != std::string::npos ? '/' : '\\';
  return folder;
}

}  // namespace

std::string FolderWithSlash(std::string_view folder) {
  std::string result(folder);
  // Only "/" counts as a separator here, so "c:\dir\" still gets "/" added, and an empty folder
  // becomes "/".
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

std::string DefaultCopyrightLine(int year) {
  return "Copyright \xA9 " + std::to_string(year) + " by ...";
}

std::string DefaultResourceCompiler(const std::string& programFolder) {
  return programFolder + "tnrc";
}

Settings ReadSettings(const std::string& programFolder, int currentYear) {
  Settings settings;
  // The file name is joined directly, so programFolder is expected to end with a separator.
  settings.ApplicationHelpFile = programFolder + "Tarnholt.hlp";
  settings.SettingsPath = SettingsFileName(programFolder);
  const IniFile ini(settings.SettingsPath);
  settings.DefaultSourceDir = FolderSetting(ini, kDefinitionsKey, programFolder);
  settings.DefaultTargetDir = FolderSetting(ini, kPascalCodeKey, programFolder);
  settings.FullComments = ini.ReadBool(kOtherSection, kFullCommentsKey, true);
  // Both compiler keys share the same default.
  const std::string compiler = DefaultResourceCompiler(programFolder);
  settings.Compiler16 = ini.ReadString(kResourcesSection, kCompiler16Key, compiler);
  settings.Compiler32 = ini.ReadString(kResourcesSection, kCompiler32Key, compiler);
  settings.UsingDelphi16 = ini.ReadBool(kOtherSection, kUsingDelphi16Key, false);
  settings.Copyright =
      ini.ReadString(kOtherSection, kCopyrightKey, DefaultCopyrightLine(currentYear));
  // The integer is stored as read, with no range check against CodeviewMode.
  settings.Codeview = ini.ReadInteger(kOtherSection, kCodeviewKey, cvAlwaysShow);
  return settings;
}

void LoadSettings() { LoadSettings(ProgramFolder()); }

void LoadSettings(const std::string& programFolder) {
  CurrentSettings = ReadSettings(programFolder, CurrentYear());
}

HelpFileSettings ReadHelpFiles(const std::string& programFolder,
                               const FileExistsFunction& fileExists) {
  HelpFileSettings help;
  const IniFile ini(SettingsFileName(programFolder));
  help.HelpUsingDelphi16 = ini.ReadBool(kOtherSection, kUsingDelphi16Key, false);
  help.ThreadHelpFile = "";
  // The UsingDelphi16 key itself, not an IDE check, picks the 16-bit branch.
  if (help.HelpUsingDelphi16) {
    std::string delphiHelp = ini.ReadString(kHelpFilesSection, kDelphiHelpKey, "");
    std::string cwgHelp = ini.ReadString(kHelpFilesSection, kCwgHelpKey, "");
    // If either help key is empty, both names are taken from the help index, so a set key is
    // replaced as well. A missing index gives "c:\delphi\bin\" for each.
    if (delphiHelp.empty() || cwgHelp.empty()) {
      const IniFile index(PrivateProfilePath(kHelpIndexFileName));
      delphiHelp = HelpIndexFolder(index, "DELPHI.HLP") + "DELPHI.HLP";
      cwgHelp = HelpIndexFolder(index, "CWG.HLP") + "CWG.HLP";
    }
    help.DelphiHelpFile = delphiHelp;
    help.CwgHelpFile = cwgHelp;
  } else if (fileExists("c:\\Program Files\\Borland\\Delphi 3.0\\Bin\\Delphi32.exe") ||
             fileExists("c:\\Program Files\\Borland\\Delphi 3\\Bin\\Delphi32.exe")) {
    help.DelphiHelpFile = "DELPHI3.HLP";
    help.CwgHelpFile = "CWG.HLP";
    help.VclHelpFile = "VCL3.HLP";
  } else {
    help.DelphiHelpFile = "DELPHI.HLP";
    help.CwgHelpFile = "CWG.HLP";
    help.VclHelpFile = "VCL.HLP";
  }
  return help;
}

void InitHelpFiles() { InitHelpFiles(ProgramFolder()); }

void InitHelpFiles(const std::string& programFolder) {
  // The real existence check looks under the Wine prefix's drive C:.
  CurrentHelpFiles = ReadHelpFiles(programFolder, WindowsFileExists);
}

void WriteDefaultSourceDir(Settings& settings, std::string_view folder) {
  // The value is changed before the write, so it stays changed if the write throws, and the
  // normalised form is what gets written.
  settings.DefaultSourceDir = FolderWithSlash(folder);
  IniFile(settings.SettingsPath)
      .WriteString(kDirectoriesSection, kDefinitionsKey, settings.DefaultSourceDir);
}

void WriteDefaultTargetDir(Settings& settings, std::string_view folder) {
  settings.DefaultTargetDir = FolderWithSlash(folder);
  IniFile(settings.SettingsPath)
      .WriteString(kDirectoriesSection, kPascalCodeKey, settings.DefaultTargetDir);
}

void WriteFullComments(Settings& settings, bool fullComments) {
  settings.FullComments = fullComments;
  IniFile(settings.SettingsPath).WriteBool(kOtherSection, kFullCommentsKey, fullComments);
}

void WriteUsingDelphi16(Settings& settings, bool usingDelphi16) {
  settings.UsingDelphi16 = usingDelphi16;
  IniFile(settings.SettingsPath).WriteBool(kOtherSection, kUsingDelphi16Key, usingDelphi16);
}

void WriteCopyright(Settings& settings, std::string_view copyright) {
  // Each writer opens the settings file on its own, so the writes do not depend on one another.
  settings.Copyright = copyright;
  IniFile(settings.SettingsPath).WriteString(kOtherSection, kCopyrightKey, copyright);
}

void WriteCodeview(Settings& settings, int codeview) {
  // Like reading, writing does not check the value against CodeviewMode.
  settings.Codeview = codeview;
  IniFile(settings.SettingsPath).WriteInteger(kOtherSection, kCodeviewKey, codeview);
}

void WriteCompiler16(Settings& settings, std::string_view compiler) {
  settings.Compiler16 = compiler;
  IniFile(settings.SettingsPath).WriteString(kResourcesSection, kCompiler16Key, compiler);
}

void WriteCompiler32(Settings& settings, std::string_view compiler) {
  settings.Compiler32 = compiler;
  IniFile(settings.SettingsPath).WriteString(kResourcesSection, kCompiler32Key, compiler);
}

}  // namespace tarnholt
