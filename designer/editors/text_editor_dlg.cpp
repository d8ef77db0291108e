/*
 * Turns stored help lines into editor paragraphs and sets up the HTML-highlighted, word-wrapped
 * serif view of the help editor. LoadItemHelp passes StartEdit both the stored lines and their
 * paragraph form. EditedHelp moves the list out of EditItem and leaves EditItem.Help empty, so a
 * second call returns nothing.
 */
#include "designer/editors/text_editor_dlg.h"

#include <QLabel>
#include <utility>

#include "definition/definition_writer.h"
#include "designer/help_commands.h"
#include "generation/documentation_page.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/font_roles.h"
#include "platform/qt/syntax_edit.h"
#include "platform/text.h"

namespace tarnholt {

std::vector<std::string> HelpParagraphLines(const StringList& help) {
  std::vector<std::string> lines;
  bool inParagraph = false;
  for (const std::string& line : help) {
    // A line of blanks ends the paragraph and gives its own empty line, so two blank lines in a
    // row give two empty lines.
    if (Trim(line).empty()) {
      lines.emplace_back();
      inParagraph = false;
      continue;
    }
    if (!inParagraph) lines.emplace_back();
    inParagraph = true;
    lines.back() += line;
    // The line is not empty here, since its trimmed form was not. Example: {"Sets the", "value.",
    // "", "More"} gives {"Sets the value. ", "", "More "}.
    if (line.back() != ' ') lines.back() += ' ';
  }
  return lines;
}

TTextEditorDlg::TTextEditorDlg(Ui& ui, QWidget* parent) : ItemEditorForm(ui, parent) {
  setObjectName("TextEditorDlg");
  SetClosingQuestion("Do you want to retain the changes to the text since you entered the editor?");
}

TTextEditorDlg::~TTextEditorDlg() = default;

void TTextEditorDlg::CreateControls() {
  ItemEditorForm::CreateControls();
  Header->setFont(RoleFont(FontRole::Serif, 12));
  Memo1->SetEditorFont(FontRole::Serif, 16);
  Memo1->SetScheme(SyntaxScheme::Html);
  Memo1->SetWordWrap(true);
  Memo1->SetTabWidth(4);
  Memo1->SetAutoIndent(false);
}

void TTextEditorDlg::LoadItemHelp(const ItemDef& item) {
  ItemDef copy = item;
  // The caller's item is left unchanged; only the copy gets the summary as its one line.
  if (!copy.Help) copy.Help = StringList{ItemSummaryText(copy)};
  // Undo all changes brings back the stored lines, one per line.
  StartEdit(copy, *copy.Help, HelpParagraphLines(*copy.Help));
  // The Main item, the whole component, gets no declaration header.
  Header->setText(copy.Kind == ItemKind::Main ? QString()
                                              : QStringFromCp1252(ItemDeclarationText(copy)));
}

OptionalList TTextEditorDlg::EditedHelp() {
  OptionalList help = std::exchange(EditItem.Help, std::nullopt);
  KeepLinesAsSaved(help);
  return help;
}

void TTextEditorDlg::Helpindex1Click() { ShowTextEditorHelp(); }

}  // namespace tarnholt
