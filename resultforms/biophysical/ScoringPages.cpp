/*
 * Lays out the result pages that the scoring form and the Doppler form share: dating with the
 * general survey and biometry, the continued biometry, the biometric ratios and the biophysical
 * scoring. Each function adds headings, captions and boxes to a page. The callers supply only what
 * differs between the two forms: row tops, some widths and the scoring boxes' indexes.
 */
#include "resultforms/biophysical/ScoringPages.h"

namespace resultforms::biophysical {

using layout::Cell;
using layout::Rows;

namespace {
// The first page's rows end 30 twips further right than those of the later pages.
constexpr int kFrameEnd = 9315;   // the first page's frame
constexpr int kFrameEnd2 = 9285;  // the other pages' frames
}  // namespace

// d.tops holds eleven row tops. The first two are the dating rows, then the survey heading, two
// survey rows, the biometry heading, four measurement rows and the Distal Femoral Epiphysis row.
void layDatingPage(Rows& page, const DatingPage& d) {
  const int* t = d.tops;
  page.fill(t[0], kLeft, kLeftEnd, {{QStringLiteral(" LMP :"), 0, 3795}});
  page.fill(t[0], kRight, kFrameEnd, {{QStringLiteral(" OB Code :"), 3, 3465}});
  page.fill(t[1], kLeft, kLeftEnd, {{QStringLiteral(" AOG by LMP :"), 1, 885}, {QStringLiteral(" weeks"), 2, d.daysWidth}},
            QStringLiteral(" days"));
  // edcBox is the last box of each record: 49 in the scoring form, 77 in the Doppler form.
  page.fill(t[1], kRight, kFrameEnd, {{QStringLiteral(" EDC by LMP :"), d.edcBox, 3195}});
  page.heading(QStringLiteral("GENERAL SURVEY"), t[2], kLeft, kFrameEnd - kLeft, d.surveyHeadingHeight);
  page.fill(t[3], kLeft, kLeftEnd, {{QStringLiteral(" Presentation :"), 4, 3015}});
  page.fill(t[3], kRightShifted, kFrameEnd, {{QStringLiteral(" Heart Activity :"), 6, 3045}});
  page.fill(t[4], kLeft, kLeftEnd, {{QStringLiteral(" Number of Fetus/es :"), 5, 2505}});
  page.fill(t[4], kRightShifted, kFrameEnd,
            {{QStringLiteral(" Placenta :"), 7, 1305}, {QStringLiteral(" Grade :"), 8, 1305}});
  page.heading(QStringLiteral("FETAL BIOMETRY"), t[5], kLeft, kFrameEnd - kLeft);
  // Each measurement with its age in weeks and days; the rows line their boxes up.
  const QStringList measures{QStringLiteral(" Biparietal Diameter : "), QStringLiteral(" Abdominal Circumference :"),
                             QStringLiteral(" Femoral Length :"), QStringLiteral(" Head Circumference :")};
  // The first measurement row is laid with fill, which returns the width its caption got so that
  // the row ends at kFrameEnd. Later rows pass that width to flow, so their boxes stand under the
  // first row's boxes.
  int first = -1;
  for (int r = 0; r < 4; ++r) {
    // Three boxes per measurement: r = 0 gives 9, 10, 11 and r = 3 gives 18, 19, 20, leaving 21
    // for the epiphysis row.
    const int box = 9 + r * 3;
    const QVector<Cell> cells{
        {measures[r], box, 1305}, {QStringLiteral(" cm"), box + 1, 1305}, {QStringLiteral(" weeks"), box + 2, 1305}};
    if (first < 0) first = page.fill(t[6 + r], kLeft, kFrameEnd, cells, QStringLiteral(" days"));
    else page.flow(t[6 + r], kLeft, cells, QStringLiteral(" days"), first);
  }
  page.flow(t[10], kLeft, {{QStringLiteral(" Distal Femoral Epiphysis :"), 21, 1305}}, QStringLiteral(" cm"), first);
}

void layFetalBiometryCont(Rows& page) {
  page.heading(QStringLiteral("FETAL BIOMETRY (Cont.)"), 120, kLeft, kFrameEnd2 - kLeft);
  page.fill(450, kLeft, kLeftEnd, {{QStringLiteral(" Amniotic Fluid Volume :"), 22, 2325}});
  page.fill(450, kRight, kFrameEnd2, {{QStringLiteral(" AOG by UTZ :"), 23, 855}, {QStringLiteral(" weeks"), 24, 885}},
            QStringLiteral(" days"));
  page.fill(780, kLeft, kLeftEnd, {{QStringLiteral(" Est. Fetal Weight :"), 26, 2055}}, QStringLiteral(" gms"));
  page.fill(780, kRight, kFrameEnd2, {{QStringLiteral(" EDC by UTZ :"), 27, 3165}});
}

void layBiometricRatios(Rows& page, int top, int rightWidth) {
  page.heading(QStringLiteral("BIOMETRIC RATIOS"), top, kLeft, kFrameEnd2 - kLeft);
  page.fill(top + 330, kLeft, kLeftEnd, {{QStringLiteral(" FL/AC (20-24%) :"), 25, 2625}});
  page.fill(top + 330, kRight, kFrameEnd2, {{QStringLiteral(" CI (70-86%) :"), 29, rightWidth}});
  page.fill(top + 660, kLeft, kLeftEnd, {{QStringLiteral(" FL/BPD (71-87%) :"), 28, 2625}});
  page.fill(top + 660, kRight, kFrameEnd2, {{QStringLiteral(" HC/AC (0.93-1.11) : "), 30, rightWidth}});
}

// Indexes are passed in because the scoring form stores these boxes at 31 to 35 and the Doppler
// form at 76 down to 72. Rows sit 330 twips apart below the heading at `top`.
void layBiophysicalScoring(Rows& page, int top, int breathing, int movement, int tone, int fluidIndex, int total) {
  page.heading(QStringLiteral("BIOPHYSICAL SCORING"), top, kLeft, kFrameEnd2 - kLeft);
  page.fill(top + 330, kLeft, kLeftEnd, {{QStringLiteral(" Fetal Breathing :"), breathing, 2625}});
  page.fill(top + 330, kRight, kFrameEnd2, {{QStringLiteral(" Fetal Tone :"), tone, 2595}});
  page.fill(top + 660, kLeft, kLeftEnd, {{QStringLiteral(" Fetal Movement :"), movement, 2625}});
  page.fill(top + 660, kRight, kFrameEnd2, {{QStringLiteral(" Amni. Fluid Index :"), fluidIndex, 2595}});
  // The total has no partner on the left.
  page.fill(top + 990, kRight, kFrameEnd2, {{QStringLiteral(" Total :"), total, 2625}});  // typed, never summed
}

}  // namespace resultforms::biophysical
