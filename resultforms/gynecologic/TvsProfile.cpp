#include "resultforms/gynecologic/Fields.h"
#include "resultforms/gynecologic/GynecologicForms.h"

namespace resultforms {

using namespace gynecologic;
using namespace layout;

FormProfile tvsProfile() {
  FormProfile p;

  // 1. Identity: a window at its own place.
  p.identity.className = QStringLiteral("frmTVS");
  p.identity.formTypes = {QStringLiteral("T")};
  p.identity.sizeTwips = {11400, 9300};
  p.identity.placeTwips = {1860, 930};

  // 2. Procedure set: spRadio without a suffix, kind "T"; the load takes the form type.
  useProcedures(p, Procedures::Radio);

  // 3. Result fields. "Part &1": three rows of the cycle and the uterus, a rule, then the
  // endometrium with its grid of yes and no.
  p.fields << line(0, 0, QStringLiteral(" LMP : "), {1430, 420, 2745, 315}, 1250)
           << line(1, 0, QStringLiteral(" Regular :"), {5260, 420, 1365, 315}, 940)
           << line(2, 0, QStringLiteral(" Not Regular :"), {8110, 420, 1275, 315}, 1300)
           << line(3, 0, QStringLiteral(" UTERUS : "), {1430, 780, 2745, 315}, 1250)
           << line(4, 0, QStringLiteral(" Anteverted : "), {5560, 780, 2745, 315}, 1300)
           << line(6, 0, QStringLiteral(" OTHERS :"), {1430, 1140, 2745, 315}, 1250)
           << line(5, 0, QStringLiteral("Retroverted : "), {5560, 1140, 2745, 315}, 1300);
  p.texts << PageText{0, QString(), {120, 1545, 10860, 30}, {QColor(128, 128, 128), QColor(128, 128, 128)}, true};
  p.fields << line(7, 0, QStringLiteral("Endometrium"), {1430, 1650, 2745, 315}, 1250);
  constexpr int kYes = 5560, kNo = 6925, kCell = 1305;
  p.texts << heading(0, QStringLiteral("YES"), {kYes, 1650, kCell, 315})
          << heading(0, QStringLiteral("NO"), {kNo, 1650, kCell, 315});
  const QStringList rows{QStringLiteral("  Intact"),     QStringLiteral("  Thin"),
                         QStringLiteral("  Triple Line"), QStringLiteral("  Hypoechoic"),
                         QStringLiteral("  Hyperechoic"), QStringLiteral("  Thickness")};
  for (int r = 0; r < 6; ++r) {
    const int y = 2010 + r * 330;
    ResultField yes = line(8 + r, 0, rows[r], {kYes, y, kCell, 315}, kYes - 60 - 120);
    yes.look = silverCaption();  // the grid's rows, black on silver up to the "YES" column
    p.fields << yes << line(14 + r, 0, QString(), {kNo, y, kCell, 315}, 0);
  }

  // "Part &2": one column of rows, the ovaries' follicles and others indented on light grey.
  struct Row {
    int box;
    QString caption;
    int height;
    bool sub;
  };
  const QList<Row> page2{{20, QStringLiteral("  Right Ovary "), 315, false},
                         {21, QStringLiteral("         Follicles  :"), 315, true},
                         {22, QStringLiteral("         Others  :"), 435, true},
                         {23, QStringLiteral("  Left Ovary "), 315, false},
                         {24, QStringLiteral("        Follicles :"), 345, true},
                         {25, QStringLiteral("        Others  :"), 435, true},
                         {26, QStringLiteral("  Cervix :"), 555, false},
                         {27, QStringLiteral("  Others "), 615, false}};
  int y = 240;
  for (const Row& r : page2) {
    const bool multi = r.height > 345;
    ResultField f = multi ? multiLine(r.box, 1, r.caption, {2280, y, r.box <= 22 ? 7665 : 7635, r.height}, 2100)
                          : line(r.box, 1, r.caption, {2280, y, r.box <= 22 ? 7665 : 7635, r.height}, 2100);
    f.look = r.sub ? lightGreyCaption() : silverCaption();
    p.fields << f;
    y += r.height + 60;
  }
  p.addressBoxes = true;

  // 4. Save layout: "", "", the interpretation, then the 28 boxes: 47 values, sent as typed.
  p.save.tail = Tail::EmptyPair;
  for (int i = 0; i <= 27; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("&Diagmosis"), PageContent::Diagnosis, {}}};

  // 6. Enter: from the last cell of the grid to the right ovary; the multi-line boxes keep
  // it. The window's order: the doctor, Save/Verify, the sonologists, the dates, the boxes
  // (the grid row by row, yes before no), Print/Verify, Coded, the tab strip, the rest, and
  // the interpretation last.
  p.enter = {{19, EnterRule::Jump, 1, ControlRef::text(20)},
             {22, EnterRule::Keep, 0, {}},
             {25, EnterRule::Keep, 0, {}},
             {26, EnterRule::Keep, 0, {}},
             {27, EnterRule::Keep, 0, {}}};
  for (const char* name : {"txtDoctorID", "cmdSaveVerify", "txtRadioID", "txtRadioID2", "dtpResultDate", "dtpExamDate"})
    p.tabChain << ControlRef::named(QLatin1String(name));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 9, 15, 10, 16, 11, 17, 12, 18, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27})
    p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::named(QStringLiteral("cmdPrintVerify")) << ControlRef::named(QStringLiteral("cmdCoded"))
             << ControlRef::named(QStringLiteral("tabResult")) << ControlRef::rest() << ControlRef::diagnosis();

  // 7. Reports: the shared women's result, four values, from both buttons.
  p.savePrint = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};

  // 8. Load differences: no preset sonologist; the admission diagnosis into the editor.
  p.presetSonologist = false;
  p.sectionKindRule = false;
  // 9. Other differences: Save clears the editor's StateFlag after the clearing; F1 in the
  // doctor's and the sonologist's code boxes opens nothing.
  p.stateFlagAfterSave = true;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  p.f1InCodeBoxes = false;
  return p;
}

}  // namespace resultforms
