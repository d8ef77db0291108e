/*
 * Tests the remaining menu commands: code generation, status-bar hints, help and the about box.
 * Generating goes through OpenOutputFile, which writes beside the target, then
 * CommitGeneratedFile, which puts the new file in place and turns the old one into a backup. Tests
 * also check the Codeview setting, refusals that change nothing, a crash midway through a save,
 * and the moves that the item sort records in sorts. Most tests use the MenuActionsTest fixture
 * with its scripted UI, Boxes(), viewer, help and aboutBox. Text converts a Qt string to CP1252
 * bytes so it compares with std::string.
 */
#include "designer/commands/menu_actions.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/qt/cp1252.h"
#include "platform/save_file.h"
#include "tests/designer/commands/menu_actions_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::MenuActionsTest;
using testing::Question;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::string Text(const QString& text) { return Cp1252FromQString(text); }

// The names of the definition's items, in their order.
std::vector<std::string> ItemNames() {
  std::vector<std::string> names;
  // Items are numbered from 1 to Count.
  for (int i = 1; i <= CurrentDef->Count; ++i) names.push_back(ItemName(CurrentDef->Item(i)));
  return names;
}

TEST(OpenOutputFile, AnExistingFileStaysUntilTheCommitThenBecomesTheBackup) {
  testing::ScriptedUi ui;
  const std::string folder = testing::MakeTempFolder();
  WriteFileBytes(folder + "old.pas", "old text");
  // The returned SaveFile writes beside the target, which is why the old text is still in place
  // below.
  std::unique_ptr<SaveFile> file = OpenOutputFile(ui, folder + "old.pas");
  ASSERT_NE(file, nullptr);
  file->Writer().WriteLine("new text");
  EXPECT_EQ(ReadFileBytes(folder + "old.pas"), "old text");
  CommitGeneratedFile(*file);
  // WriteLine ends each line with CR LF.
  EXPECT_EQ(ReadFileBytes(folder + "old.pas"), "new text\r\n");
  // The backup replaces the extension with ".~pa" and holds the text from before the commit.
  EXPECT_EQ(ReadFileBytes(folder + "old.~pa"), "old text");
  EXPECT_TRUE(ui.Calls().empty());
}

TEST(OpenOutputFile, AFileThatCannotBeMadeIsNamedWithTheSystemsReason) {
  testing::ScriptedUi ui;
  const std::string folder = testing::MakeTempFolder();
  // One mrOk dismisses the failure box.
  ui.AnswerMessage(mrOk);
  // OpenOutputFile returns nullptr when the file cannot be made.
  EXPECT_EQ(OpenOutputFile(ui, folder + "no/such.pas"), nullptr);
  ASSERT_EQ(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].message.text,
            "Could not open " + folder + "no/such.pas: No such file or directory");
  // This box has an empty caption passed as given, unlike the Save failure box, which is titled by
  // its type.
  EXPECT_EQ(ui.Calls()[0].message.caption, "");
  EXPECT_TRUE(ui.Calls()[0].message.captionAsGiven);
  // The missing folder is not created.
  EXPECT_FALSE(std::filesystem::exists(folder + "no"));
}

TEST_F(MenuActionsTest, ComponentCodeGoesToTheTargetFolderUnderTheUnitsNameInLowerCase) {
  // A mixed-case unit name checks that the file is named from it in lower case.
  CurrentDef->MainInfo.UnitName = "Gauges2Unit";
  const std::string comps = MakeFolder("Comps/");
  CurrentDef->MainInfo.TargetDir = comps;
  // The definition's own TargetDir is used, and with Codeview at never no box follows.
  actions->Code1Click();
  // Codeview "never": nothing more is said.
  EXPECT_TRUE(Boxes().empty());
  testing::ExpectMatchesGolden(ReadFileBytes(comps + "gauges2unit.pas"),
                               "designer/commands/golden/gauges2unit.pas");
  // A TargetDir that was set is left unchanged.
  EXPECT_EQ(CurrentDef->MainInfo.TargetDir.str(), comps);

  // Without a target folder of its own the unit goes to the default one,
  // which becomes the definition's.
  CurrentDef->MainInfo.TargetDir = "";
  // With TargetDir empty, the default target folder is used and then stored in the definition.
  actions->Code1Click();
  EXPECT_TRUE(std::filesystem::exists(CurrentSettings.DefaultTargetDir + "gauges2unit.pas"));
  EXPECT_EQ(CurrentDef->MainInfo.TargetDir.str(), CurrentSettings.DefaultTargetDir);
}

