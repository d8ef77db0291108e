/*
 * Checks the pieces that write a component class's declaration: scope names, single method lines,
 * the checks that decide whether a property default is a valid literal, fits its type or is
 * malformed, the line forms of a property declaration, and the per-scope sections that
 * BuildClassSections gathers and WriteTypeSection prints. Small builders make ItemDef values and
 * append them straight into a ComponentDef. The section tests then read ClassSections by scope
 * index. BuildClassSections also changes the definition it reads, which one test checks.
 */
#include "generation/class_declaration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

// Builds a property item with only its name and type set. Every other field keeps what
// InitPropertyItem gives it, so each case changes just the fields it is about.
ItemDef Property(const char* name, const char* type) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  return item;
}

// Builds a method item. The scope is a raw byte, so a test can pass a value beyond the named
// scopes, as the sections test does with 7.
ItemDef Method(const char* header, std::uint8_t kind, std::uint8_t scope) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.S = scope;
  return item;
}

// Appends with no check of capacity or duplicates. Count is the slot the item is written to, and
// it grows by one per call. The component unit tests' Add differs: it goes through AddItem.
void Add(ComponentDef& def, const ItemDef& item) {
  def.Items[static_cast<std::size_t>(def.Count)] = item;
  ++def.Count;
}

// ScopeName writes only for the four known scope values. For 4 and 255 the text keeps the
// "unchanged" it was given, so a caller must preset it.
TEST(ClassDeclaration, ScopeNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "public"}, {1, "protected"}, {2, "private"}, {3, "published"}, {4, "unchanged"}, {255, "unchanged"}};
  for (const auto& [scope, expected] : cases) {
    std::string text = "unchanged";
    ScopeName(static_cast<std::uint8_t>(scope), text);
    EXPECT_EQ(text, expected) << scope;
  }
}

TEST(ClassDeclaration, MethodDeclarationLines) {
  // An existing event's line is its handler declaration plus override. A new event's line is a
  // Do-named method whose arglist gets its parentheses here, declared virtual.
  ItemDef event;
  InitExistingEventItem(event, "OnKeyPress");
  event.Event.HandlerDecl = "KeyPress(var Key : Char)";
  EXPECT_EQ(MethodDeclarationLine(event), "KeyPress(var Key : Char); override;");

  ItemDef newEvent;
  InitNewEventItem(newEvent, "OnEnter");
  newEvent.NewEvent.Arglist = "Sender : TObject";
  EXPECT_EQ(MethodDeclarationLine(newEvent), "DoEnter(Sender : TObject); virtual;");

  // WinMessage appends a message directive after the binding word. Dynamic takes virtual's place,
  // and setting Ov prints override instead of whichever mode is set.
  ItemDef method = Method("WMSize(var Message: TWMSize)", mkProcedure, scPrivate);
  method.Method.WinMessage = "WM_SIZE";
  EXPECT_EQ(MethodDeclarationLine(method), "WMSize(var Message: TWMSize); message WM_SIZE;");
  method.Method.Mode = mmVirtual;
  EXPECT_EQ(MethodDeclarationLine(method), "WMSize(var Message: TWMSize); virtual; message WM_SIZE;");
  method.Method.Mode = mmDynamic;
  method.Method.WinMessage = "";
  EXPECT_EQ(MethodDeclarationLine(method), "WMSize(var Message: TWMSize); dynamic;");
  method.Method.Ov = true;
  EXPECT_EQ(MethodDeclarationLine(method), "WMSize(var Message: TWMSize); override;");

  // The header's directives go around the binding in Delphi's order.
  ItemDef ring = Method("Ring(Times : Integer = 1); stdcall; overload ; reintroduce", mkProcedure,
                        scPublic);
  // The header's own directives are split off, even with a blank before the semicolon as in
  // "overload ;". They are put back in the order reintroduce, overload, binding, calling
  // convention.
  ring.Method.Mode = mmVirtual;
  EXPECT_EQ(MethodDeclarationLine(ring),
            "Ring(Times : Integer = 1); reintroduce; overload; virtual; stdcall;");
  // A semicolon inside a quoted default does not split directives. A static method gets no binding
  // word, so the line is the header plus one semicolon.
  ring.Method.Header = "Ring(S : String = ';') : Integer";
  ring.Method.Mode = mmStatic;
  EXPECT_EQ(MethodDeclarationLine(ring), "Ring(S : String = ';') : Integer;");

  // A property item has no method line, so the result is empty.
  EXPECT_EQ(MethodDeclarationLine(Property("Color", "TColor")), "");
}

