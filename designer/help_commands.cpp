/*
 * Routes the help commands to one HelpService pointer held in this file; every command returns
 * quietly while that pointer is null. Keyword commands take their help file from CurrentHelpFiles,
 * and the Delphi 1 setting sends VCL requests to the Delphi help. Keywords are cut to
 * kHelpKeywordWidth characters. The thread help file is worked out on first use and kept in
 * CurrentHelpFiles. HelpServiceInstallation saves and restores the pointer around its lifetime.
 */
#include "designer/help_commands.h"

#include <filesystem>
#include <system_error>

#include "definition/class_catalogue.h"
#include "designer/settings.h"
#include "platform/help_service.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

HelpService* installedService = nullptr;

void Search(const std::string& helpFile, std::string_view keyword) {
  if (installedService == nullptr) return;
  // substr clamps to the keyword's length, so a 100-character keyword is searched as its first 80
  // and a short one whole.
  installedService->SearchKeyword(helpFile, std::string(keyword.substr(0, kHelpKeywordWidth)));
}

void ShowProductTopic(int context) {
  if (installedService != nullptr) installedService->ShowTopic(kProductHelpFile, context);
}

bool IsFile(const std::string& path) {
  std::error_code error;
  // The error_code overload turns a missing or unreadable path into false instead of an exception.
  return std::filesystem::is_regular_file(path, error);
}

// Classes whose help is the component writer's guide: the abstract bases.
bool IsComponentWriterClass(const std::string& upperName) {
  // Upper-case names are expected; for example "TCUSTOMEDIT" matches through Pos, and a Pos result
  // of 0 means no match.
  return Pos("TCUSTOM", upperName) != 0 || upperName == "TWINCONTROL" ||
         upperName == "TCOMPONENT" || upperName == "TGRAPHICCONTROL" ||
         upperName == "TCOMMONDIALOG";
}

}  // namespace

void InstallHelpService(HelpService* service) { installedService = service; }

HelpService* InstalledHelpService() { return installedService; }

HelpServiceInstallation::HelpServiceInstallation(HelpService& service)
    : previous_(installedService) {
  // The destructor restores whatever was installed when this one began, so installations must end
  // in reverse order or an older service is put back over a newer one.
  installedService = &service;
}

HelpServiceInstallation::~HelpServiceInstallation() { installedService = previous_; }

void ShowProductHelp() {
  if (installedService != nullptr) installedService->ShowContents(kProductHelpFile);
}

void ShowCodeEditorHelp() { ShowProductTopic(kCodeEditorHelpTopic); }

void ShowTextEditorHelp() { ShowProductTopic(kTextEditorHelpTopic); }

void ShowThreadHelp() { ShowThreadHelp(ProgramFolder()); }

void ShowThreadHelp(const std::string& programFolder) {
  // A reference, so the file chosen below is stored in the settings and later calls skip the
  // lookup until the field is emptied again.
  FixedString<200>& file = CurrentHelpFiles.ThreadHelpFile;
  if (file.empty()) {
    // A path that the field cannot hold whole would name another file.
    const std::string installed = programFolder + kThreadHelpSubPath;
    const bool fits = installed.size() <= FixedString<200>::kCapacity;
    // When the path is too long or no such file exists, the bare file name is used instead.
    file = fits && IsFile(installed) ? installed : std::string(kThreadHelpFile);
  }
  if (installedService != nullptr) installedService->ShowContents(file);
}

void DelphiHelpKeyword(std::string_view keyword) {
  Search(CurrentHelpFiles.DelphiHelpFile, keyword);
}

void VclHelpKeyword(std::string_view keyword) {
  if (CurrentHelpFiles.HelpUsingDelphi16)
    DelphiHelpKeyword(keyword);
  else
    Search(CurrentHelpFiles.VclHelpFile, keyword);
}

void CwgHelpKeyword(std::string_view keyword) { Search(CurrentHelpFiles.CwgHelpFile, keyword); }

void ShowVclHelp() {
  if (CurrentHelpFiles.HelpUsingDelphi16)
    DelphiHelpKeyword("VCL");
  else
    VclHelpKeyword("");
}

void ShowDelphiHelp() { DelphiHelpKeyword(""); }

void ShowClassHelp(std::string_view className) {
  const std::string upperName = UpperCase(className);
  if (IsThreadComponentClass(className) || upperName == "TWEFTFLAG") {
    ShowThreadHelp();
    return;
  }
  if (upperName == "TRZBUSINESSCOMPONENT") {
    ShowProductTopic(kBusinessComponentHelpTopic);
    return;
  }
  std::string keyword(className);
  // For example, "TCustomEdit" under 32-bit Delphi is searched as "TCustomEdit component" in the
  // component writer's help; under Delphi 1 it is searched by the bare name.
  if (!CurrentHelpFiles.HelpUsingDelphi16) keyword += " component";
  if (IsComponentWriterClass(upperName))
    CwgHelpKeyword(keyword);
  else
    DelphiHelpKeyword(keyword);
}

void ShowContextHelp(int context) {
  const std::string& helpFile = CurrentSettings.ApplicationHelpFile;
  // An empty help file stops even context 0 from opening the contents.
  if (installedService == nullptr || helpFile.empty()) return;
  if (context == 0)
    installedService->ShowContents(helpFile);
  else
    installedService->ShowTopic(helpFile, context);
}

}  // namespace tarnholt
