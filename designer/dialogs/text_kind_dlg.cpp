/*
 * Builds a small dialog that asks who generated documentation is for. It offers three radio
 * buttons, each with an unbolded note beneath it, and OK, Cancel and Help buttons. On activation,
 * if no button is checked, the component-developer choice is checked. Audience maps the checked
 * button to a DocumentationAudience.
 */
#include "designer/dialogs/text_kind_dlg.h"

#include <QLabel>
#include <QRadioButton>

#include "designer/designed_controls.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 362;

// A note under its radio button, in the plain face so that the choice stands out.
QLabel* PlaceNote(QWidget* parent, const char* name, int top, const char* text) {
  // Left 36 indents the note 20 pixels past its radio button's left edge at 16.
  QLabel* note = PlaceLabel(parent, name, 36, top, text);
  QFont font = note->font();
  font.setBold(false);
  note->setFont(font);
  // Refits the width to the text in its new face, keeping the height PlaceLabel gave.
  note->resize(note->sizeHint().width(), note->height());
  return note;
}

}  // namespace

TTextKindDlg::TTextKindDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TTextKindDlg", {340, 196}, kHelpContext) {
  SetCaption("Generate documentation");
  ApplicationDeveloperRadioBtn = Place<QRadioButton>(this, "ApplicationDeveloperRadioBtn",
                                                     {16, 12, 308, 20}, "Application developers");
  // Each note's top is its button's top plus the button's 20-pixel height, so it sits directly
  // beneath: 12 to 32, 58 to 78, 104 to 124.
  ApplicationDeveloperNote =
      PlaceNote(this, "ApplicationDeveloperNote", 32, "(include published and public items)");
  DescendantDeveloperRadioBtn =
      Place<QRadioButton>(this, "DescendantDeveloperRadioBtn", {16, 58, 308, 20},
                          "Developers of descendant classes");
  DescendantDeveloperNote = PlaceNote(this, "DescendantDeveloperNote", 78,
                                      "(include published, public, and protected items)");
  ComponentDeveloperRadioBtn = Place<QRadioButton>(this, "ComponentDeveloperRadioBtn",
                                                   {16, 104, 308, 20}, "Developer of this component");
  ComponentDeveloperNote = PlaceNote(this, "ComponentDeveloperNote", 124, "(include all items)");
  PlaceOkButton({60, 158, 84, 26});
  PlaceCancelButton({152, 158, 84, 26});
  PlaceHelpButton({244, 158, 84, 26});
}

void TTextKindDlg::FormActivate() {
  // A button that is already checked is left as it is; the default is applied only when nothing is
  // checked.
  if (!ApplicationDeveloperRadioBtn->isChecked() && !DescendantDeveloperRadioBtn->isChecked() &&
      !ComponentDeveloperRadioBtn->isChecked())
    ComponentDeveloperRadioBtn->setChecked(true);
}

DocumentationAudience TTextKindDlg::Audience() const {
  if (ApplicationDeveloperRadioBtn->isChecked()) return kApplicationDevelopers;
  if (DescendantDeveloperRadioBtn->isChecked()) return kDescendantDevelopers;
  // Reached when the third button is checked or when none is, so this audience is also the
  // fallback.
  return kComponentDeveloper;
}

}  // namespace tarnholt
