// The property editor unit, the documentation and the printed interface.

#include <Qsci/qsciprinter.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "designer/commands/menu_actions.h"
#include "generation/property_editor_unit.h"
#include "platform/desktop_opener.h"
#include "platform/qt/cp1252.h"
#include "tests/designer/commands/menu_actions_fixture.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::MenuActionsTest;
using testing::Question;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// The editor kind without a form of its own that the tests choose.
constexpr int kDialogEditorKind = 1;

// Items are numbered from 1 to Count. Returns a reference so tests change the definition in place,
// and throws when there is no such item, which gtest reports as a failure.
ItemDef& ItemNamed(const std::string& name) {
  for (int i = 1; i <= CurrentDef->Count; ++i)
    if (ItemName(CurrentDef->Item(i)) == name) return CurrentDef->Item(i);
  throw std::runtime_error("no item " + name);
}

// Stores unit in EC and editorClass in EU of the named property's editor.
void AskEditor(const std::string& property, const char* unit, const char* editorClass) {
  EditorDef& editor = ItemNamed(property).Prop.Editor;
  editor.EC = unit;
  editor.EU = editorClass;
}

class PropertyEditorsTest : public MenuActionsTest {
 protected:
  // The list choosers shown so far, in order of display.
  std::vector<ListChoiceRequest> Lists() const {
    std::vector<ListChoiceRequest> lists;
    for (const testing::UiCall& call : ui.Calls())
      if (call.kind == testing::UiCall::Kind::ChooseFromList) lists.push_back(call.list);
    return lists;
  }
  // Files are proposed in the target folder that the fixture set up.
  std::string Proposed(const std::string& name) const { return folder + name; }
};

// DefEdit set on its own, with no unit or class, counts as no request.
TEST_F(PropertyEditorsTest, NoneRequested) {
  // The default-editor flag alone asks for nothing.
  ItemNamed("Zeta").Prop.Editor.DefEdit = true;
  ui.AnswerMessage(mrOk);
  actions->PropEditCode1Click();
  EXPECT_EQ(Boxes(), (std::vector<Box>{Inform(
                         "No custom property editors have been requested in this component "
                         "definition.  Select a property and press the >>> button to request a "
                         "custom property editor for it.",
                         kGenerateEditorsCaption)}));
}

// Two editors whose units differ only in case form one unit. The queued answers are: Yes to the
// place question, a kind for each of the two editors, then OK to the written message.
TEST_F(PropertyEditorsTest, OneUnitWhateverItsCaseIsWrittenWhereTheDeveloperSays) {
  AskEditor("Zeta", "MyEditors", "TZetaEditor");
  AskEditor("Alpha", "myeditors", "TAlphaEditor");
  // Left over from an editor that was turned back into the default one: still asked for.
  ItemNamed("Alpha").Prop.Editor.DefEdit = true;
  ui.AnswerMessage(mrYes);
  ui.AnswerList(kDialogEditorKind);
  ui.AnswerList(kDialogEditorKind);
  ui.AnswerMessage(mrOk);
  actions->PropEditCode1Click();
  // No unit to choose; the file takes the first property's unit name, in lower case.
  const std::string unit = Proposed("myeditors.pas");
  EXPECT_EQ(Boxes(), (std::vector<Box>{
                         Question("Place property editor code in " + unit + "?", kGenerateEditorsCaption),
                         Inform("Property editor code written to " + unit + ".", kGenerateEditorsCaption)}));
  ASSERT_EQ(Lists().size(), 2u);
  EXPECT_EQ(Lists()[0].caption, kEditorKindCaption);
  testing::ExpectMatchesGolden(ReadFileBytes(unit), "designer/commands/golden/myeditors.pas");
  // Nothing is recorded in sorts for this command.
  EXPECT_TRUE(sorts.empty());  // the editor unit leaves the items' order alone
  EXPECT_EQ(CurrentDef->MainInfo.TargetDir.str(), folder);
}

