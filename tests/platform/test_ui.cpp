#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/Clickable.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LineBox.h"
#include "platform/ui/WaitCursor.h"
#include "tests/support/UiScript.h"
#include "tests/support/WindowDriver.h"

namespace {

TEST(Ui, TwipsToPixels) {
  EXPECT_EQ(ui::tw(15), 1);
  EXPECT_EQ(ui::tw(4635), 309);
  EXPECT_EQ(ui::tw(0), 0);
}

TEST(Ui, MessagesAreScriptedAndTakeTheAppTitle) {
  testing_support::UiScript s;
  s.answer(QMessageBox::Yes);
  EXPECT_TRUE(ui::askYesNo(QStringLiteral("Sure?")));
  EXPECT_EQ(ui::msg(QStringLiteral("Again?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question), QMessageBox::No);
  ui::warn(QStringLiteral("Careful"), QStringLiteral("Message"));
  ASSERT_EQ(s.messages.size(), 3);
  EXPECT_EQ(s.messages[0].title, ui::appTitle());
  EXPECT_EQ(s.messages[2].title, QStringLiteral("Message"));
  EXPECT_EQ(s.messages[2].icon, ui::Icon::Exclamation);
}

// Enter presses the box's default button: the one named, or the box's own choice.
TEST(Ui, EnterPressesTheMessageBoxsDefaultButton) {
  const struct {
    QMessageBox::StandardButton named, pressed;
  } cases[] = {{QMessageBox::No, QMessageBox::No}, {QMessageBox::NoButton, QMessageBox::Yes}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.named));
    // The real box, answered by Enter as soon as it shows.
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ui::msg(QStringLiteral("Sure?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::None, {}, c.named),
              c.pressed);
  }
}

// A shown, active window with two boxes, the focus in the first.
struct TwoBoxes {
  QWidget w;
  QLineEdit* a = new QLineEdit(&w);
  QLineEdit* b = new QLineEdit(&w);
  void show() {
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(a);
    lay->addWidget(b);
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus();
  }
};

TEST(Ui, KeyFiltersTranslateTypedText) {
  TwoBoxes t;
  QLineEdit *a = t.a, *b = t.b;
  ui::upperCase(a);
  ui::apostropheToBacktick(a);
  ui::enterMovesOn(a);
  ui::allowOnly(b, QStringLiteral("0123456789.+"));
  t.show();
  QTest::keyClicks(a, QStringLiteral("o'neil"));
  EXPECT_EQ(a->text(), QStringLiteral("O`NEIL"));
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_EQ(t.w.focusWidget(), b);
  QTest::keyClicks(b, QStringLiteral("1a2.5+x"));
  EXPECT_EQ(b->text(), QStringLiteral("12.5+"));
}

// An Alt chord is a button's key: it types nothing into any box of the program's windows, also
// when no button takes it. AltGr still types its character, whether the keyboard reports it as
// Ctrl+Alt or (X11) as a group switch, and an open menu still takes the letters of its items.
TEST(Ui, AnAltChordTypesNothing) {
  ui::Dialog w;  // every window of the program asks for it
  auto* code = new QLineEdit(&w);
  ui::upperCase(code);
  auto* notes = new QPlainTextEdit(&w);
  auto* save = new QPushButton(QStringLiteral("&Save"), &w);
  auto* print = new QPushButton(QStringLiteral("Save/&Print"), &w);
  print->setEnabled(false);
  int saves = 0;
  QObject::connect(save, &QPushButton::pressed, [&saves] { ++saves; });
  auto* lay = new QVBoxLayout(&w);
  for (QWidget* c : std::initializer_list<QWidget*>{code, notes, save, print}) lay->addWidget(c);
  testing_support::showActive(&w);
  const auto textOf = [](QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
  };
  const struct {
    const char* name;
    QWidget* box;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    int saves;
  } cases[] = {
      {"Alt+P, its button disabled", code, Qt::Key_P, "p", Qt::AltModifier, "", 0},
      {"Alt+Shift+P", code, Qt::Key_P, "P", Qt::AltModifier | Qt::ShiftModifier, "", 0},
      {"Alt+X, no button's", notes, Qt::Key_X, "x", Qt::AltModifier, "", 0},
      {"Alt+S", code, Qt::Key_S, "s", Qt::AltModifier, "", 1},
      {"AltGr+Q as Ctrl+Alt", code, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier, "@", 0},
      {"AltGr+Q as a group switch", notes, Qt::Key_Q, "@", Qt::GroupSwitchModifier, "@", 0},
      {"a letter", code, Qt::Key_A, "a", Qt::NoModifier, "A", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    code->clear();
    notes->clear();
    c.box->setFocus();
    saves = 0;
    QTest::sendKeyEvent(QTest::Click, c.box, c.key, QLatin1String(c.text), c.modifiers);
    EXPECT_EQ(textOf(c.box), QLatin1String(c.typed));
    EXPECT_EQ(saves, c.saves);
    (void)QTest::qWaitFor([&] { return !save->isDown(); });
  }

  QMenu menu(&w);
  bool opened = false;
  QObject::connect(menu.addAction(QStringLiteral("&Open")), &QAction::triggered, [&opened] { opened = true; });
  menu.popup(w.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  QTest::keyClick(&menu, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(opened);
}

// A way the user adds text to a line box.
struct Way {
  const char* name;
  std::function<void(ui::LineBox&, const QString&)> add;
};

// Adds text to a line box whose typing limit is 10, after the program put a text in (a longer
// one too), each way in turn; `overSelection`: the way replaces a selection (a drop or the
// middle button's paste goes in where the mouse is, and the selection stays).
void expectTheLimitHolds(const QList<Way>& ways, bool overSelection) {
  struct Case {
    QString put;  // by the program
    bool selectAll;
    QString added, left;
  };
  QList<Case> cases{
      {QStringLiteral("ABCDEF"), false, QStringLiteral("GHIJ"), QStringLiteral("ABCDEFGHIJ")},
      {QStringLiteral("ABCDEFGHIJ"), false, QStringLiteral("K"), QStringLiteral("ABCDEFGHIJ")},
      {QStringLiteral("F-1001-2026A"), false, QStringLiteral("X"), QStringLiteral("F-1001-2026A")},
  };
  if (overSelection) cases << Case{QStringLiteral("F-1001-2026A"), true, QStringLiteral("XY"), QStringLiteral("XY")};
  for (const Way& way : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + " after " + c.put.toStdString());
      ui::LineBox box;
      box.setTypingLimit(10);
      box.resize(300, box.sizeHint().height());
      box.show();
      box.setText(c.put);
      EXPECT_EQ(box.text(), c.put);
      if (c.selectAll) box.selectAll();
      way.add(box, c.added);
      EXPECT_EQ(box.text(), c.left);
    }
  }
}

// Where a mouse puts text at the end of the box: past the text, which is shorter than the box.
QPoint endOf(ui::LineBox& b) {
  const QPoint at(b.width() - 5, b.height() / 2);
  EXPECT_EQ(b.cursorPositionAt(at), b.text().size());
  return at;
}

// A line box holds whatever the program puts in, however long; its typing limit bounds what
// the user adds, whichever way, and never cuts what the program put in.
TEST(Ui, ALineBoxHoldsWhatTheProgramPutsAndLimitsOnlyTheUser) {
  const QString longText = QStringLiteral("0123456789").repeated(4000);
  ui::LineBox unlimited;
  unlimited.setText(longText);
  EXPECT_TRUE(unlimited.text() == longText) << unlimited.text().size();
  QTest::keyClicks(&unlimited, QStringLiteral("X"));
  EXPECT_EQ(unlimited.text().size(), longText.size() + 1);

  expectTheLimitHolds(
      {
          {"typed", [](ui::LineBox& b, const QString& t) { QTest::keyClicks(&b, t); }},
          {"pasted by the keyboard",
           [](ui::LineBox& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
           }},
          {"pasted from the box's menu",
           [](ui::LineBox& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), b.mapToGlobal(QPoint(2, 2)));
             QCoreApplication::sendEvent(&b, &e);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             const QList<QAction*> actions = menu->actions();
             auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
               return a->text().startsWith(QStringLiteral("&Paste"));
             });
             ASSERT_NE(paste, actions.end());
             (*paste)->trigger();
             menu->close();
           }},
          {"from an input method",
           [](ui::LineBox& b, const QString& t) {
             QInputMethodEvent e;
             e.setCommitString(t);
             QCoreApplication::sendEvent(&b, &e);
           }},
      },
      true);

