#pragma once
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
namespace Ui {
class frmRequestFormPackage;
}
namespace ui {
class FlexGrid;
}

namespace requests {

// "Pending Requests Form (Industrial/Package)": the prepaid package requests waiting in the
// department, which already carry their charge slips. The chosen request is recognized
// (its print status recorded, then its charge slip printed) or its charge slip printed.
// Opened modally from the main window's Prepaid button (opener "frmRequestFormPackage").
class frmRequestFormPackage : public ui::Dialog, public ui::SingleInstance<frmRequestFormPackage> {
  Q_OBJECT
 public:
  frmRequestFormPackage();
  ~frmRequestFormPackage() override;

  // The list's columns (spRadio_SearchPrepaidRequest) that the window reads.
  enum Column { IDNum = 2, RefNum = 8, DesignColumns = 9 };

  // Records that the request of a charge slip was recognized; false after showing why not.
  bool Update_PrintStatus(const QString& chargeSlip);
  // The requesting doctor of a request, by the procedure's two arguments; empty when none.
  QString GetRequestingDoctor(const QString& first, const QString& second);
  // The package of a request by its reference number; empty when none.
  QString GetPackageName(const QString& refNum);

  // Handlers.
  void cmdAccept_Click();
  void cmdPrint_Click();
  void cmdClose_Click();

  // The window's controls, by their names (ui->Label6, ...).
  const std::unique_ptr<Ui::frmRequestFormPackage> ui;

 protected:
  void formLoad() override;

 private:
  void PrintChargeSlip();
  QString GetEmployeeName(const QString& employeeID);
  QString col(int c) const;
};

}  // namespace requests
