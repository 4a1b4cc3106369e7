/*
 * Drives every print through one shared report held in Globals::gobjReport: a step opens a
 * template, points and logs on its tables, sets parameter values, previews or prints it, then
 * releases it. Each step runs inside guarded, so a ReportError or DbError becomes one message
 * naming the template. The three-step path (OpenReport, PrepareSubreport, ShowOrPrintReport)
 * relies on gobjReport staying set between calls, and a failed step clears it so the remaining
 * steps do nothing.
 */
#include "shell/ModFuncReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrinter>
#include <QWidget>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/report/Document.h"
#include "platform/report/ReportError.h"
#include "platform/report/frmReport.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace ModFunc {

namespace {

using report::ReportError;

// The one message a failed print shows.
void reportFailed(const QString& templateName, const QString& reason) {
  ui::msg(QStringLiteral("The report %1 cannot be printed.\n\n%2").arg(templateName, reason), QMessageBox::Ok,
          ui::Icon::Critical);
}

// Runs one step of a print; a failure is shown and ends the print.
template <class Fn>
bool guarded(const QString& templateName, Fn&& fn) {
  // Only report and database errors are caught; any other exception passes on to the caller.
  try {
    fn();
    return true;
  } catch (const ReportError& e) {
    reportFailed(templateName, e.message());
  } catch (const db::DbError& e) {
    reportFailed(templateName, e.message());
  }
  return false;
}

QVariant toDate(const QVariant& v, const report::ParameterField& field) {
  QDateTime dt;
  // A date becomes midnight of that day, a date-time is taken as is and any other non-null value
  // is parsed from its trimmed text; a date field then keeps only the day.
  if (v.typeId() == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
  else if (v.typeId() == QMetaType::QDateTime) dt = v.toDateTime();
  else if (v.isValid() && !v.isNull()) dt = conv::parseDateTime(v.toString().trimmed());
  if (!dt.isValid())
    throw ReportError(QStringLiteral("The value \"%1\" given for the parameter %2 is not a date.")
                          .arg(db::valueText(v), field.name()));
  if (field.valueType() == report::ValueType::Date) return dt.date();
  return dt;
}

// Gives the fields values[0..n] in their order; a date field's value is first converted
// to a date when `convertDates`.
void setByPosition(report::Report& r, const QVariantList& values, qsizetype n, bool convertDates) {
  // n is the last index to set, so an empty list gives -1 and sets nothing; with three values and
  // five fields, fields 0 to 2 are set and the last two are untouched.
  if (n < 0) return;
  qsizetype i = 0;
  for (auto& field : r.parameterFields()) {
    if (i > n) break;
    QVariant v = values[i];
    if (convertDates && field.isDateType()) v = toDate(v, field);
    field.setCurrentValue(v);
    ++i;
  }
}

QWidget* modalParent() { return QApplication::activeWindow(); }

// Makes the preview of gobjReport with its caption, renders it and shows it modally; gives
// whether the user printed it from there.
bool previewModal(const QString& caption, const std::function<void(report::ReportViewer&)>& switches) {
  // The form is freed when this returns, after the modal preview is closed; its parent is
  // whichever window is active.
  std::unique_ptr<frmReport> form(new frmReport(modalParent()));
  form->setWindowTitle(caption);
  switches(*form->crvReport);
  form->crvReport->setReportSource(Globals::gobjReport);
  form->crvReport->viewReport();
  ui::showModal(form.get());
  // Read after the modal loop ends, so it reflects what the user did in the preview.
  return form->crvReport->printed();
}

}  // namespace

QString ReportPath(const QString& fileName) {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Report/") + fileName;
}

void LogOnReportTable(report::DatabaseTable& table, const QString& databaseName) {
  const QString location = table.location();
  // Only the text before the first point is replaced: location "OLD.dbo.tbPatient" with database
  // "RADIOLOGY" becomes "RADIOLOGY.dbo.tbPatient".
  const qsizetype point = location.indexOf(QLatin1Char('.'));
  if (point < 0)
    throw ReportError(QStringLiteral("The table %1 has the location \"%2\", which names no database.")
                          .arg(table.name(), location));
  table.setLocation(databaseName + location.mid(point));
  // The table reads through the connection the log-in opened: the password is neither
  // asked for nor kept here.
  report::LogOnInfo info;
  // With nobody logged in, server and user are empty and the connection is conn()'s fallback.
  info.server = Globals::gobjUser ? Globals::gobjUser->ServerName() : QString();
  info.database = databaseName;
  info.user = Globals::gobjUser ? Globals::gobjUser->UserID() : QString();
  info.connection = &Globals::conn();
  table.logOn(info);
}

bool ShowReport(const QString& databaseName, const QString& templatePath, const QString& caption, bool viewerFlag,
                const QVariantList& values, const QString& layout, bool* printed) {
  const qsizetype n = values.size() - 1;
  // Cleared first, so a failure at any step leaves false.
  if (printed) *printed = false;
  const bool shown = guarded(report::templateFileName(templatePath), [&] {
    Globals::gobjReport = report::Report::open(templatePath);
    report::Report& r = *Globals::gobjReport;
    r.setTitle(Globals::gstrCompany);
    r.setComments(Globals::gstrAddress);
    r.chooseLayout(layout);
    for (auto& table : r.tables()) LogOnReportTable(table, databaseName);
    setByPosition(r, values, n, true);
    const bool done = previewModal(caption, [&](report::ReportViewer& v) { v.setDisplaySwitch(1, viewerFlag); });
    if (printed) *printed = done;
  });
  // Released whether or not the print worked.
  Globals::gobjReport.reset();
  return shown;
}

void OpenReport(const QString& templatePath, const QString& databaseName, const QVariantList& values) {
  // A report left by an earlier unfinished print is dropped before this one opens.
  Globals::gobjReport.reset();
  const bool ok = guarded(report::templateFileName(templatePath), [&] {
    Globals::gobjReport = report::Report::open(templatePath);
    for (auto& table : Globals::gobjReport->tables()) LogOnReportTable(table, databaseName);
    setByPosition(*Globals::gobjReport, values, values.size() - 1, false);
  });
  // Clearing on failure is what makes the later steps of this print return at once.
  if (!ok) Globals::gobjReport.reset();
}

void PrepareSubreport(const QString& subreportName, const QString& databaseName, const QVariantList& values) {
  // After a failed open the user was told once; the later steps of that print do nothing.
  if (!Globals::gobjReport) return;
  const bool ok = guarded(Globals::gobjReport->name(), [&] {
    report::Report& sub = Globals::gobjReport->openSubreport(subreportName);
    sub.setTitle(Globals::gstrCompany);
    for (auto& table : sub.tables()) LogOnReportTable(table, databaseName);
    setByPosition(sub, values, values.size() - 1, false);
  });
  if (!ok) Globals::gobjReport.reset();
}

void ShowOrPrintReport(bool viewerFlag, const QString& caption, int printDirect) {
  if (!Globals::gobjReport) return;
  guarded(Globals::gobjReport->name(), [&] {
    // 0 shows the preview; any other value prepares the document and prints it on a
    // high-resolution QPrinter given the document's page layout.
    if (printDirect == 0) {
      previewModal(caption, [&](report::ReportViewer& v) { v.setDisplaySwitch(1, viewerFlag); });
      return;
    }
    auto doc = Globals::gobjReport->prepare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(doc->pageLayout());
    printer.setDocName(caption);
    doc->print(printer);
  });
  Globals::gobjReport.reset();
}

bool PrintByNames(const PrintTable& t) {
  const bool shown = guarded(report::templateFileName(t.templateFile), [&] {
    Globals::gobjReport = report::Report::open(t.templateFile);
    report::Report& r = *Globals::gobjReport;
    // An empty database in the table falls back to RADIOLOGY.
    const QString database = t.database.isEmpty() ? QStringLiteral("RADIOLOGY") : t.database;
    for (auto& table : r.tables()) LogOnReportTable(table, database);
    for (auto& field : r.parameterFields()) {
      // In UpperCased mode the table's names must be in capitals to match; the first matching
      // entry wins and names matching no field are ignored.
      const QString name = t.matching == Matching::UpperCased ? field.name().toUpper() : field.name();
      for (const auto& [known, value] : t.names)
        if (known == name) {
          field.setCurrentValue(value);
          break;
        }
    }
    auto setSwitches = [&](report::ReportViewer& v) {
      // Switch 2 is always turned off; switches 3 and 4 are only ever turned on here.
      v.setDisplaySwitch(2, false);
      if (t.secondDisplayOption) v.setDisplaySwitch(3, true);
      if (t.thirdDisplayOption) v.setDisplaySwitch(4, true);
    };
    if (!t.modeless) {
      previewModal(t.caption, setSwitches);
      return;
    }
    // The tables are read before the calling window closes, so a report that cannot be
    // read leaves that window open with what was typed.
    auto doc = r.prepare();
    auto* form = new frmReport();
    // The modeless form deletes itself on close; nothing here keeps a pointer to it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    setSwitches(*form->crvReport);
    // The form shares the report, so the release at the end of this print does not end its
    // preview.
    form->crvReport->setReportSource(Globals::gobjReport);
    if (t.callingWindow) t.callingWindow->close();
    form->setWindowTitle(t.caption);
    form->show();
    form->crvReport->setDocument(doc);
  });
  Globals::gobjReport.reset();
  return shown;
}

}  // namespace ModFunc