// Decimals may carry a sign and leading blanks but no trailing ones, and must lie in the 32-bit
// signed range: 2147483647 passes and 2147483648 fails, -2147483648 passes and -2147483649 fails.
// A $ hex literal of up to eight digits passes, so $ffffffff does. Signed hex, quoted text, reals,
// expressions and a byte beyond ASCII all fail.
TEST(ClassDeclaration, ValidDefaultLiterals) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"True", true},
      {"clBtnFace", true},
      {"_x1", true},
      {"1abc", false},
      {"[]", true},
      {"[fsBold, fsItalic]", true},
      {"[", false},
      {"0", true},
      {"-5", true},
      {"+5", true},
      {"  42", true},
      {"42 ", false},
      {"2147483647", true},
      {"2147483648", false},
      {"-2147483648", true},
      {"-2147483649", false},
      {"$FF", true},
      {"$ffffffff", true},
      {"$100000000", false},
      {"$", false},
      {"-$FF", false},
      {"-", false},
      {"'text'", false},
      {"1.5", false},
      {"1 + 2", false},
      {"cl\xe9", false},
  };
  // The brackets around the text in the failure message make leading and trailing blanks visible.
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsValidDefaultLiteral(text), expected) << "[" << text << "]";
}

// Each value is judged against its type's kind. Boolean types take True or False in any case, and
// expressions, but not numbers. Whole-number types take decimal or hex within their own range,
// with blanks around or brackets. Real types take real literals. String types take quoted texts, #
// codes and sums of them. Char takes exactly one character, and object types take only nil.
// Unknown types such as TLevel are judged only for being malformed. Type names match in any case.
TEST(ClassDeclaration, DefaultsATypeCanTake) {
  struct Case {
    const char* type;
    const char* value;
    bool takes;
  };
  const Case cases[] = {
      {"Boolean", "", true},  // no default
      {"Boolean", "true", true},
      {"WordBool", "False", true},
      {"Boolean", "not Quiet", true},
      {"Boolean", "1", false},
      {"Integer", "-3", true},
      {"Integer", "2.5", false},
      {"Integer", "1.5e3", false},
      {"Byte", "255", true},
      {"Byte", "300", false},  // each whole-number type within its range
      {"Byte", "$FF", true},
      {"Byte", "$100", false},
      {"Byte", "5 ", true},  // blanks around a value do not count
      {"SmallInt", " 5 ", true},
      {"ShortInt", "-128", true},
      {"ShortInt", "128", false},
      {"ShortInt", "(-128)", true},
      {"Word", "-1", false},
      {"SmallInt", "40000", false},
      {"Cardinal", "-1", false},
      {"Cardinal", "5 ", true},
      {"Cardinal", "4294967295", true},
      {"Cardinal", "$FFFFFFFF", true},
      {"Cardinal", "4294967296", false},
      {"Int64", "10000000000", true},
      {"Int64", "99999999999999999999", false},
      {"LongInt", "-2147483648", true},
      {"Byte", "True", false},
      {"Real48", "2.5", true},
      {"LongBool", "1", false},
      {"Double", "2.5", true},
      {"Double", "-1.5e3", true},
      {"Double", "'x'", false},
      {"Double", "[1]", false},
      {"String", "'Hello'", true},
      {"String", "'abc' + 'def'", true},
      {"String", "'Line' + #13#10", true},
      {"WideString", "#13#10", true},
      {"String [8]", "3", false},
      {"String", "True", false},
      {"String", "'Hi' she said", false},
      {"String", "'", false},
      {"Char", "'a'", true},
      {"Char", "#9", true},
      {"Char", "''''", true},
      {"Char", "'ab'", false},
      {"Char", "'a' + 'b'", false},
      {"Char", "''", false},
      {"Char", "65", false},
      {"TAlign", "alClient", true},
      {"TLevel", "'x'", true},  // not judged
      {"TLevel", "It's", false},  // a text that never ends fits no type
      {"Integer", "Don't", false},
      {"Integer", "'5'", false},
      {"TColor", "$00FF00", true},
      {"TColor", "clRed", true},
      {"TColor", "'2.5'", false},
      {"TColor", "2.5", false},
      {"TColor", "True", false},
      {"Char", "'Hi' she said", false},
      {"TStringList", "-1", false},  // an object's one constant is nil
      {"TStringList", "'0'", false},
      {"TStringList", "nil", true},
      {"TFontStyles", "[fsBold, fsItalic]", true},
      {"Integer", "[1]", false},
      // The string types the class library declares are strings.
      {"TCaption", "'Hello'", true},
      {"tfilename", "5", false},
  };
  // The type and value go into the failure message so a failing case can be found among the list.
  for (const Case& c : cases) EXPECT_EQ(TypeCanTakeDefault(c.type, c.value), c.takes) << c.type << " " << c.value;
}

