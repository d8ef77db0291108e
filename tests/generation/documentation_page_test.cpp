/*
 * Tests WriteDocumentation, which renders a component definition as an HTML page for one audience,
 * together with the helpers it builds on. GaugeDefinition adds items of every kind and scope
 * through AddItem, out of alphabetical order. Page runs WriteDocumentation into a
 * StringLineWriter, and the whole page is compared with a golden file per audience. Other tests
 * show that a run sorts the definition's items in place, that a non-HTML format is refused before
 * anything is written or sorted, and that write errors reach the caller. The per-item helpers are
 * then tested alone: visibility, declaration text, summary, help paragraphs, links and headings.
 */
#include "generation/documentation_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "definition/item_rules.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

// Wraps lines as a present help list. A present empty list differs from std::nullopt: the empty
// list writes only a break, while nullopt falls back to the item's summary.
OptionalList Lines(std::vector<std::string> lines) { return OptionalList(std::move(lines)); }

ItemDef Property(std::string_view name, std::string_view type) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  return item;
}

// S is the scope and Mode selects the directive that the declaration text appends (virtual,
// dynamic, or none for static).
ItemDef Method(std::uint8_t kind, std::string_view header, std::uint8_t scope, std::uint8_t mode) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.S = scope;
  item.Method.Mode = mode;
  return item;
}

// Ov and P decide who sees the event. With neither set, no audience sees it; Ov alone reaches
// descendants and the component developer; P reaches every audience.
ItemDef ExistingEvent(std::string_view name, bool ov, bool p, std::string_view decl) {
  ItemDef item;
  InitExistingEventItem(item, name);
  item.Event.Ov = ov;
  item.Event.P = p;
  item.Event.HandlerDecl = decl;
  return item;
}

ItemDef NewEvent(std::string_view name, bool p, std::string_view args) {
  ItemDef item;
  InitNewEventItem(item, name);
  item.NewEvent.P = p;
  item.NewEvent.Arglist = args;
  return item;
}

// Sc is the variable's scope, which the audience filters compare against.
ItemDef Variable(std::string_view name, std::string_view type, std::uint8_t scope) {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  item.Var.Sc = scope;
  return item;
}

// A fatal assertion in a void helper returns only from Add, so a refused item is reported but the
// definition building goes on.
void Add(ComponentDef& def, const ItemDef& item) {
  ASSERT_EQ(AddItem(def, item), aiAdded) << ItemName(item);
}

