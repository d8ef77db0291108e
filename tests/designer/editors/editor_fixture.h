#pragma once
// The code editor, the text editor and the viewer over a scripted Ui and a
// recording help service, with the sample definition as CurrentDef, for the
// editor windows' tests. Each modal run is driven by steps that run once the
// window is up and end it through its own controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>

#include "definition/item_rules.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/editors/text_editor_dlg.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/syntax_edit.h"
#include "tests/designer/window_fixture.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/recording_help_service.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/time_limit.h"

namespace tarnholt::testing {

class EditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    AllocateCurrentDef();
    *CurrentDef = SampleDefinition();
    CurrentSettings.FullComments = true;
    CurrentSettings.ApplicationHelpFile = "/opt/tarnholt/Tarnholt.hlp";
    CurrentHelpFiles.HelpUsingDelphi16 = false;
    CurrentHelpFiles.DelphiHelpFile = "delphi.hlp";
    CurrentHelpFiles.VclHelpFile = "vcl.hlp";
    CurrentHelpFiles.CwgHelpFile = "cwg.hlp";
    viewer = std::make_unique<TMemoFileViewDlg>(ui);
    codeEditor = std::make_unique<TEditCodeDlg3>(ui);
    codeEditor->FileViewer = viewer.get();
    textEditor = std::make_unique<TTextEditorDlg>(ui);
    textEditor->FileViewer = viewer.get();
    QApplication::clipboard()->clear();
  }
  void TearDown() override {
    WidgetTestApp().ShowError = nullptr;
    EXPECT_TRUE(ui.AllAnswersUsed());
  }

  // Shows Window modally; Steps run once it is up and active, and must end it.
  static int Run(ModalForm& window, const std::function<void()>& steps) {
    WhenModal([&window, steps](QWidget*) {
      Reactivate(&window);
      steps();
    });
    return window.ShowModal();
  }

  // The item of the sample definition whose list name is Name.
  static ItemDef& SampleItem(const std::string& name) {
    for (int i = 1; i <= CurrentDef->Count; ++i)
      if (ItemName(CurrentDef->Item(i)) == name) return CurrentDef->Item(i);
    throw std::runtime_error("no item " + name);
  }

  static void TypeAtEnd(SyntaxEdit* edit, const char* text) {
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }

  static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  TimeLimit limit{60};
  ScriptedUi ui;
  RecordingHelpService help;
  HelpServiceInstallation helpInstallation{help};
  std::vector<std::string> errors;
  std::unique_ptr<TMemoFileViewDlg> viewer;
  std::unique_ptr<TEditCodeDlg3> codeEditor;
  std::unique_ptr<TTextEditorDlg> textEditor;
};

}  // namespace tarnholt::testing
