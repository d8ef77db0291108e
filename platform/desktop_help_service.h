#pragma once
// The help service on a Linux desktop. The product help is a folder of HTML
// pages shipped with the program: index.html for its contents and one page
// per help context, named by the number ("301.html"), opened in the desktop's
// browser; a keyword search there opens the contents. Every other help file
// (the IDE's, the thread components') is WinHelp's: where Wine is installed
// and a prefix exists it opens in Wine's help viewer, else with the
// desktop's "open" action.
// What cannot be found is reported through Ui, naming it.

#include <optional>
#include <string>
#include <vector>

#include "platform/help_service.h"
#include "platform/message_text.h"

namespace tarnholt {

class DesktopOpener;
class Registry;
class Ui;

struct HelpLocations {
  // The product help file's name: a request for it, with or without a
  // folder, goes to the pages.
  std::string productHelpFile;
  std::string pagesFolder;  // ends with "/"
  // Where a help file named without a folder is looked for, in order.
  std::vector<std::string> searchFolders;
};

// The page of the product help for Context; 0 gives the contents page.
std::string HelpPageName(int context);

// The existing file that a help file name stands for, each name part found
// without regard to case, as on Windows: a "c:\..." name (Windows-1252, as
// the settings and the registry hold it) through the Wine prefix's drives,
// a name with a folder where it says, a bare name in the first of Folders
// that holds it; nothing when there is none.
std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& folders);

// The folders where WinHelp also finds help files: those that Registry
// lists under the local machine's "SOFTWARE\Microsoft\Windows\Help" (one
// Windows folder per registered file), as the Linux folders they name; a
// folder that does not exist is left out.
std::vector<std::string> RegisteredHelpFolders(const Registry& registry);

class DesktopHelpService : public HelpService {
 public:
  // WineCommand: the wine program, whose help viewer "winhlp32" then opens
  // WinHelp's files while a Wine prefix exists; empty: the desktop opens
  // them.
  DesktopHelpService(HelpLocations locations, DesktopOpener& opener, Ui& ui,
                     std::string wineCommand = {});

  void ShowContents(const std::string& helpFile) override;
  void ShowTopic(const std::string& helpFile, int context) override;
  void SearchKeyword(const std::string& helpFile, const std::string& keyword) override;

 private:
  bool IsProductHelp(const std::string& helpFile) const;
  void ShowPage(int context);
  void OpenHelpFile(const std::string& helpFile);
  void Open(const std::string& path);
  void OpenInWine(const std::string& path);
  void Report(const MessageText& text);

  HelpLocations locations_;
  DesktopOpener& opener_;
  Ui& ui_;
  std::string wine_;
};

}  // namespace tarnholt
