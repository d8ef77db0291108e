#include "designer/startup.h"

#include <list>
#include <memory>
#include <utility>

#include "definition/component_def.h"
#include "designer/forms.h"
#include "designer/help_commands.h"
#include "designer/main_window/component_setup_dlg.h"
#include "designer/program_icon.h"
#include "designer/settings.h"
#include "platform/desktop_help_service.h"
#include "platform/instance_lock.h"
#include "platform/program_folder.h"
#include "platform/qt/application.h"
#include "platform/qt/help_key_filter.h"
#include "platform/qt/qt_desktop_opener.h"
#include "platform/qt/qt_ui.h"
#include "platform/registry_store.h"
#include "platform/run_program.h"
#include "platform/text.h"
#include "platform/windows_paths.h"
#include "platform/wine_registry.h"

namespace tarnholt {

namespace {

constexpr char kDelphi3Key[] = "Software\\Borland\\Delphi\\3.0";
constexpr char kDelphi3Palette[] = "Software\\Borland\\Delphi\\3.0\\Palette";
constexpr char kDelphi2Key[] = "Software\\Borland\\Delphi\\2.0";
constexpr char kDelphi2Palette[] = "Software\\Borland\\Delphi\\2.0\\cmplib32.dcl.Palette";

// The values of Key as name=value lines; values without data give no line.
std::vector<std::string> ValueLines(const Registry& registry, const char* key) {
  std::vector<std::string> lines;
  for (const RegistryValue& value : registry.Values(RegistryRoot::CurrentUser, key))
    if (value.type == RegistryValueType::String && !value.data.empty())
      lines.push_back(value.name + "=" + value.data);
  return lines;
}

}  // namespace

std::vector<std::string> PalettePageNamesFromLines(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const std::string name = line.substr(0, line.find('='));
    if (!name.empty() && Pos(".HIDDEN", UpperCase(name)) == 0) names.push_back(name);
  }
  return names;
}

std::vector<std::string> PalettePageNames(const Registry& registry) {
  if (registry.KeyExists(RegistryRoot::CurrentUser, kDelphi3Key))
    return PalettePageNamesFromLines(ValueLines(registry, kDelphi3Palette));
  if (registry.KeyExists(RegistryRoot::CurrentUser, kDelphi2Key))
    return PalettePageNamesFromLines(ValueLines(registry, kDelphi2Palette));
  return {};
}

std::unique_ptr<Registry> DelphiRegistry() {
  if (FindWinePrefix()) return std::make_unique<WineRegistry>();
  return std::make_unique<RegistryStore>();
}

HelpLocations DesignerHelpLocations(const std::string& programFolder) {
  HelpLocations locations{kProductHelpFile, programFolder + "help/",
                          {programFolder, WindowsFolder()}};
  if (FindWinePrefix())
    for (std::string& folder : RegisteredHelpFolders(WineRegistry()))
      locations.searchFolders.push_back(std::move(folder));
  return locations;
}

bool IsAnotherInstanceRunning(const std::string& lockPath) {
  // A lock this copy takes is held until the program ends, when the kernel
  // releases it; static storage keeps it without an object that is never
  // freed.
  static std::list<InstanceLock> heldLocks;
  InstanceLock& lock = heldLocks.emplace_back(lockPath);
  switch (lock.TryAcquire()) {
    case InstanceLock::Outcome::Acquired:
      return false;
    case InstanceLock::Outcome::HeldElsewhere:
      heldLocks.pop_back();
      return true;
    case InstanceLock::Outcome::Failed:
      heldLocks.pop_back();
      return false;
  }
  heldLocks.pop_back();
  return false;
}

bool IsAnotherInstanceRunning() { return IsAnotherInstanceRunning(InstanceLock::DefaultPath()); }

int RunTarnholt(int argc, char** argv) {
  // Before anything starts a program: an ignored SIGCHLD, inherited from
  // whatever started this one, would keep every wait from seeing its end.
  RestoreDefaultChildSignal();
  // The menu bar stays in the window, above the designed client area, also
  // on desktops that offer a global menu; looking for one costs start-up time.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  TarnholtApplication app(argc, argv);
  // Module set-up, in unit order: help files, the definition, the settings.
  InitHelpFiles();
  AllocateCurrentDef();
  LoadSettings();
  QCoreApplication::setApplicationName("Tarnholt");
  QApplication::setWindowIcon(TarnholtIcon());

  // Help: the pages beside the program, the IDE's help files in Wine's
  // viewer or else on the desktop; its messages belong to whichever window
  // is active.
  QtDesktopOpener desktop;
  QtUi helpUi;
  DesktopHelpService help(DesignerHelpLocations(ProgramFolder()), desktop, helpUi,
                          FindWineCommand().value_or(""));
  const HelpServiceInstallation helpInstallation(help);
  HelpKeyFilter helpKey([](int helpContext) { ShowContextHelp(helpContext); });
  app.installEventFilter(&helpKey);

  QtUi ui;
  ui.SetHelpHandler([](int helpContext) { ShowContextHelp(helpContext); });
  MainWindowStart start;
  for (int i = 1; i < argc; ++i) start.arguments.emplace_back(argv[i]);
  start.isAnotherInstanceRunning = [] { return IsAnotherInstanceRunning(); };
  start.palettePageNames = [] { return PalettePageNames(*DelphiRegistry()); };
  start.ui = &ui;
  start.defaultTargetDir = CurrentSettings.DefaultTargetDir;

  // The main window first; its creation handler runs before any other form.
  TComponentSetupDlg componentSetupDlg;
  ui.SetOwner(&componentSetupDlg);
  componentSetupDlg.FormCreate(start);
  CreateForms(&componentSetupDlg, ui, CurrentSettings.SettingsPath);
  componentSetupDlg.show();
  return app.exec();
}

}  // namespace tarnholt
