#include "definition/form_import.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "definition/class_catalogue.h"
#include "definition/code_template.h"
#include "definition/form_reader.h"
#include "definition/item_rules.h"
#include "definition/pascal_text.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// The body of a handler whose child event is published as a new event of
// the container. %CHILD% the child, %EVENT% "Click" or "Change", %HANDLER%
// "OnClick" or "OnChange". The new event's dispatch method takes the event's
// argument list, hence the call with Sender.
constexpr TemplateLine kPublishedHandlerBody[] = {
    {0, "begin"},
    {5, "{ In the code to initialize subcomponent %CHILD%'s properties,"},
    {7, "this method was assigned as its %HANDLER% handler."},
    {7, "On%CHILD%%EVENT% is a new event of the container"},
    {7, "component, triggered by calls to %CHILD%%EVENT%. }"},
    {0, ""},
    {5, "{ Component's response to the event }"},
    {5, "{ . . . }"},
    {0, ""},
    {5, "{ Call application's event handler, if any }"},
    {5, "%CHILD%%EVENT%(Sender)"},
    {0, "end;"},
};

// CreateFields, per field: %NAME% the field's name, %EXPR% the expression
// that creates it, %LABEL% its display label inside a string literal.
constexpr TemplateLine kCreateFieldLines[] = {
    {5, "F%NAME% := %EXPR%;"},
    {5, "F%NAME%.DisplayLabel := '%LABEL%';"},
};
constexpr TemplateLine kFieldInvisible[] = {{5, "F%NAME%.Visible := False;"}};
constexpr TemplateLine kFieldVisible[] = {{5, "F%NAME%.Visible := True;"}};
constexpr TemplateLine kFieldNotCurrency[] = {{5, "F%NAME%.Currency := False;"}};
constexpr TemplateLine kFieldCurrency[] = {{5, "F%NAME%.Currency := True;"}};

// The help topic of the container import.
constexpr int kImportHelpContext = 511;

constexpr const char* kStorageFullMsg =
    "Storage full -- cannot add more properties, events, methods, or variables to this "
    "component.";

// Deletes the converted form's temporary text file however the import ends.
class TextFileRemover {
 public:
  explicit TextFileRemover(std::string path) : path_(std::move(path)) {}
  ~TextFileRemover() { std::remove(path_.c_str()); }
  TextFileRemover(const TextFileRemover&) = delete;
  TextFileRemover& operator=(const TextFileRemover&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void Inform(Ui& ui, const std::string& text, MsgType type = MsgType::Information) {
  MessageDlg(ui, text, type, mbOK);
}

// Asks whether the child's event becomes an event of the container.
bool AskToPublish(Ui& ui, const std::string& eventName, const std::string& child) {
  return MessageDlg(ui,
                    "Publish the " + eventName + " event for " + child +
                        ", to make it available in the Object Inspector?",
                    MsgType::Confirmation, mbYes | mbNo | mbHelp, kImportHelpContext) == mrYes;
}

constexpr char kNotifyArguments[] = "(Sender : TObject)";
// An up-down's OnClick is a TUDClickEvent, which also names the button pressed.
constexpr char kUpDownClickArguments[] = "(Sender : TObject; Button : TUDBtnType)";

// The handler method of one child event, taking Arguments, and, when
// published (only buttons are), the new event that the handler fires.
void AddChildHandler(ComponentDef& def, const std::string& child, const char* eventWord,
                     const char* lowerWord, bool publish, const char* arguments = kNotifyArguments) {
  const std::string handlerEvent = std::string("On") + eventWord;
  if (publish) {
    ItemDef event;
    InitNewEventItem(event, "On" + child + eventWord);
    event.Descr = "Publish " + handlerEvent + " for " + child;
    AddItem(def, event);
  }
  ItemDef method;
  InitMethodItem(method, "Do" + child + eventWord + arguments);
  method.Descr = "Response to " + child + " " + lowerWord;
  if (publish) {
    method.Code = ExpandTemplate(kPublishedHandlerBody, {{"%CHILD%", child},
                                                     {"%EVENT%", eventWord},
                                                     {"%HANDLER%", handlerEvent}});
  }
  AddItem(def, method);
}

void AddIntegerProperty(ComponentDef& def, const char* name, int value) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.IN = true;
  item.Prop.PropType = "Integer";
  item.Prop.PropDefault = std::to_string(value);
  AddItem(def, item);
}

// Imports one child; false when the import ends with it.
bool ImportChild(ComponentDef& def, FormTextFile& text, const ObjectLine& child, Ui& ui) {
  const std::string& name = child.Name;
  const std::string& className = child.ClassName;
  ItemDef variable;
  InitVariableItem(variable, name);
  variable.Var.DataType = className;
  variable.Var.Sc = scProtected;
  variable.Var.IsObject = true;
  variable.Var.IsSubComponent = true;
  AddUsesUnit(def.MainInfo.Units, UnitOfVclClass(className));

  ChildProperties properties = ConvertChildProperties(text, name, className);
  if (!properties.FileEnd) variable.Code = std::move(properties.Lines);
  AddItem(def, variable);

  if (HasItemsList(className) || HasLinesList(className)) {
    const char* list = HasLinesList(className) ? "Lines" : "Items";
    ItemDef property;
    InitPropertyItem(property, name + list);
    property.Prop.PropType = "TStrings";
    property.Prop.RM = true;
    property.Prop.WM = true;
    property.Prop.Link = name + "." + list;
    AddItem(def, property);
  }
  if (HasOnClickEvent(className)) {
    // Only buttons are asked; other children keep their click to themselves.
    const bool publish = IsButtonClass(className) && AskToPublish(ui, "OnClick", name);
    AddChildHandler(def, name, "Click", "click", publish,
                    IsUpDownClass(className) ? kUpDownClickArguments : kNotifyArguments);
  }
  if (HasOnChangeEvent(className))
    AddChildHandler(def, name, "Change", "change", AskToPublish(ui, "OnChange", name));
  if (HasOnKeyPressEvent(className)) {
    ItemDef method;
    InitMethodItem(method, "Do" + name + "Keypress(Sender : TObject; var Key : Char)");
    method.Descr = "Response to " + name + " keypress";
    AddItem(def, method);
  }
  return !properties.FileEnd && !properties.ContainerEnd;
}

}  // namespace

