#pragma once
// A dialog with the old forms' modal rules:
// - ShowModal runs until the modal result is set and returns it (the values
//   of platform/ui.h); the result is looked at only once the handler that set
//   it has returned, so a handler may still show a message box after setting
//   it, and FormCloseQuery may refuse the end;
// - a button given a modal result sets it before its own click handler runs
//   (the handler may set mrNone to keep the dialog open);
// - Esc clicks the cancel button (or, without one, ends with mrCancel), and
//   closing by the title bar ends with mrCancel;
// - the default button answers Enter, each time the dialog opens again too
//   (a button pressed last time was the focused one, which Qt lets answer
//   Enter in its place);
// - FormActivate runs once each time the dialog is shown, never again when a
//   box opened from it closes;
// - FormClose runs once the dialog's end is settled, whatever its result; an
//   error it raises leaves ShowModal, the dialog hidden all the same.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/qt/form_focus.h"
#include "platform/ui.h"

class QAbstractButton;
class QPushButton;

namespace tarnholt {

class ModalForm : public QDialog {
 public:
  explicit ModalForm(QWidget* parent = nullptr);
  ~ModalForm() override;

  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);

  // Clicking Button sets ModalResult (when it is not mrNone), then runs Handler.
  void OnButtonClick(QAbstractButton* button, std::function<void()> handler,
                     int modalResult = mrNone);
  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QAbstractButton* button);

  FormFocus& Focus() { return *focus_; }

 protected:
  virtual void FormActivate() {}
  // Asked before the dialog ends with any result; false keeps it open.
  virtual bool FormCloseQuery() { return true; }
  virtual void FormClose() {}

  void done(int result) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void EndShow();

  FormFocus* focus_;
  int modalResult_ = mrNone;
  bool running_ = false;
  QPointer<QAbstractButton> cancelButton_;
  QPointer<QPushButton> defaultButton_;
};

}  // namespace tarnholt
