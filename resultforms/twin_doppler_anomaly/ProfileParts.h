#pragma once
#include <initializer_list>

#include "resultforms/template/FormProfile.h"

// Building blocks of the profiles of the twin, Doppler and anomaly forms.
namespace resultforms::parts {

// A column of captions and boxes on a result page, in twips: the caption starts at
// `captionLeft` and is `captionWidth` wide; its box starts 60 twips after it.
struct Column {
  int captionLeft = 60;
  int captionWidth = 0;
  int boxLeft() const { return captionLeft + captionWidth + 60; }
};

// A single-line result box under `label` in `column`, `width` wide, on row `top`.
ResultField line(int index, int page, const QString& label, Column column, int top, int width, int height,
                 const QString& unit = {});
// A single-line result box at `place` with no caption of its own.
ResultField bare(int index, int page, QRect place, const QString& unit = {});

// A heading across a page (or a column head over a column of boxes).
PageText heading(int page, const QString& text, QRect place, bool centred = false);

// The result boxes `indexes`, in that order, as tab-chain members.
QVector<ControlRef> boxes(std::initializer_list<int> indexes);
// The result boxes `from` to `to`, in index order.
QVector<ControlRef> boxRange(int from, int to);

// Every result box in index order as the save order.
QVector<ControlRef> allBoxes(const FormProfile& p);

// The top of row `row` (from 0) of rows `pitch` twips apart, the first at `first`.
inline int rowTop(int row, int first, int pitch) { return first + row * pitch; }

// The spOB procedure sets of the family: with _OB (kind "O", the form type first, the 50-column
// shift of its get), or without suffix (kind "T", "WC" first, the 30-column shift).
enum class SpOb { WithOb, WithoutSuffix };
void spObSet(ProcedureSet& ps, SpOb set);

}  // namespace resultforms::parts
