#pragma once
#include <QString>

#include "shell/ModFuncReport.h"

class frmMain;
namespace db {
class Connection;
}

// Small look-ups that windows of every subsystem share. Each reads through the logged-in
// user's connection with its values bound.
namespace ModFunc {

// True when the examination belongs to the mammography section (section "H", exactly).
bool IsMammographyExam(const QString& examCode);
// The patient's file number in the department; empty when none.
QString GetFileNumber(const QString& hospNum);
// The doctor's title; "M.D." when the doctor has none, is unknown, or the look-up fails.
QString GetDoctorTitle(const QString& doctorID);
// The radiologist of a verified result; empty for an unverified or missing one.
QString GetVerifiedRadCode(const QString& requestNum);
// The character code of a key press upper-cased (codes without an upper case unchanged).
int UpperKey(int keyAscii);
// Whether a file exists at `path`; the names along the path match case-insensitively, as
// on the department's workstations.
bool FileExists(const QString& path);
// The program's report folder ("Report" beside the program, found case-insensitively).
QString ReportFolder();
// Whether the report template `fileName` is in the report folder.
bool TemplateExists(const QString& fileName);

// The result inquiry: the patient picker, then that patient's results. Gives the chosen
// result's request number, empty when either window was closed without a choice. The
// chosen result's form type is then in gstrSelectedFormType (set by the results window).
QString PickResult();
// The same for requests (the film road): the patient picker, then that patient's requests.
QString PickRequest();

// Posts one supply line to the stock card through the drug component, on `conn` (the
// save's own connection), so that the movement lands inside the save's transaction.
// `stockType` receives "CS" for the department code "188", "PH" for any other.
void PostStockCard(db::Connection& conn, QString& stockType, const QString& hospNum, const QString& idNum,
                   const QString& itemCode, const QString& refNum, double quantity, double amount,
                   const QString& remarks, const QString& deptCode, const QString& roomNum);

// Applies the logged-in user's rights to the main window: every guarded command is
// disabled, then those that the user's rights grant are enabled.
void LoadUserRights(frmMain& m);
void LoadUserRights();

}  // namespace ModFunc
