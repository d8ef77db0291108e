/*
 * Drives the file viewer over the editor fixture: each test writes a file into a folder of its
 * own, opens it with View, checks from steps run inside the modal window what the memo shows, and
 * ends the window through a button, a key or a menu item. Menu items are picked through the main
 * menu, print dialogs are answered by a WhenModal hook that prints to a PDF file, and file and
 * message prompts are answered by the scripted Ui, whose recorded calls are checked after the
 * window closes.
 */
#include "designer/editors/memo_file_view_dlg.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/form_converter.h"
#include "platform/qt/help_context.h"
#include "tests/designer/editors/editor_fixture.h"
#include "tests/platform/rtf_checks.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::EditorWindowTest;

// CRLF line endings, a brace comment, a quoted string and a line comment give the highlighter
// several kinds of text, and the memo's text is compared byte for byte with this, so the endings
// must come through unchanged.
constexpr char kUnit[] =
    "unit Clock;\r\n"
    "\r\n"
    "interface\r\n"
    "\r\n"
    "{ A clock }\r\n"
    "procedure Tick(var Count : Integer);\r\n"
    "\r\n"
    "implementation\r\n"
    "\r\n"
    "procedure Tick(var Count : Integer);\r\n"
    "begin\r\n"
    "  Count := Count + 1; // 'one more'\r\n"
    "end;\r\n"
    "\r\n"
    "end.\r\n";

// The names in the folders a conversion could leave a file in.
std::set<std::string> FilesIn(const std::vector<std::string>& folders) {
  // Full paths are collected, so comparing two snapshots shows any file created or removed in any
  // of the folders.
  std::set<std::string> names;
  for (const std::string& folder : folders)
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.insert(entry.path().string());
  return names;
}

// TMPDIR names Folder for the setting's lifetime.
class TemporaryFolderSetting {
 public:
  // The earlier value is kept, if there was one, so the destructor can put it back.
  explicit TemporaryFolderSetting(const std::string& folder) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderSetting() {
    // With no earlier value TMPDIR is removed rather than left set to the test folder.
    if (old_) ::setenv("TMPDIR", old_->c_str(), 1);
    else ::unsetenv("TMPDIR");
  }
  // Copying is deleted so only one object restores TMPDIR.
  TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
  TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

 private:
  // Empty when TMPDIR was not set before.
  std::optional<std::string> old_;
};

class FileViewerTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    folder = testing::MakeTempFolder();
  }

  // Views FileName; Steps run in the shown viewer and must end it.
  int View(const std::string& fileName, const std::function<void()>& steps) {
    // Set before Run, so the file named is the one the viewer opens when it is shown.
    viewer->ViewFileName = fileName;
    return Run(*viewer, steps);
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    testing::WriteFileBytes(folder + name, bytes);
    return folder + name;
  }

  // Goes through MainMenu1 and File1, so the item is reached as a user's pick would reach it.
  void Choose(QAction* item) { testing::ChooseMenuItem(viewer->MainMenu1, viewer->File1, item); }

  // Answers the print dialog, once it is up, with a PDF file to print to.
  void PrintToPdfWhenAsked(const std::string& pdf) {
    // Hooks the next modal window above the viewer. If it is a print dialog, its file name field
    // is overwritten with the PDF path and OK is clicked; any other window fails the expectation
    // and is left alone.
    testing::WhenModal(
        [pdf](QWidget* modal) {
          auto* dialog = qobject_cast<QPrintDialog*>(modal);
          EXPECT_NE(dialog, nullptr);
          if (dialog == nullptr) return;
          auto* fileName = dialog->findChild<QLineEdit*>("filename");
          fileName->selectAll();
          QTest::keyClicks(fileName, QString::fromStdString(pdf));
          Click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        },
        viewer.get());
  }

  std::string folder;
};

TEST_F(FileViewerTest, APascalFileShowsHighlightedWithTheCaretAtTheStart) {
  // A lowercase .pas and an uppercase .DPR, so both extensions are covered and the case of the
  // extension does not matter.
  for (const char* name : {"clock.pas", "CLOCK.DPR"}) {
    const std::string file = Write(name, kUnit);
    EXPECT_EQ(View(file, [&] {
                EXPECT_EQ(viewer->windowTitle().toStdString(), "View " + file);
                EXPECT_EQ(viewer->Memo1->Text(), kUnit);
                EXPECT_EQ(viewer->Memo1->Scheme(), SyntaxScheme::Pascal);
                EXPECT_FALSE(viewer->Memo1->WordWrap());
                EXPECT_TRUE(viewer->Memo1->isReadOnly());
                EXPECT_EQ(viewer->Memo1->SelStart(), 0);
                EXPECT_EQ(viewer->Focus().ActiveControl(), viewer->Memo1);
                Click(viewer->OKBtn);
              }),
              mrOk);
    // Closing clears the text.
    EXPECT_EQ(viewer->Memo1->Text(), "");
  }
}

