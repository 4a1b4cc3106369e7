#include "resultforms/obstetric/ObstetricLayout.h"
#include "resultforms/template/Layout.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"

// The feto-placental Doppler and the congenital anomaly forms: the first page of dating, general
// survey and fetal biometry of the later trimester forms (the Doppler form also their second
// page, the rest of the biometry and the ratios), then pages of their own, the remarks and the
// impression.
namespace resultforms {

namespace {

using layout::Column;
using layout::line;

constexpr int kHeight = 270;  // a box's height
constexpr int kHeadingHeight = 285;  // a heading over its boxes
constexpr int kPitch = 300;   // twips from one row to the next
constexpr int kPageWidth = 10920;

int rowTop(int row, int first = 390) { return first + row * kPitch; }

struct Row {
  int index;
  const char* caption;
};

// Rows of two caption columns from `firstRow` on: the left box under `a`, the right under `b`.
void twoColumns(FormProfile& p, int page, Column a, int widthA, Column b, int widthB, int firstRow,
                std::initializer_list<std::pair<Row, Row>> rows) {
  int row = firstRow;
  for (const auto& [left, right] : rows) {
    const int top = rowTop(row++, 120);
    if (left.caption) p.fields << line(left.index, page, QString::fromLatin1(left.caption), a, top, widthA, kHeight);
    if (right.caption) p.fields << line(right.index, page, QString::fromLatin1(right.caption), b, top, widthB, kHeight);
  }
}

// What both forms share: the spOB set with _OB, the dating, general survey and fetal biometry
// of the first page, the remarks tail and the six pages with the dates in the row of their
// tabs, the preset sonologist and the first page at every load, and the refused close that
// gives the save buttons back.
FormProfile surveyBase(const QString& className, const QString& formType, int edcByLmp) {
  FormProfile p;
  p.identity.className = className;
  p.identity.caption = QStringLiteral("Form1");
  p.identity.formTypes = {formType};
  layout::useProcedures(p, layout::Procedures::OBWithOB);
  const obstetric::Columns c;
  obstetric::addDating(p, c, edcByLmp);
  obstetric::addSurveyAndBiometry(p, c, 2);
  p.remarksEditor = true;
  p.admissionDiagnosis = AdmissionDiagnosis::SecondText;
  p.save.tail = Tail::Remarks;
  p.pages = obstetric::partsRemarksImpression(4);
  p.datesInTabRow = true;
  p.presetSonologist = true;
  p.sectionKindRule = true;
  p.firstPageAtLoad = true;
  p.enableEntryOnRefusedClose = true;
  return p;
}

}  // namespace

FormProfile fetoPlacentalDopplerProfile() {
  // 1. Identity and 2. the procedure set: the spOB set with _OB, the form type first.
  FormProfile p = surveyBase(QStringLiteral("frmFetoPlacentalDopplerVelocimetry"), QStringLiteral("11"), 72);

  // 3. Result fields. "Part &2": the rest of the biometry and the biometric ratios, as the later
  // trimester forms have them.
  obstetric::addBiometryContinued(p, obstetric::Columns{});

  // "Part &3": the Doppler grid, four boxes a vessel row under "RI", "PI", "S/D RATIO" and
  // "REMARKS", row by row from box 44 on.
  const int columns[][2] = {{2880, 1200}, {4140, 1200}, {5400, 1800}, {7260, 3720}};
  const char* heads[] = {"RI", "PI", "S/D RATIO", "REMARKS"};
  for (int c = 0; c < 4; ++c)
    p.texts << layout::heading(2, QString::fromLatin1(heads[c]), {columns[c][0], 120, columns[c][1], kHeadingHeight});
  const char* vessels[] = {" MATERNAL VESSELS",   "   Right Uterine Artery",     "   Left Uterine Artery",
                           " FETAL VESSELS",      "   Umbilical Artery",         "   Middle Cerebral Artery",
                           "   Thoracic Aorta"};
  for (int r = 0; r < 7; ++r) {
    const int top = 420 + r * 330, first = 44 + 4 * r;
    p.fields << line(first, 2, QString::fromLatin1(vessels[r]), Column{60, 2760}, top, columns[0][1], kHeight);
    for (int c = 1; c < 4; ++c)
      p.fields << layout::line(first + c, 2, {}, {columns[c][0], top, columns[c][1], kHeight});
  }

  // "Part &4": the anatomy survey, the extremities on the right.
  const Column a{60, 2640}, b{5640, 1920};
  p.texts << layout::heading(3, QStringLiteral("FETAL BIOMETRY"), {60, 120, kPageWidth, kHeadingHeight})
          << layout::heading(3, QStringLiteral("Extremities"), {5640, rowTop(2, 120), 5340, kHeadingHeight});
  twoColumns(p, 3, a, 2640, b, 3360, 1,
             {{{31, " Lateral Ventricles :"}, {38, " Spine :"}},
              {{32, " Posterior Fossa :"}, {0, nullptr}},
              {{33, " Heart 4 Chamber View : "}, {39, "     Upper :"}},
              {{34, " Cord Insertion :"}, {40, "     Lower :"}},
              {{35, " Kidneys :"}, {41, "     Hands :"}},
              {{36, " Urinary Bladder :"}, {42, "     Feet :"}},
              {{37, " 3 Vessel Cord :"}, {43, " Genitalia :"}}});

  // 4. Save layout: the remarks tail and the 73 boxes in index order: 92 values; boxes 50 on
  // read back 13 columns further on.
  p.save.values = layout::allBoxes(p);

  // 6. Enter leads through the pages in their order: "Part &1", "Part &2", the Doppler grid,
  // "Part &4", the remarks. The EDC by LMP box is the window's last tab stop.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {30, EnterRule::Jump, 2, ControlRef::text(44)},
             {71, EnterRule::Jump, 3, ControlRef::text(31)},
             {43, EnterRule::Jump, 4, ControlRef::remarks()}};
  p.tabChain = QVector<ControlRef>{ControlRef::named(QStringLiteral("txtDoctorID"))}
               << layout::boxRange(0, 21) << layout::boxes({22, 26, 23, 24, 27, 25, 28, 29, 30})
               << layout::boxRange(44, 71) << layout::boxRange(31, 43) << ControlRef::remarks()
               << ControlRef::named(QStringLiteral("txtRadioID")) << ControlRef::named(QStringLiteral("txtRadioID2"))
               << ControlRef::named(QStringLiteral("dtpResultDate")) << ControlRef::named(QStringLiteral("dtpExamDate"))
               << ControlRef::rest() << ControlRef::named(QStringLiteral("txtSname"))
               << ControlRef::named(QStringLiteral("txtXrayNo")) << ControlRef::named(QStringLiteral("txtTest"))
               << ControlRef::diagnosis() << ControlRef::text(72);

