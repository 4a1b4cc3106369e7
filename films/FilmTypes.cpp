/*
 * Lists film types. filmTable picks the table by section kind. listFilmTypes empties the grid,
 * lays it out by the format string and reads the table in code order. It appends one row per
 * record through addFilmRow, which leaves column 0 empty and aligns each text like its heading.
 */
#include "films/FilmTypes.h"

#include <QTableWidget>

#include "films/FilmsCommon.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace films {

QString filmTable(const QString& sectionKind) {
  if (sectionKind == QLatin1String("CTSCAN")) return QStringLiteral("RADIOLOGY..tbctfilm");
  if (sectionKind == QLatin1String("XRAY")) return QStringLiteral("RADIOLOGY..tbxrfilm");
  // Any other kind, the empty one included, selects the ultrasound table.
  return QStringLiteral("RADIOLOGY..tbulfilm");
}

void addFilmRow(QTableWidget* grid, const QStringList& texts) {
  const int row = grid->rowCount();
  grid->insertRow(row);
  grid->setItem(row, 0, new QTableWidgetItem);
  // Texts beyond the grid's last column are dropped; column 0 is never filled from `texts`.
  for (int c = 0; c < texts.size() && c + 1 < grid->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(texts[c]);
    if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(c + 1))
      item->setTextAlignment(Qt::Alignment(heading->textAlignment()));
    grid->setItem(row, c + 1, item);
  }
}

void listFilmTypes(QTableWidget* grid, const QString& sectionKind, const QString& format, const QString& count) {
  grid->setRowCount(0);
  grid->setWordWrap(false);
  applyFormatString(grid, format);
  try {
    db::Recordset rs = Globals::conn().open(
        db::Statement::sql(QStringLiteral("SELECT * FROM ") + filmTable(sectionKind) + QStringLiteral(" ORDER BY code")));
    for (; !rs.eof(); rs.moveNext())
      addFilmRow(grid, {rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description")),
                        count.isNull() ? rs.text(QStringLiteral("Amount")) : count});
  } catch (const db::DbError& e) {
    // The error is shown with the title of the window the grid lies in.
    ui::showError(e.message(), grid->window()->windowTitle());
  }
}

}  // namespace films
