#pragma once
#include <QString>
#include <memory>

#include "platform/db/Statement.h"
#include "platform/ui/Form.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/SaveDoubt.h"
#include "results/road/FreeTextWindow.h"

class QLineEdit;

namespace Ui {
class frmRetrieve;
}

// "Retrieve / Inquiry Result": the stored free-text result of a request, shown again with its
// patient, its doctors, dates and numbers. The user may correct the doctors, the result date,
// the file number, the interpretation and the remarks, and save, save and print, or verify
// and print. A verified result is shown read-only with its verifier and can only be printed.
//
// Hand-over: set RequestNum, showModal(). The window finds the request first (the request
// list opens when the number finds none); without a request it does not open. The stored
// result is that of RequestNum itself.
class frmRetrieve : public ui::Dialog, public ui::SingleInstance<frmRetrieve> {
  Q_OBJECT
 public:
  frmRetrieve();
  ~frmRetrieve() override;

  // The window's controls, by their names (ui->txtInterpret, ui->cmdSave, ...).
  const std::unique_ptr<Ui::frmRetrieve> ui;

  // The request whose result to show; read when the window loads.
  QString RequestNum;
  // The file number as loaded (trimmed): a save sends a file-number update when it changed.
  QString LoadedFileNum;
  // Who typed the result, and who verified it (empty while it is not verified).
  QString EncoderID;
  QString VerifierID;

  // The corrections (the result and, when it changed, the file number), inside the caller's
  // transaction.
  void SaveResult();
  // The correction of the stored result, as SaveResult sends it.
  db::Statement saveStatement() const;
  // The verification of the request by the logged-in user today.
  void VerifyResult();
  // The result report of the request on the window into its preview.
  void PrintResult(const QString& patientName, bool afterSave = true);
  // A user's full name or initials (see results::freetext::userName).
  static QString GetUserName(const QString& userID, bool full);

  // The print record as the window's fields stand.
  results::freetext::PrintRecord printRecord() const;

  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdPriny1_Click();
  void cmdVerifyPrint_Click();

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  results::freetext::Controls controls() const;
  void resetToDesign();
  // Finds the request of RequestNum and fills the window from it, its stored result and its
  // patient; false when the request search ended without a request.
  bool load();
  void doctorFromList(const QString& code, QLineEdit* codeBox, QLineEdit* nameBox);
  bool radiologistAnswered();
  // The buttons that save, as the saves in doubt number them, and Print, which prints the
  // result as stored.
  enum class Action { Save, SavePrint, VerifyPrint, Print };
  // Saves (and, for Verify/Print, verifies) in one transaction; false after telling the user.
  bool saveTogether(Action action, ui::WaitCursor& busy);
  // The print record through `kind`, then the report, for the button of `action`.
  void printRecordAndReport(results::freetext::PrintKind kind, Action action, ui::WaitCursor& busy);
  void pickDoctor(QLineEdit* codeBox, QLineEdit* nameBox, bool withMiddleName);
  // The saves whose commit is in doubt, one for each request; its buttons by Action.
  ui::SaveDoubt doubt_{
      QStringList{QStringLiteral("Save"), QStringLiteral("Save/Print"), QStringLiteral("Verify/Print"),
                  QStringLiteral("Print")}};

};
