/*
 * Tests the generator that fills an item's Code with a default Pascal method body chosen by its
 * DefaultCode template number, and the generator that fills a property's ReadCode. ItemForTemplate
 * builds an item of the kind each template expects, TemplateDef supplies one shared component
 * description, and AllTemplates runs every template and compares the result against golden files.
 * The remaining tests pin single rules: which templates have a shorter form, how write and read
 * bodies pick between indexed, linked, object and plain cases, how dispatch methods treat their
 * argument list, and how the Ensure functions fill only lists that are absent.
 */
#include "generation/default_bodies.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

// Ends every line with a newline, so an empty list gives an empty string and the golden text keeps
// one output line per list entry.
std::string Joined(const StringList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// An item of the kind each template is given to, with the fields it names.
ItemDef ItemForTemplate(int number) {
  ItemDef item;
  // Templates 6, 7 to 11, 13, 14, 17, 18, 19, 21 and 22 get their own item kind; every other
  // number, including 0 to 5, gets a plain method item named "Method".
  switch (number) {
    case 6:
      InitPropertyItem(item, "Color");
      item.Prop.PropType = "TColor";
      break;
    case 7: case 8: case 9: case 10: case 11: case 13: case 18: case 19: {
      static const char* const kDecls[] = {"Click", "DblClick", "KeyPress(var Key : Char)",
                                           "KeyDown(var Key: Word; Shift: TShiftState)", "Resize"};
      InitExistingEventItem(item, "OnEvent");
      if (number <= 11) {
        // The case labels and this guard limit the index to 0..4, so 7 picks "Click" and 11 picks
        // "Resize".
        item.Event.HandlerDecl = kDecls[number - 7];
      } else if (number == 13) {
        item.Event.HandlerDecl = "MouseDown(Button: TMouseButton; Shift: TShiftState; X, Y: Integer)";
      } else if (number == 18) {
        item.Event.HandlerDecl = "DrawCell(ACol, ARow: Longint; ARect: TRect; AState: TGridDrawState)";
      } else {
        item.Event.HandlerDecl = "DrawDataCell(const ARect: TRect; AField: TField; AState: TGridDrawState)";
      }
      break;
    }
    case 14:
      InitNewEventItem(item, "OnChange");
      break;
    case 17:
      InitVariableItem(item, "Button1");
      item.Var.DataType = "TButton";
      break;
    case 21:
      InitMethodItem(item, "SetWeftFlag(Value : TWeftFlag)");
      break;
    case 22:
      InitMethodItem(item, "Execute : Boolean");
      break;
    default:
      InitMethodItem(item, "Method");
      break;
  }
  // The template number travels in the one-byte DefaultCode field; a later test pushes 25, 200 and
  // 255 through the same field.
  item.DefaultCode = static_cast<std::uint8_t>(number);
  return item;
}

// Shared by all tests; some tests override the parent class or VCL ancestor, because paint and
// write bodies depend on them.
ComponentDef TemplateDef() {
  ComponentDef def;
  def.MainInfo.ParentClassName = "TCustomControl";
  def.MainInfo.VCLAncestorName = "TTimer";
  def.MainInfo.Form.FormClass = "TPasswordForm";
  return def;
}

// The range includes kLastTemplateNumber, and each body gets a header, so a golden mismatch shows
// which template changed.
std::string AllTemplates(bool fullComments) {
  const ComponentDef def = TemplateDef();
  std::string text;
  for (int number = 0; number <= kLastTemplateNumber; ++number) {
    ItemDef item = ItemForTemplate(number);
    DefaultMethodBody(item, def, fullComments);
    // Dereferences Code, which relies on DefaultMethodBody always leaving the optional filled.
    text += "== template " + std::to_string(number) + " ==\n" + Joined(*item.Code);
  }
  return text;
}

TEST(DefaultBodies, EveryTemplateWithFullComments) {
  testing::ExpectMatchesGolden(AllTemplates(true), "generation/unit/default_bodies_full.txt");
}

TEST(DefaultBodies, EveryTemplateWithShortComments) {
  testing::ExpectMatchesGolden(AllTemplates(false), "generation/unit/default_bodies_short.txt");
}

// With the full-comment flag off, only templates 0, 2, 3, 4, 7 to 11 and 23 produce different
// lines; every other template must come out identical under both flags.
TEST(DefaultBodies, OnlyTheTemplatesWithAShortFormChangeWithFullComments) {
  const ComponentDef def = TemplateDef();
  for (int number = 0; number <= kLastTemplateNumber; ++number) {
    ItemDef full = ItemForTemplate(number), brief = ItemForTemplate(number);
    DefaultMethodBody(full, def, true);
    DefaultMethodBody(brief, def, false);
    const bool hasShortForm = number == 0 || number == 2 || number == 3 || number == 4 ||
                              (number >= 7 && number <= 11) || number == 23;
    EXPECT_EQ(*full.Code != *brief.Code, hasShortForm) << "template " << number;
  }
}

TEST(DefaultBodies, EmptyBodyCountsAndNumbersAboveTheLast) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(0);
  DefaultMethodBody(item, def, true);
  // The full-comment empty body for template 0 is 8 lines.
  EXPECT_EQ(item.Code->size(), 8u);
  // Running again on the same item replaces Code rather than appending, since the 8-line result
  // becomes exactly the 3-line short form.
  DefaultMethodBody(item, def, false);
  EXPECT_EQ(*item.Code, (StringList{"begin", "", "end;"}));
  // Numbers above the last template fall back to the short empty body instead of failing.
  for (int number : {25, 200, 255}) {
    ItemDef high = ItemForTemplate(0);
    high.DefaultCode = static_cast<std::uint8_t>(number);
    DefaultMethodBody(high, def, false);
    EXPECT_EQ(*high.Code, (StringList{"begin", "", "end;"})) << number;
  }
  // EmptyMethodBody, unlike DefaultMethodBody, appends to an existing list, and creates a list
  // when the optional is empty.
  OptionalList lines = StringList{"{ kept }"};
  EmptyMethodBody(lines, false);
  EXPECT_EQ(*lines, (StringList{"{ kept }", "begin", "", "end;"}));
  OptionalList none;
  EmptyMethodBody(none, false);
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->size(), 3u);
}

