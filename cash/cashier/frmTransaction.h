#pragma once
#include <QIcon>
#include <QVector>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmTransaction;
}

namespace cash::cashier {

// The request-form print queue: the department's request transactions, paid cash requests
// painted, each row marked with whether its request form was printed. Printing a row
// previews "RequestForm.rpt"; the form is marked printed when its preview closes.
// Opened modally by the main window's toolbar button (opener "frmTransaction").
//
// The list shows the queue procedure's columns from grid column 1 on; the window reads
// column 2 (hospital number), 9 (the reference: an O.R. number for a paid cash request, else
// the charge-slip number) and 10 (the printed flag "Y").
class frmTransaction : public ui::Dialog, public ui::SingleInstance<frmTransaction> {
  Q_OBJECT
 public:
  frmTransaction();
  ~frmTransaction() override;

  // Loads and marks the list.
  void ShowList();
  // Prints the request form of the current row.
  void PrintRequestForm();

  // The printed marks: 0 a red square with a white cross, 1 with a white tick.
  QVector<QIcon> ImageList1;
  // The background of a paid row.
  static QColor paidColour() { return QColor(255, 192, 192); }

  const std::unique_ptr<Ui::frmTransaction> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool emptyList_ = false;
};

}  // namespace cash::cashier
