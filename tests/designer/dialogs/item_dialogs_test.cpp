// The small item dialogs: read or write method, two buttons, the link with a
// sub-component property, the property editor choice and the other options.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "designer/dialogs/link_property_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/entries/copyright_combo.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/window_placement.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::AppendItem;
using testing::Items;
using testing::Shown;
using testing::Text;
using Lines = std::vector<std::string>;

// Choose takes the group's radio buttons in the order findChildren returns them and clicks the one
// at the index through ClickBox.
class ItemDialogsTest : public testing::DialogTest {
 protected:
  // Chooses a radio group's button as the user's click does.
  static void Choose(RadioGroup* group, int index) {
    auto buttons = group->findChildren<QRadioButton*>();
    testing::ClickBox(buttons.at(index));
  }
};

TEST_F(ItemDialogsTest, ReadOrWriteMethodIsMarkedInTheCopyOfTheProperty) {
  TPropReadWriDlg dialog(nullptr, ui);
  EXPECT_EQ(Text(dialog.EditReadBtn->text()), "Edit property's &read method");
  EXPECT_EQ(Text(dialog.EditWriteBtn->text()), "Edit property's &write method");
  // The caption is built from this name, "Property Size" after the run.
  InitPropertyItem(dialog.PropItem, "Size");
  // EditRead starts true so the first run shows the write button clearing it.
  dialog.PropItem.Prop.EditRead = true;
  // Either edit button ends the dialog with mrOk and marks which method was chosen in the dialog's
  // own PropItem.
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.EditWriteBtn); }), mrOk);
  EXPECT_EQ(dialog.Caption(), "Property Size");
  EXPECT_FALSE(dialog.PropItem.Prop.EditRead);
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.EditReadBtn); }), mrOk);
  EXPECT_TRUE(dialog.PropItem.Prop.EditRead);
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.CancelBtn); }), mrCancel);
}

TEST_F(ItemDialogsTest, TwoButtonsTellWhichEndedIt) {
  TTwoButtonDlg dialog(nullptr, ui);
  dialog.SetCaption("Edit global declarations");
  dialog.TopBtn->setText("Top of interface");
  dialog.BottomBtn->setText("Top of implementation");
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.TopBtn); }), mrOk);
  EXPECT_TRUE(dialog.TopChosen);
  // Every use starts with no choice.
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.CancelBtn); }), mrCancel);
  EXPECT_FALSE(dialog.TopChosen);
  dialog.TopChosen = true;
  // Bottom ends the run with mrOk and TopChosen false, whatever it held before.
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.BottomBtn); }), mrOk);
  EXPECT_FALSE(dialog.TopChosen);
}

// A dialog whose caption, set by its caller, needs more room in the title bar
// than its designed width opens wider, its controls in the middle as they
// were; a short caption brings the designed size back.
TEST_F(ItemDialogsTest, ALongCaptionWidensADialogAboutItsMiddle) {
  TTwoButtonDlg dialog(nullptr, ui);
  // The designed size is taken before any caption is set, to compare with after each run.
  const QSize designed = dialog.size();
  // A control's centre measured from the dialog's middle; it stays the same when the dialog grows
  // equally on both sides.
  const auto centreLeft = [&](const QWidget* control) {
    return control->geometry().center().x() - dialog.width() / 2;
  };
  const int topCentre = centreLeft(dialog.TopBtn);
  const int cancelCentre = centreLeft(dialog.CancelBtn);

  // The long title is set directly on the window; the widening happens when the dialog is shown.
  dialog.setWindowTitle("Edit global declarations");
  int shownWidth = 0;
  EXPECT_EQ(Run(dialog, [&] {
              // Read inside the run, while the dialog is shown at its widened size.
              shownWidth = dialog.width();
              Click(dialog.TopBtn);
            }),
            mrOk);
  EXPECT_GE(shownWidth, WidthForCaption(dialog));
  EXPECT_GT(shownWidth, designed.width());
  EXPECT_EQ(dialog.height(), designed.height());
  // Within one pixel, since the centre and half the width are whole pixels.
  EXPECT_NEAR(centreLeft(dialog.TopBtn), topCentre, 1);
  EXPECT_NEAR(centreLeft(dialog.CancelBtn), cancelCentre, 1);

  // A short caption: the next showing gives back the designed size and the top button's designed
  // geometry.
  dialog.SetCaption("Two");
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.CancelBtn); }), mrCancel);
  EXPECT_EQ(dialog.size(), designed);
  EXPECT_EQ(dialog.TopBtn->geometry(), QRect(20, 14, 220, 26));
}

