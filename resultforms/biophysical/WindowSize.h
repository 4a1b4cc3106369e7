#pragma once
#include "resultforms/template/Layout.h"

namespace resultforms::biophysical {

// Sizes the window `widthTwips` wide and as tall as its header, its tallest result page and
// its buttons need, the tab strip across the window under the header.
void sizeWindow(FormProfile& profile, int widthTwips);

}  // namespace resultforms::biophysical
