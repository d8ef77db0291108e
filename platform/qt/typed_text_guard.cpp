/*
 * Stops text that Windows-1252 cannot hold from getting into a form's controls. A validator
 * refuses such edits in line edits, and syntax editors are handed the guard, which they ask.
 * Refuses gathers the characters it turned down in refused_ and queues one message that names them
 * all. GuardTypedText keeps a single guard for each form, so calling it again only guards the
 * controls that were added since.
 */
#include "platform/qt/typed_text_guard.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "platform/qt/syntax_edit.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

// Refuses a change of the box's text, typed, pasted or dropped, that would
// bring in what Windows-1252 cannot hold.
class Cp1252Validator : public QValidator {
 public:
  Cp1252Validator(TypedTextGuard& guard, QObject* parent) : QValidator(parent), guard_(guard) {}

  State validate(QString& input, int& /*position*/) const override {
    // Invalid makes the line edit reject the whole change, so its text stays as it was.
    return guard_.Refuses(input) ? Invalid : Acceptable;
  }

 private:
  TypedTextGuard& guard_;
};

// The character itself, then its code point, which tells apart those that
// look alike.
MessageText CharacterName(char32_t character) {
  char codePoint[16];
  // %04X pads to at least four hex digits, so U+03A9 prints as " (U+03A9)". Even the largest code
  // point fits the 16 bytes.
  std::snprintf(codePoint, sizeof codePoint, " (U+%04X)", static_cast<unsigned>(character));
  return MessageText::Unicode(QString::fromUcs4(&character, 1).toStdString()) + codePoint;
}

}  // namespace

QString CharactersOutsideCp1252(const QString& text) {
  QString outside;
  for (const char32_t character : text.toUcs4()) {
    // A character that cannot be mapped comes back as '?', so a real '?' in the text has to be let
    // through here.
    if (Cp1252ByteOf(character) != '?' || character == U'?') continue;
    const QString one = QString::fromUcs4(&character, 1);
    if (!outside.contains(one)) outside += one;
  }
  return outside;
}

TypedTextGuard::TypedTextGuard(QObject* parent, Ui& ui) : QObject(parent), ui_(ui) {}

bool TypedTextGuard::Refuses(const QString& text) {
  const QString outside = CharactersOutsideCp1252(text);
  if (outside.isEmpty()) return false;
  // A message is queued only while none is pending; refusals that come before it runs are added to
  // refused_ and named in that same message.
  if (refused_.isEmpty())
    QMetaObject::invokeMethod(this, [this] { ShowRefusal(); }, Qt::QueuedConnection);
  // What is refused before the message shows is named in it too.
  refused_ = CharactersOutsideCp1252(refused_ + outside);
  return true;
}

void TypedTextGuard::ShowRefusal() {
  std::vector<MessageText> names;
  for (const char32_t character : refused_.toUcs4()) names.push_back(CharacterName(character));
  // refused_ is cleared before the modal dialog opens, so a refusal made while the dialog is up
  // queues a message of its own.
  refused_.clear();
  MessageDlg(ui_,
             "Windows-1252, the character set of Tarnholt's texts, has no " +
                 MessageText(names.size() == 1 ? "character " : "characters ") +
                 JoinedNames(names) + ".  What was typed or pasted has not been put in.",
             MsgType::Information, mbOK);
}

void TypedTextGuard::GuardAll(QWidget* form) {
  for (QLineEdit* edit : form->findChildren<QLineEdit*>())
    if (edit->validator() == nullptr) edit->setValidator(new Cp1252Validator(*this, edit));
  for (QsciScintilla* scintilla : form->findChildren<QsciScintilla*>()) {
    auto* edit = dynamic_cast<SyntaxEdit*>(scintilla);
    if (edit != nullptr && edit->TextGuard() == nullptr) edit->SetTextGuard(this);
  }
}

void GuardTypedText(QWidget* form, Ui& ui) {
  // Only a direct child counts as the form's guard, so repeated calls find it again instead of
  // making another.
  auto* guard = form->findChild<TypedTextGuard*>(QString(), Qt::FindDirectChildrenOnly);
  if (guard == nullptr) guard = new TypedTextGuard(form, ui);
  guard->GuardAll(form);
}

}  // namespace tarnholt
