#pragma once
// Controls of a designed form: absolute bounds in their parent, named as the
// form's field that holds them, so that the form resizer and the tests find
// them by name.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

namespace tarnholt {

template <class Widget, class... Args>
Widget* Place(QWidget* parent, const char* name, QRect bounds, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(name);
  widget->setGeometry(bounds);
  return widget;
}

// A caption label as wide as its text, like an auto-sized label.
inline QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, label->sizeHint().width(), 16);
  return label;
}

}  // namespace tarnholt
