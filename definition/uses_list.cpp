/*
 * Checks and edits the uses list of a component unit, whose stored lines may each hold several
 * comma-separated unit names, brace or (* *) comments and conditional directives. AddLinePieces
 * splits one line into pieces: names, commas, conditional directives and an unclosed comment.
 * ListPieces joins every line's pieces with a comma between lines, as the clause is written.
 * UsesListProblem checks that comments close and directives pair, then every name's identifier
 * rules, then replays the pieces under each combination of up to ten distinct conditions. The
 * adding functions strip blanks and one braced comment, and skip a name the list already holds.
 */
#include "definition/uses_list.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "definition/item_rules.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// Unclosed carries the rest of the line from the comment's opener; it stops that line's splitting.
enum class UsesToken { Name, Comma, If, Else, EndIf, Unclosed };

struct UsesPiece {
  UsesToken token;
  std::string text;          // the name, or the condition's key
  bool negated = false;      // {$IFNDEF}
  // For a comma that ListPieces puts between two lines, this is the earlier line.
  std::size_t line = 0;      // index of the line it stands in, or follows
};

// The pieces of one line; comments and directives other than the
// conditional ones are left out.
void AddLinePieces(std::string_view text, std::size_t line, std::vector<UsesPiece>& pieces) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
      continue;
    }
    if (c == ',') {
      pieces.push_back({UsesToken::Comma, ",", false, line});
      ++at;
      continue;
    }
    const bool brace = c == '{';
    // A comment must close on the line that opens it; an opener without its closer ends the line's
    // pieces with an Unclosed piece.
    if (brace || text.substr(at).starts_with("(*")) {
      const std::size_t from = at + (brace ? 1 : 2);
      const std::size_t end = text.find(brace ? "}" : "*)", from);
      if (end == std::string_view::npos) {
        pieces.push_back({UsesToken::Unclosed, std::string(text.substr(at)), false, line});
        return;
      }
      at = end + (brace ? 1 : 2);
      const std::string_view body = text.substr(from, end - from);
      // Plain comments are dropped; only a body starting with '$' is a directive.
      if (!body.starts_with('$')) continue;
      const std::string directive = Trim(body.substr(1));
      // The directive word runs to the first blank, and the argument is the trimmed rest, both
      // upper-cased, so {$ifdef win32} and {$IFDEF WIN32} give the same key "DEFINED WIN32".
      const std::string word = UpperCase(directive.substr(0, directive.find_first_of(" \t")));
      const std::string argument = UpperCase(Trim(std::string_view(directive).substr(word.size())));
      // IFNDEF shares IFDEF's key and only sets negated; the DEFINED and OPTION prefixes keep a
      // symbol apart from an option of the same name. Other directives, such as {$R}, give no
      // piece.
      if (word == "IFDEF" || word == "IFNDEF")
        pieces.push_back({UsesToken::If, "DEFINED " + argument, word == "IFNDEF", line});
      else if (word == "IFOPT")
        pieces.push_back({UsesToken::If, "OPTION " + argument, false, line});
      else if (word == "ELSE")
        pieces.push_back({UsesToken::Else, "", false, line});
      else if (word == "ENDIF")
        pieces.push_back({UsesToken::EndIf, "", false, line});
      continue;
    }
    // A name ends at a blank, a comma or a comment opener, so "A{x}B" yields the two names A and B
    // with no comma between them.
    const std::size_t from = at;
    while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != ',' &&
           text[at] != '{' && !text.substr(at).starts_with("(*"))
      ++at;
    pieces.push_back({UsesToken::Name, std::string(text.substr(from, at - from)), false, line});
  }
}

// The pieces of the whole list, a comma between two lines as the uses
// clause writer puts it.
std::vector<UsesPiece> ListPieces(const StringList& lines) {
  std::vector<UsesPiece> pieces;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The joining comma is counted as part of the earlier line, so a message about it names that
    // line.
    if (i > 0) pieces.push_back({UsesToken::Comma, ",", false, i - 1});
    AddLinePieces(lines[i], i, pieces);
  }
  return pieces;
}

