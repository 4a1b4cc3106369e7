/*
 * Builds the profile of the older obstetric form, which starts from a bare FormProfile rather than
 * the family's shared base and uses the spRadio procedure set. It places every box at absolute
 * twip coordinates. Page 1 holds the dating block, two lists, a five-row biometry grid and a right
 * column. Page 2 holds the anatomic survey, the first-trimester grid and a multi-line box. The
 * save list, tab order and Enter rules all refer to the same box and list numbers 0 to 45.
 */
#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/template/Layout.h"

namespace resultforms {

using namespace layout;

namespace {

constexpr int kRow = 330;  // twips from one row of boxes to the next

}  // namespace

FormProfile obstetricProfile() {
  FormProfile p;

  // 1. Identity.
  p.identity.className = QStringLiteral("frmObstetrics");
  p.identity.caption = QStringLiteral("Form1");
  // Two form types open this form, unlike the later forms, which have one or none.
  p.identity.formTypes = {QStringLiteral("O"), QStringLiteral("P")};

  // 2. Procedure set: spRadio with "_OB", kind "O".
  useProcedures(p, Procedures::RadioOB);

  // 3. Result fields. Page 1: the dating block, the biometry grid, placenta and liquor.
  p.fields << line(0, 0, QStringLiteral("LMP :"), {1650, 420, 1800, 300}, 1470)
           << list(0, 0, QStringLiteral("No. of fetus/es :"), {1650, 780, 1800, 315}, 1470, QStringLiteral("1"))
           << list(1, 0, QStringLiteral("Presentation :"), {1650, 1140, 1800, 315}, 1470, QStringLiteral("2"))
           << line(1, 0, QStringLiteral("AOG by LMP :"), {4950, 420, 1500, 300}, 1290)
           << line(2, 0, QStringLiteral("EDC :"), {4950, 780, 1500, 300}, 1290)
           << line(3, 0, QStringLiteral("OB CODE :"), {4950, 1140, 1500, 300}, 1290);
  const QStringList biometry{QStringLiteral("BPD"), QStringLiteral("FL"), QStringLiteral("FAC"),
                             QStringLiteral("AVERAGE by (UTZ)"), QStringLiteral("Est. Fetal Weight")};
  const QStringList third{QStringLiteral("TCD"), QStringLiteral("FHB"), QStringLiteral("AFI"),
                          QStringLiteral("EDC by (UTZ)"), QStringLiteral("Placenta")};
  for (int r = 0; r < 5; ++r) {
    // Rows are 330 apart: row 0 is at 1860 and row 4 at 3180. Each row has three boxes, 4 + r, 9 +
    // r and 14 + r, so boxes 4 to 18 fill the grid one column at a time.
    const int y = 1860 + r * kRow;
    p.fields << line(4 + r, 0, biometry[r], {1860, y, 1000, 300}, 1680)
             << line(9 + r, 0, QString(), {2920, y, 1000, 300}, 0)
             << line(14 + r, 0, third[r], {5340, y, 1200, 300}, 1320);
  }
  // This heading sits one row above the unlabelled middle column (boxes 9 to 13), at the same x.
  p.texts << heading(0, QStringLiteral("AOG"), {2920, 1530, 1000, 285});
  // Box 19 is 630 tall, the 300 of one box plus one 330 row step. It covers rows 0 and 1, so boxes
  // 20 to 22 start at row 2.
  p.fields << line(19, 0, QStringLiteral("Sac.       Length"), {8040, 1860, 1400, 630}, 1400)
           << line(20, 0, QStringLiteral("Sex"), {8040, 1860 + 2 * kRow, 1400, 300}, 1400)
           << line(21, 0, QStringLiteral("MVP"), {8040, 1860 + 3 * kRow, 1400, 300}, 1400)
           << line(22, 0, QStringLiteral("Grade"), {8040, 1860 + 4 * kRow, 1400, 300}, 1400);

  // Page 2: the fetal anatomic survey, the first-trimester scan and the other findings.
  const QStringList survey1{QStringLiteral("Lat. Ventricles"), QStringLiteral("Post. Fossa"), QStringLiteral("4 Ch Heart"),
                            QStringLiteral("Stomach"),         QStringLiteral("Kidneys"),     QStringLiteral("UB")};
  const QStringList survey2{QStringLiteral("Cords Ins"), QStringLiteral("3V Cord"), QStringLiteral("Colonic Grade"),
                            QStringLiteral("DFE"),       QStringLiteral("PHE"),     QStringLiteral("Spine")};
  p.texts << heading(1, QStringLiteral("FETAL ANATOMIC SURVEY"), {120, 90, 7100, 285});
  for (int r = 0; r < 6; ++r) {
    // Six rows from 450: box 23 + r is on the left and box 29 + r on the right.
    const int y = 450 + r * kRow;
    p.fields << line(23 + r, 1, survey1[r], {1650, y, 1900, 300}, 1470)
             << line(29 + r, 1, survey2[r], {5220, y, 1900, 300}, 1440);
  }
  const QStringList firstTrimester{QStringLiteral("GS"), QStringLiteral("CRL"), QStringLiteral("YS"),
                                   QStringLiteral("Sub. Chor. Hge."), QStringLiteral("FHB (bpm)")};
  p.texts << heading(1, QStringLiteral("FIRST TRIMESTER                   SCAN"), {7300, 90, 3760, 285})
          << heading(1, QStringLiteral("(mm)"), {8580, 450, 1100, 285})
          << heading(1, QStringLiteral("( wks)  (day/s)"), {9720, 450, 1340, 285});
  for (int r = 0; r < 5; ++r) {
    // Rows start at 780, one step below the "(mm)" heading row at 450, so box 35 + r lines up with
    // its unit heading. Boxes 40 + r sit in the weeks-and-days column.
    const int y = 780 + r * kRow;
    p.fields << line(35 + r, 1, firstTrimester[r], {8580, y, 1100, 300}, 1400)
             << line(40 + r, 1, QString(), {9720, y, 1340, 300}, 0);
  }
  // Box 45 starts at 2490, below the last rows of both grids on page 2 (2100 and 2100 + 300 for
  // the survey grid, 2100 for the first-trimester grid).
  p.fields << multiLine(45, 1, QStringLiteral("Others"), {1650, 2490, 9410, 960}, 1470);
  p.remarksEditor = false;
  p.admissionDiagnosis = AdmissionDiagnosis::SecondText;

  // 4. Save layout: empty-pair tail, the two lists, then the 46 boxes: 67 values.
  p.save.tail = Tail::EmptyPair;
  // The two lists are saved before any box, then boxes 0 to 45 follow in order.
  p.save.values << ControlRef::combo(0) << ControlRef::combo(1);
  for (int i = 0; i <= 45; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields},
             {QStringLiteral("Part &2"), PageContent::Fields},
             {QStringLiteral("&Diagmosis"), PageContent::Diagnosis}};

  // 6. Enter navigation and tab order.
  p.enter = {{22, EnterRule::Jump, 1, ControlRef::text(23)}, {45, EnterRule::Keep, 0, {}}};
  // The tab order follows the screen: LMP, then the two lists under it, then boxes 1 to 45 in
  // number order.
  p.tabOrder << ControlRef::text(0) << ControlRef::combo(0) << ControlRef::combo(1);
  for (int i = 1; i <= 45; ++i) p.tabOrder << ControlRef::text(i);

  // 7. Reports.
  p.savePrint = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four};
  // Both buttons use the same report and the same value set.
  p.printVerify = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four};

  // 8. Load differences: none from the template.
  // 9. Other differences: Save clears the editor's StateFlag after the clearing.
  p.stateFlagAfterSave = true;
  return p;
}

}  // namespace resultforms
