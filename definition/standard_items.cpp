/*
 * Builds the standard items a component definition receives: a table of the inherited events with
 * their dispatch declarations and default-code template numbers, lookups into it with per-ancestor
 * exceptions, checks that an overriding handler's declaration matches the dispatch method, and
 * fixed item sets for some parent classes. Each builder fills an ItemDef through one of the
 * Init…Item calls and passes it to Add, which drops AddItem's refusal. Both data links go through
 * AddDataLinkBase, which returns the link variable unadded so the caller can first give it the
 * code that assigns the handlers. CheckDataLinkNames replays the same additions on a copy to find
 * the first name refused.
 */
#include "definition/standard_items.h"

#include <memory>
#include <optional>

#include "definition/class_catalogue.h"
#include "definition/code_template.h"
#include "definition/item_rules.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

// Each row gives the event name, the declaration of the method that dispatches it, and the
// template number that AddExistingEvent stores as the item's DefaultCode. LookupStandardEvent
// returns the first row whose name matches in any case.
const std::array<StandardEventEntry, kStandardEventCount> StandardEventTable = {{
    {"OnClick", "Click", 7},
    {"OnDblClick", "DblClick", 8},
    {"OnDragDrop", "DragDrop(DragObject: TObject; X, Y: Integer)", 13},
    {"OnMouseDown", "MouseDown(Button: TMouseButton; Shift: TShiftState; X, Y: Integer)", 13},
    {"OnMouseMove", "MouseMove(Shift: TShiftState; X, Y: Integer)", 13},
    {"OnMouseUp", "MouseUp(Button: TMouseButton; Shift: TShiftState; X, Y: Integer)", 13},
    {"OnKeyUp", "KeyUp(var Key: Word; Shift: TShiftState)", 13},
    {"OnKeyDown", "KeyDown(var Key: Word; Shift: TShiftState)", 10},
    {"OnKeyPress", "KeyPress(var Key : Char)", 9},
    {"OnEnter", "DoEnter", 13},
    {"OnExit", "DoExit", 13},
    {"OnResize", "Resize", 11},
    {"OnChange", "Change", 13},
    {"OnDrawCell", "DrawCell(ACol, ARow: Longint; ARect: TRect; AState: TGridDrawState)", 18},
    {"OnDrawDataCell",
     "DrawDataCell(const ARect: TRect; AField: TField; AState: TGridDrawState)", 19},
}};

