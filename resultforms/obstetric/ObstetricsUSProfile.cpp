#include "resultforms/obstetric/ObstetricLayout.h"
#include "resultforms/obstetric/frmObstetricsUS.h"

namespace resultforms {

using namespace layout;
using namespace obstetric;

namespace {

// "Part &2": each measurement has its caption on a row of its own and its three boxes
// (centimetres, weeks, days) under it.
void addMeasurementUnder(FormProfile& p, int first, const QString& label, int x, int row) {
  p.texts << caption(1, label, {x, rowY(row, false), 4800, kBoxHeight});
  p.fields << measurement(first, 1, QString(), x + 180, rowY(row + 1, false), 0);
}

}  // namespace

FormProfile obstetricsUSProfile() {
  FormProfile p = laterFormBase();

  // 1. Identity: no form type opens it.
  p.identity.className = QStringLiteral("frmObstetricsUS");

  // 2. Procedure set: spOB with "_OB", kind "O" (laterFormBase).

  // 3. Result fields: 75 boxes.
  Columns c;
  c.leftLabelWidth = 2300;
  c.rightLabel = 5700;
  c.rightLabelWidth = 2100;
  const int L = c.leftLabelWidth, R = c.rightLabelWidth;
  const int half = c.rightLabel - 300;
  auto y1 = [](int r) { return rowY(r, true); };
  auto y = [](int r) { return rowY(r, false); };

  // "Part &1": the dating, then the general survey beside the biometric ratios.
  p.fields << line(0, 0, QStringLiteral(" LMP :"), {c.leftBox(), y1(0), 1500, kBoxHeight}, L)
           << weeksDays(1, 0, QStringLiteral(" AOG by LMP :"), c.rightBox(), y1(0), R)
           << line(3, 0, QStringLiteral(" OB Code :"), {c.leftBox(), y1(1), 1500, kBoxHeight}, L)
           << line(74, 0, QStringLiteral(" EDC by LMP :"), {c.rightBox(), y1(1), 1500, kBoxHeight}, R);
  p.texts << heading(0, QStringLiteral("GENERAL SURVEY"), {120, y1(2), half, kBoxHeight})
          << heading(0, QStringLiteral("BIOMETRIC RATIOS"),
                     {c.rightLabel, y1(2), c.pageWidth - 120 - c.rightLabel, kBoxHeight});
  p.fields << line(4, 0, QStringLiteral(" Presentation :"), {c.leftBox(), y1(3), 2000, kBoxHeight}, L)
           << line(5, 0, QStringLiteral(" Number of Fetus/es :"), {c.leftBox(), y1(4), 2000, kBoxHeight}, L)
           << line(6, 0, QStringLiteral(" Heart Activity :"), {c.leftBox(), y1(5), 2000, kBoxHeight}, L)
           << line(7, 0, QStringLiteral(" Placenta :"), {c.leftBox(), y1(6), 1300, kBoxHeight}, L)
           << line(8, 0, QStringLiteral(" Grade :"), {c.leftBox() + 2160, y1(6), 640, kBoxHeight}, 740);
  const QStringList ratios{QStringLiteral(" FL/AC (20-24%) :"), QStringLiteral(" FL/BPD (71-87%) :"),
                           QStringLiteral(" CI (70-86%) :"), QStringLiteral(" HC/AC (0.93-1.11) : ")};
  for (int r = 0; r < 4; ++r) p.fields << line(9 + r, 0, ratios[r], {c.rightBox(), y1(3 + r), 1500, kBoxHeight}, R);

  // "Part &2": the fetal biometry in two columns, then the fluid, the weight and the dates by
  // ultrasound.
  p.texts << heading(1, QStringLiteral("FETAL BIOMETRY"), {120, y(0), half, kBoxHeight});
  addMeasurementUnder(p, 13, QStringLiteral(" Biparietal Diameter : "), 120, 1);
  addMeasurementUnder(p, 16, QStringLiteral(" Abdominal Circumference :"), 120, 3);
  addMeasurementUnder(p, 19, QStringLiteral(" Femoral Length :"), c.rightLabel, 0);
  addMeasurementUnder(p, 22, QStringLiteral(" Head Circumference :"), c.rightLabel, 2);
  addMeasurementUnder(p, 25, QStringLiteral(" distal Femoral Epiphysis :"), c.rightLabel, 4);
  p.fields << line(28, 1, QStringLiteral(" Amniotic Fluid Volume :"), {c.leftBox(), y(6), 2000, kBoxHeight}, L)
           << weeksDays(30, 1, QStringLiteral(" AOG by UTZ :"), c.rightBox(), y(6), R)
           << line(29, 1, QStringLiteral(" Est. Fetal Weight :"), {c.leftBox(), y(7), 1500, kBoxHeight}, L,
                   QStringLiteral(" gms"))
           << line(32, 1, QStringLiteral(" EDC by UTZ :"), {c.rightBox(), y(7), 1500, kBoxHeight}, R);

  // "Part &3": the Doppler grid, four readings to a vessel (the group rows too).
  struct Vessel {
    QString name;
    int ri, pi, sd, remarks;
  };
  const Vessel grid[] = {{QStringLiteral(" MATERNAL VESSELS"), 73, 72, 46, 47},
                         {QStringLiteral("   Right Uterine Artery"), 48, 49, 50, 51},
                         {QStringLiteral("   Left Uterine Artery"), 52, 53, 54, 55},
                         {QStringLiteral(" FETAL VESSELS"), 56, 57, 58, 59},
                         {QStringLiteral("   Umbilical Artery"), 60, 61, 62, 63},
                         {QStringLiteral("   Middle Cerebral Artery"), 64, 65, 66, 67},
                         {QStringLiteral("   Thoracic Aorta"), 68, 69, 70, 71}};
  constexpr int kNameWidth = 2580, kGridBox = 2760, kReading = 1400, kRemarks = 7260;
  p.texts << heading(2, QStringLiteral("RI"), {kGridBox, y(0), kReading, kBoxHeight})
          << heading(2, QStringLiteral("PI"), {kGridBox + 1500, y(0), kReading, kBoxHeight})
          << heading(2, QStringLiteral("S/D RATIO"), {kGridBox + 3000, y(0), kReading, kBoxHeight})
          << heading(2, QStringLiteral("REMARKS"), {kRemarks, y(0), c.pageWidth - 300 - kRemarks, kBoxHeight});
  for (int r = 0; r < 7; ++r) {
    const Vessel& v = grid[r];
    p.fields << line(v.ri, 2, v.name, {kGridBox, y(1 + r), kReading, kBoxHeight}, kNameWidth)
             << line(v.pi, 2, {}, {kGridBox + 1500, y(1 + r), kReading, kBoxHeight})
             << line(v.sd, 2, {}, {kGridBox + 3000, y(1 + r), kReading, kBoxHeight})
             << line(v.remarks, 2, {}, {kRemarks, y(1 + r), c.pageWidth - 300 - kRemarks, kBoxHeight});
  }

  // "Part &4": the fetal anatomy; the extremities under their own sub-heading.
  p.texts << heading(3, QStringLiteral("FETAL BIOMETRY"), {120, y(0), c.pageWidth - 240, kBoxHeight});
  const QStringList left{QStringLiteral(" Lateral Ventricles :"), QStringLiteral(" Posterior Fossa :"),
                         QStringLiteral(" Heart 4 Chamber View : "), QStringLiteral(" Cord Insertion :"),
                         QStringLiteral(" Kidneys :"),            QStringLiteral(" Urinary Bladder :"),
                         QStringLiteral(" 3 Vessel Cord :")};
  for (int r = 0; r < 7; ++r) p.fields << line(33 + r, 3, left[r], {c.leftBox(), y(1 + r), 3000, kBoxHeight}, L);
  p.fields << line(40, 3, QStringLiteral(" Spine :"), {c.rightBox(), y(1), 2700, kBoxHeight}, R);
  p.texts << caption(3, QStringLiteral("Extremities"), {c.rightLabel, y(2), R, kBoxHeight});
  const QStringList extremities{QStringLiteral("     Upper :"), QStringLiteral("     Lower :"),
                                QStringLiteral("     Hands :"), QStringLiteral("     Feet :")};
  for (int r = 0; r < 4; ++r)
    p.fields << line(41 + r, 3, extremities[r], {c.rightBox(), y(3 + r), 2700, kBoxHeight}, R);
  p.fields << line(45, 3, QStringLiteral(" Genitalia :"), {c.rightBox(), y(7), 2700, kBoxHeight}, R);

  // The editor Textbox1 on "Remarks" holds the remarks.
  p.remarksEditor = true;
  p.remarksName = QStringLiteral("Textbox1");

  // 4. Save layout: the remarks tail (Textbox1 in the remarks place), then boxes 0 to 74: 94 values.
  p.save.tail = Tail::Remarks;
  for (int i = 0; i <= 74; ++i) p.save.values << ControlRef::text(i);

  // 5. Pages.
  p.pages = partsRemarksImpression(4);

  // 6. Enter: box 21 (the femoral length in days) goes on to the impression. The focus order
  // of the whole window: the header's controls and buttons first, then the boxes in their own
  // order, the impression and Textbox1 among them; box 74 is the last control.
  p.enter = {{21, EnterRule::Jump, 1, ControlRef::diagnosis()}};
  for (const char* name : {"txtDoctorID", "txtRadioID", "txtRadioID2", "dtpResultDate", "dtpExamDate", "optSex_0",
                           "optSex_1", "cmdPrint", "txtMname", "txtFname", "txtSname", "txtBirth", "txtAge", "cmdSave",
                           "cmdCancel", "cmdFilms", "cmdCoded", "cmdPrintVerify", "cmdSaveVerify", "tabResult",
                           "txtTelNum", "txtAddress", "optCivil_0", "optCivil_1", "optCivil_2", "optCivil_3",
                           "optCivil_4", "optCivil_5", "txtControlNum", "txtXrayNo", "txtHospNo", "txtAdmNo",
                           "txtAdmDate", "txtRoomNo", "txtTransNo", "txtTransDate", "cmdFileNum", "cmdDoctor",
                           "cmdRadio", "txtDoctor", "txtRadio", "txtTest", "cmdRadio2", "txtRadio2"})
    p.tabChain << ControlRef::named(QString::fromLatin1(name));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 24, 26, 25, 27, 28, 29, 14, 13, 23, 22, 21, 20, 17, 16, 15, 19, 18, 9, 11,
                10, 12, 30, 31, 32})
    p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::diagnosis();
  for (int i = 45; i >= 33; --i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::remarks();
  for (int i = 71; i >= 46; --i) p.tabChain << ControlRef::text(i);
  p.tabChain << ControlRef::text(72) << ControlRef::text(73) << ControlRef::text(74);

  // 7. Reports: the shared obstetric template under this form's layout, four values.
  p.savePrint = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four, {}};

  // 8. Load differences: no page is selected after the load.

  // 9. Other differences: no form-type stamp.
  p.stamp = Stamp::None;
  return p;
}

}  // namespace resultforms