TEST_F(ItemDialogsTest, ALinkNeedsASubComponentPropertyAndOffersTheSubComponents) {
  ItemDef item;
  // Two sub-component objects and an Integer that is neither, appended in the order Timer2, Count,
  // Edit1.
  for (auto [name, type, sub] : {std::tuple{"Timer2", "TTimer", true}, {"Count", "Integer", false},
                                 {"Edit1", "TEdit", true}}) {
    InitVariableItem(item, name);
    item.Var.DataType = type;
    item.Var.IsObject = sub;
    item.Var.IsSubComponent = sub;
    AppendItem(*CurrentDef, item);
  }
  TLinkPropertyDlg dialog(nullptr, ui);
  EXPECT_EQ(dialog.Caption(), "Link new property with sub-component property");
  EXPECT_EQ(Text(dialog.HelpBtn->text()), "Sub-comp &help");
  dialog.Explanation->setText("Caption links with");
  // Left-over text that the dialog clears when shown.
  dialog.SubcompProp->setText("left over");
  // Answers the one box, shown when OK is pressed with the property name empty.
  ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    EXPECT_TRUE(dialog.SubcompProp->text().isEmpty());
    // Only the sub-components, sorted by name, Edit1 before Timer2 although appended after it;
    // Count is not offered.
    EXPECT_EQ(Items(dialog.SubcompName), (Lines{"Edit1", "Timer2"}));
    EXPECT_EQ(dialog.SubcompName->currentIndex(), 0);
    // Help looks up a keyword in the Delphi help file made from the chosen sub-component's type,
    // "TEdit component" for Edit1.
    Click(dialog.HelpBtn);
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    // Down moves the choice to Timer2, the second entry.
    QTest::keyClick(dialog.SubcompName, Qt::Key_Down);
    QTest::keyClicks(dialog.SubcompProp, "Interval");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Text(dialog.SubcompName->currentText()), "Timer2");
  EXPECT_EQ(Text(dialog.SubcompProp->text()), "Interval");
  // The box comes from the first OK, pressed with the property name still empty.
  EXPECT_EQ(Boxes(), std::vector<Shown>{Information("You have not entered a property name.")});
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::KeywordRequest("DELPHI.HLP", "TEdit component")});
}

class PropEditorDlgTest : public ItemDialogsTest {
 protected:
  // Four properties with editor names: one pair empty, one unit name differing from another only
  // in case, and one class named twice, so the lists show empty names and duplicates left out.
  PropEditorDlgTest() {
    ItemDef item;
    const char* editors[][2] = {{"ColEdit", "TColEditor"}, {"", ""}, {"coledit", "TSizeEditor"},
                                {"AEdits", "TColEditor"}};
    int n = 0;
    for (auto& [unit, editorClass] : editors) {
      InitPropertyItem(item, "P" + std::to_string(++n));
      item.Prop.Editor.EC = unit;
      item.Prop.Editor.EU = editorClass;
      AppendItem(*CurrentDef, item);
    }
  }
  TPropEditorDlg dialog{nullptr, ui};
};

