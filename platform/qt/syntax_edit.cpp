/*
 * A QScintilla editor that holds Windows-1252 text for the program while its buffer is UTF-8 with
 * CRLF breaks. Positions given in characters are mapped to buffer bytes through BytePosition and
 * CharPosition. Text from the keyboard, input methods, pastes and drops is checked by RefusesText
 * before it goes in. The styles of the current lexer are read back into StyledText for RTF and
 * HTML export and for the RTF copy on the clipboard. Ctrl+J opens a code template popup whose
 * choice is inserted as a single undo step.
 */
#include "platform/qt/syntax_edit.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <cstdlib>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/cp1252_utf8.h"
#include "platform/file_contents.h"
#include "platform/html_export.h"
#include "platform/qt/code_template_popup.h"
#include "platform/qt/cp1252.h"
#include "platform/rtf_export.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// Text goes in as Windows-1252 and is held by the editor as UTF-8.
QByteArray Utf8Of(std::string_view text) { return QByteArray::fromStdString(Utf8FromCp1252(text)); }

// Length is in bytes; the bytes need not end with a zero.
std::string Cp1252OfUtf8(const char* bytes, long length) {
  return Cp1252FromUtf8(std::string_view(bytes, static_cast<std::size_t>(length)));
}

// Breaks as the editor holds them, whatever the text came with.
std::string WithCrLf(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  ForEachLinePiece(text, [&](std::string_view piece) { result += piece; }, [&] { result += "\r\n"; });
  return result;
}

// The lines with the editor's breaks between them.
std::string JoinedLines(const std::vector<std::string>& lines) {
  // {"a","b"} gives "a\r\nb", and {"a",""} gives "a\r\n\r\n", which Lines reads back as the same
  // two lines.
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // Else Lines would drop the last, empty line as the end of the text.
  if (!lines.empty() && lines.back().empty()) text += "\r\n";
  return text;
}

// Scintilla packs colours as 0xBBGGRR, so the low byte comes first: 0x0080FF gives 0xFF, 0x80,
// 0x00 in that order.
RgbColour ColourOf(long bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

// Lexers give several styles one look (both kinds of comment, say); the
// exports need the look only once.
int LookIndex(std::vector<TextStyle>& looks, const TextStyle& look) {
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (looks[i] == look) return static_cast<int>(i);
  looks.push_back(look);
  return static_cast<int>(looks.size() - 1);
}

// Ctrl alone: Ctrl+Shift+J and other combinations are not the template key.
bool IsTemplateKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_J && event.modifiers() == Qt::ControlModifier;
}

}  // namespace

// Read-only keeps the user from changing the text; the program still sets it.
class SyntaxEdit::WriteAccess {
 public:
  // Lifts read-only only if it was set and restores it on destruction, so changes made in code
  // within the scope pass in either mode.
  explicit WriteAccess(const SyntaxEdit& edit) : edit_(edit), readOnly_(edit.isReadOnly()) {
    if (readOnly_) edit_.SendScintilla(SCI_SETREADONLY, 0);
  }
  ~WriteAccess() {
    if (readOnly_) edit_.SendScintilla(SCI_SETREADONLY, 1);
  }
  WriteAccess(const WriteAccess&) = delete;
  WriteAccess& operator=(const WriteAccess&) = delete;

 private:
  const SyntaxEdit& edit_;
  bool readOnly_;
};

// UTF-8 buffer with CRLF breaks, no symbol margin, a 3-pixel left text margin and a horizontal
// scroll width that grows with the longest line seen.
SyntaxEdit::SyntaxEdit(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  setMarginWidth(1, 0);
  SendScintilla(SCI_SETMARGINLEFT, 0, 3L);
  SendScintilla(SCI_SETSCROLLWIDTH, 1);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
  setTabWidth(4);
  // The windows bind these to commands of their own (a paste that removes
  // TAB characters, an undo that their Edit menu enables).
  const int removedKeys[] = {int(Qt::CTRL) | Qt::Key_V, int(Qt::SHIFT) | Qt::Key_Insert,
                             int(Qt::CTRL) | Qt::Key_Z};
  // A key may be bound to its command as the primary or the alternate key; only the binding that
  // matches is cleared.
  for (int key : removedKeys) {
    if (QsciCommand* command = standardCommands()->boundTo(key)) {
      if (command->key() == key)
        command->setKey(0);
      else
        command->setAlternateKey(0);
    }
  }
  SetEditorFont(FontRole::Monospaced, 13);
}

