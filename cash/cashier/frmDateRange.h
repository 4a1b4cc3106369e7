#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmDateRange;
}
class QLineEdit;

namespace cash::cashier {

// "Reports": asks for the first and last day of a period (the current month when it opens)
// and prints the period report its caller chose by ReportCode, as often as the user presses
// Ok. Opened modally (opener "frmDateRange"); Cancel closes it, and so do the two reports
// whose preview stays open on its own ("AUDIT", "INCOME").
class frmDateRange : public ui::Dialog, public ui::SingleInstance<frmDateRange> {
  Q_OBJECT
 public:
  frmDateRange();
  ~frmDateRange() override;

  // The report to print; compared upper-cased ("wc_monthly" prints as "WC_MONTHLY").
  QString ReportCode;

  void cmdOk_Click();
  void cmdCancel_Click();

  const std::unique_ptr<Ui::frmDateRange> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void print(const QString& code);

  // The box whose date is to be checked once the focus has left it.
  QLineEdit* pending_ = nullptr;
};

}  // namespace cash::cashier