TEST_F(PropEditorDlgTest, ShowsTheChoiceAndOffersTheEditorsOfTheOtherProperties) {
  EXPECT_EQ(dialog.Caption(), "Property editor options");
  EXPECT_EQ(Text(dialog.RadioGroup1->ItemText(0)), "Use default property editor");
  EXPECT_EQ(Text(dialog.RadioGroup1->ItemText(1)), "Use custom property editor specified below");
  EXPECT_EQ(Text(dialog.ApplyCheckBox->text()), "Apply to all properties of this type");
  dialog.PropertyDescr->setText("Size : Integer");
  dialog.EditorChoice.DefEdit = true;
  dialog.EditorChoice.All = true;
  dialog.EditorChoice.EC = "OldUnit";
  dialog.EditorChoice.EU = "TOld";
  EXPECT_EQ(Run(dialog, [&] {
              // Sorted, with the empty pair dropped and coledit dropped as a case-different
              // duplicate of ColEdit; TColEditor appears once.
              EXPECT_EQ(Items(dialog.UnitName), (Lines{"AEdits", "ColEdit"}));
              EXPECT_EQ(Items(dialog.ClassName), (Lines{"TColEditor", "TSizeEditor"}));
              EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 0);
              EXPECT_FALSE(dialog.ApplyCheckBox->isChecked());  // only for a custom editor
              // The edit texts come from EditorChoice rather than from the list, even while the
              // default editor is chosen.
              EXPECT_EQ(Text(dialog.UnitName->currentText()), "OldUnit");
              EXPECT_EQ(Text(dialog.ClassName->currentText()), "TOld");
              Click(dialog.CancelBtn);
            }),
            mrCancel);
  // The same choice with the custom editor: the radio group and the apply box now show it.
  dialog.EditorChoice.DefEdit = false;
  EXPECT_EQ(Run(dialog, [&] {
              EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 1);
              EXPECT_TRUE(dialog.ApplyCheckBox->isChecked());
              EXPECT_EQ(Items(dialog.UnitName).size(), 2u);  // filled afresh
              Click(dialog.HelpBtn);
              Click(dialog.CancelBtn);
            }),
            mrCancel);
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 210)});
}

TEST_F(PropEditorDlgTest, ACustomEditorNeedsBothNamesAndTheDefaultKeepsThem) {
  // An empty choice, so both names start blank.
  dialog.EditorChoice = EditorDef{};
  dialog.EditorChoice.DefEdit = true;
  // Answers the one refusal, when OK is pressed with only the unit name given.
  ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    Choose(dialog.RadioGroup1, 1);
    // The dot and blank are refused as keys, leaving MyUnit1, as the check after the run shows.
    QTest::keyClicks(dialog.UnitName, "My.Unit 1");
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    // Back to the default editor before the class name is typed, and typing it chooses the custom
    // editor again.
    Choose(dialog.RadioGroup1, 0);
    QTest::keyClicks(dialog.ClassName, "TGaugeEditor");
    // Typing the second name chooses the custom editor again.
    EXPECT_EQ(dialog.RadioGroup1->ItemIndex(), 1);
    // With the default chosen at OK, both names and the apply flag are still kept.
    Choose(dialog.RadioGroup1, 0);
    testing::ClickBox(dialog.ApplyCheckBox);
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Boxes(), std::vector<Shown>{Information(
                         "You have not provided the unit and class names for the editor.")});
  EXPECT_TRUE(dialog.EditorChoice.DefEdit);
  EXPECT_TRUE(dialog.EditorChoice.All);
  EXPECT_EQ(dialog.EditorChoice.EC, "MyUnit1");
  EXPECT_EQ(dialog.EditorChoice.EU, "TGaugeEditor");
}

