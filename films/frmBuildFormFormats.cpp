/*
 * Assigns a result form format to each examination of the department and adds new formats to the
 * department's list. An examination is found through the global search object, its current format
 * is read by a stored procedure, and the picker window fills the format boxes. Save writes the
 * examination and format pair, and the F10 panel saves a new format after checking the format
 * table for its code, then reloads the grid. Both saves go through the same doubt_, and a save for
 * which doubt_.run gives false returns without the success message.
 */
#include "films/frmBuildFormFormats.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include "films/frmSearchFormFormats.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "ui_frmBuildFormFormats.h"

namespace lg = ui::listgrid;

frmBuildFormFormats::frmBuildFormFormats() : ui(std::make_unique<Ui::frmBuildFormFormats>()) {
  ui->setupUi(this);
  setFixedBorder();
  lg::prepare(ui->grdExam);

  ui::onKey(ui->txtExamID, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    LoadExamFormat();
    return true;
  });
  ui::onKey(ui->txtFormatID, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    PickFormat();
    return true;
  });
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  // As a window shortcut, F10 opens the panel whichever control of the window has focus.
  f10->setContext(Qt::WindowShortcut);
  connect(f10, &QShortcut::activated, this, &frmBuildFormFormats::ShowNewFormatPanel);

  connect(ui->cmdSearch, &QPushButton::clicked, this, &frmBuildFormFormats::LoadExamFormat);
  connect(ui->cmdFormat, &QPushButton::clicked, this, &frmBuildFormFormats::PickFormat);
  connect(ui->cmdSave, &QPushButton::clicked, this, &frmBuildFormFormats::cmdSave_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
  connect(ui->cmdAdd, &QPushButton::clicked, this, &frmBuildFormFormats::EnableNewFormat);
  connect(ui->cmdSave2, &QPushButton::clicked, this, &frmBuildFormFormats::cmdSave2_Click);
  // Cancel only hides the panel: the new-format boxes keep their text and their enabled state.
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { ui->fmeAdd->hide(); });
}

frmBuildFormFormats::~frmBuildFormFormats() = default;

void frmBuildFormFormats::formLoad() {
  for (QLineEdit* box : {ui->txtExamID, ui->txtExam, ui->txtFormatID, ui->txtFormat, ui->txtNewFormatID, ui->txtNewFormat})
    box->clear();
  lg::clear(ui->grdExam);
  // The grid is loaded after the new-code box was emptied, so listFormats gets empty text on each
  // opening.
  LoadFormatList();
  ui->fmeAdd->hide();
  // The new-format boxes stay locked until "Add" enables them.
  DisableNewFormat();
  ui->chkActive->setChecked(false);
  ui->txtExamID->setFocus();
}

void frmBuildFormFormats::LoadExamFormat() {
  clsQuillon* items = Globals::gobjQuillon.get();
  if (items) {
    // These settings stay on the shared search object after this call.
    items->OtherSectionID = QStringLiteral("WC");
    items->SearchMode = true;
    try {
      if (items->SearchListing(ui->txtExamID->text(), clsQuillon::Items)) {
        pickedExamID_ = items->OtherRevenueRecord.ResultCode;
        pickedExam_ = items->OtherRevenueRecord.OtherRevenue;
        const db::Recordset rs = Globals::conn().open(db::Statement::proc(
            QStringLiteral("Radiology..spRadio_SearchFormFormats_ByCode"), {Globals::gstrRevenueID, pickedExamID_}));
        // An examination without a format leaves the format boxes as they are.
        if (!rs.eof()) {
          ui->txtFormatID->setText(rs.text(QStringLiteral("FormType")));
          ui->txtFormat->setText(rs.text(QStringLiteral("Form")));
        }
      }
    } catch (const db::DbError& e) {
      ui::showError(e.message(), windowTitle());
    }
  }
  ui->txtExamID->setText(pickedExamID_);
  ui->txtExam->setText(pickedExam_);
}

void frmBuildFormFormats::PickFormat() {
  // The picker is seeded with the boxes' text, so a picker that leaves FormatID and FormatName
  // untouched hands the boxes back unchanged.
  frmSearchFormFormats& picker = frmSearchFormFormats::instance();
  picker.FormatID = ui->txtFormatID->text();
  picker.FormatName = ui->txtFormat->text();
  picker.showModal();
  ui->txtFormatID->setText(picker.FormatID);
  ui->txtFormat->setText(picker.FormatName);
}

bool frmBuildFormFormats::FormatExists(const QString& code) const {
  // The code is matched as passed; cmdSave2_Click hands it over untrimmed.
  return !Globals::conn()
              .open(db::Statement::sql(
                  QStringLiteral("SELECT * from RADIOLOGY..tbRadioFormFormats WHERE FormType = ? and  DepartmentID = ?"),
                  {code, Globals::gstrRevenueID}))
              .eof();
}

void frmBuildFormFormats::cmdSave_Click() {
  // The statement is built once, so doubt_ records exactly the values that execute() sends.
  const db::Statement save =
      db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SaveExamFormFormats"),
                          {Globals::gstrRevenueID, ui->txtExamID->text(), ui->txtFormatID->text()});
  try {
    // The doubt key is the untrimmed examination box text, while the message shows it trimmed.
    if (!doubt_.run(
            // The examination's one format: a second save changes it.
            Globals::conn(), {ui->txtExamID->text(), save.values(), 0, true},
            QStringLiteral("the result format of examination %1").arg(ui->txtExamID->text().trimmed()),
            [&] { Globals::conn().execute(save); }, windowTitle()))
      return;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  ui::info(QStringLiteral("Record Saved."), QStringLiteral("Message"));
}

void frmBuildFormFormats::ShowNewFormatPanel() {
  ui->fmeAdd->show();
  ui->fmeAdd->raise();
}

void frmBuildFormFormats::EnableNewFormat() {
  ui->txtNewFormatID->setEnabled(true);
  ui->txtNewFormat->setEnabled(true);
}

void frmBuildFormFormats::DisableNewFormat() {
  ui->txtNewFormatID->setEnabled(false);
  ui->txtNewFormat->setEnabled(false);
}

void frmBuildFormFormats::cmdSave2_Click() {
  // The boxes are locked before any check, so after a duplicate code or a failed save "Add" must
  // be pressed again to edit them.
  DisableNewFormat();
  const QString code = ui->txtNewFormatID->text();
  try {
    if (FormatExists(code)) {
      ui::info(QStringLiteral("Format Already Exist."), QStringLiteral("MESSAGE"));
      return;
    }
    const db::Statement save = db::Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_BuildExamFormat"),
        {code, ui->txtNewFormat->text(), Globals::gstrRevenueID,
         ui->chkActive->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    if (!doubt_.run(
            Globals::conn(), {QStringLiteral("new|") + code, save.values()},
            QStringLiteral("the result format %1").arg(code.trimmed()), [&] { Globals::conn().execute(save); },
            windowTitle()))
      return;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  ui::info(QStringLiteral("Saving Completed."), QStringLiteral("Notification"));
  // The reload passes the new-code box's text, which still holds the saved code.
  LoadFormatList();
}

void frmBuildFormFormats::LoadFormatList() {
  frmSearchFormFormats::listFormats(ui->grdExam, ui->txtNewFormatID->text(), {100, 0, 500, 2500, 100});
}
