#include "shell/NoticeService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "platform/db/ConnectionThread.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "shell/StoredProcs.h"

namespace shell {
namespace {
NoticeService::PlayerFactory& playerFactory() {
  static NoticeService::PlayerFactory f;
  return f;
}

NoticeService::ConnectionFactory& connectionFactory() {
  static NoticeService::ConnectionFactory f;
  return f;
}

QTimer* makeTimer(QObject* parent, const char* name, int ms) {
  auto* t = new QTimer(parent);
  t->setObjectName(QLatin1String(name));
  t->setInterval(ms);
  return t;
}
}  // namespace

NoticeService::NoticeService(const Controls& controls, QObject* parent)
    : QObject(parent),
      tmrTimer(makeTimer(this, "tmrTimer", 30000)),
      tmrLight(makeTimer(this, "tmrLight", 50)),
      tmrNotice(makeTimer(this, "tmrNotice", 60000)),
      tmrMerlin(makeTimer(this, "tmrMerlin", 20000)),
      c_(controls),
      alertFile_(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dangerous.mp3"))) {
  setObjectName(QStringLiteral("NoticeService"));
  connect(tmrTimer, &QTimer::timeout, this, [this] { pendingTick(); });
  connect(tmrLight, &QTimer::timeout, this, [this] { stepMarquee(); });
  connect(tmrNotice, &QTimer::timeout, this, [this] { noticeTick(); });
  connect(tmrMerlin, &QTimer::timeout, this, [this] { showDischargeButton(); });
}

NoticeService::~NoticeService() {
  // The checks' thread ends before anything it reports to goes.
  checks_.reset();
}

void NoticeService::setPlayerFactory(PlayerFactory factory) { playerFactory() = std::move(factory); }

void NoticeService::setConnectionFactory(ConnectionFactory factory) { connectionFactory() = std::move(factory); }

QString NoticeService::marqueeMessage() { return QStringLiteral("There are pending requests issued."); }

bool NoticeService::connected() { return Globals::gobjUser && Globals::gobjUser->Connected(); }

void NoticeService::pendingTick() {
  if (!connected()) return;
  runBehind(kPending, [](db::Connection& conn, const QString&, Found& found) { found.pending = readPending(conn); });
}

void NoticeService::noticeTick() {
  if (!connected()) return;
  runBehind(kNotice, [](db::Connection& conn, const QString& revenueID, Found& found) {
    readNotices(conn, revenueID, found.notices);
  });
}

db::ConnectionThread& NoticeService::checksThread() {
  const std::shared_ptr<db::Connection> user = Globals::gobjUser->connection();
  // Another log-in (an unlock, another connection): the checks work for it on a connection of
  // their own anew.
  if (checks_ && (checksFor_.owner_before(user) || user.owner_before(checksFor_))) endChecks();
  if (!checks_) {
    checksFor_ = user;
    const db::Connection::Opener open = connectionFactory() ? connectionFactory() : user->opener();
    const int timeout = user->commandTimeout();
    checks_ = std::make_unique<db::ConnectionThread>([open, timeout]() -> std::shared_ptr<db::Connection> {
      if (!open) throw db::DbError(QStringLiteral("Not connected to the database"));
      std::shared_ptr<db::Connection> conn = open();
      conn->setCommandTimeout(timeout);
      return conn;
    });
  }
  return *checks_;
}

void NoticeService::runBehind(Check which, std::function<void(db::Connection&, const QString&, Found&)> read) {
  db::ConnectionThread& thread = checksThread();
  // The check before it still waits: it shows what it finds when it comes back.
  if (busy_[which]) return;
  busy_[which] = true;
  if (which == kNotice) {
    // The notice check stops its own timer while it works.
    tmrNotice->stop();
    noticeTimerHeld_ = true;
    ++noticeRun_;
  }
  thread.post([this, which, read = std::move(read), revenueID = Globals::gstrRevenueID, checks = checksRun_,
               noticeRun = noticeRun_](const std::function<db::Connection&()>& connection) {
    Found found;
    try {
      db::Connection& conn = connection();
      db::CheckLimit limit(conn, kCheckLimitMs);
      read(conn, revenueID, found);
    } catch (const db::DbError& e) {
      found.failure = e.message();
    } catch (const std::exception& e) {
      found.failure = QString::fromLocal8Bit(e.what());
    }
    // What it found is shown on the window's thread.
    QMetaObject::invokeMethod(
        this, [this, which, checks, noticeRun, found] { cameBack(which, checks, noticeRun, found); },
        Qt::QueuedConnection);
  });
}

void NoticeService::cameBack(Check which, quint64 checks, quint64 noticeRun, const Found& found) {
  // Checks that were ended (another log-in) have nothing more to show.
  if (checks != checksRun_) return;
  busy_[which] = false;
  if (which == kPending) {
    if (!found.failure) showPending(found.pending);
  } else if (noticeRun == noticeRun_) {
    // Unless the discharge road paused the notices, or checked them itself, meanwhile.
    showNotices(found.notices);
    if (std::exchange(noticeTimerHeld_, false)) tmrNotice->start();
  }
  if (found.failure) checkFailed(*found.failure);
  else checkWorked();
  emit checkCameBack();
}

void NoticeService::endChecks() {
  // Ends the wait going on, closes the checks' connection and ends their thread.
  checks_.reset();
  checksFor_.reset();
  ++checksRun_;
  busy_ = {false, false};
  if (std::exchange(noticeTimerHeld_, false)) tmrNotice->start();
}

void NoticeService::checkFailed(const QString& message) {
  // Told once: the line stands until a check works again.
  QLabel* line = c_.lblCheckFailed;
  if (!line->isHidden()) return;
  const QString text =
      QStringLiteral("The pending requests and notices could not be checked: ") + message.simplified();
  line->setText(text);
  line->setToolTip(text);
  line->show();
}

void NoticeService::checkWorked() {
  QLabel* line = c_.lblCheckFailed;
  if (line->isHidden()) return;
  line->hide();
  line->clear();
  line->setToolTip({});
}

int NoticeService::readPending(db::Connection& conn) {
  return conn.open(StoredProcs::PendingCountSql()).field(QStringLiteral("TotalPending")).toInt();
}

void NoticeService::checkPending() {
  if (!connected()) return;
  showPending(readPending(Globals::conn()));
}

void NoticeService::showPending(int total) {
  if (total > 0) {
    tmrLight->start();
    c_.pctPending->show();
    stopSound();
    playAlert();
  } else {
    stopSound();
    tmrLight->stop();
    c_.pctPending->hide();
  }
}

void NoticeService::stepMarquee() {
  const QString message = marqueeMessage();
  if (marqueePos_ > message.size()) {
    marqueePos_ = 1;
    return;
  }
  c_.Text1->setText(message.left(marqueePos_));
  ++marqueePos_;
}

void NoticeService::readNotices(db::Connection& conn, const QString& revenueID, NoticeCounts& found) {
  found.discharges =
      conn.open(db::Statement::proc(QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {revenueID}))
          .field(QStringLiteral("RecCount"))
          .toInt();
  found.prepaid =
      !conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest"), {revenueID})).isEmpty();
}

void NoticeService::checkNotices() {
  if (!connected()) return;
  tmrNotice->stop();
  // A check behind the window still under way shows nothing: this one is newer.
  dropNoticeCheckUnderWay();
  // The check ends with its timer running again, also when a statement fails: a failure
  // must not leave the notices silent for the rest of the day.
  struct Restart {
    QTimer* t;
    ~Restart() { t->start(); }
  } restart{tmrNotice};
  NoticeCounts found;
  try {
    readNotices(Globals::conn(), Globals::gstrRevenueID, found);
  } catch (...) {
    showNotices(found);
    throw;
  }
  showNotices(found);
}

void NoticeService::showNotices(const NoticeCounts& found) {
  if (found.discharges) {
    if (*found.discharges > 0) {
      tmrMerlin->stop();
      c_.btnDischarge->show();
      tmrMerlin->start();
    } else {
      tmrMerlin->stop();
      c_.btnDischarge->hide();
    }
    c_.cmdPrepaid->hide();
  }
  if (found.prepaid.value_or(false)) c_.cmdPrepaid->show();
}

void NoticeService::showDischargeButton() { c_.btnDischarge->show(); }

void NoticeService::processDischargeNotice() {
  tmrNotice->stop();
  dropNoticeCheckUnderWay();
  const QVariantMap notice = shell::open(shell::opener::frmDischargeNotice).toMap();
  if (notice.value(QStringLiteral("Valid")).toBool())
    shell::open(shell::opener::frmClearPatient, {{QStringLiteral("IDNum"), notice.value(QStringLiteral("IDNum"))}});
  checkNotices();
}

void NoticeService::pause() {
  tmrMerlin->stop();
  tmrNotice->stop();
  dropNoticeCheckUnderWay();
}

void NoticeService::dropNoticeCheckUnderWay() {
  ++noticeRun_;
  noticeTimerHeld_ = false;
}

void NoticeService::resumeNoticeCheck() { tmrNotice->start(); }

void NoticeService::resume() {
  tmrMerlin->start();
  tmrNotice->start();
}

ui::SoundPlayer& NoticeService::player() {
  if (!player_) {
    player_ = playerFactory() ? playerFactory()() : ui::makeSoundPlayer();
    player_->onOpenFailed = [] { ui::msg(QStringLiteral("Now Playing"), QMessageBox::Ok, ui::Icon::Information); };
  }
  return *player_;
}

void NoticeService::playAlert() {
  // Let the events that wait run first, as the window would between two statements; while a
  // statement of the user's waits, what the user types or clicks waits on for it.
  QCoreApplication::processEvents(db::waitGoingOn() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  play(alertFile_);
}

void NoticeService::play(const QString& file) {
  if (!QFileInfo(file).isFile()) return;
  ui::SoundPlayer& p = player();
  if (!p.hasOutput()) return;
  if (!p.open(file)) {
    if (p.onOpenFailed) p.onOpenFailed();
    return;
  }
  p.play();
}

void NoticeService::stopSound() {
  if (!player_) return;
  player_->stop();
  player_->close();
}

}  // namespace shell
