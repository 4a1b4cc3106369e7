#include "shell/NoticeService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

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

NoticeService::~NoticeService() = default;

void NoticeService::setPlayerFactory(PlayerFactory factory) { playerFactory() = std::move(factory); }

QString NoticeService::marqueeMessage() { return QStringLiteral("There are pending requests issued."); }

bool NoticeService::connected() { return Globals::gobjUser && Globals::gobjUser->Connected(); }

void NoticeService::pendingTick() { tick(&NoticeService::checkPending); }

void NoticeService::noticeTick() { tick(&NoticeService::checkNotices); }

void NoticeService::tick(void (NoticeService::*check)()) {
  try {
    // A check never holds the window up: it starts nothing while another statement waits, and
    // after a lost link it leaves the log-on to go on behind the window (the first tick after
    // it checks); its statements wait no longer than its own short limit.
    if (connected() && !Globals::conn().readyWithoutWaiting()) return;
    db::CheckLimit limit(Globals::conn(), kCheckLimitMs);
    (this->*check)();
    failureTold_ = false;
  } catch (const db::WaitEnded&) {
    // The user stopped its wait: nothing of theirs was left undone.
  } catch (const db::DbError& e) {
    // One box for the checks' failures until a check works again, and none while another
    // error box stands (a save's): the next failing tick after it is closed tells it.
    if (!failureTold_ && !ui::errorBoxStands()) {
      failureTold_ = true;
      ui::showError(e.message());
    }
  }
}

void NoticeService::checkPending() {
  if (!connected()) return;
  const db::Recordset rs = Globals::conn().open(StoredProcs::PendingCountSql());
  if (rs.field(QStringLiteral("TotalPending")).toInt() > 0) {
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

void NoticeService::checkNotices() {
  if (!connected()) return;
  tmrNotice->stop();
  // The check ends with its timer running again, also when a statement fails: a failure
  // must not leave the notices silent for the rest of the day.
  struct Restart {
    QTimer* t;
    ~Restart() { t->start(); }
  } restart{tmrNotice};

  db::Connection& conn = Globals::conn();
  const db::Recordset count = conn.open(
      db::Statement::proc(QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {Globals::gstrRevenueID}));
  if (count.field(QStringLiteral("RecCount")).toInt() > 0) {
    tmrMerlin->stop();
    c_.btnDischarge->show();
    tmrMerlin->start();
  } else {
    tmrMerlin->stop();
    c_.btnDischarge->hide();
  }
  c_.cmdPrepaid->hide();
  const db::Recordset prepaid =
      conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest"), {Globals::gstrRevenueID}));
  if (!prepaid.isEmpty()) c_.cmdPrepaid->show();
}

void NoticeService::showDischargeButton() { c_.btnDischarge->show(); }

void NoticeService::processDischargeNotice() {
  tmrNotice->stop();
  const QVariantMap notice = shell::open(shell::opener::frmDischargeNotice).toMap();
  if (notice.value(QStringLiteral("Valid")).toBool())
    shell::open(shell::opener::frmClearPatient, {{QStringLiteral("IDNum"), notice.value(QStringLiteral("IDNum"))}});
  checkNotices();
}

void NoticeService::pause() {
  tmrMerlin->stop();
  tmrNotice->stop();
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
  // Let the events that wait run first, as the window would between two statements.
  QCoreApplication::processEvents();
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
