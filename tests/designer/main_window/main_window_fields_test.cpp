// The main window's fields driven with real keys and clicks: what each
// change stores and in which width, Modified, the boxes' enabled states,
// and the checks made when a field is left.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QToolButton>

#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "definition/uses_list.h"
#include "generation/definition_check.h"
#include "tests/designer/main_window/main_window_driver.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Text;

// Appended to the six letters of "Needle", this gives 46 characters, more than the 32 a property
// name field holds, so the tests can see where the cut falls.
const std::string k40 = "Abcdefghijklmnopqrstuvwxyz0123456789ABCD";  // 40 characters

// Builds the box the window shows when a required field is left empty: an information box with no
// caption. For example, Missing("data type") gives "You have not entered a data type.".
Box Missing(const std::string& what) {
  return {MsgType::Information, "", "You have not entered a " + what + "."};
}

// Adds one helper to the driving fixture. It reads the read and write method boxes of the property
// page as the user sees them, apart from what the definition stores.
class MainWindowFieldsTest : public testing::MainWindowDriving {
 public:
  // The states of the property page's boxes: checked and enabled.
  struct Boxes {
    // The order is read checked, read enabled, write checked, write enabled, and every brace list
    // in the tests follows it. So {true, true, false, false} means the read box is checked and
    // usable, and the write box is unchecked and locked.
    bool readChecked, readEnabled, writeChecked, writeEnabled;
    bool operator==(const Boxes&) const = default;
  };
  // Reads the widgets themselves, not PropertyDef. The tests compare RM and WM separately, so a
  // box and its stored flag can each be checked.
  Boxes MethodBoxes() const {
    return {window->UseReadMethod->isChecked(), window->UseReadMethod->isEnabled(),
            window->UseWriteMethod->isChecked(), window->UseWriteMethod->isEnabled()};
  }
};

using testing::ClickBox;

// Booleans stream as 1 or 0, so a failure prints, for example, "read 10 write 10" for {true,
// false, true, false}. That keeps the four flags readable in a gtest message.
std::ostream& operator<<(std::ostream& out, const MainWindowFieldsTest::Boxes& b) {
  return out << "read " << b.readChecked << b.readEnabled << " write " << b.writeChecked
             << b.writeEnabled;
}

// Types into every field of a freshly added property and checks, after each key, what is stored,
// how wide it may be and whether Modified is set.
TEST_F(MainWindowFieldsTest, APropertysFieldsStoreAsTheyAreTyped) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  // Add answers the name dialog with the name and the type, clicks Add, then makes the window
  // active again. The checks that follow expect the new line to be chosen and the list to hold the
  // focus.
  Add("Needle", "Integer");
  ASSERT_EQ(CurrentDef->Count, 1);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->PropListBox->Lines(), std::vector<std::string>{"Needle : Integer"});
  EXPECT_EQ(window->PropListBox->ItemIndex(), 0);
  EXPECT_TRUE(IsActive(window->PropListBox));
  EXPECT_TRUE(window->PropName->isEnabled());

  // Each key stores, after SetModified; the box takes no more than the
  // field holds, so it shows what is stored.
  window->Modified = false;
  // The expected text below shows the filter at work: the typed blank is dropped, the first letter
  // is raised, and the 32-character limit stops the rest.
  Retype(window->PropName, "needle " + k40);
  EXPECT_TRUE(window->Modified);
  // 46 characters cut to 32 keep "Needle" and the first 26 of k40, which is
  // "NeedleAbcdefghijklmnopqrstuvwxyz". The field, the stored name and the variable name all hold
  // this same text.
  const std::string cut = ("Needle" + k40).substr(0, 32);  // filtered as typed
  EXPECT_EQ(Text(window->PropName->text()), cut);
  EXPECT_EQ(Item(1).Prop.Name.str(), cut);
  // The variable-name field shows the backing field as "F" followed by the stored name, and it
  // follows each key.
  EXPECT_EQ(Text(window->PropVarName->text()), "F" + cut);
  Leave();  // rewrites the line in place
  EXPECT_EQ(window->PropListBox->Line(0), cut + " : Integer");
  // Puts the short name back and leaves the field, so the later line checks read "Needle : ...".
  Retype(window->PropName, "Needle");
  Leave();

  // Modified is cleared just before each edit, so the EXPECT_TRUE after it proves that this very
  // edit set it.
  window->Modified = false;
  Retype(window->PropType, "String");
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(Item(1).Prop.PropType, "String");
  Leave();
  EXPECT_EQ(window->PropListBox->Line(0), "Needle : String");

  Retype(window->PropDefault, "Hello");
  EXPECT_EQ(Item(1).Prop.PropDefault, "Hello");
  // Cleared after typing but before leaving. The EXPECT_FALSE below then shows that the quoting
  // done on leaving does not count as a change.
  window->Modified = false;
  Leave();  // a string's value is quoted, without marking the definition changed
  EXPECT_EQ(Text(window->PropDefault->currentText()), "'Hello'");
  EXPECT_EQ(Item(1).Prop.PropDefault, "'Hello'");
  EXPECT_FALSE(window->Modified);

  // 70 characters are typed but only 65 are stored, which is the width of the description fields
  // in the width table.
  Retype(window->PropDescription, std::string(70, 'd'));
  EXPECT_EQ(Item(1).Descr.str(), std::string(65, 'd'));
  EXPECT_TRUE(window->Modified);

  // ClickBox toggles a check box by mouse, and each toggle is stored at once in RM or WM.
  ClickBox(window->UseReadMethod);
  EXPECT_TRUE(Item(1).Prop.RM);
  ClickBox(window->UseWriteMethod);
  EXPECT_TRUE(Item(1).Prop.WM);
  // A plain property reads "published". The same label reads "public" once the property is
  // read-only and "hidden" once it is unpublished.
  EXPECT_EQ(Text(window->PropVisibilityLabel->text()), "published");
  // No message box at all was shown. No answers were queued either, so TearDown's check that every
  // answer was used also holds.
  EXPECT_TRUE(NewBoxes().empty());
}

