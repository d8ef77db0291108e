#pragma once
// The highlighting schemes the editors and the viewer choose from.

#include <QFont>

class QObject;
class QsciLexer;

namespace tarnholt {

enum class SyntaxScheme {
  Pascal,          // Object Pascal on screen
  PascalPrinting,  // Object Pascal on paper: black on white, keywords bold
  Html,
  PlainText,
};

// A lexer for Scheme drawing every style in Font (bold or italic where the
// scheme says), owned by Parent; none for plain text.
QsciLexer* MakeSchemeLexer(SyntaxScheme scheme, const QFont& font, QObject* parent);

}  // namespace tarnholt
