// Renaming an item through the main window to a name the checks refuse:
// whichever way the focus leaves the name field, the complaint comes and the
// focus stays on the field with the same item shown, and nothing that writes
// a file runs meanwhile. Afterwards the items hold the names the lists show,
// no two alike, and Save and Component code write them.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>

#include "definition/definition_reader.h"
#include "definition/item_rules.h"
#include "designer/settings.h"
#include "tests/designer/main_window/main_window_driver.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Text;

// The number of times Word stands in Text.
int Occurrences(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

class RenameTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    CurrentSettings.Codeview = cvNeverShow;
  }

  std::string SavedFile() const { return folder + "edited.cd"; }
  std::string UnitFile() const { return folder + "dials.pas"; }

  // Presses Line of the current page's list; unlike ClickLine it expects
  // nothing of the list afterwards.
  void PressLine(const std::string& line) {
    SortedListBox* list = window->PageListBox(window->CurrentPage());
    const int index = list->IndexOf(line);
    ASSERT_GE(index, 0) << line;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(index)).center());
  }
  void PressTab(int page) {
    QTabBar* bar = window->TabbedNotebook1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  }
  // Alt and the menu's access key, then the item's.
  void ChooseByKeys(Qt::Key menuKey, Qt::Key itemKey) {
    QTest::keyClick(QApplication::focusWidget(), menuKey, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, itemKey);
    QApplication::processEvents();
  }
  // A button's access key; the button clicks a moment later.
  static void AccessKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::qWait(150);
  }

  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  // Every way the focus may leave Field of Page, or a command may run
  // while it has it; OtherLine is a line of the page's list besides the
  // item's own.
  std::vector<Way> WaysToLeave(int page, const std::string& otherLine) {
    const int otherPage = page == kPropertiesPage ? kVariablesPage : kPropertiesPage;
    return {
        {"Tab", [] { Leave(); }},
        {"a click on another line", [this, otherLine] { PressLine(otherLine); }},
        {"a click on another page's tab", [this, otherPage] { PressTab(otherPage); }},
        {"Add", [this] { QTest::mouseClick(window->AddBtn, Qt::LeftButton); }},
        {"Delete", [this] { QTest::mouseClick(window->DeleteBtn, Qt::LeftButton); }},
        {"Code", [this] { QTest::mouseClick(window->CodeBtn, Qt::LeftButton); }},
        {"Alt+A for Add", [] { AccessKey(Qt::Key_A); }},
        {"Alt+T for Text", [] { AccessKey(Qt::Key_T); }},
        {"File, Save by mouse",
         [this] { ChooseByMouse(window->File1, window->Savecomponentdef1); }},
        {"Ctrl+S", [this] { Shortcut(Qt::Key_S); }},
        {"Ctrl+F9", [this] { Shortcut(Qt::Key_F9); }},
        {"Generate, Documentation by mouse",
         [this] { ChooseByMouse(window->Generate1, window->Documentation1); }},
        {"Generate, Palette bitmap by keys", [this] { ChooseByKeys(Qt::Key_G, Qt::Key_B); }},
        {"Page, Main by keys", [this] { ChooseByKeys(Qt::Key_P, Qt::Key_M); }},
        {"Edit, Add data link by keys", [this] { ChooseByKeys(Qt::Key_E, Qt::Key_D); }},
    };
  }

  // Takes Field of Page, holding Refused, through every way of leaving:
  // each gives Complaint, and afterwards the page, the item shown and its
  // list line, the field and the files are as they were.
  void ExpectEveryWayRefused(int page, QLineEdit* field, const std::string& refused,
                             const std::string& otherLine, const Box& complaint) {
    const int item = PageItemIndex[static_cast<std::size_t>(page)];
    SortedListBox* list = window->PageListBox(page);
    const int line = list->ItemIndex();
    const std::string lineText = list->Line(line);
    const std::string saved = testing::ReadFileBytes(SavedFile());
    for (const Way& way : WaysToLeave(page, otherLine)) {
      SCOPED_TRACE(way.name);
      ui.AnswerMessage(mrOk);
      ExpectNoDialog(way.leave);
      testing::Reactivate(window.get());
      EXPECT_EQ(NewBoxes(), std::vector<Box>{complaint});
      EXPECT_EQ(window->CurrentPage(), page);
      EXPECT_TRUE(IsActive(field));
      EXPECT_EQ(Text(field->text()), refused);
      EXPECT_EQ(PageItemIndex[static_cast<std::size_t>(page)], item);
      EXPECT_EQ(list->ItemIndex(), line);
      EXPECT_EQ(list->Line(line), lineText);
      EXPECT_EQ(testing::ReadFileBytes(SavedFile()), saved);
      EXPECT_FALSE(std::filesystem::exists(UnitFile()));
      EXPECT_FALSE(std::filesystem::exists(folder + "dials.dcr"));
    }
  }

  // The names that Page's list shows and those its items hold, each sorted.
  void ExpectListedNames(int page, const std::set<std::string>& names) {
    std::set<std::string> listed, held;
    for (const std::string& line : window->PageListBox(page)->Lines())
      listed.insert(line.substr(0, line.find_first_of(" (:;")));
    for (int i = 1; i <= CurrentDef->Count; ++i) held.insert(ItemName(Item(i)));
    EXPECT_EQ(listed, names);
    EXPECT_EQ(held, names);
    EXPECT_EQ(static_cast<int>(held.size()), CurrentDef->Count);  // no two alike
  }

  // Save, then the file read back; Component code, then its unit.
  void SaveAndGenerate(const std::set<std::string>& names) {
    QTest::mouseClick(window->PropDescription, Qt::LeftButton);  // a field that checks nothing
    Shortcut(Qt::Key_S);
    EXPECT_FALSE(window->Modified);
    ComponentDef reread;
    testing::ScriptedUi quiet;
    ASSERT_TRUE(LoadDefinition(reread, SavedFile(), quiet, folder));
    std::set<std::string> held;
    for (int i = 1; i <= reread.Count; ++i) held.insert(ItemName(reread.Item(i)));
    EXPECT_EQ(held, names);
    Shortcut(Qt::Key_F9);
    ASSERT_TRUE(std::filesystem::exists(UnitFile()));
    unit = testing::ReadFileBytes(UnitFile());
  }

  std::string unit;
};

