#pragma once
// A modal window with a menu bar above its client area, in which the
// designed controls sit at their bounds: bold text of the designed size in
// the desktop's sans-serif font (the windows were designed with the system
// fonts of their day), system menu and maximize box, centred on the screen
// each time it opens. FormResize runs whenever the client area changes size.

#include <QSize>

#include "platform/qt/modal_form.h"

class QMenuBar;

namespace tarnholt {

class MenuForm : public ModalForm {
 public:
  // The client area starts at ClientSize, below the menu bar named MenuName.
  MenuForm(QWidget* parent, const char* menuName, QSize clientSize, int fontPixels);
  ~MenuForm() override;

  QWidget* ClientArea = nullptr;

  virtual void FormResize() {}

 protected:
  QMenuBar* MenuBar() const { return menuBar_; }
  // The window's outer size as the designed window had it (borders, title
  // bar and menu bar around the client area), in which the resize rules
  // are given.
  int OuterWidth() const;
  int OuterHeight() const;

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* menuBar_ = nullptr;
  // Until the window is first shown.
  QSize designedClientSize_;
};

}  // namespace tarnholt