// A definition with items of every kind and scope, given out of order.
ComponentDef GaugeDefinition() {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  def.MainInfo.NewClassName = "TGauge";
  def.MainInfo.ParentClassName = "TGraphicControl";
  def.MainInfo.CopyrightLine = "Copyright (c) 1998 Fenwick Software";
  def.Global.Descr = "A bar that shows progress";
  // An empty line splits the help into paragraphs, and the <B> tags are copied into the page as
  // they stand.
  def.Global.Help = Lines({"TGauge shows how far a task has come.", "It fills from the left.", "",
                           "Set <B>Progress</B> between MinValue and MaxValue."});

  ItemDef progress = Property("Progress", "Longint");
  progress.Descr = "Current position";
  progress.Prop.PropDefault = "0";
  Add(def, progress);

  ItemDef color = Property("BarColor", "TColor");
  color.Descr = "Sets the colour";
  color.Prop.PropDefault = "clRed";
  Add(def, color);

  ItemDef percent = Property("Percent", "Integer");
  percent.Prop.RO = true;
  Add(def, percent);

  ItemDef shadow = Property("Shadow", "Boolean");  // hidden: protected
  shadow.Prop.Hide = true;
  shadow.Descr = "Draws a shadow?";
  Add(def, shadow);

  ItemDef marks = Property("Marks", "String");
  marks.Prop.SP = psIndexedI;
  marks.Descr = "Labels along the bar.";
  Add(def, marks);

  ItemDef cells = Property("Cells", "Integer");
  cells.Prop.SP = psIndexedIJ;
  cells.Prop.Hide = true;
  Add(def, cells);

  ItemDef caption = Property("Caption", "String");
  caption.Prop.IN = true;
  // The surrounding spaces check that the summary is trimmed. The help ends with a line of spaces,
  // which counts as blank.
  caption.Descr = "  Inherited caption  ";
  caption.Help = Lines({"First", "", "Second", "   "});
  Add(def, caption);

  ItemDef font = Property("aFont", "TFont");
  font.Prop.SP = psObjectManualCreate;
  // A present but empty help list, so this property gets only a break and not its summary.
  font.Help = Lines({});
  Add(def, font);

  Add(def, Method(mkConstructor, "Create(AOwner : TComponent)", scPublic, mmVirtual));
  def.Item(def.Count).Method.Ov = true;
  ItemDef reset = Method(mkProcedure, "Reset", scPublic, mmVirtual);
  reset.Descr = "Back to MinValue!";
  Add(def, reset);
  Add(def, Method(mkFunction, "BarWidth : Integer", scProtected, mmDynamic));
  Add(def, Method(mkProcedure, "DrawBar(Canvas : TCanvas)", scPrivate, mmStatic));
  ItemDef paint = Method(mkProcedure, "Paint", scProtected, mmStatic);
  paint.Method.Ov = true;
  paint.Method.WinMessage = "WM_PAINT";
  Add(def, paint);
  Add(def, Method(mkDestructor, "Destroy", scPublic, mmVirtual));
  Add(def, Method(mkProcedure, "Refresh", scPublished, mmDynamic));  // only a read file sets 3

  ItemDef click = ExistingEvent("OnClick", false, true, "Click");
  click.Descr = "Clicked";
  Add(def, click);
  Add(def, ExistingEvent("OnKeyPress", true, false, "KeyPress(var Key : Char)"));
  Add(def, ExistingEvent("OnDblClick", false, false, "DblClick"));
  ItemDef full = NewEvent("OnFull", true, "");
  full.Help = Lines({"Fires when Progress reaches MaxValue."});
  Add(def, full);
  Add(def, NewEvent("OnStep", false, "(Sender : TObject; Delta : Integer)"));

  ItemDef steps = Variable("StepCount", "Integer", scPublic);
  steps.Var.Default = "10";
  steps.Descr = "Steps so far";
  Add(def, steps);
  Add(def, Variable("FLastPaint", "Longint", scPrivate));
  ItemDef buffer = Variable("Buffer", "TBitmap", scProtected);
  buffer.Var.Default = "nil";
  Add(def, buffer);
  return def;
}

// The definition is taken by non-const reference because WriteDocumentation sorts its items.
std::string Page(ComponentDef& def, DocumentationAudience audience) {
  StringLineWriter out;
  WriteDocumentation(out, kDocTextHtml, audience, def);
  return out.Text();
}

TEST(DocumentationPage, GoldenPagePerAudience) {
  const struct {
    DocumentationAudience audience;
    const char* golden;
  } cases[] = {
      {kApplicationDevelopers, "generation/docs/gauge_application.html"},
      {kDescendantDevelopers, "generation/docs/gauge_descendant.html"},
      {kComponentDeveloper, "generation/docs/gauge_component.html"},
  };
  for (const auto& c : cases) {
    // A fresh definition per audience keeps each page independent of the sorting done by the page
    // before it.
    ComponentDef def = GaugeDefinition();
    testing::ExpectMatchesGolden(Page(def, c.audience), c.golden);
  }
}

TEST(DocumentationPage, LeavesTheItemsSorted) {
  ComponentDef def = GaugeDefinition();
  Page(def, kApplicationDevelopers);
  std::vector<std::string> names;
  for (int i = 1; i <= def.Count; ++i) names.push_back(ItemName(def.Item(i)));
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
  EXPECT_EQ(names.back(), "aFont");  // byte-wise: small letters after capitals
}

TEST(DocumentationPage, EmptyDefinition) {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  def.MainInfo.NewClassName = "TBlank";
  // The break after the heading and the one after the section links bracket the link list. With no
  // items, the two breaks stand together.
  const std::string head =
      "<HTML>\r\n<HEAD>\r\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
      "<TITLE>TBlank component</TITLE>\r\n</HEAD>\r\n"
      "<BODY BGCOLOR=\"#f7f7f7\">\r\n<H1>TBlank component</H1>\r\n<BR>\r\n<BR>\r\n";
  EXPECT_EQ(Page(def, kComponentDeveloper), head + "</BODY></HTML>\r\n");

  // The copyright paragraph has no line end of its own.
  def.MainInfo.CopyrightLine = "(c) Me";
  EXPECT_EQ(Page(def, kComponentDeveloper), head + "<P><I>(c) Me</I></P></BODY></HTML>\r\n");
}