// Templates 2 and 3 differ in full form but share one 7-line short form.
TEST(DefaultBodies, ConstructorShortFormIsTheSameForContainers) {
  const ComponentDef def = TemplateDef();
  ItemDef plain = ItemForTemplate(2), container = ItemForTemplate(3);
  DefaultMethodBody(plain, def, false);
  DefaultMethodBody(container, def, false);
  EXPECT_EQ(plain.Code->size(), 7u);
  EXPECT_EQ(*plain.Code, *container.Code);
}

// The inherited call is built from HandlerDecl: the name KeyPress is kept and "var Key: Char" is
// reduced to the argument name Key.
TEST(DefaultBodies, ShortEventOverrideCallsFromHandlerDecl) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(9);
  item.Event.HandlerDecl = "KeyPress(var Key: Char)";
  DefaultMethodBody(item, def, false);
  EXPECT_EQ(*item.Code, (StringList{"begin", "     { Call method of parent class }", "     inherited KeyPress(Key);",
                                    "end;"}));
}

// One write-method scenario: the property's special type, its Link text, the component's VCL
// ancestor, and the exact lines expected.
struct WriteBodyCase {
  const char* label;
  PropSpecialType sp;
  const char* link;
  const char* ancestor;
  StringList expected;
};

// Appended after the assignment when the ancestor draws on a canvas (TLabel and TCustomPanel here,
// not TTimer).
const StringList kInvalidateTail = {"",
                                    "     { If changing this property affects the appearance of",
                                    "       the component, call Invalidate here so the image will be",
                                    "       updated. }",
                                    "     { Invalidate; }",
                                    "end;"};

