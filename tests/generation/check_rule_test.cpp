// The check before every generator against what Delphi compiles: each case
// edits the led sample; a case the check lets through generates a unit that
// compiles with Free Pascal for the versions that have its construct, and a
// case the check refuses names its item and says why.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "definition/definition_reader.h"
#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "generation/component_unit.h"
#include "generation/definition_check.h"
#include "platform/line_writer.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;
using testing::kAllDelphiVersions;
using testing::kDelphi32Versions;

// Default parameters and the overload directive came with Delphi 4.
constexpr DelphiVersion kDelphi4Only[] = {DelphiVersion::Delphi4};

// One case of the table: a label for the trace, an edit applied to a fresh led sample, and what
// the check must say of the result. Cases with an empty refusal are also compiled, once for each
// version in the span.
struct RuleCase {
  const char* what;
  std::function<void(ComponentDef&)> edit;
  // Empty: the check lets the case through and its unit compiles for
  // Versions. Else a part of the check's message, naming the item.
  std::string refusal;
  // Defaults to every Delphi version; cases whose constructs came later name only the versions
  // that have them, as kDelphi4Only or kDelphi3On do. It is not read when the case expects a
  // refusal.
  std::span<const DelphiVersion> versions = kAllDelphiVersions;
};

// Loads the led sample from the test data anew for each call, so no case's edit carries over to
// the next. A failed load is reported through EXPECT_TRUE, but the definition is still returned
// and the case goes on with it.
std::unique_ptr<ComponentDef> LedSample() {
  auto def = std::make_unique<ComponentDef>();
  testing::ScriptedUi ui;
  EXPECT_TRUE(LoadDefinition(*def, testing::TestDataPath("../samples/led/led.cd"), ui, "/tmp/"));
  // Overwrites whatever file name loading stored with the bare name.
  def->MainInfo.FileName = "led.cd";
  return def;
}

// Count is raised first, so the new item sits at the new Count; items are numbered from one, as
// IndexNamed expects.
[[maybe_unused]] void Add(ComponentDef& def, const ItemDef& item) {
  ++def.Count;
  def.Item(def.Count) = item;
}

// Safecall came with Delphi 3, out parameters too.
constexpr DelphiVersion kDelphi3On[] = {DelphiVersion::Delphi3, DelphiVersion::Delphi4};

// Builds a method item of the given kind and mode, by default a virtual procedure. Only a function
// is given a body, one that assigns Result; every other kind keeps the code that InitMethodItem
// leaves.
ItemDef MethodItem(const std::string& header, std::uint8_t kind = mkProcedure,
                   std::uint8_t mode = mmVirtual) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.Mode = mode;
  if (kind == mkFunction) item.Code = StringList{"begin", "     Result := 0;", "end;"};
  return item;
}

// A new event named Name with Args as its handler's argument list; every other field is as
// InitNewEventItem leaves it.
ItemDef NewEventItem(const std::string& name, const std::string& args) {
  ItemDef item;
  InitNewEventItem(item, name);
  item.NewEvent.Arglist = args;
  return item;
}

// A case that adds Items to the sample; Declarations, when given, go at the
// top of the interface part.
std::function<void(ComponentDef&)> Adding(std::vector<ItemDef> items,
                                          StringList declarations = {}) {
  // Items and declarations are moved into the closure, so each run of the edit adds copies of the
  // same items. Declarations replace the sample's global code outright, and only when some are
  // given, so an empty list keeps the sample's own.
  return [items = std::move(items), declarations = std::move(declarations)](ComponentDef& def) {
    if (!declarations.empty()) def.Global.Code = declarations;
    // Items are appended in the order given, after the sample's own items.
    for (const ItemDef& item : items) Add(def, item);
  };
}

// Replaces the whole uses list, so each case must give every unit its unit needs; withRest
// supplies six standard units after a case's own lines.
std::function<void(ComponentDef&)> Uses(StringList units) {
  return [units](ComponentDef& def) { def.MainInfo.Units = units; };
}