// The private variable is shown only to the component developer, and the unpublished new event to
// descendants and the component developer. So the link list and the sections grow with the
// audience, and Events comes before Variables.
TEST(DocumentationPage, SectionsFollowTheAudience) {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  def.MainInfo.NewClassName = "TQuiet";
  Add(def, Variable("Cache", "TList", scPrivate));
  Add(def, NewEvent("OnIdle", false, ""));
  const std::string head =
      "<HTML>\r\n<HEAD>\r\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
      "<TITLE>TQuiet component</TITLE>\r\n</HEAD>\r\n"
      "<BODY BGCOLOR=\"#f7f7f7\">\r\n<H1>TQuiet component</H1>\r\n<BR>\r\n";
  const std::string events =
      "<HR><A NAME=\"_Events\"><H2>Events</H2></A>\r\n<A NAME=\"OnIdle\"><H3>event OnIdle</H3></A>\r\n"
      "<BR>\r\n";
  // No item reaches application developers, so only the two bracketing breaks remain.
  EXPECT_EQ(Page(def, kApplicationDevelopers), head + "<BR>\r\n</BODY></HTML>\r\n");
  EXPECT_EQ(Page(def, kDescendantDevelopers),
            head + "<A HREF=\"#_Events\">Events</A><BR>\r\n<BR>\r\n" + events +
                "</BODY></HTML>\r\n");
  EXPECT_EQ(Page(def, kComponentDeveloper),
            head + "<A HREF=\"#_Events\">Events</A><BR>\r\n<A HREF=\"#_Variables\">Variables</A><BR>\r\n"
                   "<BR>\r\n" + events +
                "<HR><A NAME=\"_Variables\"><H2>Variables</H2></A>\r\n"
                "<A NAME=\"Cache\"><H3>variable Cache : TList</H3></A>\r\n<BR>\r\n</BODY></HTML>\r\n");
}

// Format 1 is not kDocTextHtml. The check must fire before any output is written and before the
// items are sorted.
TEST(DocumentationPage, OtherTextKindsAreRefusedBeforeAnything) {
  ComponentDef def = GaugeDefinition();
  const std::string firstBefore = ItemName(def.Item(1));
  StringLineWriter out;
  try {
    WriteDocumentation(out, 1, kComponentDeveloper, def);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "A text format other than HTML was requested in WriteText.");
  }
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(ItemName(def.Item(1)), firstBefore) << "not sorted";
  // The refused run leaves the tags in their HTML form.
  EXPECT_EQ(HtmlParaStart(), "<P>");
}

// A writer whose disk fills after a number of writes.
class FailingWriter : public LineWriter {
 public:
  // Lets writesLeft Put calls through, then throws WriteError on every later one. Because of the
  // post-decrement, a count of 10 makes the 11th write fail.
  explicit FailingWriter(int writesLeft) : writesLeft_(writesLeft) {}

 protected:
  void Put(std::string_view) override {
    if (writesLeft_-- <= 0) throw WriteError("Could not write to page.html");
  }

 private:
  int writesLeft_;
};

TEST(DocumentationPage, WriteErrorsPassToTheCaller) {
  ComponentDef def = GaugeDefinition();
  // Ten writes succeed, so the failure comes while the page is partly written.
  FailingWriter out(10);
  EXPECT_THROW(WriteDocumentation(out, kDocTextHtml, kComponentDeveloper, def), WriteError);
  // The items were sorted before the first write, so they remain sorted even though the writing
  // failed.
  EXPECT_EQ(ItemName(def.Item(1)), "BarColor") << "already sorted";
}

