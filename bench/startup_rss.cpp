// How long the client takes from its start to the main window, a demo user logged in through
// the log-in dialog, and its resident memory there; the same for a bare Qt dialog, the least
// a Qt program can show. bench/rss_main_window.sh runs the steps and prints the ratios.
//
//   bench_startup_rss --prepare DIR     makes a demo database in DIR whose users' password is
//                                       "bench-only" (not timed)
//   bench_startup_rss --main DIR [PNG]  starts as the client does on DIR, logs in, shows the
//                                       main window (and saves a screenshot of it to PNG)
//   bench_startup_rss --bare            shows a bare dialog
//
// The start is the moment in $BENCH_LAUNCHED_NS (nanoseconds since the epoch, taken by the
// caller just before it starts the program), else the process's start as the system records
// it. A window counts as shown when it is first exposed on the screen. The memory (and its
// peak so far) is read a second and a half later, when the window has settled.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "app/Registration.h"
#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/ui/Ui.h"
#include "shell/frmMain.h"

namespace {

const QString kPassword = QStringLiteral("bench-only");

// A memory figure of /proc/self/status in kB: "VmRSS" resident now, "VmHWM" the peak.
long statusKb(const char* name) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Milliseconds since the program was started.
double sinceStart() {
  timespec now{};
  if (const QByteArray launched = qgetenv("BENCH_LAUNCHED_NS"); !launched.isEmpty()) {
    clock_gettime(CLOCK_REALTIME, &now);
    return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - launched.toDouble()) / 1e6;
  }
  // The process's start in clock ticks after boot (field 22 of its stat line).
  QFile f(QStringLiteral("/proc/self/stat"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray stat = f.readAll();
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double startMs = fields.value(19).toDouble() * 1000.0 / double(sysconf(_SC_CLK_TCK));
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

// The window as a user sees it: its contents under a title bar that carries its caption
// (a bare X server draws no window frames).
void saveShot(QWidget& w, const QString& file) {
  const QPixmap body = w.grab();
  const int bar = 26;
  QImage shot(body.width(), body.height() + bar, QImage::Format_RGB32);
  shot.fill(QColor(0x2b, 0x2b, 0x2b));
  QPainter p(&shot);
  QFont f = w.font();
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(10, 0, body.width() - 20, bar), Qt::AlignVCenter | Qt::AlignLeft, w.windowTitle());
  p.drawPixmap(0, bar, body);
  p.end();
  shot.save(file);
}

// Prints the time from the start to the window's first exposure, and the resident memory once
// it has settled; then ends the program.
class Measure : public QObject {
 public:
  Measure(QWidget& w, const char* what, QString shot) : w_(w), what_(what), shot_(std::move(shot)) {}
  void watch() {
    w_.winId();
    w_.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose && !shown_ && w_.windowHandle()->isExposed()) {
      shown_ = true;
      std::printf("%s shown %.1f ms after the start\n", what_, sinceStart());
      std::fflush(stdout);
      QTimer::singleShot(1500, this, [this] {
        std::printf("%s resident memory %.1f MB (peak %.1f MB)\n", what_, statusKb("VmRSS") / 1024.0,
                    statusKb("VmHWM") / 1024.0);
        if (!shot_.isEmpty()) saveShot(w_, shot_);
        QApplication::exit(0);
      });
    }
    return false;
  }

 private:
  QWidget& w_;
  const char* what_;
  QString shot_;
  bool shown_ = false;
};

int prepare(int argc, char** argv, const QString& dir) {
  QCoreApplication app(argc, argv);
  db::ensureDatabase(dir);
  auto conn = db::openDatabase(dir);
  db::loadDemoData(*conn);
  user::setUnsetPasswords(*conn, kPassword);
  return 0;
}

int mainWindow(int argc, char** argv, const QString& dir, const QString& shot) {
  qputenv("SONAVEL_DATA", dir.toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sonavel"));
  QApplication::setOrganizationName(QStringLiteral("Sonavel"));
  ui::setAppTitle(QStringLiteral("Sonavel"));
  app::registerSubsystems();
  // The log-in dialog is answered as a user would: name, password, OK.
  ui::setModalHandler([&](QDialog* d) {
    if (d->objectName() != QLatin1String("frmLogin")) return int(QDialog::Rejected);
    d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("clerk"));
    d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(kPassword);
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return d->result();
  });
  frmMain& m = frmMain::instance();
  if (!m.startUp()) {
    std::fprintf(stderr, "start-up failed\n");
    return 1;
  }
  ui::setModalHandler(nullptr);
  Measure measure(m, "Main window", shot);
  measure.watch();
  m.show();
  return QApplication::exec();
}

int bareDialog(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog d;
  d.setWindowTitle(QStringLiteral("Bare dialog"));
  auto* lay = new QVBoxLayout(&d);
  lay->addWidget(new QLabel(QStringLiteral("A bare Qt dialog."), &d));
  lay->addWidget(new QPushButton(QStringLiteral("OK"), &d));
  Measure measure(d, "Bare dialog", {});
  measure.watch();
  d.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const QString arg = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (mode == QLatin1String("--prepare") && !arg.isEmpty()) return prepare(argc, argv, arg);
  if (mode == QLatin1String("--main") && !arg.isEmpty())
    return mainWindow(argc, argv, arg, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
  if (mode == QLatin1String("--bare")) return bareDialog(argc, argv);
  std::fprintf(stderr, "usage: bench_startup_rss --prepare DIR | --main DIR [PNG] | --bare\n");
  return 2;
}
