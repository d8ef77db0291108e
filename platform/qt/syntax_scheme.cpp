/*
 * Builds the QScintilla lexers for the highlighting schemes. Each scheme is a table of StyleLook
 * entries that ApplyLooks lays over one base font, black text and white paper. MakeSchemeLexer
 * picks the lexer class and the table for a scheme. The lexer it returns belongs to the given
 * parent, and plain text gets no lexer at all.
 */
#include "platform/qt/syntax_scheme.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerpascal.h>

#include <initializer_list>

namespace tarnholt {

namespace {

// One style's look: its colour and whether the base font is drawn bold or italic; an entry that
// gives only style and colour stays upright and regular.
struct StyleLook {
  int style;
  QColor colour;
  bool bold = false;
  bool italic = false;
};

const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kTeal(0, 128, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGrey(128, 128, 128);

using Pascal = QsciLexerPascal;
using Html = QsciLexerHTML;

const std::initializer_list<StyleLook> kPascalLooks = {
    {Pascal::Comment, kNavy, false, true},
    {Pascal::CommentParenthesis, kNavy, false, true},
    {Pascal::CommentLine, kNavy, false, true},
    {Pascal::PreProcessor, kGreen},
    {Pascal::PreProcessorParenthesis, kGreen},
    {Pascal::Number, kTeal},
    {Pascal::HexNumber, kTeal},
    {Pascal::Keyword, kBlack, true},
    {Pascal::SingleQuotedString, kBlue},
    {Pascal::UnclosedString, kBlue},
    {Pascal::Character, kBlue},
    {Pascal::Asm, kMaroon},
};

// Paper shows no colour, so only the type tells the parts apart.
const std::initializer_list<StyleLook> kPascalPrintingLooks = {
    {Pascal::Comment, kBlack, false, true},
    {Pascal::CommentParenthesis, kBlack, false, true},
    {Pascal::CommentLine, kBlack, false, true},
    {Pascal::Keyword, kBlack, true},
};

const std::initializer_list<StyleLook> kHtmlLooks = {
    {Html::Tag, kNavy},
    {Html::UnknownTag, kNavy},
    {Html::XMLTagEnd, kNavy},
    {Html::OtherInTag, kNavy},
    {Html::Attribute, kTeal},
    {Html::UnknownAttribute, kTeal},
    {Html::HTMLNumber, kBlue},
    {Html::HTMLDoubleQuotedString, kBlue},
    {Html::HTMLSingleQuotedString, kBlue},
    {Html::HTMLValue, kBlue},
    {Html::HTMLComment, kGrey, false, true},
    {Html::Entity, kMaroon},
};

// Styles that are not in Looks keep the base font and black set for style -1. The loop only ever
// changes font and colour, so every style keeps white paper.
void ApplyLooks(QsciLexer& lexer, const QFont& font, std::initializer_list<StyleLook> looks) {
  lexer.setDefaultFont(font);
  lexer.setDefaultColor(kBlack);
  lexer.setDefaultPaper(Qt::white);
  // Style -1 sets every style at once, so this must come before the loop, or it would wipe out the
  // looks the loop sets.
  lexer.setFont(font, -1);
  lexer.setColor(kBlack, -1);
  lexer.setPaper(Qt::white, -1);
  for (const StyleLook& look : looks) {
    // The base font is copied for each look, so one look's bold or italic cannot carry over into
    // the next.
    QFont styled = font;
    styled.setBold(look.bold);
    styled.setItalic(look.italic);
    lexer.setFont(styled, look.style);
    lexer.setColor(look.colour, look.style);
  }
}

}  // namespace

QsciLexer* MakeSchemeLexer(SyntaxScheme scheme, const QFont& font, QObject* parent) {
  QsciLexer* lexer = nullptr;
  switch (scheme) {
    case SyntaxScheme::Pascal:
      lexer = new QsciLexerPascal(parent);
      ApplyLooks(*lexer, font, kPascalLooks);
      break;
    case SyntaxScheme::PascalPrinting:
      lexer = new QsciLexerPascal(parent);
      ApplyLooks(*lexer, font, kPascalPrintingLooks);
      break;
    case SyntaxScheme::Html:
      lexer = new QsciLexerHTML(parent);
      ApplyLooks(*lexer, font, kHtmlLooks);
      break;
    case SyntaxScheme::PlainText:
      // Leaves lexer null, so plain text is drawn without highlighting.
      break;
  }
  return lexer;
}

}  // namespace tarnholt
