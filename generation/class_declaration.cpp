#include "generation/class_declaration.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/method_header.h"
#include "definition/pascal_text.h"
#include "generation/line_template.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr std::size_t kPropertyLineWidth = 70;

constexpr TemplateLine kEventType[] = {
    {2, "%TYPE% = procedure %ARGLIST% of object;"},
    {0, ""},
};
constexpr TemplateLine kClassHeading[] = {
    {2, "%CLASS% = class(%PARENT%)"},
};
constexpr TemplateLine kPrivateFields[] = {
    {4, "private"},
    {6, "{ Private fields of %CLASS% }"},
};
constexpr TemplateLine kPrivateMethods[] = {
    {6, "{ Private methods of %CLASS% }"},
};
constexpr TemplateLine kProtectedFields[] = {
    {4, "protected"},
    {6, "{ Protected fields of %CLASS% }"},
};
constexpr TemplateLine kProtectedMethods[] = {
    {6, "{ Protected methods of %CLASS% }"},
};
constexpr TemplateLine kPublicFields[] = {
    {4, "public"},
    {6, "{ Public fields and properties of %CLASS% }"},
};
constexpr TemplateLine kPublicMethods[] = {
    {6, "{ Public methods of %CLASS% }"},
};
constexpr TemplateLine kPublishedFields[] = {
    {4, "published"},
    {6, "{ Published properties of %CLASS% }"},
};
constexpr TemplateLine kPublishedMethods[] = {
    {6, "{ Published methods of %CLASS% }"},
};
constexpr TemplateLine kClassEnd[] = {
    {2, "end;"},
};

// The value of a whole number as Pascal writes one: decimal within the
// 32-bit range, or hexadecimal up to $FFFFFFFF.
std::optional<std::int64_t> WholeNumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text.remove_prefix(i);
  if (text.empty()) return std::nullopt;
  if (text.front() == '$') {
    text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
      const int digit = std::isdigit(static_cast<unsigned char>(c))
                            ? c - '0'
                            : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
  }
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  const auto magnitude = static_cast<std::int64_t>(value);
  return negative ? -magnitude : magnitude;
}

bool IsWholeNumber(std::string_view text) { return WholeNumberValue(text).has_value(); }

// Scope numbers above published are taken as public.
std::size_t SectionOf(std::uint8_t scope) { return scope <= scPublished ? scope : std::size_t{scPublic}; }

std::string EventFieldType(const NewEventDef& event) {
  return IsNotifyArgList(event.Arglist) ? std::string("TNotifyEvent") : EventTypeName(event.Name);
}

void WriteSectionLines(LineWriter& out, const StringList& lines) {
  for (const std::string& line : lines) out.WriteLine("        " + line);
}

}  // namespace

void ScopeName(std::uint8_t scope, std::string& text) {
  switch (scope) {
    case scPublic: text = "public"; break;
    case scProtected: text = "protected"; break;
    case scPrivate: text = "private"; break;
    case scPublished: text = "published"; break;
    default: break;
  }
}

std::string MethodDeclarationLine(const ItemDef& item) {
  std::string header;
  bool override = false;
  std::uint8_t mode = mmVirtual;
  std::string message;
  switch (item.Kind) {
    case ItemKind::ExistingEvent:
      header = item.Event.HandlerDecl;
      override = true;
      break;
    case ItemKind::Method:
      header = item.Method.Header;
      override = item.Method.Ov;
      mode = item.Method.Mode;
      message = item.Method.WinMessage;
      break;
    case ItemKind::NewEvent:
      header = EventDispatchName(item.NewEvent.Name) + NormalizeArgList(item.NewEvent.Arglist);
      break;
    default:
      return {};
  }
  // The header's own directives stand in the order Delphi documents:
  // reintroduce, overload, the binding written here, the calling convention.
  const std::vector<std::string> typed = HeaderDirectives(header);
  auto appendTyped = [&typed](std::string& line, auto belongs) {
    for (const std::string& directive : typed)
      if (belongs(directive)) line += " " + directive + ";";
  };
  auto isOne = [](const char* name) {
    return [name](const std::string& directive) { return SameText(directive, name); };
  };
  std::string line = (typed.empty() ? header : HeaderWithoutDirectives(header)) + ";";
  appendTyped(line, isOne("reintroduce"));
  appendTyped(line, isOne("overload"));
  if (override) {
    line += " override;";
  } else if (mode == mmVirtual) {
    line += " virtual;";
  } else if (mode == mmDynamic) {
    line += " dynamic;";
  }
  appendTyped(line, [](const std::string& directive) {
    return !SameTextAsOneOf(directive, {"reintroduce", "overload"});
  });
  if (!message.empty()) line += " message " + message + ";";
  return line;
}

