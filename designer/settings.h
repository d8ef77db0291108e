#pragma once
// The designer's settings: read once at start-up from "Tarnholt.ini" in the
// program's folder; each option command then changes one value and writes its
// key at once through the writers below, so the file always holds the last
// choices. The generators and the definition code receive the values they need
// as arguments; only the designer reads the module-level instances.

#include <functional>
#include <string>
#include <string_view>

#include "definition/custom_class_registry.h"  // the settings file's name
#include "definition/fixed_string.h"

namespace tarnholt {

// Sections and keys of the settings file.
inline constexpr char kDirectoriesSection[] = "Directories";
inline constexpr char kDefinitionsKey[] = "Definitions";
inline constexpr char kPascalCodeKey[] = "PascalCode";
inline constexpr char kOtherSection[] = "Other";
inline constexpr char kFullCommentsKey[] = "FullComments";
inline constexpr char kUsingDelphi16Key[] = "UsingDelphi16";
inline constexpr char kCopyrightKey[] = "Copyright";
inline constexpr char kCodeviewKey[] = "Codeview";
inline constexpr char kResourcesSection[] = "Resources";
inline constexpr char kCompiler16Key[] = "Compiler16";
inline constexpr char kCompiler32Key[] = "Compiler32";
inline constexpr char kHelpFilesSection[] = "HelpFiles";
inline constexpr char kDelphiHelpKey[] = "DelphiHelp";
inline constexpr char kCwgHelpKey[] = "CWGHelp";

// What follows a generation.
enum CodeviewMode : int {
  cvAsk = 0,
  cvAlwaysShow = 1,
  cvNeverShow = 2,
};

struct Settings {
  std::string SettingsPath;         // program folder + "Tarnholt.ini"
  std::string ApplicationHelpFile;  // program folder + "Tarnholt.hlp", for context help
  std::string DefaultSourceDir;     // ends with "/"
  std::string DefaultTargetDir;     // ends with "/"
  bool FullComments = true;
  std::string Compiler16;
  std::string Compiler32;
  bool UsingDelphi16 = false;
  std::string Copyright;
  int Codeview = cvAlwaysShow;  // values outside 0..2 are kept as read
};

struct HelpFileSettings {
  bool HelpUsingDelphi16 = false;
  FixedString<200> DelphiHelpFile;
  FixedString<200> VclHelpFile;
  FixedString<200> CwgHelpFile;
  FixedString<200> ThreadHelpFile;  // worked out by the help commands on first use
};

extern Settings CurrentSettings;
extern HelpFileSettings CurrentHelpFiles;

// Folder with a "/" added when it has none; its case is kept.
std::string FolderWithSlash(std::string_view folder);
// "Copyright © <year> by ..." in Windows-1252.
std::string DefaultCopyrightLine(int year);
// The resource compiler shipped beside the designer, for both IDE families.
std::string DefaultResourceCompiler(const std::string& programFolder);

// The settings of ProgramFolder's settings file; missing keys (or a missing
// file) give the defaults, CurrentYear dates the default copyright line.
Settings ReadSettings(const std::string& programFolder, int currentYear);
// Fills CurrentSettings from the running program's folder, or from another.
void LoadSettings();
void LoadSettings(const std::string& programFolder);

using FileExistsFunction = std::function<bool(const std::string& path)>;
// The help-file values of ProgramFolder's settings file; the 32-bit help
// names depend on which IDE FileExists finds installed ("c:\..." paths).
// Delphi 1's help index "MultiHlp.Ini" is read from the Windows folder.
HelpFileSettings ReadHelpFiles(const std::string& programFolder,
                               const FileExistsFunction& fileExists);
// Fills CurrentHelpFiles from the running program's folder, or from another,
// with the IDE found under drive C: of the Wine prefix.
void InitHelpFiles();
void InitHelpFiles(const std::string& programFolder);

// The option writers: each stores its value in Settings and writes its one key
// to Settings.SettingsPath at once. They throw IniFileError when the file
// cannot be written; the value in memory is changed all the same.
void WriteDefaultSourceDir(Settings& settings, std::string_view folder);  // adds the "/"
void WriteDefaultTargetDir(Settings& settings, std::string_view folder);  // adds the "/"
void WriteFullComments(Settings& settings, bool fullComments);
void WriteUsingDelphi16(Settings& settings, bool usingDelphi16);
void WriteCopyright(Settings& settings, std::string_view copyright);
void WriteCodeview(Settings& settings, int codeview);
void WriteCompiler16(Settings& settings, std::string_view compiler);
void WriteCompiler32(Settings& settings, std::string_view compiler);

}  // namespace tarnholt