// Headers, argument lists and the uses list.
std::vector<RuleCase> HeaderCases() {
  // Two parameters without defaults and two with, the last default being a call; Ov makes it an
  // override whose inherited call has to pass all four.
  ItemDef setBounds = MethodItem(
      "SetBounds(ALeft, ATop : Integer; AWidth : Integer = 10; AHeight : Integer = High(Integer))");
  setBounds.Method.Ov = true;
  setBounds.DefaultCode = 21;  // calls the inherited method with every parameter
  // Static message methods that differ only in their parameters: none, two, and one var parameter;
  // only the last may handle WM_PAINT, as the cases below expect.
  ItemDef wmPaint = MethodItem("WMPaint", mkProcedure, mmStatic);
  wmPaint.Method.WinMessage = "WM_PAINT";
  ItemDef wmPaintTwo = MethodItem("WMPaint(var Msg : TWMPaint; Extra : Integer)", mkProcedure,
                                  mmStatic);
  wmPaintTwo.Method.WinMessage = "WM_PAINT";
  ItemDef wmPaintOk = MethodItem("WMPaint(var Msg : TWMPaint)", mkProcedure, mmStatic);
  wmPaintOk.Method.WinMessage = "WM_PAINT";
  // The message is a constant expression rather than a plain name, and the check lets it through.
  ItemDef wmUser = MethodItem("WMLedAsk(var Msg : TMessage)", mkProcedure, mmStatic);
  wmUser.Method.WinMessage = "WM_USER + Ord('L')";
  // The six units go after each uses case's own lines; withRest copies First, adds them, and
  // captures Rest by reference, which lives while the returned vector is built.
  const StringList rest = {"Messages", "SysUtils", "Classes", "Controls", "Forms", "Graphics"};
  auto withRest = [&rest](StringList first) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  // Each refusal is matched as a part of the check's message, so many cases give only its start or
  // a middle part. Cases that name no versions are compiled for every Delphi version.
  return {
      // Parameter lists end at their matching parenthesis.
      {"a default value that is a call",
       Adding({MethodItem("Fill(A : Integer; B : Integer = High(Integer))")}), "", kDelphi4Only},
      {"a quoted parenthesis as a default",
       Adding({MethodItem("Say(S : String = ')'; C : Char = ';')"),
               MethodItem("Count(S : String = ':') : Integer", mkFunction, mmDynamic)}),
       "", kDelphi4Only},
      {"an inherited call made from a header with default values", Adding({setBounds}), "",
       kDelphi4Only},
      {"a parameter list left open", Adding({MethodItem("Fill(A : Integer = High(Integer)")}),
       "\"Fill(A : Integer = High(Integer)\" is not a valid method header.  It is the header of "
       "the method Fill."},
      // Directives after the parameter list are kept.
      {"overload", Adding({MethodItem("Ring(Times : Integer); overload")}), "", kDelphi4Only},
      {"a constructor with a calling convention",
       Adding({MethodItem("Make(AOwner : TComponent); stdcall", mkConstructor, mmStatic)}),
       "\"Make(AOwner : TComponent); stdcall\" cannot be the header of a constructor: a "
       "constructor takes no calling convention but register, so stdcall must go"},
      {"a constructor with its own directive",
       Adding({MethodItem("Make(AOwner : TComponent; Size : Integer); overload", mkConstructor,
                          mmStatic)}),
       "", kDelphi4Only},
      {"a destructor with a calling convention",
       Adding({MethodItem("Blink(var Done : Boolean); cdecl", mkDestructor, mmDynamic)}),
       "a destructor takes no calling convention but register, so cdecl must go"},
      {"reintroduce and overload on a function",
       Adding({MethodItem("Blink(Times : Integer) : Integer; overload; reintroduce", mkFunction)}),
       "", kDelphi4Only},
      {"the calling conventions",
       Adding({MethodItem("CallA(X : Integer); stdcall"),
               MethodItem("CallB; cdecl", mkProcedure, mmStatic),
               MethodItem("CallC(X : Integer); pascal", mkProcedure, mmDynamic),
               MethodItem("CallD : Integer; register", mkFunction)}),
       "", kDelphi32Versions},
      {"safecall", Adding({MethodItem("CallE : Integer; safecall", mkFunction)}), "", kDelphi3On},
      {"a directive the boxes write", Adding({MethodItem("Ring(Times : Integer); override")}),
       "\"override\" is written from the choice \"Overrides an inherited method\": take it out of "
       "the header and choose that below it.  It is the header of the method Ring."},
      {"message in the header",
       Adding({MethodItem("WMPaint(var Msg : TWMPaint); message WM_PAINT")}),
       "\"message\" is written from the box \"Windows or VCL message to handle\": take it out of "
       "the header and name the message there.  It is the header of the method WMPaint."},
      {"abstract", Adding({MethodItem("Ring; abstract")}),
       "an abstract method has no body, but the unit gives every method one.  It is the header of "
       "the method Ring."},
      {"a word that is no directive", Adding({MethodItem("Ring; loud")}),
       "\"loud\" is no directive of a method's header; a header may end in overload, reintroduce, "
       "stdcall, cdecl, pascal, register or safecall.  It is the header of the method Ring."},
      // Untyped parameters.
      {"untyped var, const and out parameters",
       Adding({MethodItem("Store(var Buffer; const Key; out Data)")}), "", kDelphi3On},
      {"a value parameter without a type", Adding({MethodItem("Reset(Value)")}),
       "its parameter Value has no type; only a var, const or out parameter may be untyped.  It "
       "is the header of the method Reset."},
      {"a new event's value parameter without a type",
       Adding({NewEventItem("OnReset", "(Sender : TObject; Value)")}),
       "its parameter Value has no type; only a var, const or out parameter may be untyped.  It "
       "is the event handler of the new event OnReset with its argument list."},
      {"a new event's argument list with a directive",
       Adding({NewEventItem("OnReset", "(Sender : TObject); stdcall")}),
       "is no directive of a method's header; a header may end in overload, reintroduce, stdcall, "
       "cdecl, pascal, register or safecall.  It is the event handler of the new event OnReset "
       "with its argument list."},
      {"a new event's untyped var parameter",
       Adding({NewEventItem("OnReset", "(Sender : TObject; var Data)")}), ""},
      // A message method has one var parameter.
      {"a message method with one var parameter", Adding({wmPaintOk}), ""},
      {"a message made constant by a call", Adding({wmUser}), ""},
      {"a message method without parameters", Adding({wmPaint}),
       "\"WMPaint\" cannot handle the message WM_PAINT: a message method has exactly one var "
       "parameter, as (var Msg : TMessage).  It is the header of the method WMPaint."},
      {"a message method with two parameters", Adding({wmPaintTwo}),
       "cannot handle the message WM_PAINT: a message method has exactly one var parameter, as "
       "(var Msg : TMessage).  It is the header of the method WMPaint."},
      // A class of the catalogue in a header, its unit used.
      {"a timer parameter",
       [](ComponentDef& def) {
         // The parameter's class comes from ExtCtrls, which is appended to the sample's uses list
         // rather than replacing it, so the rest of that list stays.
         Add(def, MethodItem("Tick(Timer : TTimer)"));
         def.MainInfo.Units->push_back("ExtCtrls");
       },
       ""},
      // Lines of the uses list with several units and directives.
      {"two units in one line", Uses(withRest({"WinTypes, WinProcs"})), ""},
      {"the units of each Windows in branches",
       Uses(withRest({"{$IFDEF WIN32}Windows{$ELSE}WinTypes, WinProcs{$ENDIF}"})), ""},
      {"one unit in both branches",
       Uses({"{$IFDEF WIN32} Windows, Messages {$ELSE} WinTypes, WinProcs, Messages {$ENDIF}",
             "SysUtils", "Classes", "Controls", "Forms", "Graphics"}),
       ""},
      {"exclusive branches over two lines",
       Uses(withRest({"{$IFDEF WIN32}Windows{$ELSE}WinTypes{$ENDIF}",
                      "{$IFNDEF WIN32}WinProcs{$ELSE}{ none }Windows{$ENDIF}"})),
       "The uses list holds the unit Windows twice where WIN32 is defined."},
      {"a unit twice in a branch",
       Uses(withRest({"{$IFDEF WIN32}Windows, Messages{$ELSE}WinTypes, WinProcs{$ENDIF}"})),
       "The uses list holds the unit Messages twice where WIN32 is defined."},
      {"a branch that gives no unit", Uses(withRest({"WinTypes", "{$IFDEF WIN32}Windows{$ENDIF}"})),
       "The uses list has an empty entry or a comma too many where WIN32 is not defined.  It is "
       "line 2 (\"{$IFDEF WIN32}Windows{$ENDIF}\")."},
      {"a branch left open", Uses(withRest({"{$IFDEF WIN32}Windows{$ELSE}WinTypes, WinProcs"})),
       "The uses list has an {$IFDEF} without its {$ENDIF}."},
      {"an empty entry", Uses(withRest({"WinTypes, , WinProcs"})),
       "The uses list has an empty entry or a comma too many.  It is line 1 (\"WinTypes, , "
       "WinProcs\")."},
      {"a dangling comma", Uses(withRest({"WinTypes, WinProcs,"})),
       "The uses list has an empty entry or a comma too many.  It is line 1 (\"WinTypes, "
       "WinProcs,\")."},
      {"two units without a comma", Uses(withRest({"WinTypes WinProcs"})),
       "The uses list names WinTypes and WinProcs without a comma between them.  It is line 1"},
      {"a unit in a line that is no identifier", Uses(withRest({"WinTypes, 3Way"})),
       "\"3Way\" is not a valid identifier"},
      {"the unit itself in a line", Uses(withRest({"WinTypes, WinProcs, led"})),
       "led is both the unit name and a unit of the uses list."},
      {"a unit of a line twice", Uses(withRest({"WinTypes, WinProcs, classes"})),
       "The uses list holds the unit Classes twice."},
  };
}