// Takes head by value so each case can extend its own copy.
StringList WithTail(StringList head, const StringList& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The cases fix the precedence: indexed types win over a Link, a Link wins over object types, and
// only the object and plain cases add the canvas tail; a component link with no Link text falls
// back to plain assignment to FColor, the F-prefixed name of "Color".
TEST(DefaultBodies, WriteMethodRuleOrder) {
  const WriteBodyCase cases[] = {
      {"indexed wins over a link", psIndexedIJ, "Panel1.Caption", "TCustomPanel",
       {"begin", "     { Update the component based on arguments I and J", "       and new property setting in Value }",
        "", "end;"}},
      {"indexed by one", psIndexedI, "", "TTimer",
       {"begin", "     { Update the component based on argument I", "       and new property setting in Value }",
        "", "end;"}},
      {"indexed by string", psIndexedString, "", "TTimer",
       {"begin", "     { Update the component based on argument S", "       and new property setting in Value }",
        "", "end;"}},
      {"link wins over object kinds", psObjectAutoCreate, "Panel1.Caption", "TCustomPanel",
       {"begin", "     { Set the Panel1.Caption property }", "     Panel1.Caption := Value;", "end;"}},
      {"auto-created object", psObjectAutoCreate, "", "TTimer",
       {"begin", "     { Use Assign method because TColor is an object type", "       and FColor has been created. }",
        "     FColor.Assign(Value);", "end;"}},
      {"manually created object on a canvas", psObjectManualCreate, "", "TLabel",
       WithTail({"begin", "     { Use Assign method instead if Create has been called for FColor: }",
                 "     { FColor.Assign(Value); }", "     FColor := Value;"},
                kInvalidateTail)},
      {"plain on a canvas", psNone, "", "TCustomPanel", WithTail({"begin", "     FColor := Value;"}, kInvalidateTail)},
      {"plain without a canvas", psNone, "", "TTimer", {"begin", "     FColor := Value;", "end;"}},
      {"component link without a Link", psLinkComponent, "", "TTimer", {"begin", "     FColor := Value;", "end;"}},
  };
  for (const WriteBodyCase& c : cases) {
    ComponentDef def = TemplateDef();
    // Set per case because the canvas tail depends on the ancestor, not the parent class.
    def.MainInfo.VCLAncestorName = c.ancestor;
    ItemDef item = ItemForTemplate(6);
    item.Prop.SP = c.sp;
    item.Prop.Link = c.link;
    DefaultMethodBody(item, def, true);
    EXPECT_EQ(*item.Code, c.expected) << c.label;
  }
}

// The field name is just "F" plus the property name, so an empty name still yields an assignment
// line.
TEST(DefaultBodies, WriteMethodWithEmptyNameStillGivesItsText) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(6);
  item.Prop.Name = "";
  DefaultMethodBody(item, def, true);
  EXPECT_EQ(item.Code->at(1), "     F := Value;");
}

struct ReadBodyCase {
  PropSpecialType sp;
  const char* type;
  const char* link;
  StringList expected;
};

TEST(DefaultBodies, ReadMethodBodies) {
  const ReadBodyCase cases[] = {
      {psIndexedI, "Integer", "", {"begin", "     { Return Integer value based on I }", "", "     Result := 0;", "end;"}},
      {psIndexedIJ, "string[20]", "X.Y",
       {"begin", "     { Return string[20] value based on I and J }", "", "     Result := '';", "end;"}},
      {psIndexedString, "TFont", "", {"begin", "     { Return TFont value based on S }", "", "     Result := nil;", "end;"}},
      {psIndexedI, "TMyRecord", "",
       {"begin", "     { Return TMyRecord value based on I }", "", "     Result := { Provide default };", "end;"}},
      {psNone, "TColor", "", {"begin", "     Result := FColor;", "end;"}},
      {psObjectAutoCreate, "TFont", "Label1.Font", {"begin", "     { Return the Label1.Font property }", "     Result := Label1.Font;", "end;"}},
  };
  for (const ReadBodyCase& c : cases) {
    ItemDef item = ItemForTemplate(6);
    item.Prop.SP = c.sp;
    item.Prop.PropType = c.type;
    item.Prop.Link = c.link;
    // Writes into Prop.ReadCode, leaving Code as it was.
    DefaultReadBody(item);
    ASSERT_TRUE(item.Prop.ReadCode.has_value());
    EXPECT_EQ(*item.Prop.ReadCode, c.expected) << c.type;
  }
}

