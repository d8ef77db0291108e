#include "definition/method_header.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "definition/component_def.h"
#include "definition/item_rules.h"
#include "definition/pascal_text.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

std::size_t FindKeyword(std::string_view text, std::string_view keyword) {
  const std::size_t p = Pos(keyword, LowerCase(text));
  if (p < 2) return 0;
  const char before = text[p - 2];
  return (before == '(' || before == ' ' || before == ',' || before == ';') ? p : 0;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text before the 1-based Position; the whole text when Position lies past it.
std::string_view Before(std::string_view text, std::size_t position) {
  return text.substr(0, position == 0 ? 0 : position - 1);
}

// The index of the ")" that closes the "(" at Open, or npos; a quoted string
// holds no parenthesis that counts.
std::size_t MatchingParen(std::string_view text, std::size_t open) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;  // a doubled quote leaves and enters again
    if (quoted) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Text cut at each Separator outside quotes and parentheses.
std::vector<std::string_view> SplitOutside(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  bool quoted = false;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == separator && depth == 0) {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The position of the first Separator outside quotes and parentheses, or npos.
std::size_t FindOutside(std::string_view text, char separator) {
  const std::vector<std::string_view> parts = SplitOutside(text, separator);
  return parts.size() == 1 ? std::string_view::npos : parts.front().size();
}

// One group of a parameter list: "var A, B : Integer = 0".
struct ParameterGroup {
  std::string modifier;  // "var", "const", "out" as typed, or empty
  std::vector<std::string> names;
  std::string type;       // empty when untyped
  bool typed = false;     // a ":" follows the names
  std::string defaultValue;
  bool hasDefault = false;
};

ParameterGroup ParseGroup(std::string_view text) {
  ParameterGroup group;
  std::string rest = Trim(text);
  for (std::string_view modifier : {"var", "const", "out"}) {
    if (rest.size() > modifier.size() && SameText(rest.substr(0, modifier.size()), modifier) &&
        (rest[modifier.size()] == ' ' || rest[modifier.size()] == '\t')) {
      group.modifier = rest.substr(0, modifier.size());
      rest = Trim(std::string_view(rest).substr(modifier.size()));
      break;
    }
  }
  const std::size_t colon = FindOutside(rest, ':');
  std::string_view names = rest;
  if (colon != std::string_view::npos) {
    group.typed = true;
    names = std::string_view(rest).substr(0, colon);
    std::string_view type = std::string_view(rest).substr(colon + 1);
    if (const std::size_t equals = FindOutside(type, '='); equals != std::string_view::npos) {
      group.hasDefault = true;
      group.defaultValue = Trim(type.substr(equals + 1));
      type = type.substr(0, equals);
    }
    group.type = Trim(type);
  }
  for (std::string_view name : SplitOutside(names, ',')) group.names.push_back(Trim(name));
  return group;
}

// A header taken apart: the name, the parameter list, the result type and
// the directives, each as typed.
struct HeaderParts {
  bool parsed = false;  // a name, and a parameter list that closes
  std::string name;
  bool hasParameters = false;
  std::string parameters;  // inside the parentheses
  std::size_t listEnd = 0;  // where what follows the name or the list begins
  std::string tail;         // from ListEnd on, trimmed
};

HeaderParts SplitHeader(std::string_view header) {
  HeaderParts parts;
  const std::string h = Trim(header);
  const std::size_t lp = h.find('(');
  std::size_t nameEnd = lp;
  if (lp == std::string::npos) {
    nameEnd = std::min(h.find(':'), h.find(';'));
    if (nameEnd == std::string::npos) nameEnd = h.size();
  }
  parts.name = Trim(std::string_view(h).substr(0, nameEnd));
  if (!IsIdentifier(parts.name)) return parts;
  parts.listEnd = nameEnd;
  if (lp != std::string::npos) {
    const std::size_t rp = MatchingParen(h, lp);
    if (rp == std::string::npos) return parts;
    parts.hasParameters = true;
    parts.parameters = h.substr(lp + 1, rp - lp - 1);
    parts.listEnd = rp + 1;
  }
  parts.tail = Trim(std::string_view(h).substr(parts.listEnd));
  parts.parsed = true;
  return parts;
}

std::vector<ParameterGroup> ParameterGroups(const HeaderParts& parts) {
  std::vector<ParameterGroup> groups;
  if (!parts.hasParameters || Trim(parts.parameters).empty()) return groups;
  for (std::string_view text : SplitOutside(parts.parameters, ';'))
    groups.push_back(ParseGroup(text));
  return groups;
}

// What is wrong with the parameter list of Parts, or empty.
std::string ParameterProblem(const HeaderParts& parts) {
  for (const ParameterGroup& group : ParameterGroups(parts)) {
    if (group.names.size() == 1 && group.names.front().empty() && !group.typed &&
        group.modifier.empty())
      return "its parameter list holds an empty parameter";
    for (const std::string& name : group.names)
      if (!IsIdentifier(name) || IsReservedWord(name))
        return "its parameter name " + Quoted(name) + " is not a valid identifier";
    if (group.typed && group.type.empty())
      return "its parameter " + group.names.back() + " has no type after its \":\"";
    if (group.hasDefault && group.defaultValue.empty())
      return "its parameter " + group.names.back() + " has no default value after its \"=\"";
    if (!group.typed && group.modifier.empty())
      return "its parameter " + group.names.back() +
             " has no type; only a var, const or out parameter may be untyped";
  }
  return {};
}

// The directives a method's header may end in; the unit writes them as typed.
constexpr std::string_view kHeaderDirectives[] = {"overload", "reintroduce", "stdcall", "cdecl",
                                                 "pascal",   "register",    "safecall"};

bool IsHeaderDirective(std::string_view word) {
  for (std::string_view directive : kHeaderDirectives)
    if (SameText(word, directive)) return true;
  return false;
}

// Why a directive the unit writes itself from the method's boxes may not
// stand in the header; empty for any other word.
std::string WrittenDirectiveProblem(std::string_view word) {
  const std::string lower = LowerCase(word);
  auto fromChoice = [&lower](const char* choice) {
    return "\"" + lower + "\" is written from the choice \"" + choice +
           "\": take it out of the header and choose that below it";
  };
  if (lower == "override") return fromChoice("Overrides an inherited method");
  if (lower == "virtual") return fromChoice("New method, can be overridden (max. speed)");
  if (lower == "dynamic") return fromChoice("New method, can be overridden (min. size)");
  if (lower == "message")
    return "\"message\" is written from the box \"Windows or VCL message to handle\": take it "
           "out of the header and name the message there";
  if (lower == "abstract")
    return "an abstract method has no body, but the unit gives every method one";
  return {};
}

// What is wrong with the directives of Tail (";" and what follows, after
// the parameter list or the result type), or empty.
std::string DirectiveProblem(std::string_view tail, const std::string& before) {
  std::vector<std::string_view> parts = SplitOutside(tail, ';');
  parts.erase(parts.begin());  // before the first ";": nothing
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string part = Trim(parts[i]);
    if (part.empty())
      return i == 0 && parts.size() == 1 ? "nothing may follow " + before
                                         : std::string("a directive is missing after a \";\"");
    const std::string word = part.substr(0, part.find_first_of(" \t"));
    if (std::string problem = WrittenDirectiveProblem(word); !problem.empty()) return problem;
    if (!IsHeaderDirective(part))
      return Quoted(part) +
             " is no directive of a method's header; a header may end in overload, "
             "reintroduce, stdcall, cdecl, pascal, register or safecall";
  }
  return {};
}

}  // namespace

