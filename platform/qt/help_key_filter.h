#pragma once
// F1 for the whole application, installed once on the application object:
// it opens the help of the focused control's help context, else of its
// window's (platform/qt/help_context.h); in an open menu, that of the
// highlighted item, else of the menu. A window takes part by carrying its
// context (SetHelpContext) on itself, its controls and its menu items.
//
// A shortcut F1 of a menu item goes first, and where no context is found F1
// goes on to the window as if no filter were there.

#include <QObject>
#include <functional>

class QWidget;

namespace tarnholt {

// The help context F1 opens when Widget receives it; 0 when none.
int HelpContextForKey(const QWidget* widget);

class HelpKeyFilter : public QObject {
 public:
  // ShowHelp receives the context, never 0.
  explicit HelpKeyFilter(std::function<void(int helpContext)> showHelp, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> showHelp_;
};

}  // namespace tarnholt
