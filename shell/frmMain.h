#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/Form.h"

// The main window: the program's start-up window and the department's home.
class frmMain : public ui::Form<QMainWindow>, public ui::SingleInstance<frmMain> {
  Q_OBJECT
 public:
  frmMain();

  // The start-up sequence (the window's load step); the window is shown afterwards.
  // Gives false when the program ended during it (no log-in, supplies refused).
  bool startUp();
  // True once the main window was unloaded: the program is over.
  bool ended() const { return ended_; }

  // "E&xit Application": asks, and unloads on Yes.
  void command6_Click();
  void setNextChargeSlip(const QString& digits);

  // The pending-request check and the notice check, run by their timers.
  virtual void tmrTimer_Timer();
  virtual void tmrNotice_Timer();
  virtual void tmrIdle_Timer();

  // Controls.
  QWidget* Picture2;        // the right-hand work area
  QWidget* pctRequest;
  QWidget* pctResults;
  QWidget* pctBuildFile;
  QWidget* pctMaintenance;
  QWidget* pctReports;
  QWidget* pctOutType;
  QWidget* pctDailyCensus;
  QWidget* pctPending;
  QLabel* lblUser;
  QLabel* lblDate;
  QLabel* lblChargeslip;
  QLabel* Label4;
  QPushButton* command6;
  QTimer* tmrTimer;
  QTimer* tmrNotice;
  QTimer* tmrIdle;
  QTimer* tmrLight;
  QTimer* tmrMerlin;

 protected:
  void formLoad() override;
  void formUnload() override;
  void formActivate() override;
  void changeEvent(QEvent* e) override;

 private:
  bool ended_ = false;
};
