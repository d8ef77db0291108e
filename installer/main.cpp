#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "installer/install_form.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_ui.h"
#include "platform/run_program.h"

int main(int argc, char** argv) {
  using namespace tarnholt;
  // An ignored SIGCHLD, inherited from whatever started the installer,
  // would keep every wait for Wine's commands from seeing their end.
  RestoreDefaultChildSignal();
  TarnholtApplication app(argc, argv);
  QCoreApplication::setApplicationName("Tninst30");

  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  QtUi ui;
  InstallerSetup setup;
  setup.programFile = error ? std::filesystem::absolute(argv[0], error).string() : program.string();
  setup.ui = &ui;

  TInstallForm installForm(std::move(setup));
  ui.SetOwner(&installForm);
  installForm.FormCreate();
  installForm.show();
  return app.exec();
}
