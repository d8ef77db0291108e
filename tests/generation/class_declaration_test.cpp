#include "generation/class_declaration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

ItemDef Property(const char* name, const char* type) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  return item;
}

ItemDef Method(const char* header, std::uint8_t kind, std::uint8_t scope) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.S = scope;
  return item;
}

void Add(ComponentDef& def, const ItemDef& item) {
  def.Items[static_cast<std::size_t>(def.Count)] = item;
  ++def.Count;
}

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
  ItemDef event;
  InitExistingEventItem(event, "OnKeyPress");
  event.Event.HandlerDecl = "KeyPress(var Key : Char)";
  EXPECT_EQ(MethodDeclarationLine(event), "KeyPress(var Key : Char); override;");

  ItemDef newEvent;
  InitNewEventItem(newEvent, "OnEnter");
  newEvent.NewEvent.Arglist = "Sender : TObject";
  EXPECT_EQ(MethodDeclarationLine(newEvent), "DoEnter(Sender : TObject); virtual;");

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
  ring.Method.Mode = mmVirtual;
  EXPECT_EQ(MethodDeclarationLine(ring),
            "Ring(Times : Integer = 1); reintroduce; overload; virtual; stdcall;");
  ring.Method.Header = "Ring(S : String = ';') : Integer";
  ring.Method.Mode = mmStatic;
  EXPECT_EQ(MethodDeclarationLine(ring), "Ring(S : String = ';') : Integer;");

  EXPECT_EQ(MethodDeclarationLine(Property("Color", "TColor")), "");
}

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
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsValidDefaultLiteral(text), expected) << "[" << text << "]";
}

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
      {"Integer", "MaxLevel", true},
      {"Integer", "-3", true},
      {"Integer", "2.5", false},
      {"Byte", "255", true},
      {"Byte", "300", false},  // each whole-number type within its range
      {"Byte", "$FF", true},
      {"Byte", "$100", false},
      {"ShortInt", "-128", true},
      {"ShortInt", "128", false},
      {"Word", "-1", false},
      {"SmallInt", "40000", false},
      {"Cardinal", "-1", false},
      {"LongInt", "-2147483648", true},
      {"Byte", "True", false},
      {"Real48", "2.5", true},
      {"LongBool", "1", false},
      {"Double", "2.5", true},
      {"Double", "'x'", false},
      {"String", "'Hello'", true},
      {"AnsiString", "Hello", false},  // the field would have made it a literal
      {"shortstring", "MaxLevel", false},
      {"WideString", "#13#10", true},
      {"String [8]", "3", false},
      {"String", "'a' + Suffix", false},
      {"String", "'Hi' she said", false},
      {"String", "'", false},
      {"Char", "'a'", true},
      {"Char", "#9", true},
      {"Char", "''''", true},
      {"Char", "'ab'", false},
      {"Char", "''", false},
      {"Char", "Tab", true},
      {"TAlign", "alClient", true},
      {"TLevel", "'x'", true},  // not judged
      {"TLevel", "It's", false},  // a text that never ends fits no type
      {"Integer", "Don't", false},
      {"TColor", "$00FF00", true},
      {"TColor", "clRed", true},
      {"TColor", "'2.5'", false},
      {"TColor", "2.5", false},
      {"TColor", "True", false},
      {"Char", "'Hi' she said", false},
      {"TStringList", "-1", false},  // an object's one constant is nil
      {"TStringList", "'0'", false},
      {"TStringList", "nil", true},
  };
  for (const Case& c : cases) EXPECT_EQ(TypeCanTakeDefault(c.type, c.value), c.takes) << c.type << " " << c.value;
}

