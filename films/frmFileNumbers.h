#pragma once
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmFileNumbers;
}

// "File Numbers Used": the register of the file numbers issued, read-only. It shows the
// department's last number and lists the numbers in one of four display types: recent
// issuance and by file number list at once; a search by file number or by patient lists on
// Enter in the search box.
class frmFileNumbers : public ui::Dialog, public ui::SingleInstance<frmFileNumbers> {
  Q_OBJECT
 public:
  frmFileNumbers();
  ~frmFileNumbers() override;

  // Lists the numbers for the current display type and the search text.
  void LoadList();

  const std::unique_ptr<Ui::frmFileNumbers> ui;

 protected:
  void formLoad() override;

 private:
  void displayChosen(int position);
};
