/*
 * Tests the standard item sets added to a component definition, along with the standard event
 * table and method-declaration comparison. It also covers handler checks for inherited events,
 * data-link name checks and the room check. NewDef gives a reset definition with a chosen
 * ancestor. AddNamedVariable places a variable first, so a test can see how a set treats a name
 * that is already taken. Whole sets are compared against one golden text, while single tests pin
 * down ordering, skipping, counts and messages.
 */
#include "definition/standard_items.h"

#include <gtest/gtest.h>

#include <functional>

#include "definition/item_rules.h"
#include "definition/uses_list.h"
#include "tests/definition/definition_dump.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

// Only the ancestor is set after the reset. Some sets read it: Create picks its template from it,
// and the thread set adds a flag method only for the sharer.
ComponentDef NewDef(const char* ancestor = "") {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  def.MainInfo.VCLAncestorName = ancestor;
  return def;
}

// A failing ASSERT in a void helper ends only the helper, so the calling test carries on after a
// failed add.
void AddNamedVariable(ComponentDef& def, const char* name) {
  ItemDef item;
  InitVariableItem(item, name);
  ASSERT_EQ(AddItem(def, item), aiAdded);
}

TEST(StandardItemsTest, TableAndSetsMatchTheirGoldenText) {
  std::string out;
  // Each table row is written as its name, its declaration in brackets and its template number.
  for (const StandardEventEntry& row : StandardEventTable)
    out += row.Name + " [" + row.Declaration + "] " + std::to_string(row.Template) + "\n";
  // Each set runs on its own fresh definition with the ancestor TWeftSharer, so ancestor-dependent
  // sets take the sharer branch. The dump records both the items and the uses list.
  const std::pair<const char*, std::function<void(ComponentDef&)>> sets[] = {
      {"AddCreateDestroyLoaded", AddCreateDestroyLoaded},
      {"AddClickEnterExitEvents", AddClickEnterExitEvents},
      {"AddMediaPlayerItems", AddMediaPlayerItems},
      {"AddFileDialogItems", AddFileDialogItems},
      {"AddThreadItems (TWeftSharer)", AddThreadItems},
      {"AddBusinessComponentMethods", AddBusinessComponentMethods},
      {"AddReadOnlyDataLink",
       [](ComponentDef& d) {
         AddReadOnlyDataLink(d, "DataSource", "DataField", "FDataLink", "DataChange");
       }},
      {"AddReadWriteDataLink",
       [](ComponentDef& d) {
         AddReadWriteDataLink(d, "DataSource", "DataField", "FDataLink", "DataChange",
                              "UpdateData", "EditingChange", "ActiveChange");
       }},
  };
  for (const auto& [name, add] : sets) {
    ComponentDef def = NewDef("TWeftSharer");
    add(def);
    out += "\n== " + std::string(name) + "\n" + testing::DumpItems(def) + testing::DumpUses(def);
  }
  testing::ExpectMatchesGolden(out, "definition/golden/standard_items/sets.txt");
}

TEST(StandardItemsTest, LookupStandardEvent) {
  // Lookup ignores case and returns the table's own spelling of the name.
  StandardEventEntry entry = LookupStandardEvent("onclick");
  EXPECT_EQ(entry.Name, "OnClick");
  EXPECT_EQ(entry.Declaration, "Click");
  EXPECT_EQ(entry.Template, 7);
  // An event missing from the table comes back under its given name, with no declaration and
  // template 13.
  entry = LookupStandardEvent("OnAlarm");
  EXPECT_EQ(entry.Name, "OnAlarm");
  EXPECT_EQ(entry.Declaration, "");
  EXPECT_EQ(entry.Template, 13);
  // Names are cut to 32 characters.
  EXPECT_EQ(LookupStandardEvent(std::string(40, 'x')).Name.size(), 32u);
}

