#pragma once
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmCashList;
}

namespace cash::cashier {

// "Listing": the cashier's list of paid assessment lines not yet requested, found by typing
// the start of the patient's name. The chosen row's patient name and O.R. number go to the
// cash patient look-up, which opens when the list has closed. Opened modally (opener
// "frmCashList"); nothing is handed back.
//
// The list shows the list procedure's columns from grid column 1 on: 1 the O.R. number,
// 2 the patient's name (surname first), 3 the item, 4 its description, 5 the amount.
class frmCashList : public ui::Dialog, public ui::SingleInstance<frmCashList> {
  Q_OBJECT
 public:
  frmCashList();
  ~frmCashList() override;

  // The incremental search: the first row whose name, upper-cased, does not sort before the
  // typed text (the last row when every name does) becomes current and the top row.
  void txtSearch_Change();
  // Hands the current row to the look-up, closes the list and opens the look-up; nothing
  // while the list has no row.
  void chooseRow();

  const std::unique_ptr<Ui::frmCashList> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace cash::cashier
