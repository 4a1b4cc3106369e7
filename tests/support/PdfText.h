#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "platform/report/Document.h"

namespace testing_support {

// The text of a rendered report's PDF as poppler's pdftotext reads it (layout kept).
inline QString pdfText(const report::RenderedDocument& doc) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  doc.writePdf(file);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QStringLiteral("(pdftotext did not finish)");
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testing_support
