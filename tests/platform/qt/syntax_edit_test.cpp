/*
 * Drives a SyntaxEdit inside a shown, active QMainWindow whose Edit menu takes over Ctrl+V and
 * Ctrl+Z. The tests cover text that crosses as Windows-1252 with CR LF breaks, typing, undo, tabs,
 * auto-indent and read-only mode. They also cover which keys reach the window, clipboard text and
 * RTF, character positions, Ctrl+J code templates, loading and saving files, the highlighting
 * schemes with their RTF and HTML export, and printing. Each test gets a fresh window; the editor
 * belongs to it once it is the central widget.
 */
#include "platform/qt/syntax_edit.h"

#include <gtest/gtest.h>

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "platform/html_export.h"
#include "platform/line_writer.h"
#include "platform/qt/code_template_popup.h"
#include "platform/rtf_export.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/platform/rtf_checks.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

class SyntaxEditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  // An editor in a shown, active window, so that keys reach it as they
  // would a user's, shortcuts of the window's menu included: its Edit menu
  // binds Ctrl+V and Ctrl+Z as the editor windows do.
  void SetUp() override {
    QMenu* menu = window_.menuBar()->addMenu("&Edit");
    // The counters show that a shortcut reached the window's menu rather than the editor.
    menu->addAction("&Paste", QKeySequence("Ctrl+V"), [this] { ++pastes_; });
    menu->addAction("&Undo", QKeySequence("Ctrl+Z"), [this] { ++undos_; });
    window_.resize(500, 300);
    window_.setCentralWidget(edit_);
    window_.show();
    window_.activateWindow();
    // Key events from QTest are only routed through window shortcuts once the window is active, so
    // the test stops here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus();
  }

  // The popup that Ctrl+J opened, if any.
  static QTreeWidget* TemplatePopup() {
    // Returns null when no popup is open or the open one is not a tree widget.
    return qobject_cast<QTreeWidget*>(QApplication::activePopupWidget());
  }

  static std::vector<std::string> PopupNames(QTreeWidget* popup) {
    std::vector<std::string> names;
    for (int i = 0; i < popup->topLevelItemCount(); ++i)
      names.push_back(popup->topLevelItem(i)->text(0).toStdString());
    return names;
  }

  QMainWindow window_;
  // Created with new because setCentralWidget in SetUp hands it to window_, which deletes it.
  SyntaxEdit* edit_ = new SyntaxEdit;
  int pastes_ = 0;
  int undos_ = 0;
};

TEST_F(SyntaxEditTest, TextCrossesAsWindows1252WithCrLfBreaks) {
  // LF, CR LF and a lone CR each make one break, and Text gives every break back as CR LF; bytes
  // 0x80 and 0xE9 pass through unchanged.
  edit_->SetText("a\nb\r\nc\rd\x80\xe9");
  EXPECT_EQ(edit_->Text(), "a\r\nb\r\nc\r\nd\x80\xe9");
  EXPECT_EQ(edit_->Lines(), (std::vector<std::string>{"a", "b", "c", "d\x80\xe9"}));
  EXPECT_EQ(edit_->Line(3), "d\x80\xe9");
  // A paragraph break written as LF CR holds as an empty line.
  edit_->SetText("x\n\ry");
  EXPECT_EQ(edit_->Lines(), (std::vector<std::string>{"x", "", "y"}));

  // The sets include none, a trailing empty line and only empty lines; each must come back
  // exactly, and SetLines must leave the editor unmodified with no undo history.
  const std::vector<std::vector<std::string>> lineSets = {
      {}, {"one"}, {"one", "two"}, {"one", ""}, {"", ""}, {"a", "", "b"}, {"\t\x93quoted\x94"}};
  for (const auto& lines : lineSets) {
    edit_->SetLines(lines);
    EXPECT_EQ(edit_->Lines(), lines);
    EXPECT_EQ(edit_->LineCount(), static_cast<int>(lines.size()));
    EXPECT_FALSE(edit_->Modified());
    EXPECT_FALSE(edit_->CanUndo());
  }
}

