#include "generation/documentation_page.h"

#include <array>
#include <stdexcept>

#include "definition/item_rules.h"
#include "generation/line_template.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// ---- Templates ----------------------------------------------------------
// Every line of the page starts in column 0; placeholders are %NAME%.

constexpr TemplateLine kHead[] = {
    {0, "<HTML>"},
    {0, "<HEAD>"},
    // The page's bytes are Windows-1252, as every generated text is.
    {0, "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"},
    {0, "<TITLE>%TITLE%</TITLE>"},
    {0, "</HEAD>"},
    {0, "<BODY BGCOLOR=\"#f7f7f7\">"},
};
constexpr TemplateLine kTitle[] = {{0, "<H1>%TITLE%</H1>"}};
constexpr TemplateLine kIndexEntry[] = {{0, "<A HREF=\"#%ANCHOR%\">%TITLE%</A><BR>"}};
constexpr TemplateLine kSectionHeading[] = {{0, "<HR><A NAME=\"%ANCHOR%\"><H2>%TITLE%</H2></A>"}};
constexpr TemplateLine kItemHeading[] = {{0, "<A NAME=\"%ANCHOR%\"><H3>%TITLE%</H3></A>"}};
// %NAME% appears twice, as the target anchor and as the link text. HtmlItemLink fills both with
// the bare item name, which is the same anchor WriteItemHeading gives the item's heading.
constexpr std::string_view kItemLink = "<A HREF=\"#%NAME%\">%NAME%</A>";
// The message of the std::invalid_argument that WriteDocumentation throws for any text kind but
// HTML.
constexpr std::string_view kWrongTextKind =
    "A text format other than HTML was requested in WriteText.";

// ---- The page's sections ------------------------------------------------

struct Section {
  // Shown as the section's heading and as its entry in the index.
  std::string_view title;
  // Used both as the heading's NAME and as the index entry's HREF target, so the two stay linked.
  std::string_view anchor;
  ItemKind kind;
  bool alsoNewEvents;  // the Events section holds both kinds of event
};

// This order is the order of the sections on the page and of their links in the index.
constexpr std::array<Section, 4> kSections = {{
    {"Properties", "_Properties", ItemKind::Property, false},
    {"Methods", "_Methods", ItemKind::Method, false},
    {"Events", "_Events", ItemKind::ExistingEvent, true},
    {"Variables", "_Variables", ItemKind::Variable, false},
}};

// An item belongs to a section when its kind matches, or when it is a new event and the section is
// Events.
bool InSection(const Section& section, ItemKind kind) {
  return kind == section.kind || (section.alsoNewEvents && kind == ItemKind::NewEvent);
}

// State of the current run, kept after it as the tag functions read it.
std::uint8_t docTextKind = kDocTextHtml;
// Bit k stands for the ItemKind whose value is k. This relies on every kind's value being below 8.
std::uint8_t docSections = 0;  // one bit per ItemKind with a visible item

bool IsHtml() { return docTextKind == kDocTextHtml; }

// Every tag helper goes through here, so callers can concatenate tags without checking the text
// kind.
std::string Tag(std::string_view html) { return IsHtml() ? std::string(html) : std::string(); }

bool SectionPresent(const Section& section) {
  auto has = [](ItemKind kind) { return (docSections >> static_cast<int>(kind) & 1u) != 0; };
  // The Events section is present when either existing or new events are visible.
  return has(section.kind) || (section.alsoNewEvents && has(ItemKind::NewEvent));
}

// Text as a page shows it: the characters HTML reads as markup written as
// entities. Help lines alone go in as they are.
std::string HtmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

// Appends "." unless S already ends a sentence.
void EndSentence(std::string& s) {
  // Precondition: S must not be empty, because back() is read without a check. The only caller
  // passes a trimmed description it has already tested for emptiness.
  const char last = s.back();
  if (last != '.' && last != '!' && last != '?') s += '.';
}

}  // namespace

std::string HtmlParaStart() { return Tag("<P>"); }
std::string HtmlParaEnd() { return Tag("</P>"); }
std::string HtmlItalicStart() { return Tag("<I>"); }
std::string HtmlItalicEnd() { return Tag("</I>"); }
std::string HtmlLineBreak() { return Tag("<BR>"); }
std::string HtmlDocumentEnd() { return Tag("</BODY></HTML>"); }

