// A message box or question that closes hands its window back as it found it: the window's
// activation step does not run again, so the focus stays in the box the window put it in and
// the keys typed next reach that box. A box left without its leave check (the focus taken by a
// list or another window) is checked before a save, with the check's own message. The boxes
// come up for real here and are answered as a user answers them; the window beneath then gets
// the activation back, as the desktop gives it. The Alt keys of a window's buttons act on it
// right after a box, and no Alt chord types its letter.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Registration.h"
#include "films/frmRequestMaster.h"
#include "requests/frmPF.h"
#include "requests/WalkIn.h"
#include "requests/frmWalkInUpdate.h"
#include "shell/frmSearch.h"
#include "tests/requests/SavingWindows.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "ui_frmPF.h"
#include "ui_frmRequestMaster.h"
#include "ui_frmSearch.h"
#include "ui_frmWalkInUpdate.h"

using namespace testing_support;
using cash::assessment::frmAssess;
using requests::Col;

namespace {

class MessageFocus : public SavingWindowTest {
 protected:
  void SetUp() override {
    SavingWindowTest::SetUp();
    app::registerSubsystems();
    requests::walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
    script->showBoxes();
    modalWindows = true;
  }
  void TearDown() override {
    for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    SavingWindowTest::TearDown();
  }

  // The keys typed into whatever has the focus: "<Tab>", "<Enter>", "<Down>" and "<Ctrl+A>"
  // are keys, anything else is typed as text.
  static void typeKeys(const QStringList& keys) {
    static const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
        {QStringLiteral("<Tab>"), {Qt::Key_Tab, Qt::NoModifier}},
        {QStringLiteral("<Enter>"), {Qt::Key_Return, Qt::NoModifier}},
        {QStringLiteral("<Down>"), {Qt::Key_Down, Qt::NoModifier}},
        {QStringLiteral("<Ctrl+A>"), {Qt::Key_A, Qt::ControlModifier}}};
    for (const QString& k : keys) {
      if (named.contains(k)) press(named[k].first, named[k].second);
      else type(k);
    }
  }
  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // The window, shown modally as the program shows it.
  static void showModally(QWidget* w) {
    w->setWindowModality(Qt::ApplicationModal);
    showActive(w);
  }
  // Waits until `boxes` messages have been answered and `window` has the activation back.
  bool backFromMessages(QWidget* window, int boxes) {
    return QTest::qWaitFor([&] {
      return script->messages.size() >= boxes && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) &&
             QApplication::activeWindow() == window->window();
    });
  }
  // Runs the modal window `name` that `action` opens, `body` working it while it is shown.
  void modal(const QString& name, const std::function<void(QWidget&)>& body, const std::function<void()>& action) {
    script->drive(
        name,
        [&](QDialog* d) {
          showModally(d);
          body(*d);
          return d->result();
        },
        action);
  }

  // The assessment of the walk-in NAVARRO (W1001, found from the patient list) with a line
  // WC001, shown as the program shows it; `body` works it.
  void assessment(const std::function<void(QWidget&)>& body) {
    frmAssess& w = frmAssess::instance();
    w.ensureLoaded();
    showModally(&w);
    pickPatient(QStringLiteral("W1001"));
    find(w, w.ui->optWalkin, QStringLiteral("NAVARRO"));
    showActive(&w);  // active again once the list has closed
    EXPECT_EQ(rf_test::focusName(), QStringLiteral("txtSname")) << "the list closing activates the window";
    w.ui->grdTable->setFocus();
    enterCells(w.ui->txtEntry, {"", "WC001"});
    body(w);
  }
  // The last assessment line stored: name, hospital and admission numbers, doctor, item and
  // quantity.
  QString lastAssessmentLine() {
    return scalar(QStringLiteral("SELECT PatientName || '|' || HospNum || '|' || IDNum || '|' || DoctorID || '|' || "
                                 "ItemID || '|' || Quantity FROM BILLING..tbCashAssessment ORDER BY LineID DESC LIMIT 1"));
  }
};