  // Undo takes the user back to the longer text the program put in, and no further.
  ui::LineBox box;
  box.setTypingLimit(10);
  box.setText(QStringLiteral("F-1001-2026A"));
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), QStringLiteral("F-1001-2026"));
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.text(), QStringLiteral("F-1001-2026A"));
  QTest::keyClicks(&box, QStringLiteral("XY"));
  EXPECT_EQ(box.text(), QStringLiteral("F-1001-2026A"));
}

// Text dragged in with the mouse and dropped at the end of the box is the user's too.
TEST(Ui, ALineBoxLimitsTextDroppedIntoIt) {
  expectTheLimitHolds({{"dropped",
                        [](ui::LineBox& b, const QString& t) {
                          QMimeData data;
                          data.setText(t);
                          const QPoint at = endOf(b);
                          QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                          QCoreApplication::sendEvent(&b, &enter);
                          ASSERT_TRUE(enter.isAccepted());
                          QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                          QCoreApplication::sendEvent(&b, &drop);
                        }}},
                      false);
}

// The middle button pastes the selection (what was last selected anywhere), where the platform
// has one: under X11. The test runs again under a virtual X server (see tests/CMakeLists.txt).
TEST(Ui, ALineBoxLimitsTheMiddleButtonsPaste) {
  if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no selection clipboard on this platform";
  expectTheLimitHolds({{"pasted with the middle button",
                        [](ui::LineBox& b, const QString& t) {
                          QGuiApplication::clipboard()->setText(t, QClipboard::Selection);
                          QTest::mouseClick(&b, Qt::MiddleButton, {}, endOf(b));
                        }}},
                      false);
}

