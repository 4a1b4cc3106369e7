#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/biophysical/ScoringPages.h"
#include "resultforms/biophysical/WindowSize.h"

namespace resultforms {

using layout::Cell;
using layout::Rows;

FormProfile bpsDopplerProfile() {
  FormProfile p;

  // 1. Identity.
  p.identity.className = QStringLiteral("frmBPSDoppler");
  p.identity.formTypes = {QStringLiteral("15")};
  p.identity.placeTwips = {2085, 1095};

  // 2. Procedure set: spOB with "_OB", kind "O": boxes 50 to 77 come back from columns 63 to 90.
  layout::useProcedures(p, layout::Procedures::OBWithOB);

  // 3. Result fields. "Part &1": dating, the general survey and the fetal biometry.
  {
    Rows page(p, 0, 345);  // below the two date pickers
    biophysical::layDatingPage(page, {{120, 450, 780, 1080, 1410, 1740, 2070, 2400, 2730, 3060, 3390}, 77, 825, 285});
  }
  // "Part &2": fluid and dating by ultrasound, the biophysical scoring (boxes 72 to 76, last
  // in the record) and the ratios.
  {
    Rows page(p, 1, 60);
    biophysical::layFetalBiometryCont(page);
    biophysical::layBiophysicalScoring(page, 1140, 76, 75, 74, 73, 72);
    biophysical::layBiometricRatios(page, 2490, 2625);
  }
  // "Part &3": the Doppler grid; the box of row r and column c is 44 + 4r + c.
  {
    Rows page(p, 2, 60);
    const int columns[] = {2430, 3870, 5310, 7320};
    const int widths[] = {1425, 1425, 1995, 1995};
    const QStringList headings{QStringLiteral("RI"), QStringLiteral("PI"), QStringLiteral("S/D RATIO"),
                               QStringLiteral("REMARKS")};
    for (int c = 0; c < 4; ++c) page.heading(headings[c], 120, columns[c], widths[c]);
    const QStringList vessels{QStringLiteral(" MATERNAL VESSELS"),       QStringLiteral("   Right Uterine Artery"),
                              QStringLiteral("   Left Uterine Artery"),  QStringLiteral(" FETAL VESSELS"),
                              QStringLiteral("   Umbilical Artery"),     QStringLiteral("   Middle Cerebral Artery"),
                              QStringLiteral("   Thoracic Aorta")};
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 4; ++c)
        page.box(44 + 4 * r + c, 450 + r * 330, columns[c], widths[c], c == 0 ? vessels[r] : QString(), 2340);
  }
  // "Part &4": the fetal anatomy. The extremities (boxes 39 to 41) stand in a picture box
  // that is never shown: saved, read back and cleared, never seen nor reached.
  {
    using biophysical::kLeft, biophysical::kLeftEnd, biophysical::kRight;
    Rows page(p, 3, 60);
    constexpr int RR = 9285;
    page.heading(QStringLiteral("FETAL BIOMETRY"), 120, kLeft, RR - kLeft);
    const QStringList left{QStringLiteral(" Lateral Ventricles :"), QStringLiteral(" Posterior Fossa :"),
                           QStringLiteral(" Heart 4 Chamber View : "), QStringLiteral(" Cord Insertion :"),
                           QStringLiteral(" Kidneys :")};
    const int leftWidths[] = {2685, 2685, 2205, 2685, 3555};
    for (int r = 0; r < 5; ++r) page.fill(450 + r * 330, kLeft, kLeftEnd, {{left[r], 31 + r, leftWidths[r]}});
    const QStringList right{QStringLiteral(" Urinary Bladder :"), QStringLiteral(" 3 Vessel Cord :"),
                            QStringLiteral(" Spine :"), QStringLiteral(" Stomach :"), QStringLiteral(" Genitalia :")};
    const int rightBoxes[] = {36, 37, 38, 42, 43};
    const int rightWidths[] = {2805, 2805, 3525, 3405, 3405};
    for (int r = 0; r < 5; ++r) page.fill(450 + r * 330, kRight, RR, {{right[r], rightBoxes[r], rightWidths[r]}});
    for (int i = 0; i < 3; ++i) page.hiddenBox(39 + i, 450 + i * 330, 10000, 2000);  // Upper, Lower, Hands
  }
  p.remarksEditor = true;

  // 4. Save layout: "", remarks, interpretation, then the 78 boxes: 97 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 77; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}}, {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("Part &3"), PageContent::Fields, {}}, {QStringLiteral("Part &4"), PageContent::Fields, {}},
             {QStringLiteral("Remarks"), PageContent::Remarks, {}},  {QStringLiteral("Impression"), PageContent::Diagnosis, {}}};
  biophysical::sizeWindow(p, 9645);

  // 6. Enter walks "Part &1", "Part &2" up to the ratios, the Doppler grid, the anatomy, then
  // the remarks. The scoring boxes 72 to 76 and the EDC by LMP (77) stand outside that walk:
  // in the tab order they follow the interpretation, after which the order starts again at
  // the requesting physician.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {30, EnterRule::Jump, 2, ControlRef::text(44)},
             {71, EnterRule::Jump, 3, ControlRef::text(31)},
             {43, EnterRule::Jump, 4, ControlRef::remarks()}};
  for (const char* name : {"txtDoctorID", "txtRadioID", "txtRadioID2", "dtpResultDate", "dtpExamDate"})
    p.tabChain << ControlRef::named(QLatin1String(name));
  for (int i = 0; i <= 21; ++i) p.tabChain << ControlRef::text(i);
  for (int i : {22, 26, 23, 24, 27, 25, 28, 29, 30}) p.tabChain << ControlRef::text(i);
  for (int i = 44; i <= 71; ++i) p.tabChain << ControlRef::text(i);
  for (int i : {31, 32, 33, 34, 35, 36, 37, 38, 42, 43}) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::remarks() << ControlRef::rest() << ControlRef::diagnosis();
  for (int i = 72; i <= 77; ++i) p.tabChain << ControlRef::text(i);

  // 7. Reports: one value from Save/Print, four from Print/Verify, to the same template.
  p.savePrint = {QStringLiteral("BPSDoppler.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("BPSDoppler.rpt"), ReportValues::Four, {}};

  // 8. Load differences: the address boxes, the first page at the end of the opening.
  p.addressBoxes = true;
  p.firstPageAtLoad = true;
  // 9. No at "Abandon current entry?" gives the save buttons back.
  p.enableEntryOnRefusedClose = true;
  return p;
}

}  // namespace resultforms