bool IsValidDefaultLiteral(std::string_view text) {
  if (text.empty()) return false;
  if (IsIdentifier(text)) return true;
  if (text.front() == '[' && text.back() == ']') return true;
  return IsWholeNumber(text);
}

void AddCommentLine(StringList& list, std::string_view text) {
  if (!text.empty()) list.push_back(PascalComment(text));
}

bool IsFloatOrStringType(std::string_view typeName) {
  return IsRealNumberType(typeName) || IsStringType(typeName);
}

namespace {

enum class ValueKind { Text, WholeNumber, RealNumber, Truth, Set, Identifier, Other };

bool IsRealNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsFrom = i;
  while (i < text.size() && IsAsciiDigit(text[i])) ++i;
  if (i == digitsFrom) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentFrom = i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    if (i == exponentFrom) return false;
  }
  return i == text.size();
}

ValueKind KindOfValue(std::string_view value) {
  const std::string text = Trim(value);
  if (text.empty()) return ValueKind::Other;
  if (text.front() == '\'' || text.front() == '#') return ValueKind::Text;
  if (text.front() == '[') return ValueKind::Set;
  if (SameText(text, "True") || SameText(text, "False")) return ValueKind::Truth;
  if (IsWholeNumber(text)) return ValueKind::WholeNumber;
  if (IsRealNumber(text)) return ValueKind::RealNumber;
  if (IsIdentifier(text)) return ValueKind::Identifier;
  return ValueKind::Other;
}

// True when a quoted string in Text never ends: no type takes such a text.
bool HasUnendedString(std::string_view text) {
  bool quoted = false;
  for (char c : text)
    if (c == '\'') quoted = !quoted;
  return quoted;
}

// How Lines, declarations of the developer's own, declare Word (in any
// case): not at all (nothing), as a constant "Word = Value;" (its value), or
// some other way (an empty text, which is not judged).
std::optional<std::string> DeclarationOf(const OptionalList& lines, std::string_view word) {
  if (!lines) return std::nullopt;
  const std::string upperWord = UpperCase(word);
  const auto isPart = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
  for (const std::string& line : *lines) {
    const std::string upper = UpperCase(line);
    for (std::size_t at = upper.find(upperWord); at != std::string::npos;
         at = upper.find(upperWord, at + 1)) {
      std::size_t end = at + upperWord.size();
      if ((at != 0 && isPart(upper[at - 1])) || (end != upper.size() && isPart(upper[end])))
        continue;
      while (end < line.size() && line[end] == ' ') ++end;
      if (end == line.size() || line[end] != '=') return std::string();
      const std::size_t semicolon = line.find(';', end);
      if (semicolon == std::string::npos) return std::string();
      return Trim(std::string_view(line).substr(end + 1, semicolon - end - 1));
    }
  }
  return std::nullopt;
}

}  // namespace

