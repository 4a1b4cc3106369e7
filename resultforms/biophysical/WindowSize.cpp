#include "resultforms/biophysical/WindowSize.h"

#include <algorithm>

namespace resultforms::biophysical {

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
