#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/biophysical/WindowSize.h"

namespace resultforms {

using layout::Cell;
using layout::Rows;

FormProfile biophysicalProfile() {
  FormProfile p;

  // 1. Identity: a thin fixed border with an empty caption.
  p.identity.className = QStringLiteral("frmBiophysical");
  p.identity.caption = QString();
  p.identity.formTypes = {QStringLiteral("B")};
  p.identity.frame = WindowFrame::FixedSingle;
  p.identity.placeTwips = {2250, 1305};

  // 2. Procedure set: spRadio with "_BIO", kind "B"; the load takes the form type first.
  layout::useProcedures(p, layout::Procedures::RadioBio);

  // 3. Result fields: the 21 boxes of Frame2 on "Part &1", in the halves of its rows.
  Rows page(p, 0, 345);  // the frame's top on the page
  constexpr int L = 30, LR = 4530, R = 4590, RR = 9285;
  page.fill(120, L, LR, {{QStringLiteral("  LMP : "), 0, 3135}});
  page.fill(120, R, RR, {{QStringLiteral(" AOG by LMP :"), 10, 1665}});
  page.fill(480, L, LR, {{QStringLiteral("  BPD:"), 1, 2955}});
  page.fill(480, R, RR, {{QStringLiteral(" PLACENTA :"), 11, 3315}});
  page.fill(825, L, LR, {{QStringLiteral("  FL    :"), 2, 3375}});
  page.fill(825, R, RR, {{QStringLiteral(" GRADE:"), 12, 1110}, {QStringLiteral("  HEIGHT:"), 13, 1155}});
  page.fill(1155, L, LR, {{QStringLiteral("  APD :"), 3, 1245}, {QStringLiteral("  TAD :"), 4, 1245}});
  page.heading(QStringLiteral("BIOPHYSICAL PROFILE SCORING : 8/8"), 1155, R, RR - R);
  page.fill(1485, L, LR, {{QStringLiteral("  FAC :"), 5, 3375}});
  page.fill(1485, R, RR, {{QStringLiteral("  Fetal Breathing :"), 14, 2730}});
  page.fill(1815, L, LR, {{QStringLiteral("  TCD :"), 6, 1245}, {QStringLiteral("  DFE :"), 7, 1245}});
  page.fill(1815, R, RR, {{QStringLiteral("  Fetal Movement:"), 15, 2730}});
  page.fill(2145, L, LR, {{QStringLiteral("  FHB :"), 8, 1245}, {QStringLiteral("  AFI :"), 9, 1245}});
  page.fill(2145, R, RR, {{QStringLiteral("  Fetal Tone"), 16, 2730}});
  page.heading(QStringLiteral("FETAL SURVEY :"), 2610, L, LR - L);
  page.fill(2520, R, RR, {{QStringLiteral("  AFI"), 17, 2730}});
  // One row from the left edge across both halves; "  WKS:" and "  DAYS EFW:" each end
  // one box and begin the next.
  page.flow(2970, L,
            {{QStringLiteral("  AOG:"), 18, 1245}, {QStringLiteral("  WKS:"), 19, 1245},
             {QStringLiteral("  DAYS EFW:"), 20, 1245}},
            QStringLiteral(" GRAMS"));
  p.admissionDiagnosis = AdmissionDiagnosis::MainText;

  // 4. Save layout: the interpretation alone as the tail, then the 21 boxes: 38 values.
  p.save.tail = Tail::Bare;
  for (int i = 0; i <= 20; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages; the dates stand in the row of the tabs.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}}, {QStringLiteral("&Impression"), PageContent::Diagnosis, {}}};
  p.datesInTabRow = true;
  biophysical::sizeWindow(p, 9510);

  // 6. Enter moves on as Tab does, through the boxes in index order; after the last box
  // comes the file-number box.
  for (const char* name : {"txtDoctorID", "txtRadioID", "txtRadioID2", "dtpResultDate", "dtpExamDate"})
    p.tabChain << ControlRef::named(QLatin1String(name));
  for (int i = 0; i <= 20; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::named(QStringLiteral("txtXrayNo")) << ControlRef::rest();

  // 7. Reports.
  p.savePrint = {QStringLiteral("RadioResultWomens_BIO.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens_BIO.rpt"), ReportValues::Four, {}};

  // 8. Load differences: none. 9. Save and Save/Print clear the editor's state flag.
  p.stateFlagAfterSave = true;
  p.stateFlagAfterSavePrint = true;
  return p;
}

}  // namespace resultforms
