// The main window's page buttons and the boxes that ask first: the target
// folder, the uses list's keys, the unit name's limit, the property editor
// choice, and a variable's object and sub-component boxes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/entries/data_value_combo.h"
#include "platform/qt/editable_combo_box.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::ClickBox;
using testing::Text;

// An expected confirmation box with an empty caption: the unit list's Delete and the variable's
// object boxes both ask in this shape.
Box Question(const std::string& text) { return {MsgType::Confirmation, "", text}; }

class MainWindowPageButtonsTest : public testing::MainWindowDriving {
 protected:
  // The unit list's lines as the window shows them, so that a test can compare the list with the
  // definition's Units line by line.
  std::vector<std::string> UnitLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < window->UnitList->count(); ++i)
      lines.push_back(Text(window->UnitList->item(i)->text()));
    return lines;
  }
  // The key goes to the widget that has the focus, so the list takes it first; a modal box the key
  // opens may take the activation away, and Reactivate gives it back before the next check.
  void PressOnUnitList(Qt::Key key) {
    window->UnitList->setFocus();
    QTest::keyClick(window->UnitList, key);
    testing::Reactivate(window.get());
  }
};

TEST_F(MainWindowPageButtonsTest, ANewTargetFolderKeepsItsCaseAndEndsWithASlash) {
  Open(testing::EmptyDefinition(folder));
  const MainInfoDef& info = CurrentDef->MainInfo;
  ASSERT_EQ(info.TargetDir.str(), folder);

  // The chooser's answer is scripted before the click, because the click opens the chooser at
  // once.
  ui.AnswerFolder("/home/Ann/Delphi Components");
  QTest::mouseClick(window->TargetDirBtn, Qt::LeftButton);
  const testing::UiCall& call = ui.Calls().back();
  EXPECT_EQ(call.kind, testing::UiCall::Kind::ChooseFolder);
  EXPECT_EQ(call.caption, "Select new target directory");
  EXPECT_EQ(call.value, "");  // the chooser's own default, not the target
  // A slash is added to the chosen path, and the letters keep their case.
  EXPECT_EQ(info.TargetDir, "/home/Ann/Delphi Components/");
  EXPECT_EQ(Text(window->TargetDirLabel->text()), "/home/Ann/Delphi Components/");
  EXPECT_TRUE(window->Modified);

  // The same folder again, or none chosen, changes nothing. The chooser
  // opens where it was left each time.
  window->Modified = false;
  // With its slash, this answer equals the stored target, so nothing changes and Modified stays
  // false.
  ui.AnswerFolder("/home/Ann/Delphi Components/");
  QTest::mouseClick(window->TargetDirBtn, Qt::LeftButton);
  // The chooser now opens at the last chosen folder, which is passed without its trailing slash.
  EXPECT_EQ(ui.Calls().back().value, "/home/Ann/Delphi Components");
  // No folder: the chooser was cancelled.
  ui.AnswerFolder(std::nullopt);
  QTest::mouseClick(window->TargetDirBtn, Qt::LeftButton);
  EXPECT_EQ(ui.Calls().back().value, "/home/Ann/Delphi Components");
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(info.TargetDir, "/home/Ann/Delphi Components/");

  // A path too long for the field would be cut into another folder: refused.
  const std::string deep = "/home/Ann/" + std::string(120, 'd');
  ui.AnswerFolder(deep);
  // The OK that closes the error box is scripted before the click that shows it.
  ui.AnswerMessage(mrOk);
  QTest::mouseClick(window->TargetDirBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Error, "",
                                           "The path of the folder " + deep +
                                               "/ is longer than 127 characters."}}));
  // The refused path leaves the earlier target and the unmodified flag as they were.
  EXPECT_EQ(info.TargetDir, "/home/Ann/Delphi Components/");
  EXPECT_FALSE(window->Modified);
}

