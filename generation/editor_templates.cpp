/*
 * Writes the Delphi source of a property editor class for an editor kind numbered from 1 up to
 * below kEditorKindCount. Kind 0 means no editor, and kinds outside that range write nothing. The
 * kind number indexes two parallel tables, the captions offered to the developer and the base
 * classes, and it selects through two switches one declaration body and an ordered list of
 * implementation method blocks. WritePropertyEditorDecl fills %EDITOR% and %BASE% into the class
 * header, the kind's body and the closing end. WritePropertyEditorImpl fills %EDITOR%, %TYPE% and
 * %FORM% from the property, its editor and the form into each method block in turn. The
 * declaration and the blocks of one kind must name the same methods.
 */
#include "generation/editor_templates.h"

#include <span>
#include <string>
#include <vector>

#include "generation/line_template.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

using Template = std::span<const TemplateLine>;

// Indexed by kind number. Entry 0 is the choice of no editor. The order must match kBaseClasses
// and the kind numbers in DeclarationBody, EditThroughForm, ImplementationBlocks and
// EditorKindNeedsForm.
constexpr std::array<std::string_view, kEditorKindCount> kCaptions = {
    "Do not generate this editor",
    "Boolean property (message box)",
    "Integer property (edit in dialog, view in Object Inspector)",
    "Integer property (edit in dialog or Object Inspector)",
    "Integer property (edit and view in dialog only)",
    "Floating-point (edit in dialog, view in Object Inspector)",
    "Floating-point (edit in dialog or Object Inspector)",
    "Floating-point (edit and view in dialog only)",
    "String property (edit in dialog, view in Object Inspector)",
    "String property (edit in dialog or Object Inspector)",
    "String property (edit and view in dialog only)",
    "String property (drop-down list, view in Object Inspector)",
    "String property (drop-down list, edit in Object Inspector)",
    "String property (message box with input line)",
    "String property (file name dialog)",
    "String property (directory name dialog)",
    "Object property (edit in form)",
    "Component property (drop-down list)",
    "String property (drop-down list of data field names)",
};

// The class each kind's editor descends from. Entry 0 is empty because kind 0 writes no class.
// Kind 1 uses the ordinal class because its blocks read and write the Boolean through GetOrdValue
// and SetOrdValue.
constexpr std::array<std::string_view, kEditorKindCount> kBaseClasses = {
    "",
    "TOrdinalProperty",
    "TIntegerProperty",
    "TIntegerProperty",
    "TIntegerProperty",
    "TFloatProperty",
    "TFloatProperty",
    "TFloatProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TStringProperty",
    "TClassProperty",
    "TComponentProperty",
    "TStringProperty",
};

// ---------------------------------------------------------------------------
// Declarations. %BASE% is the kind's base class.

constexpr TemplateLine kDeclHead[] = {
    {2, "%EDITOR% = class(%BASE%)"},
};

// Closes the class that kDeclHead opens. Every kind with templates writes it after its body.
constexpr TemplateLine kDeclTail[] = {
    {2, "end;"},
};

// Declares the three methods that kind 1 implements: Edit from kBlock1, GetAttributes from kBlock6
// and GetValue from kBlock8. It declares no SetValue, because kBlock8 writes none.
constexpr TemplateLine kDeclBoolean[] = {
    {3, "public"},
    {4, "procedure Edit; override;"},
    {4, "function GetAttributes : TPropertyAttributes; override;"},
    {4, "function GetValue : String; override;"},
};

// Declares SetValue too. Every kind using this body (2 to 10 and 13 to 15) gets kBlock9 or
// kBlock10, and each of these writes both GetValue and SetValue.
constexpr TemplateLine kDeclEditWithValue[] = {
    {3, "public"},
    {4, "procedure Edit; override;"},
    {4, "function GetAttributes : TPropertyAttributes; override;"},
    {4, "function GetValue : String; override;"},
    {4, "procedure SetValue(const Value : String); override;"},
};

// Kind 16 writes only an Edit block and the GetAttributes of kBlock6, so it declares no value
// methods.
constexpr TemplateLine kDeclObject[] = {
    {3, "public"},
    {4, "procedure Edit; override;"},
    {4, "function GetAttributes : TPropertyAttributes; override;"},
};

