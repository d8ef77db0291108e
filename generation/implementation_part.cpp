/*
 * Writes the Pascal method bodies of a component's implementation section. WriteImplementation
 * fixes the order: AutoInitialize, then Notification only when names are given, then AutoDestroy,
 * then property read and write methods, new-event dispatchers, overridden event handlers and the
 * items' own methods. Fixed lines come from (indent, text) tables that WriteTemplate fills. The
 * definition is taken mutable because an item lacking code gets its default body stored into it
 * before it is written.
 */
#include "generation/implementation_part.h"

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/method_header.h"
#include "definition/pascal_text.h"
#include "generation/default_bodies.h"
#include "generation/line_template.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// AutoInitialize, one line of each kind.
constexpr TemplateLine kCreateSubComponentInThread[] = {
    {5, "%NAME% := %TYPE%.Create(nil);  { within thread component }"},
};
constexpr TemplateLine kCreateSubComponent[] = {
    {5, "%NAME% := %TYPE%.Create(Self);"},
};
constexpr TemplateLine kSetParent[] = {
    {5, "%NAME%.Parent := Self;"},
};
constexpr TemplateLine kCreateObject[] = {
    {5, "%NAME% := %TYPE%.Create;"},
};
// A component's constructor takes its owner; one the new component does not
// own has none, and is freed with the other objects.
constexpr TemplateLine kCreateUnownedComponent[] = {
    {5, "%NAME% := %TYPE%.Create(nil);"},
};
constexpr TemplateLine kWithVariable[] = {
    {5, "with %NAME% do"},
};
constexpr TemplateLine kAssign[] = {
    {5, "%TARGET% := %VALUE%;"},
};

constexpr TemplateLine kNotificationMethodHead[] = {
    {0, "begin"},
    {5, "inherited Notification(AComponent, Operation);"},
    {5, "if Operation <> opRemove then"},
    {8, "Exit;"},
    {5, "{ Has a component referenced by a property of "},
    {7, "this component been deleted?  If so, update "},
    {7, "the property. }"},
};
constexpr TemplateLine kNotificationEntry[] = {
    {5, "if AComponent = %NAME% then"},
    {8, "%NAME% := nil;"},
};
constexpr TemplateLine kNotificationMethodTail[] = {
    {0, "end;"},
};

constexpr TemplateLine kFreeObject[] = {
    {5, "%NAME%.Free;"},
};
constexpr TemplateLine kNothingToFree[] = {
    {5, "{ No objects from AutoInitialize to free }"},
};

// Statements under a with line sit at column 10, five deeper than the with line itself.
constexpr int kWithBodyIndent = 10;

// Branch order: a sub-component of a thread-class ancestor gets a nil owner, any other
// sub-component is owned by Self, a standard component class gets a nil owner, and any other
// object uses the parameterless Create. A non-object variable is assigned only when its Default is
// non-empty, e.g. Count with 0 gives "Count := 0;".
void WriteVariableSetUp(LineWriter& out, const ItemDef& item, const ComponentDef& def) {
  const VariableDef& var = item.Var;
  const Placeholders values = {{"%NAME%", var.Name}, {"%TYPE%", var.DataType}};
  if (var.IsObject) {
    if (var.IsSubComponent && IsThreadComponentClass(def.MainInfo.VCLAncestorName)) {
      WriteTemplate(out, kCreateSubComponentInThread, values);
    } else if (var.IsSubComponent) {
      WriteTemplate(out, kCreateSubComponent, values);
      // Only a windowed control can be a control's Parent.
      if (IsControlClass(var.DataType) && IsWinControlClass(def.MainInfo.VCLAncestorName)) {
        WriteTemplate(out, kSetParent, values);
      }
    } else if (IsStandardComponentClass(var.DataType)) {
      WriteTemplate(out, kCreateUnownedComponent, values);
    } else {
      WriteTemplate(out, kCreateObject, values);
    }
    // A with line over no code would take the next generated statement.
    if (item.Code && !item.Code->empty()) {
      WriteTemplate(out, kWithVariable, values);
      WriteLinesIndented(out, kWithBodyIndent, item.Code);
    }
  } else if (!var.Default.empty()) {
    WriteTemplate(out, kAssign, {{"%TARGET%", var.Name}, {"%VALUE%", var.Default}});
  }
}