  // 7. Reports: one report, the request number alone from Save/Print.
  p.savePrint = {QStringLiteral("FetoPlacental.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("FetoPlacental.rpt"), ReportValues::Four, {}};

  // 9. The form-type stamp is the template's.
  p.stamp = Stamp::SelectedFormType;
  return p;
}

FormProfile congenitalAnomalyProfile() {
  // 1. Identity and 2. the procedure set: the spOB set with _OB, the form type first.
  FormProfile p = surveyBase(QStringLiteral("frmCongenitalAnomaly"), QStringLiteral("3"), 67);

  // 3. Result fields. "Part &2": the rest of the biometry, then the head.
  {
    const obstetric::Columns c, head{120, 2700, 5400, 2900};
    auto y = [](int r) { return obstetric::rowY(r, false); };
    p.texts << layout::heading(1, QStringLiteral("FETAL BIOMETRY (Cont.)"),
                               {120, y(0), c.pageWidth - 240, obstetric::kBoxHeight});
    p.fields << line(22, 1, QStringLiteral(" Amniotic Fluid Volume :"),
                     {c.leftBox(), y(1), 2000, obstetric::kBoxHeight}, c.leftLabelWidth)
             << obstetric::weeksDays(23, 1, QStringLiteral(" AOG by UTZ :"), c.rightBox(), y(1), c.rightLabelWidth)
             << line(25, 1, QStringLiteral(" Est. Fetal Weight :"), {c.leftBox(), y(2), 1200, obstetric::kBoxHeight},
                     c.leftLabelWidth, QStringLiteral(" gms"))
             << line(26, 1, QStringLiteral(" EDC by UTZ :"), {c.rightBox(), y(2), 1500, obstetric::kBoxHeight},
                     c.rightLabelWidth);
    p.texts << layout::heading(1, QStringLiteral("HEAD"), {120, y(3), c.pageWidth - 240, obstetric::kBoxHeight});
    const struct {
      int left;
      const char* leftCaption;
      int right;
      const char* rightCaption;
    } rows[] = {{27, " Calvarium :", 31, " Chorid Plexus :"},
                {28, " Ventricles :", 32, " Transcerebellar Diameter : "},
                {29, " Cavum Septum Pellucidi :", 33, " Vermis : "},
                {30, " Thalamus :", 34, " Cisterna Magna :"}};
    for (int r = 0; r < 4; ++r)
      p.fields << line(rows[r].left, 1, QString::fromLatin1(rows[r].leftCaption),
                       {head.leftBox(), y(4 + r), 2300, obstetric::kBoxHeight}, head.leftLabelWidth)
               << line(rows[r].right, 1, QString::fromLatin1(rows[r].rightCaption),
                       {head.rightBox(), y(4 + r), 2400, obstetric::kBoxHeight}, head.rightLabelWidth);
  }

  // "Part &3": the face in three columns; below it neck, spine and thorax on the left and
  // the abdomen on the right.
  p.texts << layout::heading(2, QStringLiteral("FACE"), {60, 120, kPageWidth, kHeadingHeight});
  const Column face[] = {{60, 2400}, {3900, 1200}, {6540, 1200}};
  const char* faceCaptions[] = {" Biocular Distance :", " Interocular Distance : ", " Right and Left Lens :",
                                " R. Orbit :",          " Nose :",                  " Lips :",
                                " L. Orbit :",          " Palate :",                " Chin :"};
  for (int i = 0; i < 9; ++i)
    p.fields << line(35 + i, 2, QString::fromLatin1(faceCaptions[i]), face[i / 3], rowTop(i % 3 + 1, 120), 1300, kHeight);
  const Column left{60, 2820}, right{5580, 1700};
  const struct {
    int index;
    const char* caption;
  } neck[] = {{44, " NECK (Nuchal Thickness) :"}, {45, " SPINE :"},        {46, " THORAX : "},
              {47, "    Lungs :"},               {49, "    Diaphragm : "}, {48, "    Heart, 4-Chamber View :"}};
  for (int r = 0; r < 6; ++r)
    p.fields << line(neck[r].index, 2, QString::fromLatin1(neck[r].caption), left, rowTop(r + 4, 120), 2460, kHeight);
  p.texts << layout::heading(2, QStringLiteral("ABDOMEN"), {5580, rowTop(4, 120), 5400, kHeadingHeight});
  p.fields << line(50, 2, QStringLiteral(" Gastric Bubble :"), right, rowTop(5, 120), 3640, kHeight)
           << line(51, 2, QStringLiteral(" Liver :"), right, rowTop(6, 120), 3640, kHeight)
           << line(52, 2, QStringLiteral(" Vessels Cord :"), right, rowTop(7, 120), 3640, kHeight)
           << line(53, 2, QStringLiteral(" R. Kidney : "), right, rowTop(8, 120), 1200, kHeight)
           << line(54, 2, QStringLiteral(" L. Kidney :"), Column{8600, 1200}, rowTop(8, 120), 1120, kHeight)
           << line(55, 2, QStringLiteral(" Colon :"), right, rowTop(9, 120), 1200, kHeight)
           << line(56, 2, QStringLiteral(" U. Bladder : "), Column{8600, 1200}, rowTop(9, 120), 1120, kHeight);

  // "Part &4": the extremities.
  p.texts << layout::heading(3, QStringLiteral("EXTRIMITIES"), {60, 120, kPageWidth, kHeadingHeight});
  twoColumns(p, 3, Column{60, 1800}, 3400, Column{5640, 1800}, 3480, 1,
             {{{57, " Humerus :"}, {62, " Femur :"}},
              {{58, " Radius :"}, {63, " Tibia :"}},
              {{59, " Ulna :"}, {64, " Fibula :"}},
              {{60, " Right Hand : "}, {65, " Right Foot : "}},
              {{61, " Left Hand : "}, {66, " Left Foot : "}}});

  // 4. Save layout: the remarks tail and the 68 boxes in index order: 87 values; boxes 50 on
  // read back 13 columns further on.
  p.save.values = layout::allBoxes(p);

  // 6. Enter: the last box of each page opens the next; the others follow the tab order, in
  // which the EDC by LMP box comes last.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {34, EnterRule::Jump, 2, ControlRef::text(35)},
             {56, EnterRule::Jump, 3, ControlRef::text(57)},
             {66, EnterRule::Jump, 4, ControlRef::remarks()}};
  p.tabChain = QVector<ControlRef>{ControlRef::named(QStringLiteral("txtDoctorID"))}
               << layout::boxRange(0, 22) << layout::boxes({26, 23, 24, 27, 25}) << layout::boxRange(28, 38)
               << layout::boxes({41, 39, 40, 42, 43, 44, 45, 46, 47, 49, 48}) << layout::boxRange(50, 66)
               << ControlRef::named(QStringLiteral("txtRadioID2")) << ControlRef::rest()
               << ControlRef::named(QStringLiteral("dtpResultDate")) << ControlRef::named(QStringLiteral("dtpExamDate"))
               << ControlRef::remarks() << ControlRef::diagnosis() << ControlRef::named(QStringLiteral("txtRadioID"))
               << ControlRef::text(67);

  // 7. Reports: one report, the request number alone from Print/Verify.
  p.savePrint = {QStringLiteral("CongenitalAnomaly_new.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("CongenitalAnomaly_new.rpt"), ReportValues::One, {}};

  // 9. The form-type stamp carries the form type the window works with.
  p.stamp = Stamp::FormType;
  return p;
}

}  // namespace resultforms
