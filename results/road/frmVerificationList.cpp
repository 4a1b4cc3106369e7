#include "results/road/frmVerificationList.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "results/road/frmVerification.h"
#include "shell/Globals.h"
#include "ui_frmVerificationList.h"

namespace lg = ui::listgrid;

frmVerificationList::frmVerificationList() : ui_(new Ui::frmVerificationList) {
  ui_->setupUi(this);
  // A fixed tool window.
  setFixedBorder(QSize(), Qt::Tool);
  SSTab1 = ui_->SSTab1;
  txtLastName = ui_->txtLastName;
  cmdSearch = ui_->cmdSearch;
  grdVerify = ui_->grdVerify;
  cmdClose = ui_->cmdClose;
  cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lg::prepare(grdVerify);

  ui::searchBox(txtLastName, [this] { cmdSearch_Click(); }, grdVerify);
  lg::onChoose(grdVerify, [this] { grdVerify_DblClick(); });
  connect(cmdSearch, &QPushButton::clicked, this, &frmVerificationList::cmdSearch_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmVerificationList::cmdClose_Click);
}

frmVerificationList::~frmVerificationList() { delete ui_; }

void frmVerificationList::runModal() {
  showModal();
  if (isLoaded()) unload();
}

void frmVerificationList::formLoad() {
  // Each opening starts as designed: no name, no list.
  txtLastName->clear();
  lg::clear(grdVerify);
}

void frmVerificationList::cmdSearch_Click() {
  ui::WaitCursor wait;
  try {
    lg::bind(grdVerify, Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spMRI_VerificationList"),
                                                                  {txtLastName->text()})));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
}

void frmVerificationList::fill(frmVerification& v, int row) const {
  auto f = [&](int n) { return lg::text(grdVerify, row, n); };
  v.txtHospNo->setText(f(1));
  v.txtTransNo->setText(f(2));
  v.txtSname->setText(f(3));
  v.txtFname->setText(f(4));
  v.txtMname->setText(f(5));
  v.txtTest->setText(f(6) + QStringLiteral(" - ") + f(7));
  v.txtAdmNo->setText(f(8));
  v.txtTransDate->setText(conv::shownDate(f(9)));
  v.txtNoFilm->setText(f(10));
  v.txtRoomNo->setText(f(11));
  v.txtDoctor->setText(f(12));
  v.optSex[f(13) == QLatin1String("M") ? 0 : 1]->setChecked(true);
  v.txtBirth->setText(conv::shownDate(f(14)));
  static const QStringList civilCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  const int civil = civilCodes.indexOf(f(15));
  if (civil >= 0) v.optCivil[civil]->setChecked(true);
  v.txtAge->setText(f(16));
  v.txtAdmDate->setText(conv::shownDate(f(17)));
  v.txtInterpret->setPlainText(f(18));
  v.lblResultDate->setText(conv::shownDate(f(19)));
  v.txtRadio->setText(f(20));
}

void frmVerificationList::grdVerify_DblClick() {
  // Only a listed result can be handed over.
  const int row = lg::currentRow(grdVerify);
  if (row < 0) return;
  frmVerification v;
  fill(v, row);
  unload();
  v.showModal();
}

void frmVerificationList::cmdClose_Click() { unload(); }
