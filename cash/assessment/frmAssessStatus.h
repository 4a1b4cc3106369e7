#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmAssessStatus;
}
namespace db {
class Recordset;
}

namespace cash::assessment {

// "Assessment Status": the department's cash assessments, narrowed by the patient's last
// name; an assessment not yet paid is revoked, and the charge slip of any assessment is
// printed again. Opened modally (opener "frmAssessStatus"); nothing is handed back.
//
// The list shows the status procedures' columns from grid column 1 on; the window reads
// column 1 (hospital number), 5 (the assessment number), 7 (its date: a row with a date can
// be revoked) and 8 (the department).
class frmAssessStatus : public ui::Dialog, public ui::SingleInstance<frmAssessStatus> {
  Q_OBJECT
 public:
  frmAssessStatus();
  ~frmAssessStatus() override;

  // True when the assessment has lines and none of them carries an official receipt.
  bool CanRevokeAssessment(const QString& number);

  void txtSearch_Change();
  void grdTable_RowColChange();
  void cmdRevoke_Click();
  void cmdReprint_Click();

  const std::unique_ptr<Ui::frmAssessStatus> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Binds the rows of a list procedure (by name, with the values after the revenue ID).
  bool bindList(const QString& procedure, const QVariantList& more = {});
  // The current row, or -1 when the list has none.
  int currentRow() const;
};

}  // namespace cash::assessment