void SyntaxEdit::SetScheme(SyntaxScheme scheme) {
  scheme_ = scheme;
  ApplyScheme();
}

// Points come from pixels at the screen's logical DPI: 13 pixels at 96 dpi give 9.75 points.
void SyntaxEdit::SetEditorFont(FontRole role, int pixelSize) {
  fontRole_ = role;
  fontPixels_ = pixelSize;
  font_ = RoleFont(role, pixelSize);
  // Scintilla sizes its styles in points only.
  font_.setPointSizeF(pixelSize * 72.0 / logicalDpiY());
  ApplyScheme();
}

// The new lexer is set before the old one is deleted, so the editor never holds a deleted lexer.
// With no lexer for the scheme, the plain font and black on white are set directly.
void SyntaxEdit::ApplyScheme() {
  QsciLexer* old = lexer_;
  lexer_ = MakeSchemeLexer(scheme_, font_, this);
  setLexer(lexer_);
  if (lexer_ == nullptr) {
    setFont(font_);
    setColor(Qt::black);
    setPaper(Qt::white);
  }
  delete old;
}

void SyntaxEdit::SetWordWrap(bool on) { setWrapMode(on ? WrapWord : WrapNone); }

bool SyntaxEdit::WordWrap() const { return wrapMode() != WrapNone; }

// Zero or a negative column removes the edge line.
void SyntaxEdit::SetRightMargin(int column) {
  setEdgeMode(column > 0 ? EdgeLine : EdgeNone);
  if (column > 0) setEdgeColumn(column);
}

// Reads the whole buffer in place through its character pointer; SCI_GETLENGTH is its length in
// bytes.
std::string SyntaxEdit::Text() const {
  const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  return Cp1252OfUtf8(bytes, SendScintilla(SCI_GETLENGTH));
}

// Loads the text as the new, unmodified document: breaks converted to CRLF, caret at the start, no
// undo history and a save point set.
void SyntaxEdit::SetText(std::string_view text) {
  const QByteArray bytes = Utf8Of(text);
  {
    WriteAccess access(*this);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    SendScintilla(SCI_CONVERTEOLS, SC_EOL_CRLF);
  }
  SendScintilla(SCI_GOTOPOS, 0);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETSAVEPOINT);
}

// "a\r\nb" gives {"a","b"}; a final break adds no line, so "a\r\n" gives {"a"}, and an empty text
// gives no lines.
std::vector<std::string> SyntaxEdit::Lines() const {
  std::vector<std::string> lines(1);
  ForEachLinePiece(
      Text(), [&](std::string_view piece) { lines.back() += piece; }, [&] { lines.emplace_back(); });
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

void SyntaxEdit::SetLines(const std::vector<std::string>& lines) { SetText(JoinedLines(lines)); }

// Unlike SetLines, this keeps the undo history and the modified state: the whole replacement is
// one undo step.
void SyntaxEdit::ReplaceLines(const std::vector<std::string>& lines) {
  const QByteArray bytes = Utf8Of(JoinedLines(lines));
  {
    WriteAccess access(*this);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETSTART, 0UL);
    SendScintilla(SCI_SETTARGETEND, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
  }
  SendScintilla(SCI_GOTOPOS, 0);
}

// Scintilla counts a line after a final break; "a\r\n" has 2 lines there, the second starting at
// the length 3, so 1 is returned. An empty text gives 0.
int SyntaxEdit::LineCount() const {
  const int count = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
  const bool lastEmpty = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(count - 1)) ==
                         SendScintilla(SCI_GETLENGTH);
  return lastEmpty ? count - 1 : count;
}

// The line's text without its break; an empty string when Line is out of range.
std::string SyntaxEdit::Line(int line) const {
  if (line < 0 || line >= static_cast<int>(SendScintilla(SCI_GETLINECOUNT))) return {};
  const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
  const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  return Cp1252OfUtf8(bytes + start, end - start);
}

