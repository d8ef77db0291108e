// Preloaded into a Qt program (LD_PRELOAD) by scripts/benchmark-startup.sh:
// when the program's first window has been exposed and painted, prints how
// long that took since TARNHOLT_PROBE_START_NS (CLOCK_REALTIME nanoseconds,
// taken by the caller just before starting the program) and ends the
// program at once, so that only the start-up is measured.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double MsSinceStart(long long now) {
  const char* start = std::getenv("TARNHOLT_PROBE_START_NS");
  return start == nullptr ? 0.0 : static_cast<double>(now - std::atoll(start)) / 1e6;
}

double applicationMade = 0;

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!reported_ && window != nullptr && event->type() == QEvent::Expose) {
      reported_ = true;
      // The expose is painted and flushed while it is handled; report once
      // that is done.
      QTimer::singleShot(0, [window] {
        const double shown = MsSinceStart(NowNs());
        QString name;
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (widget->windowHandle() == window)
            name = QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        std::printf("%.1f %.1f %s\n", shown, applicationMade, qPrintable(name));
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool reported_ = false;
};

void InstallProbe() {
  applicationMade = MsSinceStart(NowNs());
  QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