// Used by kinds 11, 12 and 18. Each writes one GetValues block (kBlock11 or kBlock14) and one
// GetAttributes block (kBlock12 or kBlock13).
constexpr TemplateLine kDeclValueList[] = {
    {4, "public"},
    {6, "function GetAttributes : TPropertyAttributes; override;"},
    {6, "procedure GetValues(Proc : TGetStrProc); override;"},
};

// Kind 17 writes kBlock15 alone, so GetValues is its only declared method.
constexpr TemplateLine kDeclComponentList[] = {
    {3, "public"},
    {4, "procedure GetValues(Proc : TGetStrProc); override;"},
};

// ---------------------------------------------------------------------------
// Method blocks of the implementation.

// Edit with a Yes/No message box.
constexpr TemplateLine kBlock1[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "YesNoDlg : TForm;"},
    {3, "BoxText, BoxCaption : String;"},
    {3, "BoxResult : Integer;"},
    {3, "Value : %TYPE%;"},
    {0, "begin"},
    {2, "Value := Boolean(GetOrdValue);"},
    {2, "{ Substitute custom BoxCaption and BoxText values below }"},
    {2, "BoxCaption := '';"},
    {2, "if Value then"},
    {5, "BoxText := 'Property is True.  Change it to False?'"},
    {2, "else"},
    {5, "BoxText := 'Property is False.  Change it to True?';"},
    {5, "try"},
    {8, "YesNoDlg := CreateMessageDialog(BoxText,"},
    {22, "mtConfirmation, [mbYes, mbNo]);"},
    {8, "YesNoDlg.Caption := BoxCaption;"},
    {8, "YesNoDlg.FormStyle := fsStayOnTop;"},
    {8, "YesNoDlg.ScaleBy(Screen.PixelsPerInch, 96);"},
    {8, "BoxResult := YesNoDlg.ShowModal;"},
    {8, "{ If \"Yes\" was selected, change the property value }"},
    {8, "if BoxResult = idYes then "},
    {11, "SetOrdValue(Ord(not Value));"},
    {5, "finally"},
    {8, "YesNoDlg.Free;"},
    {5, "end"},
    {0, "end;"},
    {0, ""},
};

// Edit through the editor's form, ordinal value (kinds 2 to 4).
constexpr TemplateLine kBlock2Ordinal[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {3, "FormInstance : %FORM%;"},
    {0, "begin"},
    {2, "Value := %TYPE%(GetOrdValue);"},
    {2, "FormInstance := %FORM%.Create(Application);"},
    {2, "try"},
    {4, "{ Form must have a public field named Value of type %TYPE%"},
    {6, "for transferring the property value in and out }"},
    {4, "FormInstance.Value := Value;"},
    {4, "{ Execute the form }"},
    {4, "FormInstance.ShowModal;"},
    {4, "if FormInstance.ModalResult = mrOK then"},
    {7, "{ Update the property }"},
    {7, "SetOrdValue(%TYPE%(FormInstance.Value));"},
    {2, "finally"},
    {4, "FormInstance.Free;"},
    {2, "end;"},
    {0, "end;"},
    {0, ""},
};

// Edit through the editor's form, floating-point value (kinds 5 to 7).
constexpr TemplateLine kBlock2Float[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {3, "FormInstance : %FORM%;"},
    {0, "begin"},
    {2, "Value := GetFloatValue;"},
    {2, "FormInstance := %FORM%.Create(Application);"},
    {2, "try"},
    {4, "{ Form must have a public field named Value of type %TYPE%"},
    {6, "for transferring the property value in and out }"},
    {4, "FormInstance.Value := Value;"},
    {4, "{ Execute the form }"},
    {4, "FormInstance.ShowModal;"},
    {4, "if FormInstance.ModalResult = mrOK then"},
    {7, "{ Update the property }"},
    {7, "SetFloatValue(FormInstance.Value);"},
    {2, "finally"},
    {4, "FormInstance.Free;"},
    {2, "end;"},
    {0, "end;"},
    {0, ""},
};