// A window, the road to its message, the box that must keep the focus after the message is
// answered, the keys typed next, and what is stored (or handed back) in the end.
struct Case {
  const char* window;
  std::function<void(const std::function<void(QWidget&)>&)> open;
  std::function<void(QWidget&)> road;
  int boxes;            // the messages the road shows
  const char* message;  // a part of the first one's text
  const char* holder;
  QStringList keys;
  std::function<void(QWidget&)> finish;
  std::function<QString()> stored;
  QString expected;
};

TEST_F(MessageFocus, AnAnsweredMessageLeavesTheFocusWhereTheWindowPutIt) {
  QString handedBack;
  const auto asAssess = [](QWidget& w) -> frmAssess& { return static_cast<frmAssess&>(w); };
  const auto openAssessment = [this](const auto& body) { assessment(body); };
  const auto saveAssessment = [&](QWidget& w) { click(asAssess(w).ui->cmdSave); };
  const auto lastLine = [this] { return lastAssessmentLine(); };
  const auto walkInUpdate = [this](const std::function<void(QWidget&)>& body) {
    auto& w = requests::frmWalkInUpdate::instance();
    w.ensureLoaded();
    showModally(&w);
    w.ui->txtSearch->setFocus();
    QTest::keyClicks(w.ui->txtSearch, QStringLiteral("W1001"));
    w.ui->cboSearchBy->setCurrentIndex(1);
    QTest::keyClick(w.ui->txtSearch, Qt::Key_Return);
    click(w.ui->cmdEdit);
    body(w);
  };
  // A patient list whose search fails once: the search is made again from the box, and the
  // first patient found, BAUTISTA (100002), taken from the list.
  const auto masterList = [&](const char* window, const char* opener, const char* search) {
    return Case{
        window,
        [this, &handedBack, opener](const auto& body) {
          modal(QString::fromLatin1(opener), body, [&handedBack, opener] {
            const QVariantMap m = shell::open(QLatin1String(opener)).toMap();
            handedBack = m.value(QStringLiteral("Valid")).toString() + QLatin1Char(' ') +
                         m.value(QStringLiteral("ResultCode")).toString();
          });
        },
        [this, search](QWidget&) {
          db->rec->failWhen([search](const db::Statement& st) { return st.text().contains(QLatin1String(search)); },
                            QStringLiteral("disk I/O error"));
          typeKeys({"BAUTISTA", "<Enter>"});
          db->rec->clearFailures();
        },
        1, "disk I/O error", "txtSearch", {"<Enter>", "<Down>", "<Enter>"}, [](QWidget&) {},
        [&handedBack] { return handedBack; },
        "true 100002"};
  };
  const QVector<Case> cases{
      {"assessment: a doctor code the Doctors list does not confirm",
       openAssessment,
       [&](QWidget& w) {
         // The Doctors list comes up over the window and is left with Esc. The desktop hands
         // the activation back to the window late, when the message has already come, which
         // then comes to the front again.
         script->onModal(QStringLiteral("frmPickList"), [&w](QDialog* d) {
           showModally(d);
           QTest::keyClick(d, Qt::Key_Escape);
           QTimer::singleShot(0, &w, [&w] {
             w.activateWindow();
             if (QWidget* box = QApplication::activeModalWidget()) box->activateWindow();
           });
           return d->result();
         });
         asAssess(w).ui->txtDoctorID->setFocus();
         typeKeys({"zzz", "<Tab>"});
       },
       1, "You have inputed invalid doctor code. \nPlease recheck.", "txtDoctorID", {"<Ctrl+A>", "D001", "<Tab>"},
       saveAssessment, lastLine,
       "NAVARRO, LIZA PEREZ|W1001|CASH|D001|WC001|1.0"},
      {"assessment: a quantity the grid refuses",
       openAssessment,
       [&](QWidget& w) {
         frmAssess& a = asAssess(w);
         a.ui->txtDoctorID->setFocus();
         typeKeys({"D001", "<Enter>"});
         clickChargeCell(a.charges(), 1, Col::Quantity);
         typeKeys({"<Ctrl+A>", "10000"});
       },
       1, "the quantity \"10000\" cannot be charged", "txtEntry", {"<Ctrl+A>", "2", "<Enter>"},
       saveAssessment, lastLine,
       "NAVARRO, LIZA PEREZ|W1001|CASH|D001|WC001|2.0"},
      {"walk-in update: an age that is no age",
       walkInUpdate,
       [&](QWidget& w) {
         auto& u = static_cast<requests::frmWalkInUpdate&>(w);
         u.ui->txtAge->setFocus();
         typeKeys({"<Ctrl+A>", "200"});
         click(u.ui->cmdSave);
       },
       1, "The age \"200\" is not an age", "txtAge", {"<Ctrl+A>", "32"},
       [&](QWidget& w) {
         click(static_cast<requests::frmWalkInUpdate&>(w).ui->cmdSave);
         EXPECT_TRUE(backFromMessages(&w, 2));
       },
       [this] {
         return scalar(QStringLiteral("SELECT Age FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = 'W1001'"));
       },
       "32"},
      {"fee prompt: a fee that is no number",
       [&](const auto& body) {
         modal(QStringLiteral("frmPF"), body, [&] {
           auto& pf = requests::frmPF::instance();
           pf.showModal();
           handedBack = QStringLiteral("%1 %2").arg(pf.Valid).arg(pf.Fee);
         });
       },
       [&](QWidget&) { typeKeys({"1O0", "<Enter>"}); },
       1, "EnterNumeric Value", "Text1", {"100", "<Enter>"}, [](QWidget&) {}, [&] { return handedBack; }, "1 100"},
      {"code search: a search that fails while typing",
       [&](const auto& body) {
         modal(QStringLiteral("frmSearch"), body, [&] {
           frmSearch& f = frmSearch::instance();
           f.SearchCaption = QStringLiteral("Radiologists");
           f.Criteria.clear();
           f.Query = db::Statement::sql(QStringLiteral("SELECT LastName || ', ' || FirstName AS Name, DoctorID FROM "
                                                       "BUILD_FILE..tbCoDoctor WHERE LastName LIKE ? || '%' ORDER BY DoctorID"),
                                        {QStringLiteral("##")});
           f.showModal();
           handedBack = QStringLiteral("%1 %2").arg(f.Valid).arg(f.ResultCode);
         });
       },
       [&](QWidget&) {
         typeKeys({"NA"});
         db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("tbCoDoctor")); },
                           QStringLiteral("disk I/O error"));
         typeKeys({"V"});
         db->rec->clearFailures();
       },
       1, "disk I/O error", "txtSearchStr", {"NAVARRO", "<Enter>"}, [](QWidget&) {}, [&] { return handedBack; }, "1 D005"},
      masterList("request inquiry", shell::opener::frmRequestMaster, "spRadio_RequestMaster"),
      masterList("result master file", shell::opener::frmResultMaster, "spOB_ResultMaster"),
      {"result form: Esc, and No to the question",
       [&](const auto& body) {
         rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41002"),
                                 [&](resultforms::ResultForm& f) { body(f); });
       },
       [&](QWidget& w) {
         auto& f = static_cast<resultforms::ResultForm&>(w);
         rf_test::clickInto(f, f.findChild<QWidget*>(QStringLiteral("txtResult_2")));
         typeKeys({"<Ctrl+A>", "31"});
         script->answer(QMessageBox::No);
         press(Qt::Key_Escape);
       },
       1, "Abandon current entry?", "txtResult_2", {"2"},
       [&](QWidget& w) { click(static_cast<resultforms::ResultForm&>(w).cmdSave); },
       [this] { return scalar(QStringLiteral("SELECT R003 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41002")); },
       "312"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    script->messages.clear();
    handedBack.clear();
    c.open([&](QWidget& w) {
      c.road(w);
      ASSERT_TRUE(backFromMessages(&w, c.boxes)) << script->texts().join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(script->messages[0].text.contains(QLatin1String(c.message))) << script->messages[0].text.toStdString();
      EXPECT_EQ(rf_test::focusName(), QLatin1String(c.holder)) << script->texts().join(QLatin1Char('\n')).toStdString();
      typeKeys(c.keys);
      c.finish(w);
    });
    EXPECT_EQ(c.stored(), c.expected) << script->texts().join(QLatin1Char('\n')).toStdString();
    ui::resetInstances();
  }
}

