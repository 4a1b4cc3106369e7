#pragma once
#include <QString>
#include <QVector>
#include <array>
#include <memory>

#include "platform/ui/Form.h"
#include "results/road/FreeTextWindow.h"

class QLabel;
class QRadioButton;

namespace Ui {
class frmEntry;
}

// "Result Entry": a result typed as free text for a request that no structured result form
// fits. The user finds the request from the last-name box (or the result road opens the
// window on one), checks the file number, picks the requesting doctor, the radiologist and
// a co-radiologist, types the interpretation (or appends coded interpretations) and the
// remarks, and then saves, saves and prints, or verifies and prints.
//
// A request whose result is stored already shows that result, so a save edits it; a
// verified result is shown read-only and can only be printed again (Verify/Print prints it
// as stored, without saving or verifying it again).
//
// Hand-over: set RequestNum (empty: the window opens without a request), showModal().
class frmEntry : public ui::Dialog, public ui::SingleInstance<frmEntry> {
  Q_OBJECT
 public:
  frmEntry();
  ~frmEntry() override;

  // The window's controls, by their names (ui->txtSname, ui->cmdSave, ...).
  const std::unique_ptr<Ui::frmEntry> ui;
  QVector<QRadioButton*> optSex;    // 0 "Male", 1 "Female"
  QVector<QRadioButton*> optCivil;  // 0 "Child" .. 5 "Divorced"
  QLabel* StatusPanel;              // the first panel of StatusBar1: the hints
  QLabel* lblVerified;              // "Verified by: ..." on the band, for a verified result

  // The request the window opens on; it keeps its value between showings.
  QString RequestNum;
  // The examination code of the loaded request (not shown).
  QString ExamCode;
  // The films used, slots 8x10 .. 17x24, from the films-used dialog.
  std::array<qint16, 7> FilmsUsed{};
  // Set at the first activation of a showing.
  bool Activated = false;

  // Fills the window from the request (and the result stored for it); gives whether the
  // request came back.
  bool LoadRequest(const QString& requestNum);
  // Empties the entry for the next request.
  void ClearEntry();
  // Enables the three committing buttons (for a loaded request) and locks the last name, or
  // the reverse.
  void EnableEntry(bool enabled);

  // Whether a request row is on the window (the committing buttons work only then).
  bool requestLoaded() const { return requestLoaded_; }
  // Whether the request's stored result is verified (shown read-only).
  bool resultVerified() const { return verified_; }

  // The statements of a save and its print record, as the window's fields stand.
  results::freetext::ResultRow resultRow() const;
  results::freetext::PrintRecord printRecord() const;

  // The buttons.
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdVerifyPrint_Click();
  void cmdCoded_Click();
  void cmdFilms_Click();

 protected:
  void formLoad() override;
  void formActivate() override;
  bool queryUnload() override;
  void formUnload() override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  enum class Action { Save, SavePrint, VerifyPrint };
  void resetToDesign();
  void wireKeys();
  void updateButtons();
  void showStored(const results::freetext::StoredResult& stored);
  void setVerified(bool verified, const QString& verifierName = {});

  // The committing actions: the radiologist question, the save (one transaction), the print
  // record and the report.
  void runAction(Action action);
  // The result row, the form-type stamp and the automatic-print record (inside the caller's
  // transaction).
  void SaveResult();
  void VerifyResult();
  // The result report of the request into its preview (`afterSave`: the result was just saved).
  void PrintResult(const QString& patientName, const QString& requestNum, bool afterSave = true);
  // The report's names besides the print record: file "#", the user's initials as encoder.
  results::freetext::ReportNames reportNames() const;

  void requestSearch();
  void fileNumberCheck();
  void fileNumberList();
  void pickDoctor();
  void pickRadiologist();
  void pickCoRadiologist();
  void focusIfVisible(QWidget* w);
  // Runs a handler; a database failure is shown and ends it.
  void guarded(const std::function<void()>& fn);

  results::freetext::Controls controls_;
  bool requestLoaded_ = false;
  bool verified_ = false;
};
