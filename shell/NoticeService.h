#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/AlertSound.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace db {
class Connection;
class ConnectionThread;
}  // namespace db

namespace shell {

// The main window's polls: every 30 seconds the pending-request check (the notice strip
// with its typewriter text and the alert sound), every 60 seconds the discharge-notice and
// prepaid-request check (the Discharge and Prepaid buttons), and the 20-second timer that
// keeps the Discharge button shown. The main window owns one service; other windows reach
// it through notices() to pause and resume the notice check while they work.
//
// The discharge windows use it this way: the discharge notice list calls pause() when it
// loads and resumeNoticeCheck() when it unloads; the clearance window calls pause() at the
// end of its load and resume() when it unloads. The 30-second check goes on throughout.
class NoticeService : public QObject {
  Q_OBJECT
 public:
  // The main window's controls that the checks show and hide.
  struct Controls {
    QWidget* pctPending;    // the notice strip
    QLineEdit* Text1;       // its scrolling text
    QWidget* btnDischarge;  // inside the strip
    QWidget* cmdPrepaid;
    QLabel* lblCheckFailed;  // in the status line: the checks cannot reach the database
  };
  NoticeService(const Controls& controls, QObject* parent);
  ~NoticeService() override;

  // The timers, with the main window's names.
  QTimer* const tmrTimer;   // 30 s: the pending-request check
  QTimer* const tmrLight;   // 50 ms: one step of the scrolling text
  QTimer* const tmrNotice;  // 60 s: the notice check
  QTimer* const tmrMerlin;  // 20 s: shows the Discharge button again

  // The ticks of the 30- and 60-second timers. Each runs its check behind the window, on a
  // connection of the checks' own (opened as the user's was) on a thread of their own, and
  // shows what it found when it comes back: while the database does not answer, the check
  // waits there (no longer than kCheckLimitMs), and the window and the user's statements go on
  // untouched. A tick that comes while its check has not come back starts nothing. A check
  // that fails says so once, in the status line (lblCheckFailed), with no box and taking
  // neither the focus nor the keys; the line goes when a check works again.
  void pendingTick();
  void noticeTick();
  static constexpr int kCheckLimitMs = 5000;
  // Whether a check of the ticks has not come back yet.
  bool checking() const { return busy_[kPending] || busy_[kNotice]; }
  // Ends the checks behind the window: the wait going on ends, their connection is closed and
  // their thread ends; what they had not shown is not shown. The next tick opens a connection
  // for whoever is logged in then. (At an unlock, and when the program ends.)
  void endChecks();
  // Where the checks' connections come from: by default opened as the user's is (tests hand in
  // their own). Called on the checks' thread.
  using ConnectionFactory = std::function<std::shared_ptr<db::Connection>()>;
  static void setConnectionFactory(ConnectionFactory factory);

  // The pending-request check on the user's connection, here and now (the start-up's first
  // run): shows the strip, scrolls its text and sounds the alert while requests are pending;
  // hides and silences it otherwise. A failure is thrown to the caller.
  void checkPending();
  // One step of the scrolling text.
  void stepMarquee();
  // The discharge-notice and prepaid-request check on the user's connection, here and now (the
  // start-up's first run, the end of the discharge road); its own timer is stopped while it
  // works. A failure is thrown to the caller.
  void checkNotices();
  void showDischargeButton();
  // The discharge road: the notice list, the clearance window for a chosen notice, and the
  // notice check at once.
  void processDischargeNotice();

  // For the discharge notice list and the clearance window.
  void pause();              // stops the notice check and the discharge-button timer
  void resumeNoticeCheck();  // starts the notice check again
  void resume();             // starts both again

  // The alert sound: the file "Dangerous.mp3" in the program's folder.
  void playAlert();
  // Plays `file`: a missing file, or a machine without an audio output, plays nothing and
  // says nothing; a file the player cannot open shows "Now Playing".
  void play(const QString& file);
  void stopSound();
  QString alertFile() const { return alertFile_; }
  void setAlertFile(const QString& path) { alertFile_ = path; }
  // Where the players come from (tests hand in their own).
  using PlayerFactory = std::function<std::unique_ptr<ui::SoundPlayer>()>;
  static void setPlayerFactory(PlayerFactory factory);

  // The text that scrolls in the strip, and where it stands.
  static QString marqueeMessage();
  int marqueePosition() const { return marqueePos_; }

 signals:
  // A check of the ticks came back, and what it found is shown (tests wait for it).
  void checkCameBack();

 private:
  enum Check { kPending = 0, kNotice = 1 };
  // What the notice check read: the discharge notices, and whether there are prepaid requests
  // (each unknown until its statement ran).
  struct NoticeCounts {
    std::optional<int> discharges;
    std::optional<bool> prepaid;
  };
  // What a check behind the window found, or why it failed.
  struct Found {
    int pending = 0;
    NoticeCounts notices;
    std::optional<QString> failure;
  };
  static bool connected();
  static int readPending(db::Connection& conn);
  static void readNotices(db::Connection& conn, const QString& revenueID, NoticeCounts& found);
  void showPending(int total);
  void showNotices(const NoticeCounts& found);
  // Runs `read` behind the window as check `which`; cameBack shows what it found.
  void runBehind(Check which, std::function<void(db::Connection&, const QString& revenueID, Found&)> read);
  void cameBack(Check which, quint64 checks, quint64 noticeRun, const Found& found);
  // A notice check behind the window still under way shows nothing when it comes back, and
  // leaves the notice timer as it is now.
  void dropNoticeCheckUnderWay();
  // The checks' thread, for the connection of whoever is logged in now.
  db::ConnectionThread& checksThread();
  void checkFailed(const QString& message);
  void checkWorked();
  ui::SoundPlayer& player();

  Controls c_;
  qint16 marqueePos_ = 0;
  QString alertFile_;
  std::unique_ptr<ui::SoundPlayer> player_;

  std::unique_ptr<db::ConnectionThread> checks_;
  // The user's connection the checks' one was opened as.
  std::weak_ptr<db::Connection> checksFor_;
  // Counts the checks' threads: what an ended one found is not shown.
  quint64 checksRun_ = 0;
  std::array<bool, 2> busy_{false, false};
  // Counts the notice checks begun and the pauses: a notice check shows what it found only when
  // nothing began or paused the notices after it.
  quint64 noticeRun_ = 0;
  // A notice check behind the window stopped the notice timer, and starts it when it comes back.
  bool noticeTimerHeld_ = false;
};

// The main window's notice service.
NoticeService& notices();

}  // namespace shell