// Surrounding blanks are trimmed and parentheses added to the stored Arglist, and the call passes
// the parameter name Sender to FOnChange.
TEST(DefaultBodies, DispatchMethodNormalisesAndKeepsTheArgumentList) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(14);
  item.NewEvent.Arglist = "  Sender : TObject";
  DefaultMethodBody(item, def, true);
  EXPECT_EQ(item.NewEvent.Arglist, "(Sender : TObject)");
  EXPECT_EQ(item.Code->at(4), "     if Assigned(FOnChange) then");
  EXPECT_EQ(item.Code->at(5), "        FOnChange(Sender);");
  EXPECT_EQ(item.Code->back(), "end;");
}

// A blank argument list is stored as empty and the call passes Self instead.
TEST(DefaultBodies, DispatchMethodWithoutArgumentsPassesSelf) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(14);
  item.NewEvent.Arglist = "   ";
  DefaultMethodBody(item, def, true);
  EXPECT_EQ(item.NewEvent.Arglist, "");
  EXPECT_EQ(item.Code->at(5), "        FOnChange(Self);");
}

TEST(DefaultBodies, DispatchMethodReportsAHeaderItCannotCall) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(14);
  item.NewEvent.Name = "On Change";
  DefaultMethodBody(item, def, true);
  EXPECT_EQ(item.Code->at(5), "        { \"(Sender : TObject)\" is not a valid argument list }");
  EXPECT_EQ(item.Code->back(), "end;");
}

// Paint draws on Canvas under TGraphicControl and calls inherited Paint under TPanel; the second
// call on the same item replaces the first body.
TEST(DefaultBodies, PaintFollowsTheParentAndSetUpFollowsTheVariableType) {
  ComponentDef def = TemplateDef();
  ItemDef paint = ItemForTemplate(5);
  def.MainInfo.ParentClassName = "TGraphicControl";
  DefaultMethodBody(paint, def, true);
  EXPECT_EQ(paint.Code->at(3), "     Canvas.Brush.Color := clGreen;");
  def.MainInfo.ParentClassName = "TPanel";
  DefaultMethodBody(paint, def, true);
  EXPECT_EQ(paint.Code->at(3), "     inherited Paint;");

  // Template 17 gives an empty body for TTimer and for an unknown type, and an 8-line body for
  // TLabel.
  for (const char* type : {"TTimer", "TMyThing"}) {
    ItemDef setUp = ItemForTemplate(17);
    setUp.Var.DataType = type;
    DefaultMethodBody(setUp, def, true);
    EXPECT_EQ(*setUp.Code, (StringList{"begin", "", "end;"})) << type;
  }
  ItemDef label = ItemForTemplate(17);
  label.Var.DataType = "TLabel";
  DefaultMethodBody(label, def, true);
  EXPECT_EQ(label.Code->size(), 8u);
}

TEST(DefaultBodies, EnsureFillsOnlyMissingLists) {
  const ComponentDef def = TemplateDef();
  ItemDef item = ItemForTemplate(6);
  // An empty but present list counts as filled, so EnsureDefaultCode leaves it empty; only a reset
  // optional triggers generation.
  item.Code = StringList{};
  EnsureDefaultCode(item, def, true);
  EXPECT_TRUE(item.Code->empty());
  DefaultMethodBody(item, def, true);
  EXPECT_EQ(item.Code->size(), 3u);

  item.Code.reset();
  EnsureDefaultCode(item, def, true);
  EXPECT_EQ(item.Code->size(), 3u);

  // EnsureDefaultReadCode follows the same rule for ReadCode: a present 2-line list survives, a
  // reset one gets the 3-line default.
  item.Prop.ReadCode = StringList{"begin", "end;"};
  EnsureDefaultReadCode(item);
  EXPECT_EQ(item.Prop.ReadCode->size(), 2u);
  item.Prop.ReadCode.reset();
  EnsureDefaultReadCode(item);
  EXPECT_EQ(item.Prop.ReadCode->size(), 3u);

  // A plain method item gets no ReadCode from either read function, and its Code stays unset
  // because no method-body call is made.
  ItemDef method = ItemForTemplate(0);
  EnsureDefaultReadCode(method);
  DefaultReadBody(method);
  EXPECT_FALSE(method.Prop.ReadCode.has_value());
  EXPECT_FALSE(method.Code.has_value());
}

}  // namespace
}  // namespace tarnholt
