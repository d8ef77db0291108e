/*
 * Tests NewComponentDef, which builds a new component definition for a chosen parent class. The
 * tests check the ordered item names that typical parents receive, a golden text dump covering
 * many parent branches, and the form-mode 2 path that reads a form file written to a temporary
 * folder. Every definition is built through NewDefinitionFor, which fills a FormDef from the case
 * and passes the shared settings. ScriptedUi records each dialog call and hands out queued
 * answers. An empty call list therefore means no dialog was raised, and AllAnswersUsed means every
 * queued answer was consumed.
 */
#include "definition/new_definition.h"

#include <gtest/gtest.h>

#include <memory>

#include "definition/item_rules.h"
#include "tests/definition/form_fixtures.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::FormBytes;
using testing::ScriptedUi;

const NewDefinitionSettings kSettings = {"Copyright (c) 2026 by Ann Example",
                                         "/home/ann/components/"};

// One parent-class choice: the class named as parent, the ancestor it is registered with, and the
// unit it comes from. formMode defaults to 0. Mode 1 makes NewDefinitionFor describe a main form,
// and mode 2 passes a form file to import.
struct ParentCase {
  const char* parent;
  const char* ancestor;
  const char* unit;
  std::uint8_t formMode = 0;
};

// A definition set up for Case, with the category the parent-class dialog
// gives: the ancestor's for a class the catalogue does not know.
std::unique_ptr<ComponentDef> NewDefinitionFor(const ParentCase& c, Ui& ui,
                                               const std::string& formFile = "") {
  auto def = std::make_unique<ComponentDef>();
  FormDef form;
  form.FormMode = c.formMode;
  form.FormFile = formFile;
  // Only mode 1 fills the form class, name and unit, with fixed values. In other modes they stay
  // empty, and mode 2 relies on formFile instead.
  if (c.formMode == 1) {
    form.FormClass = "TForm1";
    form.FormName = "Form1";
    form.FormUnit = "Mainform";
  }
  NewComponentDef(*def, c.parent, c.ancestor, c.unit, ClassCategoryOf(c.ancestor), form, kSettings,
                  ui);
  return def;
}

// Item is indexed from 1 through Count inclusive, so the loop starts at 1 rather than 0. The names
// come back in definition order.
std::vector<std::string> ItemNames(const ComponentDef& def) {
  std::vector<std::string> names;
  for (int i = 1; i <= def.Count; ++i) names.push_back(ItemName(def.Item(i)));
  return names;
}

// The expected lists are compared exactly and in order, so a set that adds the same names in
// another order fails. Every list begins with Create, Destroy and Loaded, followed by the parent's
// own items.
TEST(NewDefinitionTest, TypicalParentsReceiveTheirSets) {
  const std::vector<std::string> standard = {"Create", "Destroy", "Loaded"};
  const std::vector<std::string> mouse = {"OnClick",     "OnDblClick",  "OnDragDrop",
                                          "OnMouseDown", "OnMouseMove", "OnMouseUp"};
  // Concatenates the groups in order. For example, join({standard, {"Execute"}}) gives Create,
  // Destroy, Loaded, Execute.
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // TComponent appears twice: in mode 0 it gets only Execute, and in mode 1 it also gets Caption,
  // HelpContext and ModalResult. So the form mode, not just the parent, chooses the set.
  const std::pair<ParentCase, std::vector<std::string>> cases[] = {
      {{"TGraphicControl", "TGraphicControl", "Controls"},
       join({standard, {"WMSize", "Paint"}, mouse})},
      {{"TLabel", "TLabel", "Stdctrls"}, join({standard, {"WMSize", "Paint"}, mouse})},
      {{"TButton", "TButton", "Stdctrls"},
       join({standard, mouse,
             {"OnKeyUp", "OnKeyDown", "OnKeyPress", "OnEnter", "OnExit", "ModalResult",
              "Caption"}})},
      {{"TDBGrid", "TDBGrid", "Dbgrids"},
       join({standard,
             {"Paint", "OnDblClick", "OnDragDrop", "OnKeyUp", "OnKeyDown", "OnKeyPress",
              "OnEnter", "OnExit", "OnDrawDataCell"}})},
      {{"TRadioGroup", "TRadioGroup", "Extctrls"},
       join({standard, {"Paint", "OnClick", "OnEnter", "OnExit"}})},
      {{"TMediaPlayer", "TMediaPlayer", "Mplayer"},
       join({standard,
             {"Paint", "OnClick", "OnNotify", "OnPostClick", "OnEnter", "OnExit",
              "ColoredButtons", "EnabledButtons", "VisibleButtons", "Visible", "AutoEnable",
              "AutoOpen", "AutoRewind", "Shareable", "DeviceType", "FileName"}})},
      {{"TComponent", "TComponent", "Classes"}, join({standard, {"Execute"}})},
      {{"TComponent", "TComponent", "Mainform", 1},
       join({standard, {"Execute", "Caption", "HelpContext", "ModalResult"}})},
      {{"TOpenDialog", "TOpenDialog", "Dialogs"},
       join({standard,
             {"DefaultExt", "FileName", "Filter", "InitialDir", "Title", "Options", "Execute"}})},
      {{"TSaveDialog", "TSaveDialog", "Dialogs"},
       join({standard,
             {"DefaultExt", "FileName", "Filter", "InitialDir", "Title", "Options", "Execute"}})},
      {{"TUpDown", "TUpDown", "Comctrls"}, join({standard, {"OnClick"}})},
      {{"TCustomUpDown", "TCustomUpDown", "Comctrls"}, join({standard, {"OnClick"}})},
      {{"TStatusBar", "TStatusBar", "Comctrls"}, join({standard, {"OnClick", "OnResize"}})},
      // OnDrawCell comes with the draw and string grids, not with TCustomGrid.
      {{"TCustomGrid", "TCustomGrid", "Grids"},
       join({standard, {"Paint"}, mouse, {"OnKeyUp", "OnKeyDown", "OnKeyPress", "OnEnter", "OnExit"}})},
      {{"TDrawGrid", "TDrawGrid", "Grids"},
       join({standard, {"Paint"}, mouse,
             {"OnKeyUp", "OnKeyDown", "OnKeyPress", "OnEnter", "OnExit", "OnDrawCell"}})},
  };
  for (const auto& [c, names] : cases) {
    // The trace names both parent and mode, because a parent such as TComponent appears in more
    // than one row.
    SCOPED_TRACE(std::string(c.parent) + " mode " + std::to_string(c.formMode));
    ScriptedUi ui;
    EXPECT_EQ(ItemNames(*NewDefinitionFor(c, ui)), names);
    // None of these parents may raise a dialog; any call the scripted UI recorded fails the row.
    EXPECT_TRUE(ui.Calls().empty());
  }
}