// Three editors in two units, since ZetaEditors and zetaeditors differ only in case. The first run
// is cancelled at the unit chooser and asks nothing more. The second picks index 1, ZetaEditors,
// from the sorted list.
TEST_F(PropertyEditorsTest, TheUnitIsChosenAmongSeveral) {
  AskEditor("Zeta", "ZetaEditors", "TZetaEditor");
  AskEditor("Alpha", "AlphaEdit", "TAlphaEditor");
  AskEditor("Cells", "zetaeditors", "TCellsEditor");
  ui.AnswerList(std::nullopt);  // Cancel
  ui.AnswerList(1);
  ui.AnswerMessage(mrYes);
  ui.AnswerList(kDialogEditorKind);
  ui.AnswerList(kDialogEditorKind);
  ui.AnswerMessage(mrOk);
  actions->PropEditCode1Click();
  ASSERT_EQ(Lists().size(), 1u);
  // After the cancelled chooser no message was shown and nothing else was asked.
  EXPECT_TRUE(Boxes().empty());

  actions->PropEditCode1Click();
  const std::vector<ListChoiceRequest> lists = Lists();
  ASSERT_EQ(lists.size(), 4u);
  // The chooser is the same both times: units sorted, the first preselected and help context 360.
  for (const ListChoiceRequest& chooser : {lists[0], lists[1]}) {
    EXPECT_EQ(chooser.caption, kGenerateEditorsCaption);
    EXPECT_EQ(chooser.label, "Select property editor unit to generate:");
    EXPECT_EQ(chooser.items, (std::vector<std::string>{"AlphaEdit", "ZetaEditors"}));
    EXPECT_EQ(chooser.selected, 0);
    EXPECT_EQ(chooser.helpContext, 360);
  }
  // Each editor of the chosen unit gets its own kind list, in the order the properties were asked.
  EXPECT_EQ(lists[2].label, "Select editor type for TZetaEditor");
  EXPECT_EQ(lists[3].label, "Select editor type for TCellsEditor");
  const std::string unit = Proposed("zetaeditors.pas");
  EXPECT_EQ(Boxes(), (std::vector<Box>{
                         Question("Place property editor code in " + unit + "?", kGenerateEditorsCaption),
                         Inform("Property editor code written to " + unit + ".", kGenerateEditorsCaption)}));
  EXPECT_TRUE(std::filesystem::exists(Proposed("zetaeditors.pas")));
}

// The proposed file already exists, so the place question carries the extra note. Each case
// follows one path through the question, the file dialog and the kind list.
TEST_F(PropertyEditorsTest, ThePlaceQuestionsPaths) {
  AskEditor("Zeta", "MyEditors", "TZetaEditor");
  const std::string proposed = Proposed("myeditors.pas");
  WriteFileBytes(proposed, "the developer's own unit");
  const std::string question = "Place property editor code in " + proposed +
                               "?\n\nThe file already exists.";
  const std::string elsewhere = folder + "Other Editors.PAS";
  struct Case {
    const char* name;
    std::vector<int> messages;
    std::vector<std::optional<std::string>> files;
    bool kindChosen;
    std::string written;  // empty: no file touched
  };
  const Case cases[] = {
      {"closed", {mrCancel}, {}, false, ""},
      {"no, then cancel", {mrNo}, {std::nullopt}, false, ""},
      {"yes, kind cancelled", {mrYes}, {}, false, ""},
      {"no, another file", {mrNo}, {elsewhere}, true, elsewhere},
      {"yes", {mrYes}, {}, true, proposed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh ScriptedUi per case, so Boxes and FileDialogs see only this case's calls.
    ui = testing::ScriptedUi();
    for (const int answer : c.messages) ui.AnswerMessage(answer);
    for (const auto& file : c.files) ui.AnswerFile(file);
    // A kind is asked after Yes, or after No followed by a chosen file. For example, "no, then
    // cancel" has files {nullopt}, so no kind is asked, and "closed" has no files at all.
    const bool asksKind = c.messages[0] == mrYes || (!c.files.empty() && c.files[0]);
    if (asksKind) ui.AnswerList(c.kindChosen ? std::optional<int>(kDialogEditorKind) : std::nullopt);
    // An OK is queued only when a file gets written, for the message that reports it.
    if (!c.written.empty()) ui.AnswerMessage(mrOk);
    actions->PropEditCode1Click();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], Question(question, kGenerateEditorsCaption));
    if (!c.files.empty()) {
      const FileRequest dialog = FileDialogs().at(0);
      EXPECT_EQ(dialog.title, "Name of code file to generate");
      EXPECT_EQ(dialog.filter, "Pascal files (*.pas)|*.pas|All files (*.*)|*.*");
      EXPECT_EQ(dialog.defaultExt, "pas");
      EXPECT_EQ(dialog.fileName, "myeditors.pas");
      EXPECT_EQ(dialog.initialDir, CurrentSettings.DefaultTargetDir);
      // The save dialog itself raises no overwrite question.
      EXPECT_FALSE(dialog.overwritePrompt);
    }
    // Every question comes before a file is touched.
    EXPECT_EQ(ReadFileBytes(proposed) == "the developer's own unit", c.written != proposed);
    if (!c.written.empty()) {
      EXPECT_TRUE(ReadFileBytes(c.written).starts_with("{ ****"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(elsewhere));
    }
  }
}