TEST_F(MenuActionsTest, WhatFollowsTheComponentCodeByTheCodeviewSetting) {
  const std::string unit = folder + "gauges2.pas";
  const std::string question = "Component code written to " + unit + ".\n\nDo you want to view it now?";
  struct Case {
    int codeview;
    std::vector<int> answers;
    std::vector<Box> boxes;
    bool viewed;
  };
  // Under cvAsk, only Yes opens the viewer, while No and Cancel do not. Always and never need no
  // question, and the out-of-range 7 behaves like never.
  const Case cases[] = {
      {cvAsk, {mrYes}, {Question(question, kGenerateCodeCaption)}, true},
      {cvAsk, {mrNo}, {Question(question, kGenerateCodeCaption)}, false},
      {cvAsk, {mrCancel}, {Question(question, kGenerateCodeCaption)}, false},
      {cvAlwaysShow, {}, {}, true},
      {cvNeverShow, {}, {}, false},
      {7, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codeview);
    // A fresh UI per case, and only this case's answers are queued.
    ui = testing::ScriptedUi();
    for (const int answer : c.answers) ui.AnswerMessage(answer);
    CurrentSettings.Codeview = c.codeview;
    std::string shown;
    bool copyHidden = false;
    // The handler is registered only when a view is expected; it reads the viewer and closes it
    // with OK so that Code1Click returns.
    if (c.viewed)
      WhenShown([&](QWidget*) {
        shown = Text(viewer->windowTitle());
        copyHidden = viewer->CopyBtn->isHidden();
        Click(viewer->OKBtn);
      });
    actions->Code1Click();
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(shown, c.viewed ? "View " + unit : "");
    // Only looked at: the viewer offers no copy, and offers it again later.
    EXPECT_EQ(copyHidden, c.viewed);
    // Once the viewer closes, its copy button is visible again.
    EXPECT_FALSE(viewer->CopyBtn->isHidden());
  }
}

TEST_F(MenuActionsTest, ComponentCodeThatCannotBeWrittenChangesNothing) {
  // A folder too long for the definition's field is refused, not cut.
  CurrentDef->MainInfo.TargetDir = "";
  // The folder is 132 characters, past the 127-character limit, so it is refused rather than cut.
  CurrentSettings.DefaultTargetDir = "/" + std::string(130, 'd') + "/";
  ui.AnswerMessage(mrOk);
  actions->Code1Click();
  EXPECT_EQ(Boxes(), (std::vector<Box>{Inform("The path of " + CurrentSettings.DefaultTargetDir +
                                                  " is longer than 127 characters.",
                                              kGenerateCodeCaption)}));
  // The refused folder is not copied into the definition.
  EXPECT_EQ(CurrentDef->MainInfo.TargetDir.str(), "");

  // A folder that is gone: the file cannot be opened, and the items stay unsorted.
  ui = testing::ScriptedUi();
  // The names are taken before generating so it can be shown that the failed run did not reorder
  // them.
  const std::vector<std::string> names = ItemNames();
  CurrentDef->MainInfo.TargetDir = folder + "gone/";
  ui.AnswerMessage(mrOk);
  actions->Code1Click();
  EXPECT_EQ(Boxes(), (std::vector<Box>{Inform(
                         "Could not open " + folder + "gone/gauges2.pas: No such file or directory",
                         "")}));
  EXPECT_EQ(ItemNames(), names);
  // No sort is recorded: the items are sorted only after the output file opens.
  EXPECT_TRUE(sorts.empty());
}

// The developer edited the generated unit in the IDE and generates it again.
TEST_F(MenuActionsTest, ComponentCodeOverAnEditedUnitKeepsItAsItsBackup) {
  const std::string unit = folder + "gauges2.pas";
  const std::string backup = folder + "gauges2.~pa";
  WriteFileBytes(unit, "unit Gauges2; { edited in the IDE }");
  // An existing older backup checks that the next successful run overwrites it.
  WriteFileBytes(backup, "an older backup");

  // A crash before the new unit takes its name leaves the edited one.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The hook sees each save step; exiting with 0 at ReplaceTarget stops the child just before
    // the new file would take the unit's name.
    SetSaveStepHook([](SaveStep step) {
      if (step == SaveStep::ReplaceTarget) _exit(0);
      return true;
    });
    actions->Code1Click();
    // Reached only if the hook never exited, and the exit status 1 makes the parent report the
    // missing crash.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the crash did not come";
  EXPECT_EQ(ReadFileBytes(unit), "unit Gauges2; { edited in the IDE }");

  // A full run in the parent after the crash.
  actions->Code1Click();
  // The edited unit becomes the backup in place of the older one.
  EXPECT_EQ(ReadFileBytes(backup), "unit Gauges2; { edited in the IDE }");
  const std::string written = ReadFileBytes(unit);
  EXPECT_TRUE(written.starts_with("{ ****"));
  EXPECT_TRUE(written.ends_with("\r\nend.\r\n"));
  // Beside them only the crash's leftover, which the next save of the unit
  // clears once it is old.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".pas") || name.ends_with(".~pa") || entry.is_directory()) continue;
    EXPECT_TRUE(name.starts_with(".gauges2.pas.tn-save-")) << name;
  }
}