TEST_F(PropEditorDlgTest, EditorNamesTakeIdentifierKeysOnlyAndAreCutToTheirField) {
  dialog.EditorChoice.DefEdit = false;
  // Forty characters, more than the class field takes; 32 are kept.
  const std::string longName(40, 'X');
  const int result = Run(dialog, [&] {
    // Minus, plus and blank are refused as keys, so the box reads Ab_9.
    QTest::keyClicks(dialog.UnitName, "Ab_9-+ ");
    // Backspace is taken and removes the 9.
    QTest::keyClick(dialog.UnitName, Qt::Key_Backspace);
    QTest::keyClick(dialog.UnitName, Qt::Key_A, Qt::ControlModifier);  // not even select all
    QTest::keyClicks(dialog.UnitName, "c");
    EXPECT_EQ(Text(dialog.UnitName->currentText()), "Ab_c");
    QTest::keyClicks(dialog.ClassName, longName.c_str());
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_FALSE(dialog.EditorChoice.DefEdit);
  EXPECT_EQ(dialog.EditorChoice.EC, "Ab_c");
  EXPECT_EQ(dialog.EditorChoice.EU.str(), std::string(32, 'X'));
}

// A name typed with a digit moved to its front, or a reserved word, keeps
// the dialog open, whichever editor is chosen: the names still ask for it.
TEST_F(PropEditorDlgTest, EditorNamesMustBeIdentifiersAndNoReservedWords) {
  dialog.EditorChoice.DefEdit = false;
  // Three answers: one for the unit name, then one for the reserved class name under each editor
  // choice.
  for (int i = 0; i < 3; ++i) ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    QTest::keyClicks(dialog.UnitName, "X2Edits");
    // Home then Delete removes the leading X, leaving the unit name 2Edits with a digit in front.
    QTest::keyClick(dialog.UnitName, Qt::Key_Home);
    QTest::keyClick(dialog.UnitName, Qt::Key_Delete);
    QTest::keyClicks(dialog.ClassName, "TEditor");
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    // Cleared with setEditText, since Ctrl+A does not select all in these boxes.
    dialog.UnitName->setEditText("");
    QTest::keyClicks(dialog.UnitName, "Edits2");
    dialog.ClassName->setEditText("");
    QTest::keyClicks(dialog.ClassName, "Type");
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    Choose(dialog.RadioGroup1, 0);
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    dialog.ClassName->setEditText("");
    QTest::keyClicks(dialog.ClassName, "TTypeEditor");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  const char* kWhy = " is not a valid identifier: an identifier begins with a letter or an "
                     "underscore, followed by letters, digits and underscores only.";
  const Shown reserved = Information("Type is a reserved word of Object Pascal.");
  EXPECT_EQ(Boxes(), (std::vector<Shown>{Information(std::string("\"2Edits\"") + kWhy), reserved,
                                         reserved}));
  EXPECT_EQ(dialog.EditorChoice.EC, "Edits2");
  EXPECT_EQ(dialog.EditorChoice.EU, "TTypeEditor");
}

// The component unit uses a custom editor's unit and registers its class:
// neither may be a name the unit has for itself. The default editor
// registers nothing, so it keeps any names.
TEST_F(PropEditorDlgTest, ACustomEditorIsNeitherTheComponentsUnitNorAClassItsUnitNames) {
  // The component's unit, class and parent class names, plus the events added below, are the names
  // an editor may not take.
  MainInfoDef& info = CurrentDef->MainInfo;
  info.UnitName = "Dials";
  info.NewClassName = "TDial";
  info.ParentClassName = "TGraphicControl";
  ItemDef turn;
  InitNewEventItem(turn, "OnTurn");
  // An argument list of its own gives OnTurn an event type, which the refusal names as TTurnEvent.
  turn.NewEvent.Arglist = "(Sender : TObject; Angle : Integer)";
  AppendItem(*CurrentDef, turn);
  ItemDef notify;
  InitNewEventItem(notify, "OnStop");
  notify.NewEvent.Arglist = "(Sender : TObject)";  // a TNotifyEvent, no type of its own
  AppendItem(*CurrentDef, notify);

  dialog.EditorChoice = EditorDef{};
  dialog.EditorChoice.DefEdit = false;
  // Only the keys the boxes take: End, Backspaces, the name.
  auto retype = [](QComboBox* box, const std::string& text) {
    QTest::keyClick(box, Qt::Key_End);
    // One Backspace for each character, counting from the end, clears the box without select-all.
    for (int n = static_cast<int>(box->currentText().size()); n > 0; --n)
      QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromStdString(text));
  };
  const char* refusedClasses[] = {"tdial", "TTurnEvent", "TGraphicControl"};
  // One answer for the unit refusal and one for each refused class.
  for (std::size_t i = 0; i < 1 + std::size(refusedClasses); ++i) ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    // Lower-case dials is refused as the unit Dials, and tdial below as the class TDial: the
    // comparison ignores case.
    retype(dialog.UnitName, "dials");
    retype(dialog.ClassName, "TFaceEditor");
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    retype(dialog.UnitName, "DialEdit");
    for (const char* refused : refusedClasses) {
      retype(dialog.ClassName, refused);
      Click(dialog.OKBtn);
      EXPECT_TRUE(dialog.isVisible()) << refused;
    }
    // TStopEvent is taken: OnStop's argument list gives it no event type of its own.
    retype(dialog.ClassName, "TStopEvent");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  const std::string why = ", and the component unit would take it for that, not for the editor.  "
                          "Give the editor a class name of its own.";
  EXPECT_EQ(Boxes(),
            (std::vector<Shown>{
                Information("dials is the component's own unit, so it cannot be the editor unit.  "
                            "Name the unit that holds the editor class."),
                Information("tdial has the name of the component class" + why),
                Information("TTurnEvent has the name of the type of the new event OnTurn" + why),
                Information("TGraphicControl has the name of the parent class" + why)}));
  EXPECT_EQ(dialog.EditorChoice.EC, "DialEdit");
  EXPECT_EQ(dialog.EditorChoice.EU, "TStopEvent");

  // Chosen as the default editor, the component's class is kept.
  const int kept = Run(dialog, [&] {
    // The component's own class, refused for a custom editor, is kept once the default editor is
    // chosen.
    retype(dialog.ClassName, "TDial");
    Choose(dialog.RadioGroup1, 0);
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(kept, mrOk);
  EXPECT_TRUE(dialog.EditorChoice.DefEdit);
  EXPECT_EQ(dialog.EditorChoice.EU, "TDial");
}

TEST_F(ItemDialogsTest, OtherOptionsKeepTypedCopyrightLinesAndTheCodeViewChoice) {
  TOtherOptionsDlg dialog(nullptr, ui);
  EXPECT_EQ(dialog.Caption(), "Other options");
  EXPECT_EQ(Text(dialog.CodeViewOptions->title()), "Code viewing options...");
  EXPECT_EQ(Text(dialog.CodeViewOptions->ItemText(0)), "Ask whether to display code after generating");
  EXPECT_EQ(Text(dialog.CodeViewOptions->ItemText(1)), "Always display code after generating");
  EXPECT_EQ(Text(dialog.CodeViewOptions->ItemText(2)), "Never display code after generating");
  // The text set before the run is where typing starts; the typed words are appended to it.
  dialog.DefaultCopyright->setEditText("Copyright by me");
  dialog.CodeViewOptions->SetItemIndex(1);
  int result = Run(dialog, [&] {
    dialog.DefaultCopyright->setFocus();
    // The trailing blanks are dropped on OK, as the stored line shows.
    QTest::keyClicks(dialog.DefaultCopyright, " and you  ");
    // Index 2 is "Never display code after generating".
    Choose(dialog.CodeViewOptions, 2);
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Text(dialog.DefaultCopyright->currentText()), "Copyright by me and you");
  EXPECT_EQ(dialog.CodeViewOptions->ItemIndex(), 2);
  result = Run(dialog, [&] {
    // The accepted line has been added as the list's last item.
    EXPECT_EQ(Items(dialog.DefaultCopyright).back(), "Copyright by me and you");
    Click(dialog.HelpBtn);
    // Escape in the combo ends the dialog with mrCancel.
    QTest::keyClick(dialog.DefaultCopyright, Qt::Key_Escape);
  });
  EXPECT_EQ(result, mrCancel);
  // One request, from Help in the second run: a topic in the application help file.
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 220)});
}

}  // namespace
}  // namespace tarnholt