TEST_F(MainWindowFieldsTest, ThePropertyBoxesKeepTheAccessMethodsInStep) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Level", "Integer");
  // A reference into the current definition, so each check reads what the window has just stored.
  const PropertyDef& prop = Item(1).Prop;
  ClickBox(window->UseReadMethod);
  ClickBox(window->UseWriteMethod);
  ASSERT_TRUE(prop.RM && prop.WM);

  // Read-only: no write method, no property editor.
  window->Modified = false;
  // Making the property read-only clears WM and locks the write box, as the expected box states
  // show.
  ClickBox(window->ReadOnly);
  EXPECT_TRUE(window->Modified);
  EXPECT_TRUE(prop.RO);
  EXPECT_FALSE(prop.WM);
  EXPECT_EQ(MethodBoxes(), (Boxes{true, true, false, false}));
  EXPECT_FALSE(window->PropEditorBtn->isEnabled());
  EXPECT_EQ(Text(window->PropVisibilityLabel->text()), "public");
  // Clearing read-only frees the write box but leaves WM off for a plain property. An array
  // property and a linked one get their write method back, as later steps show.
  ClickBox(window->ReadOnly);
  EXPECT_FALSE(prop.RO);
  EXPECT_EQ(MethodBoxes(), (Boxes{true, true, false, true}));  // the write box stays unchecked
  EXPECT_TRUE(window->PropEditorBtn->isEnabled());

  // Inherited: the parent's methods and kind.
  ClickBox(window->InheritedProp);
  EXPECT_TRUE(prop.IN);
  EXPECT_FALSE(prop.RM);
  EXPECT_EQ(MethodBoxes(), (Boxes{false, false, false, false}));
  EXPECT_FALSE(window->PropSpecialCombo->isEnabled());
  EXPECT_EQ(Text(window->PropSpecialCombo->currentText()), "None");
  EXPECT_EQ(Text(window->PropVarName->text()), "");
  // Unpublishing is toggled on and off while the property is inherited, before inheriting is
  // cleared again.
  ClickBox(window->UnpublishProp);
  EXPECT_TRUE(prop.Hide);
  EXPECT_EQ(Text(window->PropVisibilityLabel->text()), "hidden");
  ClickBox(window->UnpublishProp);
  // When no longer inherited, both boxes are usable but unchecked. The variable name comes back as
  // "F" plus the name.
  ClickBox(window->InheritedProp);
  EXPECT_FALSE(prop.IN);
  EXPECT_EQ(MethodBoxes(), (Boxes{false, true, false, true}));
  EXPECT_TRUE(window->ReadOnly->isEnabled());
  EXPECT_TRUE(window->PropSpecialCombo->isEnabled());
  EXPECT_EQ(Text(window->PropVarName->text()), "FLevel");

  // An indexed kind locks both methods on; an owned object frees the write box.
  struct Case {
    const char* row;
    PropSpecialType kind;
    Boxes boxes;
    const char* varName;
  };
  // Leaving a class type of the catalogue sets the kind by itself: TFont chooses automatic create
  // and free.
  Retype(window->PropType, "TFont");
  Leave();
  EXPECT_EQ(prop.SP, psObjectAutoCreate);  // the type decides the kind
  EXPECT_EQ(Text(window->PropSpecialCombo->currentText()), "Object type (auto create and free)");
  // The rows run in order, each from the state the one before left. An indexed kind checks and
  // locks both boxes and empties the variable name. The manual object kind then leaves the write
  // box free but unchecked, and automatic create checks both again.
  const Case cases[] = {
      {"Index with [I, J : Longint]", psIndexedIJ, {true, false, true, false}, ""},
      {"Object type (value to be assigned)", psObjectManualCreate, {true, true, false, true}, "FLevel"},
      {"Object type (auto create and free)", psObjectAutoCreate, {true, true, true, true}, "FLevel"},
      {"Index with [S : String]", psIndexedString, {true, false, true, false}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    window->Modified = false;
    PickRow(window->PropSpecialCombo, c.row);
    EXPECT_TRUE(window->Modified);
    EXPECT_EQ(prop.SP, c.kind);
    EXPECT_EQ(MethodBoxes(), c.boxes);
    // The stored flags must match the checked states of the boxes for every row, not only the
    // widgets.
    EXPECT_EQ(prop.RM, c.boxes.readChecked);
    EXPECT_EQ(prop.WM, c.boxes.writeChecked);
    EXPECT_EQ(Text(window->PropVarName->text()), c.varName);
  }
  // An array property made read-only and then writable again writes through
  // its method, as before.
  ClickBox(window->ReadOnly);
  EXPECT_FALSE(prop.WM);
  ClickBox(window->ReadOnly);
  EXPECT_TRUE(prop.WM);
  EXPECT_EQ(MethodBoxes(), (Boxes{true, false, true, false}));
  // A component class of the catalogue leads to the component-link kind.
  Retype(window->PropType, "TButton");
  Leave();
  EXPECT_EQ(prop.SP, psLinkComponent);
  // Passing through an indexed kind and back to the link kind ends with the write box free but
  // unchecked, the same as the manual object kind.
  PickRow(window->PropSpecialCombo, "Index with [I : Longint]");
  PickRow(window->PropSpecialCombo, "Component type (component link)");
  EXPECT_EQ(MethodBoxes(), (Boxes{true, true, false, true}));
  EXPECT_EQ(prop.SP, psLinkComponent);
  // After an indexed kind, "None" leaves both methods checked and both boxes usable.
  Retype(window->PropType, "Integer");
  PickRow(window->PropSpecialCombo, "Index with [I : Longint]");
  PickRow(window->PropSpecialCombo, "None");
  EXPECT_EQ(MethodBoxes(), (Boxes{true, true, true, true}));  // both free again
  EXPECT_TRUE(NewBoxes().empty());
}

// A property linked to a subcomponent's property: its write box is always locked, and it is
// checked exactly when the property is writable.
TEST_F(MainWindowFieldsTest, ALinkedPropertysWriteBoxFollowsReadOnly) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef item;
  InitPropertyItem(item, "Caption");
  item.Prop.Link = "Label1.Caption";
  item.Prop.RM = item.Prop.WM = true;
  // Items are counted from 1: Count is raised first and the item is stored under the new count, so
  // the first item is Item(1).
  def.Item(++def.Count) = item;
  Open(def);
  ClickLine(kPropertiesPage, "Caption : String");
  const PropertyDef& prop = Item(1).Prop;
  ClickBox(window->ReadOnly);
  EXPECT_FALSE(prop.WM);
  // With read-only set, both boxes are locked and only the read box is checked.
  EXPECT_EQ(MethodBoxes(), (Boxes{true, false, false, false}));
  ClickBox(window->ReadOnly);
  EXPECT_TRUE(prop.WM);
  EXPECT_EQ(MethodBoxes(), (Boxes{true, false, true, false}));  // checked and locked
  EXPECT_TRUE(window->PropEditorBtn->isEnabled());
  // The variable-name field shows the link target instead of an "F" field.
  EXPECT_EQ(Text(window->PropVarName->text()), "Label1.Caption");
}

