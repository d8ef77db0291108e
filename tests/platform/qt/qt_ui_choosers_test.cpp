// The Qt choosers as the user meets them: where a folder chooser opens, and
// windows wide enough for their caption and, in a file dialog's Detail view,
// for every column's text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Room for the caption in the title bar's bold font and, beside it, the
// frame's icon and three buttons, each a line high, and a line's margin on
// either side.
int CaptionRoom(const QString& caption) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return metrics.horizontalAdvance(caption) + 6 * metrics.height();
}

TEST_F(QtUiChoosersTest, TheInputBoxAndTheListChooserAreWideEnoughForTheirCaption) {
  QtUi ui;
  int width = 0;
  WhenModal([&](QWidget* modal) {
    width = modal->width();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(ui.Input("Add custom or 3rd-party class", "", ""), std::nullopt);
  EXPECT_GE(width, CaptionRoom("Add custom or 3rd-party class"));

  ListChoiceRequest list;
  list.caption = "Generate container component";
  list.label = "Select the panel to import";
  list.items = {"Panel1", "Panel2"};
  WhenModal([&](QWidget* modal) {
    width = modal->width();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(ui.ChooseFromList(list), std::nullopt);
  EXPECT_GE(width, CaptionRoom("Generate container component"));
}

// The columns of the Detail view that lie outside the view or are too narrow
// for a text they show, with that text; empty when none.
std::string CutColumns(const QTreeView& view) {
  const QAbstractItemModel* model = view.model();
  const QModelIndex root = view.rootIndex();
  const QHeaderView* header = view.header();
  const QFontMetrics metrics(view.font());
  // Item views keep this margin on either side of a cell's text.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  std::string cut;
  for (int column = 0; column < 4; ++column) {
    const std::string name = model->headerData(column, Qt::Horizontal).toString().toStdString();
    if (header->sectionViewportPosition(column) + header->sectionSize(column) >
        view.viewport()->width())
      cut += name + " outside the view; ";
    for (int row = 0; row < model->rowCount(root); ++row) {
      const QString text = model->index(row, column, root).data().toString();
      // The name column also shows the file's icon.
      const int icon = column == 0 ? view.iconSize().width() + 2 * margin : 0;
      if (metrics.horizontalAdvance(text) + icon + 2 * margin > header->sectionSize(column))
        cut += name + " cuts \"" + text.toStdString() + "\"; ";
    }
  }
  return cut;
}

// Once the dialog has listed its folder (the details come in the
// background), what CutColumns finds.
std::string CutColumnsOnceListed(QWidget* modal) {
  auto* view = modal->findChild<QTreeView*>("treeView");
  if (view == nullptr) return "no Detail view";
  if (!QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 2; }))
    return "nothing listed";
  std::string cut;
  if (QTest::qWaitFor([&] { return (cut = CutColumns(*view)).empty(); }, 2000)) return "";
  return cut;
}

TEST_F(QtUiChoosersTest, FileAndFolderDialogsShowEachColumnOfTheirDetailViewWhole) {
  testing::WriteFileBytes(folder + "clock.pas", std::string(1500, 'x'));
  testing::WriteFileBytes(folder + "ReadMe.html", "<html></html>");
  // Named as a form, but the desktop takes it for what it holds.
  testing::WriteFileBytes(folder + "scan.dfm", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  QtUi ui;
  FileRequest request;
  request.title = "Select Pascal file to view";
  request.filter = "Pascal files (*.pas)|*.pas|HTML files (*.htm, *.html)|*.htm;*.html|"
                   "Delphi forms (*.dfm)|*.dfm";
  request.initialDir = folder;
  // The same dialog again opens as wide as the first time: the widths the
  // last one kept do not add up.
  std::vector<int> widths;
  for (int filter : {0, 1, 2, 0}) {
    SCOPED_TRACE(filter);
    request.filterIndex = filter;
    std::string cut;
    WhenModal([&](QWidget* modal) {
      cut = CutColumnsOnceListed(modal);
      widths.push_back(modal->width());
      QMetaObject::invokeMethod(modal, "reject");
    });
    EXPECT_EQ(ui.OpenFile(request), std::nullopt);
    EXPECT_EQ(cut, "");
  }
  ASSERT_EQ(widths.size(), 4u);
  EXPECT_EQ(widths[3], widths[0]);

  std::filesystem::create_directories(folder + "Older Components");
  std::string cut;
  WhenModal([&](QWidget* modal) {
    cut = CutColumnsOnceListed(modal);
    QMetaObject::invokeMethod(modal, "reject");
  });
  EXPECT_EQ(ui.ChooseFolder("Select new target directory", folder), std::nullopt);
  EXPECT_EQ(cut, "");
}

}  // namespace
}  // namespace tarnholt
