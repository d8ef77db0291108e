#pragma once
// For the main window's command tests: the window made as at start-up, with
// its forms and the command form, settings in a folder of the test's own,
// and the menus chosen as a user chooses them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "designer/commands/menu_actions.h"
#include "designer/forms.h"
#include "designer/main_window/component_setup_dlg.h"
#include "designer/settings.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/designer/window_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/recording_desktop_opener.h"

namespace tarnholt::testing {

class CommandsTest : public DialogTest {
 protected:
  void SetUp() override {
    WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    folder = MakeTempFolder();
    CurrentSettings = ReadSettings(folder, 2026);
    CurrentSettings.Codeview = cvNeverShow;
  }
  void TearDown() override {
    window.reset();
    WidgetTestApp().ShowError = nullptr;
  }

  // The window as start-up makes it, given Arguments, shown and active.
  void Start(std::vector<std::string> arguments = {}) {
    window = std::make_unique<TComponentSetupDlg>();
    MainWindowStart start;
    start.arguments = std::move(arguments);
    start.isAnotherInstanceRunning = [] { return false; };
    start.ui = &ui;
    start.defaultTargetDir = CurrentSettings.DefaultTargetDir;
    window->FormCreate(start);
    CreateForms(window.get(), ui, CurrentSettings.SettingsPath);
    actions = MenuActions;
    actions->Desktop = &desktop;
    window->show();
    Reactivate(window.get());
  }
  // With the sample definition, read from its file in the test's folder.
  void StartWithSample() { Start({WriteSampleDefinition(folder)}); }

  // Opens Menu by its title and clicks Item, as a user does.
  void Choose(QMenu* menu, QAction* item) {
    Reactivate(window.get());
    ChooseMenuItem(window->menuBar(), menu, item);
    QApplication::processEvents();
  }
  // Opens Menu and closes it again with Esc.
  void OpenAndClose(QMenu* menu) {
    Reactivate(window.get());
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    EXPECT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
  }

  std::string folder;
  RecordingDesktopOpener desktop;
  std::vector<std::string> errors;
  std::unique_ptr<TComponentSetupDlg> window;
  TMenuActions* actions = nullptr;
};

}  // namespace tarnholt::testing
