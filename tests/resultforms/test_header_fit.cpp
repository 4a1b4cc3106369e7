// The header of every registered result form, full width or narrower, shows each box's text
// whole, in the box's own font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "app/Registration.h"
#include "resultforms/template/Registration.h"
#include "resultforms/template/ResultForm.h"
#include "tests/support/ShellFixture.h"

namespace {

// What the header's boxes show for a patient and a request: the longest of the department's
// kind (a ten-digit control number, dates as shown, a file number like "OB-0001").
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
    {"txtXrayNo", "OB-0001"},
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

// The width a caption's text takes in its own font (an access key's "&" is not drawn, "&&"
// draws one).
int textWidth(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }
QString shown(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// Whether a control shows on its window: itself and its parents shown, a page of the result
// tabs counting as shown.
bool shownOn(const QWidget* w, const QWidget* window) {
  for (; w && w != window; w = w->parentWidget()) {
    if (w->isHidden() && !qobject_cast<const QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      return false;
  }
  return true;
}

// Every caption of every form (the header's, the result pages' captions, units and headings,
// the option and check boxes, the buttons and the page tabs) shows its whole text: the text in
// the control's own font is no wider than the room the control gives it.
TEST_F(HeaderFit, EveryCaptionOfEveryFormShowsItsWholeText) {
  signIn();
  app::registerSubsystems();
  const auto& forms = resultforms::registeredResultForms();
  ASSERT_GE(forms.size(), 20);
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    const std::string form = it.key().toStdString();
    resultforms::ResultForm& f = it.value()();
    f.ensureLoaded();
    int checked = 0;
    for (QLabel* l : f.findChildren<QLabel*>()) {
      if (l->text().isEmpty() || !l->pixmap().isNull() || !shownOn(l, &f)) continue;
      ++checked;
      EXPECT_LE(textWidth(l, l->text()), l->contentsRect().width())
          << form << ": the caption \"" << l->text().toStdString() << "\" (" << l->width() << " px, needs "
          << textWidth(l, l->text()) << ")";
    }
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
      if (b->text().isEmpty() || !shownOn(b, &f)) continue;
      ++checked;
      const std::string caption = b->text().toStdString();
      if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) {
        EXPECT_LE(b->sizeHint().width(), b->width())
            << form << ": \"" << caption << "\" (" << b->width() << " px, needs " << b->sizeHint().width() << ")";
      } else {
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_LE(textWidth(b, shown(b->text())) + margin, b->width())
            << form << ": the button \"" << caption << "\" (" << b->width() << " px)";
      }
    }
    QTabBar* tabs = f.tabResult->tabBar();
    if (!tabs->isHidden()) {
      for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(textWidth(tabs, shown(tabs->tabText(i))), tabs->tabRect(i).width())
            << form << ": the page tab \"" << tabs->tabText(i).toStdString() << "\"";
      EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), f.tabResult->width()) << form << ": the page tabs run out of the strip";
    }
    EXPECT_GT(checked, 40) << form;
  }
}

}  // namespace
