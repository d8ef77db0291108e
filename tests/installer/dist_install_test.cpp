// The distribution folder that the build makes, installed with its real
// table into a home of its own; the installed Tarnholt then starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QtTest/QTest>
#include <filesystem>
#include <set>

#include "installer/install_form.h"
#include "platform/qt/cp1252.h"
#include "tests/installer/install_environment.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

TEST(RealDistribution, HoldsTninst30AndExactlyTheFilesOfItsTable) {
  std::set<std::string> present;
  for (const auto& entry : fs::directory_iterator(TARNHOLT_DIST_DIR))
    present.insert(entry.path().filename().string());
  std::set<std::string> listed = {"tninst30"};
  for (const InstallFileEntry& entry : InstallFileTable()) listed.insert(entry.FileName);
  EXPECT_EQ(present, listed);
  EXPECT_EQ(listed.size(), InstallFileTable().size() + 1) << "a name is listed twice";

  // The programs stand in the destination folder itself; each subfolder's
  // files stand together.
  for (const char* program : {"tarnholt", "tnrc"}) {
    const auto found = std::find_if(InstallFileTable().begin(), InstallFileTable().end(),
                                    [&](const InstallFileEntry& e) { return e.FileName == program; });
    ASSERT_NE(found, InstallFileTable().end()) << program;
    EXPECT_EQ(found->SubDir, "");
  }
  std::set<std::string> finished;
  for (std::size_t i = 0; i < InstallFileTable().size(); ++i) {
    const std::string& subDir = InstallFileTable()[i].SubDir;
    EXPECT_FALSE(finished.count(subDir)) << subDir << " comes back after another subfolder";
    if (i + 1 < InstallFileTable().size() && InstallFileTable()[i + 1].SubDir != subDir)
      finished.insert(subDir);
  }
}

TEST(RealDistribution, InstallsIntoAHomeAndTheInstalledTarnholtShowsItsWindow) {
  testing::WidgetTestApp();
  testing::InstallEnvironment env;
  testing::ScriptedUi ui;
  InstallerSetup setup;
  setup.programFile = std::string(TARNHOLT_DIST_DIR) + "tninst30";
  setup.ui = &ui;
  TInstallForm form(std::move(setup));
  form.FormCreate();
  form.show();
  const std::string dest = env.home + "tarnholt";
  ASSERT_EQ(PathFromQString(form.EditInstallTo->currentText()), dest);
  ui.AnswerMessage(mrNo);
  QTest::mouseClick(form.ButtonInstall, Qt::LeftButton);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{
                                   "Installation is complete.  Would you like to run Tarnholt now?"});
  EXPECT_FALSE(form.isVisible());

  for (const InstallFileEntry& entry : InstallFileTable()) {
    SCOPED_TRACE(entry.FileName);
    const std::string from = std::string(TARNHOLT_DIST_DIR) + entry.FileName;
    const std::string to =
        dest + (entry.SubDir.empty() ? "" : "/" + entry.SubDir) + "/" + entry.FileName;
    EXPECT_EQ(testing::ReadFileBytes(to), testing::ReadFileBytes(from));
    EXPECT_EQ(fs::last_write_time(to), fs::last_write_time(from));
    EXPECT_EQ(fs::status(to).permissions(), fs::status(from).permissions());
  }
  EXPECT_EQ(testing::ReadFileBytes(dest + "/Tarnholt.ini"),
            "[Directories]\r\nDefinitions=" + dest + "\r\nPascalCode=" + dest +
                "\r\n[Other]\r\nUsingDelphi16=1\r\n");

  // The installed program on a display of its own: its main window appears.
  testing::ScopedEnv program("INSTALLED_TARNHOLT", dest + "/tarnholt");
  const std::string shown = testing::CommandOutput(
      "xvfb-run -a sh -c '"
      "QT_QPA_PLATFORM=xcb \"$INSTALLED_TARNHOLT\" >/dev/null 2>&1 & pid=$!; "
      "for i in $(seq 150); do "
      "  if xwininfo -root -tree | grep -q \"Component Definition - (None)\"; then echo shown; break; fi; "
      "  sleep 0.1; "
      "done; kill $pid; wait $pid 2>/dev/null; true'");
  EXPECT_EQ(shown, "shown\n");
}

}  // namespace
}  // namespace tarnholt
