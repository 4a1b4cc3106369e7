#pragma once
#include <QString>
#include <QVector>

#include "resultforms/template/FormProfile.h"

namespace resultforms::biophysical {

// One cell of a row on a result page: a caption and the box drawn right after it.
struct Cell {
  QString caption;  // may be empty: the box follows the unit of the box before it
  int box = 0;      // its index in txtResult
  int width = 0;    // of the box, in twips
};

// Draws the rows of one result page of the biophysical forms into a profile: grey caption
// cells each followed by its box (315 twips high), unit captions after a row's last box, and
// the section headings. Positions are given as the forms give them, in twips within the
// page's frame; the frame stands `frameTop` twips below the top of the page.
class PageLayout {
 public:
  PageLayout(FormProfile& profile, int page, int frameTop);

  // A row from `left` to `right`: its first caption takes the width the boxes and the other
  // captions leave, so the row's last box (or unit) ends at `right`. Gives that width.
  int fill(int top, int left, int right, const QVector<Cell>& cells, const QString& unit = {});
  // A row from `left` whose captions take their own width (the first `firstWidth` wide when
  // given, so that rows of one block line their boxes up).
  void flow(int top, int left, const QVector<Cell>& cells, const QString& unit = {}, int firstWidth = -1);
  // A centred heading, and a caption standing alone (left-aligned), each in its own cell.
  void heading(const QString& text, int top, int left, int width, int height = 315);
  void caption(const QString& text, int top, int left, int width);
  // A box without a caption at a place of its own.
  void box(int index, int top, int left, int width, const QString& label = {}, int labelWidth = 0);
  // A box nobody sees: saved, read back and cleared, never shown nor reached.
  void hiddenBox(int index, int top, int left, int width);

 private:
  ResultField field(int index, int top, int x, int width, const QString& label, int labelWidth) const;
  void row(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth);

  FormProfile& profile_;
  int page_;
  int frameTop_;
};

// The spOB result procedures with "_OB" (kind "O"; the get puts twelve other columns before
// the values from the 51st on), which three of the biophysical forms save and read with.
void useOBProcedures(FormProfile& profile);

// Sizes the window `widthTwips` wide and as tall as its header, its tallest result page and
// its buttons need, the tab strip across the window under the header.
void sizeWindow(FormProfile& profile, int widthTwips);

// The width a caption needs in the result pages' 9-point font, in twips, with a little room.
int captionWidth(const QString& text);

}  // namespace resultforms::biophysical