std::string HtmlItemLink(const ItemDef& item) {
  return FillPlaceholders(kItemLink, {{"%NAME%", ItemName(item)}});
}

// Each kind is mapped to one scope number, and the audience is asked whether it contains that
// scope. An existing event with P set counts as published. Otherwise it counts as protected only
// when Ov is set, and with neither set it is hidden from every audience. A new event counts as
// published or protected according to its P. Main is never shown.
bool ItemVisibleToAudience(const ItemDef& item, DocumentationAudience audience) {
  switch (item.Kind) {
    case ItemKind::Property:
      return audience.Contains(PropertyScope(item.Prop));
    case ItemKind::ExistingEvent:
      if (item.Event.P) return audience.Contains(scPublished);
      return item.Event.Ov && audience.Contains(scProtected);
    case ItemKind::Method:
      return audience.Contains(item.Method.S);
    case ItemKind::Variable:
      return audience.Contains(item.Var.Sc);
    case ItemKind::NewEvent:
      return audience.Contains(item.NewEvent.P ? scPublished : scProtected);
    case ItemKind::Main:
      break;
  }
  return false;
}

std::string ItemDeclarationText(const ItemDef& item) {
  switch (item.Kind) {
    case ItemKind::Property:
      return "property " + item.Prop.Name + IndexParamText(item.Prop) + " : " + item.Prop.PropType;
    case ItemKind::ExistingEvent: {
      const std::string& decl = item.Event.HandlerDecl.str();
      // Keeps the handler declaration from its first "(" onward. For example, name OnClick with
      // handler "DoClick(Sender : TObject)" gives "event OnClick(Sender : TObject)". A declaration
      // with no "(" gives the bare name.
      const std::size_t paren = decl.find('(');
      return "event " + item.Event.Name + (paren == std::string::npos ? "" : decl.substr(paren));
    }
    case ItemKind::Method: {
      std::string keyword;
      MethodKindKeyword(item.Method.MethodKind, keyword);
      std::string directive;
      // Ov takes precedence over Mode, so an overriding virtual method shows only "; override". A
      // method with neither setting gets no directive.
      if (item.Method.Ov)
        directive = "; override";
      else if (item.Method.Mode == mmVirtual)
        directive = "; virtual";
      else if (item.Method.Mode == mmDynamic)
        directive = "; dynamic";
      return keyword + " " + item.Method.Header + directive;
    }
    case ItemKind::Variable:
      return "variable " + item.Var.Name + " : " + item.Var.DataType;
    case ItemKind::NewEvent:
      return "event " + item.NewEvent.Name + item.NewEvent.Arglist;
    case ItemKind::Main:
      break;
  }
  return {};
}

std::string ItemSummaryText(const ItemDef& item) {
  // Example: Descr "Sets the colour" with PropDefault clRed on a read-only property gives "Sets
  // the colour.  Default is clRed.  Read-only.  ".
  std::string s = Trim(item.Descr);
  if (!s.empty()) {
    EndSentence(s);
    s += "  ";
  }
  if (item.Kind == ItemKind::Property) {
    if (!item.Prop.PropDefault.empty()) s += "Default is " + item.Prop.PropDefault + ".  ";
    if (item.Prop.RO) s += "Read-only.  ";
  } else if (item.Kind == ItemKind::Variable) {
    if (!item.Var.Default.empty()) s += "Initial value is " + item.Var.Default + ".  ";
  }
  return s;
}

void WriteHtmlHead(LineWriter& out, std::string_view title) {
  if (!IsHtml()) return;
  WriteTemplate(out, kHead, {{"%TITLE%", HtmlText(title)}});
}

void WriteHtmlTitle(LineWriter& out, std::string_view title) {
  if (IsHtml()) WriteTemplate(out, kTitle, {{"%TITLE%", HtmlText(title)}});
}

void WriteHtmlIndex(LineWriter& out) {
  if (!IsHtml()) return;
  for (const Section& section : kSections)
    if (SectionPresent(section))
      WriteTemplate(out, kIndexEntry,
                    {{"%ANCHOR%", std::string(section.anchor)}, {"%TITLE%", std::string(section.title)}});
  // The break is written even when no section is present. It ends the index block.
  out.WriteLine("<BR>");
}