// A property whose type and default are Pascal source copied as given; an empty Value is copied
// too.
ItemDef Property(const char* name, const char* type, const char* value) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  item.Prop.PropDefault = value;
  return item;
}

// A variable whose type and initial value are Pascal source copied as given, an empty value
// included.
ItemDef Variable(const char* name, const char* type, const char* value) {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  item.Var.Default = value;
  return item;
}

// Defaults, initial values and types.
std::vector<RuleCase> ValueCases() {
  // Cases on whether defaults and initial values are well-formed expressions that suit their
  // types, and whether a property's type is a type name; each refusal names the value, the item
  // and its kind.
  return {
      // A variable's initial value is set in the constructor, which sees the
      // component's members and every unit it uses.
      {"names and calls as initial values",
       Adding({Variable("Started", "Longint", "GetTickCount"), Variable("Span", "Integer", "Width"),
               Variable("WasOn", "Boolean", "Enabled")}),
       ""},
      {"the class library's constants as property defaults",
       Adding({Property("Capacity", "Longint", "MaxListSize"),
               Property("Answer", "Integer", "IDCANCEL")}),
       ""},
      {"well-formed expressions of every kind",
       Adding({Variable("Half", "Integer", "Width div 2"),
               Variable("Slot", "Longint", "GetTickCount mod 10"),
               Variable("Bits", "Integer", "(1 shl 3) or 2"),
               Variable("Top", "Integer", "High(Integer)"),
               Property("Styles", "TFontStyles", "[fsBold, fsItalic]"),
               Property("Step", "Integer", "-1"), Variable("Rate", "Double", "1.5e3"),
               Variable("Code", "Byte", "Ord('A') { a letter }")}),
       ""},
      {"string expressions",
       Adding({Variable("Joined", "String", "'abc' + 'def'"),
               Property("Heading", "String", "'abc' + 'def'"),
               Variable("Line", "String", "'Line' + #13#10"),
               Variable("Named", "String", "'a' + Separator")},
              {"const", "  Separator = '; ';"}),
       ""},
      // Nothing cuts the constant's value at its ";".
      {"a character constant whose value is a semicolon",
       Adding({Property("Sep", "Char", "XqSep")}, {"const", "  XqSep = ';';"}), ""},
      {"whole numbers followed by a blank",
       Adding({Property("Small", "Byte", "5 "), Property("Medium", "SmallInt", "5 "),
               Variable("Large", "Cardinal", "5 ")}),
       ""},
      // Cardinal holds 32 bits from Delphi 4 on.
      {"Cardinal at its maximum",
       Adding({Variable("Most", "Cardinal", "4294967295"),
               Property("AllBits", "Cardinal", "$FFFFFFFF")}),
       "", kDelphi4Only},
      {"a variable of a type that is no type name",
       Adding({Variable("FBuf", "String[20]", "'abc'"), Variable("FDigit", "0..9", "5"),
               Variable("FRgb", "array[1..3] of Byte", "")}),
       ""},
      // No default clause, and the constant assigned as it is.
      {"string types of the class library",
       Adding({Property("Title", "TCaption", "'Hello'"), Property("Greeting", "TCaption", "Hello"),
               Property("Path", "TFileName", "'led.ini'")},
              {"const", "  Hello = 'Hi';"}),
       ""},

      // Its type is the parent's, which only the units declare.
      {"an inherited property given a default of another type than it says",
       [](ComponentDef& def) {
         // With IN set, the check lets True through even though the type given here is Integer.
         ItemDef visible = Property("Visible", "Integer", "True");
         visible.Prop.IN = true;
         Add(def, visible);
       },
       ""},
      {"a malformed default of an inherited property",
       [](ComponentDef& def) {
         // Inherited as above, but the default itself is malformed: the form of a default is
         // checked even where its type is not.
         ItemDef visible = Property("Visible", "Boolean", "True False");
         visible.Prop.IN = true;
         Add(def, visible);
       },
       "The default True False of property Visible is no well-formed expression: False follows "
       "True without an operator between them."},

      {"a property of a sized string type", Adding({Property("Value", "String[20]", "'abc'")}),
       "The type String[20] of property Value is no type name, and a property's type must be one.  "
       "Declare a named type for it (TValueType = String[20];)"},
      {"a property of a subrange", Adding({Property("Digit", "0..9", "")}),
       "The type 0..9 of property Digit is no type name"},
      {"a property of an array type", Adding({Property("Rgb", "array[1..3] of Byte", "")}),
       "The type array[1..3] of Byte of property Rgb is no type name"},
      {"a text run into names", Adding({Variable("Odd", "Integer", "a'b'c")}),
       "The initial value a'b'c of variable Odd is no well-formed expression: 'b' follows a "
       "without an operator between them."},
      {"two words", Adding({Property("Greeting2", "String", "Hello World")}),
       "The default Hello World of property Greeting2 is no well-formed expression: World "
       "follows Hello without an operator between them."},
      {"a quoted text for a number", Adding({Property("Count", "Integer", "'5'")}),
       "The default '5' of property Count does not suit its type Integer."},
      {"a number for a Boolean", Adding({Variable("Shown", "Boolean", "1")}),
       "The initial value 1 of variable Shown does not suit its type Boolean."},
      {"True for a whole number", Adding({Property("Level", "Byte", "True")}),
       "The default True of property Level does not suit its type Byte."},
      {"a number for a string type of the class library",
       Adding({Property("Title", "TCaption", "5")}),
       "The default 5 of property Title does not suit its type TCaption."},
      {"a whole number beyond Cardinal", Adding({Variable("Most", "Cardinal", "4294967296")}),
       "The initial value 4294967296 of variable Most does not suit its type Cardinal."},
  };
}

