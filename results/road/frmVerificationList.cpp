/*
 * Lists the results awaiting verification for a typed last name and hands the chosen one to a new
 * frmVerification. A search binds the stored procedure's rows into grdVerify. A choice copies that
 * row's columns 1 to 20 into the verification window through fill, closes the list, then shows the
 * verification window modally. runModal wraps the whole exchange, so the caller gets control back
 * only after both windows are gone.
 */
#include "results/road/frmVerificationList.h"

#include <array>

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
#include "ui_frmVerification.h"
#include "ui_frmVerificationList.h"

namespace lg = ui::listgrid;

frmVerificationList::frmVerificationList() : ui(new Ui::frmVerificationList) {
  ui->setupUi(this);
  // A fixed tool window.
  setFixedBorder(QSize(), Qt::Tool);
  ui->cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lg::prepare(ui->grdVerify);

  // Enter in the last-name box runs the search, and the grid is the box's partner.
  ui::searchBox(ui->txtLastName, [this] { cmdSearch_Click(); }, ui->grdVerify);
  lg::onChoose(ui->grdVerify, [this] { grdVerify_DblClick(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, &frmVerificationList::cmdSearch_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmVerificationList::cmdClose_Click);
}

frmVerificationList::~frmVerificationList() = default;

void frmVerificationList::runModal() {
  showModal();
  // A choice or Close has already unloaded the list by the time showModal returns, so it is
  // unloaded here only when it is still loaded.
  if (isLoaded()) unload();
}

void frmVerificationList::formLoad() {
  // Each opening starts as designed: no name, no list.
  ui->txtLastName->clear();
  lg::clear(ui->grdVerify);
}

void frmVerificationList::cmdSearch_Click() {
  ui::WaitCursor wait;
  try {
    // The typed name goes to the procedure untrimmed. If the search fails, the error is shown and
    // the window stays open.
    lg::bind(ui->grdVerify, Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spMRI_VerificationList"),
                                                                  {ui->txtLastName->text()})));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
}

void frmVerificationList::fill(frmVerification& v, int row) const {
  // Reads the shown text of column n. Column 0 is never read.
  auto f = [&](int n) { return lg::text(ui->grdVerify, row, n); };
  v.ui->txtHospNo->setText(f(1));
  v.ui->txtTransNo->setText(f(2));
  v.ui->txtSname->setText(f(3));
  v.ui->txtFname->setText(f(4));
  v.ui->txtMname->setText(f(5));
  v.ui->txtTest->setText(f(6) + QStringLiteral(" - ") + f(7));
  v.ui->txtAdmNo->setText(f(8));
  v.ui->txtTransDate->setText(conv::shownDate(f(9)));
  v.ui->txtNoFilm->setText(f(10));
  v.ui->txtRoomNo->setText(f(11));
  v.ui->txtDoctor->setText(f(12));
  (f(13) == QLatin1String("M") ? v.ui->optSex_0 : v.ui->optSex_1)->setChecked(true);
  v.ui->txtBirth->setText(conv::shownDate(f(14)));
  static const QStringList civilCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  // The code's position in the list is the index of its option: "3" checks optCivil_3. A code
  // outside "0" to "5" gives -1 and leaves the new window's civil options as designed.
  const int civil = civilCodes.indexOf(f(15));
  const std::array<QRadioButton*, 6> civilOptions{v.ui->optCivil_0, v.ui->optCivil_1, v.ui->optCivil_2,
                                                  v.ui->optCivil_3, v.ui->optCivil_4, v.ui->optCivil_5};
  if (civil >= 0) civilOptions[civil]->setChecked(true);
  v.ui->txtAge->setText(f(16));
  v.ui->txtAdmDate->setText(conv::shownDate(f(17)));
  v.ui->txtInterpret->setPlainText(f(18));
  v.ui->lblResultDate->setText(conv::shownDate(f(19)));
  v.ui->txtRadio->setText(f(20));
}

void frmVerificationList::grdVerify_DblClick() {
  // Only a listed result can be handed over.
  const int row = lg::currentRow(ui->grdVerify);
  if (row < 0) return;
  // The window lives on this stack frame until its modal run ends. It is filled before the list
  // unloads because fill reads the list's grid.
  frmVerification v;
  fill(v, row);
  unload();
  v.showModal();
}

void frmVerificationList::cmdClose_Click() { unload(); }