void ImportContainer(ComponentDef& def, Ui& ui) {
  const std::string& formFile = def.MainInfo.Form.FormFile;
  FormTextFile text;
  const TextFileRemover textFile(OpenFormFileAsText(text, formFile));
  const ContainerChoice container = ChooseContainer(text, ui);
  if (!container.Found) {
    Inform(ui, formFile + " has no container component to read.");
    return;
  }
  if (container.Name.empty()) return;
  const ContainerSize size = ReadContainerSize(textFile.Path(), container.Name, ui);
  AddIntegerProperty(def, "Height", size.Height);
  AddIntegerProperty(def, "Width", size.Width);
  // No object line counted: the text could not be read again, and so has no
  // children to give.
  if (size.ObjectCount == 0) return;
  // The children are the object lines after the container's, up to the next
  // container; nesting is not counted. The text is read once: each child's
  // object line is sought from the line after the one before it, wherever
  // reading that child's properties stopped.
  text.Reset();
  ReadToObjectLine(text, size.ObjectCount);
  std::vector<std::string> imported;
  for (;;) {
    const ObjectLine child = ReadToObjectLine(text, 1);
    if (!child.Found || IsContainerClass(child.ClassName)) break;
    imported.push_back(child.Name);
    const std::size_t afterChildLine = text.Position();
    if (!ImportChild(def, text, child, ui)) break;
    text.Seek(afterChildLine);
  }
  // The import ends at a nested container or where an end looks like the
  // container's; the developer learns what it left out.
  std::string leftOut;
  for (const std::string& name : ObjectsInside(text, container.Name)) {
    if (std::find(imported.begin(), imported.end(), name) != imported.end()) continue;
    leftOut += (leftOut.empty() ? "" : ", ") + name;
  }
  if (!leftOut.empty())
    Inform(ui, "Not all components of " + container.Name +
                   " were imported. These were not imported: " + leftOut);
}

std::string DropLeadingDigits(std::string_view name) {
  while (!name.empty() && IsAsciiDigit(name.front())) name.remove_prefix(1);
  return std::string(name);
}

std::string SuggestedFieldName(const std::string& objectName) {
  std::string suggested = objectName;
  const std::string prefix = UpperCase(objectName.substr(0, 5));
  if ((prefix == "TABLE" || prefix == "QUERY") && objectName.size() > 5)
    suggested = DropLeadingDigits(objectName.substr(5));
  return CapitalizeWord(suggested);
}