// The index of the item named Name; the test fails without one.
int IndexNamed(const ComponentDef& def, const std::string& name) {
  // Scans the items from 1 to Count and compares each ItemName exactly with Name.
  for (int i = 1; i <= def.Count; ++i)
    if (ItemName(def.Item(i)) == name) return i;
  // Returns 1 after the failure, so callers still get an item to edit and the test goes on with
  // the wrong item.
  ADD_FAILURE() << "no item " << name;
  return 1;
}
// A reference into the definition's items, so a case can edit an item of the sample in place.
ItemDef& Named(ComponentDef& def, const std::string& name) {
  return def.Item(IndexNamed(def, name));
}

// An inherited event as the table gives it, with Handler when given.
ItemDef InheritedEvent(const std::string& name, bool publish, bool override,
                       const std::string& handler = "") {
  // The declaration and the default code template come from the standard event table; Handler,
  // when given, replaces only the declaration, and the template stays.
  const StandardEventEntry entry = LookupStandardEvent(name);
  ItemDef item;
  InitExistingEventItem(item, name);
  item.Event.P = publish;
  item.Event.Ov = override;
  item.Event.HandlerDecl = handler.empty() ? entry.Declaration.str() : handler;
  item.DefaultCode = entry.Template;
  return item;
}

// Sets parent and ancestor separately; the TLedBase case shows the focus and key check going by
// the ancestor when the parent is a custom class.
void SetParent(ComponentDef& def, const char* parent, const char* ancestor) {
  def.MainInfo.ParentClassName = parent;
  def.MainInfo.VCLAncestorName = ancestor;
}

