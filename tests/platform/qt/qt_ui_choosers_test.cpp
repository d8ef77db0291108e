// The Qt choosers as the user meets them: where a folder chooser opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "platform/qt/cp1252.h"
#include "platform/qt/qt_ui.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::WhenModal;

class QtUiChoosersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WidgetTestApp(); }
  // The file dialogs keep their column widths in the user's settings; each
  // test starts without any.
  void SetUp() override {
    folder = testing::MakeTempFolder();
    std::filesystem::create_directories(folder + "Components");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringFromPath(settingsFolder));
  }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(settingsFolder);
  }

  std::string folder;
  std::string settingsFolder = testing::MakeTempFolder();
};

// The folder a file or folder dialog shows, ending with "/".
std::string ShownFolder(QWidget* modal) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  EXPECT_NE(dialog, nullptr);
  return dialog ? PathFromQString(dialog->directory().absolutePath()) + "/" : "";
}

TEST_F(QtUiChoosersTest, AFolderChooserOpensOnItsStartOrTheCurrentFolderAndMovesNoFileDialog) {
  QtUi ui;
  FileRequest save;
  save.initialDir = folder;
  WhenModal([](QWidget* modal) {
    qobject_cast<QFileDialog*>(modal)->selectFile("clock.pas");
    QMetaObject::invokeMethod(modal, "accept");
  });
  ASSERT_EQ(ui.SaveFileAs(save), folder + "clock.pas");
  ASSERT_EQ(ui.LastFolder(), folder);

  // Without a start, not where the file dialog was: the current folder.
  std::string shown;
  WhenModal([&](QWidget* modal) {
    shown = ShownFolder(modal);
    qobject_cast<QFileDialog*>(modal)->selectFile(QStringFromPath(folder + "Components"));
    QMetaObject::invokeMethod(modal, "accept");
  });
  EXPECT_EQ(ui.ChooseFolder("Select new target directory", ""), folder + "Components/");
  EXPECT_EQ(shown, PathFromQString(QDir::currentPath()) + "/");

  // A start is where it opens; the folder chosen moved no file dialog.
  WhenModal([&](QWidget* modal) {
    shown = ShownFolder(modal);
    QMetaObject::invokeMethod(modal, "reject");
  });
  EXPECT_EQ(ui.ChooseFolder("Select default target (*.pas) directory", folder + "Components/"),
            std::nullopt);
  EXPECT_EQ(shown, folder + "Components/");
  EXPECT_EQ(ui.LastFolder(), folder);
  WhenModal([&](QWidget* modal) {
    shown = ShownFolder(modal);
    QMetaObject::invokeMethod(modal, "reject");
  });
  EXPECT_EQ(ui.OpenFile(FileRequest{}), std::nullopt);
  EXPECT_EQ(shown, folder);
}

}  // namespace
}  // namespace tarnholt
