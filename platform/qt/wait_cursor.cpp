/*
 * Each true pushes one Qt override cursor and each false pops one.
 */
#include "platform/qt/wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tarnholt {

void ShowWaitCursor(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace tarnholt