// The window's activation step still runs when a window of the program over it closes, also
// after a message over it was answered.
TEST_F(MessageFocus, AWindowClosingOverItStillActivatesItAfterAMessage) {
  assessment([&](QWidget& w) {
    frmAssess& a = static_cast<frmAssess&>(w);
    a.ui->txtDoctorID->setFocus();
    typeKeys({"zzz", "<Tab>"});
    ASSERT_TRUE(backFromMessages(&a, 1));
    typeKeys({"<Ctrl+A>", "D001", "<Tab>"});
    ASSERT_EQ(a.ui->txtDoctor->text(), QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
    // The Doctors list of "...", left with Esc; the desktop gives the window the activation back.
    script->onModal(QStringLiteral("frmPickList"), [](QDialog* d) {
      showModally(d);
      QTest::keyClick(d, Qt::Key_Escape);
      return d->result();
    });
    click(a.ui->cmdDoctor);
    showActive(&a);
    EXPECT_EQ(rf_test::focusName(), QStringLiteral("txtSname"));
  });
}

// A doctor code left without its check passing, however the focus left it, is checked before
// the save: the Doctors list comes up for it, the check's own message is shown, the focus goes
// to the code box and nothing is stored; a code the check then passes is saved. The in-patient
// code box is read-only: what it holds is the admission's attending doctor, checked once the
// user has been in the box.
TEST_F(MessageFocus, ADoctorCodeLeftUncheckedIsCheckedBeforeTheSave) {
  enum Road {
    EnterAndEscapedList,  // Enter in the code box, the Doctors list left with Esc
    OtherWindowAndBack,   // a click into another window, and a click back into another box
  };
  const struct {
    const char* name;
    Window (SavingWindowTest::*open)();
    bool typed;         // the user types the code (the in-patient's box is read-only)
    bool enterLooksUp;  // Enter in the code box looks the doctor up
    QString storedDoctor;  // the doctor code stored under a number
  } windows[] = {
      {"assessment", &SavingWindowTest::assessment, true, true,
       QStringLiteral("SELECT DISTINCT DoctorID FROM BILLING..tbCashAssessment WHERE RefNum = ?")},
      {"out-patient request", &SavingWindowTest::outPatient, true, true,
       QStringLiteral("SELECT DISTINCT RequestDocID FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ?")},
      {"cashier's entry", &SavingWindowTest::cashier, true, false,
       QStringLiteral("SELECT DISTINCT RequestDocID FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ?")},
      {"in-patient request", &SavingWindowTest::inPatient, false, false, {}},
  };
  const struct {
    const char* name;
    Road road;
    bool shortcut;  // Save by Alt+S, the focus elsewhere; else a click on Save
  } roads[] = {
      {"Enter and the list escaped, a click on Save", EnterAndEscapedList, false},
      {"another window and back, a click on Save", OtherWindowAndBack, false},
      {"another window and back, Alt+S", OtherWindowAndBack, true},
  };
  // What a save stores: the rows of every table a save writes and the two counters.
  const auto stored = [this] {
    return scalar(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest) || ' ' || (SELECT COUNT(*) FROM BILLING..tbCharges) || ' ' "
        "|| (SELECT COUNT(*) FROM BILLING..tbCashAssessment) || ' ' || (SELECT CSlip FROM RADIOLOGY..tbOBULOPD) || ' ' "
        "|| (SELECT AssessmentNum FROM BILLING..tbAssessmentNum)"));
  };
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET AttendingDr = 'ZZZ' WHERE IDNum = '2600101'"));
  Globals::gblnIncludeDoctorFee = true;  // the cashier's lines start at their department
  const QString refusal = QStringLiteral("You have inputed invalid doctor code. \nPlease recheck.");
  for (const auto& w : windows) {
    for (const auto& r : roads) {
      if (r.road == EnterAndEscapedList && !w.enterLooksUp) continue;
      SCOPED_TRACE(std::string(w.name) + ": " + r.name);
      const Window win = (this->*w.open)();
      QWidget* window = win.window;
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
      script->messages.clear();
      // The Doctors list finds nothing for the code and is left with Esc; the desktop then hands
      // the activation back to the window (or to the message that came over it meanwhile).
      const QPointer<QWidget> shown = window;
      const auto escapeList = [shown](QDialog* d) {
        showModally(d);
        QTest::keyClick(d, Qt::Key_Escape);
        QTimer::singleShot(0, qApp, [shown] {
          if (!shown) return;
          shown->activateWindow();
          if (QWidget* box = QApplication::activeModalWidget()) box->activateWindow();
        });
        return d->result();
      };
      if (w.typed) {
        win.doctorID->setFocus();
        typeKeys({"<Ctrl+A>", "zzz"});
      } else {
        QTest::mouseClick(win.doctorID, Qt::LeftButton);
        ASSERT_EQ(win.doctorID->text(), QStringLiteral("ZZZ")) << "the admission's attending doctor";
      }
      ASSERT_TRUE(win.doctorID->hasFocus());
      if (r.road == EnterAndEscapedList) {
        script->drive(QStringLiteral("frmPickList"), escapeList, [] { typeKeys({"<Enter>"}); });
        // The out-patient window's Enter checks the code and then opens the grid's editor.
        ASSERT_TRUE(backFromMessages(window, int(script->messages.size())));
      } else {
        QWidget other;
        showActive(&other);
        // The press that brings the window back reaches the name box before the activation does.
        QTest::mouseClick(win.doctor, Qt::LeftButton);
        showActive(window);
      }
      ASSERT_FALSE(win.doctorID->hasFocus()) << "the code box was left";
      const QString before = stored();
      script->messages.clear();
      // Save, and the check's look-up comes up.
      script->drive(QStringLiteral("frmPickList"), escapeList, [&] {
        if (r.shortcut) press(Qt::Key_S, Qt::AltModifier);
        else click(win.save);
        EXPECT_TRUE(backFromMessages(window, 1)) << script->texts().join(QLatin1Char('\n')).toStdString();
      });
      EXPECT_EQ(script->texts(), QStringList{refusal});
      EXPECT_EQ(rf_test::focusName(), QStringLiteral("txtDoctorID"));
      EXPECT_EQ(stored(), before) << "nothing stored, no number taken";
      EXPECT_TRUE(window->isVisible());
      if (w.typed) {
        // A code the check passes, and the doctor it found, are saved as they are.
        typeKeys({"<Ctrl+A>", "D001", "<Tab>"});
        EXPECT_EQ(win.doctor->text(), QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
        const QString number = win.nextNumber();
        click(win.save);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
        EXPECT_EQ(scalar(w.storedDoctor, {number}), QStringLiteral("D001"));
      }
      if (window->isVisible()) win.close();
      ui::resetInstances();
    }
  }
}

