/*
 * Implements the generate and print commands of the command form. Each refuses a faulty definition
 * through DefinitionGenerates, then asks every question, such as target file, editor unit,
 * audience or printer, before opening the output through SaveFile. A cancelled command therefore
 * leaves an existing file as it was. The component unit, the documentation and the printed
 * interface sort the definition's items just before writing. Written files are committed with a
 * backup and then offered or opened.
 */
#include <Qsci/qsciprinter.h>

#include <algorithm>
#include <stdexcept>

#include "definition/component_def.h"
#include "definition/message_boxes.h"
#include "designer/commands/menu_actions.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/forms.h"
#include "designer/settings.h"
#include "generation/component_unit.h"
#include "generation/documentation_page.h"
#include "generation/property_editor_unit.h"
#include "platform/desktop_opener.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/printer_setup.h"
#include "platform/qt/syntax_edit.h"
#include "platform/save_file.h"
#include "platform/text.h"

// The commands that write the component unit, the property-editor unit and
// the documentation, and the one that prints the unit's interface part.

namespace tarnholt {

namespace {

constexpr char kEditorUnitLabel[] = "Select property editor unit to generate:";
constexpr int kPropertyEditorsHelpContext = 360;
// The print job's title holds no more.
constexpr std::size_t kPrintTitleWidth = 100;
// The printing font: Courier New, 13 pixels.
constexpr int kPrintFontPixels = 13;

// The editor units the definition's properties ask for, each once whatever
// the case of its letters, sorted as text; First: the first property's.
std::vector<std::string> RequestedEditorUnits(const ComponentDef& def, std::string& first) {
  std::vector<std::string> units;
  // Item indexes run from 1 to Count.
  for (int index = 1; index <= def.Count; ++index) {
    const ItemDef& item = def.Item(index);
    const EditorDef& editor = item.Prop.Editor;
    // Only properties with both an editor class and an editor unit count.
    if (item.Kind != ItemKind::Property || editor.EC.empty() || editor.EU.empty()) continue;
    // first is set only while units is still empty, so it is the first counted property's EC.
    if (units.empty()) first = editor.EC;
    const auto known = std::find_if(units.begin(), units.end(), [&](const std::string& unit) {
      return SameText(unit, editor.EC.view());
    });
    // A case-insensitive duplicate keeps the spelling seen first.
    if (known == units.end()) units.push_back(editor.EC);
  }
  // Compared by upper-cased text, so {"zed", "Alpha"} sorts to {"Alpha", "zed"}.
  std::stable_sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) {
    return UpperCase(a) < UpperCase(b);
  });
  return units;
}

}  // namespace

void TMenuActions::Code1Click() {
  if (!DefinitionGenerates(kGenerateCodeCaption)) return;
  MainInfoDef& info = CurrentDef->MainInfo;
  const std::string folder = TargetFolder();
  if (RefuseLongPath(folder, kGenerateCodeCaption)) return;
  // Only the file name is lower-cased: a UnitName of "Dials" gives the folder plus "dials.pas".
  const std::string fileName = folder + LowerCase(info.UnitName + ".pas");
  // Where the unit went; not an edit of the definition.
  info.TargetDir = folder;

  // Opened before sorting, so a file that cannot be made leaves the items in their order.
  const std::unique_ptr<SaveFile> file = OpenOutputFile(ui_, fileName);
  if (!file) return;
  SortDefinitionItems();
  WriteComponentUnit(file->Writer(), *CurrentDef, false, CurrentSettings.FullComments, Now());
  CommitGeneratedFile(*file);
  // With informWhenNotShown false, cvNeverShow gives no message for the code.
  OfferGeneratedFile(fileName, "Component code written to " + MessageText::Path(fileName) + ".",
                     kGenerateCodeCaption, false);
}

