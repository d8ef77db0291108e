#pragma once
// What the designer's dialogs share: a fixed size centred on the screen,
// widened with its controls kept in the middle where a caption needs more
// room in the title bar, the dialog font, the help context, the caption as Windows-1252 text, the Ui
// their message boxes go through, and the bitmap buttons OK, Cancel and Help.

#include <QFont>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <string_view>

#include "platform/qt/modal_form.h"

class QPushButton;

namespace tarnholt {

class Ui;

// The font of most dialogs (bold, 11 pixels), and of the two that are
// designed in a larger, plain face (13 pixels).
QFont DialogFont();
QFont LargeDialogFont();

class DesignerDialog : public ModalForm {
 public:
  // Name: the form's class name; Size: its client area.
  DesignerDialog(QWidget* parent, Ui& ui, const char* name, QSize size, int helpContext,
                 const QFont& font = DialogFont());

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The dialog's bitmap buttons; none where the dialog has no such button.
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;

 protected:
  Ui& ui() { return ui_; }

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

  // OK: the default button; it ends the dialog with mrOk unless Handler
  // keeps it open (SetModalResult(mrNone)).
  void PlaceOkButton(QRect bounds, std::function<void()> handler = nullptr);
  // Cancel: also answers Esc; ends with mrCancel.
  void PlaceCancelButton(QRect bounds);
  // Help: opens the topic of the dialog's help context.
  void PlaceHelpButton(QRect bounds);

 private:
  // As wide as the designed size or the caption needs, the controls moved
  // by half of what was added.
  void FitCaption();

  Ui& ui_;
  QSize designedSize_;
  int captionShift_ = 0;  // how far the controls stand right of their bounds
};

}  // namespace tarnholt