TEST_F(SyntaxEditTest, TypingMarksModifiedAndUndoTakesItBack) {
  edit_->SetLines({"begin", "end;"});
  // Position 5 is the end of "begin".
  edit_->SetSelStart(5);
  QTest::keyClicks(edit_, " x");
  EXPECT_EQ(edit_->Line(0), "begin x");
  EXPECT_TRUE(edit_->Modified());
  EXPECT_TRUE(edit_->CanUndo());
  edit_->Undo();
  EXPECT_EQ(edit_->Lines(), (std::vector<std::string>{"begin", "end;"}));
  EXPECT_FALSE(edit_->Modified());  // back where the text was loaded
  EXPECT_FALSE(edit_->CanUndo());

  // A SetLine from the program is an edit like typing: it marks the text modified and can be
  // undone.
  edit_->SetLine(1, edit_->Line(1) + " ");
  EXPECT_EQ(edit_->Lines(), (std::vector<std::string>{"begin", "end; "}));
  EXPECT_TRUE(edit_->Modified());
  // ClearModified resets only the flag; the undo history stays.
  edit_->ClearModified();
  EXPECT_FALSE(edit_->Modified());
  EXPECT_TRUE(edit_->CanUndo());

  QTest::keyClick(edit_, Qt::Key_End, Qt::ControlModifier);
  // Ctrl+End puts the caret after "end; ". With auto-indent on, the second Return copies the two
  // leading blanks of "  y", so "z" lands in column 2.
  QTest::keyClick(edit_, Qt::Key_Return);  // auto-indent off: no blanks carried
  edit_->SetAutoIndent(true);
  QTest::keyClicks(edit_, "  y");
  QTest::keyClick(edit_, Qt::Key_Return);
  QTest::keyClicks(edit_, "z");
  EXPECT_EQ(edit_->Text(), "begin\r\nend; \r\n  y\r\n  z");
}

TEST_F(SyntaxEditTest, TabGoesToTheNextTabColumnWithBlanksOrATabCharacter) {
  edit_->SetTabToColumn(true);
  // "ab" leaves the caret in column 2, and Tab fills columns 2 and 3 with blanks so "c" starts at
  // the next tab column, 4; with the option off, Tab inserts a tab character.
  QTest::keyClicks(edit_, "ab");
  QTest::keyClick(edit_, Qt::Key_Tab);
  QTest::keyClicks(edit_, "c");
  EXPECT_EQ(edit_->Text(), "ab  c");
  edit_->SetTabToColumn(false);
  QTest::keyClick(edit_, Qt::Key_Tab);
  EXPECT_EQ(edit_->Text(), "ab  c\t");
}

TEST_F(SyntaxEditTest, ReadOnlyStopsTheUserButNotTheProgram) {
  edit_->SetReadOnly(true);
  edit_->SetText("shown");
  // These keys are ignored, and the program's SetLine still replaces the text.
  QTest::keyClicks(edit_, "typed");
  edit_->SetLine(0, "changed");
  EXPECT_EQ(edit_->Text(), "changed");
  EXPECT_TRUE(edit_->isReadOnly());
}

TEST_F(SyntaxEditTest, PasteAndUndoKeysRunTheWindowsCommandsInstead) {
  edit_->SetText("abc");
  edit_->SetSelStart(3);
  QTest::keyClicks(edit_, "d");
  QApplication::clipboard()->setText("pasted");
  // Both keys run the menu's commands, bumping the counters, while the text stays "abcd".
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pastes_, 1);
  EXPECT_EQ(undos_, 1);
  QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);  // bound to nothing now
  EXPECT_EQ(edit_->Text(), "abcd");

  // The commands call the editor's own paste and undo.
  edit_->Paste();
  EXPECT_EQ(edit_->Text(), "abcdpasted");
  // The first Undo removes the paste, the second the typed "d".
  edit_->Undo();
  edit_->Undo();
  EXPECT_EQ(edit_->Text(), "abc");
  EXPECT_TRUE(SyntaxEdit::CanPaste());
  QApplication::clipboard()->clear();
  // CanPaste is static and reads the clipboard, so clearing it turns the answer to false.
  EXPECT_FALSE(SyntaxEdit::CanPaste());
}

// Counts the Esc presses that reach the object it watches.
class EscapeCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      ++count;
    // Returning false lets every event go on, so the counter only watches.
    return false;
  }
  int count = 0;
};

TEST_F(SyntaxEditTest, EscGoesOnToTheWindow) {
  EscapeCounter counter;
  window_.installEventFilter(&counter);
  edit_->SetText("abc");
  // The editor must not swallow Esc: the press goes on to the window's filter, and the text is
  // untouched.
  QTest::keyClick(edit_, Qt::Key_Escape);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(edit_->Text(), "abc");
  window_.removeEventFilter(&counter);
}

