#include "resultforms/biophysical/PageLayout.h"

#include <algorithm>

namespace resultforms::biophysical {

namespace {
constexpr int kHeight = 315;    // every caption and box
constexpr int kBeforeBox = 60;  // a caption ends this far left of its box (the template's rule)
constexpr int kAfterBox = 45;   // the next caption begins this far right of a box
}  // namespace

// Widths of 9-point Verdana (and of the sans serif that stands in for it), in pixels at
// 96 dots to the inch, by kind of character; 15 twips to the pixel.
int captionWidth(const QString& text) {
  double px = 0;
  for (const QChar c : text) {
    if (QStringLiteral("MWmw%").contains(c)) px += 11.5;
    else if (QStringLiteral("ijlftrI").contains(c)) px += 4.6;
    else if (c.isUpper()) px += 9.0;
    else if (c.isLower()) px += 7.2;
    else if (c.isDigit()) px += 7.6;
    else px += 4.4;  // blanks and punctuation
  }
  return int(px * 15) + 30;
}

PageLayout::PageLayout(FormProfile& profile, int page, int frameTop)
    : profile_(profile), page_(page), frameTop_(frameTop) {}

ResultField PageLayout::field(int index, int top, int x, int width, const QString& label, int labelWidth) const {
  ResultField f;
  f.box = BoxKind::Line;
  f.index = index;
  f.page = page_;
  f.label = label;
  f.labelWidth = label.isEmpty() ? 0 : labelWidth;
  f.place = QRect(x, frameTop_ + top, width, kHeight);
  return f;
}

void PageLayout::row(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth) {
  int x = left;
  for (int i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const int cw = c.caption.isEmpty() ? 0 : (i == 0 && firstWidth >= 0 ? firstWidth : captionWidth(c.caption));
    const int boxX = x + cw + (c.caption.isEmpty() ? 0 : kBeforeBox);
    profile_.fields << field(c.box, top, boxX, c.width, c.caption, cw);
    x = boxX + c.width + kAfterBox;
  }
  if (!unit.isEmpty()) caption(unit, top, x, captionWidth(unit));
}

int PageLayout::fill(int top, int left, int right, const QVector<Cell>& cells, const QString& unit) {
  int taken = 0;
  for (int i = 0; i < cells.size(); ++i) {
    taken += cells[i].width + kBeforeBox;
    if (i > 0) taken += kAfterBox + (cells[i].caption.isEmpty() ? 0 : captionWidth(cells[i].caption));
  }
  if (!unit.isEmpty()) taken += kAfterBox + captionWidth(unit);
  const int first = right - left - taken;
  row(top, left, cells, unit, first);
  return first;
}

void PageLayout::flow(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth) {
  row(top, left, cells, unit, firstWidth);
}

void PageLayout::heading(const QString& text, int top, int left, int width, int height) {
  profile_.texts << PageText{page_, text, QRect(left, frameTop_ + top, width, height), CaptionLook{}, true};
}

void PageLayout::caption(const QString& text, int top, int left, int width) {
  profile_.texts << PageText{page_, text, QRect(left, frameTop_ + top, width, kHeight), CaptionLook{}, false};
}

void PageLayout::box(int index, int top, int left, int width, const QString& label, int labelWidth) {
  profile_.fields << field(index, top, left, width, label, labelWidth);
}

void PageLayout::hiddenBox(int index, int top, int left, int width) {
  ResultField f = field(index, top, left, width, {}, 0);
  f.hidden = true;
  profile_.fields << f;
}

void useOBProcedures(FormProfile& p) {
  p.procedures.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  p.procedures.loadTakesFormType = false;
  p.procedures.check = QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult");
  p.procedures.kind = QStringLiteral("O");
  p.procedures.get = QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB");
  p.procedures.save = QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB");
  p.procedures.readBackShiftFrom = 50;
}

void sizeWindow(FormProfile& p, int widthTwips) {
  constexpr int kHeaderBottom = 3720;  // the template's header ends here
  constexpr int kTabs = 420;           // the row of tab captions and the strip's borders
  constexpr int kButtons = 840;        // the button row and the status bar below the strip
  int pages = 0;
  for (const ResultField& f : p.fields)
    if (!f.hidden) pages = std::max(pages, f.place.y() + f.place.height());
  for (const PageText& t : p.texts) pages = std::max(pages, t.place.y() + t.place.height());
  const int strip = pages + 90 + kTabs;
  p.tabPlace = QRect(60, kHeaderBottom, widthTwips - 120, strip);
  p.identity.sizeTwips = QSize(widthTwips, kHeaderBottom + strip + kButtons);
}

}  // namespace resultforms::biophysical
