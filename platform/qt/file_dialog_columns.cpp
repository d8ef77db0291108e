#include "platform/qt/file_dialog_columns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <initializer_list>

namespace tarnholt {

namespace {

enum DetailColumn : int { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn };

// What the Type column says for folders and for the files of each "*.ext"
// pattern of the dialog's filters: the desktop's name for that kind of file.
QStringList TypeTexts(const QFileDialog& dialog) {
  QStringList texts{QStringLiteral("Folder")};
  static const QRegularExpression patternList(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  const QMimeDatabase mimeTypes;
  for (const QString& filter : dialog.nameFilters()) {
    const QRegularExpressionMatch match = patternList.match(filter);
    if (!match.hasMatch()) continue;
    for (const QString& pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) continue;
      const QMimeType type = mimeTypes.mimeTypeForFile(QStringLiteral("name") + pattern.mid(1),
                                                       QMimeDatabase::MatchExtension);
      texts << (type.comment().isEmpty() ? type.name() : type.comment());
    }
  }
  return texts;
}

// The widest texts each column shows: sizes and dates with wide digits,
// as the system's locale writes them.
QStringList ColumnTexts(const QFileDialog& dialog, int column) {
  const QLocale locale = QLocale::system();
  switch (column) {
    case kSizeColumn:
      return {locale.formattedDataSize(1023), locale.formattedDataSize(1073731800)};
    case kTypeColumn:
      return TypeTexts(dialog);
    case kDateColumn:
      return {locale.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)),
                              QLocale::ShortFormat)};
    default:
      return {};
  }
}

// Widens the dialog as it shows, when its columns need more room than the
// tree view got; only then are the view's measures known.
class WidenForColumns : public QObject {
 public:
  WidenForColumns(QFileDialog& dialog, QTreeView& view, int neededWidth)
      : QObject(&dialog), view_(view), neededWidth_(neededWidth) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = static_cast<QWidget*>(watched);
    int width = dialog->width() + std::max(0, neededWidth_ - view_.width());
    if (const QScreen* screen = dialog->screen())
      width = std::min(width, screen->availableGeometry().width());
    if (width > dialog->width()) dialog->resize(width, dialog->height());
    dialog->removeEventFilter(this);
    return false;
  }

 private:
  QTreeView& view_;
  int neededWidth_;
};

}  // namespace

void ShowDetailColumnsWhole(QFileDialog& dialog) {
  // A native dialog has no view of its own.
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (view == nullptr) return;
  QHeaderView* header = view->header();
  const QFontMetrics metrics(view->font());
  const int padding = 3 * metrics.averageCharWidth();
  // Size, type and date take the width of what they show, whatever the files
  // turn out to be; the name takes the rest, at first the width Qt's dialog
  // gives it (not the width kept from the last dialog, which was stretched).
  int neededWidth = metrics.horizontalAdvance(QString(26, QLatin1Char('w'))) +
                    2 * view->frameWidth() +
                    view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  for (int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
    int width = header->sectionSizeHint(column);
    for (const QString& text : ColumnTexts(dialog, column))
      width = std::max(width, metrics.horizontalAdvance(text) + padding);
    neededWidth += width;
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  new WidenForColumns(dialog, *view, neededWidth);
}

}  // namespace tarnholt