// Replaces the line's content up to its break, so the break stays. A line out of range is left
// alone.
void SyntaxEdit::SetLine(int line, std::string_view text) {
  if (line < 0 || line >= static_cast<int>(SendScintilla(SCI_GETLINECOUNT))) return;
  const QByteArray bytes = Utf8Of(text);
  WriteAccess access(*this);
  SendScintilla(SCI_SETTARGETSTART, SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
  SendScintilla(SCI_SETTARGETEND, SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
  SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
}

void SyntaxEdit::Clear() { SetText({}); }

// A file that cannot be read leaves the editor empty and returns false.
bool SyntaxEdit::LoadFromFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileContents(path);
  SetText(bytes ? *bytes : std::string());
  return bytes.has_value();
}

void SyntaxEdit::SaveToFile(const std::string& path, SaveFormat format) const {
  switch (format) {
    case SaveFormat::Text: {
      // Plain text is written line by line from Lines, through SaveFile, and committed at the end.
      SaveFile file(path);
      for (const std::string& line : Lines()) file.Writer().WriteLine(line);
      file.Commit();
      break;
    }
    case SaveFormat::Rtf:
      WriteFileAtomically(path, RtfFromStyledText(Styled()));
      break;
    case SaveFormat::Html:
      // The HTML gets the file name after the last "/"; with no slash, npos + 1 wraps to 0 and the
      // whole path is used.
      WriteFileAtomically(path, HtmlFromStyledText(Styled(), path.substr(path.find_last_of('/') + 1)));
      break;
  }
}

StyledText SyntaxEdit::Styled() const { return StyledBytes(0, SendScintilla(SCI_GETLENGTH)); }

// From and To are byte positions. The text is cut into runs of one look each, and looks shared by
// several styles are stored once.
StyledText SyntaxEdit::StyledBytes(long from, long to) const {
  StyledText result;
  result.fontFamily = Cp1252FromQString(font_.family());
  // 13 pixels give 9.75 points.
  result.fontPoints = fontPixels_ * 0.75;  // as on the 96-dpi screen the windows were designed on
  result.fixedPitch = fontRole_ == FontRole::Monospaced;
  auto styleOf = [this](unsigned long style) {
    TextStyle look;
    look.foreground = ColourOf(SendScintilla(SCI_STYLEGETFORE, style));
    look.background = ColourOf(SendScintilla(SCI_STYLEGETBACK, style));
    // QScintilla sets weights negated, as Qt numbers them.
    look.bold = std::abs(SendScintilla(SCI_STYLEGETWEIGHT, style)) > SC_WEIGHT_NORMAL;
    look.italic = SendScintilla(SCI_STYLEGETITALIC, style) != 0;
    look.underline = SendScintilla(SCI_STYLEGETUNDERLINE, style) != 0;
    return look;
  };
  // The default style is read even for an empty range, so the result always has its plain look.
  result.plain = styleOf(STYLE_DEFAULT);
  if (to <= from) return result;

  // Colourising up to To makes the styles of the whole range current before they are read.
  SendScintilla(SCI_COLOURISE, 0UL, to);
  // SCI_GETSTYLEDTEXT fills a byte and its style byte for each position, plus two closing zero
  // bytes; hence the two extra cells.
  const auto cellCount = static_cast<std::size_t>(2 * (to - from));
  std::vector<char> cells(cellCount + 2);
  SendScintilla(SCI_GETSTYLEDTEXT, from, to, cells.data());

  // One slot for each style number a byte can hold; -1 until that style's look has been read.
  std::vector<int> indexOfStyle(256, -1);
  std::string run;
  int runStyle = -1;
  auto endRun = [&] {
    if (runStyle >= 0) result.runs.push_back({static_cast<std::size_t>(runStyle), Cp1252OfUtf8(run.data(), static_cast<long>(run.size()))});
    run.clear();
  };
  for (std::size_t i = 0; i < cellCount; i += 2) {
    const char byte = cells[i];
    const auto style = static_cast<unsigned char>(cells[i + 1]);
    // Line breaks have no look of their own; they stay with the run they end.
    if ((byte != '\r' && byte != '\n') || runStyle < 0) {
      if (indexOfStyle[style] < 0) indexOfStyle[style] = LookIndex(result.styles, styleOf(style));
      if (indexOfStyle[style] != runStyle) {
        endRun();
        runStyle = indexOfStyle[style];
      }
    }
    // Runs collect UTF-8 bytes and are converted to Windows-1252 only when complete, so a
    // character is never converted in pieces.
    run += byte;
  }
  endRun();
  return result;
}

bool SyntaxEdit::Modified() const { return SendScintilla(SCI_GETMODIFY) != 0; }

void SyntaxEdit::ClearModified() { SendScintilla(SCI_SETSAVEPOINT); }

// Scintilla positions are bytes; the selection start is returned as a character count from the
// start of the text.
int SyntaxEdit::SelStart() const { return CharPosition(SendScintilla(SCI_GETSELECTIONSTART)); }

void SyntaxEdit::SetSelStart(int position) { SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(BytePosition(position))); }

