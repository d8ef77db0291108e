// The distribution folder that the build makes, installed with its real
// table into a home of its own; the installed Tarnholt then starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest/QTest>
#include <filesystem>
#include <set>

#include "installer/install_form.h"
#include "platform/qt/cp1252.h"
#include "tests/installer/install_environment.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/processes.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

// A sanitized build on a loaded machine takes many seconds to start.
constexpr int kStartLimitMs = 180'000;
constexpr int kPollMs = 200;

// An X server of the test's own. Xvfb picks a free display itself and names
// it once it takes connections: a free number looked for beforehand, as
// "xvfb-run -a" does, can be taken by another run starting at the same time,
// whose server then turns the program away.
class OwnXServer {
 public:
  OwnXServer() {
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QDeadlineTimer deadline(kStartLimitMs);
    while (!server_.canReadLine() && server_.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
      server_.waitForReadyRead(kPollMs);
    const QByteArray number = server_.readLine().trimmed();
    if (!number.isEmpty()) display_ = ":" + QString::fromLatin1(number);
  }
  ~OwnXServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished();
  }
  // Empty when the server did not start.
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

// Starts Program on a display of its own and waits until a window titled
// Caption is there: "shown", or what went wrong with the program's output.
std::string WindowShownBy(const std::string& program, const char* caption) {
  const OwnXServer server;
  if (server.Display().isEmpty()) return "no X server";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", server.Display());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  QProcess started;
  started.setProcessEnvironment(environment);
  started.setProcessChannelMode(QProcess::MergedChannels);
  started.start(QString::fromStdString(program), {});
  if (!started.waitForStarted(kStartLimitMs)) return "not started";
  std::string outcome = "no window within the time limit";
  for (QDeadlineTimer deadline(kStartLimitMs); !deadline.hasExpired();) {
    QProcess windows;
    windows.start("xwininfo", {"-display", server.Display(), "-root", "-tree"});
    if (windows.waitForFinished(kStartLimitMs) &&
        windows.readAllStandardOutput().contains(caption)) {
      outcome = "shown";
      break;
    }
    if (started.state() == QProcess::NotRunning || started.waitForFinished(kPollMs)) {
      outcome = "ended before its window showed";
      break;
    }
  }
  started.kill();
  started.waitForFinished();
  const std::string output = started.readAll().toStdString();
  return outcome == "shown" ? outcome : outcome + ":\n" + output;
}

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
  EXPECT_EQ(WindowShownBy(dest + "/tarnholt", "Component Definition - (None)"), "shown");
}

// Started with SIGCHLD ignored, as some shells and service managers start
// programs, the real installer gives it back its default handling at once:
// its waits for Wine's commands and the desktop's tools depend on it.
TEST(RealDistribution, Tninst30StartedWithTheChildSignalIgnoredRestoresTheDefault) {
  testing::InstallEnvironment env;
  const testing::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  const std::string program = std::string(TARNHOLT_DIST_DIR) + "tninst30";
  const pid_t tninst30 = testing::StartWithChildSignalIgnored(program);
  ASSERT_GT(tninst30, 0);
  EXPECT_TRUE(testing::StopsIgnoringChildSignal(tninst30, program, std::chrono::seconds(30)));
  testing::StopChild(tninst30);
}

}  // namespace
}  // namespace tarnholt
