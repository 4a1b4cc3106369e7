#pragma once
#include "requests/ChargePolicy.h"

namespace cash::assessment {

// The charge grid of the cash assessment: twelve columns (Department, Code, Particular,
// Price, Quantity, Amount, then hidden Regular Price, Portable Price, Classification,
// FixedPrice and the department's stock location). Examinations take rate A, or by room
// class for a confined patient (`patient().confined`, room class gstrRoomClassID); supplies
// their selling price in (confined) or out; a doctor's fee is typed into Amount.
//
// A line's item belongs to its department: when the Department cell is left holding
// another department than it held when its editor opened, the line's item (code, prices,
// quantity, amount) is emptied; re-confirming the same department keeps the line as it was.
class AssessmentPolicy : public requests::ChargePolicy {
 public:
  QVector<requests::ColumnDef> columns() const override;
  int column(requests::Col c) const override;
  int legendLabels() const override { return 0; }

  bool enterCell(requests::ChargeGrid& g) override;
  void editorFocus(requests::ChargeGrid& g) override;
  void escape(requests::ChargeGrid& g) override;
  void leaveCell(requests::ChargeGrid& g) override;
  bool arrowKey(requests::ChargeGrid& g, int key) override;
  bool opensOnGridFocus() const override { return true; }
  bool opensAmount(const requests::ChargeGrid& g, int row) const override;

  double examRate(requests::ChargeGrid& g, const clsQuillon& q) override;
  QString editFlag(const QString& fixrate) const override;
  bool warnsAlreadyCharged() const override { return false; }
  void fillDoctorFee(requests::ChargeGrid& g, const clsQuillon::Doctor& d) override;
  double supplyPrice(requests::ChargeGrid& g, clsDrug::Item& item) override;
  bool portableRepricesEveryLine() const override { return true; }

  // The examination rate: RateA, or for a confined patient the rate of room class "A" to
  // "H" (RateG for any other class, the empty one included).
  static double rate(const clsQuillon::OtherRevenue& exam, bool confined, const QString& roomClass);

 private:
  // The Department cell being edited: its row and what it held when the editor opened.
  int deptRow_ = -1;
  QString deptBefore_, nameBefore_, locationBefore_;
};

}  // namespace cash::assessment