// A TButton sub-component FButton and a property Caption2 linked with Link.
void AddLinked(ComponentDef& def, const std::string& link) {
  // A private sub-component of type TButton, with StdCtrls put into the uses list through
  // AddUsesUnit.
  ItemDef var;
  InitVariableItem(var, "FButton");
  var.Var.DataType = "TButton";
  var.Var.IsObject = true;
  var.Var.IsSubComponent = true;
  var.Var.Sc = scPrivate;
  Add(def, var);
  AddUsesUnit(def.MainInfo.Units, "StdCtrls");
  // A readable and writable String property whose Link is taken as given, spelling and all; the
  // link cases differ only in Link.
  ItemDef prop;
  InitPropertyItem(prop, "Caption2");
  prop.Prop.PropType = "String";
  prop.Prop.Link = link;
  prop.Prop.RM = true;
  prop.Prop.WM = true;
  Add(def, prop);
}

// The led's Lit given the editor class Editor of DsgnIntf.
void GiveLitEditor(ComponentDef& def, const std::string& editor, bool custom = true) {
  // Named fails the test if the sample has no Lit. With Custom false, DefEdit is set, and the
  // editor named as the component class is then let through.
  EditorDef& choice = Named(def, "Lit").Prop.Editor;
  choice.DefEdit = !custom;
  choice.EC = "DsgnIntf";
  choice.EU = editor;
  AddUsesUnit(def.MainInfo.Units, "DsgnIntf");
}