bool IsQualifiedName(std::string_view text) {
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    if (!IsIdentifier(part) || IsReservedWord(part)) return false;
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

bool IsTypeName(std::string_view text) {
  return SameText(text, "String") || IsQualifiedName(text);
}

std::size_t FindVarKeyword(std::string_view text) { return FindKeyword(text, "var "); }

std::size_t FindConstKeyword(std::string_view text) { return FindKeyword(text, "const "); }

namespace {

// The old reading of a declaration, for a text that does not parse: it
// still gives a result and ends.
std::string LooseDeclarationToCall(std::string_view declaration) {
  std::string s(declaration);
  while (const std::size_t p = FindVarKeyword(s)) s.erase(p - 1, 4);
  while (const std::size_t p = FindConstKeyword(s)) s.erase(p - 1, 6);
  // Each pass removes the first ":" or turns one ";" into ",", so it ends.
  while (std::size_t c = Pos(":", s)) {
    if (c > 1 && s[c - 2] == ' ') {
      s.erase(c - 2, 1);
      --c;
    }
    const std::size_t sc = Pos(";", s);
    // A missing ")" counts as standing at the end.
    const std::size_t rp = Pos(")", s) == 0 ? s.size() + 1 : Pos(")", s);
    if (sc == 0 || rp < sc) {
      // The type runs to the closing parenthesis; when that stands before the
      // colon (a result type after the parameter list) it runs to the end.
      if (rp > c)
        s.erase(c - 1, rp - c);
      else
        s.erase(c - 1);
    } else {
      s[sc - 1] = ',';
      if (sc > c) s.erase(c - 1, sc - c);
    }
  }
  return s;
}

std::string CallOf(const HeaderParts& parts) {
  if (!parts.hasParameters) return parts.name;
  std::vector<std::string> names;
  for (const ParameterGroup& group : ParameterGroups(parts))
    names.insert(names.end(), group.names.begin(), group.names.end());
  std::string call = parts.name + "(";
  for (std::size_t i = 0; i < names.size(); ++i) call += (i == 0 ? "" : ", ") + names[i];
  return call + ")";
}

// The directives of a tail: what follows each ";" (the result type before
// the first one).
std::vector<std::string> TailDirectives(std::string_view tail) {
  std::vector<std::string> directives;
  const std::vector<std::string_view> pieces = SplitOutside(tail, ';');
  for (std::size_t i = 1; i < pieces.size(); ++i) directives.push_back(Trim(pieces[i]));
  return directives;
}

// What follows the name or the parameter list of H up to the directives, as
// typed (" : Integer"); empty when nothing does.
std::string ResultPart(std::string_view h, const HeaderParts& parts) {
  const std::string_view after = h.substr(parts.listEnd);
  return TrimRight(after.substr(0, FindOutside(after, ';')));
}

}  // namespace

std::string DeclarationToCall(std::string_view declaration) {
  const HeaderParts parts = SplitHeader(declaration);
  return parts.parsed ? CallOf(parts) : LooseDeclarationToCall(declaration);
}

std::string FunctionHeaderToCall(std::string_view header) {
  if (const HeaderParts parts = SplitHeader(header); parts.parsed)
    return parts.tail.starts_with(':') ? CallOf(parts) : std::string();
  const auto colon = header.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  const std::string before = TrimText(header.substr(0, colon));
  return before.empty() ? std::string() : LooseDeclarationToCall(before);
}

std::vector<std::string> HeaderDirectives(std::string_view header) {
  const HeaderParts parts = SplitHeader(header);
  if (!parts.parsed) return {};
  std::vector<std::string> directives = TailDirectives(parts.tail);
  std::erase_if(directives, [](const std::string& d) { return d.empty(); });
  return directives;
}

std::string HeaderWithoutDirectives(std::string_view header) {
  const HeaderParts parts = SplitHeader(header);
  if (!parts.parsed) return std::string(header);
  const std::string h = Trim(header);
  return TrimRight(h.substr(0, parts.listEnd) + ResultPart(h, parts));
}

std::string ImplementationHeading(std::string_view header) {
  const HeaderParts parts = SplitHeader(header);
  if (!parts.parsed) return std::string(header);
  const std::vector<std::string> directives = HeaderDirectives(header);
  bool defaults = false;
  for (const ParameterGroup& group : ParameterGroups(parts))
    defaults = defaults || group.hasDefault;
  const bool reintroduced =
      std::any_of(directives.begin(), directives.end(),
                  [](const std::string& d) { return SameText(d, "reintroduce"); });
  if (!defaults && !reintroduced) return std::string(header);
  // Delphi takes the default values and "reintroduce" only where the method
  // is declared; "overload" and the calling convention may stand in both.
  std::string line = parts.name;
  if (parts.hasParameters) {
    std::vector<std::string> groups;
    for (std::string_view group : SplitOutside(parts.parameters, ';')) {
      const std::size_t colon = FindOutside(group, ':');
      if (colon != std::string_view::npos)
        if (const std::size_t equals = FindOutside(group.substr(colon), '=');
            equals != std::string_view::npos)
          group = group.substr(0, colon + equals);
      groups.push_back(TrimRight(group));
    }
    line += "(";
    for (std::size_t i = 0; i < groups.size(); ++i) line += (i == 0 ? "" : ";") + groups[i];
    line += ")";
  }
  line += ResultPart(Trim(header), parts);
  for (const std::string& directive : directives)
    if (!SameText(directive, "reintroduce")) line += "; " + directive;
  return line;
}

std::string CheckMethodHeader(std::string_view header, std::uint8_t methodKind) {
  const std::string whole = Trim(header);
  const bool function = methodKind == mkFunction;
  const std::size_t lp = Pos("(", whole);
  const std::size_t c = Pos(":", whole);
  std::size_t rp = 0;
  if (lp > 0)
    if (const std::size_t close = MatchingParen(whole, lp - 1); close != std::string::npos)
      rp = close + 1;
  // The part of the header a message quotes until the header parses.
  std::string h = whole;
  if (function) {
    if (rp > 0)
      h = whole.substr(0, rp);
    else if (c > 0)
      h = Trim(Before(whole, c));
  } else if ((lp == 0 || lp == 1) && c > 0) {
    return Quoted(h) + " is not a valid procedure header";
  }
  if (lp == 1) return Quoted(h) + " does not begin with a method name";
  const HeaderParts parts = SplitHeader(whole);
  if (!IsIdentifier(parts.name)) return Quoted(parts.name) + " is not a valid method name";
  if (!parts.parsed) return Quoted(h) + " is not a valid method header";
  const std::string kind = function ? "function" : "procedure";
  auto invalid = [&](const std::string& why) {
    return Quoted(whole) + " is not a valid " + kind + " header: " + why;
  };
  if (std::string problem = ParameterProblem(parts); !problem.empty()) return invalid(problem);
  std::string_view directives = parts.tail;
  if (function) {
    if (!parts.tail.starts_with(':')) return invalid("it has no result type");
    const std::string_view afterColon = std::string_view(parts.tail).substr(1);
    const std::size_t semicolon = FindOutside(afterColon, ';');
    const std::string type = Trim(afterColon.substr(0, semicolon));
    if (type.empty()) return invalid("it has no result type");
    if (!IsTypeName(type))
      return invalid("its result type " + Quoted(type) + " is not a type name");
    directives = semicolon == std::string_view::npos ? std::string_view()
                                                     : afterColon.substr(semicolon);
  } else if (!parts.tail.empty() && !parts.tail.starts_with(';')) {
    if (parts.tail.find(':') != std::string::npos)
      return invalid("only a function has a result type");
    return invalid("nothing may follow its parameter list");
  }
  if (directives.empty()) return "";
  const std::string problem =
      DirectiveProblem(directives, function ? "its result type" : "its parameter list");
  if (!problem.empty()) return invalid(problem);
  // Delphi makes and frees objects through the register convention only.
  if (methodKind == mkConstructor || methodKind == mkDestructor)
    for (const std::string& directive : TailDirectives(directives))
      if (SameTextAsOneOf(directive, {"cdecl", "pascal", "stdcall", "safecall"}))
        return Quoted(whole) + " cannot be the header of a " +
               (methodKind == mkConstructor ? "constructor" : "destructor") + ": a " +
               (methodKind == mkConstructor ? "constructor" : "destructor") +
               " takes no calling convention but register, so " + directive +
               " must go, or the method be a procedure or function";
  return "";
}

std::string MessageMethodProblem(std::string_view header, std::string_view message) {
  if (Trim(message).empty()) return "";
  const HeaderParts parts = SplitHeader(header);
  if (!parts.parsed) return "";  // the header check names it
  const std::vector<ParameterGroup> groups = ParameterGroups(parts);
  if (groups.size() == 1 && groups.front().names.size() == 1 &&
      SameText(groups.front().modifier, "var"))
    return "";
  return Quoted(Trim(header)) + " cannot handle the message " + std::string(Trim(message)) +
         ": a message method has exactly one var parameter, as (var Msg : TMessage)";
}

std::vector<std::string> HeaderTypeNames(std::string_view header) {
  const HeaderParts parts = SplitHeader(header);
  if (!parts.parsed) return {};
  std::vector<std::string> types;
  for (const ParameterGroup& group : ParameterGroups(parts))
    if (!group.type.empty()) types.push_back(group.type);
  if (parts.tail.starts_with(':')) {
    const std::string_view afterColon = std::string_view(parts.tail).substr(1);
    types.push_back(Trim(afterColon.substr(0, FindOutside(afterColon, ';'))));
  }
  return types;
}

std::string CheckMessageConstant(std::string_view message) {
  if (message.empty()) return "";
  // A message is a whole number: a well-formed expression whose form shows
  // no text, real number, truth value or set, and no real division.
  const PascalExpression read = ReadExpression(message);
  if (read.Problem.empty() && message.find('/') == std::string_view::npos &&
      (read.Form == ValueForm::Other || read.Form == ValueForm::WholeNumber))
    return "";
  return Quoted(message) +
         " is not a message constant: a message is an identifier, a number or a constant "
         "expression of them";
}

}  // namespace tarnholt
