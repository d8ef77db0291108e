/*
 * Rules for the items of a component definition: their names, the member names each item implies
 * in the generated class, name checks before adding or renaming, sorting and deletion, and text
 * pieces built from items for code generation. Items sit in def.Item(1..Count), numbered from 1. A
 * NameCheck's Index gives the clashing item, 0 for a clash with no item, or -1 when the name is
 * free. Name comparisons ignore case, so a variable FColor clashes with a property Color through
 * its derived storage field.
 */
#include "definition/item_rules.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

#include "platform/text.h"

namespace tarnholt {

namespace {

// The message for Name when it is one of the names Item derives; empty when
// it is none of them.
std::string DerivedNameMessage(const ItemDef& item, std::string_view name,
                               const std::string& upper) {
  // With a property Color, the name fcolor gives "fcolor is the name of the storage variable for
  // property Color." The message keeps the caller's spelling, and Upper is computed once by the
  // caller.
  for (const DerivedName& derived : DerivedNames(item))
    if (upper == UpperCase(derived.name))
      return std::string(name) + " " + derived.verb + " " + derived.what + ".";
  return {};
}

// The reserved words of Object Pascal from Delphi 1 to Delphi 4, in upper
// case. The directives (read, write, default, index, message, name, stored,
// override, virtual, on, at, ...) are ordinary identifiers outside the
// places they stand in, so they are not here.
constexpr std::string_view kReservedWords[] = {
    "AND", "ARRAY", "AS", "ASM", "BEGIN", "CASE", "CLASS", "CONST", "CONSTRUCTOR", "DESTRUCTOR",
    "DISPINTERFACE", "DIV", "DO", "DOWNTO", "ELSE", "END", "EXCEPT", "EXPORTS", "FILE",
    "FINALIZATION", "FINALLY", "FOR", "FUNCTION", "GOTO", "IF", "IMPLEMENTATION", "IN", "INHERITED",
    "INITIALIZATION", "INLINE", "INTERFACE", "IS", "LABEL", "LIBRARY", "MOD", "NIL", "NOT",
    "OBJECT", "OF", "OR", "OUT", "PACKED", "PROCEDURE", "PROGRAM", "PROPERTY", "RAISE", "RECORD",
    "REPEAT", "RESOURCESTRING", "SET", "SHL", "SHR", "STRING", "THEN", "THREADVAR", "TO", "TRY",
    "TYPE", "UNIT", "UNTIL", "USES", "VAR", "WHILE", "WITH", "XOR",
};

// Inside a class declaration these begin a visibility section, so no member
// of the class can carry them as its name.
constexpr std::string_view kVisibilityWords[] = {
    "PRIVATE", "PROTECTED", "PUBLIC", "PUBLISHED", "AUTOMATED",
};

// UpperCase gives a std::string that is compared with the upper-case entries, so the match ignores
// case.
template <std::size_t N>
bool IsOneOf(const std::string_view (&words)[N], std::string_view name) {
  return std::find(std::begin(words), std::end(words), UpperCase(name)) != std::end(words);
}

}  // namespace

// Lists the names an item brings into the generated class, each with the wording of its clash
// message. A property gives F, Get and Set names. An inherited property gives none, or only its F
// field when hidden. An existing event gives its handler, and a new event gives its F field and
// dispatch method. Every other kind gives none.
std::vector<DerivedName> DerivedNames(const ItemDef& item) {
  constexpr char kNameOf[] = "is the name of";
  constexpr char kReservedFor[] = "is reserved for";
  switch (item.Kind) {
    case ItemKind::Property: {
      const std::string& p = item.Prop.Name.str();
      // A hidden inherited property is declared anew over a Boolean field.
      if (item.Prop.IN) {
        if (!item.Prop.Hide) return {};
        return {{"F" + p, kNameOf, "the storage variable for property " + p}};
      }
      return {{"F" + p, kNameOf, "the storage variable for property " + p},
              {"Get" + p, kReservedFor, "the read method for property " + p},
              {"Set" + p, kReservedFor, "the write method for property " + p}};
    }
    case ItemKind::ExistingEvent: {
      const std::string& p = item.Event.Name.str();
      // The handler is named by its declaration up to the parenthesis: 'DoClick(Sender: TObject)'
      // gives DoClick.
      return {{HandlerNameOf(item.Event.HandlerDecl), kNameOf, "the handler for event " + p}};
    }
    case ItemKind::NewEvent: {
      const std::string& p = item.NewEvent.Name.str();
      // Event OnChange gives FOnChange and the dispatch name Change, while OnEnter gives DoEnter.
      return {{"F" + p, kNameOf, "the storage variable for event " + p},
              {EventDispatchName(p), kNameOf, "the event handler for event " + p}};
    }
    default:
      return {};
  }
}

// Main, and any value outside the listed kinds, gives an empty word.
const char* ItemKindWord(ItemKind kind) {
  switch (kind) {
    case ItemKind::Property: return "property";
    case ItemKind::ExistingEvent: return "inherited event";
    case ItemKind::Method: return "method";
    case ItemKind::Variable: return "variable";
    case ItemKind::NewEvent: return "new event";
    case ItemKind::Main: break;
  }
  return "";
}

// Gives, for example, 'the new event OnDone'.
std::string ItemDescription(const ItemDef& item) {
  return std::string("the ") + ItemKindWord(item.Kind) + " " + ItemName(item);
}

// CheckItemName reports these three, in any case, as names of automatically generated methods.
bool IsGeneratedMethodName(std::string_view name) {
  const std::string upper = UpperCase(name);
  return upper == "AUTOINITIALIZE" || upper == "AUTODESTROY" || upper == "NOTIFICATION";
}

// A method header such as 'Run(A: Integer);' gives Run, and a header with none of the stop
// characters is the name whole.
std::string ItemName(const ItemDef& item) {
  switch (item.Kind) {
    case ItemKind::Property:
      return item.Prop.Name.str();
    case ItemKind::ExistingEvent:
      return item.Event.Name.str();
    case ItemKind::Variable:
      return item.Var.Name.str();
    case ItemKind::NewEvent:
      return item.NewEvent.Name.str();
    case ItemKind::Method: {
      const std::string& header = item.Method.Header.str();
      // "GetLevel: Integer" and "Run;" name their methods as well.
      return header.substr(0, header.find_first_of(" (:;"));
    }
    case ItemKind::Main:
      break;
  }
  return {};
}

// -1 as the ignored index matches no item, since items are numbered from 1.
NameCheck CheckItemName(const ComponentDef& def, std::string_view name) {
  return CheckItemName(def, name, -1);
}

// The order of checks decides which message wins: generated method names first with index 0, then
// an item bearing this very name, then a name some item derives. Every item's own name is scanned
// before any derived name, so a direct clash outranks a derived one. IgnoredIndex skips the item
// being renamed so that it does not clash with itself.
NameCheck CheckItemName(const ComponentDef& def, std::string_view name, int ignoredIndex) {
  const std::string n(name);
  const std::string upper = UpperCase(name);
  if (IsGeneratedMethodName(name))
    return {0, n + " is the name of an automatically generated method."};
  for (int i = 1; i <= def.Count; ++i)
    if (i != ignoredIndex && UpperCase(ItemName(def.Item(i))) == upper)
      return {i, n + " is already in the component definition."};
  for (int i = 1; i <= def.Count; ++i) {
    if (i == ignoredIndex) continue;
    std::string msg = DerivedNameMessage(def.Item(i), name, upper);
    if (!msg.empty()) return {i, std::move(msg)};
  }
  return {-1, n + " not found in the component definition."};
}

bool IsReservedWord(std::string_view name) { return IsOneOf(kReservedWords, name); }

std::string ReservedWordMessage(std::string_view name) {
  return std::string(name) + " is a reserved word of Object Pascal.";
}

// Checks only identifier syntax and reserved words; the visibility words are added by
// MemberNameProblem.
std::string IdentifierProblem(std::string_view name) {
  if (!IsIdentifier(name))
    return "\"" + std::string(name) +
           "\" is not a valid identifier: an identifier begins with a letter or an underscore, "
           "followed by letters, digits and underscores only.";
  if (IsReservedWord(name)) return ReservedWordMessage(name);
  return {};
}

// The visibility words pass as identifiers elsewhere but are refused here as member names.
std::string MemberNameProblem(std::string_view name) {
  if (std::string problem = IdentifierProblem(name); !problem.empty()) return problem;
  if (IsOneOf(kVisibilityWords, name))
    return std::string(name) + " is a reserved word in a class declaration.";
  return {};
}

// The item's own name comes first, followed by its non-empty derived names.
std::vector<std::string> ItemNames(const ItemDef& item) {
  std::vector<std::string> names{ItemName(item)};
  for (DerivedName& derived : DerivedNames(item))
    if (!derived.name.empty()) names.push_back(std::move(derived.name));
  return names;
}

// Stops at the first problem: a bad identifier gives index 0, and a clash gives the other item's
// index. When all names pass, it returns -1 with the message built from the first name. An empty
// list gives -1 with a message that starts with a blank.
NameCheck CheckNames(const ComponentDef& def, const std::vector<std::string>& names,
                     int ignoredIndex) {
  for (const std::string& name : names) {
    if (std::string problem = MemberNameProblem(name); !problem.empty())
      return {0, std::move(problem)};
    NameCheck check = CheckItemName(def, name, ignoredIndex);
    if (check.Index != -1) return check;
  }
  return {-1, (names.empty() ? std::string() : names.front()) +
                  " not found in the component definition."};
}

NameCheck CheckItemNames(const ComponentDef& def, const ItemDef& item, int ignoredIndex) {
  return CheckNames(def, ItemNames(item), ignoredIndex);
}

// A full definition is reported before the name is looked at. The item's own name goes through
// CheckItemName, and on success it is copied into slot Count + 1.
AddItemStatus AddItem(ComponentDef& def, const ItemDef& item) {
  if (def.Count >= kMaxItems) return aiFull;
  if (CheckItemName(def, ItemName(item)).Index != -1) return aiNameTaken;
  ++def.Count;
  def.Item(def.Count) = item;
  return aiAdded;
}

// Frees the deleted item's lists, then moves each later item down one slot. Items after Index
// therefore end up one index lower, and any index of them held elsewhere no longer points at them.
void DeleteItem(ComponentDef& def, int index) {
  FreeItemLists(def.Item(index));
  for (int i = index; i < def.Count; ++i) def.Item(i) = std::move(def.Item(i + 1));
  // The vacated slot keeps nothing alive.
  FreeItemLists(def.Item(def.Count));
  --def.Count;
}

// Selection sort by exact name in byte order, so 'Zoom' comes before 'alpha'. The result maps new
// positions to old: movedFrom[k-1] is the former index of the item now at k. Names C, A, B become
// A, B, C with movedFrom {2, 3, 1}.
std::vector<int> SortItems(ComponentDef& def) {
  std::vector<int> movedFrom(static_cast<std::size_t>(def.Count));
  std::iota(movedFrom.begin(), movedFrom.end(), 1);
  for (int i = 1; i <= def.Count; ++i) {
    int m = i;
    std::string least = ItemName(def.Item(i));
    for (int j = i + 1; j <= def.Count; ++j) {
      std::string candidate = ItemName(def.Item(j));
      // std::string compares as unsigned bytes, capitals before small letters.
      if (candidate < least) {
        m = j;
        least = std::move(candidate);
      }
    }
    if (m != i) {
      std::swap(def.Item(i), def.Item(m));
      std::swap(movedFrom[static_cast<std::size_t>(i - 1)], movedFrom[static_cast<std::size_t>(m - 1)]);
    }
  }
  return movedFrom;
}

// Drops the first two characters, so OnChange gives Change. Enter and Exit become DoEnter and
// DoExit, and a name of two characters or fewer gives empty.
std::string EventDispatchName(std::string_view eventName) {
  std::string rest(eventName.size() > 2 ? eventName.substr(2) : std::string_view{});
  const std::string upper = UpperCase(rest);
  if (upper == "ENTER" || upper == "EXIT") return "Do" + rest;
  return rest;
}

std::string HandlerNameOf(std::string_view declaration) {
  std::string trimmed = Trim(declaration);
  const std::size_t paren = trimmed.find('(');
  if (paren != std::string::npos) return Trim(trimmed.substr(0, paren));
  return trimmed;
}

// Blanks are removed and case is ignored, so '( Sender : TObject )' counts, as does an empty list.
// ClassTheUnitNames checks only new events whose list fails this test.
bool IsNotifyArgList(std::string_view args) {
  std::string packed;
  for (char c : args)
    if (c != ' ') packed += c;
  return packed.empty() || UpperCase(packed) == "(SENDER:TOBJECT)";
}

// OnChange gives TChangeEvent. A name already ending in Event, such as OnDataEvent, gets Type
// instead, giving TDataEventType.
std::string EventTypeName(std::string_view eventName) {
  const std::string_view tail =
      eventName.size() >= 5 ? eventName.substr(eventName.size() - 5) : eventName;
  return "T" + EventDispatchName(eventName) + (UpperCase(tail) == "EVENT" ? "Type" : "Event");
}

// Adds a missing closing and then a missing opening parenthesis: 'Sender: TObject' gives '(Sender:
// TObject)'. Blank text stays empty.
std::string NormalizeArgList(std::string_view args) {
  std::string result = Trim(args);
  if (result.empty()) return result;
  if (result.back() != ')') result += ')';
  if (result.front() != '(') result.insert(result.begin(), '(');
  return result;
}

bool IsIndexedKind(PropSpecialType kind) {
  return kind == psIndexedI || kind == psIndexedIJ || kind == psIndexedString;
}

bool IsObjectKind(PropSpecialType kind) {
  return kind == psLinkComponent || kind == psObjectAutoCreate || kind == psObjectManualCreate;
}

// Gives the bracketed parameters of an indexed property's declaration. The Get and Set headers
// below use the same parameter names inside parentheses.
std::string IndexParamText(const PropertyDef& prop) {
  switch (prop.SP) {
    case psIndexedI:
      return "[I : Longint]";
    case psIndexedIJ:
      return "[I, J : Longint]";
    case psIndexedString:
      return "[S : String]";
    default:
      return {};
  }
}

// An Items property of type String with psIndexedI gives 'GetItems(I : Longint) : String'.
std::string ReadMethodHeader(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  std::string header = "Get" + prop.Name;
  switch (prop.SP) {
    case psIndexedI:
      header += "(I : Longint)";
      break;
    case psIndexedIJ:
      header += "(I, J : Longint)";
      break;
    case psIndexedString:
      header += "(S : String)";
      break;
    default:
      break;
  }
  return header + " : " + prop.PropType;
}

// The same property gives 'SetItems(I : Longint; Value : String)', and a plain Color of type
// TColor gives 'SetColor(Value : TColor)'.
std::string WriteMethodHeader(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  std::string header = "Set" + prop.Name + "(";
  switch (prop.SP) {
    case psIndexedI:
      header += "I : Longint; ";
      break;
    case psIndexedIJ:
      header += "I, J : Longint; ";
      break;
    case psIndexedString:
      header += "S : String; ";
      break;
    default:
      break;
  }
  return header + "Value : " + prop.PropType + ")";
}

// A missing list writes nothing, and a negative indent counts as none.
void WriteLinesIndented(LineWriter& out, int indent, const OptionalList& lines) {
  if (!lines) return;
  const std::string blanks(static_cast<std::size_t>(indent > 0 ? indent : 0), ' ');
  for (const std::string& line : *lines) out.WriteLine(blanks + line);
}

bool HasSubComponentVariable(const ComponentDef& def) {
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Variable && item.Var.IsSubComponent) return true;
  }
  return false;
}