// The window keeps its pages' items by index; after a command's sort it takes
// each through the moves and names the same item, whatever its list line says.
TEST_F(MenuActionsTest, GeneratingTellsWhereTheSortMovedEachItem) {
  // Renamed in its field, its list line not yet refreshed.
  CurrentDef->Item(1).Prop.Name = "Beta";
  std::vector<std::string> before = ItemNames();
  actions->Code1Click();
  ASSERT_EQ(sorts.size(), 1u);
  const std::vector<std::string> after = ItemNames();
  EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
  // For each old index, NewIndex gives the position at which the same name now stands.
  for (int old = 1; old <= CurrentDef->Count; ++old)
    EXPECT_EQ(after.at(static_cast<std::size_t>(sorts[0].NewIndex(old) - 1)),
              before.at(static_cast<std::size_t>(old - 1)));
  // -1 maps to -1 unchanged.
  EXPECT_EQ(sorts[0].NewIndex(-1), -1);

  // Sorted already: every item stays.
  actions->Code1Click();
  ASSERT_EQ(sorts.size(), 2u);
  for (int index = 1; index <= CurrentDef->Count; ++index)
    EXPECT_EQ(sorts[1].NewIndex(index), index);
  // The ItemMoves() value returned here keeps index 5 as 5.
  EXPECT_EQ(ItemMoves().NewIndex(5), 5);
}

TEST_F(MenuActionsTest, HintsGoToTheStatusBarTheWindowGives) {
  actions->FormCreate();
  QMainWindow window;
  auto* button = new QPushButton("Generate", &window);
  button->setStatusTip("Generate Pascal unit for the component");
  window.setCentralWidget(button);
  // statusBar() creates the window's bar, so it can be shown empty before ShowHintsIn.
  window.statusBar();
  window.show();
  // The window must be exposed before the mouse moves produce hover events that send status tips.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Until the window gives its bar, the form's own hidden panel takes them.
  QTest::mouseMove(button);
  QApplication::processEvents();
  EXPECT_EQ(Text(actions->StatusBar->currentMessage()), "Generate Pascal unit for the component");
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());

  actions->ShowHintsIn(window.statusBar());
  // Moving off the button and back starts a new hover, so the tip is sent again, now to the
  // window's bar.
  QTest::mouseMove(window.statusBar());  // off the button, and back
  QTest::mouseMove(button);
  QApplication::processEvents();
  EXPECT_EQ(Text(window.statusBar()->currentMessage()), "Generate Pascal unit for the component");
  actions->ShowHint("Information about Tarnholt for Delphi");
  EXPECT_EQ(Text(window.statusBar()->currentMessage()), "Information about Tarnholt for Delphi");
  // An empty hint clears the bar.
  actions->ShowHint("");
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

TEST_F(MenuActionsTest, HelpCommands) {
  using testing::ContentsRequest;
  using testing::KeywordRequest;
  CurrentDef->MainInfo.ParentClassName = "TCustomPanel";
  // Class help looks up the parent class name followed by " component"; the two classes are sent
  // to different help files.
  actions->Classhelp1Click();
  CurrentDef->MainInfo.ParentClassName = "TButton";
  actions->Classhelp1Click();
  // The index opens the contents of the program's own help file, and the two other commands ask
  // for keywords with an empty string.
  actions->Helpindex1Click();
  actions->DelphiHelpClick();
  actions->Delphihelp1Click();
  EXPECT_EQ(help.requests,
            (std::vector<testing::HelpRequest>{KeywordRequest("CWG.HLP", "TCustomPanel component"),
                                               KeywordRequest("DELPHI.HLP", "TButton component"),
                                               ContentsRequest("Tarnholt.hlp"),
                                               KeywordRequest("VCL.HLP", ""),
                                               KeywordRequest("DELPHI.HLP", "")}));
}

TEST_F(MenuActionsTest, TheAboutBoxShowsTheProgramAndEndsWithOk) {
  bool shown = false;
  // The handler confirms that the modal widget is the about box, checks its text and icon, then
  // closes it with OK.
  WhenShown([&](QWidget* modal) {
    shown = modal == aboutBox.get();
    EXPECT_EQ(Text(aboutBox->windowTitle()), "About Tarnholt");
    EXPECT_EQ(Text(aboutBox->ProductName->text()), "Tarnholt for Delphi");
    EXPECT_EQ(Text(aboutBox->Version->text()), "Version 4.0");
    EXPECT_FALSE(aboutBox->ProgramIcon->pixmap().isNull());
    Click(aboutBox->OKBtn);
  });
  actions->About1Click();
  EXPECT_TRUE(shown);
  // Closing with OK leaves mrOk as the box's modal result.
  EXPECT_EQ(aboutBox->ModalResult(), mrOk);
}

}  // namespace
}  // namespace tarnholt
