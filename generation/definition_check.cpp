#include "generation/definition_check.h"

#include <map>
#include <vector>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/method_header.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "generation/class_declaration.h"
#include "generation/default_bodies.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// Problem, then where in the definition it lies.
std::string At(const std::string& problem, const std::string& where) {
  return problem + (problem.ends_with('.') ? "" : ".") + "  It is " + where + ".";
}

std::string HeaderProblem(const MainInfoDef& info) {
  if (std::string problem = IdentifierProblem(info.UnitName.view()); !problem.empty())
    return At(problem, "the unit name");
  if (std::string problem = IdentifierProblem(info.NewClassName.view()); !problem.empty())
    return At(problem, "the class name");
  // Delphi takes neither a unit that uses itself nor one unit used twice.
  if (std::string problem = UsesListProblem(info.Units, info.UnitName.view()); !problem.empty())
    return problem;
  if (SameText(info.NewClassName.view(), info.ParentClassName.view()))
    return info.NewClassName + " is both the class name and the name of its parent class.";
  return {};
}

// A header of Item that the unit declares and that does not parse.
std::string DeclarationProblem(const ItemDef& item) {
  const std::string where = ItemDescription(item);
  switch (item.Kind) {
    case ItemKind::Method:
      if (std::string problem = CheckMethodHeader(item.Method.Header, item.Method.MethodKind);
          !problem.empty())
        return At(problem, "the header of " + where);
      if (std::string problem = CheckMessageConstant(item.Method.WinMessage.view());
          !problem.empty())
        return At(problem, "the Windows message of " + where);
      if (std::string problem =
              MessageMethodProblem(item.Method.Header.view(), item.Method.WinMessage.view());
          !problem.empty())
        return At(problem, "the header of " + where);
      break;
    case ItemKind::ExistingEvent:
      // Only an overridden handler is declared.
      if (!item.Event.Ov) break;
      if (item.Event.HandlerDecl.empty())
        return "The handler of " + where + " is overridden, but it has no declaration.  Put "
               "the header of its handler method in the \"Handler\" box, or uncheck \"Override "
               "handler in parent class\".";
      if (std::string problem = CheckMethodHeader(item.Event.HandlerDecl, mkProcedure);
          !problem.empty())
        return At(problem, "the handler of " + where);
      break;
    case ItemKind::NewEvent: {
      const std::string dispatch =
          EventDispatchName(item.NewEvent.Name) + NormalizeArgList(item.NewEvent.Arglist);
      if (std::string problem = CheckMethodHeader(dispatch, mkProcedure); !problem.empty())
        return At(problem, "the event handler of " + where + " with its argument list");
      break;
    }
    default:
      break;
  }
  return {};
}

std::string NameProblem(const ItemDef& item) {
  if (std::string problem = MemberNameProblem(ItemName(item)); !problem.empty())
    return At(problem, "the name of " + ItemDescription(item));
  for (const DerivedName& derived : DerivedNames(item))
    if (!derived.name.empty())
      if (std::string problem = MemberNameProblem(derived.name); !problem.empty())
        return At(problem, derived.what);
  if (item.Kind == ItemKind::Property) {
    const EditorDef& editor = item.Prop.Editor;
    const std::string& name = item.Prop.Name.str();
    if (!editor.EC.empty())
      if (std::string problem = IdentifierProblem(editor.EC.view()); !problem.empty())
        return At(problem, "the editor unit of property " + name);
    if (!editor.EU.empty())
      if (std::string problem = IdentifierProblem(editor.EU.view()); !problem.empty())
        return At(problem, "the editor class of property " + name);
    // Only a shown property's custom editor is registered, by its class name.
    if (!editor.DefEdit && !item.Prop.Hide && editor.EU.empty())
      return "The property " + name + " has a custom property editor, but no editor class.  "
             "Give the class name in its property editor options (the \">>>...\" button), or "
             "choose the default property editor there.";
  }
  return {};
}

