// The help contexts the running program carries: every window made at
// start-up or on first use, its controls and menu items, each has its help
// page; and F1 opens that page in the browser.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "definition/form_import.h"
#include "definition/form_reader.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/forms.h"
#include "generation/property_editor_unit.h"
#include "platform/desktop_help_service.h"
#include "platform/qt/help_context.h"
#include "platform/qt/help_key_filter.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/designer/main_window/commands_fixture.h"
#include "tests/platform/form_stream_builder.h"

namespace tarnholt {
namespace {

using testing::Text;

const std::string kPagesFolder = testing::TestDataPath("../help/");

class HelpContextsTest : public testing::CommandsTest {
 protected:
  // The help pages opened in a recording browser, F1 included, as the
  // running program opens them.
  struct PagesInBrowser {
    explicit PagesInBrowser(Ui& ui) : pages({kProductHelpFile, kPagesFolder, {}}, browser, ui) {
      QApplication::instance()->installEventFilter(&helpKey);
    }
    ~PagesInBrowser() { QApplication::instance()->removeEventFilter(&helpKey); }

    testing::RecordingDesktopOpener browser;
    DesktopHelpService pages;
    HelpServiceInstallation installation{pages};
    HelpKeyFilter helpKey{[](int context) { ShowContextHelp(context); }};
  };

  // Every help context an object under Root carries, with the first
  // carrier's name.
  static void Collect(QObject* root, std::map<int, std::string>& carriers) {
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.push_back(root);
    for (QObject* object : objects)
      if (const int context = HelpContextOf(object); context != 0)
        carriers.emplace(context, Text(object->metaObject()->className()) + " " +
                                      Text(object->objectName()));
  }
};

TEST_F(HelpContextsTest, EveryContextOfEveryWindowControlAndMenuItemHasItsPage) {
  StartWithSample();
  // The two forms made on first use.
  PropEditorDialog(window.get(), ui);
  AddDataLinkDialog(window.get(), ui);
  std::map<int, std::string> carriers;
  for (QWidget* top : QApplication::topLevelWidgets()) Collect(top, carriers);
  // The window's own, page by page.
  for (int page = 0; page < kPageCount; ++page) {
    window->TabbedNotebook1->setCurrentIndex(page);
    Collect(window.get(), carriers);
  }
  // The command form's file dialogs.
  for (const FileRequest* dialog : {&actions->SaveDialog, &actions->PascalSaveDlg,
                                    &actions->HTMLSaveDialog, &actions->SaveDCRdialog,
                                    &actions->FindResourceCompiler})
    if (dialog->helpContext != 0) carriers.emplace(dialog->helpContext, dialog->title);

  for (const auto& [context, carrier] : carriers)
    EXPECT_TRUE(std::filesystem::is_regular_file(kPagesFolder + HelpPageName(context)))
        << "no page for context " << context << " of " << carrier;
  // What the walk must have found: the main window's pages and menus, and a
  // context of each kind of window.
  for (int context : {1, 100, 101, 102, 103, 104, 301, 306, 321, 335, 343, 362, 202, 204, 210,
                      220, 501})
    EXPECT_TRUE(carriers.count(context)) << context;
}

TEST_F(HelpContextsTest, F1OpensThePageOfTheFocusedControlTheMenuItemOrTheWindow) {
  StartWithSample();
  CurrentSettings.ApplicationHelpFile = folder + kProductHelpFile;
  const PagesInBrowser helpPages(ui);

  // A control of each page: the page's own topic.
  window->TabbedNotebook1->setCurrentIndex(kPropertiesPage);
  window->PropListBox->setFocus();
  QTest::keyClick(window->PropListBox, Qt::Key_F1);
  window->TabbedNotebook1->setCurrentIndex(kVariablesPage);
  window->VariableName->setFocus();
  QTest::keyClick(window->VariableName, Qt::Key_F1);

  // The highlighted item of an open menu.
  testing::Reactivate(window.get());
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(window->Generate1->menuAction()).center());
  window->Generate1->setActiveAction(window->Documentation1);
  QTest::keyClick(window->Generate1, Qt::Key_F1);
  QTest::keyClick(window->Generate1, Qt::Key_Escape);

