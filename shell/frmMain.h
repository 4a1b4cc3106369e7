#pragma once
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/ToolbarButton.h"

namespace Ui {
class frmMain;
}
namespace shell {
class NoticeService;
}

// The main window: the program's start-up window and the department's home. A column of
// five panel buttons opens one panel of commands at a time (an accordion); the work area
// holds three pop-in option panels; the notice strip and the Prepaid button sit at the
// top; the menu bar carries the reports and the other commands. Windows of later
// subsystems are opened through the opener registry (shell/Openers.h).
class frmMain : public ui::Form<QMainWindow>, public ui::SingleInstance<frmMain> {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // The start-up sequence (the window's load step); the window is shown afterwards.
  // Gives false when the program ended during it (no log-in, supplies refused).
  bool startUp();
  // True once the main window was unloaded: the program is over.
  bool ended() const { return ended_; }
  // The program's exit status after a start-up that ended it: non-zero when the start-up
  // refused (the database could not be opened, the supplies could not be loaded), 0 when
  // the user gave up the log-in.
  int exitCode() const { return exitCode_; }
  void setExitCode(int code) { exitCode_ = code; }

  // "E&xit Application": asks, and unloads on Yes.
  void command6_Click();
  void setNextChargeSlip(const QString& digits);
  // Shows or hides the next charge-slip number and its label.
  void showNextChargeSlip(bool on);

  // The accordion: opens panel k (1 Request, 2 Results, 3 Reports, 4 Build File,
  // 5 Maintenance) and places the panel buttons around it.
  void openPanel(int k);

  // Commands of the result road (registered by the result subsystem under these names).
  void mnuResultFormatted();
  void RetrieveResult();
  void mnuResultFree();
  // The result window for a request: by the pending form type or the format list, and by
  // the format the database gives for a request that has none.
  void OpenResultForm(const QString& requestNum);
  void OpenResultByFormat(const QString& requestNum);

  // Request cancellation, film counts and film loans.
  void CancelRequest();
  void SaveFilmAdjustmentOrWaste();
  void OpenBorrowedFilm();
  // 1 films used, 2 films wasted; 0 until first set.
  qint16 FilmAdjustOrWaste = 0;

  // "&Lock Computer" and "User Settings".
  void mnuLock_Click();
  void mnuUserSettings_Click();

  // The notices (the work is the notice service's, see shell/NoticeService.h).
  void tmrTimer_Timer();
  void tmrNotice_Timer();
  void tmrLight_Timer();
  void tmrMerlin_Timer();
  void MP3Play(QWidget* hwnd, const QString& fileName);
  void MP3Stop();
  void PlayPendingAlert();
  void ShowDischargeButton();
  void ProcessDischargeNotice();
  shell::NoticeService& notices() { return *notices_; }

  // The designed form: every control drawn in Designer (ui->pctOutType, ui->cmdCash, ...).
  const std::unique_ptr<Ui::frmMain> ui;

  // Controls built in code: the status row.
  QLabel* lblUser;
  QLabel* lblCaption;
  QLabel* lblDate;
  // The checks of the notices cannot reach the database (hidden while they can).
  QLabel* lblCheckFailed;
  // The notice service's timers.
  QTimer* tmrTimer;
  QTimer* tmrNotice;
  QTimer* tmrLight;
  QTimer* tmrMerlin;

 protected:
  void formLoad() override;
  void formUnload() override;
  void formActivate() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void connectCommands();
  void openDateRange(const QString& reportCode);
  void openDaily(const QString& reportType);
  // The guarded command whose right `control` needs when it runs: its own when it is
  // guarded, else that of the command that opens its panel or of a submenu it sits in;
  // empty for a command no right guards.
  QString rightNeededBy(const QObject* control) const;
  // Closes the option panels the logged-in user may not open.
  void closeUnusablePanels();
  void showOptionPanel(QWidget* panel);
  void closeOptionPanel(QWidget* panel);
  // Option-panel commands: enable the menu column, hide the panel, then open `opener`.
  void fromOptionPanel(QWidget* panel, const QString& opener);
  void paintWorkArea();
  void fitPendingStrip();

  shell::NoticeService* notices_;
  bool ended_ = false;
  int exitCode_ = 0;
};
