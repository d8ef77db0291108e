#include "platform/qt/modal_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <utility>

namespace tarnholt {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent), focus_(new FormFocus(this)) {}

ModalForm::~ModalForm() = default;

int ModalForm::ShowModal() {
  modalResult_ = mrNone;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  FormActivate();
  // The button focused when the dialog last closed took the default role with
  // the focus given back to it on showing; a focus given to another control
  // while the dialog is not yet active does not take it away again.
  if (defaultButton_ != nullptr && qobject_cast<QPushButton*>(focusWidget()) == nullptr)
    defaultButton_->setDefault(true);
  running_ = true;
  QEventLoop loop;
  for (;;) {
    while (modalResult_ == mrNone && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;  // hidden from outside
    if (FormCloseQuery()) break;
    modalResult_ = mrNone;
    if (!isVisible()) show();
  }
  running_ = false;
  try {
    FormClose();
  } catch (...) {
    EndShow();
    throw;
  }
  EndShow();
  return modalResult_;
}

void ModalForm::EndShow() {
  hide();
  // The window the dialog was opened from takes the activation back.
  if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

void ModalForm::SetModalResult(int result) {
  modalResult_ = result;
  // Wake the dialog's loop, which looks at the result once this handler returns.
  if (running_) QCoreApplication::postEvent(this, new QEvent(QEvent::None));
}

void ModalForm::OnButtonClick(QAbstractButton* button, std::function<void()> handler,
                              int modalResult) {
  QObject::connect(button, &QAbstractButton::clicked, this,
                   [this, modalResult, handler = std::move(handler)] {
                     if (modalResult != mrNone) SetModalResult(modalResult);
                     if (handler) handler();
                   });
}

void ModalForm::SetDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  button->setDefault(true);
}

void ModalForm::SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

// Qt's own ways of ending a dialog (accept, a button box) give the old results.
void ModalForm::done(int result) {
  if (!running_) {
    QDialog::done(result);
    return;
  }
  SetModalResult(result == QDialog::Accepted ? mrOk : mrCancel);
}

void ModalForm::reject() {
  if (cancelButton_ != nullptr && cancelButton_->isVisible() && cancelButton_->isEnabled()) {
    cancelButton_->click();
    return;
  }
  if (running_) SetModalResult(mrCancel);
  else QDialog::reject();
}

void ModalForm::closeEvent(QCloseEvent* event) {
  if (!running_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  SetModalResult(mrCancel);
}

}  // namespace tarnholt
