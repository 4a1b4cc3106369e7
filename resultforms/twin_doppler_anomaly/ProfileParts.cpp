#include "resultforms/twin_doppler_anomaly/ProfileParts.h"

namespace resultforms::parts {

ResultField line(int index, int page, const QString& label, Column column, int top, int width, int height,
                 const QString& unit) {
  ResultField f;
  f.box = BoxKind::Line;
  f.index = index;
  f.page = page;
  f.label = label;
  f.unit = unit;
  f.place = QRect(column.boxLeft(), top, width, height);
  f.labelWidth = column.captionWidth;
  return f;
}

ResultField bare(int index, int page, QRect place, const QString& unit) {
  return line(index, page, QString(), Column{place.x() - 60, 0}, place.y(), place.width(), place.height(), unit);
}

PageText heading(int page, const QString& text, QRect place, bool centred) {
  PageText t;
  t.page = page;
  t.text = text;
  t.place = place;
  t.centred = centred;
  return t;
}

QVector<ControlRef> boxes(std::initializer_list<int> indexes) {
  QVector<ControlRef> out;
  for (int i : indexes) out << ControlRef::text(i);
  return out;
}

QVector<ControlRef> boxRange(int from, int to) {
  QVector<ControlRef> out;
  for (int i = from; i <= to; ++i) out << ControlRef::text(i);
  return out;
}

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
