#include "resultforms/obstetric/ObstetricLayout.h"
#include "resultforms/obstetric/frmObstetricsUSold.h"

namespace resultforms {

using namespace layout;
using namespace obstetric;

FormProfile obstetricsUSoldProfile() {
  FormProfile p = laterFormBase();

  // 1. Identity: no form type opens it. The window is 9660 twips wide; it is taller than the
  // 7710 twips of its client area of old, so that the template's header and the eleven rows
  // of its first page both show.
  p.identity.className = QStringLiteral("frmObstetricsUSold");
  p.identity.sizeTwips = {9660, 8400};

  // 2. Procedure set: spOB with "_OB", kind "O" (laterFormBase).

  // 3. Result fields: 41 boxes; the first row holds the LMP, the age of gestation by it and
  // the OB code.
  Columns c;
  c.leftLabelWidth = 2600;
  c.rightLabel = 5200;
  c.rightLabelWidth = 1860;
  c.pageWidth = 9420;
  p.fields << line(0, 0, QStringLiteral(" LMP :"), {880, rowY(0, true), 1000, kBoxHeight}, 700)
           << weeksDays(1, 0, QStringLiteral(" AOG by LMP :"), 3400, rowY(0, true), 1400, 500)
           << line(3, 0, QStringLiteral(" OB Code :"), {7000, rowY(0, true), 1200, kBoxHeight}, 1000);
  addLaterTrimesterFields(p, c, 1);
  // The editor Textbox1 on "Remarks" holds the remarks.
  p.remarksEditor = true;
  p.remarksName = QStringLiteral("Textbox1");

  // 4. Save layout: the remarks tail (Textbox1 in the remarks place), then boxes 0 to 40: 60 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 40; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = partsRemarksImpression(3);

  // 6. Enter: no box has a rule of its own. The boxes close the window's tab order, in their
  // own order page by page; from box 40 the focus wraps to the requesting doctor.
  p.tabChain << ControlRef::named(QStringLiteral("txtDoctorID")) << ControlRef::rest();
  for (int i : {21, 20, 19, 14, 13, 17, 16, 15, 18, 9, 11, 10, 12, 0, 1, 2, 3, 8, 7, 6, 5, 4})
    p.tabChain << ControlRef::text(i);
  for (int i : {23, 22, 24, 30, 29, 28, 27, 25, 26}) p.tabChain << ControlRef::text(i);
  for (int i = 31; i <= 40; ++i) p.tabChain << ControlRef::text(i);

  // 7. Reports: the shared obstetric template under this form's layout, four values.
  p.savePrint = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};

  // 8. Load differences: page 1 is shown after the load.
  p.firstPageAtLoad = true;

  // 9. Other differences: no form-type stamp.
  p.stamp = Stamp::None;
  return p;
}

}  // namespace resultforms
