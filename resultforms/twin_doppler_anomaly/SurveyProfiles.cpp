#include "resultforms/twin_doppler_anomaly/Forms.h"
#include "resultforms/twin_doppler_anomaly/ProfileParts.h"

// The feto-placental Doppler and the congenital anomaly forms: one first page of dating,
// general survey and fetal biometry, a second page that opens with the rest of the biometry,
// then pages of their own, the remarks and the impression.
namespace resultforms {

namespace {

using parts::Column;
using parts::heading;
using parts::line;

constexpr int kHeight = 270;  // a box's height
constexpr int kPitch = 300;   // twips from one row to the next
constexpr int kPageWidth = 10920;

int rowTop(int row, int first = 390) { return parts::rowTop(row, first, kPitch); }

// The boxes of one biometric measurement: centimetres, weeks and days.
void measurement(FormProfile& p, int first, const QString& caption, Column column, int top) {
  p.fields << line(first, 0, caption, column, top, 800, kHeight, QStringLiteral(" cm"))
           << parts::bare(first + 1, 0, {4440, top, 800, kHeight}, QStringLiteral(" weeks"))
           << parts::bare(first + 2, 0, {5940, top, 800, kHeight}, QStringLiteral(" days"));
}

// The first page, the same on both forms: LMP, AOG by LMP and EDC by LMP (box `edcByLmp`),
// the general survey and the fetal biometry, boxes 0 to 21.
void firstPage(FormProfile& p, int edcByLmp) {
  const Column a{60, 2820}, b{7440, 1740};
  p.fields << line(0, 0, QStringLiteral(" LMP :"), a, rowTop(0), 2400, kHeight)
           << line(3, 0, QStringLiteral(" OB Code :"), b, rowTop(0), 1740, kHeight)
           << line(1, 0, QStringLiteral(" AOG by LMP :"), a, rowTop(1), 800, kHeight, QStringLiteral(" weeks"))
           << parts::bare(2, 0, {4440, rowTop(1), 800, kHeight}, QStringLiteral(" days"))
           << line(edcByLmp, 0, QStringLiteral(" EDC by LMP :"), b, rowTop(1), 1740, kHeight);
  p.texts << heading(0, QStringLiteral("GENERAL SURVEY"), {60, rowTop(2), kPageWidth, kHeight});
  p.fields << line(4, 0, QStringLiteral(" Presentation :"), a, rowTop(3), 2400, kHeight)
           << line(6, 0, QStringLiteral(" Heart Activity :"), b, rowTop(3), 1740, kHeight)
           << line(5, 0, QStringLiteral(" Number of Fetus/es :"), a, rowTop(4), 2400, kHeight)
           << line(7, 0, QStringLiteral(" Placenta :"), Column{7440, 1080}, rowTop(4), 780, kHeight)
           << line(8, 0, QStringLiteral(" Grade :"), Column{9420, 840}, rowTop(4), 660, kHeight);
  p.texts << heading(0, QStringLiteral("FETAL BIOMETRY"), {60, rowTop(5), kPageWidth, kHeight});
  measurement(p, 9, QStringLiteral(" Biparietal Diameter : "), a, rowTop(6));
  measurement(p, 12, QStringLiteral(" Abdominal Circumference :"), a, rowTop(7));
  measurement(p, 15, QStringLiteral(" Femoral Length :"), a, rowTop(8));
  measurement(p, 18, QStringLiteral(" Head Circumference :"), a, rowTop(9));
  p.fields << line(21, 0, QStringLiteral(" Distal Femoral Epiphysis :"), a, rowTop(10), 800, kHeight,
                   QStringLiteral(" cm"));
}

// The opening rows of the second page: the amniotic fluid and the AOG by ultrasound, the
// estimated weight (box `weight`) and the EDC by ultrasound (box `edc`).
void secondPageOpening(FormProfile& p, int weight, int edc) {
  const Column a{60, 2580}, b{5940, 1500};
  p.texts << heading(1, QStringLiteral("FETAL BIOMETRY (Cont.)"), {60, rowTop(0, 120), kPageWidth, kHeight});
  p.fields << line(22, 1, QStringLiteral(" Amniotic Fluid Volume :"), a, rowTop(1, 120), 2400, kHeight)
           << line(23, 1, QStringLiteral(" AOG by UTZ :"), b, rowTop(1, 120), 800, kHeight, QStringLiteral(" weeks"))
           << parts::bare(24, 1, {9000, rowTop(1, 120), 800, kHeight}, QStringLiteral(" days"))
           << line(weight, 1, QStringLiteral(" Est. Fetal Weight :"), a, rowTop(2, 120), 1600, kHeight,
                   QStringLiteral(" gms"))
           << line(edc, 1, QStringLiteral(" EDC by UTZ :"), b, rowTop(2, 120), 2400, kHeight);
}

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

// What both forms share: the spOB set with _OB, the first page, the remarks tail and the six
// pages, the preset sonologist and the first page at every load, and the refused close that
// gives the save buttons back.
FormProfile surveyBase(const QString& className, const QString& formType, int edcByLmp) {
  FormProfile p;
  p.identity.className = className;
  p.identity.caption = QStringLiteral("Form1");
  p.identity.formTypes = {formType};
  parts::spObSet(p.procedures, parts::SpOb::WithOb);
  firstPage(p, edcByLmp);
  p.remarksEditor = true;
  p.admissionDiagnosis = AdmissionDiagnosis::SecondText;
  p.save.tail = Tail::Remarks;
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}}, {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("Part &3"), PageContent::Fields, {}}, {QStringLiteral("Part &4"), PageContent::Fields, {}},
             {QStringLiteral("Remarks"), PageContent::Remarks, {}},  {QStringLiteral("Impression"), PageContent::Diagnosis, {}}};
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

  // 3. Result fields. "Part &2": the rest of the biometry and the biometric ratios.
  secondPageOpening(p, 26, 27);
  p.texts << heading(1, QStringLiteral("BIOMETRIC RATIOS"), {60, rowTop(3, 120), kPageWidth, kHeight});
  twoColumns(p, 1, Column{60, 2580}, 2400, Column{5940, 2520}, 2400, 4,
             {{{25, " FL/AC (20-24%) :"}, {29, " CI (70-86%) :"}},
              {{28, " FL/BPD (71-87%) :"}, {30, " HC/AC (0.93-1.11) : "}}});

  // "Part &3": the Doppler grid, four boxes a vessel row under "RI", "PI", "S/D RATIO" and
  // "REMARKS", row by row from box 44 on.
  const int columns[][2] = {{2880, 1200}, {4140, 1200}, {5400, 1800}, {7260, 3720}};
  const char* heads[] = {"RI", "PI", "S/D RATIO", "REMARKS"};
  for (int c = 0; c < 4; ++c)
    p.texts << heading(2, QString::fromLatin1(heads[c]), {columns[c][0], 120, columns[c][1], kHeight}, true);
  const char* vessels[] = {" MATERNAL VESSELS",   "   Right Uterine Artery",     "   Left Uterine Artery",
                           " FETAL VESSELS",      "   Umbilical Artery",         "   Middle Cerebral Artery",
                           "   Thoracic Aorta"};
  for (int r = 0; r < 7; ++r) {
    const int top = 420 + r * 330, first = 44 + 4 * r;
    p.fields << line(first, 2, QString::fromLatin1(vessels[r]), Column{60, 2760}, top, columns[0][1], kHeight);
    for (int c = 1; c < 4; ++c) p.fields << parts::bare(first + c, 2, {columns[c][0], top, columns[c][1], kHeight});
  }

  // "Part &4": the anatomy survey, the extremities on the right.
  const Column a{60, 2640}, b{5640, 1920};
  p.texts << heading(3, QStringLiteral("FETAL BIOMETRY"), {60, 120, kPageWidth, kHeight})
          << heading(3, QStringLiteral("Extremities"), {5640, rowTop(2, 120), 5340, kHeight});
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
  p.save.values = parts::allBoxes(p);

  // 6. Enter leads through the pages in their order: "Part &1", "Part &2", the Doppler grid,
  // "Part &4", the remarks. The EDC by LMP box is the window's last tab stop.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {30, EnterRule::Jump, 2, ControlRef::text(44)},
             {71, EnterRule::Jump, 3, ControlRef::text(31)},
             {43, EnterRule::Jump, 4, ControlRef::remarks()}};
  p.tabChain = QVector<ControlRef>{ControlRef::named(QStringLiteral("txtDoctorID"))}
               << parts::boxRange(0, 21) << parts::boxes({22, 26, 23, 24, 27, 25, 28, 29, 30}) << parts::boxRange(44, 71)
               << parts::boxRange(31, 43) << ControlRef::remarks() << ControlRef::named(QStringLiteral("txtRadioID"))
               << ControlRef::named(QStringLiteral("txtRadioID2")) << ControlRef::named(QStringLiteral("dtpResultDate"))
               << ControlRef::named(QStringLiteral("dtpExamDate")) << ControlRef::rest()
               << ControlRef::named(QStringLiteral("txtSname")) << ControlRef::named(QStringLiteral("txtXrayNo"))
               << ControlRef::named(QStringLiteral("txtTest")) << ControlRef::diagnosis() << ControlRef::text(72);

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

  // 3. Result fields. "Part &2": the rest of the biometry and the head.
  secondPageOpening(p, 25, 26);
  p.texts << heading(1, QStringLiteral("HEAD"), {60, rowTop(3, 120), kPageWidth, kHeight});
  twoColumns(p, 1, Column{60, 2580}, 2400, Column{5940, 2760}, 2220, 4,
             {{{27, " Calvarium :"}, {31, " Chorid Plexus :"}},
              {{28, " Ventricles :"}, {32, " Transcerebellar Diameter : "}},
              {{29, " Cavum Septum Pellucidi :"}, {33, " Vermis : "}},
              {{30, " Thalamus :"}, {34, " Cisterna Magna :"}}});

  // "Part &3": the face in three columns; below it neck, spine and thorax on the left and
  // the abdomen on the right.
  p.texts << heading(2, QStringLiteral("FACE"), {60, 120, kPageWidth, kHeight});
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
  p.texts << heading(2, QStringLiteral("ABDOMEN"), {5580, rowTop(4, 120), 5400, kHeight});
  p.fields << line(50, 2, QStringLiteral(" Gastric Bubble :"), right, rowTop(5, 120), 3640, kHeight)
           << line(51, 2, QStringLiteral(" Liver :"), right, rowTop(6, 120), 3640, kHeight)
           << line(52, 2, QStringLiteral(" Vessels Cord :"), right, rowTop(7, 120), 3640, kHeight)
           << line(53, 2, QStringLiteral(" R. Kidney : "), right, rowTop(8, 120), 1200, kHeight)
           << line(54, 2, QStringLiteral(" L. Kidney :"), Column{8600, 1200}, rowTop(8, 120), 1120, kHeight)
           << line(55, 2, QStringLiteral(" Colon :"), right, rowTop(9, 120), 1200, kHeight)
           << line(56, 2, QStringLiteral(" U. Bladder : "), Column{8600, 1200}, rowTop(9, 120), 1120, kHeight);

  // "Part &4": the extremities.
  p.texts << heading(3, QStringLiteral("EXTRIMITIES"), {60, 120, kPageWidth, kHeight});
  twoColumns(p, 3, Column{60, 1800}, 3400, Column{5640, 1800}, 3480, 1,
             {{{57, " Humerus :"}, {62, " Femur :"}},
              {{58, " Radius :"}, {63, " Tibia :"}},
              {{59, " Ulna :"}, {64, " Fibula :"}},
              {{60, " Right Hand : "}, {65, " Right Foot : "}},
              {{61, " Left Hand : "}, {66, " Left Foot : "}}});

  // 4. Save layout: the remarks tail and the 68 boxes in index order: 87 values; boxes 50 on
  // read back 13 columns further on.
  p.save.values = parts::allBoxes(p);

  // 6. Enter: the last box of each page opens the next; the others follow the tab order, in
  // which the EDC by LMP box comes last.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {34, EnterRule::Jump, 2, ControlRef::text(35)},
             {56, EnterRule::Jump, 3, ControlRef::text(57)},
             {66, EnterRule::Jump, 4, ControlRef::remarks()}};
  p.tabChain = QVector<ControlRef>{ControlRef::named(QStringLiteral("txtDoctorID"))}
               << parts::boxRange(0, 22) << parts::boxes({26, 23, 24, 27, 25}) << parts::boxRange(28, 38)
               << parts::boxes({41, 39, 40, 42, 43, 44, 45, 46, 47, 49, 48}) << parts::boxRange(50, 66)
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
