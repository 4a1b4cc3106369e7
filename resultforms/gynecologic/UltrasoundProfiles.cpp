#include "resultforms/gynecologic/Fields.h"
#include "resultforms/gynecologic/GynecologicForms.h"
#include "shell/ModFunc.h"

namespace resultforms {

using namespace gynecologic;
using namespace layout;

namespace {

// What the gynecologic ultrasound and the colour-flow form share beyond their pages: the
// window and its place, the spOB set with "_OB", the labelled tail, the load, close and
// clearing of the two, and their reports' file.
FormProfile ultrasoundBase(const QString& className, const QString& formType, const QString& report) {
  FormProfile p;
  p.identity.className = className;
  p.identity.formTypes = {formType};
  p.identity.sizeTwips = {11400, 9300};
  p.identity.placeTwips = {2300, 1200};
  useProcedures(p, Procedures::OBWithOB);
  p.admissionDiagnosis = AdmissionDiagnosis::Nowhere;
  p.save.tail = Tail::Labelled;
  p.save.backtickResultValues = true;
  p.save.checkRead = CheckRead::Lenient;
  p.savePrint = {report, ReportValues::One, {}};
  p.printVerify = {report, ReportValues::Four, {}};
  p.presetSonologist = false;
  p.sectionKindRule = false;
  p.firstPageAtLoad = true;
  p.enableEntryOnRefusedClose = true;
  p.closeAfterClear = true;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  p.f1InCodeBoxes = false;
  return p;
}

// The multi-line boxes keep Enter for a new line.
void keepEnterIn(FormProfile& p, std::initializer_list<int> boxes) {
  for (int b : boxes) p.enter << EnterRule{b, EnterRule::Keep, 0, {}};
}

}  // namespace

FormProfile gynecologicUSProfile() {
  // 1, 2, 7, 8 and 9.
  FormProfile p = ultrasoundBase(QStringLiteral("frmGynecologicUS"), QStringLiteral("6"),
                                 QStringLiteral("Gynecology.rpt"));
  p.doctorName = NameFormat::FirstInitialLast;

  // 3. Result fields: 23 boxes (20 and 21 hidden, 5, 6, 10, 11, 14 and 15 covered) and 19
  // finding boxes on two pages.
  addUltrasoundPages(p, false);

  // 4. Save layout: "Diagnosis", "Remarks", the interpretation, boxes 0 to 21, the check
  // string, box 22: 43 values.
  saveUltrasoundValues(p, 22);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("&Others"), PageContent::Fields, {}},
             {QStringLiteral("&Final Impression"), PageContent::Diagnosis, {}}};

  // 6. Enter: from the endometrium on to the left ovary of "&Others". The order runs down page
  // 1's boxes, left column then right, its finding boxes after them (Enter stays in the boxes,
  // Tab reaches the findings), then page 2.
  p.enter = {{8, EnterRule::Jump, 1, ControlRef::text(9)}};
  keepEnterIn(p, {3, 7, 12, 16, 17, 22});
  for (int i : {0, 1, 2, 3, 4, 7, 8, 22}) p.tabOrder << ControlRef::text(i);
  for (int i : {0, 1, 2, 18, 3, 4, 5, 6, 7, 8, 9, 10, 17, 11, 12, 13, 14, 15, 16}) p.tabOrder << ControlRef::check(i);
  for (int i : {9, 18, 12, 13, 19, 16, 17}) p.tabOrder << ControlRef::text(i);
  return p;
}

FormProfile gynecologicColorFlowProfile() {
  // 1, 2, 7, 8 and 9.
  FormProfile p = ultrasoundBase(QStringLiteral("frmGynecologicWithColorFlow"), QStringLiteral("16"),
                                 QStringLiteral("GynecologyWithColorFlow.rpt"));

  // 3. Result fields: the gynecologic ultrasound's two pages (18 finding boxes) and the
  // vessels of "Color Flow" in a grid of three rows.
  addUltrasoundPages(p, true);
  const QStringList columns{QStringLiteral("VESSELS"), QStringLiteral("RI"), QStringLiteral("PI"),
                            QStringLiteral("S/D RATIO"), QStringLiteral("REMARKS")};
  const int widths[] = {2415, 1410, 1410, 1350, 2550};
  int x = 120;
  for (int c = 0; c < 5; ++c) {
    p.texts << heading(2, columns[c], {x, 240, widths[c], 285});
    for (int r = 0; r < 3; ++r) p.fields << line(23 + r * 5 + c, 2, QString(), {x, 525 + r * 330, widths[c], 315}, 0);
    x += widths[c];
  }

  // 4. Save layout: as the gynecologic ultrasound's, the vessels after box 22: 58 values.
  saveUltrasoundValues(p, 37);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("&Others"), PageContent::Fields, {}},
             {QStringLiteral("Color Flow"), PageContent::Fields, {}},
             {QStringLiteral("&Final Impression"), PageContent::Diagnosis, {}}};

  // 6. Enter: from the last vessel's remarks to the impression. The result boxes come first in
  // the window's order (the covered ones passed by), then the impression, the header, the
  // tab strip, the dates and the buttons, and the finding boxes last of all.
  p.enter = {{37, EnterRule::Jump, 3, ControlRef::diagnosis()}};
  keepEnterIn(p, {3, 7, 12, 16, 17, 22});
  for (int i : {0, 1, 2, 21, 20, 3, 4, 5, 6, 7, 8, 22, 9, 10, 11, 18, 12, 13, 14, 15, 19, 16, 17})
    p.tabChain << ControlRef::text(i);
  for (int i = 23; i <= 37; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::diagnosis();
  for (const char* name : {"txtSname", "txtXrayNo", "txtTest", "txtDoctorID", "txtRadioID", "txtRadioID2", "tabResult",
                           "dtpResultDate", "dtpExamDate"})
    p.tabChain << ControlRef::named(QLatin1String(name));
  p.tabChain << ControlRef::rest();
  for (int i : {0, 1, 2, 3, 7, 6, 5, 4, 8, 14, 13, 12, 11, 10, 9, 15, 16, 17}) p.tabChain << ControlRef::check(i);
  return p;
}

}  // namespace resultforms

// The patient chosen in the result inquiry's list is reached through her results: the result
// chosen there opens its request. A hospital number is never taken for a request number.
void resultforms::gynecologic::PatientFirstForm::beforeRequestSearch() {
  const QString requestNum = ModFunc::PickResult();
  if (!requestNum.isEmpty()) openFoundRequest(requestNum);
}