// Edit through the editor's form, string value (kinds 8 to 10). The type name
// joins the word "type" in the form comment, as it always has.
constexpr TemplateLine kBlock2String[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {3, "FormInstance : %FORM%;"},
    {0, "begin"},
    {2, "Value := GetStrValue;"},
    {2, "FormInstance := %FORM%.Create(Application);"},
    {2, "try"},
    {4, "{ Form must have a public field named Value of type%TYPE%"},
    {6, "for transferring the property value in and out }"},
    {4, "FormInstance.Value := Value;"},
    {4, "{ Execute the form }"},
    {4, "FormInstance.ShowModal;"},
    {4, "if FormInstance.ModalResult = mrOK then"},
    {7, "{ Update the property }"},
    {7, "SetStrValue(FormInstance.Value);"},
    {2, "finally"},
    {4, "FormInstance.Free;"},
    {2, "end;"},
    {0, "end;"},
    {0, ""},
};

// Edit through the editor's form, object value (kind 16): the form works on a
// copy that the editor frees.
constexpr TemplateLine kBlock2Object[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {3, "FormInstance : %FORM%;"},
    {0, "begin"},
    {2, "Value := %TYPE%.Create;"},
    {2, "Value.Assign(%TYPE%(GetOrdValue));"},
    {2, "FormInstance := %FORM%.Create(Application);"},
    {2, "try"},
    {4, "{ Form must have a public field named Value of type %TYPE%"},
    {6, "for transferring the property value in and out }"},
    {4, "FormInstance.Value := Value;"},
    {4, "{ Execute the form }"},
    {4, "FormInstance.ShowModal;"},
    {4, "if FormInstance.ModalResult = mrOK then"},
    {7, "{ Update the property }"},
    {7, "SetOrdValue(Longint(FormInstance.Value));"},
    {2, "finally"},
    {4, "FormInstance.Free;"},
    {4, "Value.Free;"},
    {2, "end;"},
    {0, "end;"},
    {0, ""},
};

// Edit with an input box.
constexpr TemplateLine kBlock3[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {0, "begin"},
    {3, "Value := GetStrValue;"},
    {3, "{ Show the message box }"},
    {3, "if InputQuery('Property editor caption',"},
    {17, "'Enter a value',"},
    {17, "Value) then"},
    {7, "{ Update the property }"},
    {7, "SetStrValue(Value);"},
    {0, "end;"},
    {0, ""},
};

// Edit with a file-open dialog.
constexpr TemplateLine kBlock4[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {3, "Dlg : TOpenDialog;"},
    {0, "begin"},
    {3, "Value := GetStrValue;"},
    {3, "{ Show the Windows file-open dialog }"},
    {3, "try"},
    {5, "Dlg := TOpenDialog.Create(Application);"},
    {5, "Dlg.Title := 'Select a file';"},
    {5, "Dlg.FileName := Value;"},
    {5, "Dlg.Filter := 'Text files (*.txt)|*.txt'"},
    {19, "+ '|Pascal files (*.pas,*.dpr)|*.pas;*.dpr'"},
    {19, "+ '|All files (*.*)|*.*';"},
    {5, "{ This option set (a) requires the developer to select an"},
    {7, "existing file and (b) hides the read-only check box in"},
    {7, "the file-open dialog }"},
    {5, "Dlg.Options := [ofFileMustExist, ofHideReadOnly];"},
    {5, "if Dlg.Execute then"},
    {8, "{ Update the property }"},
    {8, "SetStrValue(Dlg.FileName);"},
    {3, "finally"},
    {5, "Dlg.Free;"},
    {3, "end;"},
    {0, "end;"},
    {0, ""},
};

// Edit with a directory dialog.
constexpr TemplateLine kBlock5[] = {
    {0, "procedure %EDITOR%.Edit;"},
    {0, "const"},
    {3, "HelpCtx = 0;"},
    {0, "var"},
    {3, "Value : %TYPE%;"},
    {0, "begin"},
    {3, "Value := GetStrValue;"},
    {3, "{ Show the directory selection box }"},
    {3, "{ This option set allows the developer to select a"},
    {5, "non-existent directory.  After the developer confirms"},
    {5, "the selection, the directory will be created. }"},
    {3, "if SelectDirectory(Value, "},
    {8, "[sdAllowCreate, sdPerformCreate, sdPrompt], HelpCtx) then"},
    {8, "{ Update the property }"},
    {8, "SetStrValue(Value);"},
    {0, "end;"},
    {0, ""},
};

