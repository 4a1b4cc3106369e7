#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/biophysical/WindowSize.h"
#include "shell/ModFunc.h"

namespace resultforms {

using layout::Cell;
using layout::Rows;

FormProfile biophysicalProfileScoringProfile() {
  FormProfile p;

  // 1. Identity: an older form, which no form type opens, moved to its place at load.
  p.identity.className = QStringLiteral("frmBiophysicalProfileScoring");
  p.identity.placeTwips = {2300, 1200};

  // 2. Procedure set: spOB with "_OB", kind "O".
  layout::useProcedures(p, layout::Procedures::OBWithOB);

  // 3. Result fields: the 22 boxes of "Part &1", down the left half, then the right half.
  Rows page(p, 0, 345);  // below the two date pickers
  constexpr int L = 30, LR = 4680, R = 4740, RR = 9315;
  page.fill(120, L, LR, {{QStringLiteral("  LMP :"), 0, 3795}});
  page.fill(120, R, RR, {{QStringLiteral("  AOB by LMP : "), 12, 3075}});
  page.fill(450, L, LR, {{QStringLiteral("  BPD :"), 1, 3795}});
  page.caption(QStringLiteral("  Placenta : Location posterior/cephalic"), 450, R, RR - R);
  page.fill(780, L, LR, {{QStringLiteral("  FL :"), 2, 3795}});
  page.box(13, 780, R, RR - R);  // under the placenta caption, across the half
  page.fill(1110, L, LR, {{QStringLiteral("  APD : "), 3, 1425}, {QStringLiteral("  APD : "), 4, 1515}});
  page.fill(1110, R, RR, {{QStringLiteral("  Grade : "), 14, 1125}, {QStringLiteral("  Height :"), 15, 1425}});
  page.fill(1440, L, LR, {{QStringLiteral("  FAC :"), 5, 3795}});
  page.fill(1440, R, RR, {{QStringLiteral("  Biophysical Profile Scoring :"), 16, 1755}});  // typed, never summed
  page.fill(1770, L, LR, {{QStringLiteral("  TCD :"), 6, 1425}, {QStringLiteral("  DFE :"), 7, 1515}});
  page.fill(1770, R, RR, {{QStringLiteral("  Fetal Breathing :"), 17, 2655}});
  page.fill(2100, L, LR, {{QStringLiteral("  FHB :"), 8, 1425}, {QStringLiteral("  AFI :"), 9, 1515}});
  page.fill(2100, R, RR, {{QStringLiteral("  Fetal Movement :"), 18, 2655}});
  page.fill(2430, R, RR, {{QStringLiteral("  Fetal Tone :"), 19, 2655}});
  page.caption(QStringLiteral("  Fetal Survey :"), 2760, L, LR - L);
  page.fill(2760, R, RR, {{QStringLiteral("  AFI :"), 20, 3735}});
  page.fill(3090, L, LR, {{QStringLiteral("  AOG :"), 10, 1215}, {QStringLiteral("  wks"), 11, 1155}},
            QStringLiteral("  days"));
  page.fill(3090, R, RR, {{QStringLiteral("  EFW :"), 21, 2835}}, QStringLiteral("  Grams"));
  p.admissionDiagnosis = AdmissionDiagnosis::Nowhere;

  // 4. Save layout: "", "", interpretation, then the 22 boxes: 41 values.
  p.save.tail = Tail::EmptyPair;
  for (int i = 0; i <= 21; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}}, {QStringLiteral("Diagnosis"), PageContent::Diagnosis, {}}};
  biophysical::sizeWindow(p, 9525);

  // 6. Enter: the boxes in index order, then from the last the diagnosis.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::diagnosis()}};
  for (int i = 0; i <= 21; ++i) p.tabOrder << ControlRef::text(i);

  // 7. Reports.
  p.savePrint = {QStringLiteral("BPS_oldversion.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("BPS_oldversion.rpt"), ReportValues::One, {}};

  // 8. Load differences: no preset sonologist, the first page at the end of the opening.
  p.presetSonologist = false;
  p.firstPageAtLoad = true;
  // 9. The clearing after Save and Save/Verify closes the window.
  p.closeAfterClear = true;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  return p;
}

}  // namespace resultforms

// F1 in the last-name box first offers the result inquiry's patient list. The patient chosen
// there is reached through her results: the result chosen from them opens its request. A
// hospital number is never taken for a request number. The request search follows in
// every case.
void frmBiophysicalProfileScoring::beforeRequestSearch() {
  const QString requestNum = ModFunc::PickResult();
  if (!requestNum.isEmpty()) openFoundRequest(requestNum);
}