void WriteSectionHeading(LineWriter& out, std::string_view title, std::string_view anchor) {
  if (IsHtml())
    WriteTemplate(out, kSectionHeading, {{"%ANCHOR%", std::string(anchor)}, {"%TITLE%", HtmlText(title)}});
}

void WriteItemHeading(LineWriter& out, std::string_view title, std::string_view anchor) {
  if (IsHtml())
    WriteTemplate(out, kItemHeading, {{"%ANCHOR%", std::string(anchor)}, {"%TITLE%", HtmlText(title)}});
}

void WriteHelpParagraphs(LineWriter& out, const ItemDef& item) {
  // With no help list, the summary is escaped into a single paragraph, or only a line break is
  // written when the summary is empty. A help list that exists but is empty skips this branch and
  // yields just the final break.
  if (!item.Help) {
    const std::string summary = ItemSummaryText(item);
    if (summary.empty())
      out.WriteLine(HtmlLineBreak());
    else
      out.WriteLine(HtmlParaStart() + HtmlText(summary) + HtmlParaEnd());
    return;
  }
  // Help lines go in as the developer wrote them, tags included; an empty
  // line closes the paragraph.
  bool newParagraph = true;
  bool inParagraph = false;
  // Trace for the lines "A", "B", "", "C": "<P>" is written without ending the line, then "A" and
  // "B" each on a line. The blank line writes "</P>" without ending the line, so it opens the next
  // output line. Then "<P>" and "C" follow, and a final "</P>" line and a "<BR>" line. Blank lines
  // themselves are never written, and consecutive or leading blanks close nothing more.
  for (const std::string& line : *item.Help) {
    if (Trim(line).empty()) {
      newParagraph = true;
      if (inParagraph) out.Write(HtmlParaEnd());
      inParagraph = false;
    } else {
      if (newParagraph) {
        out.Write(HtmlParaStart());
        newParagraph = false;
      }
      inParagraph = true;
      out.WriteLine(line);
    }
  }
  if (inParagraph) out.WriteLine(HtmlParaEnd());
  out.WriteLine(HtmlLineBreak());
}

void WriteDocumentation(LineWriter& out, std::uint8_t textKind, DocumentationAudience audience,
                        ComponentDef& def) {
  // The check comes before any state is set, so a refused call leaves the previous run's text kind
  // and sections in place.
  if (textKind != kDocTextHtml) throw std::invalid_argument(std::string(kWrongTextKind));
  docTextKind = textKind;
  SortItems(def);

  // The bits are reset first so that a previous run's sections never show. The same visibility
  // test used here filters the entries below, so every indexed section lists at least one item.
  docSections = 0;
  for (int i = 1; i <= def.Count; ++i)
    if (ItemVisibleToAudience(def.Item(i), audience))
      docSections = static_cast<std::uint8_t>(docSections | 1u << static_cast<int>(def.Item(i).Kind));

  const std::string title = def.MainInfo.NewClassName + " component";
  WriteHtmlHead(out, title);
  WriteHtmlTitle(out, title);
  // The global help uses the same paragraph rules as items do.
  WriteHelpParagraphs(out, def.Global);
  WriteHtmlIndex(out);
  if (!def.MainInfo.CopyrightLine.empty())
    out.Write(HtmlParaStart() + HtmlItalicStart() + HtmlText(def.MainInfo.CopyrightLine) + HtmlItalicEnd() +
              HtmlParaEnd());

  for (const Section& section : kSections) {
    if (!SectionPresent(section)) continue;
    WriteSectionHeading(out, section.title, section.anchor);
    for (int i = 1; i <= def.Count; ++i) {
      const ItemDef& item = def.Item(i);
      if (!InSection(section, item.Kind) || !ItemVisibleToAudience(item, audience)) continue;
      // The heading shows the declaration, while its anchor is the bare item name that
      // HtmlItemLink targets.
      WriteItemHeading(out, ItemDeclarationText(item), ItemName(item));
      WriteHelpParagraphs(out, item);
    }
  }
  out.WriteLine(HtmlDocumentEnd());
}

}  // namespace tarnholt
