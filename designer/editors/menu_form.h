#pragma once
// A modal window with a menu bar above its client area, in which the
// designed controls sit at their bounds: bold text of the designed size in
// the desktop's sans-serif font (the windows were designed with the system
// fonts of their day), system menu and maximize box, centred on the screen
// each time it opens. FormResize runs whenever the client area changes size.
//
// The controls are made on first use, not with the window: the program
// makes its windows at start-up, and the syntax editor is slow to make.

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

  // Makes the window's controls and menus, once; showing the window makes
  // them too. Until then the fields that point to them are empty.
  void EnsureControls();
  bool ControlsMade() const { return controlsMade_; }

  virtual void FormResize() {}

 protected:
  QMenuBar* MenuBar() const { return menuBar_; }
  virtual void CreateControls() = 0;
  // The window's outer size as the designed window had it (borders, title
  // bar and menu bar around the client area), in which the resize rules
  // are given.
  int OuterWidth() const;
  int OuterHeight() const;

  // Makes the controls before the window shows: controls made once it is
  // visible would stay hidden.
  void setVisible(bool visible) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* menuBar_ = nullptr;
  bool controlsMade_ = false;
  // Until the window is first shown.
  QSize designedClientSize_;
};

}  // namespace tarnholt
