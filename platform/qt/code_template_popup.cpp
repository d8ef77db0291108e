/*
 * Shows a chosen subset of templates in a two-column popup tree. Each row stores its position in
 * indexes_, so Choose maps the row back to the template's index in the caller's list and passes
 * that to OnChosen.
 */
#include "platform/qt/code_template_popup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

#include "platform/qt/cp1252.h"

namespace tarnholt {

namespace {
constexpr int kVisibleLines = 10;
}

CodeTemplatePopup::CodeTemplatePopup(const std::vector<CodeTemplate>& templates,
                                     std::vector<std::size_t> indexes, QWidget* parent)
    : QTreeWidget(parent), indexes_(std::move(indexes)) {
  setWindowFlags(Qt::Popup);
  // Every close, by Esc, by a choice or by a click outside the popup, ends the popup.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("CodeTemplatePopup");
  setColumnCount(2);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  for (std::size_t i = 0; i < indexes_.size(); ++i) {
    const CodeTemplate& entry = templates[indexes_[i]];
    auto* item = new QTreeWidgetItem(
        this, {QStringFromCp1252(entry.name), QStringFromCp1252(entry.description)});
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
  }
  resizeColumnToContents(0);
  // Leaves 12 pixels between name and description.
  setColumnWidth(0, columnWidth(0) + 12);
  // With no templates the current item is null, so Return then does nothing.
  setCurrentItem(topLevelItem(0));
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Choose(item); });
}

void CodeTemplatePopup::Open(QPoint position) {
  const int lines = std::min<int>(kVisibleLines, topLevelItemCount());
  // Without rows sizeHintForRow gives no positive height, so the font's height plus 2 is used.
  const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height() + 2;
  // Example: 10 rows of 18 pixels with a 1-pixel frame make 182 pixels; the width is never below
  // 320.
  const int width = std::max(320, columnWidth(0) + sizeHintForColumn(1) + 24);
  QSize size(width, lines * rowHeight + 2 * frameWidth());
  // Only with a parent is the popup kept on a screen: its size is cut to the free area, and it
  // moves left or up until it fits.
  if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size());
    position.setX(std::clamp(position.x(), area.left(), area.right() - size.width()));
    if (position.y() + size.height() > area.bottom()) position.setY(area.bottom() - size.height());
  }
  setGeometry(QRect(position, size));
  show();
  setFocus();
}

void CodeTemplatePopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Choose(currentItem());
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QTreeWidget::keyPressEvent(event);
  }
}

void CodeTemplatePopup::Choose(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  const auto row = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
  // Close first: the chosen code goes into the editor, which needs the focus back.
  close();
  // With WA_DeleteOnClose, close only schedules the deletion, so indexes_ and OnChosen still exist
  // here.
  if (OnChosen) OnChosen(indexes_[row]);
}

}  // namespace tarnholt
