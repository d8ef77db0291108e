#pragma once
// How Tarnholt starts: the module set-up, the application title, the forms
// in their order, the test for a second running copy and the palette page
// names of the IDE.

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop_help_service.h"

namespace tarnholt {

class Registry;

// The page names among name=value lines, in their order: the text before the
// first "=", unless it is empty or names a hidden page (".HIDDEN" in any case).
std::vector<std::string> PalettePageNamesFromLines(const std::vector<std::string>& lines);
// The current user's palette page names of Delphi 3, else of Delphi 2, else none.
std::vector<std::string> PalettePageNames(const Registry& registry);

// The registry that the user's Delphi writes: the Wine prefix's where there
// is one, else Tarnholt's own store.
std::unique_ptr<Registry> DelphiRegistry();
// Where help is looked for: the product's pages in ProgramFolder's "help/";
// WinHelp's files as WinHelp finds them, in the program folder, the Windows
// folder and, under Wine, the folders that the prefix's registry lists.
HelpLocations DesignerHelpLocations(const std::string& programFolder);

// True when another copy holds the second-copy lock at LockPath. Otherwise
// this copy takes the lock and keeps it for the rest of its life; a lock
// that cannot be taken at all counts as no other copy.
bool IsAnotherInstanceRunning(const std::string& lockPath);
bool IsAnotherInstanceRunning();

// The program: runs until the main window closes; returns the exit code.
int RunTarnholt(int argc, char** argv);

}  // namespace tarnholt