// Leaving the default-value field quotes string values. Leaving an emptied name or type keeps the
// focus there with a message.
TEST_F(MainWindowFieldsTest, LeavingAPropertyFieldChecksAndNormalisesIt) {
  ComponentDef def = testing::EmptyDefinition(folder);
  for (const char* type : {"String", "String[20]", "ShortString", "Integer"}) {
    ItemDef item;
    // The name is taken from Count before the increment, so the four items are P1 to P4 with the
    // four types in order.
    InitPropertyItem(item, std::string("P") + std::to_string(def.Count + 1));
    item.Prop.PropType = type;
    def.Item(++def.Count) = item;
  }
  Open(def);
  struct Case {
    const char* line;
    const char* typed;
    const char* left;
  };
  // A quote the user typed is doubled before the whole text is wrapped: "'Hi" becomes "'''Hi'". An
  // empty value stays empty. A sized string and ShortString are quoted as String is.
  const Case cases[] = {
      {"P1 : String", "Hello", "'Hello'"},   {"P1 : String", "'Hi", "'''Hi'"},
      {"P1 : String", "Hi'", "'Hi'''"},      {"P1 : String", "", ""},
      {"P2 : String[20]", "Hello", "'Hello'"}, {"P3 : ShortString", "Hello", "'Hello'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.typed);
    ClickLine(kPropertiesPage, c.line);
    Retype(window->PropDefault, c.typed);
    Leave();
    EXPECT_EQ(Text(window->PropDefault->currentText()), c.left);
    // Reads the item behind the chosen line, so the stored default is checked for whichever of the
    // properties the case chose.
    EXPECT_EQ(CurrentDef->Item(PageItemIndex[kPropertiesPage]).Prop.PropDefault, c.left);
  }

  // An emptied name or type is reported and keeps the focus; what was
  // stored stays.
  ClickLine(kPropertiesPage, "P4 : Integer");
  // Two answers are queued, one for each Missing box that follows (name, then type). The scripted
  // Ui uses them in order.
  ui.AnswerMessage(mrOk);
  ui.AnswerMessage(mrOk);
  Retype(window->PropName, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("name for the selected property")});
  EXPECT_TRUE(IsActive(window->PropName));
  // The emptied name is stored while the message is shown. Leaving the field does not put the old
  // name back.
  EXPECT_EQ(Item(4).Prop.Name, "");
  // The focus stayed in the field, so keys go straight in without clicking first.
  QTest::keyClicks(window->PropName, "Width");
  Leave();
  EXPECT_FALSE(IsActive(window->PropName));
  EXPECT_EQ(window->PropListBox->Line(3), "Width : Integer");

  Retype(window->PropType, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("data type for the selected property")});
  EXPECT_TRUE(IsActive(window->PropType));
  QTest::keyClicks(window->PropType, "word");  // the type box makes the first letter a capital
  Leave();
  EXPECT_EQ(window->PropListBox->Line(3), "Width : Word");
  EXPECT_TRUE(NewBoxes().empty());
}


// Compares every text box's maxLength with the width of the field it stores into. Pasted text must
// also be cut to that width.
TEST_F(MainWindowFieldsTest, EveryBoxTakesAtMostWhatItsFieldHolds) {
  Open(testing::EmptyDefinition(folder));
  // Editable combo boxes hold their limit in their line edit, so the table lists that line edit.
  auto edit = [](QComboBox* combo) { return combo->lineEdit(); };
  const std::pair<QLineEdit*, int> widths[] = {
      {window->NewClassName, 127},     {window->UnitName, 127},
      {edit(window->DefaultPalette), 127}, {window->Description, 65},
      {window->PropName, 32},          {edit(window->PropType), 32},
      {edit(window->PropDefault), 128}, {window->PropDescription, 65},
      {window->MethodHeader, 255},     {edit(window->WinMessage), 32},
      {window->MethodDescription, 65}, {window->EventName, 32},
      {window->HandlerDecl, 100},      {window->EventDescription, 65},
      {window->VariableName, 32},      {edit(window->VariableDataType), 32},
      {edit(window->VariableDefault), 128}, {window->VariableDescription, 65},
  };
  // On failure, the message names the parent and the box. For a combo's line edit the parent is
  // the combo, which tells the boxes apart.
  for (const auto& [box, width] : widths)
    EXPECT_EQ(box->maxLength(), width) << Text(box->parentWidget()->objectName()) << "/"
                                       << Text(box->objectName());

  // Pasted text is cut too, and stored as the box shows it.
  ClickTab(kVariablesPage);
  Add("Motto", "String");
  // 200 characters pasted into a 128-wide box: the box and the stored default both end at 128.
  QApplication::clipboard()->setText(QString(200, 'm'));
  ClickInto(window->VariableDefault);
  QTest::keyClick(window->VariableDefault, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(LastItem().Var.Default.str(), std::string(128, 'm'));
  EXPECT_EQ(window->VariableDefault->currentText().size(), 128);
}

// What Windows-1252 cannot hold is refused where it is typed or pasted, in
// the window's boxes and in its item dialogs, with a message naming it; the
// rest of what is typed goes in.
TEST_F(MainWindowFieldsTest, TextWindows1252CannotHoldIsRefusedWhereItIsEntered) {
  // A refused character brings one box, which names each refused character with its code point.
  // Only the refused characters are left out.
  Open(testing::EmptyDefinition(folder));
  const auto refusal = [](const std::string& characters) {
    return Box{MsgType::Information, "",
               "Windows-1252, the character set of Tarnholt's texts, has no " + characters +
                   ".  What was typed or pasted has not been put in."};
  };
  // The answer must be queued before typing, because the refusal box is shown while the keys are
  // handled.
  ui.AnswerMessage(mrOk);
  ClickInto(window->Description);
  testing::TypeCharacters(window->Description, QString::fromUtf8("Größe Ω → €"));
  QApplication::processEvents();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{refusal("characters Ω (U+03A9) and → (U+2192)")});
  // The stored description holds the Windows-1252 bytes of what was accepted. The refused
  // characters are missing, while the blanks typed around them remain.
  EXPECT_EQ(CurrentDef->Global.Descr.str(), "Gr\xF6\xDF" "e   \x80");

  ClickTab(kVariablesPage);
  Add("Motto", "String");
  // A pasted text that holds a refused character is refused whole, so the default stays empty and
  // not even the quotes get in.
  QApplication::clipboard()->setText(QString::fromUtf8("\"Ω\""));
  ui.AnswerMessage(mrOk);
  ClickInto(window->VariableDefault);
  QTest::keyClick(window->VariableDefault, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{refusal("character Ω (U+03A9)")});
  EXPECT_EQ(LastItem().Var.Default.str(), "");

  // The name dialog of Add, answered with Cancel once the name is refused.
  ui.AnswerMessage(mrOk);
  // The answering step is set up before the click that opens the dialog. Its refusal check runs
  // inside the dialog, before Cancel closes it.
  testing::WhenModal([&](QWidget*) {
    TAskNameDlg* dialog = AskNameDlg;
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    testing::TypeCharacters(dialog->NewItemName, QString::fromUtf8("Ω"));
    QApplication::processEvents();
    EXPECT_EQ(NewBoxes(), std::vector<Box>{refusal("character Ω (U+03A9)")});
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  }, window.get());
  QTest::mouseClick(window->AddBtn, Qt::LeftButton);
  // Cancel adds nothing, so the count stays at the one variable added above.
  EXPECT_EQ(CurrentDef->Count, 1);
}