std::string LineText(const StringList& lines, std::size_t line) {
  // Line numbers in messages are one-based.
  return "line " + std::to_string(line + 1) + " (\"" + lines[line] + "\")";
}

// At most this many conditions are taken every way; the rest as undefined.
constexpr std::size_t kMaxConditions = 10;

}  // namespace

// Names from every branch are kept because directives are not evaluated here.
std::vector<std::string> UsesLineUnits(std::string_view line) {
  std::vector<UsesPiece> pieces;
  AddLinePieces(line, 0, pieces);
  std::vector<std::string> units;
  for (const UsesPiece& piece : pieces)
    if (piece.token == UsesToken::Name) units.push_back(piece.text);
  return units;
}

bool UsesListContains(const OptionalList& list, std::string_view unitName) {
  if (!list) return false;
  // A line is first compared as a whole, then by each name inside it.
  for (const auto& line : *list) {
    if (SameText(line, unitName)) return true;
    for (const std::string& unit : UsesLineUnits(line))
      if (SameText(unit, unitName)) return true;
  }
  return false;
}

// A fault found in an earlier pass returns before the later passes run; an absent or empty list
// has no fault.
std::string UsesListProblem(const OptionalList& list, std::string_view ownUnit) {
  if (!list || list->empty()) return {};
  const StringList& lines = *list;
  const std::vector<UsesPiece> pieces = ListPieces(lines);
  std::vector<std::string> conditions;
  int depth = 0;
  for (const UsesPiece& piece : pieces) {
    switch (piece.token) {
      case UsesToken::Unclosed:
        return "The comment " + piece.text + " in " + LineText(lines, piece.line) +
               " of the uses list is not closed.";
      case UsesToken::If:
        // depth counts the open If pieces. An Else leaves depth as it is, and an Else or EndIf at
        // depth zero is a fault. conditions keeps each key once, in first-seen order.
        ++depth;
        if (std::find(conditions.begin(), conditions.end(), piece.text) == conditions.end())
          conditions.push_back(piece.text);
        break;
      case UsesToken::Else:
      case UsesToken::EndIf:
        if (depth == 0)
          return std::string("The uses list has an {$") +
                 (piece.token == UsesToken::Else ? "ELSE" : "ENDIF") +
                 "} without its {$IFDEF} in " + LineText(lines, piece.line) + ".";
        if (piece.token == UsesToken::EndIf) --depth;
        break;
      default:
        break;
    }
  }
  if (depth != 0) return "The uses list has an {$IFDEF} without its {$ENDIF}.";
  // Every name in every branch must be an identifier before any combination is tried.
  for (const UsesPiece& piece : pieces)
    if (piece.token == UsesToken::Name)
      if (std::string problem = IdentifierProblem(piece.text); !problem.empty())
        return problem + (problem.ends_with('.') ? "" : ".") + "  It is a unit of the uses list.";
  // Capped at ten conditions, so at most 1024 combinations; any later condition counts as
  // undefined in all of them. With three conditions, mask runs from 0 to 7.
  const std::size_t taken = std::min(conditions.size(), kMaxConditions);
  for (std::size_t mask = 0; mask < (std::size_t{1} << taken); ++mask) {
    auto holds = [&](const UsesPiece& piece) {
      const auto at =
          std::find(conditions.begin(), conditions.end(), piece.text) - conditions.begin();
      // Bit i of mask sets condition i. With conditions ["DEFINED WIN32"] and mask 1, {$IFDEF
      // WIN32} holds and {$IFNDEF WIN32} does not.
      const bool defined = static_cast<std::size_t>(at) < taken && ((mask >> at) & 1) != 0;
      return defined != piece.negated;
    };
    // Describes the current combination for a message, for example " where WIN32 is defined"; it
    // is empty when there are no conditions.
    auto when = [&]() {
      if (taken == 0) return std::string();
      std::vector<std::string> parts;
      for (std::size_t i = 0; i < taken; ++i) {
        const bool on = ((mask >> i) & 1) != 0;
        const std::string& key = conditions[i];
        const std::string name = key.substr(key.find(' ') + 1);
        parts.push_back(key.starts_with("DEFINED")
                            ? name + (on ? " is defined" : " is not defined")
                            : "the option " + name + (on ? " is on" : " is off"));
      }
      return " where " + JoinedNames(parts);
    };
    // Which branches are taken, and the names and commas they give.
    std::vector<bool> active;
    std::vector<const UsesPiece*> given;
    for (const UsesPiece& piece : pieces) {
      // on is taken before the piece is handled, so a directive is judged by its enclosing
      // branches. A name or comma is kept only when every open branch is active, and all_of is
      // true when none is open.
      const bool on = std::all_of(active.begin(), active.end(), [](bool b) { return b; });
      switch (piece.token) {
        case UsesToken::If: active.push_back(holds(piece)); break;
        // An Else flips the innermost branch, so what it holds is active exactly when the If's
        // condition fails.
        case UsesToken::Else: active.back() = !active.back(); break;
        case UsesToken::EndIf: active.pop_back(); break;
        default:
          if (on) given.push_back(&piece);
          break;
      }
    }
    std::vector<const UsesPiece*> units;
    // The kept pieces must alternate name, comma, name. nameNext says which is due. A name where a
    // comma is due follows a name, so units.back() exists.
    bool nameNext = true;
    for (const UsesPiece* piece : given) {
      const bool isName = piece->token == UsesToken::Name;
      if (isName != nameNext) {
        if (isName)
          return "The uses list names " + units.back()->text + " and " + piece->text +
                 " without a comma between them" + when() + ".  It is " +
                 LineText(lines, piece->line) + ".";
        return "The uses list has an empty entry or a comma too many" + when() + ".  It is " +
               LineText(lines, piece->line) + ".";
      }
      nameNext = !isName;
      if (isName) units.push_back(piece);
    }
    // Ending while a name is due means a trailing comma, or nothing kept at all; with nothing
    // kept, the last line is named.
    if (nameNext)
      return "The uses list has an empty entry or a comma too many" + when() + ".  It is " +
             LineText(lines, given.empty() ? lines.size() - 1 : given.back()->line) + ".";
    // Duplicates are checked within one combination only, so one name in both branches of an IFDEF
    // and ELSE is no fault.
    for (auto unit = units.begin(); unit != units.end(); ++unit) {
      if (SameText((*unit)->text, ownUnit))
        return (*unit)->text + " is both the unit name and a unit of the uses list.";
      for (auto earlier = units.begin(); earlier != unit; ++earlier)
        if (SameText((*earlier)->text, (*unit)->text))
          return "The uses list holds the unit " + (*unit)->text + " twice" + when() + ".";
    }
  }
  return {};
}