namespace {

// The media player's Click takes the button pressed and may cancel its action.
const StandardEventEntry kMediaPlayerClick = {
    "OnClick", "Click(Button: TMPBtnType; var DoDefault : Boolean)", 13};

// ---- Business component methods --------------------------------------------

constexpr TemplateLine kCalculateFieldsCode[] = {
    {0, "begin"},
    {0, "{ Set calculated field values }"},
    {0, "{ FArea.Value := FLength.Value * FWidth.Value; }"},
    {0, "end;"},
};

// Apart from begin and end, every line is a Pascal comment, so the generated Validate does nothing
// until the developer writes it. A brace comment may span template lines: the one opened on the
// third line closes only at "component. }", so the lines between must hold no closing brace.
constexpr TemplateLine kValidateCode[] = {
    {0, "begin"},
    {0, "{ Validate fields of the current record }"},
    {0, "{ Use the Add method of the component's ErrorHandler property "},
    {2, "to pass error information to the attached TRzErrorHandler"},
    {2, "component. }"},
    {0, "{ For a fatal error (i.e., to prevent posting of the record),"},
    {2, "use etValidation as the second argument for ErrorHandler.Add."},
    {2, "For a non-fatal error, use etWarning.  E.g., }"},
    {0, ""},
    {0, "{ if FQuantity.Value <= 0 then }"},
    {0, "{    ErrorHandler.Add('Quantity field cannot be negative', etValidation); }"},
    {0, ""},
    {0, "end;"},
};

constexpr TemplateLine kFinishInsertCode[] = {
    {0, "begin"},
    {0, "{ Set initial values for when a new record is created }"},
    {0, "{ FOrderDate.Value := Date; }"},
    {0, "end;"},
};

// ---- Data links -------------------------------------------------------------
// %LINK% is the field data link variable, %FIELD% the data field property,
// %DATACHANGE%, %UPDATEDATA%, %EDITINGCHANGE% and %ACTIVECHANGE% the handlers.

constexpr TemplateLine kDataChangeCode[] = {
    {0, "begin"},
    {5, "{ Respond to OnDataChange events of %LINK% }"},
    {5, "{ Update the component based on the status of the field. }"},
    {5, "if %LINK%.Field = nil then"},
    {8, "begin"},
    {8, "{ No field assigned }"},
    {8, ""},
    {8, "end"},
    {5, "else"},
    {8, "begin"},
    {8, "{ Update component using properties of %LINK%.Field }"},
    {8, "{ e.g., %LINK%.Field.DisplayText }"},
    {8, ""},
    {8, "end"},
    {0, "end;"},
};

// Expanded by AddReadOnlyDataLink with %DATACHANGE% alone. It becomes the link variable's code,
// which hooks only the data-change handler.
constexpr TemplateLine kReadOnlyLinkCode[] = {
    {0, "begin"},
    {0, "OnDataChange := %DATACHANGE%;"},
    {0, "end;"},
};

// AddReadWriteDataLink fills all four handler names. Each name must be that of a method with the
// Sender argument, as LinkHandler declares them.
constexpr TemplateLine kReadWriteLinkCode[] = {
    {0, "begin"},
    {0, "{ Assign handlers }"},
    {0, "OnDataChange := %DATACHANGE%;"},
    {0, "OnUpdateData := %UPDATEDATA%;"},
    {0, "OnEditingChange := %EDITINGCHANGE%;"},
    {0, "OnActiveChange := %ACTIVECHANGE%;"},
    {0, "end;"},
};

// %LINK% is replaced when LinkHandler expands this for the update-data handler. Any other
// placeholder would stay as written.
constexpr TemplateLine kUpdateDataCode[] = {
    {0, "begin"},
    {5, "{ Respond to OnUpdateData events of %LINK% }"},
    {5, "{ The component has altered the data, so update %LINK%.Field.Text"},
    {7, "here based on properties of the component.  The component's"},
    {7, "methods indicate when a change has occurred by calling"},
    {7, "%LINK%.Modified. }"},
    {5, ""},
    {0, "end;"},
};

// Only %LINK% appears, so the %FIELD% value LinkHandler also passes leaves this text unchanged.
constexpr TemplateLine kEditingChangeCode[] = {
    {0, "begin"},
    {5, "{ Respond to OnEditingChange events of %LINK% }"},
    {5, "{ The data source has gone from editing to non-editing,"},
    {7, "or the reverse; update the component's properties"},
    {7, "based on the value of %LINK%.Editing. }"},
    {0, ""},
    {5, "{ ReadOnly := not %LINK%.Editing; }"},
    {5, "{ . . . if the component has a ReadOnly property, or . . . }"},
    {5, "{ Enabled := not %LINK%.Editing; }"},
    {0, "end;"},
};

// Unlike the other handler templates, this one begins before "begin": a comment and a const
// section give the method a local IntFieldTypes set. %FIELD% becomes the data field property's
// name, so FieldByName receives that property's value.
constexpr TemplateLine kActiveChangeCode[] = {
    {0, "{ Delphi 1.0/2.0 field types:"},
    {5, "ftUnknown, ftString, ftSmallint, ftInteger, ftWord,"},
    {5, "ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate, ftTime,"},
    {5, "ftDateTime, ftBytes, ftVarBytes, ftBlob, ftMemo, ftGraphic"},
    {2, "Additional Delphi 2.0 field types:"},
    {5, "ftAutoInc, ftFmtMemo, ftParadoxOle, ftDBaseOle,"},
    {5, "ftTypedBinary }"},
    {0, "const"},
    {5, "IntFieldTypes = [ftSmallInt, ftInteger, ftWord];"},
    {0, "begin"},
    {5, "{ Respond to OnActiveChange events of %LINK% }"},
    {5, "{ When the dataset becomes active, validate the field type. }"},
    {5, "if %FIELD% = '' then"},
    {8, "{ No field selected }"},
    {8, "Exit;"},
    {5, "if %LINK% <> nil then"},
    {8, "if %LINK%.Dataset <> nil then"},
    {11, "if %LINK%.Dataset.Active then"},
    {14, "if %LINK%.Dataset.FieldByName(%FIELD%).DataType"},
    {17, "<> ftString then"},
    {17, "raise EDatabaseError.Create('Wrong field type');"},
    {0, ""},
    {12, "{ if not (%LINK%.Dataset.FieldByName(%FIELD%).DataType"},
    {17, "in IntFieldTypes) then"},
    {17, "raise EDatabaseError.Create('Wrong field type'); }"},
    {0, ""},
    {0, "end;"},
};

// ---- Item builders ----------------------------------------------------------

// The sets drop refused items without a word.
void Add(ComponentDef& def, const ItemDef& item) { (void)AddItem(def, item); }

// Every method added here gets Ov set, so it always overrides an inherited method. Code is
// expanded only when a template is given; otherwise Code stays as InitMethodItem leaves it.
void AddMethod(ComponentDef& def, std::string_view header, std::uint8_t kind, std::uint8_t scope,
               std::uint8_t defaultCode, std::string_view descr = {}, std::span<const TemplateLine> code = {}) {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.S = scope;
  item.Method.Ov = true;
  // DefaultCode is the number of the code template for the method body. AddCreateDestroyLoaded,
  // for instance, passes 2 or 3 for Create.
  item.DefaultCode = defaultCode;
  item.Descr = descr;
  if (!code.empty()) item.Code = ExpandTemplate(code);
  Add(def, item);
}

// The default is stored as Pascal source text, exactly as the callers write it. Thus "'txt'"
// arrives already quoted, "[]" is an empty set, and "" gives no default at all.
void AddInheritedProperty(ComponentDef& def, std::string_view name, std::string_view type,
                          std::string_view defaultValue) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.IN = true;
  item.Prop.RO = false;
  item.Prop.PropType = type;
  item.Prop.PropDefault = defaultValue;
  Add(def, item);
}