// Types into each field of a new function and checks what is stored. It also checks which messages
// arrive when the kind or the message does not fit the header.
TEST_F(MainWindowFieldsTest, AMethodsFieldsStoreAsTheyAreTyped) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kMethodsPage);
  Add("Spin(Turns : Integer) : Boolean", "", "function");
  ASSERT_EQ(CurrentDef->Count, 1);
  const ItemDef& item = Item(1);
  EXPECT_EQ(item.Method.Header, "Spin(Turns : Integer) : Boolean");
  EXPECT_EQ(item.Method.MethodKind, mkFunction);
  EXPECT_EQ(window->MethodsListBox->Lines(),
            std::vector<std::string>{"Spin(Turns : Integer) : Boolean"});
  EXPECT_EQ(window->DoOverride->currentIndex(), 3);  // static, not overriding
  EXPECT_EQ(window->MethodScope->ItemIndex(), 0);

  // A kind the header does not fit is said at once.
  window->Modified = false;
  ui.AnswerMessage(mrOk);
  // A kind that contradicts the header is stored anyway, and the warning is shown at once, not
  // when a field is left.
  PickRow(window->MethodKind, "procedure");
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(item.Method.MethodKind, mkProcedure);
  EXPECT_EQ(NewBoxes(), (std::vector<testing::Box>{
                            {MsgType::Information, "",
                             "Warning: \"Spin(Turns : Integer) : Boolean\" is not a valid procedure "
                             "header: only a function has a result type"}}));

  // 305 characters. The header field has no filter and is 255 wide, so exactly the first 255 are
  // stored and shown.
  const std::string longHeader = "Spin(" + std::string(300, 'x');
  window->Modified = false;
  Retype(window->MethodHeader, longHeader);  // no filter
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(item.Method.Header.str(), longHeader.substr(0, 255));
  EXPECT_EQ(Text(window->MethodHeader->text()), longHeader.substr(0, 255));
  Retype(window->MethodHeader, "Spin(Turns : Integer)");
  Leave();
  EXPECT_EQ(window->MethodsListBox->Line(0), "Spin(Turns : Integer)");

  // A row of the override box, with the Ov flag it must store and the dispatch mode.
  struct Override {
    const char* row;
    bool ov;
    std::uint8_t mode;
  };
  // The rows run in order: the overriding row keeps the mode the row before set (virtual), and
  // each other row sets its own mode.
  const Override overrides[] = {
      {"New method, can be overridden (max. speed)", false, mmVirtual},
      {"Overrides an inherited method", true, mmVirtual},  // keeps the mode
      {"New method, can be overridden (min. size)", false, mmDynamic},
      {"New method, cannot be overridden", false, mmStatic},
  };
  for (const Override& o : overrides) {
    SCOPED_TRACE(o.row);
    window->Modified = false;
    PickRow(window->DoOverride, o.row);
    EXPECT_TRUE(window->Modified);
    EXPECT_EQ(item.Method.Ov, o.ov);
    EXPECT_EQ(item.Method.Mode, o.mode);
  }
  // The scope starts at 0, so going 2, 1, 0 makes every click a change, and each click must set
  // Modified.
  for (int scope : {2, 1, 0}) {
    window->Modified = false;
    ClickRadio(window->MethodScope, scope);
    EXPECT_TRUE(window->Modified);
    EXPECT_EQ(item.Method.S, scope);
  }
  Retype(window->MethodDescription, std::string(70, 'm'));
  EXPECT_EQ(item.Descr.str(), std::string(65, 'm'));

  // Typed blanks are dropped and letters made capitals; pasted text stays as it is.
  Retype(window->WinMessage, "wm_ paint");
  EXPECT_EQ(Text(window->WinMessage->currentText()), "WM_PAINT");
  EXPECT_EQ(item.Method.WinMessage, "WM_PAINT");
  QApplication::clipboard()->setText("cm_ mouseenter");
  // Select all, then paste, replaces the whole text with the clipboard exactly, with no filtering.
  QTest::keyClick(window->WinMessage, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window->WinMessage, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(item.Method.WinMessage, "cm_ mouseenter");
  EXPECT_TRUE(NewBoxes().empty());
  // Left, a message that is no constant is warned of and kept.
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), (std::vector<testing::Box>{
                            {MsgType::Information, "",
                             "Warning: \"cm_ mouseenter\" is not a message constant: a message "
                             "is an identifier, a number or a constant expression of them"}}));
  EXPECT_EQ(item.Method.WinMessage, "cm_ mouseenter");
  // A constant, but the method that handles it takes no message record.
  Retype(window->WinMessage, "wm_user+1");
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), (std::vector<testing::Box>{
                            {MsgType::Information, "",
                             "Warning: \"Spin(Turns : Integer)\" cannot handle the message "
                             "WM_USER+1: a message method has exactly one var parameter, as (var "
                             "Msg : TMessage)"}}));
  // With one var parameter of a message record, the same message passes without a box.
  Retype(window->MethodHeader, "Spin(var Msg : TMessage)");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
}