// Takes the link text before the first dot, trimmed: 'Edit1.Text' gives Edit1, and a link without
// a dot is returned whole.
std::string LinkedVariableName(std::string_view link) {
  return std::string(Trim(link.substr(0, link.find('.'))));
}

// Keeps everything from the first dot onward: 'Edit1.Text' with Edit2 gives 'Edit2.Text', and a
// link without a dot becomes the new name alone.
std::string RenamedLink(std::string_view link, std::string_view variableName) {
  const std::size_t dot = link.find('.');
  const std::string_view rest = dot == std::string_view::npos ? "" : link.substr(dot);
  return std::string(variableName) + std::string(rest);
}

// Returns the ascending indices of properties whose link's variable part equals the variable's
// name, compared without regard to case.
std::vector<int> PropertiesLinkedWith(const ComponentDef& def, std::string_view variableName) {
  std::vector<int> linked;
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Property && !item.Prop.Link.empty() &&
        SameText(LinkedVariableName(item.Prop.Link.view()), variableName))
      linked.push_back(i);
  }
  return linked;
}

// Names, as a phrase for a message, the class or type of the generated unit that already uses
// Name, or empty when none does. Only new events with a non-notify argument list have their own
// type name to check.
std::string ClassTheUnitNames(const ComponentDef& def, std::string_view name) {
  if (SameText(name, def.MainInfo.NewClassName.view())) return "the component class";
  if (SameText(name, def.MainInfo.ParentClassName.view())) return "the parent class";
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::NewEvent && !IsNotifyArgList(item.NewEvent.Arglist.view()) &&
        SameText(name, EventTypeName(item.NewEvent.Name.view())))
      return "the type of the new event " + item.NewEvent.Name;
  }
  return {};
}

