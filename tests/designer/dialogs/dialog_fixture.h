#pragma once
// For the dialogs' tests: a fresh definition, a scripted Ui for the message
// boxes, recorded help requests, and a dialog shown modally and driven
// through its own controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/modal_form.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/recording_help_service.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt::testing {

inline std::string Text(const QString& text) { return Cp1252FromQString(text); }

inline std::vector<std::string> Items(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(Text(combo->itemText(i)));
  return items;
}

// A message box as the user sees it: its title and its text.
struct Shown {
  MsgType type;
  std::string caption;
  std::string text;
  bool operator==(const Shown&) const = default;
};

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() : installation_(help) {
    CurrentSettings.ApplicationHelpFile = "/opt/tarnholt/Tarnholt.hlp";
    CurrentHelpFiles.DelphiHelpFile = "DELPHI.HLP";
    AllocateCurrentDef();
    ResetComponentDef(*CurrentDef, "/tmp/");
  }
  ~DialogTest() override {
    CurrentSettings = savedSettings_;
    CurrentHelpFiles = savedHelpFiles_;
  }
  static void SetUpTestSuite() { WidgetTestApp(); }

  // Shows Dialog modally and runs Steps once it is up and active; the steps
  // end it.
  static int Run(ModalForm& dialog, const std::function<void()>& steps) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
      ADD_FAILURE() << "the dialog was not ended";
      dialog.SetModalResult(mrAbort);
    });
    guard.start(10000);
    WhenModal([steps, &dialog](QWidget*) {
      // Focus moves only in an active window.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      steps();
    });
    return dialog.ShowModal();
  }
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Replaces an edit's text as the user does: select all, delete, type.
  static void Retype(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  // The message boxes shown so far.
  std::vector<Shown> Boxes() const {
    std::vector<Shown> boxes;
    for (const UiCall& call : ui.Calls())
      if (call.kind == UiCall::Kind::Message)
        boxes.push_back({call.message.type, call.message.caption, call.message.text.Utf8()});
    return boxes;
  }
  static Shown Information(std::string text, std::string caption = "") {
    return {MsgType::Information, std::move(caption), std::move(text)};
  }

  ScriptedUi ui;
  RecordingHelpService help;

 private:
  Settings savedSettings_ = CurrentSettings;
  HelpFileSettings savedHelpFiles_ = CurrentHelpFiles;
  HelpServiceInstallation installation_;
};

}  // namespace tarnholt::testing