// The steps that once left two items Beta and lost Alpha.
TEST_F(RenameTest, ARefusedPropertyNameKeepsTheFocusHoweverItIsLeft) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  for (const char* name : {"Alpha", "Beta", "Gamma"}) Add(name, "Integer");
  ClickLine(kPropertiesPage, "Gamma : Integer");
  Retype(window->PropName, "Beta");
  // The label of the storage field follows the typing.
  EXPECT_EQ(Text(window->PropVarName->text()), "FBeta");
  const Box taken{MsgType::Information, "Add", "Beta is already in the component definition."};
  ExpectEveryWayRefused(kPropertiesPage, window->PropName, "Beta", "Alpha : Integer", taken);

  // Mended: the focus goes, the line follows, and Alpha cannot take Gamma's
  // name now that Gamma has it back.
  Retype(window->PropName, "Gamma");
  ClickLine(kPropertiesPage, "Alpha : Integer");
  EXPECT_TRUE(NewBoxes().empty());
  ui.AnswerMessage(mrOk);
  Retype(window->PropName, "Gamma");
  Leave();
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "Add",
                                            "Gamma is already in the component definition."}}));
  Retype(window->PropName, "Delta");
  AnswerNameDialog("Epsilon", "Integer");
  AccessKey(Qt::Key_A);  // the same access key now adds
  testing::Reactivate(window.get());
  EXPECT_TRUE(NewBoxes().empty());
  ExpectListedNames(kPropertiesPage, {"Beta", "Delta", "Epsilon", "Gamma"});

  SaveAndGenerate({"Beta", "Delta", "Epsilon", "Gamma"});
  EXPECT_TRUE(NewBoxes().empty());
  for (const char* name : {"Beta", "Delta", "Epsilon", "Gamma"}) {
    EXPECT_EQ(Occurrences(unit, std::string("property ") + name + " : Integer read"), 1) << name;
    EXPECT_EQ(Occurrences(unit, std::string("F") + name + " : Integer;"), 1) << name;
  }
}

// A method's name ends at its colon as well: "Beta: Integer" is Beta.
TEST_F(RenameTest, ARefusedMethodHeaderKeepsTheFocusHoweverItIsLeft) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kMethodsPage);
  Add("Alpha");
  Add("Beta : Integer", "", "function");
  Add("Gamma : Integer", "", "function");
  ClickLine(kMethodsPage, "Gamma : Integer");
  Retype(window->MethodHeader, "Beta: Integer");
  const Box taken{MsgType::Information, "Add", "Beta is already in the component definition."};
  ExpectEveryWayRefused(kMethodsPage, window->MethodHeader, "Beta: Integer", "Alpha", taken);

  Retype(window->MethodHeader, "Delta(Count : Integer): Integer");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  ExpectListedNames(kMethodsPage, {"Alpha", "Beta", "Delta"});
  EXPECT_EQ(window->MethodsListBox->Lines(),
            (std::vector<std::string>{"Alpha", "Beta : Integer",
                                      "Delta(Count : Integer): Integer"}));
  SaveAndGenerate({"Alpha", "Beta", "Delta"});
  EXPECT_EQ(Occurrences(unit, "function Delta(Count : Integer): Integer;"), 1);
  EXPECT_EQ(Occurrences(unit, "function TDial.Delta(Count : Integer): Integer;"), 1);
  EXPECT_EQ(Occurrences(unit, "function Beta : Integer;"), 1);
  EXPECT_EQ(Occurrences(unit, "Gamma"), 0);
}

// The event views' buttons take no focus: a click on one is no leaving of
// the name, and it refills the list only once the name may stand.
TEST_F(RenameTest, TheEventViewsWaitForARefusedEventName) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kEventsPage);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Alarm");
  Add("Bell");
  ClickLine(kEventsPage, "OnBell");
  Retype(window->EventName, "");
  QTest::keyClicks(window->EventName, "Alarm");
  ui.AnswerMessage(mrOk);
  QTest::mouseClick(window->ShowInheritedEventsBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "Add",
                                            "OnAlarm is already in the component definition."}}));
  EXPECT_TRUE(window->ShowNewEventsBtn->isChecked());
  EXPECT_EQ(window->EventsListBox->Lines(), (std::vector<std::string>{"OnAlarm", "OnBell"}));
  EXPECT_TRUE(IsActive(window->EventName));
  Retype(window->EventName, "");
  QTest::keyClicks(window->EventName, "Chime");
  QTest::mouseClick(window->ShowInheritedEventsBtn, Qt::LeftButton);
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_TRUE(window->EventsListBox->Lines().empty());
  EXPECT_EQ(ItemName(Item(2)), "OnChime");
}

}  // namespace
}  // namespace tarnholt
