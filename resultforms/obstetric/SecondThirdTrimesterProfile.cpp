#include "resultforms/obstetric/ObstetricLayout.h"
#include "resultforms/obstetric/frm2nd3rdTrimesterUS.h"

namespace resultforms {

using namespace layout;
using namespace obstetric;

FormProfile secondThirdTrimesterProfile() {
  FormProfile p = laterFormBase();

  // 1. Identity.
  p.identity.className = QStringLiteral("frm2nd3rdTrimesterUS");
  p.identity.formTypes = {QStringLiteral("13")};

  // 2. Procedure set: spOB with "_OB", kind "O" (laterFormBase).

  // 3. Result fields: 42 boxes. "Part &1" opens with the dates by the last period.
  const Columns c;
  addDating(p, c, 41);
  addLaterTrimesterFields(p, c, 2);
  p.remarksEditor = true;

  // 4. Save layout: the remarks tail, then boxes 0 to 41: 61 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 41; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = partsRemarksImpression(3);

  // 6. Enter: the last box of each field page turns to the next page. The window's tab order
  // starts at the requesting doctor, runs through the boxes (box 41, beside the age of
  // gestation, is the very last control) and the remarks, then the rest of the window.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::text(22)},
             {30, EnterRule::Jump, 2, ControlRef::text(31)},
             {40, EnterRule::Jump, 3, ControlRef::remarks()}};
  p.tabChain << ControlRef::named(QStringLiteral("txtDoctorID"));
  for (int i = 0; i <= 22; ++i) p.tabChain << ControlRef::text(i);
  for (int i : {26, 23, 24, 27, 25, 28, 29, 30}) p.tabChain << ControlRef::text(i);
  for (int i = 31; i <= 40; ++i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::remarks() << ControlRef::named(QStringLiteral("txtRadioID"))
             << ControlRef::named(QStringLiteral("txtRadioID2")) << ControlRef::rest()
             << ControlRef::named(QStringLiteral("tabResult")) << ControlRef::named(QStringLiteral("dtpResultDate"))
             << ControlRef::named(QStringLiteral("dtpExamDate")) << ControlRef::diagnosis() << ControlRef::text(41);

  // 7. Reports: both print their own template with the request number.
  p.savePrint = {QStringLiteral("SecondandThirdTrimester.rpt"), ReportValues::One, {}};
  p.printVerify = {QStringLiteral("SecondandThirdTrimester.rpt"), ReportValues::One, {}};

  // 8. Load differences: page 1 is shown after the load.
  p.firstPageAtLoad = true;

  // 9. Other differences: none beyond laterFormBase.
  return p;
}

}  // namespace resultforms
