#pragma once
// The HTML page that documents a component for one kind of reader, and the
// item texts that the designer also uses to pre-fill and label help text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// Text kinds of a documentation run; HTML is the only one the page is written in.
constexpr std::uint8_t kDocTextHtml = 0;

// The scope numbers (public, protected, private, published) whose items a
// page shows.
class DocumentationAudience {
 public:
  constexpr DocumentationAudience() = default;
  constexpr DocumentationAudience(std::initializer_list<std::uint8_t> scopes) {
    for (const std::uint8_t scope : scopes)
      if (scope < 8) scopes_ = static_cast<std::uint8_t>(scopes_ | 1u << scope);
  }
  // A scope value above 7 is in no audience.
  constexpr bool Contains(std::uint8_t scope) const {
    return scope < 8 && (scopes_ >> scope & 1u) != 0;
  }

 private:
  std::uint8_t scopes_ = 0;
};

// The three readers the documentation command offers.
inline constexpr DocumentationAudience kApplicationDevelopers{scPublic, scPublished};
inline constexpr DocumentationAudience kDescendantDevelopers{scPublic, scProtected, scPublished};
inline constexpr DocumentationAudience kComponentDeveloper{scPublic, scProtected, scPrivate,
                                                           scPublished};

// Writes the whole page for Audience. Sorts Def's items by name first; they
// stay sorted. A TextKind other than HTML throws std::invalid_argument before
// anything is sorted or written; a failed write throws WriteError.
void WriteDocumentation(LineWriter& out, std::uint8_t textKind, DocumentationAudience audience,
                        ComponentDef& def);

bool ItemVisibleToAudience(const ItemDef& item, DocumentationAudience audience);
// The item's declaration line, such as "property Color : TColor"; empty for Main.
std::string ItemDeclarationText(const ItemDef& item);
// The description as a sentence, then the default or initial value and the
// read-only note; a non-empty result ends with two blanks.
std::string ItemSummaryText(const ItemDef& item);
// A link to the item's entry on the page, whatever the text kind.
std::string HtmlItemLink(const ItemDef& item);

// The tags of the current run's text kind (empty for any kind but HTML).
std::string HtmlParaStart();
std::string HtmlParaEnd();
std::string HtmlItalicStart();
std::string HtmlItalicEnd();
std::string HtmlLineBreak();
std::string HtmlDocumentEnd();

// Line writers of the page's parts; they write only for HTML. Titles,
// summaries and the copyright line are plain text: their "<", ">" and "&"
// are written as entities. Help lines are HTML and go in as they are.
void WriteHtmlHead(LineWriter& out, std::string_view title);
void WriteHtmlTitle(LineWriter& out, std::string_view title);
// The links to the sections that the current run has items for.
void WriteHtmlIndex(LineWriter& out);
void WriteSectionHeading(LineWriter& out, std::string_view title, std::string_view anchor);
void WriteItemHeading(LineWriter& out, std::string_view title, std::string_view anchor);
// The item's help text as paragraphs, or its summary when it has no help list.
void WriteHelpParagraphs(LineWriter& out, const ItemDef& item);

}  // namespace tarnholt
