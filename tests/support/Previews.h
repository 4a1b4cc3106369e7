#pragma once
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/frmReport.h"
#include "tests/support/PdfText.h"
#include "tests/support/UiScript.h"

namespace testing_support {

// A report preview as the user saw it: its caption, the value each parameter field of the
// main report was given ("" for none), and the text of its PDF (ligatures read back as their
// letters).
struct CaughtPreview {
  QString caption;
  QMap<QString, QString> values;
  QString pdf;
};

// From now on every report preview is recorded in `out` and closed at once.
inline void catchPreviews(UiScript& script, QList<CaughtPreview>& out) {
  script.allowModal(QStringLiteral("frmReport"), [&out](QDialog* d) {
    auto* f = static_cast<frmReport*>(d);
    CaughtPreview p;
    p.caption = f->windowTitle();
    if (auto r = f->crvReport->reportSource())
      for (const auto& field : r->parameterFields()) p.values.insert(field.name(), field.currentValue().toString());
    if (auto doc = f->crvReport->document()) p.pdf = pdfText(*doc).normalized(QString::NormalizationForm_KC);
    out << p;
    return int(QDialog::Rejected);
  });
}

}  // namespace testing_support
