#pragma once
#include "requests/RequestPolicy.h"

class QPushButton;

namespace cash::cashier {

// The charge grid of the cashier's request entry: the out-patient request's 21 columns
// (Department, Code, Exam, Price, Quantity, Amount, Classifiction, Film?, Can Edit?, Regular,
// Portable, seven film counts, LocationID, InventoryCode), its doctor's-fee line, Escape and
// error icon. An examination of the department is priced at rate B for a patient the HMO
// test names (`patient().isHmo`), at rate A otherwise; the Department column opens only with
// the department's option to include doctors' fees; a doctor's fee is typed into Amount.
// Where the revenue ID is "XR" the film column opens and the window's film button stands
// over the "Film?" cell of a line classified "A".
class CashPolicy : public requests::OutPatientPolicy {
 public:
  // `cmdFilm`: the window's film button (may be null: no film button).
  explicit CashPolicy(QPushButton* cmdFilm = nullptr) : cmdFilm_(cmdFilm) {}

  QVector<requests::ColumnDef> columns() const override;
  int legendLabels() const override { return 0; }

  bool enterCell(requests::ChargeGrid& g) override;
  void editorFocus(requests::ChargeGrid& g) override;
  // The quantity's or the amount's work alone (no department or doctor's-fee step).
  bool enterKey(requests::ChargeGrid& g) override { return ChargePolicy::enterKey(g); }
  void leaveCell(requests::ChargeGrid& g) override;

  double examRate(requests::ChargeGrid& g, const clsQuillon& q) override;
  // "Y" when Fixrate is "N" (and for every examination in the "ULTRA" section kind).
  QString editFlag(const QString& fixrate) const override;
  bool duplicateByTypedText() const override { return true; }
  bool portableRepricesEveryLine() const override { return true; }

  // Whether the department's revenue ID counts films ("XR"): the film column is shown and
  // opens only then.
  static bool countsFilms();

 private:
  QPushButton* cmdFilm_;
};

}  // namespace cash::cashier