TEST_F(MainWindowPageButtonsTest, ANewParentClassKeepsTheItemsAndAddsItsUnit) {
  Open(testing::SampleDefinition());
  const MainInfoDef& info = CurrentDef->MainInfo;
  // A copy of the units taken before the dialog, because the reference below follows any later
  // change.
  const StringList unitsBefore = *info.Units;

  // The same parent again: marked changed, without the note.
  WhenShown(SelClassDlg3, [] {
    TSelClassDlg3* dialog = SelClassDlg3;
    EXPECT_FALSE(dialog->ForNewDefinition);
    EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), kOutlinePage);
    ASSERT_NE(dialog->Outline1->currentItem(), nullptr);
    EXPECT_EQ(Text(dialog->Outline1->currentItem()->text(0)), "TGraphicControl");
    EXPECT_EQ(Text(dialog->ComboBox1->currentText()), "TGraphicControl");
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(window->ChangeParentClass, Qt::LeftButton);
  testing::Reactivate(window.get());
  EXPECT_TRUE(window->Modified);
  // Choosing the same parent again marks the definition changed but shows no note.
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(*info.Units, unitsBefore);

  // Cancel changes nothing.
  window->Modified = false;
  WhenShown(SelClassDlg3, [] { QTest::mouseClick(SelClassDlg3->CancelBtn, Qt::LeftButton); });
  QTest::mouseClick(window->ChangeParentClass, Qt::LeftButton);
  testing::Reactivate(window.get());
  EXPECT_FALSE(window->Modified);

  // Another parent, typed in the list view: the note, and the class's unit.
  WhenShown(SelClassDlg3, [] {
    TSelClassDlg3* dialog = SelClassDlg3;
    QTabBar* bar = dialog->TabbedNotebook1->tabBar();
    // The list page is reached by clicking the centre of its tab, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kListPage).center());
    dialog->ComboBox1->lineEdit()->selectAll();
    QTest::keyClick(dialog->ComboBox1, Qt::Key_Backspace);
    // The name is typed in lowercase; the window stores it as TPanel, in the catalogue's case.
    QTest::keyClicks(dialog->ComboBox1, "tpanel");
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  // The OK for the information note about the new parent.
  ui.AnswerMessage(mrOk);
  QTest::mouseClick(window->ChangeParentClass, Qt::LeftButton);
  testing::Reactivate(window.get());
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "New parent class",
                                           "Note that the parent class you selected may have "
                                           "different properties, methods, or events from the "
                                           "previous one.  You may need to alter this component "
                                           "definition accordingly."}}));
  EXPECT_EQ(info.ParentClassName, "TPanel");
  EXPECT_EQ(info.VCLAncestorName, "TPanel");
  EXPECT_EQ(Text(window->ParentClass->text()), "TPanel");
  // The new parent's unit is added at the end of the uses list, and the shown list follows it.
  EXPECT_EQ(info.Units->back(), "Extctrls");
  EXPECT_EQ(UnitLines(), *info.Units);
  // The sample definition keeps its 13 items, since changing the parent neither adds nor removes
  // inherited items.
  EXPECT_EQ(CurrentDef->Count, 13);  // no inherited items come or go
  EXPECT_TRUE(window->Modified);
}

