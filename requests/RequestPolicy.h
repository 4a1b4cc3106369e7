#pragma once
#include "requests/ChargePolicy.h"

namespace requests {

// The charge grid of the two request windows: 21 columns (Department, Code, Exam, Price,
// Quantity, Amount, Classification, film, Can Edit?, Regular and Portable Price, seven film
// counts, LocationID, inventory code); examinations, doctors' fees and supplies.
class RequestPolicy : public ChargePolicy {
 public:
  QVector<ColumnDef> columns() const override;
  int column(Col c) const override;
  // "Y" when the examination's price may be changed (Fixrate exactly "N").
  QString editFlag(const QString& fixrate) const override;
  // Moving on from a line whose Can Edit? is "Y" opens Amount for every line.
  bool opensAmount(const ChargeGrid& g, int row) const override;
};

// The in-patient request window: priced by room class and the sponsored category; the grid
// taking the focus opens the editor; a doctor's fee is asked in the fee prompt.
class InPatientPolicy : public RequestPolicy {
 public:
  int legendLabels() const override { return 3; }
  bool enterCell(ChargeGrid& g) override;
  void editorFocus(ChargeGrid& g) override;
  // Escape leaves the cell and opens it again on what was typed.
  void escape(ChargeGrid& g) override;
  bool opensOnGridFocus() const override { return true; }
  ZeroQuantity zeroQuantityOnEnter() const override { return ZeroQuantity::BecomesOne; }
  double examRate(ChargeGrid& g, const clsQuillon& q) override;
  void fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) override;

 private:
  // The editor opens again after Escape: the quantity keeps what was typed.
  bool reopening_ = false;
};

// The out-patient request window: priced at rate A or H and the client's special HMO rates;
// only the own department and "SN" are taken; the fee is typed into the line.
class OutPatientPolicy : public RequestPolicy {
 public:
  QVector<ColumnDef> columns() const override;
  int legendLabels() const override { return 2; }
  bool enterCell(ChargeGrid& g) override;
  void editorFocus(ChargeGrid& g) override;
  bool enterKey(ChargeGrid& g) override;
  void escape(ChargeGrid& g) override;
  double examRate(ChargeGrid& g, const clsQuillon& q) override;
  ui::Icon lookupErrorIcon() const override { return ui::Icon::Critical; }
  void fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) override;
};

}  // namespace requests