// A button pressed while a box whose leave check shows a list has the focus: the press moves
// the focus, the check's list comes up and takes the mouse button's release, and once the list
// has closed without refusing the leave (left with Esc, or a patient chosen) the button's own
// action runs, with no second click.
TEST_F(MessageFocus, AButtonClickedOutOfABoxWhoseCheckShowedAListStillActs) {
  // The list the check shows: shown for real, the mouse button let go over the window beneath
  // it (which the list blocks), then left with Esc or the row holding `choice` picked.
  const auto checkList = [](QWidget* window, QAbstractButton* pressed, const QString& choice) {
    return [=](QDialog* d) {
      showModally(d);
      QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, pressed->mapTo(window, pressed->rect().center()));
      if (choice.isEmpty()) {
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
      }
      return pickListRow(choice)(d);
    };
  };
  // The in-patient window as the main window opens it: empty, the focus in the last name.
  const auto freshInPatient = [] {
    auto& w = requests::frmInPatient::instance();
    w.ensureLoaded();
    showModally(&w);
    return windowOf(w, {}, {}, {}, [&w] { w.unload(); });
  };
  const struct {
    const char* name;
    std::function<Window()> open;
    const char* box;     // the box with the focus, and what the user typed there
    const char* typed;
    const char* button;  // the button pressed
    QString choice;      // what the check's list is left with: the row picked, or Esc
    QString shows;       // then: the patient's last name and the doctor's code shown
    QStringList told;    // the messages shown
    bool closes;         // whether the button's action closed the window
  } rows[] = {
      {"in-patient, no last name, the list left with Esc, then the doctor's \"...\"", freshInPatient, "txtSname", "",
       "cmdDoctor", "", " D001", {}, false},
      {"in-patient, AQU typed, AQUINO chosen, then the doctor's \"...\"", freshInPatient, "txtSname", "aqu",
       "cmdDoctor", "2600101", "AQUINO D001", {}, false},
      {"out-patient, a doctor's code typed, the doctor chosen, then Save", [this] { return outPatient(); },
       "txtDoctorID", "c", "cmdSave", "D005", "", {"Requests have been saved."}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Window w = row.open();
    QWidget* window = w.window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    auto* box = window->findChild<QLineEdit*>(QLatin1String(row.box));
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(row.button));
    ASSERT_TRUE(box && button);
    box->setFocus();
    typeKeys({"<Ctrl+A>", QLatin1String(row.typed)});
    script->messages.clear();
    script->modalsShown.clear();
    script->setModal(QStringLiteral("frmPickList"), checkList(window, button, row.choice));
    if (QLatin1String(row.button) == QLatin1String("cmdDoctor"))
      script->onModal(QStringLiteral("frmPickList"), [](QDialog* d) { return pickListRow(QStringLiteral("D001"))(d); });
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(button->isDown()) << "the button is held down, unclicked";
    EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPickList")),
              QLatin1String(row.button) == QLatin1String("cmdDoctor") ? 2 : 1);
    EXPECT_EQ(script->texts(), row.told);
    EXPECT_EQ(window->isVisible(), !row.closes);
    if (window->isVisible()) {
      auto* last = window->findChild<QLineEdit*>(QStringLiteral("txtSname"));
      EXPECT_EQ(last->text() + ' ' + w.doctorID->text(), row.shows);
      w.close();
    }
    ui::resetInstances();
  }
}

