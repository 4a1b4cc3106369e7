#include "shell/Startup.h"

#include <QDate>
#include <QLocale>
#include <cstdio>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "shell/StoredProcs.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"

namespace shell {
namespace {
// The program ends at start-up: the user is told why, and so is the start script's log.
void refuse(frmMain& m, const QString& message) {
  std::fprintf(stderr, "sonavel: %s\n", qPrintable(message));
  ui::msg(message, QMessageBox::Ok, ui::Icon::Critical);
  m.setExitCode(1);
  m.unload();
}

// Steps 4 to 16, on the connection of the user just logged in.
void loadState(frmMain& m) {
  using namespace Globals;
  // 4. Connection settings.
  db::Connection& c = gobjUser->SQLConnection();
  c.setCommandTimeout(120);
  c.setCursorLocation(db::Connection::ClientSide);

  // 5. Hospital identity (no row leaves every value empty).
  {
    db::Recordset rs = c.open(db::Statement::sql(QStringLiteral("select * from PATIENT_DATA..tbHospitalInfo")));
    gstrCompany = rs.text(QStringLiteral("Company"));
    gstrAddress = rs.text(QStringLiteral("Address1"));
    gstrTitle = rs.text(QStringLiteral("Title"));
    gstrClientName = rs.text(QStringLiteral("ClientName"));
  }

  // 6. Record search component and the revenue ID. (The components ask Globals::conn for the
  // connection at each use: after an unlock they work on the new log-in's, as the saves do.)
  gobjTarnel->Initialize_Classes();
  gobjTarnel->InitConnection(Globals::conn);
  gobjTarnel->Hospital = gstrCompany;
  gstrRevenueID = QStringLiteral("WC");
  gobjTarnel->RevenueID = gstrRevenueID;

  // 7. Department options.
  gblnIncludeDoctorFee = false;
  {
    db::Recordset rs = c.open(
        db::Statement::sql(QStringLiteral("select * from RADIOLOGY..tbRadioOptions where RevenueID = ?"), {gstrRevenueID}));
    gblnIncludeDoctorFee = !rs.eof() && rs.field(QStringLiteral("IncludeDoctorFee")).toBool();
  }

  // 8. Code search component.
  gobjQuillon = std::make_unique<clsQuillon>();
  gobjQuillon->MTS_Server = QString();
  gobjQuillon->SearchMode = true;
  gobjQuillon->CompanyName = gstrCompany;
  gobjQuillon->Initialize_Classes();
  gobjQuillon->setConnection(Globals::conn);

  // 9. Window.
  for (QWidget* w : {m.ui->pctResults, m.ui->pctBuildFile, m.ui->pctMaintenance, m.ui->pctReports, m.ui->pctOutType, m.ui->pctDailyCensus,
                     m.ui->pctPending})
    w->hide();
  m.tmrLight->stop();
  gstrFromNurseRequest = QStringLiteral("0");
  m.lblUser->setText(QStringLiteral(" User : ") + gobjUser->Initial());
  m.lblDate->setText(QStringLiteral(" Today is ") +
                     QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("dddd, dd MMMM yyyy")));

  // 10. Supplies components.
  if (!gobjSelvik->InitConnection(Globals::conn)) {
    refuse(m, QStringLiteral("Cannot load supplies list."));
    return;
  }
  if (!gobjMorvane->InitConnect(Globals::conn)) {
    refuse(m, QStringLiteral("Cannot load supplies information."));
    return;
  }

  // 11. Default radiologist.
  StoredProcs::LoadDefaultRadiologist();

  // 12. Height of the Reports panel.
  m.ui->pctReports->setFixedHeight(ui::tw(4635));

  // 13. The user's rights.
  UserRights::load(m);

  // 14. Caption.
  m.setWindowTitle(mainCaption(gstrCompany));

  // 15-16. First checks and the timers. (The idle timer of the old design had no action
  // and is left out.) The first checks are start-up statements: one that fails ends the
  // program; the timers' later ticks show a failure and go on.
  m.notices().checkPending();
  m.tmrTimer->start();
  m.notices().checkNotices();
  m.tmrNotice->start();
}
}  // namespace

QString mainCaption(const QString& company) { return QStringLiteral("Visual Karvex - Sonavel") + QStringLiteral(": ") + company; }

void runStartUp(frmMain& m) {
  using namespace Globals;
  // 1. Components.
  gobjTarnel = std::make_unique<clsTarnel>();
  gobjSelvik = std::make_unique<clsSelvik>();
  gobjMorvane = std::make_unique<clsDrug>();
  gobjBrisko = std::make_unique<clsMain>([]() -> db::Connection& { return Globals::conn(); });
  gobjUser = std::make_unique<clsCurrentUser>();

  // 2. Log-in.
  gobjUser->PasswordDeptcode = gstrDeptCode;
  gobjUser->hwndParentForm = &m;
  gobjUser->showmain();

  // 3. No connection: the program ends.
  if (!gobjUser->Connected()) {
    m.setExitCode(gobjUser->databaseFailed() ? 1 : 0);
    m.unload();
    return;
  }

  // A failing statement of the steps that follow is shown, and the program ends with an error
  // status: it never runs half set up.
  try {
    loadState(m);
  } catch (const db::DbError& e) {
    refuse(m, e.message());
  }
}

}  // namespace shell
