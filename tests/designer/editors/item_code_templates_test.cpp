/*
 * Checks the template lists and captions that the code editor and the text editor get from a
 * component definition, using the sample definition. Rows flattens each template into one "name |
 * description | code" string, so a whole list compares as a single vector and a failure shows
 * every row. The tests cover the code editor's list, how a method's template code is cut from its
 * header, the text editor's link templates, and the caption each editor shows for each kind of
 * item.
 */
#include "designer/editors/item_code_templates.h"

#include <gtest/gtest.h>

#include "definition/item_rules.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

// Joining the three fields makes a mismatch show the whole row rather than a single differing
// field.
std::vector<std::string> Rows(const std::vector<CodeTemplate>& templates) {
  std::vector<std::string> rows;
  for (const CodeTemplate& t : templates) rows.push_back(t.name + " | " + t.description + " | " + t.code);
  return rows;
}

TEST(ItemCodeTemplatesTest, TheCodeEditorGetsBeginEndThenOneTemplatePerItemByKind) {
  ComponentDef def = testing::SampleDefinition();
  ItemDef event;
  InitExistingEventItem(event, "OnDblClick");  // not overridden: no template
  event.Event.HandlerDecl = "DblClick";
  testing::AppendItem(def, event);
  // The list opens with the begin...end template, whose code keeps an empty line between begin and
  // end. The rest follow item order, and the appended OnDblClick, whose event is not overridden,
  // gets no row.
  EXPECT_EQ(Rows(CodeEditorTemplates(def)),
            (std::vector<std::string>{
                "begin | begin...end | begin\r\n|\r\nend;",
                "Zeta | property Zeta : Integer | Zeta",
                "Alpha | property Alpha : String | Alpha",
                "Linked | property Linked : String | Linked",
                "Caption | property Caption : TCaption | Caption",
                "Cells | property Cells[I, J : Longint] : String | Cells",
                "secret | property secret : Integer | secret",
                "Paint | procedure Paint | Paint",
                "Value | function Value(Index : Integer) : Integer | Value(Index : Integer) ",
                "Odd | procedure Odd | Odd",
                "Change | event handler Change(Sender : TObject) | Change(Sender : TObject)",
                "Click | inherited event handler Click | Click",
                "FTimer | variable FTimer : TTimer | FTimer",
                "Count | variable Count : Longint | Count",
            }));
}

TEST(ItemCodeTemplatesTest, AFunctionsTemplateLeavesOutItsResultType) {
  struct Case {
    std::uint8_t kind;
    const char* header;
    const char* code;
  };
  // A function's header is cut just before the colon after its parameter list, keeping the space:
  // "Value(Index : Integer) : Integer" gives "Value(Index : Integer) ". A colon inside the
  // parentheses, as in Area, or no colon at all, as in Now, leaves the header whole, and so does
  // the procedure and the constructor here.
  const Case cases[] = {
      {mkFunction, "GetWidth : Integer", "GetWidth "},
      {mkFunction, "Value(Index : Integer) : Integer", "Value(Index : Integer) "},
      {mkFunction, "Area(W, H : Integer)", "Area(W, H : Integer)"},
      {mkFunction, "Now", "Now"},
      {mkProcedure, "Paint(Canvas : TCanvas)", "Paint(Canvas : TCanvas)"},
      {mkConstructor, "Create(AOwner : TComponent)", "Create(AOwner : TComponent)"},
  };
  // The header goes into the failure message so the failing case is named.
  for (const Case& c : cases) {
    MethodDef method;
    method.MethodKind = c.kind;
    method.Header = c.header;
    EXPECT_EQ(MethodTemplateCode(method), c.code) << c.header;
  }
}

TEST(ItemCodeTemplatesTest, TheTextEditorGetsALinkPerItem) {
  ComponentDef def = testing::SampleDefinition();
  const std::vector<CodeTemplate> templates = TextEditorTemplates(def);
  // Of the thirteen links only four are compared: a property, a method, an event with parameters
  // and one without.
  ASSERT_EQ(templates.size(), 13u);
  EXPECT_EQ(Rows({templates[0], templates[6], templates[9], templates[10]}),
            (std::vector<std::string>{
                "Zeta | Link with property Zeta : Integer | <A HREF=\"#Zeta\">Zeta</A>",
                "Paint | Link with procedure Paint; override | <A HREF=\"#Paint\">Paint</A>",
                "OnChange | Link with event OnChange(Sender : TObject) | <A HREF=\"#OnChange\">OnChange</A>",
                "OnClick | Link with event OnClick | <A HREF=\"#OnClick\">OnClick</A>",
            }));
}

TEST(ItemCodeTemplatesTest, CaptionsOfBothEditorsByItem) {
  const ComponentDef def = testing::SampleDefinition();
  // Returns a copy of the item with that list name, or an empty item when none matches.
  auto item = [&](const char* name) -> ItemDef {
    for (int i = 1; i <= def.Count; ++i)
      if (ItemName(def.Item(i)) == name) return def.Item(i);
    return {};
  };
  // Copies are changed so one item gives two captions: Alpha with EditRead set gets the read
  // method caption, the unchanged Alpha the write method one, and FTimer with IsSubComponent
  // cleared is captioned as an object.
  ItemDef readAlpha = item("Alpha");
  readAlpha.Prop.EditRead = true;
  ItemDef object = item("FTimer");
  object.Var.IsSubComponent = false;
  struct Case {
    ItemDef item;
    bool interfacePart;
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {def.Global, true, "Gauges2 - Global declarations (interface)", "TGauge2 - overview"},
      {def.ImpGlobal, false, "Gauges2 - Global declarations (implementation)", "TGauge2 - overview"},
      {readAlpha, false, "Read method for property Alpha", "Text for Alpha property"},
      {item("Alpha"), false, "Write method for property Alpha", "Text for Alpha property"},
      {item("Value"), false, "Value method", "Text for Value method"},
      {item("OnChange"), false, "Change - Event trigger", "Text for OnChange event"},
      {item("OnClick"), false, "OnClick - Handler", "Text for OnClick inherited event"},
      {item("FTimer"), false, "Initialize properties of subcomponent FTimer", "Text for FTimer variable"},
      {object, false, "Initialize fields of object FTimer", "Text for FTimer variable"},
  };
  // interfacePart only reaches the code editor's caption, which it uses to tell the interface
  // globals from the implementation ones; the text editor gives both the same overview caption.
  for (const Case& c : cases) {
    EXPECT_EQ(CodeEditorCaption(def.MainInfo, c.item, c.interfacePart), c.code);
    EXPECT_EQ(TextEditorCaption(def.MainInfo, c.item), c.text);
  }
}

}  // namespace
}  // namespace tarnholt
