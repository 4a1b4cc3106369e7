#pragma once
#include <QString>

class QTableWidget;

namespace films {

// The film table of an imaging section, by its section kind: "CTSCAN" the CT scan films,
// "XRAY" the X-ray films, and "ULTRA" (also no kind at all, as in the women's care unit)
// the ultrasound films. A film type is a row with Code, Description and Amount.
QString filmTable(const QString& sectionKind);

// Appends a row to a film list: an empty selector cell, then the given texts, each aligned
// as its column's heading says.
void addFilmRow(QTableWidget* grid, const QStringList& texts);

// Fills a film list afresh from the section's film table, in code order, laid out by the
// legacy format string `format`: code, description and, in the third column, the amount, or
// `count` for every film when it is given. A failing read is shown and leaves the list empty.
void listFilmTypes(QTableWidget* grid, const QString& sectionKind, const QString& format, const QString& count = {});

}  // namespace films
