/*
 * Tests DefinitionProblem, which returns an empty string for a component definition it accepts and
 * otherwise one message naming a fault. The helpers build single items through the Init*Item
 * functions. CleanDefinition assembles a definition that passes. Each fault case starts from a
 * fresh copy of it, appends its items, may edit the main info, and compares the returned message
 * word for word. The shipped sample files, loaded through LoadDefinition with a scripted UI, must
 * pass as well.
 */
#include "generation/definition_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definition/definition_reader.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

// Builds a property item named by InitPropertyItem, with Integer as its type unless one is given.
// Empty names and empty types are passed through unchanged, so the fault cases can use this helper
// to build them.
ItemDef Property(const std::string& name, const std::string& type = "Integer") {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  return item;
}

// Builds a TColor property with IN set and Hide taken from the argument. Even when hidden, its
// storage field FColor still counts in the name clash checks.
ItemDef Inherited(const std::string& name, bool hidden) {
  ItemDef item = Property(name, "TColor");
  item.Prop.IN = true;
  item.Prop.Hide = hidden;
  return item;
}

// The header text is parsed by the check: the method's name is what comes before "(" or ":", and
// the result-type rules depend on kind, which defaults to mkProcedure.
ItemDef Method(const std::string& header, std::uint8_t kind = mkProcedure) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  return item;
}

// P is always set here, while overridden defaults to true. With overridden true, an empty handler
// is a fault; with it false, the handler is not judged.
ItemDef Event(const std::string& name, const std::string& handler, bool overridden = true) {
  ItemDef item;
  InitExistingEventItem(item, name);
  item.Event.HandlerDecl = handler;
  item.Event.Ov = overridden;
  item.Event.P = true;
  return item;
}

// The check derives a dispatch method from the event name without its "On" (OnRing gives Ring) and
// appends the argument list to it. An empty list means no parameters.
ItemDef NewEvent(const std::string& name, const std::string& args = "") {
  ItemDef item;
  InitNewEventItem(item, name);
  item.NewEvent.Arglist = args;
  return item;
}

ItemDef Variable(const std::string& name, const std::string& type = "Integer") {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  return item;
}

// A small definition that passes: a property, a method, an overridden and a
// plain inherited event (the plain one without a declaration), a new event
// and a variable, each with a default its type takes.
std::unique_ptr<ComponentDef> CleanDefinition() {
  auto def = std::make_unique<ComponentDef>();
  ResetComponentDef(*def, "/tmp/");
  def->MainInfo.UnitName = "Dials";
  def->MainInfo.NewClassName = "TDial";
  def->MainInfo.ParentClassName = "TGraphicControl";
  def->MainInfo.VCLAncestorName = "TGraphicControl";
  // The uses list that the uses-list cases extend. Duplicates and clashes with the unit name are
  // found whatever the letter case ("classes", "dials").
  def->MainInfo.Units = StringList{"Classes", "Controls"};
  ItemDef lit = Property("Lit", "Boolean");
  // "True" suits Boolean, so the clean definition passes. The zeta case shows that "12" does not.
  lit.Prop.PropDefault = "True";
  ItemDef level = Variable("FLevel");
  level.Var.Default = "0";
  // Count is raised before the write so that the new slot is Item(Count). Items are numbered from
  // 1.
  for (const ItemDef& item : {lit, Method("Toggle"), Event("OnClick", "Click"),
                              Event("OnNotify", "", false), NewEvent("OnAlarm", "Level : Integer"),
                              level}) {
    ++def->Count;
    def->Item(def->Count) = item;
  }
  return def;
}