TEST_F(MainWindowPageButtonsTest, InsertAndDeleteEditTheUsesList) {
  Open(testing::EmptyDefinition(folder));
  const OptionalList& units = CurrentDef->MainInfo.Units;
  // Only a name is asked for here, so the dialog's type and method kind boxes stay hidden.
  WhenShown(AskNameDlg, [] {
    TAskNameDlg* dialog = AskNameDlg;
    EXPECT_EQ(Text(dialog->windowTitle()), "Add unit to list");
    EXPECT_EQ(Text(dialog->Instructions->text()), "Enter the unit name:");
    EXPECT_EQ(Text(dialog->NewItemName->text()), "");
    EXPECT_FALSE(dialog->DataType->isVisible());
    EXPECT_FALSE(dialog->MethodKind->isVisible());
    // The name box filters what is typed: the blank and the "!" are dropped and the first letter
    // is capitalised, so the unit is listed as "Myunits".
    QTest::keyClicks(dialog->NewItemName, "my units!");  // filtered
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  PressOnUnitList(Qt::Key_Insert);
  EXPECT_EQ(*units, (StringList{"Classes", "Controls", "Myunits"}));
  EXPECT_EQ(UnitLines(), *units);
  EXPECT_TRUE(window->Modified);

  // A unit already listed, in any case, is not listed twice.
  window->Modified = false;
  AnswerNameDialog("CONTROLS");
  PressOnUnitList(Qt::Key_Insert);
  EXPECT_EQ(*units, (StringList{"Classes", "Controls", "Myunits"}));
  // Modified is set even though the list stays the same.
  EXPECT_TRUE(window->Modified);
  // Nor a reserved word, which no uses clause takes.
  window->Modified = false;
  // The OK for the reserved-word box is scripted before the name is answered.
  ui.AnswerMessage(mrOk);
  AnswerNameDialog("begin");
  PressOnUnitList(Qt::Key_Insert);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "Begin is a reserved word of Object Pascal."}}));
  EXPECT_EQ(units->size(), 3u);
  EXPECT_FALSE(window->Modified);
  // Nor a name whose digit was moved to its front.
  ui.AnswerMessage(mrOk);
  WhenShown(AskNameDlg, [] {
    // The digit reaches the front of "3Way" by moving it there after typing, so the filter does
    // not stop it at the keyboard.
    TypeDigitFirst(AskNameDlg->NewItemName, "3Way");
    QTest::mouseClick(AskNameDlg->OKBtn, Qt::LeftButton);
  });
  PressOnUnitList(Qt::Key_Insert);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "\"3Way\" is not a valid identifier: an identifier "
                                           "begins with a letter or an underscore, followed by "
                                           "letters, digits and underscores only."}}));
  EXPECT_EQ(units->size(), 3u);
  EXPECT_FALSE(window->Modified);
  // With these arguments the dialog adds nothing: the list stays at three units and Modified stays
  // false.
  AnswerNameDialog("Grids", "", "", false);
  PressOnUnitList(Qt::Key_Insert);
  EXPECT_EQ(units->size(), 3u);
  EXPECT_FALSE(window->Modified);

  // Delete asks about the chosen line.
  window->UnitList->setCurrentRow(0);
  // Answering No keeps Classes, the chosen first line.
  ui.AnswerMessage(mrNo);
  PressOnUnitList(Qt::Key_Delete);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Question("Delete Classes from unit list?")});
  EXPECT_EQ(units->size(), 3u);
  EXPECT_FALSE(window->Modified);
  // The same question, now answered Yes, removes the line from the definition and from the shown
  // list.
  ui.AnswerMessage(mrYes);
  PressOnUnitList(Qt::Key_Delete);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Question("Delete Classes from unit list?")});
  EXPECT_EQ(*units, (StringList{"Controls", "Myunits"}));
  EXPECT_EQ(UnitLines(), *units);
  EXPECT_TRUE(window->Modified);

  // Without a chosen line, or with another key, nothing happens.
  window->UnitList->clearSelection();
  // Delete with no chosen line, and a key the list does not handle, show no box and change
  // nothing.
  PressOnUnitList(Qt::Key_Delete);
  PressOnUnitList(Qt::Key_Home);
  EXPECT_EQ(units->size(), 2u);
  EXPECT_TRUE(NewBoxes().empty());
}