// A name, a call or an expression is the developer's whatever its type: only
// the units, which are not seen here, declare what it is. What is malformed
// fits no type, and says why.
TEST(ClassDeclaration, NamesAndExpressionsAreTheDevelopersAndMalformedOnesSayWhy) {
  struct Case {
    const char* type;
    const char* value;
  };
  const Case names[] = {
      {"Longint", "GetTickCount"},  {"Integer", "Width"},         {"Boolean", "Enabled"},
      {"Boolean", "Hello"},         {"Integer", "MaxListSize"},   {"Word", "VK_F1"},
      {"Word", "MaxInt"},           {"Char", "XqSep"},            {"String", "DefaultTitle"},
      {"AnsiString", "Hello"},      {"TColor", "Hello"},          {"TStringList", "clRed"},
      {"Integer", "Width div 2"},   {"Integer", "GetTickCount mod 10"},
      {"Integer", "(1 shl 3) or 2"}, {"Integer", "High(Integer)"}, {"Byte", "Ord('A')"},
      {"String", "'a' + SomeConst"}, {"Integer", "-Width"},       {"Integer", "inherited Width"},
      {"Integer", "Classes.MaxListSize"}, {"Char", "S[1]"},       {"Pointer", "@Width"},
      {"Boolean", "(Width > 0) and not Enabled"}, {"Integer", "5 { five }"},
      {"String", "String(P)"},      {"TSmall", "[1..3, 5]"},
  };
  // Why is streamed on failure, so a wrong verdict shows the reason JudgeDefault gave for it.
  for (const Case& c : names) {
    const DefaultJudgement judged = JudgeDefault(c.type, c.value);
    EXPECT_EQ(judged.Fit, DefaultFit::Fits) << c.type << " " << c.value << ": " << judged.Why;
  }
  // Each value is Malformed with the same Why for a whole-number type, a string type and a type
  // that is not judged. So malformedness is found whatever the type, and the message speaks only
  // of the value's text. The // case names the ";" because the value is written before a semicolon
  // on the same line.
  const std::pair<const char*, const char*> malformed[] = {
      {"a'b'c", "'b' follows a without an operator between them"},
      {"Hello World", "World follows Hello without an operator between them"},
      {"1 +", "it ends after +, where an operand must follow"},
      {"High(Integer", "the bracket ( is never closed"},
      {"Width)", ") closes no bracket"},
      {"* 2", "it begins with *, where an operand must stand"},
      {"1 + * 2", "* cannot follow +"},
      {"Width;", "; cannot stand in an expression"},
      {"begin", "the reserved word begin cannot stand in an expression"},
      {"1abc", "1abc is neither a number nor a name"},
      {"'open", "a quoted text in it never ends"},
      {"#300", "#300 is no character: # takes a character's code, 0 to 255"},
      {"5 { five", "a comment in it never ends"},
      {"5 // five",
       "// makes the rest of the line a comment, with the \";\" that follows the value"},
      {"$", "$ must be followed by hexadecimal digits"},
      {"Foo.", "it ends after ., where an operand must follow"},
      {"string",
       "the reserved word string stands in an expression only as a typecast, String(...)"},
  };
  for (const auto& [value, why] : malformed) {
    for (const char* type : {"Integer", "String", "TLevel"}) {
      const DefaultJudgement judged = JudgeDefault(type, value);
      EXPECT_EQ(judged.Fit, DefaultFit::Malformed) << type << " " << value;
      EXPECT_EQ(judged.Why, why) << type << " " << value;
    }
  }
}

