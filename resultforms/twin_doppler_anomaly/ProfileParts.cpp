/*
 * Builds the pieces the twin, Doppler and anomaly profiles are assembled from: placed result
 * boxes, headings, tab-chain lists of box indexes, and the spOB procedure set. Box and heading
 * placement is handed on to the layout's box, heading and caption calls. allBoxes reads the
 * profile's text count, so it must run after every box has been added.
 */
#include "resultforms/twin_doppler_anomaly/ProfileParts.h"

#include "resultforms/obstetric/ObstetricLayout.h"

namespace resultforms::parts {

ResultField line(int index, int page, const QString& label, Column column, int top, int width, int height,
                 const QString& unit) {
  // The box starts at column.boxLeft(): a caption at 60, 1980 wide, puts it at 2100.
  return layout::box(index, page, label, unit, QRect(column.boxLeft(), top, width, height), column.captionWidth);
}

ResultField bare(int index, int page, QRect place, const QString& unit) {
  return layout::box(index, page, QString(), unit, place, 0);
}

PageText heading(int page, const QString& text, QRect place, bool centred) {
  // The place's height is not passed on; only left, top and width are.
  return centred ? layout::heading(page, text, place.x(), place.y(), place.width())
                 : layout::caption(page, text, place.x(), place.y(), place.width());
}

QVector<ControlRef> boxes(std::initializer_list<int> indexes) {
  QVector<ControlRef> out;
  for (int i : indexes) out << ControlRef::text(i);
  return out;
}

QVector<ControlRef> boxRange(int from, int to) {
  QVector<ControlRef> out;
  // Both ends are included; from greater than to gives an empty list.
  for (int i = from; i <= to; ++i) out << ControlRef::text(i);
  return out;
}

// With no boxes yet this is boxRange(0, -1), an empty list.
QVector<ControlRef> allBoxes(const FormProfile& p) { return boxRange(0, p.textCount() - 1); }

void spObSet(ProcedureSet& ps, SpOb set) {
  const bool withOb = set == SpOb::WithOb;
  const QString suffix = withOb ? QStringLiteral("_OB") : QString();
  ps.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  ps.loadTakesFormType = false;
  ps.check = QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult");
  ps.kind = withOb ? QStringLiteral("O") : QStringLiteral("T");
  ps.get = QStringLiteral("RADIOLOGY..spOB_GetResultWomen") + suffix;
  ps.save = QStringLiteral("RADIOLOGY..spOB_SaveResultWomens") + suffix;
  ps.firstValueIsFormType = withOb;
  ps.firstValueLiteral = withOb ? QString() : QStringLiteral("WC");
  ps.readBackShiftFrom = withOb ? 50 : 30;
}

}  // namespace resultforms::parts
