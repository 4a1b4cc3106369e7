#include "resultforms/gynecologic/Fields.h"
#include "resultforms/gynecologic/GynecologicForms.h"

namespace resultforms {

using namespace gynecologic;
using namespace layout;

namespace {

// The window of the two forms of the spOB set without suffix: borderless at its own place,
// the request number kept in gstrResultRequestNum, no preset sonologist.
FormProfile menstrualBase(const QString& className, const QStringList& formTypes) {
  FormProfile p;
  p.identity.className = className;
  p.identity.formTypes = formTypes;
  p.identity.sizeTwips = {9630, 9000};
  p.identity.placeTwips = {1890, 900};
  useProcedures(p, Procedures::OB);
  p.presetSonologist = false;
  p.sectionKindRule = false;
  p.requestNumInGlobal = true;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  return p;
}

}  // namespace

FormProfile hssgProfile() {
  // 1, 2, 8 and 9.
  FormProfile p = menstrualBase(QStringLiteral("frmHSSG"), {QStringLiteral("7")});

  // 3. Result fields: "Part &1" and "Part &2", then the tubes' grid and the other findings.
  const int heights[] = {525, 525, 495, 615, 705, 735};
  addMenstrualPages(p, QStringLiteral(" VI. ADNEXAE"), heights);
  p.texts << caption(2, QStringLiteral(" VII. HSSG"), {120, 120, 9090, 255})
          << heading(2, QStringLiteral("Right Tube"), {2565, 435, 2385, 285})
          << heading(2, QStringLiteral("Left Tube"), {4950, 435, 2385, 285});
  const QStringList rows{QStringLiteral(" Patent"), QStringLiteral(" Partial filling"), QStringLiteral(" Block")};
  for (int r = 0; r < 3; ++r) {
    const int y = 750 + r * 330;
    p.fields << line(9 + 2 * r, 2, rows[r], {2565, y, 2385, 315}, 2385)
             << line(10 + 2 * r, 2, QString(), {4950, y, 2385, 315}, 0);
  }
  p.texts << caption(2, QStringLiteral(" VIII. OTHERS"), {120, 1800, 9090, 255});
  p.fields << multiLine(15, 2, QString(), {120, 2055, 9090, 1065});
  // The boxes of "Part &2" and "Part &3" stand on their pages, not in a frame: Tab and Enter
  // pass them by while their page is not shown.
  for (ResultField& f : p.fields)
    if (f.page == 2) f.onPageOnly = true;
  p.remarksEditor = true;

  // 4. Save layout: "", the final impression (the remarks), the HSSG findings (the
  // interpretation), then the 16 boxes: 35 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 15; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages, three tabs to a row. F of " &Final Impression" is the page's: "Films Used"
  // gives up its access key here.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("Part &3"), PageContent::Fields, {}},
             {QStringLiteral(" &Final Impression"), PageContent::Remarks, {}},
             {QStringLiteral("HSSG Findings"), PageContent::Diagnosis, {}}};
  p.tabsPerRow = 3;
  p.filmsAccessKey = false;

  // 6. Enter moves on as Tab does, in every box. The window's order: the header, the "..." of
  // the doctor, the tab strip, the cervix before the menstrual data, the dates between the
  // second and third page, the HSSG findings and the final impression; then round to
  // "Films Used".
  p.tabChain << ControlRef::named(QStringLiteral("cmdFilms")) << ControlRef::rest()
             << ControlRef::named(QStringLiteral("cmdDoctor")) << ControlRef::named(QStringLiteral("tabResult"));
  for (int i : {3, 0, 1, 2, 4, 5, 6, 7, 8}) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::named(QStringLiteral("dtpResultDate")) << ControlRef::named(QStringLiteral("dtpExamDate"));
  for (int i = 9; i <= 15; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::diagnosis() << ControlRef::remarks();

  // 7. Reports: its own from Save/Print, the shared women's result from Print/Verify.
  p.savePrint = {QStringLiteral("RadioResultHSSG.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  return p;
}

FormProfile gynecologicProfile() {
  // 1, 2, 8 and 9: an older form, which no form type opens.
  FormProfile p = menstrualBase(QStringLiteral("frmGynecologic"), {});
  p.coSonologistName = NameFormat::FirstInitialNoPointLast;

  // 3. Result fields: "Part &1" and "Part &2".
  const int heights[] = {645, 645, 615, 645, 735, 585};
  addMenstrualPages(p, QStringLiteral(" VI. OTHERS"), heights);

  // 4. Save layout: "", "", the interpretation, then the 9 boxes: 28 values.
  p.save.tail = Tail::EmptyPair;
  for (int i = 0; i <= 8; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("&Diagmosis"), PageContent::Diagnosis, {}}};
  p.datesInTabRow = true;

  // 6. Enter moves on as Tab does. The boxes are the window's first stops, then the "..." of
  // the doctor, the header, the tab strip, the diagnosis, the dates and the buttons, "Films
  // Used" last; then round to the first box.
  for (int i = 0; i <= 8; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::named(QStringLiteral("cmdDoctor")) << ControlRef::rest()
             << ControlRef::named(QStringLiteral("tabResult")) << ControlRef::diagnosis();
  for (const char* name : {"dtpResultDate", "dtpExamDate", "cmdCoded", "cmdSaveVerify", "cmdPrintVerify", "cmdSave",
                           "cmdPrint", "cmdCancel", "cmdFilms"})
    p.tabChain << ControlRef::named(QLatin1String(name));

  // 7. Reports: its own from Save/Print, the shared women's result from Print/Verify.
  p.savePrint = {QStringLiteral("RadioResultGynecologic.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  return p;
}

}  // namespace resultforms