// The Alt keys of Save ("&Save") and Save/Print ("Save/&Print") as the desktop delivers them: to
// the window, whose control with the focus has them unless a button takes them. A chord no
// button takes (Save/Print disabled on a paid request) does nothing, and no chord ever types
// its letter. Right after a box or a list closes the window is active again and its keys act on
// it, even on a desktop that never hands the activation back (no window manager, as on a bare X
// server).
TEST_F(MessageFocus, AnAltKeyRunsItsButtonOrNothingAndNeverTypesItsLetter) {
  using cash::cashier::frmCashTrans;
  script->desktopHandsBack(false);
  Globals::gblnIncludeDoctorFee = true;  // the department's option in the demo data
  struct Kind {
    std::function<void(const std::function<void(QWidget&)>&)> open;  // shows it and works it
    std::function<QString()> number;                                 // the number a save takes
    std::function<QString(const QString&)> stored;                   // what is stored under it
  };
  const auto requestLines = [this](const QString& number) {
    return scalar(QStringLiteral("SELECT group_concat(ItemID || ' ' || Quantity || ' ' || Amount || ' ' || "
                                 "RequestDocID, '; ') FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ?"),
                  {number});
  };
  const auto slip = [this] { return QStringLiteral("C%1W").arg(counter()); };
  const auto shownModally = [](QWidget& w, const std::function<void(QWidget&)>& body) {
    showModally(&w);
    body(w);
  };
  // The cashier's entry of out-patient CASTILLO: the receipt OR104540 that paid WC005 as the
  // look-up hands it over (Save/Print disabled), or a request typed from scratch.
  const Kind paidCashier{
      [&](const auto& body) {
        frmCashTrans& w = frmCashTrans::instance();
        w.ensureLoaded();
        castillo(*w.ui);
        w.ui->txtORNo->setText(QStringLiteral("OR104540"));
        line(w.charges(), 1, {"WC", "WC005", "TRANSVAGINAL ULTRASOUND", "1600.00", "1", "1600.00"});
        w.setCashRequest(true);
        shownModally(w, body);
      },
      [] { return QStringLiteral("OR104540"); }, requestLines};
  const Kind scratchCashier{
      [&](const auto& body) {
        frmCashTrans& w = frmCashTrans::instance();
        w.ensureLoaded();
        castillo(*w.ui);
        shownModally(w, body);
      },
      slip, requestLines};
  const Kind outPatientEntry{
      [&](const auto& body) {
        requests::frmOutPatient& w = requests::frmOutPatient::instance();
        w.ensureLoaded();
        castillo(*w.ui);
        shownModally(w, body);
      },
      slip, requestLines};
  // The assessment of walk-in NAVARRO with the line WC001 x 1, the editor on line 2.
  const Kind assessing{
      [&](const auto& body) { body(*SavingWindowTest::assessment().window); },
      [this] { return QStringLiteral("WC") + assessmentCounter(); },
      [this](const QString& number) {
        return scalar(QStringLiteral("SELECT group_concat(ItemID || ' ' || Quantity || ' ' || Amount || ' ' || "
                                     "DoctorID, '; ') FROM BILLING..tbCashAssessment WHERE RefNum = ?"),
                      {number});
      }};
  const Kind resultForm{
      [&](const auto& body) {
        rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41002"),
                                [&](QWidget& f) { body(f); });
      },
      [] { return QStringLiteral("41002"); },
      [this](const QString& number) {
        return scalar(QStringLiteral("SELECT R003 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?"), {number});
      }};

  // The roads to the keys.
  const auto charges = [](QWidget& w) -> requests::ChargeGrid& {
    if (auto* c = dynamic_cast<frmCashTrans*>(&w)) return c->charges();
    if (auto* o = dynamic_cast<requests::frmOutPatient*>(&w)) return o->charges();
    return static_cast<frmAssess&>(w).charges();
  };
  const auto editor = [&](QWidget& w) { return charges(w).txtEntry; };
  const auto doctorCodeBox = [](QWidget& w) {
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtDoctorID"));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
  };
  const auto codeCell = [&](QWidget& w) {
    clickChargeCell(charges(w), 1, Col::Code);
    QTest::keyClick(editor(w), Qt::Key_End);
  };
  // The examination WC005, which CASTILLO was charged with before, typed again over the paid
  // line, or on a new one from its department: the look-up's warning, then the editor moves on.
  const auto warnedAgain = [&](QWidget& w) {
    clickChargeCell(charges(w), 1, Col::Code);
    typeOver(editor(w), QStringLiteral("WC005"));
    QTest::keyClick(editor(w), Qt::Key_Return);
  };
  const auto warned = [&](QWidget& w) {
    clickChargeCell(charges(w), 1, Col::Department);
    enterCells(editor(w), {"WC", "WC005"});
  };
  // Then the doctor D003 taken from the Doctors list, which comes up over the window and closes.
  const auto doctorPicked = [&](QWidget& w) {
    warned(w);
    script->onModal(QStringLiteral("frmPickList"), [](QDialog* d) {
      showModally(d);
      return pickListRow(QStringLiteral("D003"))(d);
    });
    w.findChild<QPushButton*>(QStringLiteral("cmdDoctor"))->click();
  };
  // The examination on line 1 typed again on line 2.
  const auto selectedAgain = [&](QWidget& w) { enterCells(editor(w), {"", "WC001"}); };
  // Esc in a result typed, and No to the question.
  const auto keptEntry = [this](QWidget& w) {
    auto& f = static_cast<resultforms::ResultForm&>(w);
    rf_test::clickInto(f, f.findChild<QWidget*>(QStringLiteral("txtResult_2")));
    typeKeys({"<Ctrl+A>", "31"});
    script->answer(QMessageBox::No);
    press(Qt::Key_Escape);
  };

  const QString warning = QStringLiteral("Patient was already charged with (WC005) TRANSVAGINAL ULTRASOUND");
  const struct {
    const char* window;
    const Kind& kind;
    std::function<void(QWidget&)> road;
    QString box;  // the start of the box answered just before the keys, if any
    const char* focus;
    QList<Qt::Key> keys;  // each with Alt
    const char* ran;      // the buttons the keys pressed
    QString stored;
    int printed;
  } rows[] = {
      {"cashier, paid", paidCashier, doctorCodeBox, {}, "txtDoctorID", {Qt::Key_P}, "", {}, 0},
      {"cashier, paid", paidCashier, doctorCodeBox, {}, "txtDoctorID", {Qt::Key_P, Qt::Key_S}, "Save",
       "WC005 1.0 1600.0 D001", 0},
      {"cashier, paid", paidCashier, codeCell, {}, "txtEntry", {Qt::Key_P}, "", {}, 0},
      {"cashier, paid", paidCashier, codeCell, {}, "txtEntry", {Qt::Key_P, Qt::Key_S}, "Save",
       "WC005 1.0 1600.0 D001", 0},
      {"cashier, paid", paidCashier, warnedAgain, warning, "txtEntry", {Qt::Key_S}, "Save", "WC005 1.0 1600.0 D001",
       0},
      {"cashier, paid", paidCashier, warnedAgain, warning, "txtEntry", {Qt::Key_P}, "", {}, 0},
      {"cashier, from scratch", scratchCashier, warned, warning, "txtEntry", {Qt::Key_P}, "Save/Print",
       "WC005 1.0 1600.0 D001", 1},
      {"cashier, from scratch, the doctor picked from a list", scratchCashier, doctorPicked, warning, "txtEntry",
       {Qt::Key_S}, "Save", "WC005 1.0 1600.0 D003", 0},
      {"out-patient entry", outPatientEntry, warned, warning, "txtEntry", {Qt::Key_S}, "Save", "WC005 1.0 1600.0 D001",
       0},
      {"out-patient entry", outPatientEntry, warned, warning, "txtEntry", {Qt::Key_P}, "Save/Print",
       "WC005 1.0 1600.0 D001", 1},
      {"assessment", assessing, selectedAgain, QStringLiteral("Exam already selected."), "txtEntry", {Qt::Key_P},
       "Save/Print", "WC001 1.0 1200.0 D001", 1},
      {"result form", resultForm, keptEntry, QStringLiteral("Abandon current entry?"), "txtResult_2", {Qt::Key_S},
       "Save", "31", 0},
  };
  const auto textOf = [](const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    return QStringLiteral("<not a text box>");
  };
  for (const auto& r : rows) {
    QStringList keys;
    for (Qt::Key k : r.keys) keys << QKeySequence(int(Qt::AltModifier) | k).toString();
    SCOPED_TRACE(std::string(r.window) + ", " + (r.box.isEmpty() ? "no box" : r.box.toStdString()) + ", " + r.focus +
                 ", " + keys.join(QLatin1Char(' ')).toStdString());
    script->messages.clear();
    previews.clear();
    unrequestReceipt(QStringLiteral("OR104540"));
    const QString number = r.kind.number();
    QStringList pressed;
    r.kind.open([&](QWidget& w) {
      r.road(w);
      ASSERT_EQ(script->messages.isEmpty(), r.box.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
      if (!r.box.isEmpty()) {
        EXPECT_TRUE(script->messages[0].text.startsWith(r.box)) << script->messages[0].text.toStdString();
      }
      script->messages.clear();
      QWidget* holder = w.focusWidget();
      ASSERT_NE(holder, nullptr);
      EXPECT_EQ(holder->objectName(), QLatin1String(r.focus));
      const QString before = textOf(holder);
      auto* save = w.findChild<QPushButton*>(QStringLiteral("cmdSave"));
      auto* print = w.findChild<QPushButton*>(QStringLiteral("cmdPrint"));
      for (Qt::Key k : r.keys) {
        QTest::keyClick(w.windowHandle(), k, Qt::AltModifier);
        // A button that takes its key is pressed at once, and clicks itself a moment later.
        for (QPushButton* b : {save, print})
          if (b->isDown()) pressed << b->text().remove(QLatin1Char('&'));
      }
      EXPECT_EQ(textOf(holder), before) << "nothing typed";
      if (!*r.ran) {
        EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
      }
      EXPECT_TRUE(QTest::qWaitFor([&] { return !save->isDown() && !print->isDown(); }, 30000));
    });
    EXPECT_EQ(pressed.join(QLatin1Char(' ')), QString::fromLatin1(r.ran));
    EXPECT_EQ(r.kind.stored(number), r.stored) << script->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(previews.size(), r.printed);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<ui::Dialog*>(w); d && d->isVisible()) d->unload();
    ui::resetInstances();
  }
}

}  // namespace
