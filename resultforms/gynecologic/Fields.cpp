#include "resultforms/gynecologic/Fields.h"

namespace resultforms::gynecologic {

ResultField line(int index, int page, const QString& label, const QRect& place, int labelWidth, const QString& unit) {
  ResultField f;
  f.box = BoxKind::Line;
  f.index = index;
  f.page = page;
  f.label = label;
  f.unit = unit;
  f.place = place;
  f.labelWidth = labelWidth;
  return f;
}

ResultField multiLine(int index, int page, const QString& label, const QRect& place, int labelWidth) {
  ResultField f = line(index, page, label, place, labelWidth);
  f.box = BoxKind::MultiLine;
  return f;
}

ResultField covered(int index, int page, const QRect& place) {
  ResultField f = line(index, page, QString(), place, 0);
  f.hidden = true;
  return f;
}

ResultField check(int index, int page, const QString& caption, const QRect& place) {
  ResultField f = line(index, page, caption, place, 0);
  f.box = BoxKind::Check;
  return f;
}

PageText heading(int page, const QString& text, const QRect& place) { return {page, text, place, {}, false}; }

void useOBProcedures(FormProfile& p) {
  p.procedures.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  p.procedures.check = QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult");
  p.procedures.kind = QStringLiteral("O");
  p.procedures.get = QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB");
  p.procedures.save = QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB");
  p.procedures.readBackShiftFrom = 50;
}

void useOBPlainProcedures(FormProfile& p) {
  p.procedures.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  p.procedures.check = QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult");
  p.procedures.kind = QStringLiteral("T");
  p.procedures.get = QStringLiteral("RADIOLOGY..spOB_GetResultWomen");
  p.procedures.save = QStringLiteral("RADIOLOGY..spOB_SaveResultWomens");
  p.procedures.firstValueIsFormType = false;
  p.procedures.firstValueLiteral = QStringLiteral("WC");
  p.procedures.readBackShiftFrom = 30;
}

void addUltrasoundPages(FormProfile& p, bool colourFlow) {
  const QString cm = QStringLiteral(" cm");
  const QString others = QStringLiteral(" OTHERS : ");

  // Page 1, left column: the examination route, the cycle, the uterus.
  if (colourFlow) {  // one row of three
    p.fields << check(0, 0, QStringLiteral("Transvaginal"), {180, 420, 1700, 255})
             << check(1, 0, QStringLiteral("Transrectal"), {1900, 420, 1700, 255})
             << check(2, 0, QStringLiteral("Transperineal"), {3620, 420, 1700, 255});
  } else {  // two rows of two
    p.fields << check(0, 0, QStringLiteral("Transvaginal"), {180, 420, 2300, 255})
             << check(1, 0, QStringLiteral("Transrectal"), {2580, 420, 2300, 255})
             << check(2, 0, QStringLiteral("Transperineal / Doppler"), {180, 690, 2300, 255})
             << check(18, 0, QStringLiteral("Transperineal / HSSG"), {2580, 690, 2300, 255});
  }
  p.fields << line(0, 0, QStringLiteral(" LMP :"), {900, 1020, 960, 315}, 720)
           << line(1, 0, QStringLiteral(" DAY :"), {2700, 1020, 960, 315}, 720);
  p.texts << heading(0, QStringLiteral(" of cycle"), {3705, 1020, 1000, 315})
          << heading(0, QStringLiteral(" UTERUS :"), {120, 1395, 5160, 285});
  // The corpus is measured in one widened box; its second and third dimension lie beneath.
  p.fields << line(2, 0, QStringLiteral(" Corpus :"), {1180, 1740, 2700, 315}, 1000, cm)
           << covered(21, 0, {2400, 1740, 630, 315}) << covered(20, 0, {3300, 1740, 630, 315});
  p.fields << check(3, 0, QStringLiteral("Homogenous"), {300, 2100, 1500, 255})
           << check(4, 0, QStringLiteral("Anteverted"), {1850, 2100, 1500, 255})
           << check(5, 0, QStringLiteral("Midline"), {3400, 2100, 1500, 255})
           << check(6, 0, QStringLiteral("Heterogenous"), {300, 2370, 1500, 255})
           << check(7, 0, QStringLiteral("Retroverted"), {1850, 2370, 1500, 255});
  p.texts << heading(0, others, {120, 2700, 5160, 285});
  p.fields << multiLine(3, 0, QString(), {120, 2985, 5160, colourFlow ? 975 : 855});

  // Page 1, right column: the cervix and the endometrium.
  p.fields << line(4, 0, QStringLiteral(" CERVIX :"), {6680, 420, 3540, 315}, 1100, cm)
           << covered(5, 0, {7400, 420, 630, 315}) << covered(6, 0, {8300, 420, 630, 315});
  p.texts << heading(0, others, {5520, 780, 5480, 285});
  p.fields << multiLine(7, 0, QString(), {5520, 1065, 5480, 735})
           << line(8, 0, QStringLiteral(" ENDOMETRIUM :"), {7080, 1890, 2790, 315}, 1500, cm);
  const int col[] = {5640, 6990, 8340, 9690};
  p.fields << check(8, 0, QStringLiteral("Intact"), {col[0], 2250, 1300, 255})
           << check(9, 0, QStringLiteral("Hyperechoic"), {col[1], 2250, 1300, 255})
           << check(10, 0, QStringLiteral("Hypoechoic"), {col[2], 2250, 1300, 255})
           << check(17, 0, QStringLiteral("Isoechoic"), {col[0], 2520, 1300, 255})
           << check(11, 0, QStringLiteral("Trilaminar"), {col[1], 2520, 1300, 255})
           << check(12, 0, QStringLiteral("Linear"), {col[2], 2520, 1300, 255})
           << check(13, 0, QStringLiteral("Atrophic"), {col[0], 2790, 1300, 255})
           << check(14, 0, QStringLiteral("Secretory"), {col[1], 2790, 1300, 255})
           << check(15, 0, QStringLiteral("Mentrual"), {col[2], 2790, 1300, 255})
           << check(16, 0, QStringLiteral("Proliferative"), {col[3], 2790, 1300, 255});
  p.texts << heading(0, others, {5520, 3120, 1100, 285});
  p.fields << multiLine(22, 0, QString(), {6680, 3120, 4020, 945});

  // Page 2: the ovaries, each measured in one widened box, and the other findings.
  p.fields << line(9, 1, QStringLiteral(" LEFT OVARY :"), {1680, 240, 2550, 315}, 1500, cm)
           << covered(10, 1, {2400, 240, 630, 315}) << covered(11, 1, {3300, 240, 630, 315})
           << line(18, 1, QStringLiteral("  FOLLICLE :"), {1680, 600, 2940, 315}, 1500);
  p.texts << heading(1, others, {120, 960, 5160, 285});
  p.fields << multiLine(12, 1, QString(), {120, 1245, 5160, 585})
           << line(13, 1, QStringLiteral(" RIGHT OVARY :"), {7200, 240, 2580, 315}, 1500, cm)
           << covered(14, 1, {7900, 240, 630, 315}) << covered(15, 1, {8800, 240, 630, 315})
           << line(19, 1, QStringLiteral("  FOLLICLE :"), {7200, 600, 2970, 315}, 1500);
  p.texts << heading(1, others, {5640, 960, 5360, 285});
  p.fields << multiLine(16, 1, QString(), {5640, 1245, 5360, 585});
  p.texts << heading(1, QStringLiteral(" OTHERS REMARKS :"), {120, 1950, 10880, 285});
  p.fields << multiLine(17, 1, QString(), {120, 2235, 10880, colourFlow ? 1215 : 1155});
}

void saveUltrasoundValues(FormProfile& p, int lastField) {
  for (int i = 0; i <= 21; ++i) p.save.values << ControlRef::text(i);
  p.save.values << ControlRef::checkString();
  for (int i = 22; i <= lastField; ++i) p.save.values << ControlRef::text(i);
}

void addMenstrualPages(FormProfile& p, const QString& thirdSection, const int (&heights)[6]) {
  constexpr int kWidth = 9090;
  p.fields << line(0, 0, QStringLiteral(" LMP "), {1280, 360, 1665, 315}, 1100)
           << line(1, 0, QStringLiteral(" G/P"), {4165, 360, 1665, 315}, 1100)
           << line(2, 0, QStringLiteral(" Day of Cycle"), {7050, 360, 1935, 315}, 1100);
  // Three sections a page: a heading over a box across the page.
  auto sections = [&](int page, int firstBox, int top, const QStringList& headings, const int* h) {
    int y = top;
    for (int s = 0; s < 3; ++s) {
      p.texts << heading(page, headings[s], {120, y, kWidth, 255});
      p.fields << multiLine(firstBox + s, page, QString(), {120, y + 255, kWidth, h[s]});
      y += 255 + h[s] + 75;
    }
  };
  sections(0, 3, 735, {QStringLiteral(" I. CERVIX"), QStringLiteral(" II. UTERUS"), QStringLiteral(" III. ENDOMETRIUM")},
           heights);
  sections(1, 6, 120, {QStringLiteral(" IV. RIGHT OVARY"), QStringLiteral(" V. LEFT OVARY"), thirdSection}, heights + 3);
}

}  // namespace resultforms::gynecologic