TEST_F(SyntaxEditTest, SelectionCommandsAndTheClipboardAsTextAndRtf) {
  edit_->SetScheme(SyntaxScheme::Pascal);
  edit_->SetText("begin\r\n  Caf\xe9 := 1;\r\nend;");
  edit_->SelectAll();
  EXPECT_EQ(edit_->SelStart(), 0);
  // 25 counts characters with each break as two: "begin" 5, break 2, "  Caf\xe9 := 1;" 12, break
  // 2, "end;" 4.
  EXPECT_EQ(edit_->SelLength(), 25);
  edit_->setSelection(0, 0, 0, 5);
  EXPECT_EQ(edit_->SelText(), "begin");

  // The window's menu does not bind Ctrl+C, so the editor copies. The copy puts plain text and
  // text/rtf on the clipboard, and the RTF carries the Pascal keyword in bold.
  QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  EXPECT_EQ(copied->text(), "begin");
  const std::string rtf = copied->data("text/rtf").toStdString();
  EXPECT_EQ(testing::RtfStructureFault(rtf), "");
  EXPECT_NE(rtf.find("{\\b begin}"), std::string::npos) << rtf;

  edit_->setSelection(1, 2, 1, 6);
  edit_->Cut();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Café"));
  EXPECT_NE(QApplication::clipboard()->mimeData()->data("text/rtf").indexOf("Caf\\'e9"), -1);
  EXPECT_EQ(edit_->Line(1), "   := 1;");
  edit_->setSelection(1, 0, 1, 3);
  edit_->DeleteSelection();
  EXPECT_EQ(edit_->Line(1), ":= 1;");
  EXPECT_EQ(edit_->SelLength(), 0);

  edit_->PasteText("x\r\n\ty");
  EXPECT_EQ(edit_->Lines(), (std::vector<std::string>{"begin", "x", "\ty:= 1;", "end;"}));
}

// What the windows' word at the caret asks: the caret's position, its line and
// where that line starts, counted in characters with a line break as two.
TEST_F(SyntaxEditTest, PositionsCountCharactersAsAnEditControlDoes) {
  edit_->SetText("\x80\xe9 ab\r\n  Canvas.Brush\r\n\r\nx");
  const struct {
    int position, line, lineStart;
  } cases[] = {{0, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 1, 7}, {21, 1, 7}, {23, 2, 23}, {25, 3, 25}, {26, 3, 25}};
  for (const auto& c : cases) {
    EXPECT_EQ(edit_->LineFromPosition(c.position), c.line) << c.position;
    EXPECT_EQ(edit_->LineStart(edit_->LineFromPosition(c.position)), c.lineStart) << c.position;
  }
  // A line past the last gives -1.
  EXPECT_EQ(edit_->LineStart(4), -1);

  edit_->SetSelStart(15);  // on the point between the two identifiers
  EXPECT_EQ(edit_->SelStart(), 15);
  QTest::keyClick(edit_, Qt::Key_End);
  // End goes to 21, the end of "  Canvas.Brush".
  EXPECT_EQ(edit_->SelStart(), 21);
  QTest::keyClick(edit_, Qt::Key_Up);
  QTest::keyClick(edit_, Qt::Key_Home);
  EXPECT_EQ(edit_->SelStart(), 0);
  QTest::keyClick(edit_, Qt::Key_End);
  EXPECT_EQ(edit_->SelStart(), 5);  // two characters of two bytes each before it
}

