/*
 * Tests the help commands against a RecordingHelpService that records each request. The fixture
 * installs that service for the length of the test and sets the global CurrentHelpFiles and
 * CurrentSettings. It puts the earlier values back afterwards, so tests can change the globals
 * freely. The cases check which file and which keyword or topic each command asks for under the
 * 32-bit and Delphi 1 file sets. They also cover keyword cutting, thread help that is looked up
 * once until InitHelpFiles, and how installations nest.
 */
#include "designer/help_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designer/settings.h"
#include "tests/support/golden.h"
#include "tests/support/recording_help_service.h"

namespace tarnholt {
namespace {

using testing::ContentsRequest;
using testing::HelpRequest;
using testing::KeywordRequest;
using testing::MakeTempFolder;
using testing::RecordingHelpService;
using testing::TopicRequest;
using testing::WriteFileBytes;

// Bare file names, so the expected requests can name the files exactly as set here.
HelpFileSettings ThirtyTwoBitFiles() {
  HelpFileSettings files;
  files.DelphiHelpFile = "DELPHI.HLP";
  files.CwgHelpFile = "CWG.HLP";
  files.VclHelpFile = "VCL.HLP";
  return files;
}

// The Delphi 1 set has full paths and no VCL file; the VCL test shows that the Delphi help is used
// in its place.
HelpFileSettings DelphiOneFiles() {
  HelpFileSettings files;
  files.HelpUsingDelphi16 = true;
  files.DelphiHelpFile = "/d1/bin/DELPHI.HLP";
  files.CwgHelpFile = "/d1/bin/CWG.HLP";
  return files;
}

class HelpCommandsTest : public ::testing::Test {
 protected:
  // help_ is declared before installation_, and members are built in declaration order, so help_
  // exists before the installation takes it.
  HelpCommandsTest() : installation_(help_) {
    CurrentHelpFiles = ThirtyTwoBitFiles();
    CurrentSettings.ApplicationHelpFile = "/opt/tarnholt/Tarnholt.hlp";
  }
  // The body runs first, then members are destroyed in reverse order, so installation_ puts back
  // the earlier service after the globals are restored.
  ~HelpCommandsTest() override {
    CurrentHelpFiles = savedFiles_;
    CurrentSettings = savedSettings_;
  }

  // The requests of one command, run on a fresh record.
  std::vector<HelpRequest> RequestsOf(void (*command)()) {
    // Clearing first means the result holds only this command's requests.
    help_.requests.clear();
    command();
    return help_.requests;
  }

  RecordingHelpService help_;