TEST_F(FileViewerTest, AFormFileShowsAsTextMadeInMemory) {
  const std::string form = Write("passwd.dfm", testing::ReadFileBytes(testing::TestDataPath("generation/unit/passwd.dfm")));
  // Temporary files would go to a folder of this test's own.
  const std::string temp = testing::MakeTempFolder();
  // Points TMPDIR at the extra folder, so a temporary file made during conversion would show up in
  // the snapshot.
  const TemporaryFolderSetting tempSetting(temp);
  const std::vector<std::string> folders = {folder, temp};
  const std::set<std::string> before = FilesIn(folders);
  EXPECT_EQ(View(form, [&] {
              EXPECT_EQ(viewer->Memo1->Text(), ConvertFormFileToText(form));
              EXPECT_TRUE(viewer->Memo1->Text().starts_with("object "));
              EXPECT_EQ(viewer->Memo1->Scheme(), SyntaxScheme::Pascal);
              EXPECT_FALSE(viewer->Memo1->WordWrap());
              // Checked while the form is still shown, so a file removed only on closing would
              // still be caught.
              EXPECT_EQ(FilesIn(folders), before);
              QTest::keyClick(viewer->Memo1, Qt::Key_Escape);
            }),
            mrCancel);
  EXPECT_TRUE(errors.empty());

  // A file that is no form: the error is shown, the viewer stays open and
  // empty, and nothing is left behind either.
  const std::string broken = Write("broken.DFM", "this is no form file");
  const std::set<std::string> withBroken = FilesIn(folders);
  EXPECT_EQ(View(broken, [&] {
              // The error was reported while loading, yet the window still opened.
              EXPECT_EQ(errors.size(), 1u);
              EXPECT_TRUE(viewer->isVisible());
              EXPECT_EQ(viewer->Memo1->Text(), "");
              Click(viewer->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(FilesIn(folders), withBroken);

  // The return value is not checked; the second error names the path and the system's reason.
  View(folder + "missing.pas", [&] { Click(viewer->OKBtn); });
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "Cannot open file " + folder + "missing.pas: No such file or directory.");
}

TEST_F(FileViewerTest, OtherFilesWrapAsPlainTextAndPrintSo) {
  // A 300-character line makes word wrap matter; an .html file is neither Pascal nor a form, so it
  // is shown as plain text.
  const std::string page = Write("clock.html", "<html><body><p>" + std::string(300, 'x') + "</p></body></html>\r\n");
  const std::string pdf = folder + "page.pdf";
  EXPECT_EQ(View(page, [&] {
              EXPECT_TRUE(viewer->Memo1->WordWrap());
              EXPECT_EQ(viewer->Memo1->Scheme(), SyntaxScheme::PlainText);
              // No printer here: Print asks where to print first.
              PrintToPdfWhenAsked(pdf);
              Choose(viewer->Print1);
              // Printing leaves the screen's plain text scheme in place.
              EXPECT_EQ(viewer->Memo1->Scheme(), SyntaxScheme::PlainText);
              Choose(viewer->Exit1);
            }),
            mrCancel);
  EXPECT_TRUE(testing::ReadFileBytes(pdf).starts_with("%PDF"));
}

TEST_F(FileViewerTest, PrintGoesToThePrinterChosenInPrinterSetup) {
  const std::string unit = Write("clock.pas", kUnit);
  const std::string pdf = folder + "clock.pdf";
  View(unit, [&] {
    // Cancelled: nothing printed, and Print asks again.
    testing::WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }, viewer.get());
    Choose(viewer->Print1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    PrintToPdfWhenAsked(pdf);
    // Printer setup only chooses the printer; the check after it shows it prints nothing.
    Choose(viewer->Printersetup1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // Now Print prints at once, with the printing scheme, and the screen's comes back.
    Choose(viewer->Print1);
    // Printing changes the scheme for its run and the Pascal scheme is back afterwards.
    EXPECT_EQ(viewer->Memo1->Scheme(), SyntaxScheme::Pascal);
    Click(viewer->OKBtn);
  });
  EXPECT_TRUE(testing::ReadFileBytes(pdf).starts_with("%PDF"));
  // The chosen printer, with its output file, outlasts the view.
  EXPECT_EQ(viewer->Printer().outputFileName().toStdString(), pdf);
}

TEST_F(FileViewerTest, SaveAsRtfAndHtmlWriteTheHighlightedText) {
  const std::string unit = Write("clock.pas", kUnit);
  // Answers are used in order; the empty third one cancels the second RTF save.
  ui.AnswerFile(folder + "saved.rtf");
  ui.AnswerFile(folder + "saved.htm");
  ui.AnswerFile(std::nullopt);
  View(unit, [&] {
    Choose(viewer->SaveasRTF1);
    Choose(viewer->SaveasHTML1);
    Choose(viewer->SaveasRTF1);  // cancelled
    Click(viewer->OKBtn);
  });
  ASSERT_EQ(ui.Calls().size(), 3u);
  const FileRequest& rtfRequest = ui.Calls()[0].file;
  EXPECT_EQ(rtfRequest.title, "Name of RTF file to save");
  EXPECT_EQ(rtfRequest.filter, "Rich Text Format files (*.rtf)|*.rtf|All files (*.*)|*.*");
  EXPECT_EQ(rtfRequest.defaultExt, "rtf");
  // The suggested name is the viewed file's name with the new extension, in its folder.
  EXPECT_EQ(rtfRequest.fileName, folder + "clock.rtf");
  EXPECT_TRUE(rtfRequest.overwritePrompt);
  const FileRequest& htmlRequest = ui.Calls()[1].file;
  EXPECT_EQ(htmlRequest.title, "Name of HTML file to save");
  EXPECT_EQ(htmlRequest.filter, "HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*");
  EXPECT_EQ(htmlRequest.defaultExt, "htm");
  EXPECT_EQ(htmlRequest.fileName, folder + "clock.htm");
  EXPECT_TRUE(htmlRequest.overwritePrompt);

  const std::string rtf = testing::ReadFileBytes(folder + "saved.rtf");
  EXPECT_EQ(testing::RtfStructureFault(rtf), "");
  // The colour table holds more than black and white: the highlighting's colours.
  const std::size_t table = rtf.find("{\\colortbl ;");
  const std::string colours = rtf.substr(table, rtf.find('}', table) - table);
  // The table opens with the default entry, so four semicolons mean at least three colours besides
  // it.
  EXPECT_GE(std::count(colours.begin(), colours.end(), ';'), 4) << colours;
  EXPECT_NE(rtf.find("implementation"), std::string::npos);
  EXPECT_NE(rtf.find("\\cf"), std::string::npos);
  const std::string html = testing::ReadFileBytes(folder + "saved.htm");
  EXPECT_NE(html.find("<title>saved.htm</title>"), std::string::npos);
  EXPECT_NE(html.find("color:"), std::string::npos);
  EXPECT_NE(html.find("implementation"), std::string::npos);
  // The file was written under the name answered, not under the suggested one.
  EXPECT_FALSE(std::filesystem::exists(folder + "clock.rtf"));
}

TEST_F(FileViewerTest, CopySelectionNeedsASelectionAndEndsTheView) {
  const std::string unit = Write("clock.pas", kUnit);
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(View(unit, [&] {
              Click(viewer->CopyBtn);
              EXPECT_TRUE(viewer->isVisible());
              // Queued so it runs from the event loop after the first click and its message have
              // been handled; Shift+End from the caret at 0 selects the first line, and the second
              // Copy copies it and closes with mrOk.
              QTimer::singleShot(0, [&] {
                QTest::keyClick(viewer->Memo1, Qt::Key_End, Qt::ShiftModifier);
                Click(viewer->CopyBtn);
              });
            }),
            mrOk);
  EXPECT_EQ(QApplication::clipboard()->text(), "unit Clock;");
  ASSERT_EQ(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].message.text, "No text is selected");
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Information);
  EXPECT_EQ(ui.Calls()[0].message.buttons, unsigned{mbOK});
}

TEST_F(FileViewerTest, LayoutMenuAndHelp) {
  TMemoFileViewDlg& dlg = *viewer;
  dlg.EnsureControls();
  QStringList items;
  for (QAction* action : dlg.File1->actions())
    items << (action->isSeparator() ? "-" : action->objectName() + " " + action->text());
  EXPECT_EQ(items, (QStringList{"SaveasRTF1 Save as &RTF...", "SaveasHTML1 Save as &HTML...", "-",
                                "Print1 &Print", "Printersetup1 P&rinter setup...", "Exit1 E&xit"}));
  EXPECT_EQ(dlg.Exit1->shortcut().toString(), "Alt+F4");
  EXPECT_EQ(dlg.File1->title(), "&File");
  EXPECT_EQ(dlg.CopyBtn->text(), "&Copy selection to clipboard + exit");
  EXPECT_EQ(HelpContextOf(&dlg), 201);
  Click(dlg.HelpBtn);
  // Help opens topic 201 in the application help file set by the fixture.
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 201)});

  dlg.show();
  EXPECT_EQ(dlg.ClientArea->size(), QSize(579, 321));
  // The memo fills the width and ends 20 above the buttons: 321 + 46 - 85 - 20 = 262 high.
  EXPECT_EQ(dlg.Memo1->geometry(), QRect(0, 0, 579, 321 + 46 - 85 - 20));
  // The menu's height is added so the area below the menu is 500 high.
  dlg.resize(700, 500 + dlg.MainMenu1->height());
  QApplication::processEvents();
  // The buttons keep a fixed distance from the bottom: 500 + 46 - 85 = 461, and the memo then ends
  // at 441.
  EXPECT_EQ(dlg.OKBtn->y(), 500 + 46 - 85);
  EXPECT_EQ(dlg.CopyBtn->y(), dlg.OKBtn->y());
  EXPECT_EQ(dlg.HelpBtn->y(), dlg.OKBtn->y());
  EXPECT_EQ(dlg.Memo1->geometry(), QRect(0, 0, 700, dlg.OKBtn->y() - 20));
  dlg.hide();
}

}  // namespace
}  // namespace tarnholt