// What Judgement found wrong with the value What names; empty when it fits.
std::string ValueProblem(const DefaultJudgement& judgement, const std::string& what,
                         std::string_view type) {
  switch (judgement.Fit) {
    case DefaultFit::Fits:
      break;
    case DefaultFit::Malformed:
      return what + " is no well-formed expression: " + judgement.Why + ".";
    case DefaultFit::OtherKind:
      return what + " does not suit its type " + std::string(type) + ".";
  }
  return {};
}

std::string DefaultProblem(const ItemDef& item) {
  if (item.Kind == ItemKind::Property) {
    const PropertyDef& prop = item.Prop;
    // A read-only or indexed property is given no default in the unit.
    if (prop.PropDefault.empty() || prop.RO || IsIndexedKind(prop.SP)) return {};
    // An inherited property has its parent's type, which only the units
    // declare: its default is judged for its form alone.
    const std::string_view type = prop.IN ? std::string_view() : prop.PropType.view();
    return ValueProblem(JudgeDefault(type, prop.PropDefault.view()),
                        "The default " + prop.PropDefault + " of property " + prop.Name,
                        prop.PropType.view());
  }
  if (item.Kind == ItemKind::Variable) {
    const VariableDef& var = item.Var;
    if (var.Default.empty() || var.IsObject) return {};
    return ValueProblem(JudgeDefault(var.DataType.view(), var.Default.view()),
                        "The initial value " + var.Default + " of variable " + var.Name,
                        var.DataType.view());
  }
  return {};
}

// What a property's or variable's type and special kind leave the unit
// unable to declare or make.
std::string TypeProblem(const ItemDef& item) {
  if (item.Kind == ItemKind::Variable) {
    const VariableDef& var = item.Var;
    if (Trim(var.DataType.view()).empty()) return "The variable " + var.Name + " has no data type.";
    if (var.IsObject && IsPlainValueType(var.DataType.view()))
      return "The variable " + var.Name + " is of type " + var.DataType +
             ", which is no object type: its \"Is object\" box must be unchecked.";
    return {};
  }
  if (item.Kind != ItemKind::Property || item.Prop.IN) return {};
  const PropertyDef& prop = item.Prop;
  if (Trim(prop.PropType.view()).empty()) return "The property " + prop.Name + " has no data type.";
  if (std::string problem = PropertyTypeNameProblem(prop); !problem.empty()) return problem;
  if (IsObjectKind(prop.SP) && IsPlainValueType(prop.PropType.view()))
    return "The property " + prop.Name + " is of type " + prop.PropType +
           ", which is no object type: its special kind can be None or an Index kind only.";
  // No field stands behind an array property.
  if (IsIndexedKind(prop.SP) && (!prop.RM || (!prop.RO && !prop.WM)))
    return "The array property " + prop.Name + " must read through its read method and write "
           "through its write method.  Pick its special kind again to give it them.";
  return {};
}

// An array property's read method made from its template returns a value
// of its type; for a type without a zero literal only the developer can say
// which.
std::string ReadBodyProblem(const ItemDef& item) {
  if (item.Kind != ItemKind::Property) return {};
  const PropertyDef& prop = item.Prop;
  if (!IsIndexedKind(prop.SP) || !DefaultValueLiteral(prop.PropType).empty() ||
      !IsDefaultReadCode(item))
    return {};
  return "The read method of property " + prop.Name + " has no value of type " + prop.PropType +
         " to return.  Write the value it returns in its code (Code on the Properties page), "
         "then generate again.";
}