TEST(Ui, SearchBoxSearchesOnEnterAndGoesDownToTheList) {
  TwoBoxes t;
  QLineEdit *box = t.a, *list = t.b;
  QStringList steps;
  ui::searchBox(box, [&] { steps << QStringLiteral("search ") + box->text(); }, list,
                [&] { steps << QStringLiteral("to list, focus on list: %1").arg(list->hasFocus()); });
  t.show();
  QTest::keyClicks(box, QStringLiteral("dela"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Enter);
  EXPECT_EQ(box->text(), QStringLiteral("DELA"));
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(steps, (QStringList{"search DELA", "search DELA", "to list, focus on list: 0"}));
  EXPECT_EQ(t.w.focusWidget(), list);
}

// The hourglass stack: a released cursor is not taken away twice, so an outer step keeps
// its own hourglass after an inner one released early and then ended.
// A label used as a button, and a key handler, act only while their control is enabled: Qt
// hands a disabled widget's mouse events to its event filters all the same.
TEST(Ui, ADisabledControlIgnoresItsClicksAndKeys) {
  enum class Off { No, Itself, Parent };
  for (const Off off : {Off::No, Off::Itself, Off::Parent}) {
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* picture = new QLabel(QStringLiteral("picture"), panel);
    picture->resize(60, 20);
    auto* box = new QLineEdit(panel);
    QStringList ran;
    ui::onClick(picture, [&] { ran << QStringLiteral("click"); });
    ui::onDoubleClick(picture, [&] { ran << QStringLiteral("double-click"); });
    ui::onKey(box, [&](QKeyEvent*) {
      ran << QStringLiteral("key");
      return true;
    });
    if (off == Off::Itself) {
      picture->setEnabled(false);
      box->setEnabled(false);
    } else if (off == Off::Parent) {
      panel->setEnabled(false);
    }
    window.show();
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::mouseDClick(picture, Qt::LeftButton);
    QTest::mouseClick(picture, Qt::RightButton);
    QTest::keyClick(box, Qt::Key_Return);
    if (off == Off::No)
      EXPECT_EQ(ran, (QStringList{"click", "double-click", "key"}));
    else
      EXPECT_TRUE(ran.isEmpty()) << "disabled " << (off == Off::Itself ? "itself" : "by its panel") << ": "
                                 << qPrintable(ran.join(QLatin1Char(',')));
  }
}

TEST(Ui, WaitCursorReleasesOnceAndResumes) {
  auto shape = [] {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
  };
  {
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));  // an outer step's pointer
    {
      ui::WaitCursor wait;
      EXPECT_EQ(shape(), Qt::WaitCursor);
      wait.release();
      EXPECT_EQ(shape(), Qt::CrossCursor);
      wait.release();
      EXPECT_EQ(shape(), Qt::CrossCursor);
      wait.resume();
      wait.resume();
      EXPECT_EQ(shape(), Qt::WaitCursor);
      wait.release();
    }
    EXPECT_EQ(shape(), Qt::CrossCursor);
    {
      ui::WaitCursor wait;
    }
    EXPECT_EQ(shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class frmProbe : public ui::Dialog, public ui::SingleInstance<frmProbe> {
 public:
  int loads = 0, unloads = 0;
  bool refuseUnload = false;
  QString kept;

 protected:
  void formLoad() override { ++loads; }
  bool queryUnload() override { return !refuseUnload; }
  void formUnload() override { ++unloads; }
};

TEST(Ui, SingleInstanceWindowsLoadOnceUntilUnloaded) {
  testing_support::UiScript s;
  s.onModal(QString(), [](QDialog* d) {
    static_cast<frmProbe*>(d)->unload();
    return int(QDialog::Rejected);
  });
  frmProbe& f = frmProbe::instance();
  EXPECT_EQ(&f, &frmProbe::instance());
  f.kept = QStringLiteral("stays");
  f.showModal();
  f.showModal();
  EXPECT_EQ(f.loads, 2);
  EXPECT_EQ(f.unloads, 2);
  EXPECT_EQ(f.kept, QStringLiteral("stays"));
  f.ensureLoaded();
  f.refuseUnload = true;
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(f.isLoaded());
  ui::resetInstances();
  EXPECT_FALSE(frmProbe::exists());
}

// A fixed border: a title bar with only a close button, a size that cannot change (the
// designed one unless another is given), and the tool kind where asked for.
TEST(Ui, AFixedBorderKeepsItsSizeAndOnlyTheCloseButton) {
  struct Fixed : ui::Dialog {
    using ui::Dialog::setFixedBorder;
  };
  for (const bool tool : {false, true}) {
    SCOPED_TRACE(tool);
    Fixed f;
    f.resize(300, 200);
    if (tool) f.setFixedBorder(QSize(120, 80), Qt::Tool);
    else f.setFixedBorder();
    const QSize expected = tool ? QSize(120, 80) : QSize(300, 200);
    EXPECT_EQ(f.minimumSize(), expected);
    EXPECT_EQ(f.maximumSize(), expected);
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, tool ? Qt::Tool : Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  }
}

// The test support's own guards: a window a test scripts or drives but that never opens, and
// a patient box that shows something else, fail the test.
TEST(TestSupport, AWindowScriptedOrDrivenThatNeverOpensFailsTheTest) {
  const auto closeIt = [](QDialog*) { return int(QDialog::Rejected); };
  QDialog shown;
  shown.setObjectName(QStringLiteral("frmShown"));
  EXPECT_NONFATAL_FAILURE(
      {
        testing_support::UiScript s;
        s.onModal(QStringLiteral("frmNever"), closeIt);
      },
      "frmNever was scripted here, but it never opened");
  EXPECT_NONFATAL_FAILURE(
      {
        testing_support::UiScript s;
        s.setModal(QStringLiteral("frmShown"), closeIt);
        s.setModal(QStringLiteral("frmShown"), closeIt);  // the first one never ran
        ui::showModal(&shown);
      },
      "frmShown was scripted here, but it never opened");
  EXPECT_NONFATAL_FAILURE(
      {
        testing_support::UiScript s;
        EXPECT_FALSE(s.drive(QStringLiteral("frmShown"), closeIt, [] {}));
      },
      "frmShown was to be worked here, but it never opened");

  // Windows that open pass, each queued handler in its turn.
  testing_support::UiScript s;
  QStringList ran;
  const auto record = [&ran](const QString& what) {
    return [&ran, what](QDialog*) {
      ran << what;
      return int(QDialog::Rejected);
    };
  };
  s.onModal(QStringLiteral("frmShown"), record(QStringLiteral("first")));
  s.onModal(QStringLiteral("frmShown"), record(QStringLiteral("second")));
  ui::showModal(&shown);
  EXPECT_TRUE(s.drive(QStringLiteral("frmShown"), record(QStringLiteral("driven")), [&] { ui::showModal(&shown); }));
  ui::showModal(&shown);
  EXPECT_EQ(ran, (QStringList{"first", "driven", "second"}));
}

TEST(TestSupport, PatientBoxesAreCheckedByTheirControlNames) {
  QWidget w;
  auto* name = new QLineEdit(QStringLiteral("AQUINO"), &w);
  name->setObjectName(QStringLiteral("txtSname"));
  for (int i = 0; i < 2; ++i) new QRadioButton(&w);
  w.findChildren<QRadioButton*>()[0]->setObjectName(QStringLiteral("optSex_0"));
  w.findChildren<QRadioButton*>()[1]->setObjectName(QStringLiteral("optSex_1"));
  testing_support::expectPatientBoxes(&w, {{"txtSname", "AQUINO"}, {"optSex", "-1"}});
  w.findChild<QRadioButton*>(QStringLiteral("optSex_1"))->setChecked(true);
  testing_support::expectPatientBoxes(&w, {{"optSex", "1"}});
  EXPECT_NONFATAL_FAILURE(testing_support::expectPatientBoxes(&w, {{"txtSname", "REYES"}}),
                          "txtSname shows \"AQUINO\", expected \"REYES\"");
  EXPECT_NONFATAL_FAILURE(testing_support::expectPatientBoxes(&w, {{"txtFname", "LORNA"}}), "txtFname shows \"<no such box>\"");
}

}  // namespace
