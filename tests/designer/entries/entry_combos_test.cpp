#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

using testing::Reactivate;
using Lines = std::vector<std::string>;

std::string Text(const QString& text) { return Cp1252FromQString(text); }

// Lists every entry in index order, so the expectations check order as well as content.
Lines Items(const QComboBox* combo) {
  Lines items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(Text(combo->itemText(i)));
  return items;
}

// A shown, active window holding a plain edit first, then the boxes under test.
class EntryComboTest : public ::testing::Test {
 protected:
  // Called once per suite so that an application exists before any widget is built.
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  // The layout reparents the box into window, which then owns it. Add order also sets the Tab
  // order after the edit.
  template <class Combo>
  Combo* Add() {
    auto* combo = new Combo;
    layout->addWidget(combo);
    return combo;
  }
  // Reactivate makes the window active so key clicks reach the focus widget. The focus starts on
  // the edit, so the first Tab reaches the first box.
  void Show() {
    window.show();
    Reactivate(&window);
    edit->setFocus();
  }
  // Types into whatever has the focus, as the keyboard does.
  static void Type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
  static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

  // window is declared first so it exists before layout and edit are built with it as parent. It
  // deletes them and every added box.
  QWidget window;
  QVBoxLayout* layout = new QVBoxLayout(&window);
  QLineEdit* edit = new QLineEdit(&window);
};

// The default list is the variable types. SetIsProperty(true) drops TIniFile, TList, TStringList
// and TTimer, adds TStrings, and keeps the typed text.
TEST_F(EntryComboTest, TheTypeBoxOffersPropertyOrVariableTypesSorted) {
  auto* types = Add<TDataTypeCombo>();
  EXPECT_FALSE(types->IsProperty());
  EXPECT_EQ(Items(types), (Lines{"Boolean", "Double", "Integer", "Longint", "String", "TBitmap",
                                 "TColor", "TFont", "TIcon", "TIniFile", "TList", "TPicture",
                                 "TStringList", "TTimer"}));
  EXPECT_TRUE(types->currentText().isEmpty());
  types->setCurrentText("TMine");
  types->SetIsProperty(true);
  EXPECT_EQ(Items(types), (Lines{"Boolean", "Double", "Integer", "Longint", "String", "TBitmap",
                                 "TColor", "TFont", "TIcon", "TPicture", "TStrings"}));
  EXPECT_EQ(Text(types->currentText()), "TMine");
}

// A leading digit is refused and the first letter capitalised, so "1abc" becomes "Abc". Later only
// letters, digits and "_" get in, so "[2] x.y_3" adds "2xy_3".
TEST_F(EntryComboTest, ATypeNameBeginsWithACapitalAndHoldsOnlyIdentifierCharacters) {
  auto* types = Add<TDataTypeCombo>();
  Show();
  Tab();
  ASSERT_EQ(QApplication::focusWidget(), types);
  Type("1abc");
  EXPECT_EQ(Text(types->currentText()), "Abc");
  // No sized string type: brackets, blanks and points never get in.
  Type("[2] x.y_3");
  EXPECT_EQ(Text(types->currentText()), "Abc2xy_3");
  QTest::keyClick(types, Qt::Key_Backspace);
  EXPECT_EQ(Text(types->currentText()), "Abc2xy_");
  types->setCurrentText("");
  Type("_s");
  // "_" is refused as a first character, leaving "S".
  EXPECT_EQ(Text(types->currentText()), "S");
}

