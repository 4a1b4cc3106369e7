#pragma once
#include <QString>
#include <array>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"
#include "results/road/FreeTextWindow.h"

class QLabel;

namespace Ui {
class frmEntry;
}

// "Result Entry": a result typed as free text for a request that no structured result form
// fits. The user finds the request from the last-name box, checks the file number, picks the
// requesting doctor, the radiologist and a co-radiologist, types the interpretation (it starts
// as the examination's description; coded interpretations can be appended) and the remarks,
// and then saves, saves and prints, or verifies and prints. A saved result is not loaded
// back. After a save the window is empty for the next request; the co-radiologist, the
// remarks and the result date carry over into it.
//
// Hand-over: set RequestNum, showModal(). The window always opens without a request: the
// user finds it in the window.
class frmEntry : public ui::Dialog, public ui::SingleInstance<frmEntry> {
  Q_OBJECT
 public:
  frmEntry();
  ~frmEntry() override;

  // The window's controls, by their names (ui->txtSname, ui->cmdSave, ...).
  const std::unique_ptr<Ui::frmEntry> ui;
  QLabel* StatusPanel;  // the first panel of StatusBar1: the hints

  // Kept when a caller sets it; the window does not read it.
  QString RequestNum;
  // The examination code of the loaded request (not shown).
  QString ExamCode;
  // The films used, slots 8x10 .. 17x24, from the films-used dialog.
  std::array<qint16, 7> FilmsUsed{};
  // Set at the first activation of a showing.
  bool Activated = false;

  // Fills the window from the request; gives whether the request came back.
  bool LoadRequest(const QString& requestNum);
  // Empties the entry for the next request.
  void ClearEntry();
  // Enables Save, Save/Print and Verify/Print and locks the last name, or the reverse.
  void EnableEntry(bool enabled);

  // Whether a request is on the window: the committing actions act only then.
  bool requestLoaded() const { return requestLoaded_; }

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
  results::freetext::Controls controls() const;
  void resetToDesign();
  void wireKeys();
  // Save and Save/Print follow the interpretation: enabled exactly when it holds text.
  void updateButtons();

  // The committing actions: the radiologist question, the save (one transaction), the print
  // record and the report.
  void runAction(Action action);
  // The result row, the form-type stamp and the automatic-print record (inside the caller's
  // transaction).
  void SaveResult();
  void VerifyResult();
  // The result report of the request into its preview.
  void PrintResult(const QString& patientName, const QString& requestNum);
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

  bool requestLoaded_ = false;
  // The saves whose commit is in doubt, one for each request; its buttons by Action.
  ui::SaveDoubt doubt_{
      QStringList{QStringLiteral("Save"), QStringLiteral("Save/Print"), QStringLiteral("Verify/Print")}};
};
