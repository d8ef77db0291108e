#include "definition/item_rules.h"

#include <numeric>
#include <utility>

#include "platform/text.h"

namespace tarnholt {

namespace {

// The message for Name when it is one of the names Item derives (storage
// field, access methods, handler); empty when it is none of them.
std::string DerivedNameMessage(const ItemDef& item, std::string_view name, const std::string& upper) {
  const std::string n(name);
  switch (item.Kind) {
    case ItemKind::Property: {
      if (item.Prop.IN) return {};
      const std::string& p = item.Prop.Name.str();
      const std::string up = UpperCase(p);
      if (upper == "F" + up)
        return n + " is the name of the storage variable for property " + p + ".";
      if (upper == "GET" + up)
        return n + " is reserved for the read method for property " + p + ".";
      if (upper == "SET" + up)
        return n + " is reserved for the write method for property " + p + ".";
      return {};
    }
    case ItemKind::ExistingEvent: {
      const std::string& p = item.Event.Name.str();
      if (upper == UpperCase(HandlerNameOf(item.Event.HandlerDecl)))
        return n + " is the name of the handler for event " + p + ".";
      return {};
    }
    case ItemKind::NewEvent: {
      const std::string& p = item.NewEvent.Name.str();
      if (upper == "F" + UpperCase(p))
        return n + " is the name of the storage variable for event " + p + ".";
      if (upper == UpperCase(EventDispatchName(p)))
        return n + " is the name of the event handler for event " + p + ".";
      return {};
    }
    default:
      return {};
  }
}

}  // namespace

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
      return header.substr(0, header.find_first_of(" ("));
    }
    case ItemKind::Main:
      break;
  }
  return {};
}

NameCheck CheckItemName(const ComponentDef& def, std::string_view name) {
  return CheckItemName(def, name, -1);
}

NameCheck CheckItemName(const ComponentDef& def, std::string_view name, int ignoredIndex) {
  const std::string n(name);
  const std::string upper = UpperCase(name);
  if (upper == "AUTOINITIALIZE" || upper == "AUTODESTROY" || upper == "NOTIFICATION")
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

AddItemStatus AddItem(ComponentDef& def, const ItemDef& item) {
  if (def.Count >= kMaxItems) return aiFull;
  if (CheckItemName(def, ItemName(item)).Index != -1) return aiNameTaken;
  ++def.Count;
  def.Item(def.Count) = item;
  return aiAdded;
}

void DeleteItem(ComponentDef& def, int index) {
  FreeItemLists(def.Item(index));
  for (int i = index; i < def.Count; ++i) def.Item(i) = std::move(def.Item(i + 1));
  // The vacated slot keeps nothing alive.
  FreeItemLists(def.Item(def.Count));
  --def.Count;
}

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

bool IsNotifyArgList(std::string_view args) {
  std::string packed;
  for (char c : args)
    if (c != ' ') packed += c;
  return packed.empty() || UpperCase(packed) == "(SENDER:TOBJECT)";
}

std::string EventTypeName(std::string_view eventName) {
  const std::string_view tail =
      eventName.size() >= 5 ? eventName.substr(eventName.size() - 5) : eventName;
  return "T" + EventDispatchName(eventName) + (UpperCase(tail) == "EVENT" ? "Type" : "Event");
}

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

std::uint8_t PropertyScope(const PropertyDef& prop) {
  if (IsIndexedKind(prop.SP)) return prop.Hide ? scProtected : scPublic;
  if (prop.Hide && !prop.IN) return scProtected;
  if (prop.RO) return scPublic;
  if (prop.SP == psLinkComponent || prop.SP == psObjectAutoCreate) return scPublished;
  if (prop.SP == psObjectManualCreate) return scPublic;
  return scPublished;
}

bool NeedsStorageField(const PropertyDef& prop) {
  return !prop.IN && prop.Link.empty() && !IsIndexedKind(prop.SP);
}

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