// The value box reads TypeCombo when it gains focus. "tcolor" gives vkColor, ValueType "TCOLOR"
// and the sorted colour names.
TEST_F(EntryComboTest, TheValueBoxFollowsTheTypeBoxWhenEntered) {
  auto* types = Add<TDataTypeCombo>();
  auto* values = Add<TDataValueCombo>();
  values->TypeCombo = types;
  Show();
  types->setCurrentText("tcolor");
  // Two Tabs: edit to type box, then type box to value box.
  Tab();
  Tab();
  ASSERT_EQ(QApplication::focusWidget(), values);
  EXPECT_EQ(values->ValueKind(), vkColor);
  EXPECT_EQ(values->ValueType(), "TCOLOR");
  EXPECT_EQ(Items(values),
            (Lines{"clAqua", "clBlack", "clBlue", "clDkGray", "clFuchsia", "clGray", "clGreen",
                   "clLime", "clLtGray", "clMaroon", "clNavy", "clOlive", "clPurple", "clRed",
                   "clSilver", "clTeal", "clWhite", "clYellow"}));
  Type("clTeal");
  types->setFocus();
  types->setCurrentText("Word");
  Tab();
  EXPECT_EQ(Items(values), Lines{"0"});
  // Re-entering after the type changes to Word replaces the list with "0" but keeps the typed
  // "clTeal".
  EXPECT_EQ(Text(values->currentText()), "clTeal");

  // Without its type box the value box keeps the list it has.
  delete types;
  // Deleting the type box clears TypeCombo, and entering again leaves the list as it was.
  EXPECT_EQ(values->TypeCombo, nullptr);
  edit->setFocus();
  Tab();
  ASSERT_EQ(QApplication::focusWidget(), values);
  EXPECT_EQ(Items(values), Lines{"0"});
}