// A private handler of the link.
ItemDef LinkHandler(std::string_view name, std::span<const TemplateLine> code = {},
                    std::string_view linkName = {}, std::string_view dataFieldName = {}) {
  // The header is rebuilt from the name, replacing what InitMethodItem derived from it. For
  // instance, "DataChange" becomes "DataChange(Sender : TObject)", the form IsNotifyHandler
  // accepts. CheckDataLinkNames calls this without a template, so checking names expands nothing.
  ItemDef item;
  InitMethodItem(item, name);
  item.Method.Header = std::string(name) + "(Sender : TObject)";
  item.Method.S = scPrivate;
  if (!code.empty())
    item.Code = ExpandTemplate(code, {{"%LINK%", linkName}, {"%FIELD%", dataFieldName}});
  return item;
}

// The handler is added only when its name is free; else the item of that
// name serves.
void AddLinkHandler(ComponentDef& def, std::string_view name, std::span<const TemplateLine> code,
                    std::string_view linkName, std::string_view dataFieldName) {
  // A taken name ends the call with nothing added. When two handler names of a read-write link are
  // the same, only the first call adds a method, and both link events then use it.
  if (CheckItemName(def, name).Index != -1) return;
  Add(def, LinkHandler(name, code, linkName, dataFieldName));
}