std::optional<ImportFieldAnswer> AskImportField(Ui& ui, const ImportFieldRequest& request) {
  ImportFieldRequest shown = request;
  for (;;) {
    std::optional<ImportFieldAnswer> answer = ui.ImportField(shown);
    if (!answer) return std::nullopt;
    const std::string refusal = ImportFieldRefusal(*answer);
    if (refusal.empty()) return answer;
    Inform(ui, refusal);
    shown.name = answer->name;
    shown.displayLabel = answer->displayLabel;
  }
}

DatasetFields ReadDatasetFields(const std::string& formFile, Ui& ui) {
  DatasetFields fields;
  FormTextFile text;
  const TextFileRemover textFile(OpenFormFileAsText(text, formFile));
  while (!text.Eof()) {
    const std::string line = Trim(text.ReadLine());
    if (!IsObjectLine(line)) continue;
    const std::string className = ObjectLineClass(line);
    if (!IsFieldClass(className)) continue;
    const std::string objectName = ObjectLineName(line);
    const std::string suggested = SuggestedFieldName(objectName);

    ImportFieldRequest request;
    request.fieldInfo = objectName + " : " + className;
    request.name = suggested;
    request.displayLabel = suggested;
    request.helpContext = kImportFieldHelpContext;
    const std::optional<ImportFieldAnswer> answer = AskImportField(ui, request);
    if (!answer) {
      fields.Cancelled = true;
      return fields;
    }
    if (answer->choice == 2) continue;
    const std::string& name = answer->name;
    std::string expr;
    if (answer->choice == 0) {
      expr = "CreateMainField('" + DoubleApostrophes(name) + "') as " + className;
    } else {
      expr = "CreateMainCalcField('" + DoubleApostrophes(name) + "', " + className + ", " +
             (UpperCase(className) == "TSTRINGFIELD" ? "30" : "0") + ") as " + className;
    }
    fields.Names.push_back(name);
    fields.ClassNames.push_back(className);
    fields.Labels.push_back(answer->displayLabel);
    fields.Exprs.push_back(std::move(expr));
  }
  return fields;
}

void ImportBusinessFields(ComponentDef& def, Ui& ui) {
  const std::string& formFile = def.MainInfo.Form.FormFile;
  const DatasetFields fields = ReadDatasetFields(formFile, ui);
  if (fields.Cancelled) {
    Inform(ui, "Importing of fields cancelled.");
    return;
  }
  if (fields.Names.empty()) {
    Inform(ui, formFile + " has no fields to read.");
    return;
  }
  // Only the fields that became properties are created in CreateFields.
  std::vector<std::size_t> added;
  for (std::size_t i = 0; i < fields.Names.size(); ++i) {
    ItemDef property;
    InitPropertyItem(property, fields.Names[i]);
    property.Prop.PropType = fields.ClassNames[i];
    property.Prop.RO = true;
    const AddItemStatus status = AddItem(def, property);
    if (status == aiFull) {
      Inform(ui, kStorageFullMsg, MsgType::Error);
      return;
    }
    if (status == aiAdded) added.push_back(i);
  }
  ItemDef method;
  InitMethodItem(method, "CreateFields");
  method.Method.S = scProtected;
  method.Method.Ov = true;
  method.Method.MethodKind = mkProcedure;
  method.Method.WinMessage = "";
  StringList code{"begin"};
  for (const std::size_t i : added) {
    const std::string& name = fields.Names[i];
    const std::string& label = fields.Labels[i];
    const std::string upperClass = UpperCase(fields.ClassNames[i]);
    const std::string quotedLabel = DoubleApostrophes(label);
    const Placeholders values = {
        {"%NAME%", name}, {"%EXPR%", fields.Exprs[i]}, {"%LABEL%", quotedLabel}};
    AppendTemplate(code, kCreateFieldLines, values);
    AppendTemplate(code, label.empty() ? std::span<const TemplateLine>(kFieldInvisible) : std::span<const TemplateLine>(kFieldVisible),
               values);
    if (upperClass == "TFLOATFIELD") AppendTemplate(code, kFieldNotCurrency, values);
    if (upperClass == "TCURRENCYFIELD") AppendTemplate(code, kFieldCurrency, values);
    code.emplace_back();
  }
  code.push_back("end;");
  method.Code = std::move(code);
  AddItem(def, method);
}

}  // namespace tarnholt
