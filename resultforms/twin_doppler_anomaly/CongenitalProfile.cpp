#include "resultforms/template/Layout.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"

namespace resultforms {

namespace {

using layout::Column;

constexpr int kHeight = 270;
constexpr int kHeadingHeight = 285;  // a heading over its boxes

// The top of row `row` (from 1) of a page whose first row stands at `first`.
int rowTop(int row, int first) { return first + (row - 1) * 315; }

}  // namespace

FormProfile congenitalProfile() {
  FormProfile p;

  // 1. Identity: no form type opens the older form.
  p.identity.className = QStringLiteral("frmCongenital");
  p.identity.caption = QStringLiteral("Form1");
  p.identity.formTypes = {};

  // 2. Procedure set: the spOB set with _OB, the form type first.
  layout::useProcedures(p, layout::Procedures::OBWithOB);

  // 3. Result fields. "Part &1": the fetal survey on the left; the dating line and the fetal
  // biometry on the right.
  {
    const int top = 390;
    const Column left{60, 1980}, right{5580, 1980};
    p.texts << layout::heading(0, QStringLiteral("FETAL SURVEY"), {60, rowTop(1, top), 5260, kHeadingHeight});
    const char* survey[] = {"Presentation", "No. of Fetuses", "FHB", "Amn. Fluid Index", "Fetal Sex", "Placenta Grade",
                            "Placenta Position"};
    for (int i = 0; i < 7; ++i)
      p.fields << layout::line(i, 0, QString::fromLatin1(survey[i]), left, rowTop(i + 2, top), 3220, kHeight);
    p.fields << layout::line(7, 0, QStringLiteral("TOTAL AFI"), left, rowTop(9, top), 1560, kHeight)
             << layout::line(8, 0, {}, {3760, rowTop(9, top), 1560, kHeight})
             << layout::line(9, 0, {}, {left.boxLeft(), rowTop(10, top), 1560, kHeight})
             << layout::line(10, 0, {}, {3760, rowTop(10, top), 1560, kHeight});
    p.fields << layout::line(30, 0, QStringLiteral("LMP"), Column{5580, 540}, rowTop(1, top), 1100, kHeight)
             << layout::line(31, 0, QStringLiteral("G/P"), Column{7340, 540}, rowTop(1, top), 1100, kHeight)
             << layout::line(32, 0, QStringLiteral("AOG"), Column{9100, 540}, rowTop(1, top), 1260, kHeight);
    p.texts << layout::heading(0, QStringLiteral("FETAL BIOMETRY"), {5580, rowTop(3, top), 5380, kHeadingHeight});
    const char* biometry[] = {"BPD", "HC", "AC", "FL", "Ave. Sonar Age", "Est. Fetal Weight", "Exp. Date of Del."};
    for (int i = 0; i < 7; ++i)
      p.fields << layout::line(11 + i, 0, QString::fromLatin1(biometry[i]), right, rowTop(i + 4, top), 3340, kHeight);
  }
  // "Part &2": the fetal anatomical survey in two halves.
  {
    const int top = 120;
    const Column left{60, 1980}, right{5580, 1980};
    p.texts << layout::heading(1, QStringLiteral("FETAL ANATOMICAL SURVEY"),
                               {60, rowTop(1, top), 10920, kHeadingHeight});
    const char* anatomy[] = {"Head",    "Lateral ventricles", "Face",           "4-Chamber Heart",
                             "Stomach", "Kidneys",            "Spine",          "Bladder",
                             "Cord Insertion", "3-Vessel Cord", "Upper Extremities", "Lower Extremities"};
    for (int i = 0; i < 12; ++i)
      p.fields << layout::line(18 + i, 1, QString::fromLatin1(anatomy[i]), i < 6 ? left : right, rowTop(i % 6 + 2, top),
                               i < 6 ? 3220 : 3340, kHeight);
  }

  // 4. Save layout: the empty-pair tail and the 33 boxes: 52 values, box i from column i + 1.
  p.save.tail = Tail::EmptyPair;
  p.save.values = layout::allBoxes(p);

  // 5. Pages, the dates in the row of their tabs; no load selects one.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("&Diagmosis"), PageContent::Diagnosis, {}}};
  p.datesInTabRow = true;

  // 6. Enter in "Stomach" goes to "Kidneys" on "Part &2"; the other boxes move on as Tab does,
  // along the window's tab order: the survey and the biometry of "Part &1", the editor, the
  // dates and the buttons, the anatomical survey, and the dating line last.
  p.enter = {{22, EnterRule::Jump, 1, ControlRef::text(23)}};
  p.tabChain = QVector<ControlRef>{ControlRef::rest()}
               << layout::boxes({6, 7, 5, 0, 1, 2, 3, 4, 11, 9, 8, 10, 15, 14, 13, 12, 17, 16})
               << ControlRef::diagnosis();
  for (const char* name : {"dtpResultDate", "dtpExamDate", "cmdSaveVerify", "cmdPrintVerify", "cmdCoded", "cmdFilms",
                           "cmdCancel", "cmdSave", "cmdPrint"})
    p.tabChain << ControlRef::named(QString::fromLatin1(name));
  p.tabChain << layout::boxRange(18, 29) << layout::boxRange(30, 32);

  // 7. Reports: the obstetric result under this form's own layout, from both buttons.
  p.savePrint = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};

  // 8. Load and 9. the other differences: the template's.
  p.stamp = Stamp::SelectedFormType;
  return p;
}

}  // namespace resultforms