TEST_F(MainWindowPageButtonsTest, LimitingTheUnitNameCutsItToEightCharacters) {
  ComponentDef def = testing::EmptyDefinition(folder);
  def.MainInfo.UnitName = "GaugesAndDials";  // 14 characters
  Open(def);
  const MainInfoDef& info = CurrentDef->MainInfo;
  ASSERT_FALSE(window->UnitNameLimited->isChecked());

  // Checking the box cuts the name at once, "GaugesAndDials" to its first 8 characters, and stores
  // the cut name.
  ClickBox(window->UnitNameLimited);
  EXPECT_TRUE(info.LimitName);
  EXPECT_EQ(Text(window->UnitName->text()), "GaugesAn");
  EXPECT_EQ(info.UnitName, "GaugesAn");
  EXPECT_TRUE(window->Modified);
  ClickInto(window->UnitName);
  // The box now holds 8 characters at most, so "dX" typed at the end is not taken.
  QTest::keyClick(window->UnitName, Qt::Key_End);
  QTest::keyClicks(window->UnitName, "dX");
  EXPECT_EQ(info.UnitName, "GaugesAn");

  ClickBox(window->UnitNameLimited);
  EXPECT_FALSE(info.LimitName);
  // With the limit off, the cursor is still at the end, so "GaugesAn" plus "dDials" gives the full
  // 14 characters again.
  QTest::keyClicks(window->UnitName, "dDials");
  EXPECT_EQ(info.UnitName, "GaugesAndDials");

  // A definition with the limit gets it when its page is filled, and the
  // next one without it shows its long name whole.
  ComponentDef limited = testing::EmptyDefinition(folder);
  limited.MainInfo.LimitName = true;
  Open(limited);
  EXPECT_TRUE(window->UnitNameLimited->isChecked());
  EXPECT_EQ(window->UnitName->maxLength(), 8);
  // Filling the page from a definition just read sets the limit without marking anything changed.
  EXPECT_FALSE(window->Modified);  // a definition just read is unchanged
  // The next definition has no limit, so the check box and the name's length limit do not carry
  // over from the one before.
  Open(def);
  EXPECT_FALSE(window->UnitNameLimited->isChecked());
  EXPECT_EQ(Text(window->UnitName->text()), "GaugesAndDials");
  EXPECT_EQ(CurrentDef->MainInfo.UnitName, "GaugesAndDials");
}

TEST_F(MainWindowPageButtonsTest, ThePropertyEditorButtonChoosesAnEditorForAShownProperty) {
  Open(testing::SampleDefinition());
  ClickLine(kPropertiesPage, "Caption : TCaption");  // inherited and unpublished
  ui.AnswerMessage(mrOk);
  // For a hidden property only the information box appears, and no editor dialog opens.
  ExpectNoDialog([this] { QTest::mouseClick(window->PropEditorBtn, Qt::LeftButton); });
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "You cannot select a custom property editor for a "
                                           "hidden property."}}));
  EXPECT_FALSE(window->Modified);

  ClickLine(kPropertiesPage, "Zeta : Integer");
  // Builds the dialog's answer: it checks that the dialog shows the chosen property and still has
  // the default editor, fills in a unit and a class, then presses OK or Cancel.
  auto answer = [](bool ok) {
    return [ok] {
      TPropEditorDlg* dialog = PropEditorDlg;
      EXPECT_EQ(Text(dialog->PropertyDescr->text()), "Zeta : Integer");
      EXPECT_EQ(dialog->RadioGroup1->ItemIndex(), 0);  // the default editor so far
      QTest::keyClicks(dialog->UnitName, "ZetaEdit");
      QTest::keyClicks(dialog->ClassName, "TZetaEditor");
      QTest::mouseClick(ok ? dialog->OKBtn : dialog->CancelBtn, Qt::LeftButton);
    };
  };
  // A zero-delay timer fires only once events are processed, so the watcher for the dialog starts
  // from within the event loop that the click runs.
  QTimer::singleShot(0, [this, answer] { WhenShown(PropEditorDlg, answer(false)); });
  QTest::mouseClick(window->PropEditorBtn, Qt::LeftButton);
  testing::Reactivate(window.get());
  // Cancel keeps the default editor, even though a unit and a class were typed.
  EXPECT_TRUE(Item(1).Prop.Editor.DefEdit);
  EXPECT_FALSE(window->Modified);

  QTimer::singleShot(0, [this, answer] { WhenShown(PropEditorDlg, answer(true)); });
  QTest::mouseClick(window->PropEditorBtn, Qt::LeftButton);
  testing::Reactivate(window.get());
  const EditorDef& editor = Item(1).Prop.Editor;
  // EC receives the text of the dialog's UnitName box and EU that of its ClassName box.
  EXPECT_FALSE(editor.DefEdit);
  EXPECT_EQ(editor.EC, "ZetaEdit");
  EXPECT_EQ(editor.EU, "TZetaEditor");
  EXPECT_TRUE(window->Modified);
  // The editor's unit is added to the end of the uses list.
  EXPECT_EQ(*CurrentDef->MainInfo.Units, (StringList{"Classes", "Controls", "Graphics", "ZetaEdit"}));
  EXPECT_EQ(UnitLines(), *CurrentDef->MainInfo.Units);
}