// Each item is checked against the three audiences. A hidden inherited property still reaches
// application developers, while a hidden indexed property does not. Method scopes 7 and 9, and the
// main item, are visible to no audience.
TEST(DocumentationPage, AudienceMatrix) {
  ItemDef hiddenInherited = Property("Hint", "String");
  hiddenInherited.Prop.IN = true;
  hiddenInherited.Prop.Hide = true;
  ItemDef readOnly = Property("Size", "Integer");
  readOnly.Prop.RO = true;
  ItemDef hiddenIndexed = Property("Rows", "String");
  hiddenIndexed.Prop.SP = psIndexedString;
  hiddenIndexed.Prop.Hide = true;
  ItemDef main;
  InitItem(main, ItemKind::Main);

  const struct {
    const char* what;
    ItemDef item;
    bool application, descendant, component;
  } cases[] = {
      {"published property", Property("Color", "TColor"), true, true, true},
      {"read-only property (public)", readOnly, true, true, true},
      {"hidden inherited property (published)", hiddenInherited, true, true, true},
      {"hidden indexed property (protected)", hiddenIndexed, false, true, true},
      {"event neither overridden nor published", ExistingEvent("OnClick", false, false, ""), false,
       false, false},
      {"event only overridden", ExistingEvent("OnClick", true, false, ""), false, true, true},
      {"event published", ExistingEvent("OnClick", false, true, ""), true, true, true},
      {"event overridden and published", ExistingEvent("OnClick", true, true, ""), true, true, true},
      {"new event published", NewEvent("OnFull", true, ""), true, true, true},
      {"new event not published", NewEvent("OnFull", false, ""), false, true, true},
      {"public method", Method(mkProcedure, "Run", scPublic, mmStatic), true, true, true},
      {"protected method", Method(mkProcedure, "Run", scProtected, mmStatic), false, true, true},
      {"private method", Method(mkProcedure, "Run", scPrivate, mmStatic), false, false, true},
      {"published method", Method(mkProcedure, "Run", scPublished, mmStatic), true, true, true},
      {"method scope 7", Method(mkProcedure, "Run", 7, mmStatic), false, false, false},
      {"method scope 9", Method(mkProcedure, "Run", 9, mmStatic), false, false, false},
      {"public variable", Variable("V", "Integer", scPublic), true, true, true},
      {"protected variable", Variable("V", "Integer", scProtected), false, true, true},
      {"private variable", Variable("V", "Integer", scPrivate), false, false, true},
      {"main item", main, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemVisibleToAudience(c.item, kApplicationDevelopers), c.application) << c.what;
    EXPECT_EQ(ItemVisibleToAudience(c.item, kDescendantDevelopers), c.descendant) << c.what;
    EXPECT_EQ(ItemVisibleToAudience(c.item, kComponentDeveloper), c.component) << c.what;
  }
  // An audience of scopes up to 7 holds what it was given, and nothing above.
  const DocumentationAudience odd{7, 8, 200};
  EXPECT_TRUE(odd.Contains(7));
  EXPECT_FALSE(odd.Contains(8));
  EXPECT_FALSE(odd.Contains(200));
}