TEST(DefinitionCheck, TheShippedSamplesAndACleanDefinitionPass) {
  EXPECT_EQ(DefinitionProblem(*CleanDefinition()), "");
  for (const char* sample : {"gauge/gauge2.cd", "led/led.cd", "datapnl/datapnl.cd",
                             "panel/btnpanel.cd"}) {
    auto def = std::make_unique<ComponentDef>();
    testing::ScriptedUi ui;
    // Sample paths are resolved relative to the test data directory.
    const std::string path = testing::TestDataPath(std::string("../samples/") + sample);
    // ASSERT ends the test at the first sample that fails to load, since checking a half-read
    // definition would mean nothing.
    ASSERT_TRUE(LoadDefinition(*def, path, ui, "/tmp/")) << sample;
    EXPECT_EQ(DefinitionProblem(*def), "") << sample;
  }
}

// Each case makes one fault in the clean definition; a pair of items that
// clash is tried in both orders.
TEST(DefinitionCheck, EachFaultIsNamed) {
  // fault labels the trace, added items are appended after the clean ones in the order given, and
  // edit, when present, runs after they are appended.
  struct Case {
    const char* fault;
    std::vector<ItemDef> added;
    std::string problem;
    std::function<void(ComponentDef&)> edit = nullptr;
  };
  // The shared tail of every invalid-identifier message. The cases prefix it with the quoted name
  // and follow it with where the name was found.
  const std::string notIdentifier =
      " is not a valid identifier: an identifier begins with a letter or an underscore, followed "
      "by letters, digits and underscores only.";
  ItemDef hiddenColor = Inherited("Color", true);
  ItemDef zeta = Property("Zeta", "Boolean");
  // Boolean with a default of 12 is a mismatch. readOnlyEta carries the same bad default but is
  // read-only, so in their shared case only Zeta is named.
  zeta.Prop.PropDefault = "12";
  ItemDef readOnlyEta = zeta;
  readOnlyEta.Prop.Name = "Eta";
  readOnlyEta.Prop.RO = true;
  ItemDef flag = Variable("FFlag");
  flag.Var.Default = "False";
  ItemDef untyped = Property("Size", "");
  ItemDef untypedVariable = Variable("FSize", "");
  ItemDef linkedWord = Property("Lamp", "Word");
  linkedWord.Prop.SP = psLinkComponent;
  // An indexed property with only RM set, so the read-and-write-method rule fails.
  ItemDef unwritten = Property("Titles", "String");
  unwritten.Prop.SP = psIndexedI;
  unwritten.Prop.RM = true;
  // Both access methods are set, so the failure can only come from the read method having no value
  // of type TPoint to return.
  ItemDef corners = Property("Corners", "TPoint");
  corners.Prop.SP = psIndexedI;
  corners.Prop.RM = true;
  corners.Prop.WM = true;
  ItemDef editor = Property("Face");
  editor.Prop.Editor.EC = "2Editors";
  editor.Prop.Editor.EU = "TFaceEditor";
  ItemDef unnamedEditor = Property("Level");
  // A custom editor with only EC given and no EU, which the check reports as having no editor
  // class.
  unnamedEditor.Prop.Editor.DefEdit = false;
  unnamedEditor.Prop.Editor.EC = "DialEdit";
  ItemDef countObject = Variable("FCount");
  countObject.Var.IsObject = true;
  ItemDef spacedMessage = Method("WMSize(var Msg : TWMSize)");
  spacedMessage.Method.WinMessage = "WM SIZE";
  // In a clash message, the item met first in the definition is named first, and its spelling is
  // used even when the names differ only in case. For example, "lit" added after property Lit
  // gives "Lit is both the property Lit and ...".
  const Case cases[] = {
      {"a method and a handler", {Method("Toggle2"), Event("OnDblClick", "Toggle2")},
       "Toggle2 is both the method Toggle2 and the handler for event OnDblClick."},
      {"a handler and a method", {Event("OnDblClick", "toggle2"), Method("Toggle2")},
       "toggle2 is both the handler for event OnDblClick and the method Toggle2."},
      {"a storage field and a variable", {Property("Color"), Variable("FColor")},
       "FColor is both the storage variable for property Color and the variable FColor."},
      {"a variable and a storage field", {Variable("FColor"), Property("Color")},
       "FColor is both the variable FColor and the storage variable for property Color."},
      {"a hidden inherited property's field", {hiddenColor, Variable("FColor")},
       "FColor is both the storage variable for property Color and the variable FColor."},
      {"a write method and a method", {Property("Face"), Method("SetFace(Value : Integer)")},
       "SetFace is both the write method for property Face and the method SetFace."},
      {"a dispatch method and a method", {NewEvent("OnRing"), Method("Ring")},
       "Ring is both the event handler for event OnRing and the method Ring."},
      {"a method and a dispatch method", {Method("Ring"), NewEvent("OnRing")},
       "Ring is both the method Ring and the event handler for event OnRing."},
      {"two items of one name", {Variable("lit")},
       "Lit is both the property Lit and the variable lit."},
      {"a generated method's name", {Method("autodestroy")},
       "AutoDestroy is both the automatically generated method AutoDestroy and the method "
       "autodestroy."},
      {"a unit name beginning with a digit", {},
       "\"3Way\"" + notIdentifier + "  It is the unit name.",
       [](ComponentDef& def) { def.MainInfo.UnitName = "3Way"; }},
      {"a reserved class name", {},
       "Type is a reserved word of Object Pascal.  It is the class name.",
       [](ComponentDef& def) { def.MainInfo.NewClassName = "Type"; }},
      {"a reserved word in the uses list", {},
       "Begin is a reserved word of Object Pascal.  It is a unit of the uses list.",
       [](ComponentDef& def) { def.MainInfo.Units->push_back("Begin"); }},
      {"the unit in its own uses list", {},
       "dials is both the unit name and a unit of the uses list.",
       [](ComponentDef& def) { def.MainInfo.Units->push_back("dials"); }},
      {"a unit used twice", {}, "The uses list holds the unit classes twice.",
       [](ComponentDef& def) { def.MainInfo.Units->push_back("classes"); }},
      {"a class its own parent", {},
       "TGraphicControl is both the class name and the name of its parent class.",
       [](ComponentDef& def) { def.MainInfo.NewClassName = "TGraphicControl"; }},
      {"a property name beginning with a digit", {Property("2D")},
       "\"2D\"" + notIdentifier + "  It is the name of the property 2D."},
      {"a derived reserved word", {Property("ile")},
       "File is a reserved word of Object Pascal.  It is the storage variable for property ile."},
      {"a section keyword as a variable", {Variable("Public")},
       "Public is a reserved word in a class declaration.  It is the name of the variable Public."},
      {"a property without a name", {Property("")}, "A property of the definition has no name."},
      {"a method without a header", {Method("")}, "A method of the definition has no name."},
      {"a procedure with a result type", {Method("Run(A : Integer) : Boolean")},
       "\"Run(A : Integer) : Boolean\" is not a valid procedure header: only a function has a "
       "result type.  It is the header of the method Run."},
      {"a function without one", {Method("Count", mkFunction)},
       "\"Count\" is not a valid function header: it has no result type.  It is the header of the "
       "method Count."},
      {"a procedure with text after its parameters", {Method("Run(A : Integer) Boolean")},
       "\"Run(A : Integer) Boolean\" is not a valid procedure header: nothing may follow its "
       "parameter list.  It is the header of the method Run."},
      {"a function with text after its result type",
       {Method("Count(A : Integer) : Integer Junk", mkFunction)},
       "\"Count(A : Integer) : Integer Junk\" is not a valid function header: its result type "
       "\"Integer Junk\" is not a type name.  It is the header of the method Count."},
      {"a message that is no constant", {spacedMessage},
       "\"WM SIZE\" is not a message constant: a message is an identifier, a number or a "
       "constant expression of them.  It is the Windows message of the method WMSize."},
      {"an overridden handler without a declaration", {Event("OnDblClick", "")},
       "The handler of the inherited event OnDblClick is overridden, but it has no declaration.  "
       "Put the header of its handler method in the \"Handler\" box, or uncheck \"Override "
       "handler in parent class\"."},
      {"a handler declaration that does not parse", {Event("OnKeyUp", "KeyUp(var Key: Word")},
       "\"KeyUp(var Key: Word\" is not a valid method header.  It is the handler of the inherited "
       "event OnKeyUp."},
      {"an argument list with a result type", {NewEvent("OnRing", "(X : Integer) : Boolean")},
       "\"Ring(X : Integer) : Boolean)\" is not a valid procedure header: only a function has a "
       "result type.  It is the event handler of the new event OnRing with its argument list."},
      {"a default of another kind", {readOnlyEta, zeta},
       "The default 12 of property Zeta does not suit its type Boolean."},
      {"an initial value of another kind", {flag},
       "The initial value False of variable FFlag does not suit its type Integer."},
      {"a property without a type", {untyped}, "The property Size has no data type."},
      {"a variable without a type", {untypedVariable}, "The variable FSize has no data type."},
      {"a number made an object", {countObject},
       "The variable FCount is of type Integer, which is no object type: its \"Is object\" box "
       "must be unchecked."},
      {"a number as a component link", {linkedWord},
       "The property Lamp is of type Word, which is no object type: its special kind can be None "
       "or an Index kind only."},
      {"an array without its write method", {unwritten},
       "The array property Titles must read through its read method and write through its write "
       "method.  Pick its special kind again to give it them."},
      {"an array of a type without a zero literal", {corners},
       "The read method of property Corners has no value of type TPoint to return.  Write the "
       "value it returns in its code (Code on the Properties page), then generate again."},
      {"an editor unit beginning with a digit", {editor},
       "\"2Editors\"" + notIdentifier + "  It is the editor unit of property Face."},
      {"a custom editor without a class", {unnamedEditor},
       "The property Level has a custom property editor, but no editor class.  Give the class "
       "name in its property editor options (the \">>>...\" button), or choose the default "
       "property editor there."},
  };
  // Each case gets its own fresh definition, so a fault from one case never leaks into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::unique_ptr<ComponentDef> def = CleanDefinition();
    for (const ItemDef& item : c.added) {
      ++def->Count;
      def->Item(def->Count) = item;
    }
    // The edit runs after the items are appended, so a case could combine both.
    if (c.edit) c.edit(*def);
    EXPECT_EQ(DefinitionProblem(*def), c.problem);
  }
  // What the unit does not declare is not judged: the default of a
  // read-only property, a plain inherited event's declaration, the custom
  // editor of a hidden property. An array's read method returns what the
  // developer wrote, or a number type's 0. A message may be an expression,
  // a result type unit-qualified, and an object of any class type.
  ItemDef levels = Property("Levels", "Word");
  // An indexed Word property with both methods set. Its read method can return the number type's
  // 0, so it passes without any ReadCode.
  levels.Prop.SP = psIndexedI;
  levels.Prop.RM = true;
  levels.Prop.WM = true;
  // corners, which failed above, passes once it is read-only and its read method's code supplies
  // the returned value.
  corners.Prop.RO = true;
  corners.Prop.ReadCode = StringList{"begin", "     Result := Point(0, 0);", "end;"};
  // The custom editor that failed for Level is not judged on a hidden property.
  hiddenColor.Prop.Editor = unnamedEditor.Prop.Editor;
  spacedMessage.Method.WinMessage = "WM_USER + 1";
  ItemDef listObject = Variable("FList", "TStringList");
  listObject.Var.IsObject = true;
  std::unique_ptr<ComponentDef> def = CleanDefinition();
  // The OnMouseUp handler does not parse, but the event is not overridden, so its declaration is
  // not checked. The Stamp function's result type is unit-qualified.
  for (const ItemDef& item :
       {readOnlyEta, Event("OnMouseUp", "MouseUp(Button: TMouseButton", false), levels, corners,
        hiddenColor, spacedMessage, Method("Stamp : SysUtils.TDateTime", mkFunction),
        listObject}) {
    ++def->Count;
    def->Item(def->Count) = item;
  }
  EXPECT_EQ(DefinitionProblem(*def), "");
}

}  // namespace
}  // namespace tarnholt
