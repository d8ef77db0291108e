/*
 * Builds the two editors' captions for an item and the template lists that both editors offer.
 * ForEachTemplateItem walks the kinds in kTemplateOrder. For each kind it scans every item of the
 * definition, so the templates come grouped by kind and keep the definition's order within a kind.
 * Main items never appear because Main is not in the order. CodeEditorTemplates puts begin...end
 * first and then one template per item built by CodeTemplateOf. TextEditorTemplates gives each of
 * the same items a link to its documentation entry.
 */
#include "designer/editors/item_code_templates.h"

#include "definition/item_rules.h"
#include "generation/documentation_page.h"

namespace tarnholt {

namespace {

// Main has no place in this order, so no Main item produces a template.
constexpr ItemKind kTemplateOrder[] = {ItemKind::Property, ItemKind::Method, ItemKind::NewEvent,
                                       ItemKind::ExistingEvent, ItemKind::Variable};

// Inherited events count only when overridden: the others have no handler.
template <class Add>
void ForEachTemplateItem(const ComponentDef& def, Add add) {
  for (ItemKind kind : kTemplateOrder)
    for (int i = 1; i <= def.Count; ++i) {
      const ItemDef& item = def.Item(i);
      if (item.Kind == kind && (kind != ItemKind::ExistingEvent || item.Event.Ov)) add(item);
    }
}

CodeTemplate CodeTemplateOf(const ItemDef& item) {
  switch (item.Kind) {
    case ItemKind::Property:
      // The three parts are the template's name, its description and the text it inserts; a
      // property inserts just its name.
      return {item.Prop.Name, ItemDeclarationText(item), item.Prop.Name};
    case ItemKind::Method: {
      std::string keyword;
      MethodKindKeyword(item.Method.MethodKind, keyword);
      return {ItemName(item), keyword + " " + item.Method.Header, MethodTemplateCode(item.Method)};
    }
    case ItemKind::NewEvent: {
      const std::string dispatch = EventDispatchName(item.NewEvent.Name);
      return {dispatch, "event handler " + dispatch + item.NewEvent.Arglist,
              dispatch + item.NewEvent.Arglist};
    }
    case ItemKind::ExistingEvent: {
      const std::string& decl = item.Event.HandlerDecl.str();
      // The name is the declaration up to its first '('. When there is no '(', find gives npos and
      // substr keeps the whole declaration.
      return {decl.substr(0, decl.find('(')), "inherited event handler " + decl, decl};
    }
    case ItemKind::Variable:
      return {item.Var.Name, "variable " + item.Var.Name + " : " + item.Var.DataType, item.Var.Name};
    case ItemKind::Main:
      break;
  }
  return {};
}

}  // namespace

std::string CodeEditorCaption(const MainInfoDef& info, const ItemDef& item, bool interfacePart) {
  switch (item.Kind) {
    case ItemKind::Main:
      // A Main item is edited in two parts, and the flag chooses which part the caption names.
      return info.UnitName + (interfacePart ? " - Global declarations (interface)"
                                            : " - Global declarations (implementation)");
    case ItemKind::Property:
      return (item.Prop.EditRead ? "Read method for property " : "Write method for property ") +
             item.Prop.Name;
    case ItemKind::Method:
      return ItemName(item) + " method";
    case ItemKind::NewEvent:
      return EventDispatchName(item.NewEvent.Name) + " - Event trigger";
    case ItemKind::ExistingEvent:
      return item.Event.Name + " - Handler";
    case ItemKind::Variable:
      return (item.Var.IsSubComponent ? "Initialize properties of subcomponent "
                                      : "Initialize fields of object ") +
             item.Var.Name;
  }
  return {};
}

std::string TextEditorCaption(const MainInfoDef& info, const ItemDef& item) {
  switch (item.Kind) {
    case ItemKind::Main:
      return info.NewClassName + " - overview";
    case ItemKind::Property:
      return "Text for " + item.Prop.Name + " property";
    case ItemKind::Method:
      return "Text for " + ItemName(item) + " method";
    case ItemKind::NewEvent:
      return "Text for " + item.NewEvent.Name + " event";
    case ItemKind::ExistingEvent:
      return "Text for " + item.Event.Name + " inherited event";
    case ItemKind::Variable:
      return "Text for " + item.Var.Name + " variable";
  }
  return {};
}

std::string MethodTemplateCode(const MethodDef& method) {
  std::string code = method.Header.str();
  // Only a function whose header contains ':' is trimmed; every other header is returned whole.
  if (method.MethodKind != mkFunction || code.find(':') == std::string::npos) return code;
  while (!code.empty() && code.back() != ':' && code.back() != ')') code.pop_back();
  if (!code.empty() && code.back() == ':') code.pop_back();
  return code;
}

std::vector<CodeTemplate> CodeEditorTemplates(const ComponentDef& def) {
  // The begin...end template always comes first, even in a definition without items.
  std::vector<CodeTemplate> templates = {{"begin", "begin...end", "begin\r\n|\r\nend;"}};
  ForEachTemplateItem(def, [&](const ItemDef& item) { templates.push_back(CodeTemplateOf(item)); });
  return templates;
}

std::vector<CodeTemplate> TextEditorTemplates(const ComponentDef& def) {
  std::vector<CodeTemplate> templates;
  ForEachTemplateItem(def, [&](const ItemDef& item) {
    // The inserted text is HtmlItemLink's link to the item, described by its declaration.
    templates.push_back({ItemName(item), "Link with " + ItemDeclarationText(item), HtmlItemLink(item)});
  });
  return templates;
}

}  // namespace tarnholt
