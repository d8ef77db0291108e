#pragma once
// The text editor: the modal window in which the help text of an item, or of
// the whole component (the first Main item), is written. The stored lines
// are shown as word-wrapped paragraphs: stored lines that follow each other
// flow into one paragraph, an empty stored line is an empty line between
// paragraphs, and on OK each paragraph is stored as one line, each empty
// line as an empty line, so the text opens the same way again.
//
// Calling order: set the caption and HelpClassName, fill
// Memo1->CodeTemplates(), LoadItemHelp, ShowModal; only on mrOk mark the
// definition modified and store EditedHelp as the item's Help.

#include <string>
#include <vector>

#include "designer/editors/item_editor_form.h"

namespace tarnholt {

// The editor's lines for stored help lines: each run of lines that are not
// blank becomes one paragraph line, every line followed by one blank unless
// it ends with one; a blank stored line becomes one empty line.
std::vector<std::string> HelpParagraphLines(const StringList& help);

class TTextEditorDlg : public ItemEditorForm {
 public:
  explicit TTextEditorDlg(Ui& ui, QWidget* parent = nullptr);
  ~TTextEditorDlg() override;

  // Takes a copy of Item and shows its help text; an item without help
  // text starts from its summary sentence.
  void LoadItemHelp(const ItemDef& item);
  // Hands the edited help list over, its lines as the definition file keeps
  // them; call after ShowModal returned mrOk.
  OptionalList EditedHelp();

  void Helpindex1Click() override;

 protected:
  void CreateControls() override;
  OptionalList& EditedList() override { return EditItem.Help; }
};

}  // namespace tarnholt
