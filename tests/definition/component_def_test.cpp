/*
 * Checks the item and definition records in definition/component_def.h by building them directly
 * and reading them back, with no file or user interface involved. The tests cover four things:
 * text fields cut what they are given to a fixed width, each Init*Item call gives its item kind
 * its defaults, freeing and then resetting a whole definition empties its lists and item slots,
 * and copying an item duplicates its line lists.
 */
#include "definition/component_def.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnholt {
namespace {

// Assigning an overlong string raises no error: the field keeps only its leading characters, so
// each check here pins one field's width.
TEST(ComponentDefTest, FieldsCutValuesToTheirWidth) {
  ItemDef item;
  InitPropertyItem(item, std::string(40, 'P'));
  EXPECT_EQ(item.Prop.Name.str(), std::string(32, 'P'));
  InitMethodItem(item, std::string(300, 'M'));
  EXPECT_EQ(item.Method.Header.size(), 255u);

  item.Descr = std::string(70, 'd');
  item.Prop.PropDefault = std::string(200, 'v');
  item.Prop.Link = std::string(100, 'l');
  item.Event.HandlerDecl = std::string(120, 'h');
  EXPECT_EQ(item.Descr.size(), 65u);
  EXPECT_EQ(item.Prop.PropDefault.size(), 128u);
  EXPECT_EQ(item.Prop.Link.size(), 90u);
  EXPECT_EQ(item.Event.HandlerDecl.size(), 100u);

  MainInfoDef info;
  info.UnitName = std::string(130, 'u');
  info.Form.FormClass = std::string(33, 'c');
  EXPECT_EQ(info.UnitName.size(), 127u);
  EXPECT_EQ(info.Form.FormClass.size(), 32u);
}

// One item is reused for every kind, so each Init call must set DefaultCode and its kind's own
// part afresh rather than keep what the previous kind left.
TEST(ComponentDefTest, InitialisersGiveEachKindItsDefaults) {
  ItemDef item;
  InitPropertyItem(item, "Color");
  EXPECT_EQ(item.Kind, ItemKind::Property);
  EXPECT_EQ(item.DefaultCode, 6);
  EXPECT_EQ(item.Prop.PropType, "String");
  EXPECT_TRUE(item.Prop.Editor.DefEdit);
  EXPECT_FALSE(item.Code.has_value());
  EXPECT_FALSE(item.Prop.ReadCode.has_value());

  InitMethodItem(item, "Execute : Boolean");
  EXPECT_EQ(item.DefaultCode, 0);
  EXPECT_EQ(item.Method.Mode, mmStatic);
  EXPECT_EQ(item.Method.S, scPublic);

  InitNewEventItem(item, "OnAlarm");
  EXPECT_EQ(item.DefaultCode, 14);
  EXPECT_EQ(item.NewEvent.Arglist, "(Sender : TObject)");
  EXPECT_TRUE(item.NewEvent.P);

  InitExistingEventItem(item, "OnClick");
  EXPECT_EQ(item.DefaultCode, 13);
  EXPECT_FALSE(item.Event.P);

  InitVariableItem(item, "FList");
  EXPECT_EQ(item.DefaultCode, 17);
  EXPECT_EQ(item.Var.Sc, scPrivate);
  EXPECT_EQ(item.Var.DataType, "String");
}

TEST(ComponentDefTest, FreeThenResetLeavesAnEmptyDefinition) {
  auto def = std::make_unique<ComponentDef>();
  AddLine(def->MainInfo.Units, "Classes");
  AddLine(def->Global.Code, "const X = 1;");
  // Count is raised by hand before the slots are filled; Item(i) counts from 1, as the checks on
  // Item(1) and Item(2) show.
  def->Count = 2;
  InitPropertyItem(def->Item(1), "A");
  AddLine(def->Item(1).Prop.ReadCode, "Result := FA;");
  InitMethodItem(def->Item(2), "Run");
  AddLine(def->Item(2).Code, "begin end;");
  // Free slots are counted from Count: with two items in use 228 remain, and after the reset below
  // the figure equals kMaxItems, so the capacity is 230.
  EXPECT_EQ(FreeItemSlots(*def), 228);

  // Freeing empties the optional lists at every level, the main info's, the global section's and
  // each item's, which then test false.
  FreeComponentDef(*def);
  EXPECT_FALSE(def->MainInfo.Units);
  EXPECT_FALSE(def->Global.Code);
  EXPECT_FALSE(def->Item(1).Prop.ReadCode);
  EXPECT_FALSE(def->Item(2).Code);

  // The reset takes the target folder as its argument and puts back the defaults that a new
  // definition starts with, including the global sections' kind and template.
  ResetComponentDef(*def, "/home/dev/Units/");
  EXPECT_EQ(def->Count, 0);
  EXPECT_EQ(FreeItemSlots(*def), kMaxItems);
  EXPECT_EQ(def->MainInfo.TargetDir, "/home/dev/Units/");
  EXPECT_TRUE(def->MainInfo.LimitName);
  EXPECT_EQ(def->Global.DefaultCode, 1);
  EXPECT_EQ(def->ImpGlobal.DefaultCode, 1);
  EXPECT_EQ(def->Global.Kind, ItemKind::Main);
}

// FreeItemLists goes by the item's current Kind, so a property list filled before the kind was
// changed to Method is left in place.
TEST(ComponentDefTest, FreeingAMethodKeepsThePropertyStorage) {
  ItemDef item;
  InitPropertyItem(item, "A");
  AddLine(item.Prop.ReadCode, "x");
  item.Kind = ItemKind::Method;
  FreeItemLists(item);
  EXPECT_TRUE(item.Prop.ReadCode.has_value());
}

// Copying an ItemDef duplicates its optional lists, so a line appended to the copy leaves the
// original with its single line.
TEST(ComponentDefTest, CopiesCarryTheirOwnLists) {
  ItemDef item;
  InitMethodItem(item, "Run");
  AddLine(item.Code, "one");
  ItemDef copy = item;
  AddLine(copy.Code, "two");
  EXPECT_EQ(item.Code->size(), 1u);
  EXPECT_EQ(copy.Code->size(), 2u);
}

}  // namespace
}  // namespace tarnholt