// GetAttributes: a dialog, the value read-only in the Object Inspector.
constexpr TemplateLine kBlock6[] = {
    {0, "function %EDITOR%.GetAttributes : TPropertyAttributes;"},
    {0, "begin"},
    {3, "Result := [paDialog, paReadOnly];"},
    {0, "end;"},
    {0, ""},
};

// GetAttributes: a dialog, the value can also be typed.
constexpr TemplateLine kBlock7[] = {
    {0, "function %EDITOR%.GetAttributes : TPropertyAttributes;"},
    {0, "begin"},
    {3, "Result := [paDialog]"},
    {0, "end;"},
    {0, ""},
};

// GetValue showing True or False.
constexpr TemplateLine kBlock8[] = {
    {0, "function %EDITOR%.GetValue : String;"},
    {0, "{ Return the string for displaying the property value in"},
    {2, "the Object Inspector. }"},
    {0, "begin"},
    {3, "if Boolean(GetOrdValue) then"},
    {6, "Result := 'True'"},
    {3, "else"},
    {6, "Result := 'False'"},
    {0, "end;"},
};

// GetValue and SetValue keeping the inherited behaviour.
constexpr TemplateLine kBlock9[] = {
    {0, "function %EDITOR%.GetValue : String;"},
    {0, "{ Return the string for displaying the property value in"},
    {2, "the Object Inspector. }"},
    {0, "begin"},
    {3, "Result := inherited GetValue"},
    {3, "{ To suppress the display of the property's value,"},
    {5, "use the following instead: }"},
    {3, "{ Result := '' }"},
    {0, "end;"},
    {0, ""},
    {0, "procedure %EDITOR%.SetValue(const Value : String);"},
    {0, "begin"},
    {3, "{ Update the property value based on the Object Inspector"},
    {5, "input line, contained in Value }"},
    {3, "inherited SetValue(Value)"},
    {0, "end;"},
};

// GetValue showing nothing and SetValue ignoring typed input.
constexpr TemplateLine kBlock10[] = {
    {0, "function %EDITOR%.GetValue : String;"},
    {0, "{ Return the string for displaying the property value in"},
    {2, "the Object Inspector. }"},
    {0, "begin"},
    {3, "Result := ''"},
    {0, "end;"},
    {0, ""},
    {0, "procedure %EDITOR%.SetValue(const Value : String);"},
    {0, "begin"},
    {3, "{ Ignore changes in the Object Inspector input line, "},
    {5, "contained in Value }"},
    {0, "end;"},
};

// GetValues with a sample list.
constexpr TemplateLine kBlock11[] = {
    {0, "procedure %EDITOR%.GetValues(Proc : TGetStrProc);"},
    {0, "{ Generate list of values for drop-down list }"},
    {0, "begin"},
    {3, "Proc('Value 1');"},
    {3, "Proc('Value 2');"},
    {3, "Proc('Value 3');"},
    {0, "end;"},
    {0, ""},
};

// GetAttributes: a read-only value list.
constexpr TemplateLine kBlock12[] = {
    {0, "function %EDITOR%.GetAttributes : TPropertyAttributes;"},
    {0, "begin"},
    {3, "Result := [paMultiSelect, paValueList, paSortList,paReadOnly];"},
    {0, "end;"},
};

// GetAttributes: a value list whose value can also be typed.
constexpr TemplateLine kBlock13[] = {
    {0, "function %EDITOR%.GetAttributes : TPropertyAttributes;"},
    {0, "begin"},
    {3, "Result := [paMultiSelect, paValueList, paSortList];"},
    {0, "end;"},
};

