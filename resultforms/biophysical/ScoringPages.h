#pragma once
#include "resultforms/biophysical/WindowSize.h"

namespace resultforms::biophysical {

using layout::Cell;
using layout::Rows;

// The halves of the scoring forms' frames: the left half from 30 twips, the right from 4680
// (4710 for "Heart Activity" and "Placenta"); the first page's frame is 30 twips wider.
inline constexpr int kLeft = 30, kLeftEnd = 4620, kRight = 4680, kRightShifted = 4710;

// "Part &1" of the two scoring forms: the dating rows, "GENERAL SURVEY" and the "FETAL
// BIOMETRY" rows in cm, weeks and days. The forms differ in their rows' tops, the box of the
// EDC by LMP, the width of the AOG days box and the height of the survey heading.
struct DatingPage {
  int tops[11];  // rows 1 to 11
  int edcBox;
  int daysWidth;
  int surveyHeadingHeight;
};
void layDatingPage(Rows& page, const DatingPage& d);

// The top of "Part &2": "FETAL BIOMETRY (Cont.)" with the fluid, the AOG and EDC by
// ultrasound and the fetal weight (rows at 120, 450 and 780).
void layFetalBiometryCont(Rows& page);
// "BIOMETRIC RATIOS" with its heading at `top` (the right half's boxes `rightWidth` wide).
void layBiometricRatios(Rows& page, int top, int rightWidth);
// "BIOPHYSICAL SCORING" with its heading at `top`: the boxes of fetal breathing, movement,
// tone, the amniotic fluid index and the typed total.
void layBiophysicalScoring(Rows& page, int top, int breathing, int movement, int tone, int fluidIndex, int total);

}  // namespace resultforms::biophysical