// Type names match regardless of case. A type with no known values, such as TFont, gives vkNone
// and an empty list.
TEST_F(EntryComboTest, ValueListsByTypeName) {
  auto* values = Add<TDataValueCombo>();
  struct Case {
    const char* type;
    int kind;
    Lines items;
  };
  const Case cases[] = {
      {"boolean", vkBoolean, {"False", "True"}},
      {"String", vkString, {"''"}},
      {"LONGINT", vkInteger, {"0"}},
      {"Extended", vkReal, {"0.0"}},
      {"TAlign", vkControlAlign, {"alBottom", "alClient", "alLeft", "alNone", "alRight", "alTop"}},
      {"TAlignment", vkTextAlign, {"taCenter", "taLeftJustify", "taRightJustify"}},
      {"TFont", vkNone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    values->SetValueType(c.type);
    EXPECT_EQ(values->ValueKind(), c.kind);
    EXPECT_EQ(Items(values), c.items);
  }
}

// A number's value may be a name, a call or an expression of them.
TEST_F(EntryComboTest, NumberValuesTakeNamesAndExpressions) {
  auto* values = Add<TDataValueCombo>();
  Show();
  Tab();
  values->SetValueKind(vkInteger);
  Type("High(Integer) div 2");
  EXPECT_EQ(Text(values->currentText()), "High(Integer) div 2");
  // Cleared first, because changing the kind does not clear the text.
  values->setEditText("");
  values->SetValueKind(vkReal);
  Type("-1.5e-3 * Pi");
  EXPECT_EQ(Text(values->currentText()), "-1.5e-3 * Pi");
  // Switching to vkString keeps the real-number text, and the appended " + 'a'" is accepted.
  values->SetValueKind(vkString);
  Type(" + 'a'");
  EXPECT_EQ(Text(values->currentText()), "-1.5e-3 * Pi + 'a'");
}

// Starts with this year's line and a public domain line. A typed line is trimmed on leaving the
// box and appended. Retyping "By Ann " adds no second copy.
TEST_F(EntryComboTest, ATypedCopyrightLineIsTrimmedAndOfferedLater) {
  auto* copyright = Add<TCopyrightCombo>();
  const std::string yearLine =
      "Copyright \xA9 " + std::to_string(QDate::currentDate().year()) + " by ...";
  EXPECT_EQ(Items(copyright), (Lines{yearLine, "A public domain component by ..."}));
  EXPECT_TRUE(copyright->currentText().isEmpty());
  Show();
  Tab();
  Type("  By Ann  ");
  Tab();
  EXPECT_EQ(Text(copyright->currentText()), "By Ann");
  EXPECT_EQ(Items(copyright).back(), "By Ann");
  // Kept once; the lines stay in the order they came.
  copyright->setFocus();
  copyright->setEditText("By Ann ");
  Tab();
  // A blank-only line adds nothing and leaves the text empty.
  copyright->KeepLine("   ");
  EXPECT_EQ(Items(copyright), (Lines{yearLine, "A public domain component by ...", "By Ann"}));
  EXPECT_TRUE(copyright->currentText().isEmpty());
}

// Starts 240 wide with only "None" at index 0. The kinds offered depend on the type: an empty type
// offers only None, Integer offers None and the index kinds, and TMyThing offers all seven.
TEST_F(EntryComboTest, TheSpecialKindsOfferedFollowTheDataType) {
  auto* special = Add<TPropSpecialCombo>();
  EXPECT_EQ(special->width(), 240);
  EXPECT_EQ(Items(special), Lines{"None"});
  EXPECT_EQ(special->currentIndex(), 0);
  const std::string none = "None", autoCreate = "Object type (auto create and free)",
                    assigned = "Object type (value to be assigned)",
                    link = "Component type (component link)", i = "Index with [I : Longint]",
                    ij = "Index with [I, J : Longint]", s = "Index with [S : String]";
  struct Case {
    const char* type;
    Lines kinds;
  };
  const Case cases[] = {
      {"", {none}},
      {"Integer", {none, i, ij, s}},
      {"TButton", {assigned, link, i, ij, s}},
      {"TFont", {autoCreate, assigned, i, ij, s}},
      {"TMyThing", {none, autoCreate, assigned, link, i, ij, s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    special->SetDataType(c.type);
    EXPECT_EQ(Items(special), c.kinds);
  }
  // The row shown stays chosen while its kind is offered.
  special->SetSelection(psIndexedIJ);
  special->SetDataType("String");
  EXPECT_EQ(Text(special->currentText()), ij);
  special->SetSelection(psNone);
  special->SetDataType("TButton");
  // None is not offered for TButton, so no row is current, yet Selection still reports psNone.
  EXPECT_EQ(special->currentIndex(), -1);
  EXPECT_EQ(special->Selection(), psNone);

  // A kind the type does not offer is added for the item that has it.
  special->SetDataType("Integer");
  // Link is not offered for Integer, so it is appended at the end of the list and selected.
  special->SetSelection(psLinkComponent);
  EXPECT_EQ(Items(special), (Lines{none, i, ij, s, link}));
  EXPECT_EQ(Text(special->currentText()), link);
  EXPECT_EQ(special->Selection(), psLinkComponent);
}

// SetSelection from code fires no change event. Each Down key does, and Selection already holds
// the new kind when the handler runs: from None, two Downs reach auto create, then value assigned.
TEST_F(EntryComboTest, AKindPickedByTheUserIsTheSelectionWhenTheChangeEventRuns) {
  auto* special = Add<TPropSpecialCombo>();
  special->SetDataType("TMyThing");
  special->SetSelection(psNone);
  std::vector<PropSpecialType> seen;
  OnChange(special, [&] { seen.push_back(special->Selection()); });
  special->SetSelection(psIndexedI);  // the program's own: no event
  special->SetSelection(psNone);
  Show();
  Tab();
  QTest::keyClick(special, Qt::Key_Down);
  QTest::keyClick(special, Qt::Key_Down);
  EXPECT_EQ(seen, (std::vector<PropSpecialType>{psObjectAutoCreate, psObjectManualCreate}));
  EXPECT_EQ(special->Selection(), psObjectManualCreate);
  // Every kind, set from code, shows its SpecialTypeText.
  for (PropSpecialType kind : {psNone, psLinkComponent, psObjectAutoCreate, psObjectManualCreate,
                               psIndexedI, psIndexedIJ, psIndexedString}) {
    special->SetSelection(kind);
    EXPECT_EQ(Text(special->currentText()), SpecialTypeText(kind));
  }
}

}  // namespace
}  // namespace tarnholt
