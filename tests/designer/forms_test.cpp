/*
 * Checks that CreateForms builds the program's forms as children of the main window in a fixed
 * order, links them to a shared file viewer, form-file dialog and registry, and leaves two dialogs
 * to be made on first use. When the main window is destroyed, its form pointers read null again.
 * The second test shows each editor and the viewer twice, checking that the window system keeps
 * them above the main window both times.
 */
#include "designer/forms.h"

#include "designer/commands/menu_actions.h"
#include "designer/dialogs/about_box3.h"
#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/register_class_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/editors/text_editor_dlg.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWindow>
#include <memory>
#include <vector>

#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

TEST(Forms, AreMadeInTheProgramsOrderAfterTheMainWindowAndGoWithIt) {
  // Runs first so that the widgets below have an application object to belong to.
  testing::WidgetTestApp();
  testing::ScriptedUi ui;
  auto mainWindow = std::make_unique<QMainWindow>();
  const std::string settingsFile = testing::MakeTempFolder() + "Tarnholt.ini";
  CreateForms(mainWindow.get(), ui, settingsFile);
  // QObject::children() lists children in the order they were added, so this collection reflects
  // creation order.
  std::vector<QObject*> made;
  // Only forms and the command form are kept, so other children of the main window cannot disturb
  // the order compared below.
  for (QObject* child : mainWindow->children())
    if (dynamic_cast<ModalForm*>(child) != nullptr || dynamic_cast<TMenuActions*>(child) != nullptr)
      made.push_back(child);
  // Thirteen forms are listed, with the command form fifth; PropEditorDlg and AddDataLinkDlg are
  // absent because CreateForms does not make them.
  EXPECT_EQ(made, (std::vector<QObject*>{AboutBox3, EditCodeDlg3, AskNameDlg, PropReadWriDlg,
                                         MenuActions, LinkPropertyDlg, MemoFileViewDlg,
                                         RegisterClassDlg, SelClassDlg3, OtherOptionsDlg,
                                         TwoButtonDlg, TextEditorDlg, TextKindDlg}));
  // The command form is never shown; it shares the viewer and the parent
  // class dialog's form-file dialog.
  mainWindow->show();
  EXPECT_FALSE(MenuActions->isVisible());
  EXPECT_EQ(MenuActions->FileViewer, MemoFileViewDlg);
  // The command form's pointer is compared with the address of the parent class dialog's own
  // member, so both use one dialog object.
  EXPECT_EQ(MenuActions->DFMOpenDlg, &SelClassDlg3->DFMOpenDlg);
  // The registry keeps exactly the path given to CreateForms.
  EXPECT_EQ(RegisterClassDlg->Registry().SettingsFile(), settingsFile);
  // The parent class dialog's creation loaded the registry.
  EXPECT_TRUE(RegisterClassDlg->Registry().CustomClassesLoaded());
  EXPECT_EQ(EditCodeDlg3->FileViewer, MemoFileViewDlg);
  EXPECT_EQ(TextEditorDlg->FileViewer, MemoFileViewDlg);

  // Two are made on first use only, and then kept.
  EXPECT_EQ(PropEditorDlg, nullptr);
  EXPECT_EQ(AddDataLinkDlg, nullptr);
  // The first call makes the dialog and sets the global pointer; the second call returns the same
  // object.
  TPropEditorDlg& editor = PropEditorDialog(mainWindow.get(), ui);
  EXPECT_EQ(&PropEditorDialog(mainWindow.get(), ui), &editor);
  EXPECT_EQ(PropEditorDlg, &editor);
  TAddDataLinkDlg& dataLink = AddDataLinkDialog(mainWindow.get(), ui);
  EXPECT_EQ(&AddDataLinkDialog(mainWindow.get(), ui), &dataLink);
  // The lazily made dialog is a child of the window passed in, so it is deleted along with that
  // window.
  EXPECT_EQ(dataLink.parent(), mainWindow.get());

  // Deleting the main window deletes every child; the global pointers checked next must then read
  // null, including the one for the lazily made editor.
  mainWindow.reset();
  EXPECT_EQ(AskNameDlg, nullptr);
  EXPECT_EQ(EditCodeDlg3, nullptr);
  EXPECT_EQ(PropEditorDlg, nullptr);
}

// The window manager keeps a window above the window that owns it: the
// editors and the viewer are owned by the main window, also when shown again.
TEST(Forms, TheEditorsAndTheViewerStayOnTopOfTheMainWindow) {
  testing::WidgetTestApp();
  testing::ScriptedUi ui;
  auto mainWindow = std::make_unique<QMainWindow>();
  CreateForms(mainWindow.get(), ui, testing::MakeTempFolder() + "Tarnholt.ini");
  mainWindow->show();
  for (QWidget* window : std::vector<QWidget*>{EditCodeDlg3, TextEditorDlg, MemoFileViewDlg}) {
    SCOPED_TRACE(window->objectName().toStdString());
    // Two passes, because the transient parent must still be set on a second show after a hide.
    for (int showing = 0; showing < 2; ++showing) {
      window->show();
      EXPECT_TRUE(window->isWindow());
      EXPECT_EQ(window->windowType(), Qt::Dialog);
      ASSERT_NE(window->windowHandle(), nullptr);
      // In Qt, the transient parent is what keeps a window above its owner.
      EXPECT_EQ(window->windowHandle()->transientParent(), mainWindow->windowHandle());
      window->hide();
    }
  }
}

}  // namespace
}  // namespace tarnholt
