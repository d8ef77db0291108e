#pragma once
// Change, click and key events with the old controls' rules, which the
// windows' handlers are written for and which differ from Qt's own signals:
// - an edit box's change event fires on every change of its text, the
//   program's own included (a handler that rewrites the text runs again);
// - a check box's or radio group's click event fires on every change of
//   state, also when the program sets it;
// - a drop-down list's change event fires only when the user picks a row,
//   and an editable combo box's only when the user types or picks;
// - a key-press handler sees each typed character before the box does and
//   may drop it (set it to 0) or replace it with another;
// - a list's double-click event fires wherever in the list the user
//   double-clicks, once the first click has chosen its line.

#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>

class QAbstractScrollArea;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tarnholt {

void OnChange(QLineEdit* edit, std::function<void()> handler);
void OnChange(QComboBox* combo, std::function<void()> handler);
void OnClick(QCheckBox* box, std::function<void()> handler);
void OnDblClick(QAbstractScrollArea* list, std::function<void()> handler);

// Key is the Qt key code of every key pressed in the control, those that
// type no character (Insert, Delete, arrows) included; the control still
// gets the key afterwards.
using KeyDownHandler = std::function<void(int key, Qt::KeyboardModifiers shift)>;
void OnKeyDown(QWidget* control, KeyDownHandler handler);

// Key is the typed character in Windows-1252: a printable character,
// backspace (8) or a control letter (Ctrl+A is 1 ... Ctrl+Z is 26). Keys that
// type no character (arrows, Delete, function keys) and the dialog keys
// Enter, Esc and Tab never reach the handler, as they never reached the old
// one. A box can have one key-press handler.
using KeyPressHandler = std::function<void(char& key)>;
void OnKeyPress(QWidget* control, KeyPressHandler handler);

// The character a key event types, as the key-press handler sees it; 0 when
// it types none.
char TypedCharacter(const QKeyEvent& event);

}  // namespace tarnholt