// GetValues with the field names of the data set behind the component's
// DataSource property. Instance is a TPersistent because GetComponent returns
// one from Delphi 3 on; ClassInfo and GetOrdProp need no more.
constexpr TemplateLine kBlock14[] = {
    {0, "procedure %EDITOR%.GetValues(Proc : TGetStrProc);"},
    {0, "{ Generate list of values for drop-down field list }"},
    {0, "const"},
    {3, "{ Name of the data source property associated with this"},
    {5, "data field property }"},
    {3, "DataSourcePropName = 'DataSource';"},
    {0, "var"},
    {3, "Instance : TPersistent;"},
    {3, "PropInfo : PPropInfo;"},
    {3, "DataSource : TDataSource;"},
    {3, "List : TStringList;"},
    {3, "I : Integer;"},
    {0, "begin"},
    {5, "Instance := GetComponent(0);"},
    {5, "PropInfo := TypInfo.GetPropInfo(Instance.ClassInfo,"},
    {19, "DataSourcePropName);"},
    {5, "if (PropInfo <> nil) "},
    {8, "and (PropInfo^.PropType^.Kind = tkClass) then"},
    {8, "begin"},
    {8, "DataSource := TObject(GetOrdProp(Instance, PropInfo))"},
    {24, "as TDataSource;"},
    {8, "if DataSource <> nil then"},
    {11, "if DataSource.DataSet <> nil then"},
    {14, "begin"},
    {14, "{ Found the data source for this "},
    {16, "data field property }"},
    {14, "List := TStringList.Create;"},
    {14, "try"},
    {17, "{ Put the field names in List }"},
    {17, "DataSource.DataSet.GetFieldNames(List);"},
    {17, "{ Put the field names in the drop-down list }"},
    {17, "for I := 0 to List.Count - 1 do"},
    {21, "Proc(List[I]);"},
    {14, "finally"},
    {17, "List.Free;"},
    {14, "end { try }"},
    {14, "end { begin }"},
    {8, "end"},
    {0, "end;"},
    {0, ""},
};

// GetValues with the form's components of the property's type.
constexpr TemplateLine kBlock15[] = {
    {0, "procedure %EDITOR%.GetValues(Proc : TGetStrProc);"},
    {0, "var"},
    {2, "I : Integer;"},
    {2, "Component : TComponent;"},
    {0, "begin"},
    {2, "{ Build a drop-down list of components on the form that are"},
    {4, "of type %TYPE% or its descendants }"},
    {2, "for I := 0 to Designer.Form.ComponentCount - 1 do"},
    {2, "begin"},
    {4, "Component := Designer.Form.Components[I];"},
    {4, "if (Component is %TYPE%) "},
    {7, "and (Component.Name <> '') then"},
    {7, "begin"},
    {7, "{ Test component's properties to determine whether to"},
    {9, "exclude it from the list.  }"},
    {7, "{ if (Component as %TYPE%).AnyProp = . . . then }"},
    {0, ""},
    {7, "{ Add the component's name to the drop-down list }"},
    {7, "Proc(Component.Name)"},
    {7, "end"},
    {2, "end"},
    {0, "end;"},
};

// Kind 18 ends with this line after kBlock13, which has no blank line of its own.
constexpr TemplateLine kEmptyLine[] = {
    {0, ""},
};

// ---------------------------------------------------------------------------
// Which templates each kind writes.

Template DeclarationBody(int kind) {
  // Each case must declare exactly the methods that ImplementationBlocks writes for the same kind.
  // For example, kind 13 writes Edit (kBlock3), GetAttributes (kBlock7), and GetValue with
  // SetValue (kBlock9), which are the four methods of kDeclEditWithValue. The callers reach this
  // only after HasTemplates has accepted the kind.
  switch (kind) {
    case 1:
      return kDeclBoolean;
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
    case 13: case 14: case 15:
      return kDeclEditWithValue;
    case 16:
      return kDeclObject;
    case 11: case 12: case 18:
      return kDeclValueList;
    case 17:
      return kDeclComponentList;
    default:
      return {};
  }
}

// Chooses how the form's Value moves in and out. Kinds 5 to 7 use float get and set, kinds 8 to 10
// use string, and kind 16 works on an object copy. All other kinds get the ordinal form, and among
// callers of this function that means kinds 2 to 4. It is called only for kinds 2 to 10 and 16,
// which are the kinds EditorKindNeedsForm reports.
Template EditThroughForm(int kind) {
  if (kind >= 5 && kind <= 7) return kBlock2Float;
  if (kind >= 8 && kind <= 10) return kBlock2String;
  if (kind == 16) return kBlock2Object;
  return kBlock2Ordinal;
}

