/*
 * Sets up a TMenuActions test. SetUp gives each test a fresh temporary folder, the sample
 * definition with its target folder there, and fixed global settings and help files. It also
 * installs the text-kind and about dialogs as the globals TextKindDlg and AboutBox3, and wires a
 * TMenuActions to a recording desktop, the file viewer, a fixed clock and a recorder of item
 * sorts. A test queues answers on ui, runs a command, then reads what was shown through Boxes and
 * FileDialogs, which both filter ui.Calls(). TearDown checks that every queued answer was used and
 * restores the settings copied when the fixture was constructed.
 */
#pragma once
// The command form over a scripted Ui, a recording desktop and help service
// and the real file viewer, documentation and about dialogs, with the sample
// definition as CurrentDef and the settings' folders in a fresh folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definition/item_rules.h"
#include "designer/commands/menu_actions.h"
#include "designer/dialogs/about_box3.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/forms.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "tests/designer/window_fixture.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/recording_desktop_opener.h"
#include "tests/support/recording_help_service.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/time_limit.h"

namespace tarnholt::testing {

// A message box as the user sees it.
struct Box {
  MsgType type;
  std::string caption;
  std::string text;
  // The defaulted equality compares type, caption and text, so EXPECT_EQ on vectors of Box checks
  // all three, in order of display.
  bool operator==(const Box&) const = default;
};

// Lets gtest print a Box in failure messages; only caption and text are printed, so two boxes
// differing only in type print alike.
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "[" << box.caption << "] " << box.text;
}

// Takes the text before the caption, the reverse of the field order, to match how the tests read.
inline Box Inform(std::string text, std::string caption) {
  return {MsgType::Information, std::move(caption), std::move(text)};
}
inline Box Question(std::string text, std::string caption) {
  return {MsgType::Confirmation, std::move(caption), std::move(text)};
}

class MenuActionsTest : public ::testing::Test {
 protected:
  // WidgetTestApp is reached once before any test of the suite, ahead of the widgets SetUp
  // creates.
  static void SetUpTestSuite() { WidgetTestApp(); }

  void SetUp() override {
    // Errors the app would show go into errors as UTF-8 instead; TearDown removes the hook so
    // later suites see no dangling capture of this fixture.
    WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    folder = MakeTempFolder();
    // The definition must be allocated before it is overwritten through CurrentDef.
    AllocateCurrentDef();
    *CurrentDef = SampleDefinition();
    // Generated files are proposed in this fresh folder, so no two tests see each other's output.
    CurrentDef->MainInfo.TargetDir = folder;
    CurrentSettings.DefaultSourceDir = MakeFolder("Source/");
    CurrentSettings.DefaultTargetDir = MakeFolder("Target/");
    // The settings file lives in the temporary folder, so commands that write settings never touch
    // a real one.
    CurrentSettings.SettingsPath = folder + "Tarnholt.ini";
    CurrentSettings.FullComments = true;
    CurrentSettings.Codeview = cvNeverShow;
    CurrentSettings.UsingDelphi16 = false;
    CurrentSettings.Compiler16 = TARNHOLT_TNRC;
    CurrentSettings.Compiler32 = TARNHOLT_TNRC;
    CurrentSettings.ApplicationHelpFile = "/opt/tarnholt/Tarnholt.hlp";
    CurrentHelpFiles.HelpUsingDelphi16 = false;
    CurrentHelpFiles.DelphiHelpFile = "DELPHI.HLP";
    CurrentHelpFiles.VclHelpFile = "VCL.HLP";
    CurrentHelpFiles.CwgHelpFile = "CWG.HLP";

    viewer = std::make_unique<TMemoFileViewDlg>(ui);
    textKind = std::make_unique<TTextKindDlg>(nullptr, ui);
    aboutBox = std::make_unique<TAboutBox3>(nullptr, ui);
    // The globals point at dialogs owned by this fixture, so they stay valid only as long as the
    // fixture.
    TextKindDlg = textKind.get();
    AboutBox3 = aboutBox.get();
    actions = std::make_unique<TMenuActions>(ui);
    actions->Desktop = &desktop;
    actions->FileViewer = viewer.get();
    // A fixed clock, so anything the actions stamp with the time is the same on every run.
    actions->Now = [] { return LocalDateTime{2026, 3, 9, 14, 5}; };
    // Each sort the command reports is recorded, letting tests count them or check that none
    // happened.
    actions->ItemsSorted = [this](const ItemMoves& moves) { sorts.push_back(moves); };
  }

  void TearDown() override {
    WidgetTestApp().ShowError = nullptr;
    // A leftover answer means the command asked fewer questions than the test scripted.
    EXPECT_TRUE(ui.AllAnswersUsed());
    CurrentSettings = savedSettings_;
    CurrentHelpFiles = savedHelpFiles_;
  }

  // Name is expected to end with a separator, so the result can be joined with file names; for
  // example, MakeFolder("Source/") returns folder + "Source/".
  std::string MakeFolder(const std::string& name) {
    std::filesystem::create_directories(folder + name);
    return folder + name;
  }

  // The message boxes shown so far.
  std::vector<Box> Boxes() const {
    std::vector<Box> boxes;
    for (const UiCall& call : ui.Calls())
      if (call.kind == UiCall::Kind::Message)
        boxes.push_back({call.message.type, call.message.caption, call.message.text.Utf8()});
    return boxes;
  }
  // The file dialogs shown so far.
  std::vector<FileRequest> FileDialogs() const {
    std::vector<FileRequest> dialogs;
    for (const UiCall& call : ui.Calls())
      if (call.kind == UiCall::Kind::SaveFile || call.kind == UiCall::Kind::OpenFile)
        dialogs.push_back(call.file);
    return dialogs;
  }

  // Shows nothing itself: runs Steps once a modal window other than the
  // ones open now is up and active; the steps end it.
  static void WhenShown(const std::function<void(QWidget*)>& steps) {
    WhenModal([steps](QWidget* modal) {
      Reactivate(modal);
      steps(modal);
    });
  }
  static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  TimeLimit limit{120};
  ScriptedUi ui;
  RecordingDesktopOpener desktop;
  RecordingHelpService help;
  // Declared after help, so help exists when the installation is built from it.
  HelpServiceInstallation helpInstallation{help};
  std::vector<std::string> errors;
  std::vector<ItemMoves> sorts;
  std::string folder;
  std::unique_ptr<TMemoFileViewDlg> viewer;
  std::unique_ptr<TTextKindDlg> textKind;
  std::unique_ptr<TAboutBox3> aboutBox;
  std::unique_ptr<TMenuActions> actions;

 private:
  // Copied when the fixture object is constructed, before SetUp changes the globals, so TearDown
  // can put back what was there before the test.
  Settings savedSettings_ = CurrentSettings;
  HelpFileSettings savedHelpFiles_ = CurrentHelpFiles;
};

}  // namespace tarnholt::testing