// A header that does not parse, or does not fit its kind, is warned of in
// the header check's words when it is left, and the focus goes on: the kind
// box may be what mends it. Generating refuses it.
TEST_F(MainWindowFieldsTest, LeavingAMethodHeaderThatDoesNotParseWarnsAndLetsGo) {
  // Each header is stored and listed as typed. A bad one brings one warning when the field is
  // left, yet the focus always moves on.
  Open(testing::EmptyDefinition(folder));
  ClickTab(kMethodsPage);
  Add("Reset");
  struct Case {
    const char* header;
    // A null warning means no box is expected for that header.
    const char* warning;  // none: no box
  };
  const Case cases[] = {
      {"9Reset", "Warning: \"9Reset\" is not a valid method name"},
      {"Toggle Lamp", "Warning: \"Toggle Lamp\" is not a valid method name"},
      {"(X : Integer) : Byte", "Warning: \"(X : Integer) : Byte\" is not a valid procedure header"},
      {"Reset(X : Integer", "Warning: \"Reset(X : Integer\" is not a valid method header"},
      {"Reset(Value)",
       "Warning: \"Reset(Value)\" is not a valid procedure header: its parameter Value has no "
       "type; only a var, const or out parameter may be untyped"},
      {"Reset; override",
       "Warning: \"Reset; override\" is not a valid procedure header: \"override\" is written "
       "from the choice \"Overrides an inherited method\": take it out of the header and choose "
       "that below it"},
      {"Reset(X : Integer = High(Integer)); overload", nullptr},
      {"Reset(S : String = ')')", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // An answer is queued only when a box is expected; an unused answer would fail TearDown.
    if (c.warning) ui.AnswerMessage(mrOk);
    Retype(window->MethodHeader, c.header);
    Leave();
    const std::vector<Box> expected =
        c.warning ? std::vector<Box>{{MsgType::Information, "", c.warning}} : std::vector<Box>{};
    EXPECT_EQ(NewBoxes(), expected);
    EXPECT_FALSE(IsActive(window->MethodHeader));
    EXPECT_EQ(Item(1).Method.Header, c.header);
    EXPECT_EQ(window->MethodsListBox->Line(0), c.header);
  }
  // Unlike a bad header, an empty one is missing: the message is shown and the focus stays in the
  // header field.
  ui.AnswerMessage(mrOk);
  Retype(window->MethodHeader, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("header for the selected method")});
  EXPECT_TRUE(IsActive(window->MethodHeader));
}

// "Click" typed over a function's header: the warning, then the kind box
// is reached from the keyboard and mends it; until then generating refuses.
TEST_F(MainWindowFieldsTest, AHeaderThatDoesNotFitItsKindIsMendedThroughTheKindBox) {
  // A header that contradicts its kind is warned of when left and refused by generating. Choosing
  // the other kind mends it without a further box.
  Open(testing::EmptyDefinition(folder));
  ClickTab(kMethodsPage);
  Add("Count : Integer", "", "function");
  ui.AnswerMessage(mrOk);
  Retype(window->MethodHeader, "Click");
  // Shift+Tab leaves the header backwards, which fires the check and moves the focus to the kind
  // box.
  QTest::keyClick(window->MethodHeader, Qt::Key_Tab, Qt::ShiftModifier);  // back to the kind box
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "Warning: \"Click\" is not a valid function header: it "
                                           "has no result type"}}));
  ASSERT_TRUE(IsActive(window->MethodKind));
  ui.AnswerMessage(mrOk);
  // Ctrl+F9 generates. The single box refusing it is searched for the header's message, because
  // the full text says more around it.
  Shortcut(Qt::Key_F9);  // generate
  const std::vector<Box> refused = NewBoxes();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].text.find("\"Click\" is not a valid function header: it has no result "
                                 "type.  It is the header of the method Click."),
            std::string::npos)
      << refused[0].text;
  // In the kind box, procedure is the row just above function, so one Up key changes the stored
  // kind.
  QTest::keyClick(window->MethodKind, Qt::Key_Up);  // function -> procedure
  EXPECT_EQ(Item(1).Method.MethodKind, mkProcedure);
  EXPECT_TRUE(NewBoxes().empty());
  // An empty problem text means the definition now passes the check run before generating.
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");
}

// A class of the catalogue named in a header brings its unit, as a type box
// does: when the field is left, when a command runs, when Add takes it.
TEST_F(MainWindowFieldsTest, AClassOfTheCatalogueInAHeaderBringsItsUnit) {
  Open(testing::EmptyDefinition(folder));
  // A reference to the definition's uses list, so it follows every unit the window adds.
  const OptionalList& units = CurrentDef->MainInfo.Units;
  // Searches the window's unit list without regard to case, to show that the list on screen got
  // the unit too.
  auto unitListHolds = [this](const std::string& unit) {
    for (int row = 0; row < window->UnitList->count(); ++row)
      if (SameText(Text(window->UnitList->item(row)->text()), unit)) return true;
    return false;
  };
  ClickTab(kMethodsPage);
  Add("Reset");
  Retype(window->MethodHeader, "Tick(Timer : TTimer)");
  EXPECT_FALSE(UsesListContains(units, "ExtCtrls"));  // not while it is typed
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_TRUE(UsesListContains(units, "ExtCtrls"));
  EXPECT_TRUE(unitListHolds("ExtCtrls"));
  // Naming a second class of the same unit adds nothing, so the list keeps its size.
  const std::size_t count = units->size();
  Retype(window->MethodHeader, "Tick(Timer : TTimer; Shape : TShape)");
  Leave();
  EXPECT_EQ(units->size(), count);  // the unit once
  // The header typed in Add's dialog brings its unit as soon as the item is added.
  Add("Press(Button : TSpeedButton)");
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_TRUE(UsesListContains(units, "Buttons"));

  ClickTab(kEventsPage);
  // This button switches the events page to new events, so Add creates a new event with an
  // argument list.
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Pick");
  Retype(window->HandlerDecl, "(Sender : TObject; Grid : TStringGrid)");
  // The field is not left. The save command settles it and adds the unit before writing.
  Shortcut(Qt::Key_S);  // saving settles the field
  EXPECT_TRUE(UsesListContains(units, "Grids"));
  EXPECT_TRUE(unitListHolds("Grids"));
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");
}

