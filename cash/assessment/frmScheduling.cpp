/*
 * Keeps a department's examination schedules. The first tab lists the schedules of one date, the
 * second edits one schedule for a found patient and examination, and a report covers a date range.
 * A double-click copies a listed row into the entry boxes and records its sequence number in
 * loaded_; Revoke is enabled only while the current list row still carries that number. Saving
 * goes through doubt_, keyed by patient, slip and examination, with a plain execute for a new
 * schedule and a keyed execute for an existing one. A loaded row's time that the time picker
 * cannot show is kept beside the picker and sent back unchanged.
 */
#include "cash/assessment/frmScheduling.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "cash/assessment/clsAssessInfo.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "requests/WalkIn.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmScheduling.h"

namespace cash::assessment {

namespace {
// The list columns the window reads.
enum Column { kDate = 1, kTime = 2, kHospNum = 3, kIDNum = 4, kExamID = 6, kExam = 7, kSequence = 9, kAddress = 10,
              // Grid column indexes of the schedule procedure's result as the window reads it;
              // column 0 is the fixed column.
              kAge = 11, kLastName = 12, kFirstName = 13, kMiddleName = 14 };
}  // namespace

frmScheduling::frmScheduling() : ui(new Ui::frmScheduling) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmScheduling"));
  setFixedSize(size());
  ui->cmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::FlexGrid* g = ui->grdSchedule;
  g->setSelectionBehavior(QAbstractItemView::SelectRows);