// Delphi takes an override as the method it overrides when the kinds and
// the types of the parameters are the same, however spelt; their names may
// differ.
TEST(StandardItemsTest, TheSameMethodDeclarationSpeltOtherwise) {
  struct Case {
    const char* declaration;
    const char* other;
    bool same;
    bool sameNames;
  };
  // same compares only the parameter kinds and types, while sameNames also requires the same
  // parameter names in order. X, Y: Integer equals X: Integer; Y: Integer, but swapping to Y, X
  // fails only with names. A missing closing bracket or a trailing directive never matches.
  const Case cases[] = {
      {"Click", " click ", true, true},
      {"Click", "Click()", true, true},
      {"KeyDown(var Key: Word; Shift: TShiftState)", "keydown( VAR key : word;shift:tshiftstate )",
       true, true},
      {"MouseMove(Shift: TShiftState; X, Y: Integer)",
       "MouseMove(Shift: TShiftState; X: Integer; Y: Integer)", true, true},
      {"DrawDataCell(const ARect: TRect; AField: TField; AState: TGridDrawState)",
       "DrawDataCell(const ARect : TRect; AField : TField; AState : TGridDrawState)", true, true},
      {"KeyPress(var Key : Char)", "KeyPress(var Code : Char)", true, false},
      {"MouseMove(Shift: TShiftState; X, Y: Integer)",
       "MouseMove(Shift: TShiftState; Y, X: Integer)", true, false},
      {"Click", "Clicked", false, false},
      {"Click", "Click(X : Integer)", false, false},
      {"KeyDown(var Key: Word; Shift: TShiftState)", "KeyDown(Key: Word; Shift: TShiftState)",
       false, false},
      {"MouseMove(Shift: TShiftState; X, Y: Integer)",
       "MouseMove(Shift: TShiftState; X, Y: Longint)", false, false},
      {"MouseMove(Shift: TShiftState; X, Y: Integer)", "MouseMove(Shift: TShiftState; X: Integer)",
       false, false},
      {"KeyPress(var Key : Char)", "KeyPress(var Key : Char", false, false},
      {"KeyPress(var Key : Char)", "KeyPress(var Key : Char); virtual", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other);
    // Each pair is checked both ways round, so the comparison must give the same answer whichever
    // declaration comes first.
    for (const bool withNames : {false, true}) {
      const bool same = withNames ? c.sameNames : c.same;
      EXPECT_EQ(SameMethodDeclaration(c.other, c.declaration, withNames), same);
      EXPECT_EQ(SameMethodDeclaration(c.declaration, c.other, withNames), same);
    }
  }
}

// The dispatch method of an up-down's and a media player's OnClick is their own.
TEST(StandardItemsTest, AnOverriddenHandlerIsTheDispatchMethodOfTheParent) {
  MainInfoDef info;
  info.ParentClassName = "TGraphicControl";
  info.VCLAncestorName = "TGraphicControl";
  // The check gives an empty string when the handler is the dispatching method of the inherited
  // event, with case ignored. It also gives an empty string when the event is not in the table at
  // all. Otherwise it returns a message naming the event and the expected method.
  EXPECT_EQ(OverriddenHandlerProblem(info, "onclick", "Click", true), "");
  EXPECT_EQ(OverriddenHandlerProblem(info, "OnAlarm", "Ring", true), "");  // not in the table
  EXPECT_EQ(OverriddenHandlerProblem(info, "OnClick", "Clicked", true),
            "The handler Clicked of the inherited event OnClick is not the method that "
            "dispatches the event.  Put Click in the \"Handler\" box, or uncheck \"Override "
            "handler in parent class\".");
  // The ancestor TUpDown, not the parent's name, selects the up-down's own Click(Button :
  // TUDBtnType) declaration, so a plain Click is refused here.
  info.ParentClassName = "TMyUpDown";  // registered with its ancestor
  info.VCLAncestorName = "TUpDown";
  EXPECT_EQ(OverriddenHandlerProblem(info, "OnClick", "Click(Button : TUDBtnType)", true), "");
  EXPECT_NE(OverriddenHandlerProblem(info, "OnClick", "Click", true), "");
  info.ParentClassName = "TMediaPlayer";
  info.VCLAncestorName = "TMediaPlayer";
  EXPECT_EQ(OverriddenHandlerProblem(info, "OnClick",
                                     "Click(Button: TMPBtnType; var DoDefault: Boolean)", true),
            "");
  // The table's declaration is spaced differently from the handler accepted above; the declaration
  // comparison ignores that spacing.
  EXPECT_EQ(LookupInheritedEvent("OnClick", "TMediaPlayer").Declaration,
            "Click(Button: TMPBtnType; var DoDefault : Boolean)");
}

