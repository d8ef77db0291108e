/*
 * Paints the program icon with QPainter on a 32-by-32 grid scaled to the requested pixel size,
 * then gathers several sizes into one QIcon. Layers are painted in order, so later shapes cover
 * earlier ones.
 */
#include "designer/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tarnholt {

namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  // The transparent fill lets the corners outside the rounded ground show through.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn on a grid of 32 by 32.
  const qreal unit = size / 32.0;

  // The teal ground.
  painter.scale(unit, unit);
  QPainterPath ground;
  ground.addRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
  painter.fillPath(ground, QColor(0, 128, 128));

  // A raised palette button.
  const QRectF button(6, 6, 20, 20);
  painter.fillRect(button, QColor(236, 236, 236));
  // Light top and left edges with dark bottom and right edges give the raised look.
  painter.setPen(QPen(Qt::white, 1.5));
  painter.drawLine(button.topLeft(), button.topRight());
  painter.drawLine(button.topLeft(), button.bottomLeft());
  painter.setPen(QPen(QColor(64, 64, 64), 1.5));
  painter.drawLine(button.bottomLeft(), button.bottomRight());
  painter.drawLine(button.topRight(), button.bottomRight());

  // The component's "T".
  const QColor navy(0, 0, 128);
  painter.fillRect(QRectF(10, 10, 12, 3), navy);
  // The stem is 3 wide from 14.5, so its middle is at 16, the grid's centre; the bar spans 10 to
  // 22.
  painter.fillRect(QRectF(14.5, 10, 3, 12), navy);
  return pixmap;
}

}  // namespace

QIcon TarnholtIcon() {
  QIcon icon;
  // Each size is its own pixmap, so QIcon can pick the closest size rather than scaling one image.
  for (const int size : {16, 24, 32, 48, 64}) icon.addPixmap(DrawIcon(size));
  return icon;
}

}  // namespace tarnholt