// One case: a label for the failure message, the item, and the exact lines it must produce.
struct DeclarationCase {
  const char* label;
  ItemDef item;
  StringList expected;
};

// Takes the item by value, lets change edit that copy's property part and returns it. This lets a
// case be built in one expression from Property's result.
ItemDef With(ItemDef item, void (*change)(PropertyDef&)) {
  change(item.Prop);
  return item;
}

// The one-line form holds while the line without its semicolon is at most 70 characters. With
// default 1, the Capacity line counts 70 and stays whole. With default 12 it counts 71 and splits
// into a header, a read/write line and a default line, each continuation indented five blanks.
TEST(ClassDeclaration, PropertyDeclarationForms) {
  // The set is long enough that even the short inherited form must put its default on a line of
  // its own.
  const std::string longSet = "[btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject]";
  const DeclarationCase cases[] = {
      {"seventy characters stay on one line",
       With(Property("Capacity", "TCapacity"), [](PropertyDef& p) { p.PropDefault = "1"; }),
       {"property Capacity : TCapacity read FCapacity write FCapacity default 1;"}},
      {"seventy-one split access and default",
       With(Property("Capacity", "TCapacity"), [](PropertyDef& p) { p.PropDefault = "12"; }),
       {"property Capacity : TCapacity", "     read FCapacity write FCapacity", "     default 12;"}},
      {"long without default splits the access",
       With(Property("SelectedBackgroundColour", "TColor"), [](PropertyDef& p) { p.RM = p.WM = true; }),
       {"property SelectedBackgroundColour : TColor",
        "     read GetSelectedBackgroundColour write SetSelectedBackgroundColour;"}},
      {"inherited with a long default",
       With(Property("VisibleButtons", "TButtonSet"),
            [](PropertyDef& p) {
              // An inherited redeclaration prints only the name and, when set, the default: no
              // type and no access clause.
              p.IN = true;
              p.PropDefault = "[btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject]";
            }),
       {"property VisibleButtons", "     default " + longSet + ";"}},
      {"inherited redeclared", With(Property("Visible", "Boolean"), [](PropertyDef& p) { p.IN = true; }),
       {"property Visible;"}},
      {"inherited hidden", With(Property("Ctl3D", "Boolean"), [](PropertyDef& p) {
         // Hiding an inherited property redeclares it with its type and a read of the field only,
         // and its default is dropped.
         p.IN = p.Hide = true;
         p.PropDefault = "True";
       }),
       {"property Ctl3D : Boolean read FCtl3D;"}},
      {"read-only has no write and no default", With(Property("Count", "Integer"), [](PropertyDef& p) {
         // RM makes reading go through Get<Name>. RO removes the write clause and the default as
         // well.
         p.RO = p.RM = true;
         p.PropDefault = "0";
       }),
       {"property Count : Integer read GetCount;"}},
      {"indexed by two", With(Property("Cells", "String"), [](PropertyDef& p) {
         // psIndexedIJ declares two Longint indexes. Since RM and WM are set, access goes through
         // Get and Set methods.
         p.SP = psIndexedIJ;
         p.RM = p.WM = true;
       }),
       {"property Cells[I, J : Longint] : String read GetCells write SetCells;"}},
      {"indexed by string gets no default", With(Property("Values", "Integer"), [](PropertyDef& p) {
         // A property indexed by string gets no default clause even when one is given.
         p.SP = psIndexedString;
         p.RM = p.WM = true;
         p.PropDefault = "0";
       }),
       {"property Values[S : String] : Integer read GetValues write SetValues;"}},
      {"object type gets no default", With(Property("Font", "TFont"), [](PropertyDef& p) { p.PropDefault = "nil"; }),
       {"property Font : TFont read FFont write FFont;"}},
      {"quoted string gets no default",
       With(Property("Mask", "TMaskText"), [](PropertyDef& p) { p.PropDefault = "'##'"; }),
       {"property Mask : TMaskText read FMask write FMask;"}},
      {"integer default", With(Property("Interval", "Integer"), [](PropertyDef& p) { p.PropDefault = "-1"; }),
       {"property Interval : Integer read FInterval write FInterval default -1;"}},
      {"hexadecimal default", With(Property("Mask", "Longint"), [](PropertyDef& p) { p.PropDefault = "$FF"; }),
       {"property Mask : Longint read FMask write FMask default $FF;"}},
      {"empty set default", With(Property("Style", "TFontStyles"), [](PropertyDef& p) { p.PropDefault = "[]"; }),
       {"property Style : TFontStyles read FStyle write FStyle default [];"}},
  };
  // Each case compares the whole list of lines, so a split in a different place fails.
  for (const DeclarationCase& c : cases) EXPECT_EQ(PropertyDeclarationLines(c.item), c.expected) << c.label;
}

