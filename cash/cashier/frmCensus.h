#pragma once
#include <memory>

#include "platform/ui/Form.h"


namespace Ui {
class frmCensus;
}

namespace cash::cashier {

// "Inpatient Census": the in-patients not yet discharged, all of them alphabetically
// ("CensusAll.rpt") or grouped by station ("CensusStation.rpt"), previewed modally; the
// window gives the report no value and stays open for another print. Opened modally (opener
// "frmCensus"); its colours follow the colour settings at every activation.
class frmCensus : public ui::Dialog, public ui::SingleInstance<frmCensus> {
  Q_OBJECT
 public:
  frmCensus();
  ~frmCensus() override;

  // Previews the census of the selected arrangement.
  void cmdView_Click();

  const std::unique_ptr<Ui::frmCensus> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
};

}  // namespace cash::cashier