// Each case sets Codeview and checks what follows the written unit. cvAsk asks to view it,
// cvAlwaysShow shows the viewer without asking, cvNeverShow only informs, and 3 leads to no
// message and no viewer.
TEST_F(PropertyEditorsTest, WhatFollowsByTheCodeviewSetting) {
  AskEditor("Zeta", "MyEditors", "TZetaEditor");
  const std::string unit = Proposed("myeditors.pas");
  const std::string written = "Property editor code written to " + unit + ".";
  struct Case {
    int codeview;
    std::vector<int> answers;  // after the place question and the kind
    std::vector<Box> boxes;    // after the place question
    bool viewed;
  };
  const Case cases[] = {
      {cvAsk, {mrYes}, {Question(written + "\n\nDo you want to view it now?", kGenerateEditorsCaption)}, true},
      {cvAsk, {mrNo}, {Question(written + "\n\nDo you want to view it now?", kGenerateEditorsCaption)}, false},
      {cvAlwaysShow, {}, {}, true},
      {cvNeverShow, {mrOk}, {Inform(written, kGenerateEditorsCaption)}, false},
      {3, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codeview);
    ui = testing::ScriptedUi();
    ui.AnswerMessage(mrYes);
    ui.AnswerList(kDialogEditorKind);
    for (const int answer : c.answers) ui.AnswerMessage(answer);
    CurrentSettings.Codeview = c.codeview;
    std::string shown;
    // Armed before the command runs, so the viewer's modal loop is answered; clicking OK closes it
    // and lets the command return.
    if (c.viewed)
      WhenShown([&](QWidget*) {
        shown = Cp1252FromQString(viewer->windowTitle());
        Click(viewer->OKBtn);
      });
    actions->PropEditCode1Click();
    const std::vector<Box> boxes = Boxes();
    // The place question is skipped; only the messages after it are compared.
    EXPECT_EQ(std::vector<Box>(boxes.begin() + 1, boxes.end()), c.boxes);
    EXPECT_EQ(shown, c.viewed ? "View " + unit : "");
  }
}

class DocumentationTest : public MenuActionsTest {
 protected:
  // Runs the command: the save dialog answers File, the reader dialog is
  // answered through its own buttons by Steps.
  void Generate(std::optional<std::string> file, const std::function<void()>& steps) {
    // A nullopt answer cancels the save dialog.
    ui.AnswerFile(std::move(file));
    // With no steps, the command is expected to stop at the save dialog, so no modal handler is
    // armed.
    if (steps) WhenShown([steps](QWidget*) { steps(); });
    actions->Documentation1Click();
  }
  void Choose(QRadioButton* reader) {
    QTest::mouseClick(reader, Qt::LeftButton, {}, QPoint(6, reader->height() / 2));
    // Confirms the click landed on the button before OK is pressed.
    EXPECT_TRUE(reader->isChecked());
    Click(textKind->OKBtn);
  }
};

