/*
 * Produces the Pascal type section of a component unit from a definition's items.
 * BuildClassSections walks the items, numbered 1 to Count, in one pass per kind, turning
 * properties, new and existing events, methods and variables into declaration lines filed by scope
 * into the Data and Methods lists, and collects the Notification list from link properties.
 * WriteTypeSection writes the unit-wide code, a procedure type for each new event whose argument
 * list is no notify list, then the class heading and its sections from templates. It must call
 * BuildClassSections first, because that pass normalises each new event's argument list inside the
 * definition. The remaining helpers judge whether a property's type name and default value can be
 * written.
 */
#include "generation/class_declaration.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/method_header.h"
#include "definition/pascal_text.h"
#include "generation/line_template.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// The widest a property declaration may be on one line; PropertyDeclarationLines splits anything
// longer.
constexpr std::size_t kPropertyLineWidth = 70;

// Ends with an empty line so that each new event's procedure type stands apart from the next.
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
  // Only leading blanks are skipped; a trailing blank is no digit and makes the text no number.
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
      // Checked after each digit, which keeps the unsigned sum small: "$FFFFFFFF" gives
      // 4294967295, while "$100000000" gives nothing.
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
  // The negative side reaches one further: "-2147483648" is a number, "2147483648" is not. A lone
  // sign leaves the text empty and fails just below.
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

// Must agree with WriteTypeSection, which declares the per-event procedure type only for argument
// lists that are no notify list; a notify list uses TNotifyEvent instead.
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

// Existing events always get override. New events keep the starting mode and so get virtual. Only
// methods bring their own override flag, mode and message. Any other kind yields an empty string.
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
  // Example: if HeaderDirectives gives overload and stdcall for a virtual method, the line is the
  // bare header followed by "; overload; virtual; stdcall;", and a message name, when set, comes
  // last as " message NAME;". Without directives the header is used as written.
  std::string line = (typed.empty() ? header : HeaderWithoutDirectives(header)) + ";";
  appendTyped(line, isOne("reintroduce"));
  appendTyped(line, isOne("overload"));
  // Override takes precedence over the mode; a mode other than mmVirtual or mmDynamic adds no
  // binding at all.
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
  // Only the outer brackets are checked, not the elements of the set.
  if (text.front() == '[' && text.back() == ']') return true;
  return IsWholeNumber(text);
}

void AddCommentLine(StringList& list, std::string_view text) {
  if (!text.empty()) list.push_back(PascalComment(text));
}

bool IsFloatOrStringType(std::string_view typeName) {
  return IsRealNumberType(typeName) || IsStringType(typeName);
}

DefaultJudgement JudgeDefault(std::string_view typeName, std::string_view value) {
  // Blanks around the value are trimmed first, so a value of only blanks counts as no default and
  // fits.
  const std::string text = Trim(value);
  if (text.empty()) return {};  // no default
  const PascalExpression read = ReadExpression(text);
  if (!read.Problem.empty()) return {DefaultFit::Malformed, read.Problem};
  // A name, a call or an expression of them is the developer's: only the
  // units, which Tarnholt does not see, say what it is.
  if (read.Form == ValueForm::Other) return {};
  const std::string type = Trim(typeName);
  // The first matching test decides, and a type none of them recognises keeps fits true. TColor
  // takes -2147483648 up to 4294967295, so both -1 and $FFFFFFFF fit it.
  bool fits = true;
  if (IsStringType(type)) {
    fits = read.Form == ValueForm::Text;
  } else if (IsBooleanType(type)) {
    fits = read.Form == ValueForm::Truth;
  } else if (IsWholeNumberType(type)) {
    // Needs the parsed value as well: a whole number outside the range that WholeNumberTypeHolds
    // allows for the type does not fit.
    fits = read.Form == ValueForm::WholeNumber && read.Whole &&
           WholeNumberTypeHolds(type, *read.Whole);
  } else if (IsRealNumberType(type)) {
    fits = read.Form == ValueForm::WholeNumber || read.Form == ValueForm::RealNumber;
  } else if (SameText(type, "TColor")) {
    // A colour is a 32-bit number (or a colour constant, a name).
    fits = read.Form == ValueForm::WholeNumber && read.Whole && *read.Whole >= INT32_MIN &&
           *read.Whole <= static_cast<std::int64_t>(UINT32_MAX);
  } else if (IsCharType(type)) {
    fits = read.Form == ValueForm::Text && read.Characters == 1;
  } else if (InVclClassTable(type)) {
    fits = false;  // an object's only constant is nil, a name
  }
  return {fits ? DefaultFit::Fits : DefaultFit::OtherKind, {}};
}

bool TypeCanTakeDefault(std::string_view typeName, std::string_view value) {
  return JudgeDefault(typeName, value).Fit == DefaultFit::Fits;
}

std::string PropertyTypeNameProblem(const PropertyDef& prop) {
  // Example: a property Digits of type 0..9 gets a message proposing that TDigitsType = 0..9; be
  // declared and used as its type.
  const std::string type = Trim(prop.PropType.view());
  if (type.empty() || IsTypeName(type)) return {};
  return "The type " + type + " of property " + prop.Name +
         " is no type name, and a property's type must be one.  Declare a named type for it "
         "(T" + prop.Name + "Type = " + type + ";) in a type section of the declarations at the "
         "top of the interface part (Code on the Main page), and give the property that name.";
}

bool IsPlainValueType(std::string_view typeName) {
  return IsBooleanType(typeName) || IsWholeNumberType(typeName) || IsRealNumberType(typeName) ||
         IsCharType(typeName) || SameText(Trim(typeName), "TColor") || IsStringType(typeName);
}

