/*
 * Tests the writer of a component's implementation part. Each test builds a ComponentDef item by
 * item with the Variable and Property helpers and calls one writer into a StringLineWriter: the
 * whole implementation, AutoInitialize, AutoDestroy or Notification. It then compares the
 * CRLF-separated text or its lines. Tables cover when a sub-component gets a Parent and how each
 * kind of property is set up. Other tests check which objects AutoDestroy frees, and that
 * generated method bodies are stored back into the definition and reused on a later call.
 */
#include "generation/implementation_part.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace tarnholt {
namespace {

// Items are stored in call order at index Count, which then grows by one; the writers emit their
// lines in that order, as the expected lists show.
void Add(ComponentDef& def, const ItemDef& item) {
  def.Items[static_cast<std::size_t>(def.Count)] = item;
  ++def.Count;
}

// InitVariableItem fills the rest of the item, then the type and both flags are overwritten. The
// flags decide whether a Create call is written and which owner it gets, as in the set-up test
// where a sub-component TTimer gets Self and a plain one gets nil.
ItemDef Variable(const char* name, const char* type, bool isObject, bool isSubComponent) {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  item.Var.IsObject = isObject;
  item.Var.IsSubComponent = isSubComponent;
  return item;
}

ItemDef Property(const char* name, const char* type, PropSpecialType sp) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  item.Prop.SP = sp;
  return item;
}

StringList Lines(const std::string& text) { return SplitLines(text); }

// Yields only the begin-to-end part of AutoInitialize; the comment and the procedure heading come
// from WriteImplementation, as the empty-definition test shows.
StringList AutoInitializeOf(const ComponentDef& def) {
  StringLineWriter out;
  WriteAutoInitialize(out, def);
  return Lines(out.Text());
}

// With no items, AutoInitialize is an empty begin and end, and AutoDestroy holds a placeholder
// comment. Every line ends in CRLF and each method is followed by a blank line.
TEST(ImplementationPart, EmptyDefinition) {
  ComponentDef def;
  def.MainInfo.NewClassName = "TEmpty";
  StringLineWriter out;
  WriteImplementation(out, def, {}, true);
  EXPECT_EQ(out.Text(),
            "{ Method to set variable and property values and create objects }\r\n"
            "procedure TEmpty.AutoInitialize;\r\n"
            "begin\r\n"
            "end; { of AutoInitialize }\r\n"
            "\r\n"
            "{ Method to free any objects created by AutoInitialize }\r\n"
            "procedure TEmpty.AutoDestroy;\r\n"
            "begin\r\n"
            "     { No objects from AutoInitialize to free }\r\n"
            "end; { of AutoDestroy }\r\n"
            "\r\n");
}

struct SubComponentCase {
  const char* ancestor;
  const char* type;
  StringList expected;
};

