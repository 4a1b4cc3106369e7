/*
 * Maintains the department's examinations through films::MasterFileWindow. The overrides here
 * supply its controls, the list statement, the loading of a listed row, the clearing and the save.
 * An entry is loaded by code through requests::clsLoadExam, and report groups are picked through
 * the shared frmSearch window. Saving checks the name and the rates A to E, then hands one
 * stored-procedure call to doubt_. The classification options map by index onto the letters of
 * kClassLetters.
 */
#include "films/frmExamBuild.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "requests/clsLoadExam.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"
#include "ui_frmExamBuild.h"

namespace {
// The letter at index i is the classification of optClass()[i]. Loading reads it one way and
// saving the other, so both must keep the same order.
const QString kClassLetters = QStringLiteral("ABC");
}

frmExamBuild::frmExamBuild() : ui(std::make_unique<Ui::frmExamBuild>()) {
  ui->setupUi(this);
  setUpControls();
  // The locked boxes wear the system's tool-tip colour.
  ui::setToolTipBackground({ui->txtExamID, ui->txtSection, ui->txtReportGroup});
  connect(ui->cmdReportGroup, &QPushButton::clicked, this, &frmExamBuild::PickReportGroup);
  ui::onKey(ui->txtReportGroupNum, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    PickReportGroup();
    return true;
  });
}

frmExamBuild::~frmExamBuild() = default;

QVector<QRadioButton*> frmExamBuild::optClass() const { return {ui->optClass_0, ui->optClass_1, ui->optClass_2}; }

films::MasterFileWindow::Controls frmExamBuild::controls() const {
  return {ui->cmdNew,    ui->cmdEdit,   ui->cmdRefresh, ui->cmdClose,  ui->cmdSave,   ui->cmdCancel,   ui->cmdSection,
          ui->tabBuild,  ui->txtSearch, ui->grdTable,   ui->txtExamID, ui->txtExam,   ui->txtSectionID, ui->txtSection};
}

// ClearExamEntry checks "Active", so the unchecking here must come after it.
void frmExamBuild::formLoad() {
  ClearExamEntry();
  ui->chkActive->setChecked(false);
  ui->optClass_0->setChecked(true);
  ui->chkInActive->setChecked(false);
  ui->txtSearch->clear();
  MasterFileWindow::formLoad();
}

db::Statement frmExamBuild::listStatement(const QString& searchText) const {
  // A checked "Inactive Exams" lists status "I", otherwise "A".
  const QString status = ui->chkInActive->isChecked() ? QStringLiteral("I") : QStringLiteral("A");
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_ViewExams"), {Globals::gstrRevenueID, status, searchText});
}

// Column 1 of the list holds the examination code.
void frmExamBuild::editRow(int row) { LoadExamEntry(ui::listgrid::text(ui->grdTable, row, 1)); }

void frmExamBuild::LoadExamEntry(const QString& code) {
  requests::clsLoadExam exam;
  exam.setRevenueID(Globals::gstrRevenueID);
  try {
    // A DbError leaves the entry as it was.
    exam.LoadExam(code);
  } catch (const db::DbError& e) {
    showDbError(e.message());
    return;
  }
  if (!exam.Found()) {
    ui::warn(QStringLiteral("Sorry, the exam you entered cannot be found."));
    RefreshList();
    return;
  }
  ui->txtExamID->setText(exam.ExamID());
  ui->txtExam->setText(exam.Exam());
  ui->txtSectionID->setText(exam.SectionID());
  ui->txtSection->setText(exam.Section());
  const double rates[] = {exam.RateA(), exam.RateB(), exam.RateC(), exam.RateD(), exam.RateE()};
  QLineEdit* boxes[] = {ui->txtRateA, ui->txtRateB, ui->txtRateC, ui->txtRateD, ui->txtRateE};
  for (int i = 0; i < 5; ++i) boxes[i]->setText(conv::plainNumber(rates[i]));
  ui->chkActive->setChecked(exam.Status() == QLatin1String("A"));
  ui->txtReportGroup->setText(exam.ReportGroupName());
  ui->txtReportGroupNum->setText(exam.ReportGroup());
  // QString::indexOf finds an empty string at 0, hence the empty test. For example, "B" gives 1;
  // "X" gives -1; "AB" gives 0 but fails the size check. In every skipped case the option checked
  // before stays checked.
  const int cls = exam.Classification().isEmpty() ? -1 : int(kClassLetters.indexOf(exam.Classification()));
  if (cls >= 0 && exam.Classification().size() == 1) optClass()[cls]->setChecked(true);
  // Tab 1 holds the entry.
  ui->tabBuild->setCurrentIndex(1);
  ui->txtExam->setFocus();
}