// What Tarnholt knows of the items: the catalogue's classes, the standard
// events, links and editors.
std::vector<RuleCase> ItemCases() {
  // Cases on what the check knows of parent classes, of the methods that dispatch standard events,
  // of links to variables and of editor class names.
  return {
      // The focus and key events belong to windowed controls.
      {"OnEnter published on a graphic control",
       [](ComponentDef& def) { Add(def, InheritedEvent("OnEnter", true, false)); },
       "The inherited event OnEnter is not an event of TGraphicControl: it is a graphic control, "
       "which takes neither the focus nor keys"},
      {"OnKeyPress overridden, not published, on a graphic control",
       [](ComponentDef& def) { Add(def, InheritedEvent("onkeypress", false, true)); },
       "The inherited event onkeypress is not an event of TGraphicControl"},
      {"OnKeyUp on a graphic control of the class library",
       [](ComponentDef& def) {
         // TLabel is both parent and ancestor, and the refusal calls it a graphic control.
         SetParent(def, "TLabel", "TLabel");
         Add(def, InheritedEvent("OnKeyUp", true, false));
       },
       "The inherited event OnKeyUp is not an event of TLabel: it is a graphic control,"},
      {"OnExit on a custom class registered with a graphic ancestor",
       [](ComponentDef& def) {
         SetParent(def, "TLedBase", "TShape");
         Add(def, InheritedEvent("OnExit", true, false));
       },
       "The inherited event OnExit is not an event of TLedBase: it is a graphic control, as its "
       "ancestor TShape is,"},
      {"OnExit on a graphic control, neither published nor overridden, writes nothing",
       [](ComponentDef& def) { Add(def, InheritedEvent("OnExit", false, false)); }, ""},
      {"the focus and key events of a windowed control, handlers spelt otherwise",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         Add(def, InheritedEvent("OnEnter", true, true));
         Add(def, InheritedEvent("OnKeyDown", true, true,
                                 "KeyDown(var Key : Word; Shift : TShiftState)"));
         // The case, blanks and spacing differ from the table's declaration, and the check still
         // takes it as the dispatch method.
         Add(def, InheritedEvent("OnKeyPress", true, true, " keypress( VAR key: char ) "));
         Add(def, InheritedEvent("OnKeyUp", true, false));
       },
       ""},
      {"the key events of a parent the catalogue does not list are the developer's",
       [](ComponentDef& def) {
         SetParent(def, "TScrollingWinControl", "TScrollingWinControl");
         DeleteItem(def, IndexNamed(def, "Paint"));  // a TWinControl has no Paint
         Add(def, InheritedEvent("OnEnter", true, false));
         Add(def, InheritedEvent("OnKeyDown", true, true));
       },
       ""},

      // An overridden standard event is handled by its dispatch method.
      {"OnClick overridden with another method",
       [](ComponentDef& def) { Named(def, "OnClick").Event.HandlerDecl = "Clicked"; },
       "The handler Clicked of the inherited event OnClick is not the method that dispatches "
       "the event.  Put Click in the \"Handler\" box, or uncheck \"Override handler in parent "
       "class\"."},
      {"OnClick overridden with a Click that takes a parameter",
       [](ComponentDef& def) { Named(def, "OnClick").Event.HandlerDecl = "Click(X : Integer)"; },
       "The handler Click(X : Integer) of the inherited event OnClick is not the method"},
      {"OnMouseUp overridden with a parameter renamed, its template calling it by the new name",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseUp");
         event.Event.Ov = true;
         event.Event.HandlerDecl = "MouseUp(Btn: TMouseButton; Shift: TShiftState; X, Y: Integer)";
         // Clearing the item's own code leaves the template, which then has to call the handler
         // with the renamed parameter Btn.
         event.Code.reset();
       },
       ""},
      {"OnKeyPress overridden with its parameter renamed, its template naming Key",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         // Without code of its own the item keeps the table's template, which names Key, so the
         // renamed Ch is refused.
         Add(def, InheritedEvent("OnKeyPress", true, true, "KeyPress(var Ch : Char)"));
       },
       "The handler KeyPress(var Ch : Char) of the inherited event OnKeyPress names its "
       "parameters otherwise than its default code, which uses those of KeyPress(var Key : "
       "Char)."},
      {"OnKeyPress overridden with its parameter renamed, its code written for it",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         ItemDef event = InheritedEvent("OnKeyPress", true, true, "KeyPress(var Ch : Char)");
         // Code of its own that names Ch lets the same renamed handler through.
         event.Code = StringList{"begin", "     inherited KeyPress(Ch);", "end;"};
         Add(def, event);
       },
       ""},
      {"OnMouseDown overridden with var where the table has a value",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseDown");
         event.Event.Ov = true;
         event.Event.HandlerDecl =
             "MouseDown(var Button: TMouseButton; Shift: TShiftState; X, Y: Integer)";
       },
       "of the inherited event OnMouseDown is not the method"},
      {"a media player's OnClick overridden with the plain Click",
       [](ComponentDef& def) {
         SetParent(def, "TMediaPlayer", "TMediaPlayer");
         // Keeps the plain Click handler, so the refusal asks for the media player's Click with
         // its two parameters.
         Named(def, "OnClick").DefaultCode = 13;
       },
       "Put Click(Button: TMPBtnType; var DoDefault : Boolean) in the"},
      {"the handler of an overridden mouse event spelt otherwise",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseDown");
         event.Event.Ov = true;
         event.Event.HandlerDecl =
             "mousedown(Button : TMouseButton;Shift : TShiftState; X : Integer; y : integer)";
       },
       ""},
      {"a media player's OnClick overridden with its own Click",
       [](ComponentDef& def) {
         SetParent(def, "TMediaPlayer", "TMediaPlayer");
         AddUsesUnit(def.MainInfo.Units, "MPlayer");
         ItemDef& click = Named(def, "OnClick");
         click.Event.HandlerDecl = "Click(Button: TMPBtnType; var DoDefault: Boolean)";
         // Both the handler and the default code are changed, with MPlayer in the uses list, and
         // the check accepts it.
         click.DefaultCode = 13;
       },
       ""},
      {"an event outside the table is the developer's",
       [](ComponentDef& def) {
         Add(def, InheritedEvent("OnDragOver", true, true,
                                 "DragOver(Source : TObject; X, Y : Integer; State : TDragState; "
                                 "var Accept : Boolean)"));
       },
       ""},

      // A link names a variable of the definition.
      {"a property linked with a sub-component's property",
       [](ComponentDef& def) { AddLinked(def, "FButton.Caption"); }, ""},
      {"a link naming its variable in another case",
       [](ComponentDef& def) { AddLinked(def, "fbutton.Caption"); }, ""},
      {"a link naming no variable of the definition",
       [](ComponentDef& def) { AddLinked(def, "FKnob.Caption"); },
       "The property Caption2 links with FKnob.Caption, but the definition has no variable "
       "FKnob."},
      {"a link naming a variable only by the start of its name",
       [](ComponentDef& def) { AddLinked(def, "FBut.Caption"); },
       "The property Caption2 links with FBut.Caption"},
      {"a link to a variable made a number",
       [](ComponentDef& def) {
         // The link is added first and the variable then turned into a plain Integer, so the link
         // names a variable that is no object.
         AddLinked(def, "FButton.Tag");
         VariableDef& button = Named(def, "FButton").Var;
         button.IsObject = false;
         button.IsSubComponent = false;
         button.DataType = "Integer";
       },
       "The property Caption2 links with FButton.Tag, but the variable FButton is of type Integer "
       "and no object."},

      // A registered editor's class is no class the component unit names.
      {"an editor class of another unit",
       [](ComponentDef& def) { GiveLitEditor(def, "TEnumProperty"); }, ""},
      {"an editor class named as the component class, not registered",
       [](ComponentDef& def) { GiveLitEditor(def, "TLed", false); }, ""},
      {"an editor class named as the component class",
       [](ComponentDef& def) { GiveLitEditor(def, "tled"); },
       "The editor class tled of property Lit has the name of the component class, and the "
       "component unit would take it for that"},
      {"an editor class named as the parent class",
       [](ComponentDef& def) { GiveLitEditor(def, "TGraphicControl"); },
       "The editor class TGraphicControl of property Lit has the name of the parent class"},
      {"an editor class named as a new event's type",
       [](ComponentDef& def) {
         // A published new event OnFlash, whose event type name TFlashEvent is then given to the
         // editor; the refusal names that type by its event.
         ItemDef event;
         InitNewEventItem(event, "OnFlash");
         event.NewEvent.Arglist = "(Sender : TObject; Count : Integer)";
         event.NewEvent.P = true;
         Add(def, event);
         GiveLitEditor(def, "TFlashEvent");
       },
       "The editor class TFlashEvent of property Lit has the name of the type of the new event "
       "OnFlash"},
  };
}