// Every case is dumped into one string and compared once, so a change in any branch shows up as a
// diff in the single golden file. Each case's header line records its parent, ancestor, unit and
// mode.
TEST(NewDefinitionTest, EveryBranchMatchesItsGoldenText) {
  // TMyPanel and TMyField have ancestors that differ from their parents, so their dumps show the
  // category being taken from the ancestor rather than from the parent's name.
  const ParentCase cases[] = {
      {"TGraphicControl", "TGraphicControl", "Controls"},
      {"TButton", "TButton", "Stdctrls"},
      {"TBitBtn", "TBitBtn", "Buttons"},
      {"TDBGrid", "TDBGrid", "Dbgrids"},
      {"TStringGrid", "TStringGrid", "Grids"},
      {"TEdit", "TEdit", "Stdctrls"},
      {"TPanel", "TPanel", "Extctrls"},
      {"TListView", "TListView", "Comctrls"},
      {"TStatusBar", "TStatusBar", "Comctrls"},
      {"TRadioGroup", "TRadioGroup", "Extctrls"},
      {"TMediaPlayer", "TMediaPlayer", "Mplayer"},
      {"TComponent", "TComponent", "Classes"},
      {"TComponent", "TComponent", "Mainform", 1},
      {"TSaveDialog", "TSaveDialog", "Dialogs"},
      {"TWeftSharer", "TWeftSharer", "Tnthread"},
      {"TRzBusinessComponent", "TRzBusinessComponent", "RzBizCmp"},
      // A custom class registered with TPanel as its ancestor.
      {"TMyPanel", "TPanel", "MyPanels"},
      {"TStringField", "TStringField", "Dbtables"},
      {"TMyField", "TWordField", "MyFields"},
      {"TUpDown", "TUpDown", "Comctrls"},
      {"TCustomGrid", "TCustomGrid", "Grids"},
      {"TImageList", "TImageList", "Controls"},
  };
  std::string out;
  for (const ParentCase& c : cases) {
    ScriptedUi ui;
    out += "== " + std::string(c.parent) + " (" + c.ancestor + ", " + c.unit + ", mode " +
           std::to_string(c.formMode) + ")\n" + testing::DumpDefinition(*NewDefinitionFor(c, ui)) + "\n";
  }
  testing::ExpectMatchesGolden(out, "definition/forms/new_definitions.txt");
}

TEST(NewDefinitionTest, FormMode2ImportsAContainer) {
  testing::PrivateTempFolder temp;
  const std::string path = testing::MakeTempFolder() + "Panels.dfm";
  // The form file is built in memory with FormBytes and written to disk, so the importer reads
  // real bytes: a form, a panel with Height 40 and Width 80, and an edit with empty Text.
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TPanel", "Panel1").Property("Height").Int8(40).Property("Width").Int8(80).End()
      .Object("TEdit", "Edit1").Property("Text").String("").End().End()
      .End()
      .End()
      .End();
  testing::WriteFileBytes(path, form.Bytes());
  ScriptedUi ui;
  ui.AnswerMessage(mrNo);  // Edit1's OnChange
  // Mode 2 with a TCustomControl parent imports the file just written as the component's contents.
  const auto def = NewDefinitionFor({"TCustomControl", "TCustomControl", "Controls", 2}, ui, path);
  // Fails if the import never raised the question that the queued No was meant for.
  EXPECT_TRUE(ui.AllAnswersUsed());
  testing::ExpectMatchesGolden(testing::DumpDefinition(*def),
                               "definition/forms/new_import_container.txt");
}

TEST(NewDefinitionTest, ABusinessComponentImportsItsFieldsFirst) {
  testing::PrivateTempFolder temp;
  const std::string path = testing::MakeTempFolder() + "Orders.dfm";
  // The form holds a table and a TIntegerField named Table1OrderNo; the importer asks about this
  // field through the scripted UI.
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TTable", "Table1").End()
      .Object("TIntegerField", "Table1OrderNo").End().End()
      .End()
      .End()
      .End();
  testing::WriteFileBytes(path, form.Bytes());
  ScriptedUi ui;
  // The queued answer gives the imported field the name Orderno and the display label Order, and
  // the golden dump shows the result.
  ImportFieldAnswer answer;
  answer.name = "Orderno";
  answer.displayLabel = "Order";
  ui.AnswerImportField(answer);
  const auto def = NewDefinitionFor({"TRzBusinessComponent", "TRzBusinessComponent", "RzBizCmp", 2}, ui, path);
  EXPECT_TRUE(ui.AllAnswersUsed());
  testing::ExpectMatchesGolden(testing::DumpDefinition(*def),
                               "definition/forms/new_import_fields.txt");
}

}  // namespace
}  // namespace tarnholt