// Both read and write go through the link: RM and WM are set and Link names the link's own
// property. DataSourceProperty passes "FLink" as "FLink.DataSource", for instance.
ItemDef LinkProperty(std::string_view name, std::string_view type, std::string_view link,
                     std::uint8_t editorKind) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.IN = false;
  item.Prop.RO = false;
  item.Prop.PropType = type;
  item.Prop.RM = true;
  item.Prop.WM = true;
  item.Prop.Link = link;
  item.Prop.Editor.EditorKind = editorKind;
  return item;
}

ItemDef DataSourceProperty(std::string_view name, std::string_view linkName) {
  return LinkProperty(name, "TDataSource", std::string(linkName) + ".DataSource", 0);
}

// The field name's editor lists the fields of the chosen data source.
ItemDef DataFieldProperty(std::string_view name, std::string_view linkName) {
  return LinkProperty(name, "String", std::string(linkName) + ".FieldName", 18);
}

// A private TFieldDataLink object variable. It is not a subcomponent, and it has no Code until
// AddReadOnlyDataLink or AddReadWriteDataLink sets it.
ItemDef LinkVariable(std::string_view linkName) {
  ItemDef linkVar;
  InitVariableItem(linkVar, linkName);
  linkVar.Var.DataType = "TFieldDataLink";
  linkVar.Var.Sc = scPrivate;
  linkVar.Var.IsObject = true;
  linkVar.Var.IsSubComponent = false;
  return linkVar;
}

}  // namespace

// The scan is linear over all 15 rows. The fallback's empty declaration is how
// OverriddenHandlerProblem recognizes an event the table does not know.
StandardEventEntry LookupStandardEvent(std::string_view name) {
  for (const StandardEventEntry& row : StandardEventTable)
    if (SameText(row.Name, name)) return row;
  return StandardEventEntry{name, "", 13};
}

// Only OnClick has exceptions. The up-down check runs first, then the media player's, and every
// other name or ancestor falls through to the table.
StandardEventEntry LookupInheritedEvent(std::string_view name, std::string_view ancestorName) {
  if (IsUpDownClass(ancestorName) && SameText(name, "OnClick"))
    return {"OnClick", "Click(Button: TUDBtnType)", 13};
  if (SameText(ancestorName, "TMediaPlayer") && SameText(name, "OnClick")) return kMediaPlayerClick;
  return LookupStandardEvent(name);
}