// A bare name given to a number, character or colour type is a constant only
// where the unit sees one.
TEST(ClassDeclaration, NamedDefaultsMustBeConstantsTheUnitSees) {
  ComponentDef def;
  def.Global.Code = StringList{"const", "  MaxLevel = 10;", "  Quiet = True;"};
  def.ImpGlobal.Code = StringList{"const Step = 2; {maxstep}"};
  def.MainInfo.Units = StringList{"WinTypes", "Classes"};
  struct Case {
    ItemKind kind;
    const char* type;
    const char* value;
    bool takes;
  };
  const Case cases[] = {
      {ItemKind::Property, "Integer", "MaxLevel", true},
      {ItemKind::Property, "Byte", "maxlevel", true},
      {ItemKind::Property, "Integer", "MaxInt", true},
      {ItemKind::Property, "Word", "MaxInt", false},  // beyond its range
      {ItemKind::Property, "Integer", "Hello", false},
      {ItemKind::Property, "Integer", "Max", false},  // part of a word only
      {ItemKind::Property, "Integer", "Step", false},  // below the class declaration
      {ItemKind::Variable, "Integer", "Step", true},
      {ItemKind::Variable, "Char", "e", false},
      {ItemKind::Variable, "Double", "ee", false},
      {ItemKind::Property, "TColor", "clBtnFace", true},
      {ItemKind::Property, "TColor", "Hello", false},
      {ItemKind::Property, "TAlign", "alClient", true},  // its constants are not known here
      {ItemKind::Property, "Boolean", "MaxLevel", false},
      {ItemKind::Property, "Boolean", "Hello", false},  // True and False its only own constants
      {ItemKind::Property, "Boolean", "Quiet", true},
      {ItemKind::Variable, "Double", "Pi", true},
      {ItemKind::Variable, "Integer", "Pi", false},
      {ItemKind::Property, "Word", "VK_F1", true},  // the Windows API's, in capitals
      {ItemKind::Property, "Word", "Vk_F1", false},
      {ItemKind::Property, "Integer", "WM_USER", true},
      {ItemKind::Variable, "TStringList", "clRed", false},
      {ItemKind::Variable, "TStringList", "nil", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TypeCanTakeDefault(def, c.kind, c.type, c.value), c.takes) << c.type << " " << c.value;
  // The Windows API's constants only where the unit uses its units.
  def.MainInfo.Units = StringList{"Classes", "Controls"};
  EXPECT_FALSE(TypeCanTakeDefault(def, ItemKind::Property, "Word", "VK_F1"));
}

struct DeclarationCase {
  const char* label;
  ItemDef item;
  StringList expected;
};

ItemDef With(ItemDef item, void (*change)(PropertyDef&)) {
  change(item.Prop);
  return item;
}

TEST(ClassDeclaration, PropertyDeclarationForms) {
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
              p.IN = true;
              p.PropDefault = "[btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject]";
            }),
       {"property VisibleButtons", "     default " + longSet + ";"}},
      {"inherited redeclared", With(Property("Visible", "Boolean"), [](PropertyDef& p) { p.IN = true; }),
       {"property Visible;"}},
      {"inherited hidden", With(Property("Ctl3D", "Boolean"), [](PropertyDef& p) {
         p.IN = p.Hide = true;
         p.PropDefault = "True";
       }),
       {"property Ctl3D : Boolean read FCtl3D;"}},
      {"read-only has no write and no default", With(Property("Count", "Integer"), [](PropertyDef& p) {
         p.RO = p.RM = true;
         p.PropDefault = "0";
       }),
       {"property Count : Integer read GetCount;"}},
      {"indexed by two", With(Property("Cells", "String"), [](PropertyDef& p) {
         p.SP = psIndexedIJ;
         p.RM = p.WM = true;
       }),
       {"property Cells[I, J : Longint] : String read GetCells write SetCells;"}},
      {"indexed by string gets no default", With(Property("Values", "Integer"), [](PropertyDef& p) {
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
  for (const DeclarationCase& c : cases) EXPECT_EQ(PropertyDeclarationLines(c.item), c.expected) << c.label;
}

TEST(ClassDeclaration, FloatAndStringPropertiesGetNoDefaultClause) {
  for (const char* type : {"Real", "single", "Double", "Extended", "Comp", "Currency", "String", "ShortString",
                           "ANSISTRING", "WideString", "String[20]", "string[5]", "String [8]"}) {
    ItemDef item = Property("Value", type);
    item.Prop.PropDefault = "Zero";
    EXPECT_EQ(PropertyDeclarationLines(item), StringList{"property Value : " + std::string(type) +
                                                         " read FValue write FValue;"})
        << type;
  }
  for (const char* type : {"Integer", "Char", "Boolean", "TColor", "Byte"}) {
    ItemDef item = Property("Value", type);
    item.Prop.PropDefault = "Zero";
    EXPECT_EQ(PropertyDeclarationLines(item).front().find(" default Zero;") != std::string::npos, true) << type;
  }
}

TEST(ClassDeclaration, EmptyDefinitionTypeSection) {
  ComponentDef def;
  def.MainInfo.NewClassName = "TEmpty";
  def.MainInfo.ParentClassName = "TComponent";
  StringLineWriter out;
  const StringList notification = WriteTypeSection(out, def, true);
  EXPECT_TRUE(notification.empty());
  testing::ExpectMatchesGolden(out.Text(), "generation/unit/type_section_empty.pas");
}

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

  const ClassSections sections = BuildClassSections(def, false);
  EXPECT_EQ(def.Item(1).NewEvent.Arglist, "(Sender : TObject; Level : Integer)");
  EXPECT_EQ(sections.Notification, (StringList{"FBuddy", "FDataLink.DataSource"}));
  EXPECT_EQ(sections.Methods[scProtected],
            (StringList{"{ Resets prop of component type if referenced component deleted }",
                        "procedure Notification(AComponent : TComponent; Operation : TOperation); override;",
                        "{ Method to generate OnAlarm event }", "procedure Alarm(Sender : TObject; Level : Integer); virtual;",
                        "{ Method to generate OnTick event }", "procedure Tick; virtual;"}));
  EXPECT_EQ(sections.Methods[scPublished], (StringList{"procedure Flash;"}));
  EXPECT_EQ(sections.Methods[scPublic], (StringList{"procedure Odd;"}));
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
  EXPECT_NE(text.find("type\r\n  TAlarmEvent = procedure (Sender : TObject; Level : Integer) of object;\r\n\r\n  "),
            std::string::npos);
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

  const ClassSections sections = BuildClassSections(def, true);
  EXPECT_EQ(sections.Data[scPrivate],
            (StringList{"{ Overload inherited property Ctl3D }", "FCtl3D : Boolean;",
                        "{ Overload inherited property Color }", "FColor : Boolean;"}));
  // A hidden inherited property is redeclared read-only where PropertyScope
  // puts it; a hidden new one is protected.
  EXPECT_EQ(sections.Data[scPublished],
            (StringList{"{ Overload inherited property Ctl3D to hide it  }", "property Ctl3D : Boolean read FCtl3D;",
                        "{ Not for this one }", "property Color : Boolean read FColor;"}));
  EXPECT_EQ(sections.Data[scProtected], (StringList{"property Caption : String read GetCaption write SetCaption;"}));
  EXPECT_EQ(sections.Methods[scPrivate].size(), 8u);
}

}  // namespace
}  // namespace tarnholt
