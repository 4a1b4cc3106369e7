// Where each registered result form shows its result and exam dates: in the row of the tabs,
// or on the top line of its first page.
#include <gtest/gtest.h>

#include "app/Registration.h"
#include "resultforms/template/Registration.h"
#include "tests/resultforms/ResultFormDriver.h"

namespace {

using namespace rf_test;
using resultforms::ResultForm;

class FormDates : public ResultFormTest {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    app::registerSubsystems();
  }
};

// The forms whose dates stand in the row of the tabs, right of the tab captions, and show with
// the first page only; every other form keeps them on its first page.
TEST_F(FormDates, StandInTheRowOfTheTabsOnTheFormsThatPutThemThere) {
  const QStringList inTabRow{QStringLiteral("frmTwin"),
                             QStringLiteral("frmFetoPlacentalDopplerVelocimetry"),
                             QStringLiteral("frmCongenitalAnomaly"),
                             QStringLiteral("frmCongenital"),
                             QStringLiteral("frmBiophysical"),
                             QStringLiteral("frmGynecologic")};
  const auto& forms = resultforms::registeredResultForms();
  for (const QString& form : inTabRow) {
    SCOPED_TRACE(form.toStdString());
    EXPECT_TRUE(forms.contains(form));
    open(form, QStringLiteral("41"), [](ResultForm& f) { expectDatesInTheRowOfTheTabs(f); });
  }
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    if (inTabRow.contains(it.key())) continue;
    SCOPED_TRACE(it.key().toStdString());
    ResultForm& f = it.value()();
    f.ensureLoaded();
    for (QWidget* date : {static_cast<QWidget*>(f.dtpResultDate), static_cast<QWidget*>(f.dtpExamDate)})
      EXPECT_TRUE(f.tabResult->widget(0)->isAncestorOf(date)) << name(date).toStdString();
  }
}

}  // namespace
