/*
 * Tests the dialog that registers a custom class by the library ancestor it descends from and the
 * unit that holds it. The fixture builds the dialog over a settings path in a fresh temporary
 * folder, with TMyGrid as the class to register, and each test runs it modally through Run, acting
 * on its controls while it is up. Refused queues an OK for the information box a refusal brings
 * up, clicks OK and checks the dialog stayed open. The last test drives the same dialog from
 * TSelClassDlg3, whose Add opens it, and checks what reaches the settings file.
 */
#include "designer/dialogs/register_class_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "designer/dialogs/sel_class_dlg3.h"
#include "platform/file_contents.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::Shown;
using testing::Text;

class RegisterClassDlgTest : public testing::DialogTest {
 protected:
  // Empty choices, so each test starts with nothing chosen unless it sets its own before showing.
  RegisterClassDlgTest() {
    dialog.ClassToRegister = "TMyGrid";
    dialog.ChosenAncestor = "";
    dialog.ChosenUnit = "";
  }
  // The answer is queued before the click because the box comes up during it; the box must be the
  // last one shown and carry the dialog's own caption.
  void Refused(const char* text) {
    ui.AnswerMessage(mrOk);
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Boxes().back(), Information(text, "Register custom/3rd party parent class"));
  }

  // Must stay declared before dialog: members are initialized in declaration order, and the
  // dialog's settings path is built from folder.
  std::string folder = testing::MakeTempFolder();
  TRegisterClassDlg dialog{nullptr, ui, folder + "Tarnholt.ini"};
};

TEST_F(RegisterClassDlgTest, OpensWithTheTextsOfTheClassAndTheCallersChoices) {
  EXPECT_EQ(dialog.Caption(), "Register custom/3rd party parent class");
  EXPECT_EQ(Text(dialog.AncestorLabel->text()), "VCL ancestor:");
  EXPECT_EQ(Text(dialog.BrowseBtn->text()), "&Browse...");
  EXPECT_EQ(dialog.Registry().SettingsFile(), folder + "Tarnholt.ini");
  // Making the dialog does not read the custom classes yet.
  EXPECT_FALSE(dialog.Registry().CustomClassesLoaded());
  dialog.AncestorName->addItems({"TButton", "TDrawGrid"});
  dialog.ChosenAncestor = "TDrawGrid";
  dialog.ChosenUnit = "Mygrid";
  // Ticked before showing; showing clears it again, as checked inside the run.
  dialog.UnknownParentCheckBox->setChecked(true);
  const int result = Run(dialog, [&] {
    EXPECT_EQ(Text(dialog.ClassUnknownLabel->text()), "Registering TMyGrid");
    EXPECT_EQ(Text(dialog.PromptLabel->text()),
              "Please enter the name of one of its ancestors in the Delphi VCL (the closer, the "
              "better) and the name of the unit where TMyGrid is located.");
    EXPECT_EQ(Text(dialog.UnknownParentCheckBox->text()),
              "No, I don't know what TMyGrid descends from.");
    EXPECT_FALSE(dialog.UnknownParentCheckBox->isChecked());
    EXPECT_EQ(Text(dialog.UnitLabel->text()), "Unit containing TMyGrid:");
    EXPECT_EQ(Text(dialog.UnitName->text()), "Mygrid");
    // Clearing the box left the ancestor alone.
    EXPECT_EQ(Text(dialog.AncestorName->currentText()), "TDrawGrid");
    // Help asks for topic 220 of the program's help file and leaves the dialog up, so the OK that
    // follows is what ends it.
    Click(dialog.HelpBtn);
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.ChosenAncestor, "TDrawGrid");
  EXPECT_EQ(dialog.ChosenUnit, "Mygrid");
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 220)});
  // The list is the caller's; it stays between uses.
  EXPECT_EQ(dialog.AncestorName->count(), 2);
}