TEST(StandardItemsTest, CreateUsesTheContainerTemplateForContainers) {
  ComponentDef panel = NewDef("TPanel");
  AddCreateDestroyLoaded(panel);
  // Item 1 is Create. Its DefaultCode is 3 under a panel ancestor, which is a container, and 2
  // under a button.
  EXPECT_EQ(panel.Item(1).DefaultCode, 3);
  ComponentDef button = NewDef("TButton");
  AddCreateDestroyLoaded(button);
  EXPECT_EQ(button.Item(1).DefaultCode, 2);
}

// The existing variable takes FileName, so the set skips that one item and still adds the other
// six after it, giving 1 + 6 = 7.
TEST(StandardItemsTest, SetSkipsTakenNamesAndGoesOn) {
  ComponentDef def = NewDef();
  AddNamedVariable(def, "FileName");
  AddFileDialogItems(def);
  ASSERT_EQ(def.Count, 7);
  EXPECT_EQ(def.Item(1).Kind, ItemKind::Variable);
  const char* expected[] = {"DefaultExt", "Filter", "InitialDir", "Title", "Options", "Execute"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ItemName(def.Item(i + 2)), expected[i]);
}

// Count is set directly to leave two free slots. The first two items of the set, DefaultExt and
// FileName, fill them, and the remaining five are dropped without an error.
TEST(StandardItemsTest, SetDropsWhatFindsTheDefinitionFull) {
  ComponentDef def = NewDef();
  def.Count = kMaxItems - 2;
  AddFileDialogItems(def);
  EXPECT_EQ(def.Count, kMaxItems);
  EXPECT_EQ(ItemName(def.Item(kMaxItems)), "FileName");
}

// The thread set adds three items. Only the sharer ancestor, matched ignoring case, gets a fourth,
// SetWeftFlag.
TEST(StandardItemsTest, FlagWriteMethodOnlyForTheSharer) {
  ComponentDef thread = NewDef("TWeftThread");
  AddThreadItems(thread);
  EXPECT_EQ(thread.Count, 3);
  ComponentDef sharer = NewDef("tweftsharer");
  AddThreadItems(sharer);
  ASSERT_EQ(sharer.Count, 4);
  EXPECT_EQ(ItemName(sharer.Item(4)), "SetWeftFlag");
}

TEST(StandardItemsTest, ReadWriteDataLinkOrderAndCounts) {
  ComponentDef def = NewDef();
  AddReadWriteDataLink(def, "DataSource", "DataField", "FDataLink", "DataChange", "UpdateData",
                       "EditingChange", "ActiveChange");
  // The item order is not the argument order: DataChange comes before FDataLink.
  ASSERT_EQ(def.Count, 7);
  const char* order[] = {"DataSource", "DataField",     "DataChange",  "FDataLink",
                         "UpdateData", "EditingChange", "ActiveChange"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ItemName(def.Item(i + 1)), order[i]);

  ComponentDef taken = NewDef();
  // DataChange is already taken by a variable, so the link adds its other six items and leaves the
  // existing variable as it was.
  AddNamedVariable(taken, "DataChange");
  AddReadWriteDataLink(taken, "DataSource", "DataField", "FDataLink", "DataChange", "UpdateData",
                       "EditingChange", "ActiveChange");
  EXPECT_EQ(taken.Count, 1 + 6);
  EXPECT_EQ(taken.Item(1).Kind, ItemKind::Variable);
  EXPECT_FALSE(taken.Item(1).Code.has_value());  // the existing item is left as it was
}

TEST(StandardItemsTest, ReadOnlyDataLinkAddsFourItemsAndTheDataUnitsOnce) {
  ComponentDef def = NewDef();
  // db is already in the uses list in lower case. The link appends DbTables and DBCtrls but not DB
  // again, because units are matched ignoring case.
  AddUsesUnit(def.MainInfo.Units, "db");
  AddReadOnlyDataLink(def, "DataSource", "DataField", "FDataLink", "DataChange");
  EXPECT_EQ(def.Count, kReadOnlyDataLinkItems);
  EXPECT_EQ(def.MainInfo.Units, (StringList{"db", "DbTables", "DBCtrls"}));
  EXPECT_EQ(ItemName(def.Item(4)), "FDataLink");
}

