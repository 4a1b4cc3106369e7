#pragma once
#include <memory>
#include "platform/ui/Form.h"

namespace Ui {
class frmVerificationList;
}

class frmVerification;

// "Search Mode": the results the database offers for verification, found by the patient's
// last name. A double-click (or Enter) on a result closes the list and shows that result
// in the verification window. The list keeps its own colours.
class frmVerificationList : public ui::Dialog, public ui::SingleInstance<frmVerificationList> {
  Q_OBJECT
 public:
  frmVerificationList();
  ~frmVerificationList() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmVerificationList> ui;

  // Shows the list modally (and the verification window a choice opens) and returns when
  // both have closed.
  void runModal();

  // The search with the typed last name.
  void cmdSearch_Click();
  // The hand-over of the current result to the verification window.
  void grdVerify_DblClick();
  void cmdClose_Click();

  // Fills the verification window's boxes from data row `row` of the list.
  void fill(frmVerification& v, int row) const;

 protected:
  void formLoad() override;
};
