#pragma once
#include <QString>
#include <QVector>
#include <initializer_list>

#include "resultforms/template/FormProfile.h"

// The words a profile places its result pages with, the same for every family of forms: boxes
// with their captions and units, lists, check boxes, hidden boxes, headings and captions, rows
// of captioned boxes, runs of boxes for the save order and the tab chain, and the procedure
// sets. Places are in twips on their page.
namespace resultforms::layout {

// A column of captioned boxes: the caption starts at `captionLeft` and is `captionWidth` wide;
// its box starts 60 twips after it (the template draws a caption ending 60 twips before its box).
struct Column {
  int captionLeft = 60;
  int captionWidth = 0;
  int boxLeft() const { return captionLeft + captionWidth + 60; }
};

// A single-line box at `place`, its caption `labelWidth` twips wide to its left (none when
// `label` is empty) and `unit` after it.
ResultField line(int index, int page, const QString& label, QRect place, int labelWidth = 0, const QString& unit = {});
// The same box in a column, on the row at `top`.
ResultField line(int index, int page, const QString& label, Column column, int top, int width, int height,
                 const QString& unit = {});
// A multi-line box (with a vertical scroll bar), its caption, when it has one, to its left.
ResultField multiLine(int index, int page, const QString& label, QRect place, int labelWidth = 0);
// A drop-down list that shows the code list `codeList` of the database.
ResultField list(int index, int page, const QString& label, QRect place, int labelWidth, const QString& codeList);
// A finding check box with its caption.
ResultField check(int index, int page, const QString& caption, QRect place);
// A box nobody sees (hidden, or lying under a widened box): saved, read back and cleared like
// the others, never shown and never reached by the keyboard.
ResultField hiddenBox(int index, int page, QRect place);
// A box lying under a widened box of its row: nobody sees it, but Tab and Enter reach it.
ResultField coveredBox(int index, int page, QRect place);

// A heading, centred in its cell, and a caption standing on its own, left-aligned; both in
// the captions' colours.
PageText heading(int page, const QString& text, QRect place);
PageText caption(int page, const QString& text, QRect place);

// The result boxes `indexes` in that order, the boxes `from` to `to`, every box of a profile:
// as save values or as members of a tab chain.
QVector<ControlRef> boxes(std::initializer_list<int> indexes);
QVector<ControlRef> boxRange(int from, int to);
QVector<ControlRef> allBoxes(const FormProfile& p);

// The procedure sets of the forms (see README.md, "Procedure sets").
enum class Procedures {
  RadioOB,   // spRadio_LoadRequest (form type, number), check "O", spRadio_Get/SaveResultWomen(s)_OB
  RadioBio,  // spRadio_LoadRequest, check "B", spRadio_GetResultWomen_BIO, spRadio_SaveResultWomens_Bio
  Radio,     // spRadio_LoadRequest, check "T", spRadio_GetResultWomen, spRadio_SaveResultWomens
  OBWithOB,  // spOB_LoadRequest (number), check "O", spOB_Get/SaveResultWomen(s)_OB: shift from 50
  OB         // spOB_LoadRequest, check "T", spOB_GetResultWomen, spOB_SaveResultWomens, "WC" first: shift from 30
};
void useProcedures(FormProfile& p, Procedures set);

// The width a caption needs in the result pages' 9-point font, in twips, with a little room.
int captionWidth(const QString& text);

// One cell of a row: a caption and the box drawn right after it.
struct Cell {
  QString caption;  // may be empty: the box follows the unit of the box before it
  int box = 0;      // its index in txtResult
  int width = 0;    // of the box, in twips
};

// Rows of grey caption cells, each followed by its box (315 twips high), on one page, with unit
// captions after a row's last box, as the forms give their rows: positions within the page's
// frame, which stands `frameTop` twips below the top of the page.
class Rows {
 public:
  Rows(FormProfile& profile, int page, int frameTop);

  // A row from `left` to `right`: its first caption takes the width the boxes and the other
  // captions leave, so the row's last box (or unit) ends at `right`. Gives that width.
  int fill(int top, int left, int right, const QVector<Cell>& cells, const QString& unit = {});
  // A row from `left` whose captions take their own width (the first `firstWidth` wide when
  // given, so that rows of one block line their boxes up).
  void flow(int top, int left, const QVector<Cell>& cells, const QString& unit = {}, int firstWidth = -1);
  // A heading (centred) and a caption (left-aligned), each in a cell of its own.
  void heading(const QString& text, int top, int left, int width, int height = 315);
  void caption(const QString& text, int top, int left, int width);
  // A box at a place of its own, with its caption when it has one; a box nobody sees.
  void box(int index, int top, int left, int width, const QString& label = {}, int labelWidth = 0);
  void hiddenBox(int index, int top, int left, int width);

 private:
  void row(int top, int left, const QVector<Cell>& cells, const QString& unit, int firstWidth);

  FormProfile& profile_;
  int page_;
  int frameTop_;
};

}  // namespace resultforms::layout