// A value parameter without a type is warned of when the argument list is
// left; an untyped var parameter is not.
TEST_F(MainWindowFieldsTest, ANewEventsUntypedValueParameterIsWarnedOf) {
  // An untyped value parameter brings a warning on leaving and is stored as typed, in parentheses.
  // An untyped var parameter passes without a box.
  Open(testing::EmptyDefinition(folder));
  ClickTab(kEventsPage);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Reset");
  ui.AnswerMessage(mrOk);
  Retype(window->HandlerDecl, "Sender : TObject; Value");
  Leave();
  // The warning quotes the whole header, made of the event's name without its "On" and the
  // argument list.
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "Warning: \"Reset(Sender : TObject; Value)\" is not a "
                                           "valid procedure header: its parameter Value has no "
                                           "type; only a var, const or out parameter may be "
                                           "untyped"}}));
  EXPECT_FALSE(IsActive(window->HandlerDecl));
  EXPECT_EQ(Item(1).NewEvent.Arglist, "(Sender : TObject; Value)");
  Retype(window->HandlerDecl, "(Sender : TObject; var Data)");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");
}

// Adds an inherited key event, then checks each of its fields and the rule that an overridden
// event needs a handler header.
TEST_F(MainWindowFieldsTest, AnInheritedEventsFieldsAndItsHandler) {
  ComponentDef def = testing::EmptyDefinition(folder);
  // A windowed control, which has the key events.
  def.MainInfo.ParentClassName = "TCustomControl";
  def.MainInfo.VCLAncestorName = "TCustomControl";
  ItemDef alarm;
  InitExistingEventItem(alarm, "OnAlarm");  // no handler yet
  def.Item(++def.Count) = alarm;
  Open(def);
  ClickTab(kEventsPage);
  // The dialog starts with "On", so "keypress" gives "OnKeypress". The handler header, the
  // overriding and the publishing come from the catalogue entry, as the expectations show.
  Add("keypress");  // after the "On" the dialog starts with
  ASSERT_EQ(CurrentDef->Count, 2);
  const ItemDef& item = Item(2);
  EXPECT_EQ(item.Kind, ItemKind::ExistingEvent);
  EXPECT_EQ(item.Event.Name, "OnKeypress");
  EXPECT_EQ(item.Event.HandlerDecl, "KeyPress(var Key : Char)");
  EXPECT_EQ(item.DefaultCode, 9);
  EXPECT_TRUE(item.Event.Ov);
  EXPECT_TRUE(item.Event.P);
  EXPECT_TRUE(window->OverrideHandlerCheckBox->isChecked());
  EXPECT_EQ(window->EventsListBox->Lines(), (std::vector<std::string>{"OnAlarm", "OnKeypress"}));

  window->Modified = false;
  // Deleting everything leaves the "On" prefix, and an event named only "On" counts as missing
  // when left.
  Retype(window->EventName, "");  // the prefix stays
  EXPECT_EQ(Text(window->EventName->text()), "On");
  EXPECT_TRUE(window->Modified);
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("name for the selected event")});
  EXPECT_TRUE(IsActive(window->EventName));
  QTest::keyClicks(window->EventName, "press");
  // The stored name follows the keys before the field is left, with the first typed letter raised.
  EXPECT_EQ(item.Event.Name, "OnPress");
  Leave();
  EXPECT_EQ(window->EventsListBox->Line(1), "OnPress");

  ClickBox(window->PublishCheckBox);
  EXPECT_FALSE(item.Event.P);
  ClickBox(window->OverrideHandlerCheckBox);
  EXPECT_FALSE(item.Event.Ov);
  Retype(window->EventDescription, "Typed");
  EXPECT_EQ(item.Descr, "Typed");

  // The handler: an empty one is missing; one that is no procedure header is
  // only warned of.
  ui.AnswerMessage(mrOk);
  Retype(window->HandlerDecl, "");
  EXPECT_EQ(item.Event.HandlerDecl, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("method header for the selected event")});
  EXPECT_TRUE(IsActive(window->HandlerDecl));
  ui.AnswerMessage(mrOk);
  QTest::keyClicks(window->HandlerDecl, "(var Key : Char) : Byte");
  Leave();
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{{MsgType::Information, "",
                               "Warning: \"(var Key : Char) : Byte\" is not a valid "
                               "procedure header"}}));
  // A handler that is no procedure header is only warned of: it stays in the field, and the focus
  // moves on.
  EXPECT_EQ(Text(window->HandlerDecl->text()), "(var Key : Char) : Byte");
  EXPECT_FALSE(IsActive(window->HandlerDecl));

  // Overriding needs a handler: the box goes back, and the definition is
  // marked changed.
  ClickLine(kEventsPage, "OnAlarm");
  window->Modified = false;
  // Checking the override box without a handler brings the box. The check is taken back and Ov
  // stays false, yet Modified is set.
  ui.AnswerMessage(mrOk);
  ClickBox(window->OverrideHandlerCheckBox);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "You may override the handling of this event after "
                                           "putting the header for its handler method in the "
                                           "\"Handler\" box on this page."}}));
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isChecked());
  EXPECT_FALSE(Item(1).Event.Ov);
  EXPECT_TRUE(window->Modified);
  // Once there is a handler header, the same click sets Ov without a message.
  Retype(window->HandlerDecl, "Alarm");
  ClickBox(window->OverrideHandlerCheckBox);
  EXPECT_TRUE(Item(1).Event.Ov);
  EXPECT_TRUE(NewBoxes().empty());
}

