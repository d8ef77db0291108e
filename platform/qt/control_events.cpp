/*
 * Gives Qt controls the old controls' event timing. The change and click helpers connect lambdas
 * with the control as context, so each connection ends with its control. The key and double-click
 * helpers install filter objects parented to the watched widget, which are deleted along with it.
 * KeyPressFilter is the only filter that consumes events, and only for keys its handler changed.
 */
#include "platform/qt/control_events.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QObject>
#include <memory>
#include <utility>

#include "platform/qt/cp1252.h"

namespace tarnholt {

void OnChange(QLineEdit* edit, std::function<void()> handler) {
  // textChanged also fires when the program sets the text.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { handler(); });
}

void OnChange(QComboBox* combo, std::function<void()> handler) {
  // Both connections call one handler, so it is shared rather than copied.
  auto shared = std::make_shared<std::function<void()>>(std::move(handler));
  // activated fires only on the user's choice, not on setCurrentIndex.
  QObject::connect(combo, &QComboBox::activated, combo, [shared] { (*shared)(); });
  if (QLineEdit* edit = combo->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, combo, [shared] { (*shared)(); });
}

void OnClick(QCheckBox* box, std::function<void()> handler) {
  // toggled fires on every state change, setChecked included.
  QObject::connect(box, &QCheckBox::toggled, box, [handler = std::move(handler)] { handler(); });
}

char TypedCharacter(const QKeyEvent& event) {
  // The keypad flag alone does not stop keypad digits.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return 0;
  const int key = event.key();
  if (modifiers & Qt::ControlModifier)
    return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char>(key - Qt::Key_A + 1) : 0;
  if (key == Qt::Key_Backspace) return '\b';
  const QString text = event.text();
  // Enter ("\r"), Tab and Esc produce non-printable text, so they end here with 0.
  if (text.size() != 1 || !text[0].isPrint()) return 0;
  // A character Windows-1252 cannot hold types none here: the box refuses it.
  const std::string bytes = Cp1252FromQString(text);
  // A '?' byte counts only when '?' itself was typed.
  return bytes.size() == 1 && (bytes[0] != '?' || text[0] == u'?') ? bytes[0] : 0;
}

namespace {

// Sits on the box and hands each typed character to the handler first.
class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* control, KeyPressHandler handler)
      : QObject(control), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A replayed event passes unfiltered, so the handler never sees its own replacement.
    if (event->type() != QEvent::KeyPress || replaying_) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const char typed = TypedCharacter(*keyEvent);
    if (typed == 0) return false;
    char key = typed;
    handler_(key);
    // An unchanged key goes on to the box, 0 swallows it, and any other character is typed in its
    // place.
    if (key == typed) return false;
    if (key != 0) Replay(watched, key);
    return true;
  }

 private:
  // The box receives the replacement as if it had been typed.
  void Replay(QObject* target, char key) {
    const QString text = QStringFromCp1252(std::string(1, key));
    int code = Qt::Key_unknown;
    // Qt has one key code per letter, so 'a' and 'A' both use Key_A and the text tells them apart;
    // other characters get Key_unknown with their text.
    if (key >= 'a' && key <= 'z') code = Qt::Key_A + (key - 'a');
    else if (key >= 'A' && key <= 'Z') code = Qt::Key_A + (key - 'A');
    else if (key >= '0' && key <= '9') code = Qt::Key_0 + (key - '0');
    else if (key == '\b') code = Qt::Key_Backspace;
    QKeyEvent replacement(QEvent::KeyPress, code, Qt::NoModifier, key == '\b' ? QString() : text);
    replaying_ = true;
    // sendEvent delivers at once, so the flag covers exactly this delivery.
    QCoreApplication::sendEvent(target, &replacement);
    replaying_ = false;
  }

  KeyPressHandler handler_;
  bool replaying_ = false;
};

// Runs the handler on a double-click of the left button in the list's area.
class DblClickFilter : public QObject {
 public:
  DblClickFilter(QWidget* viewport, std::function<void()> handler)
      : QObject(viewport), handler_(std::move(handler)) {}

  // A scroll area's mouse events arrive at its viewport, which is where OnDblClick installs this
  // filter.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      handler_();
    // Never consumes the event, so the list still handles the click itself.
    return false;
  }

 private:
  std::function<void()> handler_;
};

// Hands each key pressed in the control to the handler, then to the control.
class KeyDownFilter : public QObject {
 public:
  KeyDownFilter(QWidget* control, KeyDownHandler handler)
      : QObject(control), handler_(std::move(handler)) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* keyEvent = static_cast<QKeyEvent*>(event);
      handler_(keyEvent->key(), keyEvent->modifiers());
    }
    return false;
  }

 private:
  KeyDownHandler handler_;
};

}  // namespace

void OnDblClick(QAbstractScrollArea* list, std::function<void()> handler) {
  list->viewport()->installEventFilter(new DblClickFilter(list->viewport(), std::move(handler)));
}

void OnKeyDown(QWidget* control, KeyDownHandler handler) {
  control->installEventFilter(new KeyDownFilter(control, std::move(handler)));
}

void OnKeyPress(QWidget* control, KeyPressHandler handler) {
  control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

}  // namespace tarnholt