StringList PropertyDeclarationLines(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  const std::string name = prop.Name;
  std::string declaration = "property " + name + IndexParamText(prop);
  std::string access;
  // With IN clear, the type and the access are written. A read goes through Get<Name> when RM is
  // set, else through the field F<Name>. A write, left out when RO is set, goes through Set<Name>
  // when WM is set, else F<Name>.
  if (!prop.IN) {
    declaration += " : " + prop.PropType;
    access = prop.RM ? " read Get" + name : " read F" + name;
    if (!prop.RO) access += prop.WM ? " write Set" + name : " write F" + name;
  }
  // With IN and Hide both set, the property is redeclared as a read-only Boolean over the F<Name>
  // Boolean field that BuildClassSections adds for the same case.
  const bool hidden = prop.IN && prop.Hide;
  if (hidden) {
    declaration += " : Boolean";
    access = " read F" + name;
  }
  std::string defaultPart;
  // A default is written only when the type is outside the catalogue's classes, SP is psNone, the
  // literal is valid, the property is neither hidden nor RO, and the type is neither real nor
  // string.
  if (!prop.PropDefault.empty() && !InVclClassTable(prop.PropType) && prop.SP == psNone &&
      IsValidDefaultLiteral(prop.PropDefault) && !hidden && !prop.RO && !IsFloatOrStringType(prop.PropType)) {
    defaultPart = " default " + prop.PropDefault;
  }
  // Example: "property Count : Integer" (24 characters), " read FCount write SetCount" (27) and "
  // default 0" (10) total 61, within 70, so one line results; otherwise each part gets its own
  // line, indented four more spaces.
  if (declaration.size() + access.size() + defaultPart.size() <= kPropertyLineWidth) {
    return {declaration + access + defaultPart + ";"};
  }
  // Access is empty only when IN is set without Hide.
  if (access.empty() && defaultPart.empty()) return {declaration + ";"};
  if (access.empty()) return {declaration, "    " + defaultPart + ";"};
  if (defaultPart.empty()) return {declaration, "    " + access + ";"};
  return {declaration, "    " + access, "    " + defaultPart + ";"};
}

StringList NotificationList(const ComponentDef& def) {
  StringList list;
  // Link properties are listed in item order, each through its Link name when one is given and
  // otherwise through F<Name>.
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind != ItemKind::Property || item.Prop.SP != psLinkComponent) continue;
    list.push_back(item.Prop.Link.empty() ? "F" + item.Prop.Name : std::string(item.Prop.Link));
  }
  return list;
}

// Each pass walks all items for one kind, so the pass order fixes the line order within each list.
// Private methods start with AutoInitialize and AutoDestroy, then read and write methods, then
// private-scope methods. Private data puts storage fields, hidden Booleans and event pointers
// before variables, and properties come last in every data list.
ClassSections BuildClassSections(ComponentDef& def, bool fullComments) {
  ClassSections sections;
  sections.Notification = NotificationList(def);
  StringList& privateMethods = sections.Methods[scPrivate];
  StringList& protectedMethods = sections.Methods[scProtected];
  StringList& privateData = sections.Data[scPrivate];
  // Hands each action a mutable item, which the new-event pass needs in order to rewrite Arglist
  // inside the definition itself.
  auto items = [&def](ItemKind kind, auto&& action) {
    for (int i = 1; i <= def.Count; ++i) {
      if (def.Item(i).Kind == kind) action(def.Item(i));
    }
  };

  AddCommentLine(privateMethods, "Method to set variable and property values and create objects");
  privateMethods.push_back("procedure AutoInitialize;");
  // The Notification override is declared only when some link property needs clearing, matching
  // the list that WriteTypeSection returns.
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
      // FullComments governs only these generated comments and the storage-field ones. Item
      // descriptions are always added, and an empty one adds nothing.
      if (fullComments) AddCommentLine(privateMethods, "Read method for property " + prop.Name);
      privateMethods.push_back("function " + ReadMethodHeader(item) + ";");
    }
    if (!prop.RO && prop.WM) {
      if (fullComments) AddCommentLine(privateMethods, "Write method for property " + prop.Name);
      privateMethods.push_back("procedure " + WriteMethodHeader(item) + ";");
    }
  });
  items(ItemKind::NewEvent, [&](ItemDef& item) {
    // Normalised here, before MethodDeclarationLine and the later field and property passes read
    // it. The result stays in the definition, where WriteTypeSection relies on it.
    item.NewEvent.Arglist = NormalizeArgList(item.NewEvent.Arglist);
    AddCommentLine(protectedMethods, "Method to generate " + item.NewEvent.Name + " event");
    protectedMethods.push_back("procedure " + MethodDeclarationLine(item));
  });
  items(ItemKind::ExistingEvent, [&](ItemDef& item) {
    // Only existing events with Ov set get an overriding dispatch method.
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
    // A property that needs a storage field gets F<Name> of its own type. Otherwise a hidden
    // property with IN and Hide gets the Boolean field that its redeclaration reads.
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
    // A new event's property is published when P is set, and protected otherwise; its handler
    // pointer stays in the private data above.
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
    // A hidden property without a description still gets a comment; one with a description gets
    // only that description.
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
  // The procedure types written above come before the class heading, so the class's event fields
  // and properties can name them.
  const Placeholders names = {{"%CLASS%", def.MainInfo.NewClassName}, {"%PARENT%", def.MainInfo.ParentClassName}};
  WriteTemplate(out, kClassHeading, names);
  // Each section gets its heading and a trailing empty line even when its list is empty, so the
  // private, protected, public and published headings always appear.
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
  // Moved out, because sections is discarded on return.
  return std::move(sections.Notification);
}

}  // namespace tarnholt
