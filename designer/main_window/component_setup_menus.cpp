/*
 * Builds the main window's menu bar from the constant table kMenus. BuildMenus walks each menu
 * design, adds its menu and stores it through a pointer-to-member field, then does the same for
 * each item, wiring its triggered signal to its handler inside a lambda that catches
 * std::exception. Run turns each member click handler into a plain function pointer the table can
 * hold. EnableDefinitionMenuItems reads the stored action fields, so it needs BuildMenus to have
 * run first.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <exception>
#include <initializer_list>

#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/application.h"
#include "platform/qt/help_context.h"

// The main window's menu bar as designed: captions with their access keys,
// object names, shortcuts, help contexts, separators and hints.

namespace tarnholt {

namespace {

using Window = TComponentSetupDlg;

// One menu command: its caption (with & marking the access key), object name, the window field
// that receives its action, and its handler.
struct MenuItemDesign {
  const char* caption;
  const char* name;
  // BuildMenus writes the created action into this member of the window.
  QAction* Window::*field;
  // A plain function taking the window; Run<&member> supplies one for each click handler.
  void (*handler)(Window&);
  int helpContext;  // 0: none
  // An empty sequence leaves the action without a shortcut.
  QKeySequence shortcut;
  const char* hint;  // the status tip; none when empty
  // Adds a separator below this item, for example after "S&ave as...".
  bool separatorAfter;
};

// One top-level menu, with its items in the order they appear.
struct MenuDesign {
  const char* caption;
  const char* name;
  // BuildMenus writes the created menu into this member of the window.
  QMenu* Window::*field;
  int helpContext;  // 0: none
  std::initializer_list<MenuItemDesign> items;
};

// Handlers of the items, by the window's own member functions.
template <auto Handler>
void Run(Window& window) {
  (window.*Handler)();
}

// The menus appear in this order: File, Edit, Page, Generate, Options, Help. Edit and Options
// carry help context 0 and so get none; Thread help is the only item without one.
const MenuDesign kMenus[] = {
    {"&File", "File1", &Window::File1, 1,
     {
         {"&New component definition...", "Newcomponentdefinition1",
          &Window::Newcomponentdefinition1, Run<&Window::Newcomponentdefinition1Click>, 307, {},
          "", false},
         {"&Open component definition...", "Opencomponentdefinition1",
          &Window::Opencomponentdefinition1, Run<&Window::Opencomponentdefinition1Click>, 308, {},
          "", false},
         {"&Save", "Savecomponentdef1", &Window::Savecomponentdef1,
          Run<&Window::Savecomponentdef1Click>, 301, QKeySequence(Qt::CTRL | Qt::Key_S), "",
          false},
         {"S&ave as...", "SaveItem", &Window::SaveItem, Run<&Window::SaveItemClick>, 302, {}, "",
          true},
         {"&Print component interface", "Printcomponentdefinition1",
          &Window::Printcomponentdefinition1, Run<&Window::Printcomponentdefinition1Click>, 304,
          {}, "", false},
         {"P&rinter setup...", "Printersetup1", &Window::Printersetup1,
          Run<&Window::Printersetup1Click>, 305, {}, "", false},
         {"E&xit Tarnholt", "ExitItem", &Window::ExitItem, Run<&Window::ExitItemClick>, 306,
          QKeySequence(Qt::ALT | Qt::Key_X), "", false},
     }},
    {"&Edit", "Edit1", &Window::Edit1, 0,
     {
         {"Cu&t", "Cut1", &Window::Cut1, Run<&Window::Cut1Click>, 340,
          QKeySequence(Qt::CTRL | Qt::Key_X), "", false},
         {"&Copy", "Copy1", &Window::Copy1, Run<&Window::Copy1Click>, 341,
          QKeySequence(Qt::CTRL | Qt::Key_C), "", false},
         {"&Paste", "Paste1", &Window::Paste1, Run<&Window::Paste1Click>, 342,
          QKeySequence(Qt::CTRL | Qt::Key_V), "", true},
         {"Add &data link...", "Adddatalink1", &Window::Adddatalink1,
          Run<&Window::Adddatalink1Click>, 343, {}, "", false},
     }},
    {"&Page", "Page1", &Window::Page1, 1,
     {
         {"&Main", "Main1", &Window::Main1, Run<&Window::Main1Click>, 311, {}, "", false},
         {"&Properties", "Properties1", &Window::Properties1, Run<&Window::Properties1Click>, 312,
          {}, "", false},
         {"Me&thods", "Methods1", &Window::Methods1, Run<&Window::Methods1Click>, 313, {}, "",
          false},
         {"&Events", "Events1", &Window::Events1, Run<&Window::Events1Click>, 314, {}, "", false},
         {"&Variables", "Variables1", &Window::Variables1, Run<&Window::Variables1Click>, 316, {},
          "", false},
     }},
    {"&Generate", "Generate1", &Window::Generate1, 1,
     {
         {"&Component code...", "Code1", &Window::Code1, Run<&Window::Code1Click>, 321,
          QKeySequence(Qt::CTRL | Qt::Key_F9), "Generate Pascal unit for the component", false},
         {"&Property editors...", "Propertyeditors1", &Window::Propertyeditors1,
          Run<&Window::Propertyeditors1Click>, 360, {}, "", false},
         {"Palette &bitmap...", "Palettebitmap1", &Window::Palettebitmap1,
          Run<&Window::Palettebitmap1Click>, 361, {}, "", false},
         {"&Documentation...", "Documentation1", &Window::Documentation1,
          Run<&Window::Documentation1Click>, 362, {}, "", false},
     }},
    {"&Options", "Options1", &Window::Options1, 0,
     {
         {"Default &source (*.cd) directory...", "Sourcedirectory1", &Window::Sourcedirectory1,
          Run<&Window::Sourcedirectory1Click>, 350, {}, "", false},
         {"Default &target (*.pas) directory...", "Codepasdirectory1",
          &Window::Codepasdirectory1, Run<&Window::Codepasdirectory1Click>, 351, {}, "", true},
         {"Commenting &level...", "Commentinglevel1", &Window::Commentinglevel1,
          Run<&Window::Commentinglevel1Click>, 352, {}, "", false},
         {"&Resource compiler path...", "Resourcecompiler1", &Window::Resourcecompiler1,
          Run<&Window::Resourcecompiler1Click>, 354, {}, "", false},
         {"&Delphi version...", "Delphiversion1", &Window::Delphiversion1,
          Run<&Window::Delphiversion1Click>, 353, {}, "", false},
         {"&Other options...", "Otheroptions1", &Window::Otheroptions1,
          Run<&Window::Otheroptions1Click>, 355, {}, "", false},
     }},
    {"&Help", "Help1", &Window::Help1, 1,
     {
         {"&Help contents", "Helpindex1", &Window::Helpindex1, Run<&Window::Helpindex1Click>, 331,
          {}, "", false},
         {"&Thread help", "Threadhelp1", &Window::Threadhelp1, Run<&Window::Threadhelp1Click>, 0,
          {}, "", true},
         {"&Class help", "Classhelp1", &Window::Classhelp1, Run<&Window::Classhelp1Click>, 332,
          {}, "Delphi help on the parent class selected  for the new component", false},
         {"&VCL help", "DelphiHelp", &Window::DelphiHelp, Run<&Window::DelphiHelpClick>, 333, {},
          "Delphi help topics on the Visual Component Library", false},
         {"&Delphi help", "Delphihelp1", &Window::Delphihelp1, Run<&Window::Delphihelp1Click>,
          334, {}, "Contents page for Delphi help", true},
         {"&About...", "About1", &Window::About1, Run<&Window::About1Click>, 335, {},
          "Information about Tarnholt for Delphi", false},
     }},
};

}  // namespace

// Creates every menu and action from kMenus, fills the window's fields with them, and connects
// each action's handler.
void TComponentSetupDlg::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  for (const MenuDesign& design : kMenus) {
    // Latin-1 is enough for the table's captions; the & stays in so Qt shows the access key.
    QMenu* menu = bar->addMenu(QString::fromLatin1(design.caption));
    menu->setObjectName(QString::fromLatin1(design.name));
    if (design.helpContext != 0) {
      // The open menu's, and its title's in the menu bar.
      SetHelpContext(menu, design.helpContext);
      SetHelpContext(menu->menuAction(), design.helpContext);
    }
    // From here the window's member (for example File1) points at this menu.
    this->*design.field = menu;
    for (const MenuItemDesign& item : design.items) {
      QAction* action = menu->addAction(QString::fromLatin1(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      if (item.helpContext != 0) SetHelpContext(action, item.helpContext);
      if (!item.shortcut.isEmpty()) action->setShortcut(item.shortcut);
      // hint must never be null, since its first character is read; every entry in the table gives
      // at least an empty string.
      if (*item.hint != '\0') action->setStatusTip(QString::fromLatin1(item.hint));
      // Copied out of the table entry so the lambda captures just the function pointer.
      const auto handler = item.handler;
      // An error ends the command here, in the application's error box: let
      // out, it would unwind the menu's own event handling, which Qt builds
      // without exceptions, and leave that half done.
      QObject::connect(action, &QAction::triggered, this, [this, handler] {
        try {
          handler(*this);
        } catch (const std::exception& error) {
          HandleApplicationException(error);
        }
      });
      // From here the window's member (for example Code1) points at this action.
      this->*item.field = action;
      if (item.separatorAfter) menu->addSeparator();
    }
  }
  // Made visible at start-up.
  Threadhelp1->setVisible(false);
  // Edit1Click runs on every opening of the Edit menu, before its items are shown.
  QObject::connect(Edit1, &QMenu::aboutToShow, this, [this] { Edit1Click(); });
}

// The fourteen listed actions follow enable; New, Open, Printer setup, Exit, Cut, Copy, Paste, the
// Options items and the other help items are left as they are.
void TComponentSetupDlg::EnableDefinitionMenuItems(bool enable) {
  for (QAction* item : {Savecomponentdef1, SaveItem, Printcomponentdefinition1, Code1,
                        Documentation1, Classhelp1, Main1, Properties1, Methods1, Events1,
                        Variables1, Propertyeditors1, Palettebitmap1, Adddatalink1})
    item->setEnabled(enable);
}

}  // namespace tarnholt
