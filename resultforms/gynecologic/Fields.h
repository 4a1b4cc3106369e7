#pragma once
#include "resultforms/template/FormProfile.h"

// Small builders the gynecologic profiles share: the boxes, captions and headings of their
// pages, and the procedure sets of the family.
namespace resultforms::gynecologic {

// A single-line box with its caption `labelWidth` twips wide to its left and `unit` after it.
ResultField line(int index, int page, const QString& label, const QRect& place, int labelWidth,
                 const QString& unit = {});
// A multi-line box; its caption, when it has one, stands to its left like a line's.
ResultField multiLine(int index, int page, const QString& label, const QRect& place, int labelWidth = 0);
// A box that lies under another (a measurement's second and third dimension): saved, read
// back and cleared, never seen and never reached by the keyboard.
ResultField covered(int index, int page, const QRect& place);
// A finding check box with its caption.
ResultField check(int index, int page, const QString& caption, const QRect& place);
// A heading over a box or a section, left-aligned in the caption colours.
PageText heading(int page, const QString& text, const QRect& place);

// The procedure sets: spOB with "_OB" (kind "O"), spOB without a suffix (kind "T", first value
// "WC").
void useOBProcedures(FormProfile& p);
void useOBPlainProcedures(FormProfile& p);

// Pages 1 and 2 of the gynecologic ultrasound and of the colour-flow form, which carry the same
// fields, captions and finding boxes; only the route boxes at the top of page 1 differ.
void addUltrasoundPages(FormProfile& p, bool colourFlow);
// The saved order of those forms: fields 0 to 21, the check string, then field 22 on.
void saveUltrasoundValues(FormProfile& p, int lastField);

// Page 1 of the hysterosonosalpingography and the older gynecologic form: LMP, G/P and day of
// the cycle, then the cervix, the uterus and the endometrium (boxes 3 to 5, of the heights
// given); page 2 the right and left ovary and a third section (boxes 6 to 8).
void addMenstrualPages(FormProfile& p, const QString& thirdSection, const int (&heights)[6]);

}  // namespace resultforms::gynecologic