// Order matters: indexed properties are decided first, public unless hidden. Then a hidden
// non-inherited property is protected, a read-only one is public, and among the object kinds only
// the manually created one is public. A hidden, inherited, non-indexed, read-only property reaches
// the RO test and is public.
std::uint8_t PropertyScope(const PropertyDef& prop) {
  if (IsIndexedKind(prop.SP)) return prop.Hide ? scProtected : scPublic;
  if (prop.Hide && !prop.IN) return scProtected;
  if (prop.RO) return scPublic;
  if (prop.SP == psLinkComponent || prop.SP == psObjectAutoCreate) return scPublished;
  if (prop.SP == psObjectManualCreate) return scPublic;
  return scPublished;
}

// An F field is needed only for a property that is not inherited, not linked and not indexed.
bool NeedsStorageField(const PropertyDef& prop) {
  return !prop.IN && prop.Link.empty() && !IsIndexedKind(prop.SP);
}

// An unknown kind leaves Text as the caller had it.
void MethodKindKeyword(std::uint8_t methodKind, std::string& text) {
  switch (methodKind) {
    case mkProcedure:
      text = "procedure";
      break;
    case mkFunction:
      text = "function";
      break;
    case mkConstructor:
      text = "constructor";
      break;
    case mkDestructor:
      text = "destructor";
      break;
    default:
      break;
  }
}

}  // namespace tarnholt
