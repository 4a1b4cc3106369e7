#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/ui/AlertSound.h"

class QLineEdit;
class QTimer;
class QWidget;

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
  };
  NoticeService(const Controls& controls, QObject* parent);
  ~NoticeService() override;

  // The timers, with the main window's names.
  QTimer* const tmrTimer;   // 30 s: the pending-request check
  QTimer* const tmrLight;   // 50 ms: one step of the scrolling text
  QTimer* const tmrNotice;  // 60 s: the notice check
  QTimer* const tmrMerlin;  // 20 s: shows the Discharge button again

  // The ticks of the 30- and 60-second timers: the checks below, a failing one shown as any
  // database error is, but once: a server that is down fails every tick, and the ticks' boxes
  // say nothing more until a check works again; nor does a tick that fails while any error
  // box stands (a save's). When the server answers again, the next tick shows the notices by
  // itself. A tick never holds the window up: it starts nothing while another statement
  // waits, its statements wait no longer than kCheckLimitMs, and it never waits to connect
  // again: after a lost link it begins that, the event loop takes it on, and a later tick
  // checks once it is done.
  void pendingTick();
  void noticeTick();
  static constexpr int kCheckLimitMs = 5000;

  // The pending-request check: shows the strip, scrolls its text and sounds the alert
  // while requests are pending; hides and silences it otherwise.
  void checkPending();
  // One step of the scrolling text.
  void stepMarquee();
  // The discharge-notice and prepaid-request check; its own timer is stopped while it works.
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

 private:
  static bool connected();
  void tick(void (NoticeService::*check)());
  ui::SoundPlayer& player();

  Controls c_;
  qint16 marqueePos_ = 0;
  // A check's failure was told, and no check has worked since.
  bool failureTold_ = false;
  QString alertFile_;
  std::unique_ptr<ui::SoundPlayer> player_;
};

// The main window's notice service.
NoticeService& notices();

}  // namespace shell
