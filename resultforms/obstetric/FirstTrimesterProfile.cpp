#include "resultforms/obstetric/ObstetricLayout.h"
#include "resultforms/obstetric/frm1stTriUS.h"

namespace resultforms {

using namespace layout;
using namespace obstetric;

FormProfile firstTrimesterProfile() {
  FormProfile p = laterFormBase();

  // 1. Identity.
  p.identity.className = QStringLiteral("frm1stTriUS");
  p.identity.formTypes = {QStringLiteral("5")};

  // 2. Procedure set: spOB with "_OB", kind "O" (laterFormBase).

  // 3. Result fields: 25 boxes.
  const Columns c;
  const int L = c.leftLabelWidth, R = c.rightLabelWidth;
  const int full = c.pageWidth - 240;
  auto y1 = [](int r) { return rowY(r, true); };
  auto y2 = [](int r) { return rowY(r, false); };
  // "Part &1": the dates by the last period, the general survey, the first-trimester scan.
  addDating(p, c, 24);
  p.texts << heading(0, QStringLiteral("GENERAL SURVEY"), {120, y1(2), full, kBoxHeight});
  const int placentaLabel = c.leftBox() + 800;
  p.fields << line(4, 0, QStringLiteral(" Presentation :"), {c.leftBox(), y1(3), 3500, kBoxHeight}, L)
           << line(5, 0, QStringLiteral(" Heart Activity :"), {c.rightBox(), y1(3), 1500, kBoxHeight}, R)
           << line(6, 0, QStringLiteral(" Number of Fetus/es :"), {c.leftBox(), y1(4), 740, kBoxHeight}, L)
           << line(7, 0, QStringLiteral(" Placenta :"),
                   {placentaLabel + 1020, y1(4), c.rightLabel - 60 - (placentaLabel + 1020), kBoxHeight}, 960)
           << line(8, 0, QStringLiteral(" Grade :"), {c.rightBox(), y1(4), 900, kBoxHeight}, R);
  p.texts << heading(0, QStringLiteral("FIRST TRIMESTER SCAN"), {120, y1(5), full, kBoxHeight});
  p.fields << measurement(9, 0, QStringLiteral(" Gestational Sac : "), c.leftBox(), y1(6), L)
           << measurement(12, 0, QStringLiteral(" Crown - Rump Length :"), c.leftBox(), y1(7), L)
           << measurement(15, 0, QStringLiteral(" Yolk Sac :"), c.leftBox(), y1(8), L)
           << line(18, 0, QStringLiteral("Subchorionic Hemorrhage :"),
                   {c.leftBox(), y1(9), c.pageWidth - 300 - c.leftBox(), kBoxHeight}, L);
  // "Part &2 && Remarks": the fluid, the weight and the dates by ultrasound over the remarks.
  p.fields << line(19, 1, QStringLiteral(" Amniotic Fluid Volume :"), {c.leftBox(), y2(0), 2000, kBoxHeight}, L)
           << weeksDays(21, 1, QStringLiteral(" AOG by UTZ :"), c.rightBox(), y2(0), R)
           << line(20, 1, QStringLiteral(" Est. Fetal Weight :"), {c.leftBox(), y2(1), 1200, kBoxHeight}, L,
                   QStringLiteral(" gms"))
           << line(23, 1, QStringLiteral(" EDC by UTZ :"), {c.rightBox(), y2(1), 1500, kBoxHeight}, R);
  p.texts << heading(1, QStringLiteral("REMARKS"), {120, y2(2), full, kBoxHeight});
  p.remarksEditor = true;

  // 4. Save layout: the remarks tail, then boxes 0 to 24: 44 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 24; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages: the remarks editor fills the second page under its boxes.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2 && Remarks"), PageContent::Remarks, QRect(120, y2(3), full, 2640)},
             {QStringLiteral("Impression"), PageContent::Diagnosis, {}}};

  // 6. Enter: the last row of "Part &1" turns to the second page. The window's tab order starts
  // at the sonologist, runs through the boxes, the remarks and the impression, then the
  // co-sonologist, the dates and the rest of the window; box 24, beside the age of gestation,
  // is the very last control.
  p.enter = {{18, EnterRule::Jump, 1, ControlRef::text(19)}};
  p.tabChain << ControlRef::named(QStringLiteral("txtRadioID"));
  for (int i : {0, 1, 2, 3, 4, 6, 5, 7, 8}) p.tabChain << ControlRef::text(i);
  for (int i = 9; i <= 23; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::remarks() << ControlRef::diagnosis() << ControlRef::named(QStringLiteral("txtRadioID2"))
             << ControlRef::named(QStringLiteral("dtpResultDate")) << ControlRef::named(QStringLiteral("dtpExamDate"))
             << ControlRef::rest() << ControlRef::text(24);

  // 7. Reports: Save/Print with the request number, Print/Verify with the hospital's heading too.
  p.savePrint = {QStringLiteral("FirstTrimester.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("FirstTrimester.rpt"), ReportValues::Four, {}};

  // 8. Load differences: page 1 is shown after the load.
  p.firstPageAtLoad = true;

  // 9. Other differences: none beyond laterFormBase.
  return p;
}

}  // namespace resultforms