// A data link's items, and the names they derive, are refused beside the
// items there are, whichever comes first; a notify handler there already
// may serve again.
TEST(StandardItemsTest, DataLinkNamesAreRefusedBesideTheItemsInEitherOrder) {
  using Names = std::vector<std::string>;
  const Names standard{"DataSource", "DataField", "FDataLink", "DataChange"};
  struct Case {
    const char* existing;  // a variable
    Names link;
    std::string linkRefused;  // the link after the variable
    std::string itemRefused;  // the variable after the link
  };
  // Each case is checked in both orders: CheckDataLinkNames with the variable already present,
  // then CheckItemNames with the link already present. Index is 1 for every refusal here.
  const Case cases[] = {
      {"DataChange", standard, "DataChange is already in the component definition.",
       "DataChange is already in the component definition."},
      {"FDataSource", standard, "FDataSource is already in the component definition.",
       "FDataSource is the name of the storage variable for property DataSource."},
      {"GetDataField", standard, "GetDataField is already in the component definition.",
       "GetDataField is reserved for the read method for property DataField."},
      {"UpdateData", {"DataSource", "DataField", "FDataLink", "DataChange", "UpdateData"},
       "UpdateData is already in the component definition.",
       "UpdateData is already in the component definition."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.existing);
    ComponentDef def = NewDef();
    AddNamedVariable(def, c.existing);
    // The link also reserves derived names for its properties, such as F plus the property for
    // storage and Get plus the property for the read method. So an existing FDataSource or
    // GetDataField clashes even though neither is in the list.
    const NameCheck check = CheckDataLinkNames(def, c.link);
    EXPECT_EQ(check.Index, 1);
    EXPECT_EQ(check.Msg, c.linkRefused);

    ComponentDef linked = NewDef();
    if (c.link.size() == 4)
      AddReadOnlyDataLink(linked, c.link[0], c.link[1], c.link[2], c.link[3]);
    else
      AddReadWriteDataLink(linked, c.link[0], c.link[1], c.link[2], c.link[3], c.link[4],
                           "EditingChange", "ActiveChange");
    ItemDef variable;
    InitVariableItem(variable, c.existing);
    // With the link added first, the message names what the link reserves the name for rather than
    // just reporting a duplicate.
    EXPECT_EQ(CheckItemNames(linked, variable).Msg, c.itemRefused);
  }

  // Among the link's own items, and reserved words.
  const ComponentDef empty = NewDef();
  // Clashes among the link's own four names are refused too, as are reserved words such as Begin
  // and Label.
  EXPECT_EQ(CheckDataLinkNames(empty, {"Source", "Field", "FSource", "Changed"}).Msg,
            "FSource is the name of the storage variable for property Source.");
  EXPECT_EQ(CheckDataLinkNames(empty, {"Source", "Field", "FLink", "GetSource"}).Msg,
            "GetSource is reserved for the read method for property Source.");
  EXPECT_EQ(CheckDataLinkNames(empty, {"DataSource", "DataField", "FDataLink", "Begin"}).Msg,
            "Begin is a reserved word of Object Pascal.");
  EXPECT_EQ(CheckDataLinkNames(empty, {"DataSource", "DataField", "Label", "DataChange"}).Msg,
            "Label is a reserved word of Object Pascal.");
  // Index -1 means every name passed.
  EXPECT_EQ(CheckDataLinkNames(empty, standard).Index, -1);

  // A handler there already is called again; a function is no handler.
  ComponentDef handled = NewDef();
  // An existing procedure DataChange(Sender : TObject) may be reused as the notify handler. Once
  // its kind is changed to a function, the same name clashes again.
  ItemDef method;
  InitMethodItem(method, "DataChange(Sender : TObject)");
  ASSERT_EQ(AddItem(handled, method), aiAdded);
  EXPECT_EQ(CheckDataLinkNames(handled, standard).Index, -1);
  handled.Item(1).Method.MethodKind = mkFunction;
  EXPECT_EQ(CheckDataLinkNames(handled, standard).Msg,
            "DataChange is already in the component definition.");
}

// With true, four free slots pass and three fail. With false, four free slots fail and seven pass.
TEST(StandardItemsTest, HasRoomForItems) {
  ComponentDef def = NewDef();
  def.Count = kMaxItems - 4;
  EXPECT_TRUE(HasRoomForItems(def, true));
  EXPECT_FALSE(HasRoomForItems(def, false));
  def.Count = kMaxItems - 7;
  EXPECT_TRUE(HasRoomForItems(def, false));
  def.Count = kMaxItems - 3;
  EXPECT_FALSE(HasRoomForItems(def, true));
}

}  // namespace
}  // namespace tarnholt