// The application developer sees only public members, the descendant developer public and
// protected ones, and the component developer all three.
TEST_F(DocumentationTest, EachReaderSeesTheItemsOfTheirScopes) {
  // The methods Value, Paint and Odd are public, protected and private.
  struct Case {
    // A pointer to member, so one case table can pick a button from the dialog that SetUp created.
    QRadioButton* TTextKindDlg::*reader;
    const char* file;
    bool protectedShown;
    bool privateShown;
  };
  const Case cases[] = {
      {&TTextKindDlg::ApplicationDeveloperRadioBtn, "Gauge Users.HTML", false, false},
      {&TTextKindDlg::DescendantDeveloperRadioBtn, "descendants.htm", true, false},
      {&TTextKindDlg::ComponentDeveloperRadioBtn, "own.html", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string page = folder + c.file;
    Generate(page, [&] { Choose(textKind.get()->*c.reader); });
    const std::string html = ReadFileBytes(page);
    EXPECT_NE(html.find("Value"), std::string::npos);
    EXPECT_EQ(html.find("Paint") != std::string::npos, c.protectedShown);
    EXPECT_EQ(html.find("Odd") != std::string::npos, c.privateShown);
    // The page opens on the desktop under the name as chosen.
    EXPECT_EQ(desktop.opened.back(), page);
  }
  testing::ExpectMatchesGolden(ReadFileBytes(folder + "Gauge Users.HTML"),
                               "designer/commands/golden/gauges2_users.html");
  // Each of the three pages sorted the items once.
  EXPECT_EQ(sorts.size(), 3u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DocumentationTest, TheDialogsKeepTheirLastChoiceAndCancelEndsTheCommand) {
  // Cancelled at the save dialog: the reader dialog is never shown and nothing is written.
  Generate(std::nullopt, nullptr);
  const FileRequest dialog = FileDialogs().at(0);
  EXPECT_EQ(dialog.title, "Name of HTML file to generate");
  EXPECT_EQ(dialog.filter, "HTML files (*.html, *.htm)|*.html;*.htm|All files (*.*)|*.*");
  EXPECT_EQ(dialog.defaultExt, "html");
  // An existing page is replaced only after the dialog's question.
  EXPECT_TRUE(dialog.overwritePrompt);

  // The first time the reader is this component's developer.
  bool firstChoice = false;
  Generate(folder + "first.html", [&] {
    EXPECT_EQ(Cp1252FromQString(textKind->windowTitle()), "Generate documentation");
    firstChoice = textKind->ComponentDeveloperRadioBtn->isChecked();
    Choose(textKind->DescendantDeveloperRadioBtn);
  });
  EXPECT_TRUE(firstChoice);

  // Then the last one; Cancel writes nothing.
  bool keptChoice = false;
  Generate(folder + "second.html", [&] {
    keptChoice = textKind->DescendantDeveloperRadioBtn->isChecked();
    Click(textKind->CancelBtn);
  });
  EXPECT_TRUE(keptChoice);
  EXPECT_FALSE(std::filesystem::exists(folder + "second.html"));
  // The save dialog shows the last file chosen.
  EXPECT_EQ(FileDialogs().at(2).fileName, folder + "first.html");
  // The cancelled second page was never opened.
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{folder + "first.html"}));

  // Help shows the reader dialog's topic.
  Generate(folder + "third.html", [&] {
    Click(textKind->HelpBtn);
    Click(textKind->CancelBtn);
  });
  // Help asks for topic 362 in the application help file.
  EXPECT_EQ(help.requests, (std::vector<testing::HelpRequest>{testing::TopicRequest(
                               CurrentSettings.ApplicationHelpFile, 362)}));

  // A page that cannot be opened is reported and nothing is sorted.
  ui.AnswerMessage(mrOk);
  sorts.clear();
  // The folder gone/ does not exist, so the page cannot be created; the box carries no caption.
  Generate(folder + "gone/page.html", [&] { Click(textKind->OKBtn); });
  EXPECT_EQ(Boxes().back(),
            Inform("Could not open " + folder + "gone/page.html: No such file or directory", ""));
  EXPECT_TRUE(sorts.empty());
}