TEST(ImplementationPart, SubComponentsAreParentedOnlyByWindowedControls) {
  // A TButton sub-component gets Parent := Self under TPanel, TRadioGroup, TUpDown, TPageControl
  // and the unnamed TMyCustomThing. It gets none under TComponent, TControl, TGraphicControl,
  // TSplitter, TOpenDialog, the image lists or TPageProducer. A TTimer gets none even under
  // TPanel, and under TWeftThread the object is created with nil and a note.
  const SubComponentCase cases[] = {
      {"TPanel", "TButton", {"     Button1 := TButton.Create(Self);", "     Button1.Parent := Self;"}},
      {"TMyCustomThing", "TButton", {"     Button1 := TButton.Create(Self);", "     Button1.Parent := Self;"}},
      {"TPanel", "TTimer", {"     Button1 := TTimer.Create(Self);"}},
      {"TComponent", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TGraphicControl", "TLabel", {"     Button1 := TLabel.Create(Self);"}},
      {"TOpenDialog", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TPageProducer", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TControl", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TSplitter", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TImageList", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TCustomImageList", "TButton", {"     Button1 := TButton.Create(Self);"}},
      {"TRadioGroup", "TButton", {"     Button1 := TButton.Create(Self);", "     Button1.Parent := Self;"}},
      {"TUpDown", "TButton", {"     Button1 := TButton.Create(Self);", "     Button1.Parent := Self;"}},
      {"TPageControl", "TButton", {"     Button1 := TButton.Create(Self);", "     Button1.Parent := Self;"}},
      {"TWeftThread", "TButton", {"     Button1 := TButton.Create(nil);  { within thread component }"}},
  };
  for (const SubComponentCase& c : cases) {
    ComponentDef def;
    def.MainInfo.VCLAncestorName = c.ancestor;
    Add(def, Variable("Button1", c.type, true, true));
    StringList expected = {"begin"};
    // Wraps each case's lines in the begin and end that every AutoInitialize body has.
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.push_back("end; { of AutoInitialize }");
    EXPECT_EQ(AutoInitializeOf(def), expected) << c.ancestor << " " << c.type;
  }
}

TEST(ImplementationPart, VariableSetUpAndDefaults) {
  ComponentDef def;
  def.MainInfo.VCLAncestorName = "TPanel";
  ItemDef withCode = Variable("Timer1", "TTimer", true, true);
  // Code is written inside a "with Timer1 do" block indented ten spaces; its blank line comes out
  // as ten spaces, not an empty line.
  withCode.Code = StringList{"begin", "Interval := 500;", "", "end;"};
  Add(def, withCode);
  ItemDef emptyCode = Variable("List", "TStringList", true, false);
  // An empty Code list writes only the Create call, with no with-block.
  emptyCode.Code = StringList{};
  Add(def, emptyCode);
  ItemDef plain = Variable("Count", "Integer", false, false);
  plain.Var.Default = "10";
  Add(def, plain);
  Add(def, Variable("Name", "String", false, false));
  // A component that is no sub-component still needs an owner argument.
  Add(def, Variable("Spare", "TTimer", true, false));
  // Count gets its default, the String variable Name writes nothing, and TStringList is created
  // with no owner argument while TTimer takes one.
  EXPECT_EQ(AutoInitializeOf(def), (StringList{"begin", "     Timer1 := TTimer.Create(Self);", "     with Timer1 do",
                                               "          begin", "          Interval := 500;", "          ",
                                               "          end;", "     List := TStringList.Create;",
                                               "     Count := 10;", "     Spare := TTimer.Create(nil);",
                                               "end; { of AutoInitialize }"}));
}

struct PropertySetUpCase {
  const char* label;
  ItemDef item;
  const char* expected;  // the one line, or "" for none
};

// Takes the item by value and applies a captureless lambda to its PropertyDef, so each table row
// can change a field inline.
ItemDef Changed(ItemDef item, void (*change)(PropertyDef&)) {
  change(item.Prop);
  return item;
}

TEST(ImplementationPart, PropertySetUpByKind) {
  // Own properties are set through the storage field, F plus the name. A Link makes the line
  // assign the property name instead. An inherited default assigns the property, with "inherited"
  // before it when Hide is set. Read-only and indexed defaults write nothing, yet a read-only
  // auto-created object is still created while an inherited one is not. Any case of tstrings
  // creates a TStringList.
  const PropertySetUpCase cases[] = {
      {"TStrings in any case", Property("Lines", "tstrings", psObjectAutoCreate), "     FLines := TStringList.Create;"},
      {"other object", Property("Font", "TFont", psObjectAutoCreate), "     FFont := TFont.Create;"},
      {"component link", Property("Buddy", "TControl", psLinkComponent), "     FBuddy := nil;"},
      {"manual object", Property("Field", "TStringField", psObjectManualCreate), "     FField := nil;"},
      {"read-only object is still created",
       Changed(Property("Font", "TFont", psObjectAutoCreate), [](PropertyDef& p) { p.RO = true; }),
       "     FFont := TFont.Create;"},
      {"inherited object", Changed(Property("Font", "TFont", psObjectAutoCreate), [](PropertyDef& p) { p.IN = true; }),
       ""},
      {"object with a link and a default",
       Changed(Property("Source", "TDataSource", psLinkComponent),
               [](PropertyDef& p) {
                 p.Link = "FDataLink.DataSource";
                 p.PropDefault = "nil";
               }),
       "     Source := nil;"},
      {"plain default", Changed(Property("Color", "TColor", psNone), [](PropertyDef& p) { p.PropDefault = "clRed"; }),
       "     FColor := clRed;"},
      {"string default is assigned though not declared",
       Changed(Property("Caption", "String", psNone), [](PropertyDef& p) { p.PropDefault = "'Hello'"; }),
       "     FCaption := 'Hello';"},
      {"linked default", Changed(Property("Caption", "String", psNone), [](PropertyDef& p) {
         p.Link = "Panel1.Caption";
         p.PropDefault = "'Hi'";
       }),
       "     Caption := 'Hi';"},
      {"inherited default", Changed(Property("Visible", "Boolean", psNone), [](PropertyDef& p) {
         p.IN = true;
         p.PropDefault = "True";
       }),
       "     Visible := True;"},
      {"hidden inherited default", Changed(Property("Ctl3D", "Boolean", psNone), [](PropertyDef& p) {
         p.IN = p.Hide = true;
         p.PropDefault = "False";
       }),
       "     inherited Ctl3D := False;"},
      {"read-only default", Changed(Property("Count", "Integer", psNone), [](PropertyDef& p) {
         p.RO = true;
         p.PropDefault = "0";
       }),
       ""},
      {"no default", Property("Count", "Integer", psNone), ""},
      {"indexed default", Changed(Property("Cells", "Integer", psIndexedIJ), [](PropertyDef& p) { p.PropDefault = "0"; }),
       ""},
  };
  for (const PropertySetUpCase& c : cases) {
    ComponentDef def;
    Add(def, c.item);
    StringList expected = {"begin"};
    // A first character of zero in expected means no line between begin and end.
    if (*c.expected) expected.push_back(c.expected);
    expected.push_back("end; { of AutoInitialize }");
    EXPECT_EQ(AutoInitializeOf(def), expected) << c.label;
  }
}

TEST(ImplementationPart, NotificationAndAutoDestroy) {
  StringLineWriter notification;
  // Each name passed gets a compare-and-nil pair, in the given order; the writer exits early
  // unless Operation is opRemove.
  WriteNotificationMethod(notification, {"FBuddy", "FDataLink.DataSource"});
  EXPECT_EQ(Lines(notification.Text()),
            (StringList{"begin", "     inherited Notification(AComponent, Operation);",
                        "     if Operation <> opRemove then", "        Exit;",
                        "     { Has a component referenced by a property of ",
                        "       this component been deleted?  If so, update ", "       the property. }",
                        "     if AComponent = FBuddy then", "        FBuddy := nil;",
                        "     if AComponent = FDataLink.DataSource then", "        FDataLink.DataSource := nil;",
                        "end;"}));

  // Only the own auto-created FFont and the sub-component Timer1 get a Free line, in item order.
  // The inherited Brush, the linked Pen and the non-object Count get none.
  ComponentDef def;
  Add(def, Property("Font", "TFont", psObjectAutoCreate));
  ItemDef inherited = Property("Brush", "TBrush", psObjectAutoCreate);
  inherited.Prop.IN = true;
  Add(def, inherited);
  ItemDef linked = Property("Pen", "TPen", psObjectAutoCreate);
  linked.Prop.Link = "Shape1.Pen";
  Add(def, linked);
  Add(def, Variable("Timer1", "TTimer", true, true));
  Add(def, Variable("Count", "Integer", false, false));
  StringLineWriter destroy;
  WriteAutoDestroy(destroy, def);
  EXPECT_EQ(Lines(destroy.Text()),
            (StringList{"begin", "     FFont.Free;", "     Timer1.Free;", "end; { of AutoDestroy }"}));
}

TEST(ImplementationPart, MethodBodiesAreFilledInAndKept) {
  ComponentDef def;
  def.MainInfo.NewClassName = "TBox";
  def.MainInfo.ParentClassName = "TPanel";
  // The override comment below names ParentClassName, TPanel, not this differing VCLAncestorName.
  def.MainInfo.VCLAncestorName = "TTimer";
  ItemDef color = Property("Color", "TColor", psNone);
  // RM and WM ask for a read and a write method, whose default bodies return and store FColor.
  color.Prop.RM = color.Prop.WM = true;
  Add(def, color);
  ItemDef click;
  InitExistingEventItem(click, "OnClick");
  click.Event.HandlerDecl = "Click";
  click.Event.Ov = true;
  click.DefaultCode = 13;
  Add(def, click);
  ItemDef own;
  InitMethodItem(own, "Execute : Boolean");
  own.Method.MethodKind = mkFunction;
  // Descr becomes the comment above the method, and Code becomes its body unchanged.
  own.Descr = "Runs it";
  own.Code = StringList{"begin", "     Result := False;", "end;"};
  Add(def, own);

  StringLineWriter out;
  // Comments are off here, so the read and write methods get no comment line, though the own
  // method's description still appears.
  WriteImplementation(out, def, {}, false);
  const std::string text = out.Text();
  EXPECT_NE(text.find("\r\nfunction TBox.GetColor : TColor;\r\nbegin\r\n     Result := FColor;\r\nend;\r\n\r\n"
                      "procedure TBox.SetColor(Value : TColor);\r\nbegin\r\n     FColor := Value;\r\nend;\r\n\r\n"
                      "{ Override OnClick handler from TPanel }\r\nprocedure TBox.Click;\r\nbegin\r\n"
                      "     inherited Click;\r\nend;\r\n\r\n"
                      "{ Runs it }\r\nfunction TBox.Execute : Boolean;\r\nbegin\r\n     Result := False;\r\nend;\r\n\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Read method for property"), std::string::npos);
  // Writing stored the generated read code and bodies back into def's items.
  ASSERT_TRUE(def.Item(1).Prop.ReadCode && def.Item(1).Code && def.Item(2).Code);

  // Bodies made once stay, whatever the comment setting says later.
  StringLineWriter again;
  // With comments on, only the comment line is new; the body is the one stored by the first call.
  WriteImplementation(again, def, {}, true);
  EXPECT_NE(again.Text().find("{ Write method for property Color }\r\nprocedure TBox.SetColor(Value : TColor);\r\n"
                              "begin\r\n     FColor := Value;\r\nend;"),
            std::string::npos);
}

TEST(ImplementationPart, AutoCreatedObjectNotice) {
  // An auto-created object property gets a notice hedged on inheritance, and an object variable
  // that is not a sub-component gets a shorter one. Linked properties, component links, plain
  // properties and non-object variables get an empty string.
  EXPECT_EQ(InformAutoCreatedObject(Property("Font", "TFont", psObjectAutoCreate)),
            "If Font is not an inherited property, its storage variable will be created and freed by the generated "
            "code.  You do not need to create and free it.");
  EXPECT_EQ(InformAutoCreatedObject(Variable("Timer1", "TTimer", true, false)),
            "Timer1 will be created and freed by the generated code.   You do not need to create and free it.");
  ItemDef linked = Property("Font", "TFont", psObjectAutoCreate);
  linked.Prop.Link = "Label1.Font";
  EXPECT_EQ(InformAutoCreatedObject(linked), "");
  EXPECT_EQ(InformAutoCreatedObject(Property("Buddy", "TButton", psLinkComponent)), "");
  EXPECT_EQ(InformAutoCreatedObject(Property("Color", "TColor", psNone)), "");
  EXPECT_EQ(InformAutoCreatedObject(Variable("Count", "Integer", false, false)), "");
}

}  // namespace
}  // namespace tarnholt
