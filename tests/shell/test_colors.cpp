/*
 * Checks how stored colour settings become the back, band and other colours, how the main window
 * and the colour window use them, and also tests the elapsed-time formatter and the section
 * chooser's keyboard handling. The Colors fixture points QSettings at a temporary folder, so each
 * test starts with no stored colours and the defaults apply. Colours are stored as decimal text
 * with red in the low byte: 255 reads back as red, 65280 as green and 16711680 as blue. Modal
 * dialogs are answered through the fixture's script, which also records which modals were shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ui/Settings.h"
#include "shell/ColorScheme.h"
#include "shell/ElapseTimer.h"
#include "shell/Globals.h"
#include "shell/frmColorScheme.h"
#include "ui_frmColorScheme.h"
#include "shell/frmIntro.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

// Each test keeps its settings in a folder of its own.
class Colors : public ShellTest {
 protected:
  // Both the native and the INI user-scope paths go to the temporary folder, so whichever format
  // ui::saveSetting uses, the values land there and vanish with the folder.
  void SetUp() override {
    ShellTest::SetUp();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  }
  // Writes the raw text of a colour key without going through the colour window, so a test can
  // store values the window would never save, such as unreadable text.
  static void store(const char* key, const QString& text) {
    ui::saveSetting(QStringLiteral("KarvexColor"), QStringLiteral("FormColor"), QLatin1String(key), text);
  }
  static QString stored(const char* key) {
    return ui::getSetting(QStringLiteral("KarvexColor"), QStringLiteral("FormColor"), QLatin1String(key)).toString();
  }
  // The tests read colours from the Window role of a widget's palette, which is the role that
  // apply and the previews set.
  static QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
  QTemporaryDir settings;
};

TEST_F(Colors, DefaultsAndStoredValues) {
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  EXPECT_EQ(ColorScheme::backColor(), buttonFace);
  EXPECT_EQ(ColorScheme::bandColor(), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(ColorScheme::otherColor(), QColor(0xE0, 0xE0, 0xE0));
  // The band value is not a number, so it reads back as black rather than as its default, as the
  // band check below shows.
  store("BackColor", QStringLiteral("255"));
  store("BandColor", QStringLiteral("not a colour"));
  store("OtherColor", QStringLiteral("16711680"));
  EXPECT_EQ(ColorScheme::backColor(), QColor(Qt::red));
  EXPECT_EQ(ColorScheme::bandColor(), QColor(Qt::black));
  EXPECT_EQ(ColorScheme::otherColor(), QColor(Qt::blue));
  // With this value stored, the back colour follows the button face again; the colour window saves
  // the same text for an unchanged back swatch.
  store("BackColor", QStringLiteral("-2147483633"));
  EXPECT_EQ(ColorScheme::backColor(), buttonFace);

  QWidget window, band, title;
  // apply paints the first widget with the back colour, the second with the band colour, and the
  // third's text with the other colour.
  ColorScheme::apply(&window, &band, &title);
  EXPECT_EQ(background(&window), buttonFace);
  EXPECT_EQ(background(&band), QColor(Qt::black));
  EXPECT_EQ(title.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(Colors, TheMainWindowTintsItsWorkAreaOnActivation) {
  frmMain& m = frmMain::instance();
  store("BackColor", QStringLiteral("65280"));
  store("BandColor", QStringLiteral("255"));
  QEvent activate(QEvent::ActivationChange);
  m.show();
  QApplication::setActiveWindow(&m);
  // The work area is tinted while the window handles the activation change, so colours stored
  // before the event take effect.
  QApplication::sendEvent(&m, &activate);
  EXPECT_EQ(background(m.ui->Picture2), QColor(Qt::green));
  EXPECT_NE(background(m.ui->pctMainMenu), QColor(Qt::red)) << "the main window applies only the background colour";
  m.hide();
}

TEST_F(Colors, TheColourWindowPicksPreviewsAndApplies) {
  store("BandColor", QStringLiteral("255"));
  frmColorScheme& w = frmColorScheme::instance();
  w.ensureLoaded();
  // Loading fills each swatch from storage: back has no stored value and shows the default, while
  // band shows the stored 255 and is painted red.
  EXPECT_EQ(frmColorScheme::swatchValue(w.ui->lblBackColor), ColorScheme::kBackColorDefault);
  EXPECT_EQ(frmColorScheme::swatchValue(w.ui->lblBandColor), 255);
  EXPECT_EQ(background(w.ui->lblBandColor), QColor(Qt::red));

  // A cancelled dialog changes nothing; a chosen colour is previewed.
  w.pickColor(w.ui->lblOther);
  script->onModal(QStringLiteral("dlgColor"), [](QDialog* d) {
    static_cast<QColorDialog*>(d)->setCurrentColor(QColor(0x10, 0x20, 0x30));
    d->accept();
    return int(QDialog::Accepted);
  });
  // The scripted dialog picks red 0x10, green 0x20 and blue 0x30, which the swatch keeps as
  // 0x302010 with red in the low byte; Label1 previews it.
  w.pickColor(w.ui->lblBandColor);
  EXPECT_EQ(frmColorScheme::swatchValue(w.ui->lblBandColor), 0x302010);
  EXPECT_EQ(background(w.ui->Label1), QColor(0x10, 0x20, 0x30));
  // Apply writes all three swatches, including the untouched ones, so the other colour's default
  // 0xE0E0E0 is saved as 14737632; then the window unloads.
  w.cmdApply_Click();
  EXPECT_EQ(stored("BackColor"), QStringLiteral("-2147483633"));
  EXPECT_EQ(stored("BandColor"), QString::number(0x302010));
  EXPECT_EQ(stored("OtherColor"), QStringLiteral("14737632"));
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(Colors, CloseLosesThePreviews) {
  frmColorScheme& w = frmColorScheme::instance();
  w.ensureLoaded();
  // The handler returns Accepted without calling accept, and the pick is still taken, so the
  // returned code alone decides.
  script->onModal(QStringLiteral("dlgColor"), [](QDialog* d) {
    static_cast<QColorDialog*>(d)->setCurrentColor(Qt::yellow);
    return int(QDialog::Accepted);
  });
  w.pickColor(w.ui->lblBackColor);
  EXPECT_EQ(background(&w), QColor(Qt::yellow));
  // Close saves nothing and unloads, so the next load shows the default again.
  w.cmdClose_Click();
  EXPECT_TRUE(stored("BackColor").isEmpty());
  w.ensureLoaded();
  EXPECT_EQ(frmColorScheme::swatchValue(w.ui->lblBackColor), ColorScheme::kBackColorDefault);
}

TEST(ElapsedTime, FormatsSecondsInEachMode) {
  struct Case {
    qint32 seconds, mode;
    const char* text;
  };
  // Mode 1 gives the seconds within the minute (75 gives 15), mode 3 whole hours, and mode 4
  // hours, minutes and seconds, dropping leading parts while they are zero; modes outside 1 to 4
  // give empty text, and negative seconds keep their sign.
  const Case cases[] = {{7, 1, "07"},       {75, 1, "15"},     {7, 4, "07"},     {307, 4, "5 min 07"},
                        {3907, 4, "1 hr 5 min 07"}, {3600, 2, "00"}, {3600, 3, "1"}, {3600, 4, "1 hr 0 min 00"},
                        {59 * 60, 2, "59"}, {75 * 60, 2, "75"}, {7, 5, ""},       {7, 0, ""},
                        {-5, 1, "-05"}};
  for (const Case& c : cases)
    EXPECT_EQ(ElapseTimer::FormatSeconds(c.seconds, c.mode), QLatin1String(c.text)) << c.seconds << " mode " << c.mode;
}

TEST(ElapsedTime, MeasuresFromAStartThatIsADate) {
  const ElapseTimer t;
  const QDateTime now(QDate(2026, 12, 12), QTime(10, 5, 7));
  // The fixed now is passed in, so the result does not depend on the clock: from nine o'clock to
  // 10:05:07 is 1 hr 5 min 07.
  EXPECT_EQ(t.Elapsed(QDateTime(QDate(2026, 12, 12), QTime(9, 0, 0)), 4, now), QStringLiteral("1 hr 5 min 07"));
  // A date string with no time counts from midnight, so by the same now ten whole hours have
  // passed in mode 3.
  EXPECT_EQ(t.Elapsed(QStringLiteral("12/12/2026"), 3, now), QStringLiteral("10"));
  for (int mode = 1; mode <= 4; ++mode) {
    // In every mode, text that is not a date and a null start both give empty text.
    EXPECT_EQ(t.Elapsed(QStringLiteral("not a date"), mode, now), QString());
    EXPECT_EQ(t.Elapsed(QVariant(), mode, now), QString());
  }
}

TEST_F(Colors, TheSectionChooserFollowsTheKeyboard) {
  clsCurrentUser::setConnectionFactory([this] { return std::shared_ptr<db::Connection>(db->rec); });
  frmIntro& w = frmIntro::instance();
  w.ensureLoaded();
  auto key = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  };
  auto underlined = [&] {
    QList<int> on;
    for (int i = 0; i < w.lblMenu.size(); ++i)
      if (w.lblMenu[i]->font().underline()) on << i;
    return on;
  };
  // On load the first item is selected and underlined; the keyboard selection wraps at both ends.
  EXPECT_EQ(underlined(), QList<int>{0});
  key(Qt::Key_Up);
  EXPECT_EQ(w.selectedIndex(), 3) << "up from the first item selects exit";
  key(Qt::Key_Down);
  EXPECT_EQ(w.selectedIndex(), 0);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(underlined(), QList<int>{2});
  // Hovering over CT underlines it but Enter chooses the keyboard selection (ultrasound).
  QEvent enter(QEvent::Enter);
  // Entering a label moves only the underline; the selected index stays 2.
  QApplication::sendEvent(w.lblMenu[0], &enter);
  EXPECT_EQ(underlined(), QList<int>{0});
  EXPECT_EQ(w.selectedIndex(), 2);
  key(Qt::Key_Return);  // the main window's start-up runs; its log-in is cancelled here
  EXPECT_EQ(Globals::gstrDeptCode, QStringLiteral("13"));
  EXPECT_EQ(Globals::gstrSectionKind, QStringLiteral("ULTRA"));
  EXPECT_EQ(Globals::gstrFormType, QStringLiteral("3"));
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmLogin")));
  // Choosing index 3, exit, unloads the chooser.
  w.choose(3);
  EXPECT_FALSE(w.isLoaded());
}

}  // namespace