TEST_F(DocumentationTest, APageTheDesktopCannotOpenIsReportedWithItsPath) {
  // The desktop's opener is a program that fails.
  const std::string bin = MakeFolder("bin/");
  WriteFileBytes(bin + "xdg-open", "#!/bin/sh\nexit 3\n");
  // owner_all includes execute permission, so the shell script can be run.
  std::filesystem::permissions(bin + "xdg-open", std::filesystem::perms::owner_all);
  const testing::ScopedEnv path("PATH", bin);
  XdgDesktopOpener opener;
  actions->Desktop = &opener;
  const std::string page = folder + "Gauge.html";
  ui.AnswerMessage(mrOk);
  Generate(page, [&] { Choose(textKind->ApplicationDeveloperRadioBtn); });
  EXPECT_EQ(Boxes(), (std::vector<Box>{Inform(
                         "The desktop could not open " + page + " (xdg-open: exit code 3).",
                         "Generate documentation")}));
  // The page is written before the desktop is asked to open it, so it survives the failure.
  EXPECT_TRUE(ReadFileBytes(page).starts_with("<HTML>"));
}

class PrintTest : public MenuActionsTest {
 protected:
  // Answers the print dialog, once it is up, with a PDF file to print to.
  void PrintToPdfWhenAsked(const std::string& pdf) {
    // Fills the dialog's line edit named "filename" with the PDF path, replacing any text there,
    // then presses OK.
    testing::WhenModal([pdf](QWidget* modal) {
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(Cp1252FromQString(dialog->windowTitle()), "Printer setup");
      auto* fileName = dialog->findChild<QLineEdit*>("filename");
      fileName->selectAll();
      QTest::keyClicks(fileName, QString::fromStdString(pdf));
      Click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
  }
  // Returns the text of the PDF through pdftotext, or an empty string when the tool fails or is
  // missing, in which case callers skip the text checks; the quotes keep paths with spaces whole.
  static std::string PdfText(const std::string& pdf) {
    const std::string text = pdf + ".txt";
    if (std::system(("pdftotext -layout '" + pdf + "' '" + text + "' 2>/dev/null").c_str()) != 0)
      return "";
    return ReadFileBytes(text);
  }
};

TEST_F(PrintTest, TheInterfaceGoesToThePrinterChosenInSetup) {
  const std::string pdf = folder + "interface.pdf";
  // No printer yet: Print asks where to print first; cancelled, nothing happens.
  testing::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  actions->Printcomponentdefinition1Click();
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(sorts.empty());

  PrintToPdfWhenAsked(pdf);
  // Setup only chooses the printer; nothing is printed until Print.
  actions->Printersetup1Click();
  EXPECT_FALSE(std::filesystem::exists(pdf));
  actions->Printcomponentdefinition1Click();
  EXPECT_TRUE(ReadFileBytes(pdf).starts_with("%PDF"));
  // The job is named after the class: "Tarnholt - " followed by TGauge2.
  EXPECT_EQ(Cp1252FromQString(actions->Printer().docName()), "Tarnholt - TGauge2");
  // Printing sorts the items as generating does.
  ASSERT_EQ(sorts.size(), 1u);
  if (const std::string text = PdfText(pdf); !text.empty()) {
    EXPECT_NE(text.find("unit Gauges2;"), std::string::npos);
    EXPECT_NE(text.find("TGauge2 = class(TGraphicControl)"), std::string::npos);
    // Only the interface section is printed.
    EXPECT_EQ(text.find("implementation"), std::string::npos);
  }

  // The job's title holds 100 characters.
  CurrentDef->MainInfo.NewClassName = std::string(120, 'T');
  actions->Printcomponentdefinition1Click();
  EXPECT_EQ(actions->Printer().docName().size(), 100);
}

}  // namespace
}  // namespace tarnholt