TEST_F(SyntaxEditTest, CtrlJOffersMatchingTemplatesAndTheChosenOneReplacesTheWord) {
  // Each template has a name, a description for the popup and the code to insert, where a bar
  // marks the caret's place and is removed.
  edit_->CodeTemplates() = {
      {"begin", "begin...end", "begin\r\n|\r\nend;"},
      {"Width", "property Width : Integer", "Width"},
      {"WriteData", "procedure WriteData(Writer : TWriter)", "WriteData(Writer : TWriter)"},
  };
  edit_->SetText("procedure X;\r\n  W");
  edit_->SetSelStart(17);
  QTest::keyClick(edit_, Qt::Key_J, Qt::ControlModifier);
  QTreeWidget* popup = TemplatePopup();
  ASSERT_NE(popup, nullptr);
  // Only names beginning with the word before the caret are offered, in stored order; the second
  // column shows the description.
  EXPECT_EQ(PopupNames(popup), (std::vector<std::string>{"Width", "WriteData"}));
  EXPECT_EQ(popup->topLevelItem(1)->text(1), "procedure WriteData(Writer : TWriter)");
  QTest::keyClick(popup, Qt::Key_Down);
  // Down moves to WriteData, and Return closes the popup and puts the code in place of "W".
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(TemplatePopup(), nullptr);
  EXPECT_EQ(edit_->Line(1), "  WriteData(Writer : TWriter)");
  QTest::keyClicks(edit_, ";");  // no bar: the caret is after the code
  EXPECT_EQ(edit_->Line(1), "  WriteData(Writer : TWriter);");

  // The later lines of the code line up under the first; the bar goes.
  QTest::keyClick(edit_, Qt::Key_Return);
  // Auto-indent is off in this test, so the blanks are typed. The match ignores case, so "BEG"
  // offers "begin".
  QTest::keyClicks(edit_, "  BEG");
  QTest::keyClick(edit_, Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(TemplatePopup(), nullptr);
  EXPECT_EQ(PopupNames(TemplatePopup()), (std::vector<std::string>{"begin"}));
  QTest::keyClick(TemplatePopup(), Qt::Key_Return);
  QTest::keyClicks(edit_, "Paint;");
  EXPECT_EQ(edit_->Text(), "procedure X;\r\n  WriteData(Writer : TWriter);\r\n  begin\r\n  Paint;\r\n  end;");
  // One insertion is one undo step.
  QTest::keyClicks(edit_, "");
  // The first Undo takes back only the typed "Paint;", leaving the blanks from the template.
  edit_->Undo();  // the typing
  EXPECT_EQ(edit_->Line(3), "  ");
  edit_->Undo();  // the template
  EXPECT_EQ(edit_->Line(2), "  BEG");

  // With no word before the caret every template is offered; Esc inserts none.
  edit_->SetText("x ");
  edit_->SetSelStart(2);
  QTest::keyClick(edit_, Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(TemplatePopup(), nullptr);
  // With a blank before the caret there is no word, so all three templates are offered.
  EXPECT_EQ(PopupNames(TemplatePopup()), (std::vector<std::string>{"begin", "Width", "WriteData"}));
  QTest::keyClick(TemplatePopup(), Qt::Key_Escape);
  EXPECT_EQ(TemplatePopup(), nullptr);
  EXPECT_EQ(edit_->Text(), "x ");
  // A word no template begins with opens nothing.
  QTest::keyClicks(edit_, "zz");
  QTest::keyClick(edit_, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(TemplatePopup(), nullptr);
  EXPECT_EQ(edit_->Text(), "x zz");
}

TEST_F(SyntaxEditTest, LoadAndSaveAsTextRoundTrip) {
  const std::string folder = testing::MakeTempFolder();
  const std::string unit = "program P;\r\nbegin\r\n  Writeln('\x80 \xe9');\r\nend.\r\n";
  testing::WriteFileBytes(folder + "p.pas", unit);
  // Loading resets Modified, and saving as text writes back the same bytes, 0x80 and 0xE9 and the
  // CR LF breaks included.
  ASSERT_TRUE(edit_->LoadFromFile(folder + "p.pas"));
  EXPECT_EQ(edit_->LineCount(), 4);
  EXPECT_FALSE(edit_->Modified());
  edit_->SaveToFile(folder + "copy.pas", SaveFormat::Text);
  EXPECT_EQ(testing::ReadFileBytes(folder + "copy.pas"), unit);

  // LF lines and a last line without a break are written with CR LF.
  testing::WriteFileBytes(folder + "lf.txt", "a\n\nb");
  ASSERT_TRUE(edit_->LoadFromFile(folder + "lf.txt"));
  edit_->SaveToFile(folder + "lf.txt", SaveFormat::Text);
  EXPECT_EQ(testing::ReadFileBytes(folder + "lf.txt"), "a\r\n\r\nb\r\n");

  EXPECT_FALSE(edit_->LoadFromFile(folder + "missing.pas"));
  // A failed load empties the editor as well as returning false.
  EXPECT_EQ(edit_->Text(), "");
  EXPECT_FALSE(edit_->LoadFromFile(folder));
  // Loading a folder fails like a missing file, but a save that cannot write throws WriteError
  // instead of returning.
  EXPECT_THROW(edit_->SaveToFile(folder + "no/such/folder.txt", SaveFormat::Text), WriteError);
}

// The sample holds a keyword, a brace comment, a compiler directive, a string with braces inside,
// a hex number and a line comment, so every Pascal style is exercised.
constexpr const char* kPascalSample =
    "unit Clock;\r\n"
    "{ Shows the time }\r\n"
    "interface\r\n"
    "{$R *.DFM}\r\n"
    "const\r\n"
    "  Title = 'Caf\xe9 {1}';\r\n"
    "  Ticks = $FF + 10; // per second\r\n"
    "implementation\r\n"
    "end.";

TEST_F(SyntaxEditTest, HighlightedPascalExportsAsRtfAndHtml) {
  edit_->SetScheme(SyntaxScheme::Pascal);
  edit_->SetText(kPascalSample);
  StyledText styled = edit_->Styled();
  // Fixing the family keeps the golden files independent of the fonts installed.
  styled.fontFamily = "Courier New";  // whatever this machine has installed
  const std::string rtf = RtfFromStyledText(styled);
  EXPECT_EQ(testing::RtfStructureFault(rtf), "");
  testing::ExpectMatchesGolden(rtf, "platform/qt/export/clock.rtf");
  testing::ExpectMatchesGolden(HtmlFromStyledText(styled, "clock.htm"), "platform/qt/export/clock.htm");

  // The files hold exactly that, with the font the editor shows.
  const std::string folder = testing::MakeTempFolder();
  edit_->SaveToFile(folder + "clock.rtf", SaveFormat::Rtf);
  edit_->SaveToFile(folder + "clock.htm", SaveFormat::Html);
  // The saved files are compared with the editor's own styled text, not the copy whose font was
  // changed.
  EXPECT_EQ(testing::ReadFileBytes(folder + "clock.rtf"), RtfFromStyledText(edit_->Styled()));
  EXPECT_EQ(testing::ReadFileBytes(folder + "clock.htm"), HtmlFromStyledText(edit_->Styled(), "clock.htm"));
}

TEST_F(SyntaxEditTest, SchemesAndTheirLooks) {
  // Sets the scheme before the text, so the styles returned are the ones that scheme gives.
  const auto looks = [&](SyntaxScheme scheme, const std::string& text) {
    edit_->SetScheme(scheme);
    edit_->SetText(text);
    return edit_->Styled();
  };
  const StyledText screen = looks(SyntaxScheme::Pascal, kPascalSample);
  bool boldKeyword = false, colouredComment = false;
  for (const StyledRun& run : screen.runs) {
    const TextStyle& style = screen.styles[run.style];
    if (run.text == "unit") boldKeyword = style.bold;
    // The brace comment must be italic in RGB 0, 0, 128.
    if (run.text.starts_with("{ Shows")) colouredComment = style.italic && style.foreground == RgbColour{0, 0, 128};
  }
  EXPECT_TRUE(boldKeyword);
  EXPECT_TRUE(colouredComment);

  // The printing scheme keeps only three styles, all black on white.
  const StyledText paper = looks(SyntaxScheme::PascalPrinting, kPascalSample);
  EXPECT_EQ(paper.styles.size(), 3u);  // plain, bold keywords, italic comments
  for (const TextStyle& style : paper.styles) {
    EXPECT_EQ(style.foreground, (RgbColour{0, 0, 0}));
    EXPECT_EQ(style.background, (RgbColour{255, 255, 255}));
  }

  const StyledText html = looks(SyntaxScheme::Html, "See <a href=\"x.htm\">this</a> &amp; more");
  EXPECT_GT(html.styles.size(), 2u);
  // Plain text ignores markup: the whole text is a single run in a single style.
  const StyledText plain = looks(SyntaxScheme::PlainText, "See <a href=\"x.htm\">this</a>");
  EXPECT_EQ(plain.styles.size(), 1u);
  EXPECT_EQ(plain.runs.size(), 1u);

  // After SetEditorFont with the serif role, the styled text is proportional at 12 points and the
  // scheme reads as PlainText.
  edit_->SetEditorFont(FontRole::Serif, 16);
  EXPECT_FALSE(edit_->Styled().fixedPitch);
  EXPECT_EQ(edit_->Styled().fontPoints, 12);
  EXPECT_EQ(edit_->Scheme(), SyntaxScheme::PlainText);
  edit_->SetWordWrap(true);
  EXPECT_TRUE(edit_->WordWrap());
}

TEST_F(SyntaxEditTest, PrintsThroughQScintillasPrinter) {
  const std::string folder = testing::MakeTempFolder();
  edit_->SetScheme(SyntaxScheme::PascalPrinting);
  edit_->SetText(kPascalSample);
  QsciPrinter printer;
  // Printing to a PDF file lets the test check the output without a real printer: Print returns
  // true and the file starts with the PDF signature.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "clock.pdf"));
  EXPECT_TRUE(edit_->Print(printer));
  EXPECT_TRUE(testing::ReadFileBytes(folder + "clock.pdf").starts_with("%PDF"));
}

}  // namespace
}  // namespace tarnholt
