#include "resultforms/gynecologic/Fields.h"

namespace resultforms::gynecologic {

using namespace layout;

void addUltrasoundPages(FormProfile& p, bool colourFlow) {
  const QString cm = QStringLiteral(" cm");
  const QString others = QStringLiteral(" OTHERS : ");
  constexpr int kLeft = 120, kLeftWidth = 5040, kRight = 5280, kRightWidth = 5760;
  // The second and third dimensions of a measurement lie under its widened first box: on the
  // colour-flow form Tab and Enter reach them all the same; on the ultrasound form they are
  // out of the keyboard's way.
  auto under = [colourFlow](int index, int page, QRect place) {
    return colourFlow ? coveredBox(index, page, place) : hiddenBox(index, page, place);
  };

  // Page 1, left column: the examination route, the cycle, the uterus.
  if (colourFlow) {  // one row of three
    p.fields << check(0, 0, QStringLiteral("Transvaginal"), {180, 420, 1600, 255})
             << check(1, 0, QStringLiteral("Transrectal"), {1800, 420, 1600, 255})
             << check(2, 0, QStringLiteral("Transperineal"), {3420, 420, 1700, 255});
  } else {  // two rows of two
    p.fields << check(0, 0, QStringLiteral("Transvaginal"), {180, 420, 2600, 255})
             << check(1, 0, QStringLiteral("Transrectal"), {2800, 420, 2300, 255})
             << check(2, 0, QStringLiteral("Transperineal / Doppler"), {180, 690, 2600, 255})
             << check(18, 0, QStringLiteral("Transperineal / HSSG"), {2800, 690, 2300, 255});
  }
  ResultField day = line(1, 0, QStringLiteral(" DAY :"), {2700, 1020, 960, 315}, 720, QStringLiteral(" of cycle"));
  day.unitWidth = 1000;
  p.fields << line(0, 0, QStringLiteral(" LMP :"), {900, 1020, 960, 315}, 720) << day;
  p.texts << caption(0, QStringLiteral(" UTERUS :"), {kLeft, 1395, kLeftWidth, 285});
  // The corpus is measured in one widened box; its second and third dimension lie beneath.
  p.fields << line(2, 0, QStringLiteral(" Corpus :"), {1180, 1740, 2700, 315}, 1000, cm)
           << under(21, 0, {2400, 1740, 630, 315}) << under(20, 0, {3200, 1740, 630, 315});
  p.fields << check(3, 0, QStringLiteral("Homogenous"), {180, 2100, 1740, 255})
           << check(4, 0, QStringLiteral("Anteverted"), {1950, 2100, 1620, 255})
           << check(5, 0, QStringLiteral("Midline"), {3600, 2100, 1200, 255})
           << check(6, 0, QStringLiteral("Heterogenous"), {180, 2370, 1740, 255})
           << check(7, 0, QStringLiteral("Retroverted"), {1950, 2370, 1620, 255});
  p.texts << caption(0, others, {kLeft, 2700, kLeftWidth, 285});
  p.fields << multiLine(3, 0, QString(), {kLeft, 2985, kLeftWidth, colourFlow ? 975 : 855});

  // Page 1, right column: the cervix and the endometrium.
  p.fields << line(4, 0, QStringLiteral(" CERVIX :"), {6340, 420, 3540, 315}, 1000, cm)
           << under(5, 0, {7400, 420, 630, 315}) << under(6, 0, {8300, 420, 630, 315});
  p.texts << caption(0, others, {kRight, 780, kRightWidth, 285});
  p.fields << multiLine(7, 0, QString(), {kRight, 1065, kRightWidth, 735})
           << line(8, 0, QStringLiteral(" ENDOMETRIUM :"), {6940, 1890, 2790, 315}, 1600, cm);
  const int col[] = {5320, 6570, 8070, 9495}, width[] = {1250, 1500, 1425, 1540};
  auto endometrium = [&](int index, const char* caption, int c, int y) {
    p.fields << check(index, 0, QLatin1String(caption), {col[c], y, width[c], 255});
  };
  endometrium(8, "Intact", 0, 2250);
  endometrium(9, "Hyperechoic", 1, 2250);
  endometrium(10, "Hypoechoic", 2, 2250);
  endometrium(17, "Isoechoic", 0, 2520);
  endometrium(11, "Trilaminar", 1, 2520);
  endometrium(12, "Linear", 2, 2520);
  endometrium(13, "Atrophic", 0, 2790);
  endometrium(14, "Secretory", 1, 2790);
  endometrium(15, "Mentrual", 2, 2790);
  endometrium(16, "Proliferative", 3, 2790);
  p.texts << caption(0, others, {kRight, 3120, 1000, 285});
  p.fields << multiLine(22, 0, QString(), {6340, 3120, 4020, 945});

  // Page 2: the ovaries, each measured in one widened box, and the other findings.
  p.fields << line(9, 1, QStringLiteral(" LEFT OVARY :"), {1780, 240, 2550, 315}, 1600, cm)
           << under(10, 1, {2400, 240, 630, 315}) << under(11, 1, {3300, 240, 630, 315})
           << line(18, 1, QStringLiteral("  FOLLICLE :"), {1780, 600, 2940, 315}, 1600);
  p.texts << caption(1, others, {kLeft, 960, kLeftWidth, 285});
  p.fields << multiLine(12, 1, QString(), {kLeft, 1245, kLeftWidth, 585})
           << line(13, 1, QStringLiteral(" RIGHT OVARY :"), {6940, 240, 2580, 315}, 1600, cm)
           << under(14, 1, {7900, 240, 630, 315}) << under(15, 1, {8800, 240, 630, 315})
           << line(19, 1, QStringLiteral("  FOLLICLE :"), {6940, 600, 2970, 315}, 1600);
  p.texts << caption(1, others, {kRight, 960, kRightWidth, 285});
  p.fields << multiLine(16, 1, QString(), {kRight, 1245, kRightWidth, 585});
  p.texts << caption(1, QStringLiteral(" OTHERS REMARKS :"), {kLeft, 1950, kRight + kRightWidth - kLeft, 285});
  p.fields << multiLine(17, 1, QString(), {kLeft, 2235, kRight + kRightWidth - kLeft, colourFlow ? 1215 : 1155});
}

void saveUltrasoundValues(FormProfile& p, int lastField) {
  for (int i = 0; i <= 21; ++i) p.save.values << ControlRef::text(i);
  p.save.values << ControlRef::checkString();
  for (int i = 22; i <= lastField; ++i) p.save.values << ControlRef::text(i);
}

void addMenstrualPages(FormProfile& p, const QString& thirdSection, const int (&heights)[6]) {
  constexpr int kWidth = 9090;
  // The top row: three captions of one width, each with its box right after it (no gap, or
  // the row would run past the page).
  constexpr int kCaptionWidth = 1305;
  int x = 60;
  auto cell = [&](int box, const QString& text, int width) {
    p.texts << caption(0, text, {x, 375, kCaptionWidth, 315});
    p.fields << line(box, 0, QString(), {x + kCaptionWidth, 375, width, 315});
    x += kCaptionWidth + width;
  };
  cell(0, QStringLiteral(" LMP "), 1665);
  cell(1, QStringLiteral(" G/P"), 1665);
  cell(2, QStringLiteral(" Day of Cycle"), 1935);
  // Three sections a page: a heading over a box across the page.
  auto sections = [&](int page, int firstBox, int top, const QStringList& headings, const int* h) {
    int y = top;
    for (int s = 0; s < 3; ++s) {
      p.texts << caption(page, headings[s], {120, y, kWidth, 255});
      ResultField box = multiLine(firstBox + s, page, QString(), {120, y + 255, kWidth, h[s]});
      box.onPageOnly = page > 0;  // the second page's boxes stand on the page itself, not in a frame
      p.fields << box;
      y += 255 + h[s] + 75;
    }
  };
  sections(0, 3, 735, {QStringLiteral(" I. CERVIX"), QStringLiteral(" II. UTERUS"), QStringLiteral(" III. ENDOMETRIUM")},
           heights);
  sections(1, 6, 120, {QStringLiteral(" IV. RIGHT OVARY"), QStringLiteral(" V. LEFT OVARY"), thirdSection}, heights + 3);
}

}  // namespace resultforms::gynecologic