// Writes at most one assignment. An unlinked object-kind property sets its F field unless it is
// inherited: psObjectAutoCreate creates the object, e.g. TFont gives "FFont := TFont.Create;" and
// TStrings gets a TStringList, while other object kinds start at nil. Remaining properties assign
// a non-empty PropDefault unless they are read-only.
void WritePropertySetUp(LineWriter& out, const PropertyDef& prop) {
  const bool objectKind = IsObjectKind(prop.SP);
  if (objectKind && prop.Link.empty()) {
    if (prop.IN) return;
    const std::string field = "F" + prop.Name;
    std::string value;
    if (prop.SP == psObjectAutoCreate) {
      value = SameText(prop.PropType, "TStrings") ? std::string("TStringList.Create") : prop.PropType + ".Create";
    } else {
      value = "nil";
    }
    WriteTemplate(out, kAssign, {{"%TARGET%", field}, {"%VALUE%", value}});
    return;
  }
  // An indexed property has no storage field and no single value to assign.
  if (prop.SP != psNone && !objectKind) return;
  if (prop.PropDefault.empty() || prop.RO) return;
  std::string target;
  // A non-inherited property writes its F field, or the property itself when it has a Link; an
  // inherited one writes the property, through "inherited" when Hide is set, e.g. a hidden Color
  // defaulting to clRed gives "inherited Color := clRed;".
  if (!prop.IN) {
    target = prop.Link.empty() ? "F" + prop.Name : std::string(prop.Name);
  } else {
    target = prop.Hide ? "inherited " + prop.Name : std::string(prop.Name);
  }
  WriteTemplate(out, kAssign, {{"%TARGET%", target}, {"%VALUE%", prop.PropDefault}});
}

// A comment line is written only for a non-empty Comment, then the heading, the body lines
// unindented, and a blank separating line.
void WriteItemMethod(LineWriter& out, std::string_view comment, const std::string& heading,
                     const OptionalList& code) {
  WriteCommentLine(out, comment);
  out.WriteLine(heading);
  WriteLinesIndented(out, 0, code);
  out.WriteLine();
}

}  // namespace

void WriteCommentLine(LineWriter& out, std::string_view text) {
  if (!text.empty()) out.WriteLine(PascalComment(text));
}

// Two passes over the 1-based items: every variable's set-up comes before any property assignment,
// whatever the items' order in the definition.
void WriteAutoInitialize(LineWriter& out, const ComponentDef& def) {
  out.WriteLine("begin");
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Variable) WriteVariableSetUp(out, item, def);
  }
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Property) WritePropertySetUp(out, item.Prop);
  }
  out.WriteLine("end; { of AutoInitialize }");
}

void WriteNotificationMethod(LineWriter& out, const StringList& notification) {
  WriteTemplate(out, kNotificationMethodHead);
  // Each name adds its own if-test in list order; an empty list leaves only the inherited call and
  // the early exit.
  for (const std::string& entry : notification) WriteTemplate(out, kNotificationEntry, {{"%NAME%", entry}});
  WriteTemplate(out, kNotificationMethodTail);
}

// Frees unlinked, non-inherited psObjectAutoCreate fields and every object variable, in item
// order; object properties started at nil are not freed. When nothing is freed, a comment line
// fills the body.
void WriteAutoDestroy(LineWriter& out, const ComponentDef& def) {
  out.WriteLine("begin");
  bool freedSome = false;
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Property && item.Prop.SP == psObjectAutoCreate && !item.Prop.IN &&
        item.Prop.Link.empty()) {
      WriteTemplate(out, kFreeObject, {{"%NAME%", "F" + item.Prop.Name}});
      freedSome = true;
    } else if (item.Kind == ItemKind::Variable && item.Var.IsObject) {
      WriteTemplate(out, kFreeObject, {{"%NAME%", item.Var.Name}});
      freedSome = true;
    }
  }
  if (!freedSome) WriteTemplate(out, kNothingToFree);
  out.WriteLine("end; { of AutoDestroy }");
}

