/*
 * Builds the layout shared by the obstetric result forms. laterFormBase gives their common
 * procedure set and flags, and partsRemarksImpression gives their page list. Small builders
 * (weeks, weeksDays, measurement) turn one caption into one or more boxes, spaced by kWeeksWidth.
 * The add* functions append headings and boxes with fixed indices to a FormProfile at positions
 * taken from a Columns. The profile must already exist, and the later calls rely on the box
 * numbers the earlier ones used.
 */
#include "resultforms/obstetric/ObstetricLayout.h"

namespace resultforms::obstetric {

using namespace layout;

// Each caller gets this as its starting profile and then overrides identity, fields, save layout
// and pages on its own copy.
FormProfile laterFormBase() {
  FormProfile p;
  useProcedures(p, Procedures::OBWithOB);
  p.sectionKindRule = false;
  p.addressBoxes = true;
  p.enableEntryOnRefusedClose = true;
  return p;
}

// For parts = 3 this gives five pages: "Part &1", "Part &2", "Part &3", "Remarks", "Impression".
// With parts ≤ 0 only the last two remain.
QVector<Page> partsRemarksImpression(int parts) {
  QVector<Page> pages;
  for (int i = 1; i <= parts; ++i) pages << Page{QStringLiteral("Part &%1").arg(i), PageContent::Fields, {}};
  pages << Page{QStringLiteral("Remarks"), PageContent::Remarks, {}}
        << Page{QStringLiteral("Impression"), PageContent::Diagnosis, {}};
  return pages;
}

namespace {
// The unit " weeks" is given the fixed width kWeeksWidth (700), so a box placed after it can be
// offset by a known amount.
ResultField weeks(int index, int page, const QString& label, int x, int y, int width, int labelWidth) {
  ResultField f = line(index, page, label, {x, y, width, kBoxHeight}, labelWidth, QStringLiteral(" weeks"));
  f.unitWidth = kWeeksWidth;
  return f;
}
}  // namespace

// Box first takes the caption. Box first + 1 has no caption and shows " days", placed at x +
// boxWidth + 100 + 700. With the default 650 that is x + 1450.
QVector<ResultField> weeksDays(int first, int page, const QString& label, int x, int y, int labelWidth,
                               int boxWidth) {
  return {weeks(first, page, label, x, y, boxWidth, labelWidth),
          line(first + 1, page, QString(), {x + boxWidth + 100 + kWeeksWidth, y, boxWidth, kBoxHeight}, 0,
               QStringLiteral(" days"))};
}

// With x = 2880, the boxes start at 2880 (900 wide, cm), 4480 (weeks, 650) and 6030 (days, 650).
// The weeks box and the days box have no caption of their own.
QVector<ResultField> measurement(int first, int page, const QString& label, int x, int y, int labelWidth) {
  return {
      line(first, page, label, {x, y, 900, kBoxHeight}, labelWidth, QStringLiteral(" cm")),
      weeks(first + 1, page, QString(), x + 1600, y, 650, 0),
      line(first + 2, page, QString(), {x + 2350 + 100 + kWeeksWidth, y, 650, kBoxHeight}, 0, QStringLiteral(" days"))};
}

// Box numbers 0 to 3 are fixed. Only the EDC box varies, so each form can put it after its other
// boxes; the first-trimester form uses 24.
void addDating(FormProfile& p, const Columns& c, int edcByLmp) {
  p.fields << line(0, 0, QStringLiteral(" LMP :"), {c.leftBox(), rowY(0, true), 1500, kBoxHeight}, c.leftLabelWidth)
           << line(3, 0, QStringLiteral(" OB Code :"), {c.rightBox(), rowY(0, true), 1500, kBoxHeight},
                   c.rightLabelWidth)
           << weeksDays(1, 0, QStringLiteral(" AOG by LMP :"), c.leftBox(), rowY(1, true), c.leftLabelWidth)
           << line(edcByLmp, 0, QStringLiteral(" EDC by LMP :"), {c.rightBox(), rowY(1, true), 1500, kBoxHeight},
                   c.rightLabelWidth);
}

namespace {
// The widths the rows of both columns take.
struct Widths {
  // With the default Columns the boxes start at 2880 and 8260, so full = 10920, leftWide = 3240
  // and rightWide = 2600. A box that is leftWide wide ends 180 twips before the right column's
  // caption.
  explicit Widths(const Columns& c)
      : full(c.pageWidth - 240), leftWide(c.rightLabel - 180 - c.leftBox()),
        rightWide(c.pageWidth - 300 - c.rightBox()), L(c.leftLabelWidth), R(c.rightLabelWidth) {}
  int full, leftWide, rightWide, L, R;
};
}  // namespace

void addSurveyAndBiometry(FormProfile& p, const Columns& c, int firstRow) {
  const Widths w(c);
  const int full = w.full, leftWide = w.leftWide, rightWide = w.rightWide, L = w.L, R = w.R;
  // Row r counts from firstRow on the page below the dates. firstRow = 1 puts the heading at 375 +
  // 300 = 675.
  auto y0 = [&](int r) { return rowY(firstRow + r, true); };

  // The first page: the general survey and the fetal biometry.
  p.texts << heading(0, QStringLiteral("GENERAL SURVEY"), {120, y0(0), full, kBoxHeight});
  p.fields << line(4, 0, QStringLiteral(" Presentation :"), {c.leftBox(), y0(1), leftWide, kBoxHeight}, L)
           << line(6, 0, QStringLiteral(" Heart Activity :"),
                   {c.rightBox(), y0(1), std::min(1500, rightWide), kBoxHeight}, R);
  // Box 5, then the placenta and its grade on the same row.
  const int placentaLabel = c.leftBox() + 700;
  p.fields << line(5, 0, QStringLiteral(" Number of Fetus/es :"), {c.leftBox(), y0(2), 640, kBoxHeight}, L)
           << line(7, 0, QStringLiteral(" Placenta :"),
                   {placentaLabel + 1020, y0(2), c.rightLabel - 60 - (placentaLabel + 1020), kBoxHeight}, 960)
           << line(8, 0, QStringLiteral(" Grade :"), {c.rightBox(), y0(2), std::min(900, rightWide), kBoxHeight}, R);
  p.texts << heading(0, QStringLiteral("FETAL BIOMETRY"), {120, y0(3), full, kBoxHeight});
  p.fields << measurement(9, 0, QStringLiteral(" Biparietal Diameter : "), c.leftBox(), y0(4), L)
           << measurement(12, 0, QStringLiteral(" Abdominal Circumference :"), c.leftBox(), y0(5), L)
           << measurement(15, 0, QStringLiteral(" Femoral Length :"), c.leftBox(), y0(6), L)
           << measurement(18, 0, QStringLiteral(" Head Circumference :"), c.leftBox(), y0(7), L)
           << line(21, 0, QStringLiteral(" Distal Femoral Epiphysis :"), {c.leftBox(), y0(8), 900, kBoxHeight}, L,
                   QStringLiteral(" cm"));
}

void addBiometryContinued(FormProfile& p, const Columns& c) {
  const Widths w(c);
  const int full = w.full, leftWide = w.leftWide, rightWide = w.rightWide, L = w.L, R = w.R;
  auto y = [](int r) { return rowY(r, false); };

  // The second page: the biometry continued and the biometric ratios.
  p.texts << heading(1, QStringLiteral("FETAL BIOMETRY (Cont.)"), {120, y(0), full, kBoxHeight});
  // The min and ternary calls shrink boxes for narrower Columns. For example, with rightBox 7120
  // and page width 9420, rightWide is 2000, so the AOG boxes drop to 500.
  p.fields << line(22, 1, QStringLiteral(" Amniotic Fluid Volume :"),
                   {c.leftBox(), y(1), std::min(2000, leftWide), kBoxHeight}, L)
           << weeksDays(23, 1, QStringLiteral(" AOG by UTZ :"), c.rightBox(), y(1), R, rightWide >= 2500 ? 650 : 500)
           << line(26, 1, QStringLiteral(" Est. Fetal Weight :"), {c.leftBox(), y(2), 1200, kBoxHeight}, L,
                   QStringLiteral(" gms"))
           << line(27, 1, QStringLiteral(" EDC by UTZ :"), {c.rightBox(), y(2), std::min(1500, rightWide), kBoxHeight},
                   R);
  p.texts << heading(1, QStringLiteral("BIOMETRIC RATIOS"), {120, y(3), full, kBoxHeight});
  p.fields << line(25, 1, QStringLiteral(" FL/AC (20-24%) :"), {c.leftBox(), y(4), 1200, kBoxHeight}, L)
           << line(29, 1, QStringLiteral(" CI (70-86%) :"), {c.rightBox(), y(4), 1200, kBoxHeight}, R)
           << line(28, 1, QStringLiteral(" FL/BPD (71-87%) :"), {c.leftBox(), y(5), 1200, kBoxHeight}, L)
           << line(30, 1, QStringLiteral(" HC/AC (0.93-1.11) : "), {c.rightBox(), y(5), 1200, kBoxHeight}, R);
}

void addLaterTrimesterFields(FormProfile& p, const Columns& c, int firstRow) {
  addSurveyAndBiometry(p, c, firstRow);
  addBiometryContinued(p, c);
  const Widths w(c);
  const int full = w.full, leftWide = w.leftWide, rightWide = w.rightWide, L = w.L, R = w.R;
  auto y = [](int r) { return rowY(r, false); };

  // The third page: the fetal anatomy in two columns, row by row.
  p.texts << heading(2, QStringLiteral("FETAL BIOMETRY"), {120, y(0), full, kBoxHeight});
  const QStringList left{QStringLiteral(" Lateral Ventricles :"), QStringLiteral(" Posterior Fossa :"),
                         QStringLiteral(" Heart 4 Chamber View : "), QStringLiteral(" Cord Insertion :"),
                         QStringLiteral(" Kidneys :")};
  const QStringList right{QStringLiteral(" Urinary Bladder :"), QStringLiteral(" 3 Vessel Cord :"),
                          QStringLiteral(" Spine :"), QStringLiteral("     Upper :"), QStringLiteral(" Genitalia :")};
  // Each row places box 31 + r on the left and box 36 + r on the right, so the numbering runs down
  // the left column first, while the rows pair the two columns.
  for (int r = 0; r < 5; ++r)
    p.fields << line(31 + r, 2, left[r], {c.leftBox(), y(1 + r), leftWide, kBoxHeight}, L)
             << line(36 + r, 2, right[r], {c.rightBox(), y(1 + r), rightWide, kBoxHeight}, R);
}

}  // namespace resultforms::obstetric