// The length is counted in characters between the byte positions of the selection.
int SyntaxEdit::SelLength() const {
  return static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, static_cast<unsigned long>(SendScintilla(SCI_GETSELECTIONSTART)),
                                        SendScintilla(SCI_GETSELECTIONEND)));
}

std::string SyntaxEdit::SelText() const { return Cp1252FromQString(selectedText()); }

void SyntaxEdit::SelectAll() { selectAll(true); }

void SyntaxEdit::Cut() { cut(); }

void SyntaxEdit::Copy() { copy(); }

// The whole clipboard text is refused if any of it is refused; nothing is pasted then.
void SyntaxEdit::Paste() {
  if (!RefusesText(QApplication::clipboard()->text())) paste();
}

// The text replaces the selection, or goes in at the caret when nothing is selected, with its
// breaks made CRLF. A read-only editor ignores it.
void SyntaxEdit::PasteText(std::string_view text) {
  if (isReadOnly()) return;
  const QByteArray bytes = Utf8Of(WithCrLf(text));
  SendScintilla(SCI_REPLACESEL, 0UL, bytes.constData());
}

void SyntaxEdit::DeleteSelection() { removeSelectedText(); }

// True for any text on the clipboard, before Paste checks it.
bool SyntaxEdit::CanPaste() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

void SyntaxEdit::Undo() { undo(); }

bool SyntaxEdit::CanUndo() const { return isUndoAvailable(); }

int SyntaxEdit::LineFromPosition(int position) const {
  return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(BytePosition(position))));
}

int SyntaxEdit::LineStart(int line) const {
  if (line < 0 || line >= static_cast<int>(SendScintilla(SCI_GETLINECOUNT))) return -1;
  return CharPosition(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

// Character position to byte position: with "é", two UTF-8 bytes, at the start, character 1 is
// byte 2. Zero and negative positions give 0.
long SyntaxEdit::BytePosition(int position) const {
  if (position <= 0) return 0;
  const long bytes = SendScintilla(SCI_POSITIONRELATIVE, 0UL, static_cast<long>(position));
  // Scintilla answers 0 for a position past the end.
  return bytes == 0 ? SendScintilla(SCI_GETLENGTH) : bytes;
}

// Byte position to character position, counting characters from the start of the text.
int SyntaxEdit::CharPosition(long bytePosition) const {
  return static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, 0UL, bytePosition));
}

// Takes the word before the caret on the caret's line and offers the templates starting with it.
// It offers nothing when no template matches or when the editor is read-only. The popup opens
// under the word; its choice replaces the word and is indented like the line.
void SyntaxEdit::ShowCodeTemplates() {
  if (isReadOnly()) return;
  const long caret = SendScintilla(SCI_GETCURRENTPOS);
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE,
                                       static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret))));
  const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  // Word characters are ASCII, so the UTF-8 bytes serve as they are.
  const std::string_view before(bytes + lineStart, static_cast<std::size_t>(caret - lineStart));
  const std::size_t wordColumn = WordStartBefore(before, before.size());
  const std::vector<std::size_t> found = TemplatesStartingWith(templates_, before.substr(wordColumn));
  if (found.empty()) return;

  std::size_t indentLength = 0;
  while (indentLength < wordColumn && (before[indentLength] == ' ' || before[indentLength] == '\t')) ++indentLength;
  const std::string indent(before.substr(0, indentLength));
  // wordStart and caret are byte positions taken now; the popup's callback uses them later.
  const long wordStart = lineStart + static_cast<long>(wordColumn);

  auto* popup = new CodeTemplatePopup(templates_, found, this);
  popup->OnChosen = [this, wordStart, caret, indent](std::size_t index) {
    InsertTemplate(index, wordStart, caret, indent);
  };
  const int x = static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, wordStart));
  const int y = static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret) +
                                 SendScintilla(SCI_TEXTHEIGHT, 0UL));
  popup->Open(viewport()->mapToGlobal(QPoint(x, y)));
}

