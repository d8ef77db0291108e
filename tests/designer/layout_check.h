#pragma once
// What a user would see as broken in a designed window: a control that leaves
// its parent, or one control over another.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/cp1252.h"

namespace tarnholt::testing {

// Each of Controls (children of Parent) inside Parent and clear of the
// others; Fits checks each one's own text.
inline void ExpectInsideAndApart(QWidget* parent, const std::vector<QWidget*>& controls,
                                 const std::function<void(QWidget*)>& fits) {
  auto name = [](const QWidget* widget) { return Cp1252FromQString(widget->objectName()); };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    fits(controls[i]);
    EXPECT_TRUE(parent->rect().contains(controls[i]->geometry()))
        << name(controls[i]) << " leaves " << name(parent);
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << name(controls[i]) << " and " << name(controls[j]);
  }
}

}  // namespace tarnholt::testing
