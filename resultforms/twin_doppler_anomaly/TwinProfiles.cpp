#include "resultforms/template/Layout.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"

namespace resultforms {

namespace {

using layout::Column;

// Where a page's frame stands on the page, in twips. The first page's frame stands below the
// row of the two date pickers (the twin form shows them in the row of the tabs instead).
struct Frame {
  int left = 60;
  int top = 0;
};
constexpr Frame kFirstPage{60, 240};
constexpr Frame kOtherPage{60, 0};

// The line of " LMP ", " G/P" and " AOG" at the top of the first page: boxes 0 to 2.
void datingLine(FormProfile& p) {
  const struct {
    int index;
    const char* caption;
    int captionLeft;
    int width;
  } items[] = {{0, " LMP ", 30, 1665}, {1, " G/P", 3030, 1665}, {2, " AOG", 6030, 1935}};
  for (const auto& i : items)
    p.fields << layout::line(i.index, 0, QString::fromLatin1(i.caption), Column{kFirstPage.left + i.captionLeft, 1260},
                             kFirstPage.top + 120, i.width, 315);
}

struct TwinRow {
  const char* caption;
  int top;
};

// A section of twin A beside twin B: its heading and the two column heads on the line at
// `headTop`, then one row a finding, twin A's box under "TWIN - A" and twin B's under
// "TWIN - B", from box `first` on.
void twinSection(FormProfile& p, int page, Frame frame, const QString& heading, int headTop, int first,
                 std::initializer_list<TwinRow> rows) {
  p.texts << layout::caption(page, heading, {frame.left + 30, frame.top + headTop, 3165, 285})
          << layout::heading(page, QStringLiteral("TWIN - A"), {frame.left + 3210, frame.top + headTop, 3015, 285})
          << layout::heading(page, QStringLiteral("TWIN - B"), {frame.left + 6240, frame.top + headTop, 3015, 285});
  int index = first;
  for (const TwinRow& r : rows) {
    p.fields << layout::line(index, page, QString::fromLatin1(r.caption), Column{frame.left + 30, 3120},
                             frame.top + r.top, 3015, 315)
             << layout::line(index + 1, page, {}, {frame.left + 6240, frame.top + r.top, 3015, 315});
    index += 2;
  }
}

// What both twin forms share: the spOB set without suffix, the dating line, the three pages,
// the reports' four values, and their load and close.
FormProfile twinBase(const QString& className, const QString& formType) {
  FormProfile p;
  p.identity.className = className;
  p.identity.caption = QStringLiteral("Form1");
  p.identity.formTypes = {formType};
  layout::useProcedures(p, layout::Procedures::OB);
  datingLine(p);
  p.admissionDiagnosis = AdmissionDiagnosis::SecondText;
  p.save.tail = Tail::EmptyPair;
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2"), PageContent::Fields, {}},
             {QStringLiteral("&Final Impression"), PageContent::Diagnosis, {}}};
  p.presetSonologist = false;
  p.sectionKindRule = false;
  p.requestNumInGlobal = true;
  p.enableEntryOnRefusedClose = true;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  p.stamp = Stamp::SelectedFormType;
  return p;
}

}  // namespace

FormProfile twinProfile() {
  // 1. Identity and 2. the procedure set: the spOB set without suffix, "WC" first.
  FormProfile p = twinBase(QStringLiteral("frmTwin"), QStringLiteral("8"));

  // 3. Result fields: the dating line, then the fetal survey (boxes 3 to 14) and the fetal
  // biometry (15 to 30) of twin A beside twin B.
  twinSection(p, 0, kFirstPage, QStringLiteral(" I. FETAL SURVEY"), 660, 3,
              {{"  Presentation", 990},
               {"  No. of Fetuses - 2", 1320},
               {"  Fetal Heart Beat", 1650},
               {"  Amniotic Fluid", 1980},
               {"  Placental Grade", 2310},
               {"  Placental Position", 2640}});
  twinSection(p, 1, kOtherPage, QStringLiteral(" II. FETAL BIOMETRY"), 180, 15,
              {{"         BPD", 510},
               {"         HC", 840},
               {"         AC", 1170},
               {"         FL", 1500},
               {"         BPS", 1830},
               {"  Ave. Sonar Age", 2310},
               {"  Est. Fetal Weight", 2640},
               {"  Exp. Date of Delivery", 2970}});

  // 4. Save layout: the empty-pair tail and the 31 boxes: 50 values; box 30 reads back from
  // column 43.
  p.save.values = layout::allBoxes(p);

  // 5. Pages: the three of the base; the dates stand in the row of the tabs.
  p.datesInTabRow = true;

  // 6. Enter navigation: the last box of each page jumps to the next page. The boxes follow
  // one another in index order.
  p.enter = {{14, EnterRule::Jump, 1, ControlRef::text(15)}, {30, EnterRule::Jump, 2, ControlRef::diagnosis()}};

  // 7. Reports: the twin report from Save/Print, the women's result from Print/Verify.
  p.savePrint = {QStringLiteral("RadioResultTwin.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  return p;
}

FormProfile twinFirstTriProfile() {
  // 1. Identity, with the window's own size and the tab control's own place.
  FormProfile p = twinBase(QStringLiteral("frmTwinFirstTri"), QStringLiteral("9"));
  p.identity.sizeTwips = {9570, 7890};
  p.tabPlace = {60, 3300, 9435, 3855};

  // 3. Result fields: the dating line and the six findings of twin A beside twin B on
  // "Part &1"; six multi-line findings on "Part &2".
  twinSection(p, 0, kFirstPage, QStringLiteral(" I. FETAL SURVEY"), 660, 3,
              {{"  I. GS", 990},
               {"  II. CRL", 1320},
               {"  III. Yolk Sac", 1650},
               {"  Ave. Sonar Ave.", 2130},
               {"  Exp. Date of Delivery", 2460},
               {"  Fetal Heart Beat", 2790}});
  const struct {
    const char* caption;
    int top;
    int height;
  } findings[] = {{"  IV. Subchrionic Hemorrhage", 150, 525}, {"  V. CERVIX", 690, 495},
                  {"  VI. Uterus", 1200, 555},                {"  VII. Right Ovary", 1770, 525},
                  {"  VIII. Left Ovary", 2310, 525},          {"  IX. Others", 2850, 555}};
  int index = 15;
  for (const auto& f : findings) {
    ResultField box = layout::line(index++, 1, QString::fromLatin1(f.caption), Column{kOtherPage.left + 30, 3120},
                                   f.top, 6015, f.height);
    box.box = BoxKind::MultiLine;
    p.fields << box;
  }

  // 4. Save layout: the empty-pair tail and the 21 boxes: 40 values, read back in one run.
  p.save.values = layout::allBoxes(p);

  // 6. Enter navigation: box 14 jumps to "Part &2"; the multi-line boxes keep Enter for a
  // new line. The boxes come first in the window's tab order, before every other control.
  p.enter = {{14, EnterRule::Jump, 1, ControlRef::text(15)}};
  for (int i = 15; i <= 20; ++i) p.enter << EnterRule{i, EnterRule::Keep, 0, {}};
  p.tabChain = layout::boxRange(0, 20) << ControlRef::rest();

  // 7. Reports.
  p.savePrint = {QStringLiteral("RadioResultTwinFirstTri.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  return p;
}

}  // namespace resultforms