// A property's type is a type name (a sized string is refused before
// generating); the class library's string types are strings too.
TEST(ClassDeclaration, FloatAndStringPropertiesGetNoDefaultClause) {
  // Type names match in any case. Float and string types, including the library's TCaption,
  // TFileName and TComponentName, get no default clause, even for a name value that fits any type.
  for (const char* type : {"Real", "single", "Double", "Extended", "Comp", "Currency", "String", "ShortString",
                           "ANSISTRING", "WideString", "TCaption", "TFileName", "tcomponentname"}) {
    ItemDef item = Property("Value", type);
    item.Prop.PropDefault = "Zero";
    EXPECT_EQ(PropertyDeclarationLines(item), StringList{"property Value : " + std::string(type) +
                                                         " read FValue write FValue;"})
        << type;
  }
  // These types keep the name default. Only the first line is checked, since the short declaration
  // stays on one line.
  for (const char* type : {"Integer", "Char", "Boolean", "TColor", "Byte"}) {
    ItemDef item = Property("Value", type);
    item.Prop.PropDefault = "Zero";
    EXPECT_EQ(PropertyDeclarationLines(item).front().find(" default Zero;") != std::string::npos, true) << type;
  }
}

// A definition with no items gives an empty notification list, and the written type section is
// compared with the golden file.
TEST(ClassDeclaration, EmptyDefinitionTypeSection) {
  ComponentDef def;
  def.MainInfo.NewClassName = "TEmpty";
  def.MainInfo.ParentClassName = "TComponent";
  StringLineWriter out;
  const StringList notification = WriteTypeSection(out, def, true);
  EXPECT_TRUE(notification.empty());
  testing::ExpectMatchesGolden(out.Text(), "generation/unit/type_section_empty.pas");
}

