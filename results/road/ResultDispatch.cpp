#include "results/road/ResultDispatch.h"

#include <QVariantMap>

#include "platform/db/Statement.h"
#include "results/road/frmResultFormat.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/Openers.h"

namespace results {

namespace {

// Empties gstrFormType when a dispatch ends, also when its window fails: the code stays
// set only while a dispatched window is open.
struct FormTypeReset {
  ~FormTypeReset() { Globals::gstrFormType.clear(); }
};

}  // namespace

const QStringList& fallbackCodes() {
  static const QStringList codes{QStringLiteral("T"), QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("F"),
                                 QStringLiteral("B")};
  return codes;
}

QString windowForCode(const QString& code) {
  const QString window = shell::resultWindowFor(code);
  return window.isEmpty() ? kFreeTextWindow : window;
}

QString windowForFallback(const QString& code) {
  const QString trimmed = code.trimmed();
  return fallbackCodes().contains(trimmed) ? windowForCode(trimmed) : kFreeTextWindow;
}

void showResultWindow(const QString& window, const QString& requestNum) {
  const QString key = window == kFreeTextWindow ? QStringLiteral("RequestNum") : QStringLiteral("ResultRequestNum");
  shell::open(window, {{key, requestNum}});
}

namespace mainwindow {

void mnuResultFormatted() {
  // A search object lives for this one call: the registry runs one and gives its findings.
  const QVariantMap found =
      shell::open(shell::opener::clsRequestSearch, {{QStringLiteral("RevenueID"), Globals::gstrRevenueID},
                                                    {QStringLiteral("CancelMode"), false},
                                                    {QStringLiteral("Criteria"), QString()}})
          .toMap();
  if (!found.value(QStringLiteral("Valid")).toBool()) return;
  Globals::gstrResultRequestNum = found.value(QStringLiteral("RequestNum")).toString();
  OpenResultForm(Globals::gstrResultRequestNum);
}

void OpenResultForm(const QString& requestNum) {
  FormTypeReset reset;
  if (Globals::gstrFormType.trimmed().isEmpty()) frmResultFormat::runModal();
  else showResultWindow(windowForCode(Globals::gstrFormType), requestNum);
}

void RetrieveResult() {
  FormTypeReset reset;
  const QString requestNum = ModFunc::PickResult();
  if (requestNum.isEmpty()) return;
  // The results window stored the chosen result's form type in gstrSelectedFormType (its
  // FormType member reads that variable).
  const QString code = Globals::gstrSelectedFormType;
  Globals::gstrSelectedFormType = code;
  Globals::gstrFormType = code;
  if (code.isEmpty()) OpenResultByFormat(requestNum);
  else showResultWindow(windowForCode(code), requestNum);
}

void OpenResultByFormat(const QString& requestNum) {
  const db::Recordset rs = Globals::conn().open(db::Statement::proc(
      QStringLiteral("RADIOLOGY..spRadio_GetResultFormat"), {QStringLiteral("US"), requestNum.trimmed()}));
  if (rs.isEmpty()) return;
  Globals::gstrFormType = rs.text(QStringLiteral("FormType"));
  showResultWindow(windowForFallback(Globals::gstrFormType), requestNum);
}

void mnuResultFree() { shell::open(kFreeTextWindow); }

}  // namespace mainwindow

}  // namespace results
