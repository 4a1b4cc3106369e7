#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/template/Layout.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"

namespace resultforms {

namespace {

using layout::Column;

constexpr int kHeight = 285;
constexpr int kPitch = 330;

// Where the boxes of one half of a page stand: a box across the half, or two side by side.
struct Half {
  Column single;
  int singleWidth;
  Column first;
  int firstWidth;
  Column second;
  int secondWidth;
};

struct Box {
  int index = -1;  // -1: no box
  const char* label = nullptr;  // nullptr: the box stands under the label of the box before it
};

struct HalfRow {
  HalfRow(int row, Box a, Box b = {}, bool tall = false) : row(row), a(a), b(b), tall(tall) {}
  int row;  // from 1
  Box a;
  Box b;
  bool tall;  // a box of one and a half rows' height
};

// The rows of one half of a page whose first row stands at `firstTop`.
void half(FormProfile& p, int page, int firstTop, const Half& h, std::initializer_list<HalfRow> rows) {
  for (const HalfRow& r : rows) {
    const int top = firstTop + (r.row - 1) * kPitch, height = r.tall ? kHeight * 3 / 2 : kHeight;
    const QString a = QString::fromLatin1(r.a.label);
    if (r.b.index < 0) {
      p.fields << layout::line(r.a.index, page, a, h.single, top, h.singleWidth, height);
      continue;
    }
    p.fields << layout::line(r.a.index, page, a, h.first, top, h.firstWidth, height);
    if (r.b.label)
      p.fields << layout::line(r.b.index, page, QString::fromLatin1(r.b.label), h.second, top, h.secondWidth, height);
    else
      p.fields << layout::line(r.b.index, page, {}, {h.second.boxLeft(), top, h.secondWidth, height});
  }
}

}  // namespace

FormProfile fetalAnomaliesProfile() {
  FormProfile p;

  // 1. Identity.
  p.identity.className = QStringLiteral("frmFetalAnomalies");
  p.identity.caption = QStringLiteral("Form1");
  p.identity.formTypes = {QStringLiteral("F")};

  // 2. Procedure set: the obstetric form's, spRadio with "_OB", kind "O", the form type first
  // and in its load: the two forms read each other's results by position.
  p.procedures = obstetricProfile().procedures;

  // 3. Result fields. "Part &1": dating and biometry on the left, the head on the right,
  // rows from below the date pickers.
  half(p, 0, 390, {{60, 1560}, 3640, {60, 1560}, 1500, {3240, 720}, 1300},
       {{1, {0, "LMP :"}},
        {2, {2, "BIOMETRY :"}},
        {3, {3, "BPD :"}},
        {4, {4, "FL    :"}},
        {5, {5, "APD :"}, {6, nullptr}},
        {6, {7, "FAC :"}},
        {7, {8, "TCD :"}, {9, "DFE :"}},
        {8, {10, "FHB :"}, {11, "AFI :"}}});
  half(p, 0, 390, {{5580, 1800}, 3520, {5580, 1800}, 1260, {8760, 720}, 1420},
       {{1, {1, "AOG by LMP :"}},
        {2, {12, "TIFFA :"}},
        {3, {13, "Cranium :"}},
        {4, {14, "AVHR :"}, {15, "TCD :"}},
        {5, {16, "BOD :"}, {17, "IOD :"}},
        {6, {18, "LO :"}, {19, "RO :"}},
        {7, {20, "Lens :"}},
        {8, {21, "Nuclear Thickness"}, {}, true}});
  // "Part &2": the anatomy survey; on the right below it the age and weight under "FETAL
  // SURVEY :".
  half(p, 1, 120, {{60, 2760}, 2440, {60, 1200}, 1500, {2880, 1080}, 1300},
       {{1, {22, "TIFFA :"}},
        {2, {23, "Nose :"}},
        {3, {24, "Lips :"}},
        {4, {25, "Spine :"}},
        {5, {26, "4-Chamber view of the Heart :"}},
        {6, {27, "TC"}, {28, "TC/AC :"}},
        {7, {29, "Diagphragm:"}},
        {8, {30, "Gastric Bubble:"}},
        {9, {31, "R Kidney:"}, {32, "L Kidney:"}, true}});
  half(p, 1, 120, {{5580, 1800}, 3520, {5580, 1440}, 1500, {8640, 1200}, 1060},
       {{1, {33, "Urinary Bladder:"}},
        {2, {34, "Humerus:"}, {35, "Iliac Bone:"}},
        {3, {36, "Radius:"}, {37, "Tibia:"}},
        {4, {38, "Ulna:"}, {39, "Fibula:"}},
        {5, {40, "Fingers:"}, {41, "Toes:"}},
        {6, {42, "Genitalia:"}},
        {7, {43, "Cord Vessels:"}},
        {9, {44, "AOG(WKS):"}, {45, "AOF(DAYS):"}},
        {10, {46, "EFW :"}, {47, "GRAMS :"}}});
  p.texts << layout::heading(1, QStringLiteral("FETAL SURVEY :"), {5580, 120 + 7 * kPitch, 5380, kHeight});
  // The admission diagnosis starts the interpretation itself.
  p.admissionDiagnosis = AdmissionDiagnosis::MainText;

  // 4. Save layout: the empty-pair tail and the 48 boxes: 67 values, read back from column
  // k + 1.
  p.save.tail = Tail::EmptyPair;
  p.save.values = layout::allBoxes(p);

  // 5. Pages; no load selects one.
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("&Impression"), PageContent::Diagnosis, {}}};

  // 6. Enter moves on as Tab does in every box, along the window's tab order: the left half
  // of "Part &1" before its right, the sonologist boxes and the dates between the two pages,
  // then the rest of the window from the sex options on.
  p.tabChain = QVector<ControlRef>{ControlRef::named(QStringLiteral("txtDoctorID"))}
               << layout::boxes({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}) << layout::boxRange(12, 20)
               << ControlRef::named(QStringLiteral("txtRadioID")) << ControlRef::named(QStringLiteral("txtRadioID2"))
               << ControlRef::named(QStringLiteral("dtpResultDate")) << ControlRef::named(QStringLiteral("dtpExamDate"))
               << layout::boxRange(21, 44) << layout::boxes({47, 45, 46})
               << ControlRef::named(QStringLiteral("optSex_0")) << ControlRef::named(QStringLiteral("optSex_1"))
               << ControlRef::rest();

  // 7. Reports: its own report from both buttons.
  p.savePrint = {QStringLiteral("RadioResultWomens_Fetal.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens_Fetal.rpt"), ReportValues::Four, {}};

  // 8. Load: the template's (the preset sonologist, the section-kind rule).
  // 9. Save clears the editor's StateFlag after the clearing. A typed apostrophe stays an
  // apostrophe: the form does not see its boxes' keys first; the values travel bound.
  p.stateFlagAfterSave = true;
  p.typedApostropheToBacktick = false;
  p.stamp = Stamp::SelectedFormType;
  return p;
}

}  // namespace resultforms