void WriteImplementation(LineWriter& out, ComponentDef& def, const StringList& notification, bool fullComments) {
  const std::string q = def.MainInfo.NewClassName + ".";

  WriteCommentLine(out, "Method to set variable and property values and create objects");
  out.WriteLine("procedure " + q + "AutoInitialize;");
  WriteAutoInitialize(out, def);
  out.WriteLine();

  if (!notification.empty()) {
    WriteCommentLine(out, "Resets prop of component type if referenced component deleted");
    out.WriteLine("procedure " + q + "Notification(AComponent : TComponent; Operation : TOperation);");
    WriteNotificationMethod(out, notification);
    out.WriteLine();
  }

  WriteCommentLine(out, "Method to free any objects created by AutoInitialize");
  out.WriteLine("procedure " + q + "AutoDestroy;");
  WriteAutoDestroy(out, def);
  out.WriteLine();

  for (int i = 1; i <= def.Count; ++i) {
    ItemDef& item = def.Item(i);
    // Inherited properties get no read or write methods. A read method needs RM; a write method
    // needs WM and a property that is not read-only. Without fullComments their comment text is
    // empty, so no comment line is written.
    if (item.Kind != ItemKind::Property || item.Prop.IN) continue;
    const PropertyDef& prop = item.Prop;
    if (prop.RM) {
      // Prop refers into the item, so the ReadCode filled here is the one written below.
      EnsureDefaultReadCode(item);
      WriteItemMethod(out, fullComments ? "Read method for property " + prop.Name : std::string(),
                      "function " + q + ReadMethodHeader(item) + ";", prop.ReadCode);
    }
    if (!prop.RO && prop.WM) {
      EnsureDefaultCode(item, def, fullComments);
      WriteItemMethod(out, fullComments ? "Write method for property " + prop.Name : std::string(),
                      "procedure " + q + WriteMethodHeader(item) + ";", item.Code);
    }
  }
  for (int i = 1; i <= def.Count; ++i) {
    ItemDef& item = def.Item(i);
    if (item.Kind != ItemKind::NewEvent) continue;
    EnsureDefaultCode(item, def, fullComments);
    // The heading joins EventDispatchName's name for the event with the event's argument list.
    const std::string dispatch = EventDispatchName(item.NewEvent.Name) + item.NewEvent.Arglist;
    WriteItemMethod(out, "Method to generate " + item.NewEvent.Name + " event",
                    "procedure " + q + ImplementationHeading(dispatch) + ";", item.Code);
  }
  for (int i = 1; i <= def.Count; ++i) {
    ItemDef& item = def.Item(i);
    // Only existing events marked Ov get an overriding handler.
    if (item.Kind != ItemKind::ExistingEvent || !item.Event.Ov) continue;
    EnsureDefaultCode(item, def, fullComments);
    // The item's own description is the comment when it has one; otherwise the comment names the
    // event and the parent class.
    const std::string comment = item.Descr.empty()
                                    ? "Override " + item.Event.Name + " handler from " + def.MainInfo.ParentClassName
                                    : std::string(item.Descr);
    WriteItemMethod(out, comment,
                    "procedure " + q + ImplementationHeading(item.Event.HandlerDecl) + ";",
                    item.Code);
  }
  for (int i = 1; i <= def.Count; ++i) {
    ItemDef& item = def.Item(i);
    if (item.Kind != ItemKind::Method) continue;
    EnsureDefaultCode(item, def, fullComments);
    std::string keyword;
    // MethodKindKeyword fills Keyword through its second argument; the description is the comment,
    // so an empty one writes none.
    MethodKindKeyword(item.Method.MethodKind, keyword);
    WriteItemMethod(out, item.Descr,
                    keyword + " " + q + ImplementationHeading(item.Method.Header) + ";", item.Code);
  }
}

// A property's notice depends only on its type and Link: a VCL-table class that is not a standard
// component class, with no Link. Any object variable gets a notice; every other item returns an
// empty string.
std::string InformAutoCreatedObject(const ItemDef& item) {
  if (item.Kind == ItemKind::Property) {
    const PropertyDef& prop = item.Prop;
    if (InVclClassTable(prop.PropType) && !IsStandardComponentClass(prop.PropType) && prop.Link.empty()) {
      return "If " + prop.Name + " is not an inherited property, its storage variable " +
             "will be created and freed by the generated code.  " + "You do not need to create and free it.";
    }
    return {};
  }
  if (item.Kind == ItemKind::Variable && item.Var.IsObject) {
    return item.Var.Name + " will be created and freed by the generated code.  " +
           " You do not need to create and free it.";
  }
  return {};
}

}  // namespace tarnholt
