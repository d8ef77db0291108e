#pragma once
// Building the designer's windows as they were designed: each control at its
// absolute bounds and named as its field, the notebooks' pages in order.

#include <QFrame>
#include <QTabWidget>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/qt/placed_control.h"  // Place, PlaceLabel

namespace tarnholt {

// Adds one page per caption; the pages in their order.
inline std::vector<QWidget*> AddPages(QTabWidget* notebook, std::initializer_list<const char*> captions) {
  std::vector<QWidget*> pages;
  for (const char* caption : captions) {
    pages.push_back(new QWidget);
    notebook->addTab(pages.back(), caption);
  }
  return pages;
}

// A raised panel that holds controls of its own.
inline QFrame* PlacePanel(QWidget* parent, const char* name, QRect bounds) {
  auto* panel = Place<QFrame>(parent, name, bounds);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

}  // namespace tarnholt