// The argument list of a new event is completed when left. Blanks are trimmed, a missing
// parenthesis is added, and an empty or bare list becomes "(Sender : TObject)".
TEST_F(MainWindowFieldsTest, ANewEventsArgumentsAreCompletedWhenLeft) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kEventsPage);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  ASSERT_TRUE(window->ShowNewEventsBtn->isChecked());
  Add("Alarm");
  const ItemDef& item = Item(1);
  ASSERT_EQ(item.Kind, ItemKind::NewEvent);
  EXPECT_EQ(item.NewEvent.Name, "OnAlarm");
  EXPECT_EQ(item.NewEvent.Arglist, "(Sender : TObject)");
  EXPECT_TRUE(item.NewEvent.P);
  EXPECT_EQ(Text(window->HandlerDecl->text()), "(Sender : TObject)");
  // A new event has nothing inherited to override, so the override box is locked.
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isEnabled());

  struct Case {
    const char* typed;
    const char* left;
  };
  // Each text is typed over whatever the case before left, and the field and the stored argument
  // list must agree after leaving.
  const Case cases[] = {
      {"", "(Sender : TObject)"},
      {"()", "(Sender : TObject)"},
      {"  ()  ", "(Sender : TObject)"},
      {"Sender : TObject", "(Sender : TObject)"},
      {"  Sender : TObject; Level : Integer  ", "(Sender : TObject; Level : Integer)"},
      {"(Sender : TObject", "(Sender : TObject)"},
      {"Sender : TObject)", "(Sender : TObject)"},
      {"(Sender : TObject; var Stop : Boolean)", "(Sender : TObject; var Stop : Boolean)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Retype(window->HandlerDecl, c.typed);
    Leave();
    EXPECT_EQ(Text(window->HandlerDecl->text()), c.left);
    EXPECT_EQ(item.NewEvent.Arglist, c.left);
  }
  ClickBox(window->PublishCheckBox);
  EXPECT_FALSE(item.NewEvent.P);
  EXPECT_TRUE(NewBoxes().empty());
}

// Types into each variable field. It also shows which edits rewrite the list line, by renaming the
// variable in the definition behind the window's back.
TEST_F(MainWindowFieldsTest, AVariablesFieldsStoreAsTheyAreTyped) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef count;
  InitVariableItem(count, "Count");
  count.Var.DataType = "Integer";
  def.Item(++def.Count) = count;
  Open(def);
  ClickLine(kVariablesPage, "Count : Integer");
  const VariableDef& var = Item(1).Var;

  window->Modified = false;
  // The blank is dropped and the first letter raised, so "count 2" is stored as "Count2".
  Retype(window->VariableName, "count 2");
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(var.Name, "Count2");
  Leave();
  EXPECT_EQ(window->VarListBox->Line(0), "Count2 : Integer");
  Retype(window->VariableDescription, std::string(70, 'v'));
  EXPECT_EQ(Item(1).Descr.str(), std::string(65, 'v'));
  for (int scope : {0, 2, 1}) {
    ClickRadio(window->VariableScope, scope);
    EXPECT_EQ(var.Sc, scope);
  }

  // The type decides the object boxes, without a question.
  struct Case {
    const char* type;
    bool object, subComponent;
  };
  // Typing the type alone sets both object flags and their boxes, with no question asked. A
  // catalogue class that is a component is also a subcomponent, while an unknown class is treated
  // as no object.
  const Case cases[] = {
      {"TFont", true, false},
      {"TTimer", true, true},
      {"TMyThing", false, false},
      {"String", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    window->Modified = false;
    Retype(window->VariableDataType, c.type);
    EXPECT_TRUE(window->Modified);
    EXPECT_EQ(var.DataType, c.type);
    EXPECT_EQ(var.IsObject, c.object);
    EXPECT_EQ(var.IsSubComponent, c.subComponent);
    EXPECT_EQ(window->VariableIsObject->isChecked(), c.object);
    EXPECT_EQ(window->VariableIsSubComponent->isChecked(), c.subComponent);
    // An object has no initial value: the default box is locked, and the create-and-free label is
    // shown in its place.
    EXPECT_EQ(window->VariableDefault->isEnabled(), !c.object);
    EXPECT_EQ(window->VarCreateFreeLabel->isHidden(), !c.object);
    Leave();
    EXPECT_EQ(window->VarListBox->Line(0), std::string("Count2 : ") + c.type);
  }

  // A string's initial value is quoted when left and its line rewritten;
  // another type's value is left alone, line and all.
  Retype(window->VariableDefault, "Ten");
  EXPECT_EQ(var.Default, "Ten");
  // The name is changed in the definition, not in the window, so the list line shows the new name
  // only if leaving the default rewrites it.
  CurrentDef->Item(1).Var.Name = "Renamed";
  window->Modified = false;
  Leave();
  EXPECT_EQ(Text(window->VariableDefault->currentText()), "'Ten'");
  EXPECT_EQ(var.Default, "'Ten'");
  // Quoting on leaving does not mark the definition changed, yet the list line is rebuilt from the
  // renamed item.
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->VarListBox->Line(0), "Renamed : String");
  Retype(window->VariableDataType, "Integer");
  // Clicking into the default leaves the type field, and that rewrite of the line shows "Renamed :
  // Integer".
  Retype(window->VariableDefault, "10");  // leaving the type rewrote the line
  EXPECT_EQ(window->VarListBox->Line(0), "Renamed : Integer");
  // This time leaving an Integer's default leaves the line alone, so the line keeps "Renamed" and
  // not "Again".
  CurrentDef->Item(1).Var.Name = "Again";
  Leave();
  EXPECT_EQ(var.Default, "10");
  EXPECT_EQ(window->VarListBox->Line(0), "Renamed : Integer");
  // Puts the name back so the definition again matches the list line.
  CurrentDef->Item(1).Var.Name = "Renamed";

  // Two answers, for the missing name and then the missing type.
  ui.AnswerMessage(mrOk);
  ui.AnswerMessage(mrOk);
  Retype(window->VariableName, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("name for the variable")});
  EXPECT_TRUE(IsActive(window->VariableName));
  QTest::keyClicks(window->VariableName, "Count");
  Retype(window->VariableDataType, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("data type")});
  EXPECT_TRUE(IsActive(window->VariableDataType));
  QTest::keyClicks(window->VariableDataType, "Byte");
  Leave();
  EXPECT_EQ(window->VarListBox->Line(0), "Count : Byte");
}

