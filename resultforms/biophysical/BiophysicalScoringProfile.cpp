#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/biophysical/ScoringPages.h"
#include "resultforms/biophysical/WindowSize.h"

namespace resultforms {

using layout::Cell;
using layout::Rows;

FormProfile biophysicalScoringProfile() {
  FormProfile p;

  // 1. Identity.
  p.identity.className = QStringLiteral("frmBiophysicalScoring");
  p.identity.formTypes = {QStringLiteral("10")};
  p.identity.placeTwips = {2085, 1095};

  // 2. Procedure set: spOB with "_OB", kind "O", read back with the 50-column shift.
  layout::useProcedures(p, layout::Procedures::OBWithOB);

  // 3. Result fields. "Part &1" (Frame2): dating, the general survey and the fetal biometry.
  {
    Rows page(p, 0, 345);  // below the two date pickers
    biophysical::layDatingPage(page, {{120, 450, 780, 1110, 1440, 1800, 2130, 2460, 2790, 3120, 3450}, 49, 885, 315});
  }
  // "Part &2" (Frame4): fluid and dating by ultrasound, the ratios, the biophysical scoring.
  {
    Rows page(p, 1, 60);
    biophysical::layFetalBiometryCont(page);
    biophysical::layBiometricRatios(page, 1140, 2595);
    biophysical::layBiophysicalScoring(page, 2160, 31, 32, 33, 34, 35);
  }
  // "Part &3" (Frame5): the fetal anatomy, the extremities indented under their heading.
  {
    using biophysical::kLeft, biophysical::kLeftEnd, biophysical::kRight;
    Rows page(p, 2, 60);
    constexpr int RR3 = 9285;
    page.heading(QStringLiteral("FETAL BIOMETRY"), 120, kLeft, RR3 - kLeft);
    const QStringList left{QStringLiteral(" Lateral Ventricles :"), QStringLiteral(" Posterior Fossa :"),
                           QStringLiteral(" Heart 4 Chamber View : "), QStringLiteral(" Cord Insertion :"),
                           QStringLiteral(" Kidneys :"), QStringLiteral(" Urinary Bladder :"),
                           QStringLiteral(" 3 Vessel Cord :")};
    const int leftWidths[] = {2685, 2685, 2205, 2685, 3555, 2685, 2685};
    for (int r = 0; r < 7; ++r) page.fill(450 + r * 330, kLeft, kLeftEnd, {{left[r], 36 + r, leftWidths[r]}});
    page.fill(450, kRight, RR3, {{QStringLiteral(" Spine :"), 43, 3525}});
    page.heading(QStringLiteral("Extremities"), 780, kRight, RR3 - kRight);
    const QStringList limbs{QStringLiteral("     Upper :"), QStringLiteral("     Lower :"), QStringLiteral("     Hands :"),
                            QStringLiteral("     Feet :")};
    for (int r = 0; r < 4; ++r) page.fill(1110 + r * 330, kRight, RR3, {{limbs[r], 44 + r, 3405}});
    page.fill(2430, kRight, RR3, {{QStringLiteral(" Genitalia :"), 48, 3405}});
  }
  p.remarksEditor = true;

  // 4. Save layout: "", remarks, interpretation, then the 50 boxes: 69 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 49; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("Part &3"), PageContent::Fields, {}},
             {QStringLiteral("Remarks"), PageContent::Remarks, {}},
             {QStringLiteral("Impression"), PageContent::Diagnosis, {}}};
  biophysical::sizeWindow(p, 9660);

  // 6. Enter walks the three pages, then the remarks. The EDC by LMP (box 49), first page
  // though last in the record, is the window's last tab stop; box 0 its first.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {35, EnterRule::Jump, 2, ControlRef::text(36)},
             {48, EnterRule::Jump, 3, ControlRef::remarks()}};
  for (int i = 0; i <= 21; ++i) p.tabChain << ControlRef::text(i);
  for (int i : {22, 26, 23, 24, 27, 25, 28, 29, 30, 31, 32, 33, 34, 35}) p.tabChain << ControlRef::text(i);
  for (int i = 36; i <= 48; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::rest() << ControlRef::text(49);

  // 7. Reports.
  p.savePrint = {QStringLiteral("BPS_new.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("BPS_new.rpt"), ReportValues::One, {}};

  // 8. Load differences: the address boxes, the first page at the end of the opening.
  p.addressBoxes = true;
  p.firstPageAtLoad = true;
  // 9. No at "Abandon current entry?" gives the save buttons back.
  p.enableEntryOnRefusedClose = true;
  return p;
}

}  // namespace resultforms
