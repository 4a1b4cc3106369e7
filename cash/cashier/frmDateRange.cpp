/*
 * Prints one period report for the two typed dates, as often as Ok is pressed. Two codes, AUDIT
 * and INCOME, are printed by named parameters in a modeless preview tied to this window. Every
 * other code is looked up in a fixed table holding its template, database, caption, viewer flag
 * and the values it takes in positional order; a code found nowhere prints nothing. The date boxes
 * are checked when the focus leaves them for another control, and again, with their order, before
 * every print. The pending_ member links the deferred check to Ok so the user is not warned twice.
 */
#include "cash/cashier/frmDateRange.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "platform/conv/Conv.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/WalkIn.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmDateRange.h"

namespace cash::cashier {

namespace {

// Both dates are written and read in month/day/year form.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

// The date a box shows (invalid when it shows none).
QDate boxDate(const QLineEdit* box) { return conv::parseDate(box->displayText()); }

// What a positional report is given, in its template's order.
enum class Value { D1, D2, Company, Address, Revenue, User, Title, SectionMS, RevenueWC };

// In each row, code is matched exactly against the upper-cased ReportCode, and database and
// caption go to ShowReport. viewerFlag is handed on as ShowReport's fourth argument, and values
// fixes which figures are sent and in which order.
struct PositionalReport {
  const char* code;
  const char* file;
  const char* database;
  const char* caption;
  bool viewerFlag;
  std::vector<Value> values;
};

using V = Value;
// Every report printed by position, in the order the codes are tried. The out-patient income
// report names the CLINICAL_AREA database, which the department does not have: its figures
// are in the department's own database, so it is read from there.
const std::vector<PositionalReport>& positionalReports() {
  // The twenty codes are all distinct and are compared whole, so "STAT" never picks the "STATDOC"
  // row.
  static const std::vector<PositionalReport> table{
      {"MONTH", "MonthlyReport.rpt", "RADIOLOGY", "MonthlyReport", false, {V::D1, V::D2, V::Company, V::Address}},
      {"INCOMEIPD", "IncomeReport.rpt", "RAdiology", "Income Report (IPD)", true, {V::SectionMS, V::D1, V::D2}},
      {"INCOMEOPD", "IncomeReport_OPDNewer.rpt", "RADIOLOGY", "Income Report (OPD)", true,
       {V::D1, V::D2, V::Revenue, V::Company, V::Address}},
      {"STAT", "StatisticalReport.rpt", "RADIOLOGY", "Statistical Report", false,
       {V::D1, V::D2, V::Revenue, V::Company, V::Address}},
      {"STATGROUPED", "RadioStatisticalGrouped.rpt", "RADIOLOGY", "Statistical Report", false,
       {V::Revenue, V::D1, V::D2, V::Company, V::Address, V::User}},
      {"STATGROUPEDEXAMS", "RadioStatisticalGroupedExams.rpt", "RADIOLOGY", "Statistical Report", false,
       {V::Revenue, V::D1, V::D2, V::Company, V::Address, V::User}},
      {"STATQUORVEL", "StatQuorvel.rpt", "RADIOLOGY", "Statistical Report (QUORVEL)", false,
       {V::Revenue, V::D1, V::D2, V::User}},
      {"STATDOC", "MRIStatDoc.rpt", "RADIOLOGY", "Statistical Report by Referring Doctor", false,
       {V::Revenue, V::D1, V::D2, V::Company, V::Address, V::Title}},
      {"DOCCONTRIBUTION", "DoctorsContribution.rpt", "RADIOLOGY", "Doctors Contribution Report", false,
       {V::Company, V::Address, V::Title, V::D1, V::D2, V::Revenue}},
      {"WC_PF_ALL", "ReportWomensPF_ALL.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::RevenueWC, V::Address, V::Company}},
      {"WC_PF_AR", "ReportWomensPF_AR.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::Address, V::Company}},
      {"WC_AUDIT", "ReportWomensMonthly.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::Revenue, V::Company, V::Address}},
      {"WC_SONACE", "ReportWomenSona.rpt", "Radiology", "Sonace Report (WC)", false,
       {V::D1, V::D2, V::Revenue, V::Company, V::Address}},
      {"WC_WEEKLY", "RadioWomensWeekly.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::Revenue, V::Address, V::Company}},
      {"WC_MONTHLY", "ReportMonthlyWomens.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::Revenue, V::Address, V::Company}},
      {"WC_STAT", "ReportStatisticalWomens.rpt", "Radiology", "Statistical Report (WC)", false,
       {V::D1, V::D2, V::Revenue, V::Address, V::Company}},
      {"ACOMP_INCOME", "AccomplishmentReport_Income.rpt", "Radiology", "Accomplishment Report by Statistics", false,
       {V::D1, V::D2, V::Revenue, V::Address, V::Company}},
      {"ACCOMPLISHMENT", "AccomplishmentReport_Stat.rpt", "Radiology", "Accomplishment Report by Statistics", false,
       {V::D1, V::D2, V::Revenue, V::Address, V::Company}},
      {"ANNUALSUMMARY", "Annual Report.rpt", "Radiology", "Annual Summary Report", false,
       {V::D1, V::D2, V::Address, V::Company}},
      {"ANNUALDETAILED", "Annual Report_Detailed.rpt", "Radiology", "Annual Detailed Report", false,
       {V::D1, V::D2, V::Address, V::Company}},
  };
  return table;
}

// The one report of "MONTH" is printed without first looking for its template.
bool testsTemplate(const QString& code) { return code != QLatin1String("MONTH"); }

// Empty when no user is signed in.
QString userName() { return Globals::gobjUser ? Globals::gobjUser->employeename() : QString(); }

// The program's title and its major and minor version, as the missing-template message shows it.
QString versionTitle() { return ui::appTitle() + QLatin1Char(' ') + QStringLiteral(SONAVEL_MAJOR_MINOR); }

}  // namespace

frmDateRange::frmDateRange() : ui(new Ui::frmDateRange) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmDateRange"));
  setFixedBorder();
  setEscapeCloses(true);
  setClosesItself(true);
  ColorScheme::setBackground(ui->Label2, QColor(0, 0, 128));
  ColorScheme::setForeground(ui->Label2, QColor(255, 255, 255));
  ui->Image1->setPixmap(QPixmap(QStringLiteral(":/shell/icons/monthly.png")));
  // The filter on both boxes is what lets eventFilter see them lose focus.
  for (QLineEdit* box : {ui->mskRange1, ui->mskRange2}) {
    ui::makeDateBox(box);
    ui::enterMovesOn(box);
    box->installEventFilter(this);
  }
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmDateRange::~frmDateRange() = default;

void frmDateRange::formLoad() {
  // The current month of the workstation's calendar.
  const QDate today = requests::walkin::workstationDate();
  // Subtracting one less than the day of the month lands on the 1st: on the 17th this is
  // addDays(-16). The last day is one day before the next month's 1st, so a 30-day month ends on
  // the 30th and February follows leap years.
  const QDate first = today.addDays(1 - today.day());
  const QDate last = first.addMonths(1).addDays(-1);
  ui->mskRange1->setText(first.toString(kDateFormat));
  ui->mskRange2->setText(last.toString(kDateFormat));
  // Any check still waiting from an earlier opening is dropped.
  pending_ = nullptr;
  ui->mskRange1->setFocus();
}

bool frmDateRange::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a date box for another control of the window (Cancel aside) checks its date. The
  // message waits until the focus has moved, so that a click on Ok is not half done.
  if (event->type() == QEvent::FocusOut && (watched == ui->mskRange1 || watched == ui->mskRange2)) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    auto* box = static_cast<QLineEdit*>(watched);
    // The check is skipped when the focus goes nowhere, stays in the box, goes to Cancel so the
    // user can leave freely, moves to another window or application, or opens a popup. A box
    // already holding a valid date needs no check.
    if (next && next != box && next != ui->cmdCancel && next->window() == this &&
        reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !boxDate(box).isValid()) {
      // Remembering the box lets later events cancel this check. Ok clears pending_ and leaving
      // the other box replaces it, so the timer then finds a different value and does nothing.
      pending_ = box;
      // A zero timeout runs after the current event has finished, once the new control holds the
      // focus.
      QTimer::singleShot(0, this, [this, box] {
        if (pending_ != box) return;
        pending_ = nullptr;
        // The window may have been closed before the timer fired.
        if (isLoaded()) ui::checkDateBox(box);
      });
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}


void frmDateRange::cmdOk_Click() {
  // Both dates are checked before anything is printed, whichever way Ok was reached.
  pending_ = nullptr;
  if (!ui::checkDateBox(ui->mskRange1) || !ui::checkDateBox(ui->mskRange2)) return;
  // Equal dates pass, giving a one-day period.
  if (boxDate(ui->mskRange1) > boxDate(ui->mskRange2)) {
    ui::msg(QStringLiteral("The ending date must be equal or greater than ending date."), QMessageBox::Ok,
            ui::Icon::Exclamation);
    return;
  }
  print(ReportCode.toUpper());
}

void frmDateRange::print(const QString& code) {
  ui::WaitCursor wait;
  // The dates go to the reports exactly as the boxes show them, without re-formatting.
  const QString d1 = ui->mskRange1->displayText(), d2 = ui->mskRange2->displayText();
  const QString& company = Globals::gstrCompany;
  const QString& address = Globals::gstrAddress;
  const QString& revenue = Globals::gstrRevenueID;

  if (code == QLatin1String("AUDIT") || code == QLatin1String("INCOME")) {
    ModFunc::PrintTable t;
    t.database = QStringLiteral("RADIOLOGY");
    t.matching = ModFunc::Matching::Exact;
    // The preview opens modeless and tied to this window, so print returns while the preview is
    // still showing.
    t.modeless = true;
    t.callingWindow = this;
    t.secondDisplayOption = true;
    if (code == QLatin1String("AUDIT")) {
      t.templateFile = QStringLiteral("AuditReport.rpt");
      t.caption = QStringLiteral("Audit Report");
      t.names = {{QStringLiteral("Hospital"), company},
                 {QStringLiteral("Address"), address},
                 {QStringLiteral("@FirstDay"), d1},
                 {QStringLiteral("@LastDay"), d2},
                 {QStringLiteral("Title"), QStringLiteral("Zezidu Vovo Audit Report")},
                 {QStringLiteral("@RevenueID"), revenue}};
    } else {
      t.templateFile = QStringLiteral("RadioIncome.rpt");
      t.caption = QStringLiteral("Income Report");
      t.names = {{QStringLiteral("Hospital"), company},
                 {QStringLiteral("Address"), address},
                 {QStringLiteral("@RevenueID"), revenue}};
      // Only the X-ray, CT scan and ultrasound sections name their department.
      static const QList<QPair<QString, QString>> sections{{QStringLiteral("XR"), QStringLiteral("X-RAY SECTION")},
                                                           {QStringLiteral("CT"), QStringLiteral("C.T. SCAN SECTION")},
                                                           {QStringLiteral("US"), QStringLiteral("ULTRASOUND SECTION")}};
      // A revenue ID other than XR, CT or US adds no Department value at all. CT, for instance,
      // adds "C.T. SCAN SECTION".
      for (const auto& [id, name] : sections)
        if (revenue == id) t.names.append({QStringLiteral("Department"), name});
      t.names.append({QStringLiteral("@StartDate"), d1});
      t.names.append({QStringLiteral("@EndDate"), d2});
    }
    // The template name becomes a full report path only after the branch has picked it.
    t.templateFile = ModFunc::ReportPath(t.templateFile);
    // The busy pointer is dropped before the preview takes over.
    wait.release();
    ModFunc::PrintByNames(t);
    return;
  }

  const auto& reports = positionalReports();
  const auto it = std::find_if(reports.begin(), reports.end(),
                               [&](const PositionalReport& r) { return code == QLatin1String(r.code); });
  if (it == reports.end()) return;  // a code of no report prints nothing
  const QString file = QString::fromLatin1(it->file);
  // Every other table code must find its template first. A missing one is reported with its full
  // native path and the program's title and version, and nothing prints.
  if (testsTemplate(code) && !ModFunc::TemplateExists(file)) {
    wait.release();
    ui::msg(QStringLiteral("The file ") + QDir::toNativeSeparators(ModFunc::ReportFolder() + QLatin1Char('/') + file) +
                QStringLiteral(" does not exists. Please inform Technical Support."),
            QMessageBox::Ok, ui::Icon::Critical, versionTitle());
    return;
  }
  QVariantList values;
  // Values are appended in the row's order, which must match the template's parameters.
  // STATQUORVEL, for instance, sends the revenue ID, the first date, the last date and the user
  // name.
  for (Value v : it->values) {
    switch (v) {
      case V::D1: values << d1; break;
      case V::D2: values << d2; break;
      case V::Company: values << company; break;
      case V::Address: values << address; break;
      case V::Revenue: values << revenue; break;
      case V::User: values << userName(); break;
      // These three send fixed text in place of a figure from the window. So INCOMEIPD opens with
      // "MS", and WC_PF_ALL sends "WC" where its neighbours send the revenue ID.
      case V::Title: values << QStringLiteral("ZEZIDU VOVO SONAVEL"); break;
      case V::SectionMS: values << QStringLiteral("MS"); break;
      case V::RevenueWC: values << QStringLiteral("WC"); break;
    }
  }
  // The preview shows with the ordinary pointer; the window stays for another report.
  wait.release();
  ModFunc::ShowReport(QString::fromLatin1(it->database), ModFunc::ReportPath(file), QString::fromLatin1(it->caption),
                      it->viewerFlag, values);
}

// Nothing typed is kept: the next load resets both dates to the current month.
void frmDateRange::cmdCancel_Click() { unload(); }

}  // namespace cash::cashier
