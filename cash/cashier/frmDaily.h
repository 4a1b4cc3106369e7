#pragma once
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmDaily;
}

namespace cash::cashier {

// "Report Generation": asks for one day and prints the daily report of the mode the main
// window put in gstrDailyReportType before opening it: the in-patient ("IN") or out-patient
// (any other mode) daily report, the film consumption ("XRAY-FILM") or wastage
// ("XRAY-WASTE") report, the 24-hour film report ("24HOURS") or the DIPS report
// ("DIPS-REPORT"). Opened modally (opener "frmDaily"); it stays open for another day until
// Cancel.
class frmDaily : public ui::Dialog, public ui::SingleInstance<frmDaily> {
  Q_OBJECT
 public:
  frmDaily();
  ~frmDaily() override;

  // Prints the report of the mode for the typed day, once the day reads as a date.
  void cmdOk_Click();

  const std::unique_ptr<Ui::frmDaily> ui;

 protected:
  void formLoad() override;

 private:
  void printFilmReport(bool wastage, const QString& day);
};

}  // namespace cash::cashier