  ui::upperCase(ui->txtIdNum);
  // Enter in each box runs the same look-up as the button beside it.
  ui::enterMovesOn(ui->txtIdNum, [this] { cmdFind_Click(); });
  ui::enterMovesOn(ui->txtDoctorID, [this] { cmdDoctor_Click(); });
  ui::enterMovesOn(ui->txtExamID, [this] { LookupScheduleExam(); });
  connect(ui->cmdFind, &QToolButton::clicked, this, [this] { cmdFind_Click(); });
  connect(ui->cmdDoctor, &QPushButton::clicked, this, [this] { cmdDoctor_Click(); });
  connect(ui->cmdExam, &QPushButton::clicked, this, [this] { LookupScheduleExam(); });
  connect(ui->cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
  connect(g, &ui::FlexGrid::DblClick, this, [this] { grdSchedule_DblClick(); });
  connect(g, &ui::FlexGrid::RowColChange, this, [this] { updateRevoke(); });
  connect(ui->cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
  connect(ui->cmdViewReport, &QPushButton::clicked, this, [this] { cmdViewReport_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmScheduling::~frmScheduling() = default;

void frmScheduling::formLoad() {
  // The controls as designed: the first page, out-patients, nothing loaded, the pickers on
  // today (the time at eight in the morning).
  const QDate today = requests::walkin::workstationDate();
  ui->SSTab1->setCurrentIndex(0);
  ui->optReg->setChecked(true);
  for (QLineEdit* box : {ui->txtIdNum, ui->txtHospNum, ui->txtLastname, ui->txtFirstname, ui->txtMiddlename,
                         ui->txtDoctorID, ui->txtDoctor, ui->txtAge, ui->txtExamID, ui->txtExam, ui->txtRefNum})
    box->clear();
  ui->txtAddress->clear();
  // A sequence number of "0" marks the entry as a new schedule for cmdSave_Click.
  ui->txtSequenceNum->setText(QStringLiteral("0"));
  for (QDateTimeEdit* d : {ui->dtDate, ui->dtStart, ui->dtEnd, ui->dtSchedDate}) d->setDate(today);
  ui->dtSchedTime->setTime(QTime(8, 0));
  // The schedule frame stays disabled until Add enables it.
  ui->fmeSched->setEnabled(false);
  // With nothing loaded, updateRevoke cannot enable Revoke until a row is double-clicked.
  loaded_.clear();
  ui::FlexGrid* g = ui->grdSchedule;
  g->setCols(2);
  g->setRows(1);
  g->setFixedRows(1);
  g->setFixedCols(1);
  FormatScheduleGrid();
  ui->cmdRevoke->setEnabled(false);
}

// --- The patient, the doctor and the examination ------------------------------------------

void frmScheduling::cmdFind_Click() {
  // The Regular option picks out-patients and otherwise confined patients; the typed text is
  // passed as both search values, and the find itself is passed as the callback.
  const int option = ui->optReg->isChecked() ? clsAssessInfo::kOutPatients : clsAssessInfo::kConfined;
  const Find found = findPatient(option, ui->txtIdNum->text(), ui->txtIdNum->text(),
                                 {ui->txtLastname, ui->txtFirstname, ui->txtHospNum, ui->txtIdNum, ui->txtMiddlename},
                                 ui->txtIdNum, [this] { cmdFind_Click(); });
  // The focus moves on to the doctor only when a patient was found.
  if (found == Find::Found) ui->txtDoctor->setFocus(Qt::OtherFocusReason);
}

void frmScheduling::cmdDoctor_Click() {
  requests::lookUpDoctor(ui->txtDoctor->text(), ui->txtDoctorID, ui->txtDoctor);
}

void frmScheduling::LookupScheduleExam() {
  clsQuillon& q = *Globals::gobjQuillon;
  QString criteria = ui->txtExamID->text();
  // At most two tries: when the first try fails with a "No current record" error (matched by its
  // text or its leading code), the search runs once more with empty criteria. Example: criteria
  // "XR" fails that way with tries 0, so the criteria are cleared and the loop repeats; a second
  // failure at tries 1 is shown.
  for (int tries = 0;; ++tries) {
    try {
      // Set on every try because the look-up object is shared through Globals.
      q.SearchMode = true;
      q.OtherSectionID = QStringLiteral("MS");
      // When the listing ends without a choice, both exam boxes keep their values.
      if (!q.SearchListing(criteria, clsQuillon::Items)) return;
      ui->txtExam->setText(q.OtherRevenueRecord.OtherRevenue);
      ui->txtExamID->setText(q.OtherRevenueRecord.ResultCode);
      return;
    } catch (const db::DbError& e) {
      // "No current record": the search runs once more with empty criteria.
      const bool noCurrentRecord = e.message().contains(QStringLiteral("No current record"), Qt::CaseInsensitive) ||
                                   e.message().startsWith(QStringLiteral("3021"));
      if (noCurrentRecord && tries == 0) {
        criteria.clear();
        continue;
      }
      ui::showError(e.message());
      return;
    }
  }
}

// --- The list of a date -------------------------------------------------------------------

void frmScheduling::FormatScheduleGrid() {
  ui::FlexGrid* g = ui->grdSchedule;
  g->setRows(1);
  // Only the header texts are blanked and the data rows dropped; the column count stays.
  for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(0, c, QString());
  setWidths();
}

void frmScheduling::setWidths() {
  ui::FlexGrid* g = ui->grdSchedule;
  // Widths for columns 0 to 9; columns 1 and 4 get 0.
  const int widths[] = {100, 0, 1200, 1200, 0, 2500, 1000, 2500, 1000, 800};
  for (int c = 0; c < 10 && c < g->cols(); ++c) g->setColWidth(c, widths[c]);
}

void frmScheduling::cmdGo_Click() {
  // Nothing happens unless datePickerHolds accepts the list date.
  if (!ui::datePickerHolds(ui->dtDate, QStringLiteral("date"))) return;
  // Cleared before reading, so even a failed read leaves loaded_ empty and Revoke disabled.
  ClearFields();
  db::Recordset rs;
  try {
    ui::WaitCursor wait;
    rs = Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spMRI_GetSchedule"),
                                                  {Globals::gstrRevenueID, ui->dtDate->date()}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  // The grid is emptied only after a successful read; an empty result leaves only the header row.
  FormatScheduleGrid();
  if (!rs.isEmpty()) {
    ui->grdSchedule->bind(rs);
    // The widths are applied again to the columns the bind produced.
    setWidths();
  }
  updateRevoke();
}

void frmScheduling::grdSchedule_DblClick() {
  ui::FlexGrid* g = ui->grdSchedule;
  const int r = g->row();
  // Cells outside the grid read as empty, so a double-click on the header, or on a grid with too
  // few columns, fills nothing; the tab still switches.
  const auto cell = [&](int c) { return r >= g->fixedRows() && c < g->cols() ? g->textMatrix(r, c) : QString(); };
  if (!cell(kDate).trimmed().isEmpty()) {
    ui->txtAddress->setPlainText(cell(kAddress));
    ui->txtAge->setText(cell(kAge));
    ui->txtExam->setText(cell(kExam));
    ui->txtExamID->setText(cell(kExamID));
    ui->txtFirstname->setText(cell(kFirstName));
    ui->txtHospNum->setText(cell(kHospNum));
    ui->txtIdNum->setText(cell(kIDNum));
    ui->txtLastname->setText(cell(kLastName));
    ui->txtMiddlename->setText(cell(kMiddleName));
    ui->txtRefNum->clear();
    ui->txtSequenceNum->setText(cell(kSequence));
    ui->dtSchedDate->setDate(conv::parseDate(cell(kDate).trimmed()));
    // The schedule keeps its own time when it is saved again: a time the picker cannot show
    // (none, or a text that is no time) is kept and sent back as stored while the picker is
    // left as it is.
    const QString storedTime = cell(kTime);
    // Only "HH:mm:ss" text counts: "09:30:00" sets the picker to 9:30, while "9:30 AM" or an empty
    // cell is kept by keepStored and the picker keeps its previous time.
    const QTime time = QTime::fromString(storedTime.trimmed(), QStringLiteral("HH:mm:ss"));
    if (time.isValid()) {
      ui->dtSchedTime->setTime(time);
      ui::forgetStored(ui->dtSchedTime);
    } else {
      ui::keepStored(ui->dtSchedTime, storedTime);
    }
    // Set last so that updateRevoke compares the current row with the row just copied.
    loaded_ = cell(kSequence).trimmed();
    updateRevoke();
  }
  ui->SSTab1->setCurrentIndex(1);
}

void frmScheduling::updateRevoke() {
  const ui::FlexGrid* g = ui->grdSchedule;
  const int r = g->row();
  // Revoke needs a loaded schedule and a current row with the same trimmed sequence number: moving
  // to another row disables it, and returning to the row enables it again.
  const bool picked = !loaded_.isEmpty() && r >= g->fixedRows() && r < g->rows() && kSequence < g->cols() &&
                      g->textMatrix(r, kSequence).trimmed() == loaded_;
  ui->cmdRevoke->setEnabled(picked);
}

// --- Add, save, revoke --------------------------------------------------------------------

void frmScheduling::cmdAdd_Click() { ui->fmeSched->setEnabled(true); }

void frmScheduling::cmdSave_Click() {
  if (!ui::datePickerHolds(ui->dtSchedDate, QStringLiteral("schedule date"))) return;
  // The time is the text kept from a loaded row, when there is one, and otherwise the picker's
  // time; a picker at 8:00 sends "08:00:00".
  const QVariantList day{ui->dtSchedDate->date(),
                         ui::storedOr(ui->dtSchedTime, ui->dtSchedTime->time().toString(QStringLiteral("HH:mm:ss")))};
  // Parameters in order: sequence number, date, time, hospital number, admission number, slip,
  // examination, user code, department.
  const db::Statement save = db::Statement::proc(
      QStringLiteral("RADIOLOGY..spMRI_SaveSchedule"),
      QVariantList{ui->txtSequenceNum->text()} + day +
          QVariantList{ui->txtHospNum->text(), ui->txtIdNum->text(), ui->txtRefNum->text(), ui->txtExamID->text(),
                       Globals::employeeCode(), Globals::gstrRevenueID});
  // A schedule with a number is changed, not added: one deleted meanwhile is not saved.
  const QString number = ui->txtSequenceNum->text().trimmed();
  // An empty number and "0" both mean a new schedule: "0" after formLoad or "" after ClearFields
  // inserts, while "15" copied from a row updates with a keyed execute.
  const bool loaded = !number.isEmpty() && number != QLatin1String("0");
  // A schedule is told apart by its patient's number, its charge slip and its examination, and
  // stores its number (none, "0" or empty alike, for a new one), day, time and patient; the
  // user and the department the save stamps it with are not the entry's.
  const QString slip = ui->txtRefNum->text().trimmed();
  // Example: admission "A1", no slip and examination "X7" give the key "A1||X7".
  const QString schedule =
      ui->txtIdNum->text().trimmed() + QLatin1Char('|') + slip + QLatin1Char('|') + ui->txtExamID->text().trimmed();
  const ui::SaveDoubt::Entry entry{
      schedule, QVariantList{loaded ? number : QString(), ui->txtHospNum->text().trimmed()} + day, 0, loaded};
  QString what = QStringLiteral("the schedule of examination %1").arg(ui->txtExamID->text().trimmed());
  if (!slip.isEmpty()) what += QStringLiteral(" under ") + requests::slipWords(slip);
  what = ui::forPatient(
      what, requests::patientName(ui->txtLastname->text(), ui->txtFirstname->text(), ui->txtMiddlename->text()));
  try {
    // When doubt_.run returns false, no success message appears and the boxes keep their values.
    if (!doubt_.run(Globals::conn(), entry, what, [&] {
          if (loaded)
            Globals::conn().executeKeyed(save);
          else
            Globals::conn().execute(save);
        }))
      return;
  } catch (const db::DbError& e) {
    // On a database error the entry is also kept, so it can be saved again.
    ui::showError(e.message());
    return;
  }
  ui::msg(QStringLiteral("Record Successfully Saved."), QMessageBox::Ok, ui::Icon::Information);
  // After a save the entry is emptied and nothing is loaded, so the next Save adds a new schedule.
  ClearFields();
}

void frmScheduling::cmdRevoke_Click() {
  // The button state is worked out again from the current row, so a click that arrives after the
  // row changed deletes nothing.
  updateRevoke();
  if (!ui->cmdRevoke->isEnabled()) return;
  try {
    // The schedule is deleted by the loaded sequence number and the department.
    Globals::conn().executeKeyed(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_DeleteSchedule"),
                                                     {loaded_, Globals::gstrRevenueID}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  ui::msg(QStringLiteral("Record Successfully Deleted."), QMessageBox::Ok, ui::Icon::Information);
  // The deleted schedule leaves the entry even when the list cannot be read again (its date
  // refused): a save could not bring it back.
  ClearFields();
  // The list date is read again, and it may differ from the date of the deleted schedule.
  cmdGo_Click();
}

void frmScheduling::ClearFields() {
  // The sequence number becomes empty rather than "0"; cmdSave_Click treats both as a new
  // schedule.
  for (QLineEdit* box : {ui->txtAge, ui->txtExam, ui->txtExamID, ui->txtFirstname, ui->txtHospNum, ui->txtIdNum,
                         ui->txtLastname, ui->txtMiddlename, ui->txtRefNum, ui->txtSequenceNum})
    box->clear();
  ui->txtAddress->clear();
  // The date picker returns to the workstation's date, but the time picker keeps its time; only
  // the kept stored time is dropped.
  ui->dtSchedDate->setDate(requests::walkin::workstationDate());
  // Nothing is loaded any more.
  loaded_.clear();
  ui::forgetStored(ui->dtSchedTime);
  updateRevoke();
}

// --- The report ---------------------------------------------------------------------------

void frmScheduling::cmdViewReport_Click() {
  // Both date pickers must pass datePickerHolds before the report is looked for.
  if (!ui::datePickerHolds(ui->dtStart, QStringLiteral("start date")) ||
      !ui::datePickerHolds(ui->dtEnd, QStringLiteral("end date")))
    return;
  const QString path = ModFunc::ReportPath(QStringLiteral("Report_Schedule.rpt"));
  // When FileExists is false, this method shows nothing more and no report opens.
  if (!ModFunc::FileExists(path)) return;
  // The report gets the department, the start and end dates as MM/dd/yyyy text, then the company
  // name and address.
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), path, QStringLiteral("SCHEDULE"), false,
                      {Globals::gstrRevenueID, ui->dtStart->date().toString(QStringLiteral("MM/dd/yyyy")),
                       ui->dtEnd->date().toString(QStringLiteral("MM/dd/yyyy")), Globals::gstrCompany,
                       Globals::gstrAddress});
}

}  // namespace cash::assessment