void TMenuActions::PropEditCode1Click() {
  if (!DefinitionGenerates(kGenerateEditorsCaption)) return;
  std::string editorUnit;
  const std::vector<std::string> units = RequestedEditorUnits(*CurrentDef, editorUnit);
  if (units.empty()) {
    InformBox(ui_,
              "No custom property editors have been requested in this component definition.  "
              "Select a property and press the >>> button to request a custom property editor "
              "for it.",
              kGenerateEditorsCaption);
    return;
  }
  // With one unit, editorUnit keeps the first property's EC. With several, the list opens on the
  // first sorted unit and the choice replaces it.
  if (units.size() > 1) {
    ListChoiceRequest request;
    request.caption = kGenerateEditorsCaption;
    request.label = kEditorUnitLabel;
    request.items = units;
    request.selected = 0;
    request.helpContext = kPropertyEditorsHelpContext;
    const std::optional<int> chosen = ui_.ChooseFromList(request);
    if (!chosen) return;
    editorUnit = units.at(static_cast<std::size_t>(*chosen));
  }

  const std::string proposed = TargetFolder() + LowerCase(editorUnit + ".pas");
  MessageText question = "Place property editor code in " + MessageText::Path(proposed) + "?";
  // The question notes an existing file, because Yes replaces it.
  if (IsFile(proposed)) question += "\n\nThe file already exists.";
  const std::optional<std::string> fileName =
      ChosenPlace(ConfirmYesNoLong(ui_, question, kGenerateEditorsCaption), proposed, PascalSaveDlg);
  if (!fileName) return;

  // Every question comes before the file is touched: a cancelled choice
  // leaves an existing unit as it was.
  FormFileDialog& formDialog = DFMOpenDlg != nullptr ? *DFMOpenDlg : ownFormDialog_;
  const std::optional<EditorSelection> selection =
      ChoosePropertyEditors(ui_, *CurrentDef, editorUnit, formDialog);
  if (!selection) return;

  const std::unique_ptr<SaveFile> file = OpenOutputFile(ui_, *fileName);
  if (!file) return;
  WritePropertyEditorUnit(file->Writer(), *selection, editorUnit, *CurrentDef, Now());
  CommitGeneratedFile(*file);
  OfferGeneratedFile(*fileName,
                     "Property editor code written to " + MessageText::Path(*fileName) + ".",
                     kGenerateEditorsCaption, true);
}

void TMenuActions::Documentation1Click() {
  if (!DefinitionGenerates(kGenerateDocumentationCaption)) return;
  const std::optional<std::string> fileName = ExecuteSaveDialog(HTMLSaveDialog);
  if (!fileName) return;
  // A missing or cancelled audience dialog ends the command after the file name is chosen but
  // before anything is written.
  if (TextKindDlg == nullptr || TextKindDlg->ShowModal() != mrOk) return;
  const DocumentationAudience audience = TextKindDlg->Audience();

  const std::unique_ptr<SaveFile> file = OpenOutputFile(ui_, *fileName);
  if (!file) return;
  SortDefinitionItems();
  WriteDocumentation(file->Writer(), kDocTextHtml, audience, *CurrentDef);
  CommitGeneratedFile(*file);
  // The page opens in the desktop's browser.
  if (!Desktop->Open(*fileName))
    InformBox(ui_, DesktopOpenFailure(*Desktop, *fileName), kGenerateDocumentationCaption);
}

void TMenuActions::Printcomponentdefinition1Click() {
  if (!DefinitionGenerates(kPrintInterfaceCaption)) return;
  // Without a printer the user chooses where to print (a PDF file) first.
  if (!HasPrintTarget(Printer()) && !PrinterSetupDialog1()) return;
  const std::string title = "Tarnholt - " + CurrentDef->MainInfo.NewClassName;
  // The title is cut to 100 characters before conversion to a Qt string.
  Printer().setDocName(QStringFromCp1252(title.substr(0, kPrintTitleWidth)));

  StringLineWriter text;
  SortDefinitionItems();
  WriteComponentInterface(text, *CurrentDef, CurrentSettings.FullComments, Now());
  // A local, unshown editor serves only as the renderer: plain text, monospaced at 13 pixels.
  SyntaxEdit page;
  page.SetScheme(SyntaxScheme::PlainText);
  page.SetEditorFont(FontRole::Monospaced, kPrintFontPixels);
  page.SetText(text.Text());
  // A failed print is thrown rather than shown in a message box, so the caller must handle it.
  if (!page.Print(Printer()))
    throw std::runtime_error("The component interface could not be printed");
}

}  // namespace tarnholt