// Blocks are written in list order: an Edit or GetValues method first, then GetAttributes, then
// any GetValue and SetValue. Within each group of three form kinds, the first one (2, 5, 8) makes
// the value read-only in the Object Inspector but displays it through kBlock9. The second (3, 6,
// 9) lets it be typed, via kBlock7. The third (4, 7, 10) is read-only and shows nothing, via
// kBlock10. These choices match the captions.
std::vector<Template> ImplementationBlocks(int kind) {
  switch (kind) {
    case 1:
      return {kBlock1, kBlock6, kBlock8};
    case 2: case 5: case 8:
      return {EditThroughForm(kind), kBlock6, kBlock9};
    case 3: case 6: case 9:
      return {EditThroughForm(kind), kBlock7, kBlock9};
    case 4: case 7: case 10:
      return {EditThroughForm(kind), kBlock6, kBlock10};
    case 11:
      // Kind 11's list is read-only (kBlock12, with paReadOnly), while kind 12's list accepts
      // typed values (kBlock13). Both use the same sample values.
      return {kBlock11, kBlock12};
    case 12:
      return {kBlock11, kBlock13};
    case 13:
      // The input box, the file dialog and the directory dialog all let the value also be typed in
      // the Object Inspector (kBlock7), and all keep the inherited GetValue and SetValue.
      return {kBlock3, kBlock7, kBlock9};
    case 14:
      return {kBlock4, kBlock7, kBlock9};
    case 15:
      return {kBlock5, kBlock7, kBlock9};
    case 16:
      // The object kind edits only through the dialog, with a read-only value and no GetValue or
      // SetValue of its own.
      return {EditThroughForm(kind), kBlock6};
    case 17:
      return {kBlock15};
    case 18:
      // The data-field list shares kind 12's editable value-list attributes.
      return {kBlock14, kBlock13, kEmptyLine};
    default:
      return {};
  }
}

// ---------------------------------------------------------------------------

bool HasTemplates(int kind) { return kind >= 1 && kind < kEditorKindCount; }

}  // namespace

// The captions in kind order, for the designer's list of editor choices. A list position is
// therefore the kind number stored.
const std::array<std::string_view, kEditorKindCount>& EditorKindCaptions() { return kCaptions; }

// Returns an empty view for kind 0 and for any kind outside the table. The HasTemplates check also
// keeps the array index in range.
std::string_view EditorBaseClass(int kind) {
  return HasTemplates(kind) ? kBaseClasses[static_cast<std::size_t>(kind)] : std::string_view();
}

// These are the kinds whose Edit block comes from EditThroughForm, so these are the only kinds
// whose output contains %FORM%.
bool EditorKindNeedsForm(int kind) { return (kind >= 2 && kind <= 10) || kind == 16; }

void WritePropertyEditorDecl(LineWriter& out, const EditorDef& editor) {
  const int kind = editor.EditorKind;
  // Kind 0 and out-of-range kinds write no lines at all, not even the class header.
  if (!HasTemplates(kind)) return;
  // The declaration templates contain no %TYPE% or %FORM%, so only the class name (the editor's
  // EU) and the base class are filled in.
  const Placeholders names = {{"%EDITOR%", editor.EU.str()},
                               {"%BASE%", std::string(EditorBaseClass(kind))}};
  WriteTemplate(out, kDeclHead, names);
  WriteTemplate(out, DeclarationBody(kind), names);
  WriteTemplate(out, kDeclTail, names);
}

void WritePropertyEditorImpl(LineWriter& out, const PropertyDef& prop, const FormDef& form) {
  const int kind = prop.Editor.EditorKind;
  if (!HasTemplates(kind)) return;
  // The editor builds and assigns the value, so an abstract TStrings becomes
  // the concrete list class.
  const std::string upperType = UpperCase(prop.PropType.view());
  // The comparison is upper-cased, so any letter case matches. Example: PropType "TStrings" gives
  // %TYPE% "TStringList", and kind 16 then writes "Value := TStringList.Create;". Every other type
  // is used exactly as written.
  const std::string type = (upperType == "TSTRINGS" || upperType == "TSTRINGLIST")
                               ? std::string("TStringList")
                               : prop.PropType.str();
  // %FORM% is the form class. Only the form-based Edit blocks use it, so for the other kinds it is
  // filled into nothing.
  const Placeholders names = {
      {"%EDITOR%", prop.Editor.EU.str()}, {"%TYPE%", type}, {"%FORM%", form.FormClass.str()}};
  // Blocks are written one after another, with no separator added, so any blank lines between
  // methods come from the blocks themselves.
  for (Template block : ImplementationBlocks(kind)) WriteTemplate(out, block, names);
}

}  // namespace tarnholt