TEST(CheckRule, WhatTheCheckLetsThroughCompilesAndWhatItRefusesIsNamed) {
  // The unchanged sample comes first and has to pass the check and compile like any accepted case.
  std::vector<RuleCase> cases = {{"the sample as shipped", [](ComponentDef&) {}, ""}};
  // Each table is copied out of the initializer list and appended in turn.
  for (std::vector<RuleCase> more : {HeaderCases(), ValueCases(), ItemCases()})
    cases.insert(cases.end(), more.begin(), more.end());
  // Looked up once; without fpc the check still runs for every case, and nothing is compiled.
  const bool compile = testing::FreePascalCompiler().has_value();
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sample for each case, so edits never pile up.
    std::unique_ptr<ComponentDef> def = LedSample();
    c.edit(*def);
    const std::string problem = DefinitionProblem(*def);
    if (!c.refusal.empty()) {
      // The part only has to occur somewhere in the message; a refused case is not compiled.
      EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
      continue;
    }
    // ASSERT_EQ ends the whole test at the first case the check wrongly refuses, so the later
    // cases do not run.
    ASSERT_EQ(problem, "");
    if (!compile) continue;
    StringLineWriter out;
    // Writes the component unit into memory, with a fixed time as the last argument.
    WriteComponentUnit(out, *def, false, true, {2026, 1, 15, 10, 0});
    // Compiles the unit text with an empty second part, once for each of the case's versions.
    testing::ExpectCompiles({out.Text(), {}}, c.versions);
  }
  // Skips only after every case has been checked, so the check's own results still count when the
  // compiler is missing.
  if (!compile) GTEST_SKIP() << "fpc is not installed; the units were not compiled";
}

}  // namespace
}  // namespace tarnholt
