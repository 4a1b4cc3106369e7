// Starts the client on a fresh demo database, logs a demo user in through the log-in
// dialog, shows the main window and prints the process's resident memory there
// (target: at most 80 MB). With a file name argument, also saves a screenshot of it.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/Registration.h"
#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/ui/Ui.h"
#include "shell/frmMain.h"

namespace {
long residentKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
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
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data;
  qputenv("SONAVEL_DATA", data.path().toUtf8());
  QApplication app(argc, argv);
  ui::setAppTitle(QStringLiteral("Sonavel"));
  const QString password = QStringLiteral("bench-only");
  {
    db::ensureDatabase(data.path());
    auto conn = db::openDatabase(data.path());
    db::loadDemoData(*conn);
    user::setUnsetPasswords(*conn, password);
  }
  app::registerSubsystems();
  // The log-in dialog is answered as a user would: name, password, OK.
  ui::setModalHandler([&](QDialog* d) {
    if (d->objectName() != QLatin1String("frmLogin")) return int(QDialog::Rejected);
    d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("clerk"));
    d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return d->result();
  });
  frmMain& m = frmMain::instance();
  if (!m.startUp()) {
    std::fprintf(stderr, "start-up failed\n");
    return 1;
  }
  ui::setModalHandler(nullptr);
  m.show();
  QTimer::singleShot(1500, [&] {
    std::printf("Resident memory at the main window: %.1f MB (target: at most 80 MB)\n", residentKb() / 1024.0);
    if (argc > 1) saveShot(m, QString::fromLocal8Bit(argv[1]));
    QApplication::exit(0);
  });
  return QApplication::exec();
}