// The expanded template replaces the bytes from wordStart to caret. The caret then goes to the
// template's caret mark, whose byte offset is the UTF-8 length of the text before it. Replacing
// and moving the caret form one undo step.
void SyntaxEdit::InsertTemplate(std::size_t index, long wordStart, long caret, const std::string& indent) {
  const ExpandedTemplate code = ExpandTemplate(templates_[index].code, "\r\n", indent);
  const QByteArray head = Utf8Of(std::string_view(code.text).substr(0, code.caret));
  const QByteArray all = head + Utf8Of(std::string_view(code.text).substr(code.caret));
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(wordStart));
  SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(caret));
  SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(all.size()), all.constData());
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(wordStart + head.size()));
  SendScintilla(SCI_ENDUNDOACTION);
  setFocus();
}

// True when printRange reports printed pages.
bool SyntaxEdit::Print(QsciPrinter& printer) { return printer.printRange(this) != 0; }

bool SyntaxEdit::event(QEvent* event) {
  // Ctrl+J is the editor's own, whatever the window binds to it.
  if (event->type() == QEvent::ShortcutOverride && IsTemplateKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QsciScintilla::event(event);
}

void SyntaxEdit::keyPressEvent(QKeyEvent* event) {
  // The template key is checked first, then Escape, then the text guard.
  if (IsTemplateKey(*event)) {
    ShowCodeTemplates();
    event->accept();
    return;
  }
  // Scintilla takes Esc even with nothing to cancel; the window it sits in
  // closes on it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isListActive() &&
      !isCallTipActive()) {
    // Ignored, Escape goes on to the parent; it is still kept while an autocompletion list or a
    // call tip is open, so that it closes them.
    event->ignore();
    return;
  }
  // Keys whose text is refused are swallowed; a read-only editor passes every key on, since it
  // inserts nothing.
  if (!isReadOnly() && RefusesText(event->text())) {
    event->accept();
    return;
  }
  QsciScintilla::keyPressEvent(event);
}

// The text guard decides when one is set; otherwise any character that Windows-1252 cannot hold
// refuses the whole text.
bool SyntaxEdit::RefusesText(const QString& text) {
  if (textGuard_ != nullptr) return textGuard_->Refuses(text);
  return !CharactersOutsideCp1252(text).isEmpty();
}

void SyntaxEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Accepted compositions are passed on whole.
  if (!RefusesText(event->commitString())) return QsciScintilla::inputMethodEvent(event);
  // Ends the composition without putting in what it composed.
  QInputMethodEvent ended;
  // An empty input method event ends the composition without committing anything.
  QsciScintilla::inputMethodEvent(&ended);
}

void SyntaxEdit::mousePressEvent(QMouseEvent* event) {
  // The middle button pastes the desktop's selection.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      RefusesText(QApplication::clipboard()->text(QClipboard::Selection))) {
    event->accept();
    return;
  }
  QsciScintilla::mousePressEvent(event);
}

void SyntaxEdit::dropEvent(QDropEvent* event) {
  // Refused drops are ignored, so the source sees that nothing was taken.
  if (event->mimeData() != nullptr && RefusesText(event->mimeData()->text())) {
    event->ignore();
    return;
  }
  QsciScintilla::dropEvent(event);
}

void SyntaxEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The built-in menu's Paste and Undo would pass by the window's commands.
  event->ignore();
}

QMimeData* SyntaxEdit::toMimeData(const QByteArray& text, bool rectangular) const {
  // Besides the plain text, a non-empty selection is also offered as RTF with its lexer styles,
  // built from the same byte range.
  QMimeData* data = QsciScintilla::toMimeData(text, rectangular);
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  if (end > start) data->setData("text/rtf", QByteArray::fromStdString(RtfFromStyledText(StyledBytes(start, end))));
  return data;
}

}  // namespace tarnholt
