#pragma once
#include <QHash>
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmCancelChargeSlip;
}

namespace cash::cashier {

// "Charge Slip Cancellation Entry": one charge slip with its lines not yet cancelled; the whole
// slip is cancelled in one transaction, each kind of line through its own procedure (the
// department's examinations, doctors' fees, and supplies, which are returned to stock first).
// What the slip never charged is not taken back, and the user is told. A slip paid at the
// cashier (an O.R. number) is refused.
//
// Hand-over: set HospNum, IDNum, RefNum, TransDate and RoomID, then showModal() (opener
// "frmCancelChargeSlip"). The grid shows the slip procedure's columns from column 1 on:
// 1 request number, 2 code, 3 description, 4 quantity, 5 amount, 6 the line's department,
// 7 the stock location of a supply.
class frmCancelChargeSlip : public ui::Dialog, public ui::SingleInstance<frmCancelChargeSlip> {
  Q_OBJECT
 public:
  frmCancelChargeSlip();
  ~frmCancelChargeSlip() override;

  QString HospNum;
  QString IDNum;
  QString RefNum;
  QString TransDate;
  // Accepted and not used.
  QString RoomID;

  void LoadChargeSlip();
  // "&Cancel Charge Slip".
  void cmdSave_Click();

  const std::unique_ptr<Ui::frmCancelChargeSlip> ui;

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  // What the cancellation does with grid row `row`.
  enum class Rule { Own, DoctorFee, Supply, Skip };
  Rule ruleOf(int row) const;
  // Sends the statements of one row; false when its charge had never been posted (the line
  // is cancelled, and nothing is taken back).
  bool cancelRow(int row, Rule rule, const QString& kind);
  // What the slip charged the patient's account for an item of `department`, net of what was
  // taken back.
  double charged(const QString& department, const QString& code) const;
  // The cancellations whose commit is in doubt, one for each charge slip.
  ui::SaveDoubt doubt_{QStringList{QStringLiteral("Cancel Charge Slip")}};
  // By charge slip, the lines whose charge the last cancellation of the slip found never
  // posted ("code name"); a cancellation the server kept after all found them before its
  // doubt was held.
  QHash<QString, QStringList> notCharged_;
};

}  // namespace cash::cashier