// TOld is the caller's choice; every refusal must leave it untouched.
TEST_F(RegisterClassDlgTest, OkRefusesWhatIsMissingOrUnknownAndKeepsTheFields) {
  dialog.ChosenAncestor = "TOld";
  dialog.ChosenUnit = "";
  const int result = Run(dialog, [&] {
    // With the box ticked the ancestor is not needed, so the first refusal is for the empty unit.
    testing::ClickBox(dialog.UnknownParentCheckBox);
    EXPECT_TRUE(dialog.AncestorName->currentText().isEmpty());  // ticking empties it
    Refused("You have not entered a unit name for the parent class.");
    testing::ClickBox(dialog.UnknownParentCheckBox);
    QTest::keyClicks(dialog.UnitName, "Mygrid");
    // Unticked again with a unit but an empty ancestor box.
    Refused(
        "Please enter the name of an ancestor from the Visual Component Library, or check the "
        "check box if you don't know.");
    // An unknown name is quoted as typed, in its own case.
    QTest::keyClicks(dialog.AncestorName, "tmygridbase");
    Refused(
        "This program does not recognize \"tmygridbase\" a standard Visual Component Library "
        "class.  Please select another ancestor or check the check box if you don't know.");
    EXPECT_EQ(dialog.ChosenAncestor, "TOld");
    dialog.AncestorName->setEditText("");
    // Accepted in any case, but stored with only its first two letters upper-cased: "tdrawgrid"
    // becomes "TDrawgrid", not the library's "TDrawGrid".
    QTest::keyClicks(dialog.AncestorName, "tdrawgrid");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.ChosenAncestor, "TDrawgrid");
  EXPECT_EQ(dialog.ChosenUnit, "Mygrid");
}

// The unit joins the uses list of a component that descends from the class.
TEST_F(RegisterClassDlgTest, TheUnitMustBeAnIdentifierAndNoReservedWord) {
  const int result = Run(dialog, [&] {
    QTest::keyClicks(dialog.AncestorName, "TDrawGrid");
    // Refused because it begins with a digit.
    QTest::keyClicks(dialog.UnitName, "3Grids");
    Refused("\"3Grids\" is not a valid identifier: an identifier begins with a letter or an "
            "underscore, followed by letters, digits and underscores only.");
    dialog.UnitName->clear();
    // "Object" passes the identifier rule, so the refusal is for the reserved word, and the name
    // is not quoted.
    QTest::keyClicks(dialog.UnitName, "Object");
    Refused("Object is a reserved word of Object Pascal.");
    dialog.UnitName->clear();
    // A digit after the first letter is allowed.
    QTest::keyClicks(dialog.UnitName, "Grids3");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.ChosenUnit, "Grids3");
}

TEST_F(RegisterClassDlgTest, AnUnknownAncestorIsTComponentWhateverTheAncestorBoxSays) {
  dialog.ChosenUnit = "Mygrid";
  const int result = Run(dialog, [&] {
    // Ticked first; the name typed afterwards is ignored, and OK gives TComponent without any box.
    testing::ClickBox(dialog.UnknownParentCheckBox);
    QTest::keyClicks(dialog.AncestorName, "Nonsense");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.ChosenAncestor, "TComponent");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RegisterClassDlgTest, BrowseTakesTheUnitNameOfTheChosenFile) {
  // One answer per Browse click, in order. Only the part after the last slash or backslash and
  // before its first dot is kept, upper-cased first letter and the rest lower: "grid.unit.pas"
  // gives "Grid", "README" gives "Readme", and ".hidden.pas" gives an empty unit.
  ui.AnswerFile("C:\\SRC\\grid.unit.pas");
  ui.AnswerFile("/home/ann/src/README");
  ui.AnswerFile(std::nullopt);
  ui.AnswerFile("/home/ann/src/.hidden.pas");
  const int result = Run(dialog, [&] {
    Click(dialog.BrowseBtn);
    EXPECT_EQ(Text(dialog.UnitName->text()), "Grid");
    Click(dialog.BrowseBtn);
    EXPECT_EQ(Text(dialog.UnitName->text()), "Readme");
    Click(dialog.BrowseBtn);  // cancelled
    EXPECT_EQ(Text(dialog.UnitName->text()), "Readme");
    Click(dialog.BrowseBtn);
    EXPECT_TRUE(dialog.UnitName->text().isEmpty());
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  // The first call is the first Browse's file request; the rest are alike.
  const FileRequest& request = ui.Calls().front().file;
  EXPECT_EQ(request.title, "Select Pascal unit");
  EXPECT_EQ(request.defaultExt, "pas");
  EXPECT_EQ(request.filter,
            "Pascal files (*.pas)|*.pas|Unit files (*.dcu)|*.dcu|All files (*.*)|*.*");
}

TEST_F(RegisterClassDlgTest, TheParentClassDialogRegistersAClassThroughIt) {
  // The parent dialog works on this same registration dialog, and it does not fill the ancestor
  // list yet.
  TSelClassDlg3 parent(nullptr, ui, dialog);
  EXPECT_FALSE(dialog.HasAncestorItems());
  parent.TabbedNotebook1->setCurrentIndex(kCustomPage);
  // The class name Add asks for; the custom page must be current for Add.
  ui.AnswerInput("TMyGrid");
  const int result = Run(parent, [&] {
    testing::WhenModal(
        [&](QWidget*) {
          // Waits until the registration window is active, so the typed keys reach its fields.
          EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
          EXPECT_EQ(Text(dialog.ClassUnknownLabel->text()), "Registering TMyGrid");
          QTest::keyClicks(dialog.AncestorName, "tdrawgrid");
          QTest::keyClicks(dialog.UnitName, "Mygrid");
          Click(dialog.OKBtn);
        },
        &parent);
    Click(parent.AddBtn);
    // The fixture's settings file was never written, so the new class is the only row.
    EXPECT_EQ(parent.CustomClassList->Lines(), std::vector<std::string>{"TMyGrid"});
    // The List view's names, copied in for the registration.
    EXPECT_EQ(testing::Items(dialog.AncestorName), ListViewClassNames());
    Click(parent.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  // The change reaches the settings file as the parent dialog closes.
  EXPECT_EQ(ReadFileContents(folder + "Tarnholt.ini"),
            "[Class.TMyGrid]\r\nAncestor=TDrawgrid\r\nUnit=Mygrid\r\n");

  // Cancelled, the registration gives nothing.
  const std::optional<RegistrationChoice> none = [&] {
    // Register shows the dialog modally for the given class; cancelled, it returns no value,
    // though the class it was asked about stays set.
    testing::WhenModal([&](QWidget*) { Click(dialog.CancelBtn); });
    return dialog.Register("TOther", "TEdit", "Other");
  }();
  EXPECT_FALSE(none.has_value());
  EXPECT_EQ(dialog.ClassToRegister, "TOther");
}

}  // namespace
}  // namespace tarnholt
