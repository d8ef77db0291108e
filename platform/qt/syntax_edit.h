#pragma once
// The syntax-highlighting editor of the code editor, the text editor and the
// file viewer, on QScintilla.
//
// Texts cross as Windows-1252 bytes. The editor's line break is CR LF: text
// set with CR LF, LF or CR breaks holds CR LF, as do Text() and pastes.
// Positions count characters from the start of the text, a line break as two,
// as in a Windows edit control. Lines are numbered from 0.
//
// Setting the whole text (SetText, SetLines, LoadFromFile, Clear) starts
// afresh: no undo history, not modified. Every other change, the user's,
// SetLine's or ReplaceLines', can be undone and marks the text modified.
//
// Ctrl+V, Shift+Ins and Ctrl+Z do nothing here, so that the menu commands of
// the window bound to them run instead; Ctrl+J offers the code templates.
// Esc goes on to the window, as in a plain edit control.

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_template.h"
#include "platform/qt/font_roles.h"
#include "platform/qt/syntax_scheme.h"
#include "platform/qt/typed_text_guard.h"
#include "platform/styled_text.h"

class QsciPrinter;

namespace tarnholt {

enum class SaveFormat { Text, Rtf, Html };

class SyntaxEdit : public QsciScintilla {
 public:
  explicit SyntaxEdit(QWidget* parent = nullptr);

  // Look and typing.
  void SetScheme(SyntaxScheme scheme);
  SyntaxScheme Scheme() const { return scheme_; }
  void SetEditorFont(FontRole role, int pixelSize);
  const QFont& EditorFont() const { return font_; }
  void SetWordWrap(bool on);
  bool WordWrap() const;
  void SetTabWidth(int columns) { setTabWidth(columns); }
  void SetAutoIndent(bool on) { setAutoIndent(on); }
  // Tab moves to the next tab column with blanks instead of a TAB character.
  void SetTabToColumn(bool on) { setIndentationsUseTabs(!on); }
  // A line at Column; 0 shows none.
  void SetRightMargin(int column);
  void SetReadOnly(bool on) { setReadOnly(on); }

  // The text.
  std::string Text() const;
  void SetText(std::string_view text);
  // The lines without their breaks; a text that ends with a line break has
  // no empty line after it, so SetLines then Lines gives the lines back.
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  int LineCount() const;
  std::string Line(int line) const;
  // Replaces the text of one line, leaving its break.
  void SetLine(int line, std::string_view text);
  // Puts Lines in place of the whole text as one change, which one Undo
  // takes back whole; the caret goes to the start.
  void ReplaceLines(const std::vector<std::string>& lines);
  void Clear();
  // False when the file cannot be read; the text is then empty.
  [[nodiscard]] bool LoadFromFile(const std::string& path);
  // Text writes the lines, each ending with CR LF; Rtf and Html the text as
  // highlighted, the page titled with the file's name. Throws WriteError
  // when the file cannot be written.
  void SaveToFile(const std::string& path, SaveFormat format) const;
  // The whole text as highlighted, for the exporters.
  StyledText Styled() const;

  bool Modified() const;
  void ClearModified();

  // The selection; SelStart is its first position (the caret's without one).
  int SelStart() const;
  // Puts the caret at Position and selects nothing.
  void SetSelStart(int position);
  int SelLength() const;
  std::string SelText() const;
  void SelectAll();

  // The clipboard: cut and copy put the selection as text and as RTF.
  void Cut();
  void Copy();
  // Pastes the clipboard's text at the caret.
  void Paste();
  // Puts Text in place of the selection, as a paste does.
  void PasteText(std::string_view text);
  void DeleteSelection();
  // The clipboard holds text to paste.
  static bool CanPaste();

  void Undo();
  bool CanUndo() const;

  // The line that holds Position, and the position of a line's first
  // character (-1 for a line the text does not have).
  int LineFromPosition(int position) const;
  int LineStart(int line) const;

  // The caller's templates, offered by Ctrl+J.
  std::vector<CodeTemplate>& CodeTemplates() { return templates_; }
  // Offers the templates whose names begin with the word before the caret;
  // the chosen one takes the word's place, the caret where its "|" was.
  void ShowCodeTemplates();

  // Prints the whole text with the active scheme; false on a printing error.
  bool Print(QsciPrinter& printer);

  // What tells the user of text refused because Windows-1252 cannot hold
  // it; such text is refused, typed, pasted (Paste, the middle button) or
  // dropped, with a guard or not.
  TypedTextGuard* TextGuard() const { return textGuard_; }
  void SetTextGuard(TypedTextGuard* guard) { textGuard_ = guard; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

 private:
  class WriteAccess;
  // Text the user brings in that Windows-1252 cannot hold; the guard, if
  // any, tells the user.
  bool RefusesText(const QString& text);
  long BytePosition(int position) const;
  StyledText StyledBytes(long from, long to) const;
  int CharPosition(long bytePosition) const;
  void ApplyScheme();
  void InsertTemplate(std::size_t index, long wordStart, long caret, const std::string& indent);

  SyntaxScheme scheme_ = SyntaxScheme::PlainText;
  FontRole fontRole_ = FontRole::Monospaced;
  int fontPixels_ = 13;
  QFont font_;
  QsciLexer* lexer_ = nullptr;
  std::vector<CodeTemplate> templates_;
  QPointer<TypedTextGuard> textGuard_;
};

}  // namespace tarnholt
