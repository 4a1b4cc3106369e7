#pragma once
#include "resultforms/template/Layout.h"

// The pages the gynecologic profiles share, placed with the template's layout words.
namespace resultforms::gynecologic {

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