bool TypeCanTakeDefault(std::string_view typeName, std::string_view value) {
  if (Trim(value).empty()) return true;  // no default
  if (HasUnendedString(value)) return false;
  // Typing makes every string default one whole literal (QuoteValue), so
  // nothing else stands for one.
  if (IsStringType(typeName)) return StringLiteralValue(Trim(value)).has_value();
  const ValueKind kind = KindOfValue(value);
  if (kind == ValueKind::Other) return true;
  // A name may be a constant: whether the unit sees one is judged with the
  // definition.
  if (kind == ValueKind::Identifier) return true;
  const std::string type = UpperCase(Trim(typeName));
  if (IsBooleanType(type)) return kind == ValueKind::Truth;
  if (IsWholeNumberType(type))
    return kind == ValueKind::WholeNumber && WholeNumberTypeHolds(type, *WholeNumberValue(value));
  if (IsRealNumberType(type))
    return kind == ValueKind::WholeNumber || kind == ValueKind::RealNumber;
  // A colour is a number (or a colour constant, an identifier).
  if (type == "TCOLOR") return kind == ValueKind::WholeNumber;
  if (IsCharType(type)) {
    const std::optional<std::string> characters = StringLiteralValue(Trim(value));
    return kind == ValueKind::Text && characters && characters->size() == 1;
  }
  // An object's only constant is nil, a name.
  if (InVclClassTable(type)) return false;
  return true;
}

bool IsPlainValueType(std::string_view typeName) {
  return IsBooleanType(typeName) || IsWholeNumberType(typeName) || IsRealNumberType(typeName) ||
         IsCharType(typeName) || SameText(Trim(typeName), "TColor") || IsStringType(typeName);
}

namespace {

// Whether Name is a constant that fits a number Type in a unit using Units:
// the language's own (MaxInt only where the type holds it), and those of the
// Windows API's units, written in capitals with an underscore (VK_F1).
bool IsKnownNumberConstant(std::string_view type, std::string_view name,
                           const OptionalList& units) {
  const bool real = IsRealNumberType(type);
  if (SameTextAsOneOf(name, {"MAXINT", "MAXLONGINT"}))
    return real || WholeNumberTypeHolds(type, 2147483647);
  if (real && SameText(name, "Pi")) return true;
  const bool windowsConstant =
      name.find('_') != std::string_view::npos &&
      std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  return windowsConstant && units &&
         std::any_of(units->begin(), units->end(), [](const std::string& unit) {
           return SameTextAsOneOf(unit, {"WINDOWS", "WINTYPES", "WINPROCS", "MESSAGES"});
         });
}

}  // namespace

bool TypeCanTakeDefault(const ComponentDef& def, ItemKind kind, std::string_view typeName,
                        std::string_view value) {
  if (!TypeCanTakeDefault(typeName, value)) return false;
  const std::string name = Trim(value);
  if (KindOfValue(name) != ValueKind::Identifier) return true;
  const std::string type = UpperCase(Trim(typeName));
  const std::string upper = UpperCase(name);
  // Beside True and False (no names here), a Boolean or a character takes
  // only the developer's own constants.
  if (IsWholeNumberType(type) || IsRealNumberType(type)) {
    if (IsKnownNumberConstant(type, name, def.MainInfo.Units)) return true;
  } else if (type == "TCOLOR") {
    if (upper.starts_with("CL")) return true;
  } else if (InVclClassTable(type)) {
    if (upper == "NIL") return true;
  } else if (!IsCharType(type) && !IsBooleanType(type)) {
    return true;  // the constants of other types are not known here
  }
  // A property's default stands in the class declaration, which sees only
  // the declarations at the top of the interface part.
  std::optional<std::string> declared = DeclarationOf(def.Global.Code, name);
  if (!declared && kind != ItemKind::Property) declared = DeclarationOf(def.ImpGlobal.Code, name);
  if (!declared) return false;
  // A constant of the developer's own fits where its value would.
  return declared->empty() || TypeCanTakeDefault(typeName, *declared);
}