void frmExamBuild::ClearExamEntry() {
  for (QLineEdit* box : {ui->txtExamID, ui->txtExam, ui->txtSectionID, ui->txtSection, ui->txtRateA, ui->txtRateB,
                         ui->txtRateC, ui->txtRateD, ui->txtRateE, ui->txtReportGroup, ui->txtReportGroupNum})
    box->clear();
  ui->chkActive->setChecked(true);
}

void frmExamBuild::PickReportGroup() {
  const QString number = ui->txtReportGroupNum->text().trimmed();
  // The same procedure serves as the picker's query and, afterwards, as the fetch of the chosen
  // group's name.
  const auto statement = [](const QString& n) {
    return db::Statement::proc(QStringLiteral("radiology..spRadio_SearchReportGroup"), {Globals::gstrRevenueID, n});
  };
  frmSearch& picker = frmSearch::instance();
  picker.SearchCaption = QStringLiteral("Report Groups");
  picker.Criteria = number;
  picker.Query = statement(number);
  try {
    picker.showModal();
  } catch (const db::DbError& e) {
    showDbError(e.message());
    return;
  }
  // A picker closed without a valid choice changes nothing.
  if (!picker.Valid) return;
  ui->txtReportGroupNum->setText(picker.ResultCode);
  try {
    const db::Recordset rs = Globals::conn().open(statement(picker.ResultCode));
    // A code with no row leaves the old group name beside the new number.
    if (!rs.eof()) ui->txtReportGroup->setText(rs.text(QStringLiteral("ReportGroupName")));
  } catch (const db::DbError& e) {
    showDbError(e.message());
  }
}

bool frmExamBuild::saveEntry() {
  if (ui->txtExamID->text().isEmpty()) {
    ui::info(QStringLiteral("Please select an exam first."));
    return false;
  }
  // An examination without a name is no examination: nothing is stored and the entry stays.
  if (ui->txtExam->text().trimmed().isEmpty()) {
    ui::info(QStringLiteral("Please enter the exam name."));
    ui->txtExam->setFocus();
    return false;
  }
  // Rates are numbers of 0 or more, which the requests charge; an empty box is a rate of 0.
  QVariantList rates;
  const std::pair<QLineEdit*, const char*> rateBoxes[] = {{ui->txtRateA, "A"}, {ui->txtRateB, "B"}, {ui->txtRateC, "C"},
                                                          {ui->txtRateD, "D"}, {ui->txtRateE, "E"}};
  // For example, "" stores 0 and "12.5" stores 12.5, while "-1" or "abc" stops the save at that
  // box with focus on it. The boxes are checked in order A to E, and the first bad one is the one
  // reported.
  for (const auto& [box, letter] : rateBoxes) {
    const QString text = box->text().trimmed();
    if (!text.isEmpty() && (!conv::isNumeric(text) || text.toDouble() < 0)) {
      ui::info(QStringLiteral("Rate %1 must be a number, 0 or more.").arg(QLatin1String(letter)));
      box->setFocus();
      return false;
    }
    rates << (text.isEmpty() ? 0.0 : text.toDouble());
  }
  const QString status = ui->chkActive->isChecked() ? QStringLiteral("A") : QStringLiteral("I");
  QString classification;
  const QVector<QRadioButton*> options = optClass();
  for (int i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) classification = kClassLetters.mid(i, 1);
  QVariantList values{Globals::gstrRevenueID, ui->txtExamID->text(), ui->txtExam->text(), ui->txtSectionID->text()};
  // The procedure takes its arguments by position: department, code, name, section, rates A to E,
  // status, classification, report group.
  values << rates << status << classification << ui->txtReportGroupNum->text().trimmed();
  const QString code = ui->txtExamID->text().trimmed();
  try {
    // saveEntry reports what doubt_.run returns; a DbError gives false.
    return doubt_.run(
        Globals::conn(), {code, values, 0, code != QLatin1String("NEW")},
        QStringLiteral("the examination %1").arg(code),
        [&] { Globals::conn().execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SaveExamBuild"), values)); },
        windowTitle());
  } catch (const db::DbError& e) {
    showDbError(e.message());
    return false;
  }
}