// The mode adds "; virtual" or "; dynamic", Ov replaces it with "; override", and static adds
// nothing. psIndexedIJ shows two Longint indexes. An event shows the parameters of its handler or
// argument list after its own name. Kind 9 has no keyword, which leaves a leading space.
TEST(DocumentationPage, DeclarationTexts) {
  ItemDef indexed = Property("Items", "String");
  indexed.Prop.SP = psIndexedIJ;
  ItemDef overridden = Method(mkFunction, "Execute : Boolean", scPublic, mmDynamic);
  overridden.Method.Ov = true;
  ItemDef message = Method(mkProcedure, "WMSize(var Msg : TWMSize)", scPrivate, mmStatic);
  message.Method.WinMessage = "WM_SIZE";
  ItemDef main;
  InitItem(main, ItemKind::Main);
  const struct {
    ItemDef item;
    const char* expected;
  } cases[] = {
      {Property("Color", "TColor"), "property Color : TColor"},
      {indexed, "property Items[I, J : Longint] : String"},
      {ExistingEvent("OnKeyPress", true, false, "KeyPress(var Key : Char)"),
       "event OnKeyPress(var Key : Char)"},
      {ExistingEvent("OnClick", true, false, "Click"), "event OnClick"},
      {Method(mkProcedure, "Run", scPublic, mmVirtual), "procedure Run; virtual"},
      {Method(mkConstructor, "Create(AOwner : TComponent)", scPublic, mmDynamic),
       "constructor Create(AOwner : TComponent); dynamic"},
      {overridden, "function Execute : Boolean; override"},
      {message, "procedure WMSize(var Msg : TWMSize)"},
      {Method(mkDestructor, "Destroy", scPublic, mmStatic), "destructor Destroy"},
      {Method(9, "Odd", scPublic, mmStatic), " Odd"},
      {Variable("Count", "Integer", scPublic), "variable Count : Integer"},
      {NewEvent("OnStep", true, "(Sender : TObject; N : Integer)"),
       "event OnStep(Sender : TObject; N : Integer)"},
      {NewEvent("OnFull", true, ""), "event OnFull"},
      {main, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemDeclarationText(c.item), c.expected);
}

// The trimmed description gets a period unless it already ends in "." "?" or "!". The default, or
// for a variable the initial value, and "Read-only." follow it. Each sentence is followed by two
// spaces, and a blank item gives "".
TEST(DocumentationPage, SummaryTexts) {
  auto property = [](const char* descr, const char* def, bool ro) {
    ItemDef item = Property("P", "Integer");
    item.Descr = descr;
    item.Prop.PropDefault = def;
    item.Prop.RO = ro;
    return item;
  };
  ItemDef variable = Variable("V", "Integer", scPublic);
  variable.Descr = "Count";
  variable.Var.Default = "3";
  ItemDef method = Method(mkProcedure, "Run", scPublic, mmStatic);
  method.Descr = "\t Runs it! \r";
  const struct {
    ItemDef item;
    const char* expected;
  } cases[] = {
      {property("Sets the colour", "clRed", false), "Sets the colour.  Default is clRed.  "},
      {property("Is it on?", "", false), "Is it on?  "},
      {property("Done.", "", true), "Done.  Read-only.  "},
      {property("", "", true), "Read-only.  "},
      {property("   ", "", false), ""},
      {variable, "Count.  Initial value is 3.  "},
      {method, "Runs it!  "},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemSummaryText(c.item), c.expected);
}

// Whitespace-only lines end a paragraph, and several in a row count as one. Kept lines are not
// trimmed and each gets "\r\n". A paragraph closed by a blank line has no line end after "</P>",
// while one closed by the end of the list has. A present list ends with "<BR>", and nullopt writes
// the summary in one paragraph with no break.
TEST(DocumentationPage, HelpParagraphs) {
  ItemDef withDescr = Property("Color", "TColor");
  withDescr.Descr = "Sets the colour";
  withDescr.Prop.PropDefault = "clRed";
  const struct {
    const char* what;
    OptionalList help;
    const char* expected;
  } cases[] = {
      {"two paragraphs", Lines({"First", "", "Second"}),
       "<P>First\r\n</P><P>Second\r\n</P>\r\n<BR>\r\n"},
      {"trailing empty line", Lines({"First", ""}), "<P>First\r\n</P><BR>\r\n"},
      {"lines kept untrimmed, tags kept", Lines({"  a <B>bold</B> & more ", "next"}),
       "<P>  a <B>bold</B> & more \r\nnext\r\n</P>\r\n<BR>\r\n"},
      {"blank lines in a row", Lines({"\t", "A", " ", "\r", "B"}),
       "<P>A\r\n</P><P>B\r\n</P>\r\n<BR>\r\n"},
      {"empty list", Lines({}), "<BR>\r\n"},
      {"no list: the summary", std::nullopt, "<P>Sets the colour.  Default is clRed.  </P>\r\n"},
  };
  for (const auto& c : cases) {
    ItemDef item = withDescr;
    item.Help = c.help;
    StringLineWriter out;
    WriteHelpParagraphs(out, item);
    EXPECT_EQ(out.Text(), c.expected) << c.what;
  }
  ItemDef bare = Property("X", "Integer");
  StringLineWriter out;
  WriteHelpParagraphs(out, bare);
  EXPECT_EQ(out.Text(), "<BR>\r\n");
}

TEST(DocumentationPage, LinksAndHeadings) {
  // The link name is the header up to "(" and is used as it stands. The "%" in "Size%" shows that
  // it is not escaped.
  EXPECT_EQ(HtmlItemLink(Method(mkProcedure, "Paint(Canvas : TCanvas)", scPublic, mmStatic)),
            "<A HREF=\"#Paint\">Paint</A>");
  EXPECT_EQ(HtmlItemLink(Property("Size%", "Integer")), "<A HREF=\"#Size%\">Size%</A>");
  StringLineWriter out;
  WriteSectionHeading(out, "Methods", "_Methods");
  WriteItemHeading(out, "procedure Run; virtual", "Run");
  EXPECT_EQ(out.Text(),
            "<HR><A NAME=\"_Methods\"><H2>Methods</H2></A>\r\n"
            "<A NAME=\"Run\"><H3>procedure Run; virtual</H3></A>\r\n");
}

}  // namespace
}  // namespace tarnholt
