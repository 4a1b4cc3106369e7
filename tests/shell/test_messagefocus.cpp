// A message box or question that closes hands its window back as it found it: the window's
// activation step does not run again, so the focus stays in the box the window put it in and
// the keys typed next reach that box. A box left without its leave check (the focus taken by a
// list or another window) is checked before a save, with the check's own message. The boxes
// come up for real here and are answered as a user answers them; the window beneath then gets
// the activation back, as the desktop gives it.
#include <gtest/gtest.h>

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

}  // namespace
