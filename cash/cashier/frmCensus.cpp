/*
 * Previews the in-patient census, either everyone or grouped by station, through the shared report
 * printer. The window's only state is its pair of radio buttons, which each load resets.
 */
#include "cash/cashier/frmCensus.h"

#include <QPushButton>
#include <QRadioButton>

#include "shell/ColorScheme.h"
#include "shell/ModFuncReport.h"
#include "ui_frmCensus.h"

namespace cash::cashier {

frmCensus::frmCensus() : ui(new Ui::frmCensus) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCensus"));
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  connect(ui->cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmCensus::~frmCensus() = default;

// Each load starts on the full list, whatever was picked the last time.
void frmCensus::formLoad() { ui->optCensus_0->setChecked(true); }

void frmCensus::formActivate() { ColorScheme::apply(this, ui->Label1, ui->Label1); }

void frmCensus::cmdView_Click() {
  ModFunc::PrintTable t;
  // The first radio button picks the full list, and any other choice prints the station report.
  t.templateFile = ui->optCensus_0->isChecked() ? QStringLiteral("CensusAll.rpt") : QStringLiteral("CensusStation.rpt");
  t.database = QStringLiteral("RADIOLOGY");
  t.caption = QStringLiteral("Census Report");
  t.secondDisplayOption = true;
  ModFunc::PrintByNames(t);
}

}  // namespace cash::cashier
