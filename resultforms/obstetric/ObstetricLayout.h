#pragma once
#include <QString>
#include <QVector>

#include "resultforms/template/Layout.h"

// What the obstetric family's profiles share, placed with the template's layout words: its
// procedure set and pages, and the rows of its result pages, in twips. A page holds
// rows 300 twips apart; on the first page the rows start under the two date pickers.
namespace resultforms::obstetric {

// A profile with what the family's later forms (second and third trimester, first trimester,
// the two obstetric scan forms) share beyond the template's defaults: the spOB set with "_OB"
// (spOB_LoadRequest with the request number, spOB_CheckIfWithResult with kind "O",
// spOB_GetResultWomen_OB reading box 50 on from column k + 13, spOB_SaveResultWomens_OB whose
// first value is the form type), the address and telephone boxes filled by the load, no
// section-kind rule on "&Films Used", and No at "Abandon current entry?" giving the save
// buttons back.
FormProfile laterFormBase();

// The pages "Part &1" to "Part &n" of fields, "Remarks" with the remarks editor filling it and
// "Impression" with the interpretation.
QVector<Page> partsRemarksImpression(int parts);

constexpr int kBoxHeight = 285;
constexpr int kWeeksWidth = 700;  // the unit " weeks"

// The top of row r of a page; `belowDates` on the page that carries the date pickers.
constexpr int rowY(int r, bool belowDates) { return (belowDates ? 375 : 90) + r * 300; }

// Two columns of captioned boxes: each caption starts at its x and ends 60 twips before its box.
struct Columns {
  int leftLabel = 120;
  int leftLabelWidth = 2700;
  int rightLabel = 6300;
  int rightLabelWidth = 1900;
  int pageWidth = 11160;
  int leftBox() const { return leftLabel + leftLabelWidth + 60; }
  int rightBox() const { return rightLabel + rightLabelWidth + 60; }
};

// Two boxes of one reading in weeks and days, the first with the caption.
QVector<ResultField> weeksDays(int first, int page, const QString& label, int x, int y, int labelWidth,
                               int boxWidth = 650);
// A measurement in centimetres followed by the age of gestation it gives in weeks and days:
// boxes first to first + 2 on one row, the first with the caption (none when empty).
QVector<ResultField> measurement(int first, int page, const QString& label, int x, int y, int labelWidth);
// The dating of the trimester forms on the first two rows of the first page: the LMP (box 0)
// beside the OB code (box 3), the age of gestation by the LMP (boxes 1 and 2) beside the EDC
// by the LMP (box `edcByLmp`).
void addDating(FormProfile& p, const Columns& c, int edcByLmp);

// The general survey and the fetal biometry, boxes 4 to 21 on the first page from row
// `firstRow` (its heading included).
void addSurveyAndBiometry(FormProfile& p, const Columns& c, int firstRow);
// The fetal biometry continued and the biometric ratios, boxes 22 to 30 on the second page.
void addBiometryContinued(FormProfile& p, const Columns& c);
// The fields the second-and-third-trimester form and the older obstetric form share, from the
// general survey on: the two above, then boxes 31 to 40 on the third page under its heading.
// (The feto-placental Doppler form shares the first two, the congenital anomaly form the first.)
void addLaterTrimesterFields(FormProfile& p, const Columns& c, int firstRow);

}  // namespace resultforms::obstetric
