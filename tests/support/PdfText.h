#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "platform/report/Document.h"

namespace testing_support {

// The text of a PDF file as poppler's pdftotext reads it (layout kept).
inline QString pdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QStringLiteral("(pdftotext did not finish)");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a rendered report's PDF.
inline QString pdfText(const report::RenderedDocument& doc) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  doc.writePdf(file);
  return pdfText(file);
}

}  // namespace testing_support