// Checks the main page's fields, their filters and the checks made when each one is left.
TEST_F(MainWindowFieldsTest, TheMainPagesFieldsAndTheirChecks) {
  ComponentDef def = testing::EmptyDefinition(folder);
  // The class name is emptied as a file could give it, to test the check made on leaving with
  // nothing typed.
  def.MainInfo.NewClassName = "";
  Open(def);
  const MainInfoDef& info = CurrentDef->MainInfo;

  // An empty class name, as a file may give it, is reported when left; the
  // filter keeps the "T" once the user types.
  ui.AnswerMessage(mrOk);
  ClickInto(window->NewClassName);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("name for the new class")});
  EXPECT_TRUE(IsActive(window->NewClassName));
  window->Modified = false;
  // The filter raises the letters and drops the blank, so "tgauge 2" is stored as "TGauge2".
  QTest::keyClicks(window->NewClassName, "tgauge 2");
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(info.NewClassName, "TGauge2");
  QTest::keyClick(window->NewClassName, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window->NewClassName, Qt::Key_Backspace);
  // Select all and delete leave the leading "T" in place, and "Gauge" typed after it gives
  // "TGauge".
  EXPECT_EQ(Text(window->NewClassName->text()), "T");
  QTest::keyClicks(window->NewClassName, "Gauge");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());

  // The blank and the "!" are dropped and the first letter is raised.
  Retype(window->UnitName, "gauge unit!");
  EXPECT_EQ(info.UnitName, "Gaugeunit");
  Leave();
  ui.AnswerMessage(mrOk);
  Retype(window->UnitName, "controls");  // already in the uses list
  Leave();
  // A unit already in the uses list brings a warning box, not an information box, and the focus
  // still moves on.
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Warning, "",
                                           "Duplicate identifier:  \"Controls\" is already in "
                                           "the unit list."}}));
  EXPECT_FALSE(IsActive(window->UnitName));
  ui.AnswerMessage(mrOk);
  Retype(window->UnitName, "");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("name for the unit")});
  EXPECT_TRUE(IsActive(window->UnitName));
  QTest::keyClicks(window->UnitName, "Gauges");
  EXPECT_EQ(info.UnitName, "Gauges");

  // A reserved word is no class or unit name: refused when left, and by
  // the commands that write files while the field holds it.
  const Box reserved{MsgType::Information, "", "Unit is a reserved word of Object Pascal."};
  ui.AnswerMessage(mrOk);
  Retype(window->UnitName, "unit");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{reserved});
  EXPECT_TRUE(IsActive(window->UnitName));
  ui.AnswerMessage(mrOk);
  // Ctrl+S is refused while the field holds the reserved word, so the definition stays modified.
  QTest::keyClick(window->UnitName, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{reserved});
  EXPECT_TRUE(window->Modified);
  Retype(window->UnitName, "Gauges");
  ui.AnswerMessage(mrOk);
  Retype(window->NewClassName, "");
  // Retyping to nothing leaves "T", so "ry" makes "TRy", a reserved word however its letters are
  // raised. Typing "Out" then gives "TRyOut", which passes.
  QTest::keyClicks(window->NewClassName, "ry");
  Leave();
  // The filter makes the letter after the "T" a capital.
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Information, "",
                                           "TRy is a reserved word of Object Pascal."}}));
  EXPECT_TRUE(IsActive(window->NewClassName));
  QTest::keyClicks(window->NewClassName, "Out");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());

  Retype(window->Description, std::string(70, 'g'));
  EXPECT_EQ(CurrentDef->Global.Descr.str(), std::string(65, 'g'));

  // The palette is stored as the file gives it back, and the field shows it
  // so when left, without marking the definition changed.
  Retype(window->DefaultPalette, "  Win 3.1  ");
  EXPECT_EQ(info.DefaultPalette, "Win 3.1");
  window->Modified = false;
  Leave();
  EXPECT_EQ(info.DefaultPalette, "Win 3.1");
  EXPECT_EQ(Text(window->DefaultPalette->currentText()), "Win 3.1");
  EXPECT_FALSE(window->Modified);
  ui.AnswerMessage(mrOk);
  // Only blanks are stored as an empty palette, and they count as missing when left.
  Retype(window->DefaultPalette, "   ");
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Missing("default palette")});
  EXPECT_TRUE(IsActive(window->DefaultPalette));
  EXPECT_EQ(info.DefaultPalette, "");
  PickRow(window->DefaultPalette, "Samples");
  EXPECT_EQ(info.DefaultPalette, "Samples");

  Retype(window->CopyrightLine, "Copyright 2026 by Ann");
  EXPECT_EQ(info.CopyrightLine, "Copyright 2026 by Ann");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
}

// Entering a field puts the caret at its end without selecting anything, and chooses the item's
// line again if it was cleared.
TEST_F(MainWindowFieldsTest, EnteringAFieldPutsTheCaretAtItsEndAndChoosesTheItemsLineAgain) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef item;
  InitVariableItem(item, "Count");
  def.Item(++def.Count) = item;
  InitExistingEventItem(item, "OnAlarm");
  item.Descr = "Wake up";
  def.Item(++def.Count) = item;
  Open(def);
  // Tab into a field, which Qt would select whole.
  ClickInto(window->NewClassName);
  Leave();
  ASSERT_TRUE(IsActive(window->UnitName));
  EXPECT_FALSE(window->UnitName->hasSelectedText());
  // Tab lands in the unit field holding "Dials": the caret is after its 5 characters and nothing
  // is selected.
  EXPECT_EQ(window->UnitName->cursorPosition(), 5);

  ClickLine(kVariablesPage, "Count : String");
  // Clears the chosen line, so the check below shows that entering the field chooses it again.
  window->VarListBox->SetItemIndex(-1);
  ClickInto(window->VariableName);  // the click then puts the caret where it is
  EXPECT_EQ(window->VarListBox->ItemIndex(), 0);

  ClickLine(kEventsPage, "OnAlarm");
  ClickInto(window->EventName);
  window->EventsListBox->SetItemIndex(-1);
  Leave();
  ASSERT_TRUE(IsActive(window->EventDescription));
  EXPECT_FALSE(window->EventDescription->hasSelectedText());
  // The caret is after the 7 characters of "Wake up", and entering by Tab also chose the event's
  // line again.
  EXPECT_EQ(window->EventDescription->cursorPosition(), 7);
  EXPECT_EQ(window->EventsListBox->ItemIndex(), 0);
}

}  // namespace
}  // namespace tarnholt