// What Item contradicts of what Tarnholt knows: the parent's events as the
// catalogue knows its kind, the dispatch methods of the standard events, the
// definition's variables a link names and the classes the unit declares.
std::string KnownItemProblem(const ComponentDef& def, const ItemDef& item) {
  const MainInfoDef& info = def.MainInfo;
  if (item.Kind == ItemKind::ExistingEvent) {
    const ExistingEventDef& event = item.Event;
    // An event neither published nor overridden is not written.
    if (event.P || event.Ov)
      if (std::string problem = InheritedEventProblem(info, event.Name.view()); !problem.empty())
        return problem;
    if (event.Ov)
      if (std::string problem =
              OverriddenHandlerProblem(info, event.Name.view(), event.HandlerDecl.view(),
                                       CodeNamesHandlerParameters(item, def));
          !problem.empty())
        return problem;
    return {};
  }
  if (item.Kind != ItemKind::Property) return {};
  const PropertyDef& prop = item.Prop;
  if (!prop.Link.empty()) {
    const std::string variable = LinkedVariableName(prop.Link.view());
    const VariableDef* linked = nullptr;
    for (int i = 1; i <= def.Count && linked == nullptr; ++i)
      if (def.Item(i).Kind == ItemKind::Variable && SameText(def.Item(i).Var.Name, variable))
        linked = &def.Item(i).Var;
    if (linked == nullptr)
      return "The property " + prop.Name + " links with " + prop.Link + ", but the definition has "
             "no variable " + variable + ".  Add the sub-component variable " + variable +
             ", or delete the property and add it again with a link to one of the definition's "
             "sub-components.";
    // Only an object has properties to link with.
    if (!linked->IsObject)
      return "The property " + prop.Name + " links with " + prop.Link + ", but the variable " +
             linked->Name + " is of type " + linked->DataType + " and no object.  Check its "
             "\"Is object\" box and give it a class type, or delete the property and add it "
             "again with a link to one of the definition's sub-components.";
  }
  const EditorDef& editor = prop.Editor;
  if (!editor.DefEdit && !prop.Hide && !editor.EU.empty())
    if (const std::string what = ClassTheUnitNames(def, editor.EU.view()); !what.empty())
      return "The editor class " + editor.EU + " of property " + prop.Name + " has the name of " +
             what + ", and the component unit would take it for that, not for the editor.  Give "
             "the editor a class name of its own in its property editor options (the \">>>...\" "
             "button).";
  return {};
}

// A name the unit declares and who declares it.
struct GivenName {
  std::string name;
  std::string what;
  int item;  // 0 for a method the unit writer makes
};

// The first name that two items give the unit, naming both.
std::string NameClash(const ComponentDef& def) {
  std::vector<GivenName> given;
  for (const char* generated : {"AutoInitialize", "AutoDestroy", "Notification"})
    given.push_back({generated, std::string("the automatically generated method ") + generated, 0});
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    given.push_back({ItemName(item), ItemDescription(item), i});
    for (const DerivedName& derived : DerivedNames(item))
      if (!derived.name.empty()) given.push_back({derived.name, derived.what, i});
  }
  std::map<std::string, std::size_t> firstGiver;
  for (std::size_t at = 0; at < given.size(); ++at) {
    const auto [known, isNew] = firstGiver.emplace(UpperCase(given[at].name), at);
    if (isNew) continue;
    const GivenName& first = given[known->second];
    if (first.item == given[at].item) continue;
    return first.name + " is both " + first.what + " and " + given[at].what + ".";
  }
  return {};
}

}  // namespace

std::string DefinitionProblem(const ComponentDef& def) {
  if (std::string problem = HeaderProblem(def.MainInfo); !problem.empty()) return problem;
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (ItemName(item).empty())
      return std::string("A ") + ItemKindWord(item.Kind) + " of the definition has no name.";
    if (std::string problem = DeclarationProblem(item); !problem.empty()) return problem;
    if (std::string problem = TypeProblem(item); !problem.empty()) return problem;
    if (std::string problem = NameProblem(item); !problem.empty()) return problem;
  }
  if (std::string problem = NameClash(def); !problem.empty()) return problem;
  for (int i = 1; i <= def.Count; ++i)
    if (std::string problem = KnownItemProblem(def, def.Item(i)); !problem.empty()) return problem;
  for (int i = 1; i <= def.Count; ++i) {
    if (std::string problem = DefaultProblem(def.Item(i)); !problem.empty()) return problem;
    if (std::string problem = ReadBodyProblem(def.Item(i)); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace tarnholt
