/*
 * Prints one day's report in the mode that gstrDailyReportType holds when Ok is pressed. The typed
 * day is checked first. Each mode then goes either through PrintByNames with named parameters or
 * through ShowReport with positional values. The two film modes first run a stored procedure that
 * gathers the day's figures for the signed-in employee, and they print only if it succeeds. The
 * window stays open afterwards.
 */
#include "cash/cashier/frmDaily.h"

#include <QLocale>
#include <QPushButton>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/WalkIn.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmDaily.h"

namespace cash::cashier {

namespace {

// Gives an empty name when no user is signed in, rather than reaching through a null user.
QString employeeName() { return Globals::gobjUser ? Globals::gobjUser->employeename() : QString(); }

}  // namespace

frmDaily::frmDaily() : ui(new Ui::frmDaily) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmDaily"));
  setFixedBorder();
  ColorScheme::setBackground(ui->Label2, QColor(0, 0, 192));
  ColorScheme::setForeground(ui->Label2, QColor(192, 255, 255));
  ui::makeDateBox(ui->mskRange1);
  ui::enterMovesOn(ui->mskRange1);
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
}

frmDaily::~frmDaily() = default;

void frmDaily::formLoad() {
  // Each load proposes the workstation's current date in the month/day/year form that the date box
  // takes.
  ui->mskRange1->setText(requests::walkin::workstationDate().toString(QStringLiteral("MM/dd/yyyy")));
}

void frmDaily::cmdOk_Click() {
  // The day is checked before anything runs: a text that is no date prints nothing.
  if (!ui::checkDateBox(ui->mskRange1)) return;
  const QString day = ui->mskRange1->text();
  // The positional reports receive the date re-formatted by conv::mdy, while the named DIPS report
  // receives the text exactly as typed.
  const QString formatted = conv::mdy(conv::parseDate(day));
  const QString& mode = Globals::gstrDailyReportType;
  // Both film modes share one path; the flag picks the wastage procedure and its heading.
  if (mode == QLatin1String("XRAY-FILM") || mode == QLatin1String("XRAY-WASTE")) {
    printFilmReport(mode == QLatin1String("XRAY-WASTE"), day);
  } else if (mode == QLatin1String("DIPS-REPORT")) {
    ModFunc::PrintTable t;
    t.templateFile = QStringLiteral("RadioDailyDIPSReport.rpt");
    t.caption = QStringLiteral("DIPS REPORT");
    // The same day is passed as both start and end, so the DIPS report covers exactly that one
    // day.
    t.names = {{QStringLiteral("@STARTDATE"), day},
               {QStringLiteral("@ENDDATE"), day},
               {QStringLiteral("@REVENUEID"), Globals::gstrRevenueID},
               {QStringLiteral("HOSPITALNAME"), Globals::gstrCompany},
               {QStringLiteral("HOSPITALADDRESS"), Globals::gstrAddress},
               {QStringLiteral("PREPAREDBY"), employeeName()}};
    ModFunc::PrintByNames(t);
  } else if (mode == QLatin1String("24HOURS")) {
    ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("RadioFilm.rpt")),
                        QStringLiteral("24 Hours Report"), false,
                        {formatted, formatted, Globals::gstrCompany, Globals::gstrAddress, employeeName()});
  } else if (mode == QLatin1String("IN")) {
    ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("DailyReport.rpt")),
                        QStringLiteral("In-Patient Daily Report"), false, {formatted});
  } else {
    ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("DailyReportOut.rpt")),
                        QStringLiteral("OPD Daily Report"), false, {formatted});
  }
}

// The film consumption or wastage report: the database gathers the day's films for the
// user first, then RadioDaily.rpt prints them.
void frmDaily::printFilmReport(bool wastage, const QString& day) {
  const QString formatted = conv::mdy(conv::parseDate(day));
  try {
    // The wait cursor lives only inside the try block, so it is gone before an error message or
    // the print preview appears.
    ui::WaitCursor wait;
    Globals::conn().execute(db::Statement::proc(wastage ? QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste")
                                                        : QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"),
                                                {formatted, Globals::employeeCode()}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    // A failed gathering prints nothing.
    return;
  }
  ModFunc::PrintTable t;
  t.templateFile = QStringLiteral("RadioDaily.rpt");
  t.caption = QStringLiteral("DAILY CENSUS REPORT ( ") + day + QLatin1Char(')');
  t.names = {{QStringLiteral("STRCENSUS"), wastage ? QStringLiteral("XRAY-FILM WASTAGE REPORT")
                                                   : QStringLiteral("XRAY-FILM CONSUMPTION REPORTS")},
             {QStringLiteral("STRASOF"),
              QStringLiteral("As of ") + QLocale::c().toString(conv::parseDate(day), QStringLiteral("MMMM dd, yyyy"))},
             {QStringLiteral("HOSPITAL"), Globals::gstrCompany},
             {QStringLiteral("ADDRESS"), Globals::gstrAddress},
             {QStringLiteral("USERID"), Globals::employeeCode()},
             {QStringLiteral("ENCODER"), employeeName()}};
  ModFunc::PrintByNames(t);
}

}  // namespace cash::cashier
