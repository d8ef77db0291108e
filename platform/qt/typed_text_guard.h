#pragma once
// Our texts are Windows-1252 bytes, so a character typed or pasted that the
// code page cannot hold ("Ω", "→") would turn into "?" once the text leaves
// its widget. The guard refuses such input where it is entered, leaving the
// text as it was, and names the characters in a message.

#include <QObject>
#include <QString>
#include <string>

class QLineEdit;
class QWidget;

namespace tarnholt {

class Ui;

// The characters of Text that Windows-1252 cannot hold, each once, in order.
QString CharactersOutsideCp1252(const QString& text);

class TypedTextGuard : public QObject {
  Q_OBJECT  // found among a form's children by its class

 public:
  TypedTextGuard(QObject* parent, Ui& ui);

  // True when Text holds characters that Windows-1252 cannot hold; the
  // message that names them follows once the event at hand is done, so
  // that the control refusing the text is not left halfway.
  bool Refuses(const QString& text);

  // Guards every line edit (editable combo boxes' included) and syntax
  // editor within Form that has no guard yet.
  void GuardAll(QWidget* form);

 private:
  void ShowRefusal();

  Ui& ui_;
  QString refused_;  // not yet told
};

// The guard of Form, made on first use, with every control of Form guarded.
void GuardTypedText(QWidget* form, Ui& ui);

}  // namespace tarnholt