TEST_F(MainWindowPageButtonsTest, TheObjectBoxesAskOnlyWhenTheUserClicksAgainstTheType) {
  ComponentDef def = testing::EmptyDefinition(folder);
  // Two plain variables and two object variables that are also sub-components; each one's type
  // decides which question its boxes ask.
  for (auto [name, type, object, sub] :
       {std::tuple{"Count", "Integer", false, false}, std::tuple{"Font", "TFont", true, true},
        std::tuple{"List", "TStringList", false, false}, std::tuple{"Timer", "TTimer", true, true}}) {
    ItemDef item;
    InitVariableItem(item, name);
    item.Var.DataType = type;
    item.Var.IsObject = object;
    item.Var.IsSubComponent = sub;
    // Count is raised first, so the items are numbered 1 to 4.
    def.Item(++def.Count) = item;
  }
  Open(def);
  struct Case {
    const char* line;
    QCheckBox* box;
    int answer;  // mrNone: no question
    const char* question;
    bool object, sub;  // afterwards, in the boxes and the item
  };
  // The cases run in order on the same items, so each starts from the state the one before left;
  // for example, Count is an object after the second case, so the third case unchecks it without a
  // question.
  const Case cases[] = {
      {"Count : Integer", window->VariableIsObject, mrNo,
       "Integer is not an object type.  Are you sure you want to check this box?", false, false},
      {"Count : Integer", window->VariableIsObject, mrYes,
       "Integer is not an object type.  Are you sure you want to check this box?", true, false},
      {"Count : Integer", window->VariableIsObject, mrNone, nullptr, false, false},
      {"Count : Integer", window->VariableIsSubComponent, mrNo,
       "Integer is not an object type.  Are you sure you want to check this box?", false, false},
      {"Font : TFont", window->VariableIsObject, mrNo,
       "TFont is a Delphi object type.  Are you sure you want to un-check this box?", true, true},
      // Yes clears the sub-component too.
      {"Font : TFont", window->VariableIsObject, mrYes,
       "TFont is a Delphi object type.  Are you sure you want to un-check this box?", false, false},
      {"List : TStringList", window->VariableIsSubComponent, mrYes,
       "TStringList is a Delphi object type, but not a component type.  Are you sure you want to "
       "check this box?",
       true, true},
      {"Timer : TTimer", window->VariableIsSubComponent, mrNo,
       "TTimer is a Delphi component type.  Are you sure you want to un-check this box?", true, true},
      {"Timer : TTimer", window->VariableIsSubComponent, mrYes,
       "TTimer is a Delphi component type.  Are you sure you want to un-check this box?", true, false},
      {"Timer : TTimer", window->VariableIsSubComponent, mrNone, nullptr, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + Text(c.box->text()));
    ClickLine(kVariablesPage, c.line);
    // The flag is cleared only after the line is clicked, so that only the box click can set it.
    window->Modified = false;
    // An answer is scripted only where a question is expected; otherwise any box that appeared
    // would show up in NewBoxes and fail the comparison.
    if (c.question) ui.AnswerMessage(c.answer);
    ClickBox(c.box);
    const std::vector<Box> expected =
        c.question ? std::vector<Box>{Question(c.question)} : std::vector<Box>{};
    EXPECT_EQ(NewBoxes(), expected);
    EXPECT_TRUE(window->Modified);  // set before the question
    // PageItemIndex holds the number of the item the Variables page shows.
    const VariableDef& var = CurrentDef->Item(PageItemIndex[kVariablesPage]).Var;
    EXPECT_EQ(var.IsObject, c.object);
    EXPECT_EQ(var.IsSubComponent, c.sub);
    EXPECT_EQ(window->VariableIsObject->isChecked(), c.object);
    EXPECT_EQ(window->VariableIsSubComponent->isChecked(), c.sub);
    // An object variable has its default box disabled and shows the label about creating and
    // freeing it; a plain one has the reverse.
    EXPECT_EQ(window->VariableDefault->isEnabled(), !c.object);
    EXPECT_EQ(window->VarCreateFreeLabel->isHidden(), !c.object);
  }
}

}  // namespace
}  // namespace tarnholt
