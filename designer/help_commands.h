#pragma once
// The help commands every window uses, over the one HelpService the program
// installs at start-up. The IDE's help file names come from CurrentHelpFiles
// (designer/settings.h); with no service installed a command does nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnholt {

class HelpService;

// The product help as the explicit commands name it; context help (F1, Help
// buttons) uses CurrentSettings.ApplicationHelpFile, the same file with its folder.
inline constexpr char kProductHelpFile[] = "Tarnholt.hlp";
// The thread components' help, in its folder below the program folder.
inline constexpr char kThreadHelpSubPath[] = "Weftline/Weftline.hlp";
inline constexpr char kThreadHelpFile[] = "Weftline.hlp";
// A longer keyword is searched as its first 80 characters.
inline constexpr std::size_t kHelpKeywordWidth = 80;

// Topics that commands open by number.
inline constexpr int kCodeEditorHelpTopic = 200;
inline constexpr int kTextEditorHelpTopic = 230;
inline constexpr int kBusinessComponentHelpTopic = 514;

// Installs Service (none: nullptr) for the help commands; the caller keeps it alive.
void InstallHelpService(HelpService* service);
HelpService* InstalledHelpService();

// Installs a service for its own lifetime, then puts back the one before.
class HelpServiceInstallation {
 public:
  explicit HelpServiceInstallation(HelpService& service);
  ~HelpServiceInstallation();
  HelpServiceInstallation(const HelpServiceInstallation&) = delete;
  HelpServiceInstallation& operator=(const HelpServiceInstallation&) = delete;

 private:
  HelpService* previous_;
};

void ShowProductHelp();     // the product help's contents
void ShowCodeEditorHelp();  // topic 200
void ShowTextEditorHelp();  // topic 230
// The contents of the thread components' help; the file is worked out on first
// use after InitHelpFiles, from ProgramFolder (the running program's by default).
void ShowThreadHelp();
void ShowThreadHelp(const std::string& programFolder);

// Keyword searches in the IDE's help files; an empty keyword opens the search.
void DelphiHelpKeyword(std::string_view keyword);
void VclHelpKeyword(std::string_view keyword);  // the Delphi help under Delphi 1
void CwgHelpKeyword(std::string_view keyword);
void ShowVclHelp();
void ShowDelphiHelp();
// Help on a class: the thread help, a product topic, or a keyword search in
// the component writer's or the Delphi help, by the class.
void ShowClassHelp(std::string_view className);

// Context help (F1, a dialog's Help button): the topic of Context in the
// application's help file; context 0 opens the contents. Nothing while the
// application has no help file (an editor window clears it while open).
void ShowContextHelp(int context);

}  // namespace tarnholt