void AddUsesUnit(OptionalList& list, std::string_view unitName) {
  if (unitName.empty()) return;
  // The list is made for any non-empty argument, even one that turns out empty after cleaning,
  // such as " ".
  if (!list) list = NewStringList();
  std::string name;
  for (char c : unitName)
    if (c != ' ') name += c;
  const auto open = name.find('{');
  const auto close = name.find('}');
  // Only the first brace pair is removed, and only when '{' comes before '}'.
  if (open != std::string::npos && close != std::string::npos && open < close)
    name.erase(open, close - open + 1);
  if (!name.empty() && !UsesListContains(list, name)) list->push_back(name);
}

void SetStandardUses(OptionalList& list) {
  // Earlier entries go first; the standard units then come in kStandardUnits order.
  list.reset();
  for (const char* unit : kStandardUnits) AddUsesUnit(list, unit);
}

void SetUsesFromCommaText(OptionalList& list, std::string_view text) {
  SetStandardUses(list);
  // Each comma-separated part goes through AddUsesUnit, which drops empty parts and parts made
  // only of blanks.
  while (!text.empty()) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
      AddUsesUnit(list, text);
      text = {};
    } else {
      AddUsesUnit(list, text.substr(0, comma));
      text.remove_prefix(comma + 1);
    }
  }
}

std::string TrimText(std::string_view text) { return Trim(text); }

}  // namespace tarnholt
