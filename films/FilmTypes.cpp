#include "films/FilmTypes.h"

#include <QTableWidget>

namespace films {

QString filmTable(const QString& sectionKind) {
  if (sectionKind == QLatin1String("CTSCAN")) return QStringLiteral("RADIOLOGY..tbctfilm");
  if (sectionKind == QLatin1String("XRAY")) return QStringLiteral("RADIOLOGY..tbxrfilm");
  return QStringLiteral("RADIOLOGY..tbulfilm");
}

void addFilmRow(QTableWidget* grid, const QStringList& texts) {
  const int row = grid->rowCount();
  grid->insertRow(row);
  grid->setItem(row, 0, new QTableWidgetItem);
  for (int c = 0; c < texts.size() && c + 1 < grid->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(texts[c]);
    if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(c + 1))
      item->setTextAlignment(Qt::Alignment(heading->textAlignment()));
    grid->setItem(row, c + 1, item);
  }
}

}  // namespace films
