/*
 * Builds profiles from small pieces. It makes ResultFields and PageTexts at given places, makes
 * runs of txtResult references, and fills a ProcedureSet from one of five fixed sets. Rows lays
 * out the cells of a page in rows that are 315 twips high. It measures each caption with
 * captionWidth, places each box right after its caption, and offsets every top by the frame's top.
 * Everything it makes is appended straight to the profile it was given.
 */
#include "resultforms/template/Layout.h"

namespace resultforms::layout {

namespace {
constexpr int kRowHeight = 315;  // every caption and box of a row
constexpr int kBeforeBox = 60;   // a caption ends this far left of its box
constexpr int kAfterBox = 45;    // the next caption begins this far right of a box
}  // namespace

ResultField line(int index, int page, const QString& label, QRect place, int labelWidth, const QString& unit) {
  ResultField f;
  f.box = BoxKind::Line;
  f.index = index;
  f.page = page;
  f.label = label;
  f.unit = unit;
  f.place = place;
  // A field without a label gets no label width, whatever width was passed in.
  f.labelWidth = label.isEmpty() ? 0 : labelWidth;
  return f;
}

// The box starts where the column's boxes start, and the column's caption width becomes the label
// width.
ResultField line(int index, int page, const QString& label, Column column, int top, int width, int height,
                 const QString& unit) {
  return line(index, page, label, QRect(column.boxLeft(), top, width, height), column.captionWidth, unit);
}

ResultField multiLine(int index, int page, const QString& label, QRect place, int labelWidth) {
  ResultField f = line(index, page, label, place, labelWidth);
  f.box = BoxKind::MultiLine;
  return f;
}

ResultField list(int index, int page, const QString& label, QRect place, int labelWidth, const QString& codeList) {
  ResultField f = line(index, page, label, place, labelWidth);
  f.box = BoxKind::Combo;
  f.codeList = codeList;
  return f;
}

// The caption becomes the label, which a check box shows as its own caption.
ResultField check(int index, int page, const QString& caption, QRect place) {
  ResultField f = line(index, page, caption, place);
  f.box = BoxKind::Check;
  return f;
}

ResultField hiddenBox(int index, int page, QRect place) {
  ResultField f = line(index, page, QString(), place);
  f.hidden = true;
  return f;
}

ResultField coveredBox(int index, int page, QRect place) {
  ResultField f = line(index, page, QString(), place);
  f.covered = true;
  return f;
}

// The two differ only in centring: headings are centred, captions are not.
PageText heading(int page, const QString& text, QRect place) { return {page, text, place, CaptionLook{}, true}; }
PageText caption(int page, const QString& text, QRect place) { return {page, text, place, CaptionLook{}, false}; }

QVector<ControlRef> boxes(std::initializer_list<int> indexes) {
  QVector<ControlRef> out;
  for (int i : indexes) out << ControlRef::text(i);
  return out;
}

// Both ends are included. A `from` greater than `to` gives an empty list.
QVector<ControlRef> boxRange(int from, int to) {
  QVector<ControlRef> out;
  for (int i = from; i <= to; ++i) out << ControlRef::text(i);
  return out;
}

// Covers 0 to textCount() - 1, gaps included. A profile with no text fields gives an empty list.
QVector<ControlRef> allBoxes(const FormProfile& p) { return boxRange(0, p.textCount() - 1); }

void useProcedures(FormProfile& p, Procedures set) {
  // The fields are filled in declaration order: load, loadTakesFormType, check, kind, get, save,
  // firstValueIsFormType, firstValueLiteral, readBackShiftFrom.
  ProcedureSet& s = p.procedures;
  // The names are written out whole, so that the catalogue check finds every one.
  switch (set) {
    case Procedures::RadioOB:
      s = {QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), true, QStringLiteral("RADIOLOGY..spRadio_CheckIfWithResult"),
           QStringLiteral("O"), QStringLiteral("RADIOLOGY..spRadio_GetResultWomen_OB"),
           QStringLiteral("RADIOLOGY..spRadio_SaveResultWomens_OB"), true, {}, -1};
      break;
    case Procedures::RadioBio:
      s = {QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), true, QStringLiteral("RADIOLOGY..spRadio_CheckIfWithResult"),
           QStringLiteral("B"), QStringLiteral("RADIOLOGY..spRadio_GetResultWomen_BIO"),
           QStringLiteral("RADIOLOGY..spRadio_SaveResultWomens_Bio"), true, {}, -1};
      break;
    case Procedures::Radio:
      s = {QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), true, QStringLiteral("RADIOLOGY..spRadio_CheckIfWithResult"),
           QStringLiteral("T"), QStringLiteral("RADIOLOGY..spRadio_GetResultWomen"),
           QStringLiteral("RADIOLOGY..spRadio_SaveResultWomens"), true, {}, -1};
      break;
    case Procedures::OBWithOB:
      s = {QStringLiteral("RADIOLOGY..spOB_LoadRequest"), false, QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult"),
           QStringLiteral("O"), QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB"),
           QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB"), true, {}, 50};
      break;
    case Procedures::OB:
      // Only this set sends the fixed text "WC" as its first value instead of the form type. Its
      // read-back columns shift from value 30 on.
      s = {QStringLiteral("RADIOLOGY..spOB_LoadRequest"), false, QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult"),
           QStringLiteral("T"), QStringLiteral("RADIOLOGY..spOB_GetResultWomen"),
           QStringLiteral("RADIOLOGY..spOB_SaveResultWomens"), false, QStringLiteral("WC"), 30};
      break;
  }
}

