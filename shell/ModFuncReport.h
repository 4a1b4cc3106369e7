#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/report/Report.h"

class QWidget;

namespace Globals {
// The report being printed: opened by the report service or a printing procedure and
// released when its print ends (a modeless preview keeps its own hold on it).
inline std::shared_ptr<report::Report> gobjReport;
}  // namespace Globals

// The report service: every printed document goes through these procedures and is
// previewed in frmReport. A template that is missing or broken, a table that cannot be
// read or a value that does not convert is shown to the user in one message naming the
// template; the print is then dropped and the program goes on.
namespace ModFunc {

// The path of a template in the Report folder beside the program.
QString ReportPath(const QString& fileName);

// Values by position: opens the template, sets its two document texts to the hospital's
// name and address, points and logs on every table at `databaseName`, gives the i-th
// parameter field values[i] (converted to a date for a date field; fields after the last
// value keep none, values beyond the last field are not used), previews it modally with
// `caption` (the viewer flag sets display switch 1) and releases it. Gives false when the
// report could not be shown (the user was told why). `layout` names the layout of a template
// shared by several windows (report::Report::chooseLayout); empty: its unnamed layout.
// `printed`, when given, tells whether the user printed the report from the preview.
bool ShowReport(const QString& databaseName, const QString& templatePath, const QString& caption, bool viewerFlag,
                const QVariantList& values, const QString& layout = {}, bool* printed = nullptr);

// Main report with subreports, step 1: releases a report still held, opens the template
// into gobjReport, points and logs on its tables and gives its values by position, as
// given (no date conversion). Shows nothing.
void OpenReport(const QString& templatePath, const QString& databaseName, const QVariantList& values);
// Step 2, once per subreport: sets the subreport's first document text to the hospital's
// name, points and logs on its tables and gives its values by position, as given.
void PrepareSubreport(const QString& subreportName, const QString& databaseName, const QVariantList& values);
// Step 3: previews gobjReport modally (print-direct 0) or prints it at once on the default
// printer (any other value), then releases it.
void ShowOrPrintReport(bool viewerFlag, const QString& caption, int printDirect = 0);

// Points one table at `databaseName` (the database takes the place of the location's
// text before its first point) and logs it on to the program's open connection. Throws
// report::ReportError for a location without a point.
void LogOnReportTable(report::DatabaseTable& table, const QString& databaseName);

// Printing by parameter names.
enum class Matching {
  UpperCased,  // the field's name upper-cased equals a name of the table (written in capitals)
  Exact        // the field's name equals a name of the table, letter case included
};
using NameTable = QList<QPair<QString, QVariant>>;

struct PrintTable {
  QString templateFile;                                  // file name in Report/, or a template path
  QString database = QStringLiteral("RADIOLOGY");        // where every table is logged on
  QString caption;                                       // the preview's caption
  NameTable names;                                       // parameter name and value
  Matching matching = Matching::UpperCased;
  // Modeless: the calling window is closed and the preview lives on its own; the print
  // returns at once. Modal (default): the print returns when the preview is closed.
  bool modeless = false;
  QWidget* callingWindow = nullptr;  // closed before a modeless preview shows
  // Display options: the first is always off (display switch 2: the status bar); the
  // second turns on switch 3 (the Export button), the third switch 4 (page width).
  bool secondDisplayOption = false;
  bool thirdDisplayOption = false;
};

// Opens the template, logs on every table, sets each parameter field whose name matches a
// name of the table (others keep what the template gives them; subreports are not
// touched) and previews the report as the table says. Gives false when the report could not
// be shown (the user was told why).
bool PrintByNames(const PrintTable& table);

}  // namespace ModFunc
