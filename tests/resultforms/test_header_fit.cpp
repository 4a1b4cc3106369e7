// The header of every registered result form, full width or narrower, shows each box's text
// whole, in the box's own font.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/Registration.h"
#include "resultforms/template/Registration.h"
#include "resultforms/template/ResultForm.h"
#include "tests/support/ShellFixture.h"

namespace {

// What the header's boxes show for a patient and a request: the longest of the department's
// kind (a ten-digit control number, dates as shown, a file number like "F-1001").
const std::pair<const char*, const char*> kHeaderTexts[] = {
    {"txtSname", "DELA CRUZ-VILLANUEVA"},
    {"txtFname", "MARIA CLARISSA"},
    {"txtMname", "MENDOZA"},
    {"txtBirth", "11/30/1989"},
    {"txtAge", "37"},
    {"txtHospNo", "500003"},
    {"txtAdmNo", "O2605001"},
    {"txtAdmDate", "12/08/2026"},
    {"txtControlNum", "0000000001"},
    {"txtRoomNo", "WARD1"},
    {"txtTransNo", "50013"},
    {"txtTransDate", "12/09/2026"},
    {"txtXrayNo", "F-1001"},
    {"txtTest", "BIOPHYSICAL PROFILE WITH DOPPLER"},
    {"txtDoctorID", "D003"},
    {"txtDoctor", "TERESA GONZALES"},
    {"txtRadioID", "D002"},
    {"txtRadio", "CARLOS AQUINO MENDOZA"},
    {"txtRadioID2", "D001"},
    {"txtRadio2", "ELENA R. SANTIAGO"},
};

// Where a box draws its cursor after the last character of its text (the box painted first,
// which is when it scrolls a text too long for it).
int endOfText(QLineEdit* box) {
  box->end(false);
  box->grab();
  return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Whether the box shows `text` from its first character to its last: a box too narrow
// scrolls the text to keep its end in view, so the end stands further left than in a box
// wide enough for anything.
bool showsWhole(QLineEdit* box, const QString& text) {
  box->setText(text);
  const int there = endOfText(box);
  const QSize size = box->size();
  box->resize(size.width() + 2000, size.height());
  const int wide = endOfText(box);
  box->resize(size);
  return there == wide;
}

class HeaderFit : public testing_support::ShellTest {};

TEST_F(HeaderFit, EveryBoxOfEveryFormShowsItsWholeText) {
  signIn();
  app::registerSubsystems();
  const auto& forms = resultforms::registeredResultForms();
  // The full-width template and the narrower older forms are both among them.
  for (const char* name : {"frmObstetrics", "frmObstetricsUSold", "frmBiophysical", "frmTwinFirstTri"})
    ASSERT_TRUE(forms.contains(QLatin1String(name))) << name;

  for (auto it = forms.begin(); it != forms.end(); ++it) {
    resultforms::ResultForm& form = it.value()();
    form.ensureLoaded();
    const QFont windowFont = form.font();
    for (const auto& [name, text] : kHeaderTexts) {
      auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
      ASSERT_NE(box, nullptr) << it.key().toStdString() << " " << name;
      EXPECT_TRUE(showsWhole(box, QString::fromLatin1(text)))
          << it.key().toStdString() << ": " << name << " (" << box->width() << " px) cuts \"" << text << "\"";
      // At the window's font size (the file number is bold and larger on every form).
      if (box != form.txtXrayNo) {
        EXPECT_EQ(box->font().pointSizeF(), windowFont.pointSizeF()) << name;
      }
    }
    EXPECT_GT(form.txtXrayNo->font().pointSizeF(), windowFont.pointSizeF()) << it.key().toStdString();
    // Every box lies inside its group, and the groups inside the window.
    for (const auto& [name, text] : kHeaderTexts) {
      auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
      EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << it.key().toStdString() << " " << name;
      EXPECT_TRUE(form.rect().contains(box->parentWidget()->geometry())) << it.key().toStdString() << " " << name;
    }
  }
}

}  // namespace
