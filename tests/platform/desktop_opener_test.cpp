/*
 * Tests XdgDesktopOpener against shell scripts named xdg-open that are alone on PATH. Exit 0 means
 * the page opened. Another exit code fails, and the failure text carries that code. A script still
 * running when the opener's time limit ends counts as opened. No script at all is reported as not
 * found.
 */
#include "platform/desktop_opener.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::WriteFileBytes;

// A stand-in for the desktop's opener, named xdg-open in Folder.
void MakeOpener(const std::string& folder, const std::string& body) {
  const std::string path = folder + "xdg-open";
  WriteFileBytes(path, "#!/bin/sh\n" + body);
  // Mode 0755 makes the script runnable; each MakeOpener call rewrites the same file.
  chmod(path.c_str(), 0755);
}

TEST(XdgDesktopOpenerTest, TheOpenersExitSaysWhetherThePageOpened) {
  const std::string folder = MakeTempFolder();
  const ScopedEnv path("PATH", folder);
  const std::string page = folder + "My Page.html";
  XdgDesktopOpener opener;

  // The script writes its first argument to a file, showing that the path with its blank arrives
  // as one argument.
  MakeOpener(folder, "printf '%s' \"$1\" > \"" + folder + "opened\"\n");
  EXPECT_TRUE(opener.Open(page));
  EXPECT_EQ(ReadFileBytes(folder + "opened"), page);
  EXPECT_EQ(opener.LastFailure(), "");

  MakeOpener(folder, "exit 3\n");
  EXPECT_FALSE(opener.Open(page));
  EXPECT_EQ(DesktopOpenFailure(opener, page),
            "The desktop could not open " + page + " (xdg-open: exit code 3).");

  // An opener that runs the browser in its own place is still running at
  // the limit: the page is taken as opened.
  XdgDesktopOpener patient("xdg-open", 300ms);
  MakeOpener(folder, "echo $$ > \"" + folder + "pid\"\nexec /bin/sleep 5\n");
  EXPECT_TRUE(patient.Open(page));
  const std::string pid = ReadFileBytes(folder + "pid");
  ASSERT_FALSE(pid.empty());
  kill(std::stoi(pid), SIGKILL);
}

TEST(XdgDesktopOpenerTest, NoOpenerOnThePath) {
  const ScopedEnv path("PATH", MakeTempFolder());
  XdgDesktopOpener opener;
  EXPECT_FALSE(opener.Open("/help/index.html"));
  EXPECT_EQ(DesktopOpenFailure(opener, "/help/index.html"),
            "The desktop could not open /help/index.html (xdg-open was not found).");
}

}  // namespace
}  // namespace tarnholt