// The definition holds a published new event with arguments, an unpublished one without, a
// published method, and a method with scope 7. It also holds a link property stored in its own
// field and an inherited link property whose Link names another object's property.
TEST(ClassDeclaration, SectionsOfEventsMethodsAndNotifications) {
  ComponentDef def;
  ItemDef published;
  InitNewEventItem(published, "OnAlarm");
  published.NewEvent.Arglist = "Sender : TObject; Level : Integer";
  Add(def, published);
  ItemDef hidden;
  InitNewEventItem(hidden, "OnTick");
  hidden.NewEvent.P = false;
  hidden.NewEvent.Arglist = "";
  Add(def, hidden);
  Add(def, Method("Flash", mkProcedure, scPublished));
  Add(def, Method("Odd", mkProcedure, 7));
  ItemDef link = Property("Buddy", "TControl");
  link.Prop.SP = psLinkComponent;
  Add(def, link);
  ItemDef linked = Property("Source", "TDataSource");
  linked.Prop.SP = psLinkComponent;
  linked.Prop.Link = "FDataLink.DataSource";
  linked.Prop.IN = true;
  Add(def, linked);

  // False means without FullComments, which drops the storage comments checked below.
  const ClassSections sections = BuildClassSections(def, false);
  // Building writes parentheses around the stored arglist, so the definition itself is changed by
  // BuildClassSections.
  EXPECT_EQ(def.Item(1).NewEvent.Arglist, "(Sender : TObject; Level : Integer)");
  // The notification list holds what to clear when a linked component is deleted: the field FBuddy
  // for a plain link, and the Link text for a property bound elsewhere, inherited or not.
  EXPECT_EQ(sections.Notification, (StringList{"FBuddy", "FDataLink.DataSource"}));
  // A link property brings a protected Notification override first. Each new event then adds a
  // commented virtual method named without On, with no parentheses when its arglist is empty.
  EXPECT_EQ(sections.Methods[scProtected],
            (StringList{"{ Resets prop of component type if referenced component deleted }",
                        "procedure Notification(AComponent : TComponent; Operation : TOperation); override;",
                        "{ Method to generate OnAlarm event }", "procedure Alarm(Sender : TObject; Level : Integer); virtual;",
                        "{ Method to generate OnTick event }", "procedure Tick; virtual;"}));
  EXPECT_EQ(sections.Methods[scPublished], (StringList{"procedure Flash;"}));
  // The scope 7 method, beyond the named scopes, lands in public.
  EXPECT_EQ(sections.Methods[scPublic], (StringList{"procedure Odd;"}));
  // A new event with arguments gets its own T<Name>Event type, while one without uses
  // TNotifyEvent. An unpublished event property is placed in protected.
  EXPECT_EQ(sections.Data[scPublished].front(), "property OnAlarm : TAlarmEvent read FOnAlarm write FOnAlarm;");
  EXPECT_EQ(sections.Data[scProtected], (StringList{"property OnTick : TNotifyEvent read FOnTick write FOnTick;"}));
  // Without FullComments the storage comments go; the event pointer comments stay.
  EXPECT_EQ(sections.Data[scPrivate],
            (StringList{"FBuddy : TControl;", "{ Pointer to application's OnAlarm handler, if any }",
                        "FOnAlarm : TAlarmEvent;", "{ Pointer to application's OnTick handler, if any }",
                        "FOnTick : TNotifyEvent;"}));

  StringLineWriter out;
  WriteTypeSection(out, def, false);
  const std::string text = out.Text();
  // The type section opens with the event's procedure type ahead of the class, and every line ends
  // in CR LF.
  EXPECT_NE(text.find("type\r\n  TAlarmEvent = procedure (Sender : TObject; Level : Integer) of object;\r\n\r\n  "),
            std::string::npos);
  // The class name is unset in this definition, so the published-methods heading has an empty
  // name. The section closes the class with end.
  EXPECT_NE(text.find("      { Published methods of  }\r\n        procedure Flash;\r\n\r\n  end;\r\n"), std::string::npos);
}

TEST(ClassDeclaration, HiddenAndStoredProperties) {
  ComponentDef def;
  ItemDef hiddenInherited = Property("Ctl3D", "Boolean");
  hiddenInherited.Prop.IN = hiddenInherited.Prop.Hide = true;
  Add(def, hiddenInherited);
  ItemDef describedHidden = hiddenInherited;
  describedHidden.Prop.Name = "Color";
  describedHidden.Descr = "Not for this one";
  Add(def, describedHidden);
  ItemDef hiddenLinked = Property("Caption", "String");
  hiddenLinked.Prop.Hide = true;
  hiddenLinked.Prop.Link = "Panel1.Caption";
  hiddenLinked.Prop.RM = hiddenLinked.Prop.WM = true;
  Add(def, hiddenLinked);

  // True means FullComments, so the storage fields carry their comments.
  const ClassSections sections = BuildClassSections(def, true);
  // Each hidden inherited property gets a private field with an overload comment, whether it has a
  // description or not. The linked Caption gets no field.
  EXPECT_EQ(sections.Data[scPrivate],
            (StringList{"{ Overload inherited property Ctl3D }", "FCtl3D : Boolean;",
                        "{ Overload inherited property Color }", "FColor : Boolean;"}));
  // A hidden inherited property is redeclared read-only where PropertyScope
  // puts it; a hidden new one is protected.
  EXPECT_EQ(sections.Data[scPublished],
            (StringList{"{ Overload inherited property Ctl3D to hide it  }", "property Ctl3D : Boolean read FCtl3D;",
                        "{ Not for this one }", "property Color : Boolean read FColor;"}));
  // A hidden new property goes to protected. With RM and WM set, it reads and writes through Get
  // and Set methods.
  EXPECT_EQ(sections.Data[scProtected], (StringList{"property Caption : String read GetCaption write SetCaption;"}));
  // The private methods are pinned by count only.
  EXPECT_EQ(sections.Methods[scPrivate].size(), 8u);
}

}  // namespace
}  // namespace tarnholt