  // A dialog's own topic.
  testing::WhenModal([&](QWidget* modal) {
    QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_F1);
    Click(OtherOptionsDlg->CancelBtn);
  });
  Choose(window->Options1, window->Otheroptions1);

  EXPECT_EQ(helpPages.browser.opened,
            (std::vector<std::string>{kPagesFolder + "101.html", kPagesFolder + "104.html",
                                      kPagesFolder + "362.html", kPagesFolder + "220.html"}));
}

// The lists that choose an editor's kind or a container, and the field
// import dialog: F1 and the Help button open the dialog's own page.
TEST_F(HelpContextsTest, F1AndHelpInTheChoosersAndTheFieldImportOpenTheirOwnPage) {
  CurrentSettings.ApplicationHelpFile = folder + kProductHelpFile;
  PagesInBrowser helpPages(ui);
  QtUi dialogs;
  dialogs.SetHelpHandler([](int context) { ShowContextHelp(context); });

  ListChoiceRequest editorKind;
  editorKind.caption = kEditorKindCaption;
  editorKind.items = {"String list editor", "Color editor"};
  editorKind.helpContext = kEditorKindHelpContext;
  ListChoiceRequest container;
  container.caption = kSelectPanelCaption;
  container.items = {"Panel1", "Panel2"};
  container.helpContext = kSelectPanelHelpContext;
  ImportFieldRequest field;
  field.fieldInfo = "Table1CustNo : TFloatField";
  field.name = "Custno";
  field.helpContext = kImportFieldHelpContext;
  struct Case {
    const char* name;
    std::function<void()> show;
    const char* page;
  };
  const Case cases[] = {
      {"editor kind", [&] { dialogs.ChooseFromList(editorKind); }, "360.html"},
      {"container", [&] { dialogs.ChooseFromList(container); }, "511.html"},
      {"field import", [&] { dialogs.ImportField(field); }, "514.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    helpPages.browser.opened.clear();
    testing::WhenModal([](QWidget* modal) {
      testing::Reactivate(modal);
      QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_F1);
      QTest::mouseClick(modal->findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
      QTest::mouseClick(modal->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    c.show();
    EXPECT_EQ(helpPages.browser.opened,
              (std::vector<std::string>{kPagesFolder + c.page, kPagesFolder + c.page}));
  }
}

// A message box with a Help button is a window of its own: F1 in it opens
// the box's page, as Help does, not that of the window behind it (the main
// window's page, or nothing when no definition is open).
TEST_F(HelpContextsTest, F1AndHelpInTheImportQuestionOpenItsOwnPage) {
  testing::FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TPanel", "Panel1").End()
      .Object("TButton", "Button1").End().End()
      .End()
      .End().End();
  const std::string formFile = folder + "Form1.dfm";
  testing::WriteFileBytes(formFile, form.Bytes());
  for (const bool definitionOpen : {false, true}) {
    SCOPED_TRACE(definitionOpen ? "definition open" : "no definition");
    if (definitionOpen)
      StartWithSample();
    else
      Start();
    CurrentSettings.ApplicationHelpFile = folder + kProductHelpFile;
    PagesInBrowser helpPages(ui);
    QtUi boxes(window.get());
    boxes.SetHelpHandler([](int context) { ShowContextHelp(context); });
    auto def = std::make_unique<ComponentDef>();
    ResetComponentDef(*def, folder);
    def->MainInfo.Form.FormMode = 2;
    def->MainInfo.Form.FormFile = formFile;

    QString question;
    testing::WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      question = box->text();
      testing::Reactivate(box);
      QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_F1);
      QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    }, window.get());
    ImportContainer(*def, boxes);
    EXPECT_EQ(Text(question),
              "Publish the OnClick event for Button1, to make it available in the Object "
              "Inspector?");
    EXPECT_EQ(helpPages.browser.opened,
              (std::vector<std::string>{kPagesFolder + "511.html", kPagesFolder + "511.html"}));
    window.reset();
  }
}

}  // namespace
}  // namespace tarnholt