namespace {

// A declaration as Delphi compares it: the name, then each parameter with
// its kind and type (and, WithNames, its name), one parameter for each name
// of a group. None when its parameter list does not close or something
// follows it.
std::optional<std::string> DeclarationKey(std::string_view declaration, bool withNames) {
  // Worked example: "MouseMove(Shift: TShiftState; X, Y: Integer)" gives
  // "MOUSEMOVE(:TSHIFTSTATE;:INTEGER;:INTEGER)". With WithNames it gives
  // "MOUSEMOVE(SHIFT:TSHIFTSTATE;X:INTEGER;Y:INTEGER)".
  const std::string text = TrimText(declaration);
  const std::size_t open = text.find('(');
  // With no parameter list the whole trimmed text is the key, upper-cased with its inner blanks
  // kept. "Click" matches "click", and also "Click()", whose empty list returns the bare name at
  // the end.
  if (open == std::string::npos) return UpperCase(text);
  std::string key = UpperCase(TrimText(std::string_view(text).substr(0, open)));
  std::size_t close = open + 1;
  // Depth counts nested parentheses so that an inner ')' does not end the list. If depth never
  // reaches zero, close ends at text.size().
  for (int depth = 1; close < text.size(); ++close) {
    if (text[close] == '(') ++depth;
    if (text[close] == ')' && --depth == 0) break;
  }
  // close at the end means the list never closed; any non-blank text after ')' also yields no key.
  if (close >= text.size() || !TrimText(std::string_view(text).substr(close + 1)).empty())
    return std::nullopt;
  const std::string list = text.substr(open + 1, close - open - 1);
  const auto squeezed = [](std::string_view part) {
    std::string out;
    for (char c : part)
      if (c != ' ' && c != '\t') out += c;
    return UpperCase(out);
  };
  // The groups between semicolons; no parameters leave the name alone.
  std::vector<std::string> groups;
  if (!TrimText(list).empty())
    for (std::size_t from = 0;;) {
      // When no ';' is left, to is npos and substr takes the rest of the list as the last group.
      const std::size_t to = list.find(';', from);
      groups.push_back(TrimText(std::string_view(list).substr(from, to - from)));
      if (to == std::string::npos) break;
      from = to + 1;
    }
  std::vector<std::string> parameters;
  for (std::string group : groups) {
    // An empty group, as from ";;" or a trailing ';', makes the whole declaration unreadable.
    if (group.empty()) return std::nullopt;
    std::string kind;
    // Each word carries its trailing blank, and the group must be longer than it. So "variable:
    // Integer" is not taken as a var parameter, and "var " alone is not a kind with nothing after
    // it. The kind stays in the key as "VAR ", with its blank.
    for (const std::string_view word : {"var ", "const ", "out "})
      if (group.size() > word.size() &&
          SameText(std::string_view(group).substr(0, word.size()), word)) {
        kind = UpperCase(word);
        group = TrimText(std::string_view(group).substr(word.size()));
      }
    const std::size_t colon = group.find(':');
    // A group without a colon, an untyped parameter such as "var Buffer", gets an empty type, and
    // all of the group counts as its names.
    const std::string type = colon == std::string::npos ? "" : squeezed(group.substr(colon + 1));
    std::string_view names = std::string_view(group).substr(0, colon);
    // One parameter is pushed per comma-separated name. "X, Y: Integer" thus gives two entries,
    // and the key cannot tell it from "X: Integer; Y: Integer".
    for (std::size_t comma = 0; comma != std::string_view::npos;) {
      comma = names.find(',');
      parameters.push_back(kind + (withNames ? squeezed(names.substr(0, comma)) : "") + ":" + type);
      if (comma != std::string_view::npos) names.remove_prefix(comma + 1);
    }
  }
  // A list that holds only blanks leaves the key as the bare name.
  if (parameters.empty()) return key;
  key += "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) key += (i ? ";" : "") + parameters[i];
  return key + ")";
}

// The parent as the catalogue knows it: the class itself when listed,
// else the standard ancestor it was registered with.
std::string_view KnownParent(const MainInfoDef& info) {
  // The catalogue lists the parent class itself, so that class is the one whose category counts.
  if (ClassCategoryOf(info.ParentClassName) != ccNotInCatalogue) return info.ParentClassName.view();
  return info.VCLAncestorName.view();
}

bool IsFocusOrKeyEvent(std::string_view name) {
  return SameTextAsOneOf(name, {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
}

}  // namespace

// Both keys must exist. Two declarations that cannot be read never match, not even each other.
bool SameMethodDeclaration(std::string_view declaration, std::string_view other, bool withNames) {
  const std::optional<std::string> key = DeclarationKey(declaration, withNames);
  return key && key == DeclarationKey(other, withNames);
}

std::string InheritedEventProblem(const MainInfoDef& info, std::string_view name) {
  const std::string_view known = KnownParent(info);
  // Only the five focus and key events are checked, and only against a known parent of the
  // graphic-control category; any other case gives no problem.
  if (!IsFocusOrKeyEvent(name) || ClassCategoryOf(known) != ccGraphicControl) return {};
  const std::string& parent = info.ParentClassName.str();
  std::string kind = "a graphic control";
  // The ancestor is named only when the known parent differs from ParentClassName, that is, when
  // the parent itself is not in the catalogue.
  if (!SameText(known, parent)) kind += ", as its ancestor " + std::string(known) + " is";
  return "The inherited event " + std::string(name) + " is not an event of " + parent + ": it is " +
         kind + ", which takes neither the focus nor keys, so it has none of OnEnter, OnExit, "
         "OnKeyDown, OnKeyPress and OnKeyUp.";
}

std::string OverriddenHandlerProblem(const MainInfoDef& info, std::string_view name,
                                     std::string_view handlerDecl, bool templateCode) {
  // An empty declaration marks an event the table does not know, and such an event is never
  // refused.
  const StandardEventEntry entry = LookupInheritedEvent(name, KnownParent(info));
  if (entry.Declaration.empty()) return {};
  // The first check ignores parameter names. The second, with names, runs only when the template's
  // code is used, so a declaration that renames parameters is refused only then.
  if (!SameMethodDeclaration(handlerDecl, entry.Declaration.view(), false))
    return "The handler " + TrimText(handlerDecl) + " of the inherited event " +
           std::string(name) + " is not the method that dispatches the event.  Put " +
           entry.Declaration + " in the \"Handler\" box, or uncheck \"Override handler in "
           "parent class\".";
  // An override may name its parameters as it likes, but the template's code
  // uses the dispatch method's names.
  if (templateCode && !SameMethodDeclaration(handlerDecl, entry.Declaration.view(), true))
    return "The handler " + TrimText(handlerDecl) + " of the inherited event " +
           std::string(name) + " names its parameters otherwise than its default code, which "
           "uses those of " + entry.Declaration + ".  Name them so, or write its code (Code on "
           "the Events page).";
  return {};
}

// HandlerDecl and DefaultCode come from the entry; publish and override are taken as given.
void AddExistingEvent(ComponentDef& def, const StandardEventEntry& entry, bool publish,
                      bool override) {
  ItemDef item;
  InitItem(item, ItemKind::ExistingEvent);
  item.Event.Name = entry.Name;
  item.Event.P = publish;
  item.Event.Ov = override;
  item.Event.HandlerDecl = entry.Declaration;
  item.DefaultCode = entry.Template;
  Add(def, item);
}

void AddCreateDestroyLoaded(ComponentDef& def) {
  const bool container = IsContainerClass(def.MainInfo.VCLAncestorName);
  // A container ancestor gets template 3 for Create instead of 2; Destroy and Loaded take the same
  // templates for every ancestor.
  AddMethod(def, "Create(AOwner: TComponent)", mkConstructor, scPublic, container ? 3 : 2);
  AddMethod(def, "Destroy", mkDestructor, scPublic, 4);
  AddMethod(def, "Loaded", mkProcedure, scProtected, 20);
}

void AddMediaPlayerItems(ComponentDef& def) {
  // The media player's OnClick uses its own declaration, not the table's. OnNotify and OnPostClick
  // exist only here, and none of these five events is overridden.
  AddExistingEvent(def, kMediaPlayerClick, true, false);
  AddExistingEvent(def, {"OnNotify", "DoNotify", 13}, true, false);
  AddExistingEvent(def, {"OnPostClick", "PostClick(Button : TMPBtnType)", 13}, true, false);
  AddExistingEvent(def, LookupStandardEvent("OnEnter"), true, false);
  AddExistingEvent(def, LookupStandardEvent("OnExit"), true, false);
  const char* kAllButtons =
      "[btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject]";
  AddInheritedProperty(def, "ColoredButtons", "TButtonSet", kAllButtons);
  AddInheritedProperty(def, "EnabledButtons", "TButtonSet", kAllButtons);
  AddInheritedProperty(def, "VisibleButtons", "TButtonSet", kAllButtons);
  AddInheritedProperty(def, "Visible", "Boolean", "True");
  AddInheritedProperty(def, "AutoEnable", "Boolean", "True");
  AddInheritedProperty(def, "AutoOpen", "Boolean", "False");
  AddInheritedProperty(def, "AutoRewind", "Boolean", "True");
  AddInheritedProperty(def, "Shareable", "Boolean", "False");
  AddInheritedProperty(def, "DeviceType", "TMPDeviceTypes", "dtAutoSelect");
  AddInheritedProperty(def, "FileName", "String", "");
}

void AddClickEnterExitEvents(ComponentDef& def) {
  // OnClick alone is overridden; OnEnter and OnExit are only published.
  AddExistingEvent(def, LookupStandardEvent("OnClick"), true, true);
  AddExistingEvent(def, LookupStandardEvent("OnEnter"), true, false);
  AddExistingEvent(def, LookupStandardEvent("OnExit"), true, false);
}

void AddFileDialogItems(ComponentDef& def) {
  AddInheritedProperty(def, "DefaultExt", "String", "'txt'");
  AddInheritedProperty(def, "FileName", "String", "");
  AddInheritedProperty(def, "Filter", "String", "'Text files (*.txt)|*.txt|All files (*.*)|*.*'");
  AddInheritedProperty(def, "InitialDir", "String", "");
  AddInheritedProperty(def, "Title", "String", "");
  AddInheritedProperty(def, "Options", "TOpenOptions", "[]");
  // Execute has no parameter list, so DeclarationKey would take its whole text, " : Boolean"
  // included, as its key.
  AddMethod(def, "Execute : Boolean", mkFunction, scPublic, 22);
}

void AddThreadItems(ComponentDef& def) {
  // OnTerminate is built here rather than from an entry so that its Descr can be set as well.
  ItemDef terminate;
  InitItem(terminate, ItemKind::ExistingEvent);
  terminate.Event.Name = "OnTerminate";
  terminate.Event.HandlerDecl = "Terminate(Sender : TObject)";
  terminate.Event.P = true;
  terminate.Event.Ov = true;
  terminate.DefaultCode = 13;
  terminate.Descr = "Termination of thread";
  Add(def, terminate);
  AddMethod(def, "Start", mkProcedure, scPublic, 24, "Method to start the thread");
  AddMethod(def, "Execute(Sender : TObject)", mkProcedure, scProtected, 23,
            "Method for thread to execute when started");
  // SetWeftFlag is added only for that one standard ancestor, matched in any case.
  if (SameText(def.MainInfo.VCLAncestorName, "TWeftSharer"))
    AddMethod(def, "SetWeftFlag(Value : TWeftFlag)", mkProcedure, scProtected, 21,
              "Write method for inherited prop WeftFlag");
}

void AddBusinessComponentMethods(ComponentDef& def) {
  // CreateFields alone gets no code template, so its Code stays as InitMethodItem leaves it.
  AddMethod(def, "CreateFields", mkProcedure, scProtected, 21);
  AddMethod(def, "CalculateFields", mkProcedure, scProtected, 21, {}, kCalculateFieldsCode);
  AddMethod(def, "Validate", mkProcedure, scProtected, 21, {}, kValidateCode);
  AddMethod(def, "FinishInsert", mkProcedure, scProtected, 21, {}, kFinishInsertCode);
}

bool HasRoomForItems(const ComponentDef& def, bool readOnly) {
  // The counts are the most a link adds: two properties, the variable and one handler make 4, and
  // the read-write link's three more handlers make 7. Handlers whose names are taken add fewer.
  return FreeItemSlots(def) >= (readOnly ? kReadOnlyDataLinkItems : kReadWriteDataLinkItems);
}

ItemDef AddDataLinkBase(ComponentDef& def, std::string_view dataSourceName,
                        std::string_view dataFieldName, std::string_view linkName,
                        std::string_view dataChangeName) {
  // The order is the data source property, then the data field property, then the data-change
  // handler. The link variable follows only when the caller adds it.
  Add(def, DataSourceProperty(dataSourceName, linkName));
  Add(def, DataFieldProperty(dataFieldName, linkName));
  ItemDef linkVar = LinkVariable(linkName);
  AddLinkHandler(def, dataChangeName, kDataChangeCode, linkName, dataFieldName);
  AddUsesUnit(def.MainInfo.Units, "DbTables");
  AddUsesUnit(def.MainInfo.Units, "DB");
  // TFieldDataLink is declared here from Delphi 3 on; the unit exists in every
  // version, so naming it never hurts.
  AddUsesUnit(def.MainInfo.Units, "DBCtrls");
  return linkVar;
}

void AddReadOnlyDataLink(ComponentDef& def, std::string_view dataSourceName,
                         std::string_view dataFieldName, std::string_view linkName,
                         std::string_view dataChangeName) {
  // The variable is added only after its Code is set, since AddDataLinkBase hands it back unadded.
  ItemDef linkVar = AddDataLinkBase(def, dataSourceName, dataFieldName, linkName, dataChangeName);
  linkVar.Code = ExpandTemplate(kReadOnlyLinkCode, {{"%DATACHANGE%", dataChangeName}});
  Add(def, linkVar);
}

void AddReadWriteDataLink(ComponentDef& def, std::string_view dataSourceName,
                          std::string_view dataFieldName, std::string_view linkName,
                          std::string_view dataChangeName, std::string_view updateDataName,
                          std::string_view editingChangeName, std::string_view activeChangeName) {
  // Here the variable is added before the update-data, editing-change and active-change handlers,
  // while the data-change handler is already in from AddDataLinkBase.
  ItemDef linkVar = AddDataLinkBase(def, dataSourceName, dataFieldName, linkName, dataChangeName);
  linkVar.Code = ExpandTemplate(kReadWriteLinkCode, {{"%DATACHANGE%", dataChangeName},
                                             {"%UPDATEDATA%", updateDataName},
                                             {"%EDITINGCHANGE%", editingChangeName},
                                             {"%ACTIVECHANGE%", activeChangeName}});
  Add(def, linkVar);
  AddLinkHandler(def, updateDataName, kUpdateDataCode, linkName, dataFieldName);
  AddLinkHandler(def, editingChangeName, kEditingChangeCode, linkName, dataFieldName);
  AddLinkHandler(def, activeChangeName, kActiveChangeCode, linkName, dataFieldName);
}

bool IsNotifyHandler(const ItemDef& item) {
  // A function never counts, even with a Sender argument; a header without '(' is refused too.
  if (item.Kind != ItemKind::Method || item.Method.MethodKind != mkProcedure) return false;
  const std::string& header = item.Method.Header;
  const std::size_t open = header.find('(');
  return open != std::string::npos && IsNotifyArgList(header.substr(open));
}

NameCheck CheckDataLinkNames(const ComponentDef& def, const std::vector<std::string>& names) {
  // The link's items are tried in a copy, each beside those before it, as
  // they would be added.
  auto trial = std::make_unique<ComponentDef>(def);
  const std::string empty;
  // A name missing from Names reads as empty, and an empty property or variable name adds no item.
  auto name = [&](std::size_t i) -> const std::string& {
    return i < names.size() ? names[i] : empty;
  };
  const std::string& linkName = name(2);
  std::vector<ItemDef> items;
  if (!name(0).empty()) items.push_back(DataSourceProperty(name(0), linkName));
  if (!name(1).empty()) items.push_back(DataFieldProperty(name(1), linkName));
  if (!linkName.empty()) items.push_back(LinkVariable(linkName));
  // Each item is checked and then added to the copy, so later items are checked against the
  // earlier ones. AddItem's result is ignored.
  for (const ItemDef& item : items) {
    NameCheck check = CheckItemNames(*trial, item);
    if (check.Index != -1) return check;
    (void)AddItem(*trial, item);
  }
  for (std::size_t i = 3; i < names.size(); ++i) {
    const ItemDef handler = LinkHandler(names[i]);
    NameCheck check = CheckItemNames(*trial, handler);
    if (check.Index == -1) {
      (void)AddItem(*trial, handler);
      continue;
    }
    // A handler there already is called again.
    if (check.Index > 0 && IsNotifyHandler(trial->Item(check.Index))) continue;
    return check;
  }
  // Index -1 tells the caller that every item may be added; the text goes with it and names the
  // data source property.
  return {-1, name(0) + " not found in the component definition."};
}

}  // namespace tarnholt
