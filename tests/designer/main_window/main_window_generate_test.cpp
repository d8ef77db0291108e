// The commands that sort the definition's items (Component code, Print,
// Documentation): each page goes on showing its own item afterwards, also
// when its list line was not yet rewritten after a rename, and the uses list
// shows what the unit writer added to it.

#include <gtest/gtest.h>

#include <Qsci/qsciprinter.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "definition/item_rules.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/designer/main_window/commands_fixture.h"

namespace tarnholt {
namespace {

using testing::Text;

class GenerateTest : public testing::CommandsTest {
 protected:
  // Chooses Line of Page's list with the mouse.
  void ClickLine(QAction* pageItem, SortedListBox* list, const std::string& line) {
    Choose(window->Page1, pageItem);
    const int row = list->IndexOf(line);
    ASSERT_GE(row, 0) << line;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  std::string ShownItemName(int page) const {
    const int index = PageItemIndex[static_cast<std::size_t>(page)];
    return index < 0 ? std::string("(none)") : ItemName(CurrentDef->Item(index));
  }
};

TEST_F(GenerateTest, EachPageKeepsItsItemThroughTheSortOfEveryCommandThatSorts) {
  enum class Command { Code, Print, Documentation };
  for (Command command : {Command::Code, Command::Print, Command::Documentation}) {
    SCOPED_TRACE(static_cast<int>(command));
    StartWithSample();
    ClickLine(window->Methods1, window->MethodsListBox, "Paint");
    ClickLine(window->Variables1, window->VarListBox, "Count : Longint");
    // Zeta, stored first, is renamed and not left: its line still reads
    // as before, since a menu command takes the focus from no field.
    ClickLine(window->Properties1, window->PropListBox, "Zeta : Integer");
    QTest::mouseClick(window->PropName, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) QTest::keyClick(window->PropName, Qt::Key_Backspace);
    QTest::keyClicks(window->PropName, "Omega");
    ASSERT_EQ(ShownItemName(kPropertiesPage), "Omega");

    switch (command) {
      case Command::Code:
        Choose(window->Generate1, window->Code1);
        break;
      case Command::Print:
        actions->Printer().setOutputFormat(QPrinter::PdfFormat);
        actions->Printer().setOutputFileName(QString::fromStdString(folder + "interface.pdf"));
        Choose(window->File1, window->Printcomponentdefinition1);
        break;
      case Command::Documentation:
        ui.AnswerFile(folder + "gauge.html");
        testing::WhenModal([](QWidget* modal) {
          Click(dynamic_cast<TTextKindDlg&>(*modal).OKBtn);
        });
        Choose(window->Generate1, window->Documentation1);
        break;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Sorted: the pages' items moved, and each page still names its own.
    EXPECT_NE(PageItemIndex[kPropertiesPage], 1);
    EXPECT_EQ(ShownItemName(kPropertiesPage), "Omega");
    EXPECT_EQ(ShownItemName(kMethodsPage), "Paint");
    EXPECT_EQ(ShownItemName(kEventsPage), "(none)");
    EXPECT_EQ(ShownItemName(kVariablesPage), "Count");
    EXPECT_EQ(window->PropListBox->IndexOf("Zeta : Integer"), PageListIndex[kPropertiesPage]);

    // Editing goes on into the same item.
    QTest::keyClicks(window->PropName, "s");
    EXPECT_EQ(ShownItemName(kPropertiesPage), "Omegas");
    int renamed = 0;
    for (int i = 1; i <= CurrentDef->Count; ++i)
      renamed += ItemName(CurrentDef->Item(i)) == "Omegas" ? 1 : 0;
    EXPECT_EQ(renamed, 1);
    window.reset();
  }
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST_F(GenerateTest, TheUsesListShowsWhatTheUnitWriterAdded) {
  StartWithSample();
  for (int i = 1; i <= CurrentDef->Count; ++i)
    if (ItemName(CurrentDef->Item(i)) == "Zeta") {
      EditorDef& editor = CurrentDef->Item(i).Prop.Editor;
      editor.DefEdit = false;
      editor.EC = "GaugeEds";
      editor.EU = "TZetaEditor";
    }
  Choose(window->Generate1, window->Code1);
  std::vector<std::string> units;
  for (int i = 0; i < window->UnitList->count(); ++i)
    units.push_back(Text(window->UnitList->item(i)->text()));
  EXPECT_EQ(units, (std::vector<std::string>{"Classes", "Controls", "Graphics", "Dsgnintf"}));
  EXPECT_TRUE(std::filesystem::exists(folder + "gauges2.pas"));
}

}  // namespace
}  // namespace tarnholt