StringList PropertyDeclarationLines(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  const std::string name = prop.Name;
  std::string declaration = "property " + name + IndexParamText(prop);
  std::string access;
  if (!prop.IN) {
    declaration += " : " + prop.PropType;
    access = prop.RM ? " read Get" + name : " read F" + name;
    if (!prop.RO) access += prop.WM ? " write Set" + name : " write F" + name;
  }
  const bool hidden = prop.IN && prop.Hide;
  if (hidden) {
    declaration += " : Boolean";
    access = " read F" + name;
  }
  std::string defaultPart;
  if (!prop.PropDefault.empty() && !InVclClassTable(prop.PropType) && prop.SP == psNone &&
      IsValidDefaultLiteral(prop.PropDefault) && !hidden && !prop.RO && !IsFloatOrStringType(prop.PropType)) {
    defaultPart = " default " + prop.PropDefault;
  }
  if (declaration.size() + access.size() + defaultPart.size() <= kPropertyLineWidth) {
    return {declaration + access + defaultPart + ";"};
  }
  if (access.empty() && defaultPart.empty()) return {declaration + ";"};
  if (access.empty()) return {declaration, "    " + defaultPart + ";"};
  if (defaultPart.empty()) return {declaration, "    " + access + ";"};
  return {declaration, "    " + access, "    " + defaultPart + ";"};
}

StringList NotificationList(const ComponentDef& def) {
  StringList list;
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind != ItemKind::Property || item.Prop.SP != psLinkComponent) continue;
    list.push_back(item.Prop.Link.empty() ? "F" + item.Prop.Name : std::string(item.Prop.Link));
  }
  return list;
}

ClassSections BuildClassSections(ComponentDef& def, bool fullComments) {
  ClassSections sections;
  sections.Notification = NotificationList(def);
  StringList& privateMethods = sections.Methods[scPrivate];
  StringList& protectedMethods = sections.Methods[scProtected];
  StringList& privateData = sections.Data[scPrivate];
  auto items = [&def](ItemKind kind, auto&& action) {
    for (int i = 1; i <= def.Count; ++i) {
      if (def.Item(i).Kind == kind) action(def.Item(i));
    }
  };

  AddCommentLine(privateMethods, "Method to set variable and property values and create objects");
  privateMethods.push_back("procedure AutoInitialize;");
  if (!sections.Notification.empty()) {
    AddCommentLine(protectedMethods, "Resets prop of component type if referenced component deleted");
    protectedMethods.push_back("procedure Notification(AComponent : TComponent; Operation : TOperation); override;");
  }
  AddCommentLine(privateMethods, "Method to free any objects created by AutoInitialize");
  privateMethods.push_back("procedure AutoDestroy;");

  items(ItemKind::Property, [&](ItemDef& item) {
    const PropertyDef& prop = item.Prop;
    if (prop.IN) return;
    if (prop.RM) {
      if (fullComments) AddCommentLine(privateMethods, "Read method for property " + prop.Name);
      privateMethods.push_back("function " + ReadMethodHeader(item) + ";");
    }
    if (!prop.RO && prop.WM) {
      if (fullComments) AddCommentLine(privateMethods, "Write method for property " + prop.Name);
      privateMethods.push_back("procedure " + WriteMethodHeader(item) + ";");
    }
  });
  items(ItemKind::NewEvent, [&](ItemDef& item) {
    item.NewEvent.Arglist = NormalizeArgList(item.NewEvent.Arglist);
    AddCommentLine(protectedMethods, "Method to generate " + item.NewEvent.Name + " event");
    protectedMethods.push_back("procedure " + MethodDeclarationLine(item));
  });
  items(ItemKind::ExistingEvent, [&](ItemDef& item) {
    if (!item.Event.Ov) return;
    AddCommentLine(protectedMethods, item.Descr);
    protectedMethods.push_back("procedure " + MethodDeclarationLine(item));
  });
  items(ItemKind::Method, [&](ItemDef& item) {
    StringList& list = sections.Methods[SectionOf(item.Method.S)];
    AddCommentLine(list, item.Descr);
    std::string keyword;
    MethodKindKeyword(item.Method.MethodKind, keyword);
    list.push_back(keyword + " " + MethodDeclarationLine(item));
  });
  items(ItemKind::Property, [&](ItemDef& item) {
    const PropertyDef& prop = item.Prop;
    if (NeedsStorageField(prop)) {
      if (fullComments) AddCommentLine(privateData, "Storage for property " + prop.Name);
      privateData.push_back("F" + prop.Name + " : " + prop.PropType + ";");
    } else if (prop.IN && prop.Hide) {
      AddCommentLine(privateData, "Overload inherited property " + prop.Name);
      privateData.push_back("F" + prop.Name + " : Boolean;");
    }
  });
  items(ItemKind::NewEvent, [&](ItemDef& item) {
    AddCommentLine(privateData, "Pointer to application's " + item.NewEvent.Name + " handler, if any");
    privateData.push_back("F" + item.NewEvent.Name + " : " + EventFieldType(item.NewEvent) + ";");
  });
  items(ItemKind::Variable, [&](ItemDef& item) {
    StringList& list = sections.Data[SectionOf(item.Var.Sc)];
    AddCommentLine(list, item.Descr);
    list.push_back(item.Var.Name + " : " + item.Var.DataType + ";");
  });
  items(ItemKind::NewEvent, [&](ItemDef& item) {
    const NewEventDef& event = item.NewEvent;
    StringList& list = sections.Data[event.P ? scPublished : scProtected];
    AddCommentLine(list, item.Descr);
    list.push_back("property " + event.Name + " : " + EventFieldType(event) + " read F" + event.Name + " write F" +
                   event.Name + ";");
  });
  items(ItemKind::ExistingEvent, [&](ItemDef& item) {
    if (!item.Event.P) return;
    StringList& list = sections.Data[scPublished];
    AddCommentLine(list, item.Descr);
    list.push_back("property " + item.Event.Name + ";");
  });
  items(ItemKind::Property, [&](ItemDef& item) {
    const PropertyDef& prop = item.Prop;
    StringList& list = sections.Data[SectionOf(PropertyScope(prop))];
    if (prop.Hide && prop.IN && item.Descr.empty()) {
      AddCommentLine(list, "Overload inherited property " + prop.Name + " to hide it ");
    }
    AddCommentLine(list, item.Descr);
    for (std::string& line : PropertyDeclarationLines(item)) list.push_back(std::move(line));
  });
  return sections;
}