 private:
  // These defaults are captured before the constructor body overwrites the globals, so they hold
  // the values from before the test.
  const HelpFileSettings savedFiles_ = CurrentHelpFiles;
  const Settings savedSettings_ = CurrentSettings;
  // Installs help_ for the fixture's lifetime; the nesting test shows that destroying an
  // installation brings back the previously installed service.
  HelpServiceInstallation installation_;
};

TEST_F(HelpCommandsTest, ProductHelpNamesTheHelpFileWithoutAFolder) {
  using Requests = std::vector<HelpRequest>;
  // ApplicationHelpFile has a folder, yet these requests name only "Tarnholt.hlp".
  EXPECT_EQ(RequestsOf(ShowProductHelp), Requests{ContentsRequest("Tarnholt.hlp")});
  EXPECT_EQ(RequestsOf(ShowCodeEditorHelp), Requests{TopicRequest("Tarnholt.hlp", 200)});
  EXPECT_EQ(RequestsOf(ShowTextEditorHelp), Requests{TopicRequest("Tarnholt.hlp", 230)});
}

TEST_F(HelpCommandsTest, ClassHelpByClassName) {
  struct Case {
    const char* className;
    bool delphi16;
    HelpRequest expected;
  };
  // The component writer's guide is chosen by a case-insensitive match that can appear anywhere in
  // the name, as "MyTCustomGrid" shows. Under Delphi 1 the " component" suffix is dropped, while
  // the Weftline and business-component cases do not change.
  const Case cases[] = {
      // The component writer's guide for the abstract bases, case of letters kept.
      {"TCustomPanel", false, KeywordRequest("CWG.HLP", "TCustomPanel component")},
      {"TCustomPanel", true, KeywordRequest("/d1/bin/CWG.HLP", "TCustomPanel")},
      {"tcustomedit", false, KeywordRequest("CWG.HLP", "tcustomedit component")},
      {"MyTCustomGrid", false, KeywordRequest("CWG.HLP", "MyTCustomGrid component")},
      {"TWinControl", false, KeywordRequest("CWG.HLP", "TWinControl component")},
      {"TComponent", false, KeywordRequest("CWG.HLP", "TComponent component")},
      {"tgraphiccontrol", true, KeywordRequest("/d1/bin/CWG.HLP", "tgraphiccontrol")},
      {"TCommonDialog", false, KeywordRequest("CWG.HLP", "TCommonDialog component")},
      // Every other class: the Delphi help, never the VCL help.
      {"TButton", false, KeywordRequest("DELPHI.HLP", "TButton component")},
      {"TButton", true, KeywordRequest("/d1/bin/DELPHI.HLP", "TButton")},
      {"TControl", false, KeywordRequest("DELPHI.HLP", "TControl component")},
      {"TMyGrid", false, KeywordRequest("DELPHI.HLP", "TMyGrid component")},
      // The sibling product's thread classes open its help; the business class a topic.
      {"TWeftThread", false, ContentsRequest("Weftline.hlp")},
      {"tweftsharer", true, ContentsRequest("Weftline.hlp")},
      {"TWeftFlag", false, ContentsRequest("Weftline.hlp")},
      {"TRzBusinessComponent", false, TopicRequest("Tarnholt.hlp", 514)},
      {"trzbusinesscomponent", true, TopicRequest("Tarnholt.hlp", 514)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + (c.delphi16 ? " under Delphi 1" : ""));
    // Each case sets its own file set, because the previous case may have left the Delphi 1 set in
    // place.
    CurrentHelpFiles = c.delphi16 ? DelphiOneFiles() : ThirtyTwoBitFiles();
    help_.requests.clear();
    ShowClassHelp(c.className);
    EXPECT_EQ(help_.requests, std::vector<HelpRequest>{c.expected});
  }
}

TEST_F(HelpCommandsTest, VclAndDelphiHelpByIdeVersion) {
  using Requests = std::vector<HelpRequest>;
  EXPECT_EQ(RequestsOf(ShowVclHelp), Requests{KeywordRequest("VCL.HLP", "")});
  EXPECT_EQ(RequestsOf(ShowDelphiHelp), Requests{KeywordRequest("DELPHI.HLP", "")});
  help_.requests.clear();
  VclHelpKeyword("TStrings");
  CwgHelpKeyword("Register");
  EXPECT_EQ(help_.requests, (Requests{KeywordRequest("VCL.HLP", "TStrings"),
                                      KeywordRequest("CWG.HLP", "Register")}));

  // Delphi 1 has no VCL help file of its own: its Delphi help stands in.
  CurrentHelpFiles = DelphiOneFiles();
  // Under Delphi 1, ShowVclHelp asks the Delphi help for the keyword "VCL" instead of an empty
  // keyword.
  EXPECT_EQ(RequestsOf(ShowVclHelp), Requests{KeywordRequest("/d1/bin/DELPHI.HLP", "VCL")});
  EXPECT_EQ(RequestsOf(ShowDelphiHelp), Requests{KeywordRequest("/d1/bin/DELPHI.HLP", "")});
  help_.requests.clear();
  VclHelpKeyword("TStrings");
  EXPECT_EQ(help_.requests, Requests{KeywordRequest("/d1/bin/DELPHI.HLP", "TStrings")});
}

TEST_F(HelpCommandsTest, KeywordsAreCutTo80Characters) {
  // Each of the three keyword commands cuts 100 characters to 80, and an 80-character word passes
  // through unchanged.
  const std::string word(100, 'w');
  const std::string cut(80, 'w');
  DelphiHelpKeyword(word);
  VclHelpKeyword(word);
  CwgHelpKeyword(word);
  DelphiHelpKeyword(cut);
  // A class name that fits leaves " component" to the cut.
  const std::string className = "T" + std::string(74, 'x');
  ShowClassHelp(className);
  EXPECT_EQ(help_.requests, (std::vector<HelpRequest>{
                                KeywordRequest("DELPHI.HLP", cut),
                                KeywordRequest("VCL.HLP", cut),
                                KeywordRequest("CWG.HLP", cut),
                                KeywordRequest("DELPHI.HLP", cut),
                                KeywordRequest("DELPHI.HLP", className + " comp"),
                            }));
}

TEST_F(HelpCommandsTest, ThreadHelpIsFoundOnceInItsFolderBelowTheProgram) {
  const std::string program = MakeTempFolder();
  // A fresh folder with no Weftline subfolder gives a request with the bare name.
  ShowThreadHelp(program);
  // Without the sibling product's folder the bare name goes to the help service.
  EXPECT_EQ(help_.requests.back(), ContentsRequest("Weftline.hlp"));

  // The name stays worked out until the help files are read again.
  std::filesystem::create_directory(program + "Weftline");
  WriteFileBytes(program + "Weftline/Weftline.hlp", "help");
  // The file now exists, but the name worked out by the first call is reused.
  ShowThreadHelp(program);
  EXPECT_EQ(help_.requests.back(), ContentsRequest("Weftline.hlp"));
  // Reading the help files again drops the saved name, so the next call finds the full path and
  // stores it in ThreadHelpFile.
  InitHelpFiles(program);
  ShowThreadHelp(program);
  EXPECT_EQ(help_.requests.back(), ContentsRequest(program + "Weftline/Weftline.hlp"));
  EXPECT_EQ(CurrentHelpFiles.ThreadHelpFile.str(), program + "Weftline/Weftline.hlp");
}

TEST_F(HelpCommandsTest, ThreadHelpPathTooLongForItsFieldIsNotCutIntoAnother) {
  std::string program = MakeTempFolder();
  // Each step adds a 41-character folder, so the path reaches at least 200 characters before the
  // help file is added.
  while (program.size() < 200) {
    program += std::string(40, 'd') + "/";
    std::filesystem::create_directory(program);
  }
  std::filesystem::create_directory(program + "Weftline");
  WriteFileBytes(program + "Weftline/Weftline.hlp", "help");
  ShowThreadHelp(program);
  // Exactly one request, using the bare name rather than a shortened form of the long path.
  EXPECT_EQ(help_.requests, std::vector<HelpRequest>{ContentsRequest("Weftline.hlp")});
}

TEST_F(HelpCommandsTest, ContextHelpUsesTheApplicationsHelpFile) {
  // Unlike product help, context help uses the full path of ApplicationHelpFile; context 0 asks
  // for the contents instead of a topic.
  ShowContextHelp(202);
  ShowContextHelp(0);
  EXPECT_EQ(help_.requests, (std::vector<HelpRequest>{
                                TopicRequest("/opt/tarnholt/Tarnholt.hlp", 202),
                                ContentsRequest("/opt/tarnholt/Tarnholt.hlp"),
                            }));
  // An editor window clears the application's help file while it is open.
  help_.requests.clear();
  CurrentSettings.ApplicationHelpFile.clear();
  ShowContextHelp(200);
  // With an empty application help file, no request is made at all.
  EXPECT_TRUE(help_.requests.empty());
}

TEST_F(HelpCommandsTest, InstallationPutsBackTheServiceBefore) {
  {
    RecordingHelpService inner;
    HelpServiceInstallation installation(inner);
    ShowProductHelp();
    EXPECT_EQ(inner.requests.size(), 1u);
  }
  // Leaving the inner scope brings back the fixture's service.
  EXPECT_EQ(InstalledHelpService(), &help_);
  ShowProductHelp();
  EXPECT_EQ(help_.requests.size(), 1u);

  // With no service at all a command does nothing.
  InstallHelpService(nullptr);
  ShowProductHelp();
  ShowClassHelp("TButton");
  InstallHelpService(&help_);
  // The count stays at 1, so the two commands run with no installed service made no request.
  EXPECT_EQ(help_.requests.size(), 1u);
}

}  // namespace
}  // namespace tarnholt