// Widths of 9-point Verdana (and of the sans serif that stands in for it), in pixels at
// 96 dots to the inch, by kind of character; 15 twips to the pixel.
int captionWidth(const QString& text) {
  double px = 0;
  for (const QChar c : text) {
    // The tests run in order, so "M" counts as wide rather than as a capital, and "I" counts as
    // narrow. For "cm": 7.2 + 11.5 = 18.7 px, times 15 is 280 twips, plus 30 gives 310.
    if (QStringLiteral("MWmw%").contains(c))
      px += 11.5;
    else if (QStringLiteral("ijlftrI").contains(c))
      px += 4.6;
    else if (c.isUpper())
      px += 9.0;
    else if (c.isLower())
      px += 7.2;
    else if (c.isDigit())
      px += 7.6;
    else
      px += 4.4;  // blanks and punctuation
  }
  // Truncates after scaling and adds 30 twips of margin, so an empty text measures 30.
  return int(px * 15) + 30;
}

// Keeps a reference to the profile, so a Rows must not outlive the profile it fills.
Rows::Rows(FormProfile& profile, int page, int frameTop) : profile_(profile), page_(page), frameTop_(frameTop) {}

void Rows::row(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth) {
  int x = left;
  for (int i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    // A cell without a caption takes no caption width and no 60-twip gap, so its box starts right
    // at x.
    const int cw = c.caption.isEmpty() ? 0 : (i == 0 && firstWidth >= 0 ? firstWidth : captionWidth(c.caption));
    const int boxX = x + cw + (c.caption.isEmpty() ? 0 : kBeforeBox);
    profile_.fields << line(c.box, page_, c.caption, QRect(boxX, frameTop_ + top, c.width, kRowHeight), cw);
    // Worked example: left 120 and caption "Age" (381 twips) put the box at 561. A 600-twip box
    // then moves x to 1206, where the next caption or the unit begins.
    x = boxX + c.width + kAfterBox;
  }
  if (!unit.isEmpty()) caption(unit, top, x, captionWidth(unit));
}

// Works out the first caption's width so that the row ends at `right`. The example is one 600-twip
// cell from 0 to 3000 with the unit "cm". The cell takes 600 + 60 and the unit takes 45 + 310, so
// 1015 is taken. The first caption gets 1985, and the unit ends at 3000.
int Rows::fill(int top, int left, int right, const QVector<Cell>& cells, const QString& unit) {
  int taken = 0;
  for (int i = 0; i < cells.size(); ++i) {
    taken += cells[i].width + kBeforeBox;
    if (i > 0) taken += kAfterBox + (cells[i].caption.isEmpty() ? 0 : captionWidth(cells[i].caption));
  }
  if (!unit.isEmpty()) taken += kAfterBox + captionWidth(unit);
  // The width is returned so callers can reuse it. It is negative when the cells alone are wider
  // than the span.
  const int first = right - left - taken;
  row(top, left, cells, unit, first);
  return first;
}

void Rows::flow(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth) {
  row(top, left, cells, unit, firstWidth);
}

void Rows::heading(const QString& text, int top, int left, int width, int height) {
  profile_.texts << layout::heading(page_, text, QRect(left, frameTop_ + top, width, height));
}

// A caption is always one row high.
void Rows::caption(const QString& text, int top, int left, int width) {
  profile_.texts << layout::caption(page_, text, QRect(left, frameTop_ + top, width, kRowHeight));
}

void Rows::box(int index, int top, int left, int width, const QString& label, int labelWidth) {
  profile_.fields << line(index, page_, label, QRect(left, frameTop_ + top, width, kRowHeight), labelWidth);
}

void Rows::hiddenBox(int index, int top, int left, int width) {
  profile_.fields << layout::hiddenBox(index, page_, QRect(left, frameTop_ + top, width, kRowHeight));
}

}  // namespace resultforms::layout