StringList WriteTypeSection(LineWriter& out, ComponentDef& def, bool fullComments) {
  if (def.Global.Code) {
    WriteLinesIndented(out, 0, def.Global.Code);
    out.WriteLine();
  }
  ClassSections sections = BuildClassSections(def, fullComments);
  out.WriteLine("type");
  // BuildClassSections has normalised every new event's argument list.
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind != ItemKind::NewEvent) continue;
    const NewEventDef& event = item.NewEvent;
    if (!IsNotifyArgList(event.Arglist)) {
      WriteTemplate(out, kEventType, {{"%TYPE%", EventTypeName(event.Name)}, {"%ARGLIST%", event.Arglist}});
    }
  }
  const Placeholders names = {{"%CLASS%", def.MainInfo.NewClassName}, {"%PARENT%", def.MainInfo.ParentClassName}};
  WriteTemplate(out, kClassHeading, names);
  auto section = [&](const auto& heading, const StringList& lines) {
    WriteTemplate(out, heading, names);
    WriteSectionLines(out, lines);
    out.WriteLine();
  };
  section(kPrivateFields, sections.Data[scPrivate]);
  section(kPrivateMethods, sections.Methods[scPrivate]);
  section(kProtectedFields, sections.Data[scProtected]);
  section(kProtectedMethods, sections.Methods[scProtected]);
  section(kPublicFields, sections.Data[scPublic]);
  section(kPublicMethods, sections.Methods[scPublic]);
  section(kPublishedFields, sections.Data[scPublished]);
  // A published method has a body in the implementation, so it needs its
  // declaration here as well.
  if (!sections.Methods[scPublished].empty()) section(kPublishedMethods, sections.Methods[scPublished]);
  WriteTemplate(out, kClassEnd);
  return std::move(sections.Notification);
}

}  // namespace tarnholt
