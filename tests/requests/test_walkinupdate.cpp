#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "requests/OptionalDateEdit.h"
#include "requests/WalkIn.h"
#include "requests/frmWalkInUpdate.h"
#include "tests/requests/RequestEntryFixture.h"

using namespace testing_support;
using requests::frmWalkInUpdate;

namespace {

// The demo's walk-ins: W1001 NAVARRO (born 1995-08-17, married, zip 1100), W1002 OCAMPO,
// W1003 PASCUAL (no birth date, no civil status).
class WalkInUpdate : public RequestEntryTest {
 protected:
  void SetUp() override {
    RequestEntryTest::SetUp();
    requests::walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
  }
  void TearDown() override {
    requests::walkin::setWorkstationClock(nullptr);
    RequestEntryTest::TearDown();
  }
  frmWalkInUpdate& window() {
    frmWalkInUpdate& w = frmWalkInUpdate::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  static void search(frmWalkInUpdate& w, int by, const QString& text) {
    w.ui->cboSearchBy->setCurrentIndex(by);
    w.ui->txtSearch->setFocus();
    w.ui->txtSearch->clear();
    QTest::keyClicks(w.ui->txtSearch, text);
    QTest::keyClick(w.ui->txtSearch, Qt::Key_Return);
  }
  // Searches and opens the patient of the first row.
  frmWalkInUpdate& edit(const QString& hospNum) {
    frmWalkInUpdate& w = window();
    search(w, 1, hospNum);
    w.ui->cmdEdit->click();
    return w;
  }
  QString stored(const QString& column, const QString& hospNum = QStringLiteral("W1001")) {
    return scalar(QStringLiteral("SELECT ifnull(%1, 'NULL') FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = ?").arg(column),
                  {hospNum});
  }
  static void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
};

TEST_F(WalkInUpdate, SearchListsByLastNameOrHospitalNumber) {
  frmWalkInUpdate& w = window();
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::SearchPage);
  EXPECT_EQ(w.ui->cboSearchBy->currentText(), QStringLiteral("Last Name"));
  EXPECT_FALSE(w.ui->cmdEdit->isEnabled()) << "nothing to edit before a search";
  EXPECT_EQ(w.ui->dtpBirthDate->date(), QDate(2026, 12, 12)) << "the picker starts at the server's date";

  search(w, 0, QStringLiteral("oc"));
  EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("OC")) << "typed letters are upper-cased";
  const auto first = calls(QStringLiteral("spGlobal_ListWalkIn"));
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].values(), (QVariantList{"0", "OC"}));
  ASSERT_EQ(w.ui->grdList->rows(), 2);
  EXPECT_EQ(w.ui->grdList->textMatrix(1, 1), QStringLiteral("W1002"));
  EXPECT_EQ(w.ui->grdList->textMatrix(1, 2), QStringLiteral("OCAMPO"));
  EXPECT_EQ(w.ui->grdList->textMatrix(0, 1), QStringLiteral("Hospital #"));
  EXPECT_EQ(w.ui->grdList->textMatrix(0, 4), QStringLiteral("Middle Name"));
  EXPECT_EQ(w.ui->grdList->colWidth(0), 0);
  EXPECT_EQ(w.ui->grdList->colWidth(1), 1500);
  EXPECT_EQ(w.ui->grdList->colWidth(2), 2250);
  EXPECT_TRUE(w.ui->cmdEdit->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w.ui->txtSearch);

  search(w, 1, QStringLiteral("W100"));
  EXPECT_EQ(w.ui->grdList->rows(), 4);

  // The text goes as typed, blanks included: no match, an empty list and no edit.
  search(w, 0, QStringLiteral("OCAMPO "));
  const auto lists = calls(QStringLiteral("spGlobal_ListWalkIn"));
  ASSERT_EQ(lists.size(), 3);
  EXPECT_EQ(lists.last().values(), (QVariantList{"0", "OCAMPO "}));
  EXPECT_EQ(w.ui->grdList->rows(), 1);
  EXPECT_FALSE(w.ui->cmdEdit->isEnabled());
  w.ui->grdList->setFocus();
  QTest::keyClick(w.ui->grdList, Qt::Key_Return);
  emit w.ui->grdList->DblClick();
  EXPECT_TRUE(calls(QStringLiteral("spGlobal_LoadWalkIn")).isEmpty());
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::SearchPage);
}

TEST_F(WalkInUpdate, EditLoadsTheRecord) {
  frmWalkInUpdate& w = window();
  search(w, 0, QStringLiteral("NAV"));
  QTest::keyClick(w.ui->txtSearch, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w.ui->grdList);
  QTest::keyClick(w.ui->grdList, Qt::Key_Return);
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::EditPage);
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("W1001"));
  EXPECT_EQ(w.ui->txtLastName->text(), QStringLiteral("NAVARRO"));
  EXPECT_EQ(w.ui->txtFirstName->text(), QStringLiteral("LIZA"));
  EXPECT_EQ(w.ui->dtpBirthDate->value(), QDate(1995, 8, 17));
  EXPECT_EQ(w.ui->txtAge->text(), QStringLiteral("31"));
  EXPECT_EQ(w.ui->cboSex->currentText(), QStringLiteral("FEMALE"));
  EXPECT_EQ(w.ui->cboCivilStatus->currentText(), QStringLiteral("MARRIED"));
  EXPECT_EQ(w.ui->txtStreet->text(), QStringLiteral("21 MABINI ST."));
  EXPECT_EQ(w.ui->txtTown->text(), QStringLiteral("DALVORO CITY, METRO MANILA"));
  EXPECT_EQ(w.ui->txtZipCode->text(), QStringLiteral("1100"));

  // No birth date and no civil status: a picker without date, "SINGLE".
  search(w, 1, QStringLiteral("W1003"));
  w.ui->cmdEdit->click();
  EXPECT_FALSE(w.ui->dtpBirthDate->hasDate());
  EXPECT_EQ(w.ui->cboCivilStatus->currentText(), QStringLiteral("SINGLE"));
}

TEST_F(WalkInUpdate, EachFieldGroupIsSavedAndTheListRefreshed) {
  frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
  // Names, sex and civil status.
  retype(w.ui->txtLastName, QStringLiteral("navarro-o'neil"));
  retype(w.ui->txtMiddleName, QStringLiteral("p."));
  w.ui->cboSex->setCurrentIndex(0);
  w.ui->cboCivilStatus->setCurrentIndex(3);
  // Birth date and age: the age follows when the picker loses the focus.
  w.ui->dtpBirthDate->setFocus();
  w.ui->dtpBirthDate->setDate(QDate(1990, 12, 15));
  w.ui->txtStreet->setFocus();
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("The patient's age will be updated to 36.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::None);
  EXPECT_EQ(w.ui->txtAge->text(), QStringLiteral("36"));
  // Address: Enter in the zip code box opens the address list with its text.
  retype(w.ui->txtStreet, QStringLiteral("9 bonifacio st."));
  retype(w.ui->txtBarangay, QStringLiteral("halang"));
  retype(w.ui->txtZipCode, QStringLiteral("4000"));
  QTest::keyClick(w.ui->txtZipCode, Qt::Key_Return);
  EXPECT_EQ(w.ui->txtTown->text(), QStringLiteral("CALAMBA, LAGUNA"));
  EXPECT_EQ(QApplication::focusWidget(), w.ui->cmdSave);

  w.ui->cmdSave->click();
  const auto save = calls(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"));
  ASSERT_EQ(save.size(), 1);
  EXPECT_EQ(texts(save[0]), (QStringList{"W1001", "NAVARRO-O'NEIL", "LIZA", "P.", "12/15/1990", "36", "M", "3",
                                         "9 BONIFACIO ST.", "HALANG", "4000"}));
  ASSERT_FALSE(script->messages.isEmpty());
  EXPECT_EQ(script->texts().last(), QStringLiteral("Patient's information has been updated."));
  EXPECT_EQ(script->messages.last().icon, ui::Icon::Information);
  EXPECT_EQ(stored(QStringLiteral("LastName || '|' || MiddleName || '|' || BirthDate || '|' || Age || '|' || Sex || '|' || "
                                  "CivilStatus || '|' || HouseStreet || '|' || Barangay || '|' || ZipCode")),
            QStringLiteral("NAVARRO-O'NEIL|P.|1990-12-15|36|M|3|9 BONIFACIO ST.|HALANG|4000"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LastName || '|' || Town FROM PATIENT_DATA..tbMaster WHERE HospNum = 'W1001'")),
            QStringLiteral("NAVARRO-O'NEIL|CALAMBA"));

  // The edit page is cleared (the lists keep their choice); the search runs again.
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::SearchPage);
  EXPECT_TRUE(w.ui->txtHospNum->text().isEmpty());
  EXPECT_TRUE(w.ui->txtLastName->text().isEmpty());
  EXPECT_FALSE(w.ui->dtpBirthDate->hasDate());
  EXPECT_EQ(w.ui->cboCivilStatus->currentIndex(), 3);
  EXPECT_EQ(calls(QStringLiteral("spGlobal_ListWalkIn")).size(), 2);
  EXPECT_EQ(w.ui->grdList->textMatrix(1, 2), QStringLiteral("NAVARRO-O'NEIL"));
}

TEST_F(WalkInUpdate, NoBirthDateIsSavedEmptyAndASameAgeShowsNothing) {
  frmWalkInUpdate& w = edit(QStringLiteral("W1003"));
  w.ui->dtpBirthDate->setFocus();
  w.ui->txtStreet->setFocus();
  EXPECT_TRUE(script->messages.isEmpty()) << "no date, no age";
  w.ui->cmdSave->click();
  const auto save = calls(QStringLiteral("spGlobal_UpdateWalkIn"));
  ASSERT_EQ(save.size(), 1);
  EXPECT_EQ(save[0].value(4).toString(), QString());
  EXPECT_EQ(save[0].value(7).toString(), QStringLiteral("1")) << "no civil status was saved as Single";
  EXPECT_EQ(stored(QStringLiteral("BirthDate"), QStringLiteral("W1003")), QStringLiteral("NULL"));

  // An age that already matches the birth date is left alone.
  frmWalkInUpdate& again = edit(QStringLiteral("W1002"));
  again.ui->dtpBirthDate->setFocus();
  again.ui->txtStreet->setFocus();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
}

// A birth date or an age that cannot be one is refused at the save with a message and the
// focus on its box; the record keeps what it held. A birth date that cannot be one makes no
// age when the picker loses the focus. The workstation's date is 12/12/2026.
TEST_F(WalkInUpdate, BirthDatesAndAgesThatCannotBeAreRefused) {
  const QString notAnAge = QStringLiteral("The age \"%1\" is not an age. Enter the years, from 0 to 150, or leave it empty.");
  const struct {
    QDate birth;
    const char* ageShown;  // the age box once the picker has lost the focus (W1001 is 31)
    const char* age;       // then typed into the age box
    QString message;       // empty: saved
  } cases[] = {
      {QDate(2026, 12, 13), "31", "31", QStringLiteral("The birth date 12/13/2026 is later than today.")},
      {QDate(9999, 1, 1), "31", "0", QStringLiteral("The birth date 01/01/9999 is later than today.")},
      {QDate(1876, 12, 11), "31", "150", QStringLiteral("The birth date 12/11/1876 is more than 150 years ago.")},
      {QDate(1995, 8, 17), "31", "-79", notAnAge.arg("-79")},
      {QDate(1995, 8, 17), "31", "151", notAnAge.arg("151")},
      {QDate(1876, 12, 12), "150", "150", QString()},
      {QDate(2026, 12, 12), "0", "0", QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birth.toString(Qt::ISODate).toStdString() + " / " + c.age);
    frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
    script->messages.clear();
    w.ui->dtpBirthDate->setFocus();
    w.ui->dtpBirthDate->setDate(c.birth);
    w.ui->txtStreet->setFocus();
    EXPECT_EQ(w.ui->txtAge->text(), QLatin1String(c.ageShown));
    retype(w.ui->txtAge, QLatin1String(c.age));
    script->messages.clear();
    const int saves = calls(QStringLiteral("spGlobal_UpdateWalkIn")).size();
    w.ui->cmdSave->click();
    if (c.message.isEmpty()) {
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
      EXPECT_EQ(stored(QStringLiteral("BirthDate || '|' || Age")), c.birth.toString(Qt::ISODate) + '|' + c.age);
      continue;
    }
    EXPECT_EQ(script->texts(), QStringList{c.message});
    EXPECT_EQ(calls(QStringLiteral("spGlobal_UpdateWalkIn")).size(), saves) << "nothing is sent";
    EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::EditPage) << "what was typed stays";
    QWidget* box = c.message == notAnAge.arg(c.age) ? static_cast<QWidget*>(w.ui->txtAge) : w.ui->dtpBirthDate;
    EXPECT_TRUE(focused() == box || (focused() && focused() == box->focusProxy())) << "the focus is on the box";
    EXPECT_EQ(stored(QStringLiteral("BirthDate || '|' || Age")), QStringLiteral("1995-08-17|31"));
  }
}

// A birth date typed into the picker stands as typed. One that is no date makes no age when
// the picker is left, and the save refuses it with a message and the focus on the picker: the
// record keeps what it held. A date typed whole makes the age and is saved, or is refused as a
// birth date; none is taken for the blank that stands for no birth date (the picker's lowest
// date, the day before 09/14/1752, the first date of every picker). (W1001 was born 08/17/1995;
// the workstation's date is 12/12/2026.)
TEST_F(WalkInUpdate, ATypedBirthDateIsSavedAsTypedOrRefused) {
  const QString notADate = QStringLiteral("The birth date \"%1\" is not a date. Enter it in 'mm/dd/yyyy' format.");
  const struct {
    int part;  // clicked before the typing: 0 the month, 2 the year
    const char* typed;
    const char* shown;
    const char* saved;  // null: refused
    QString refusal;
  } cases[] = {
      {2, "01/15/2025", "08/17/01152025", nullptr, notADate.arg("08/17/01152025")},
      {0, "02/30/1990", "02/30/1990", nullptr, notADate.arg("02/30/1990")},
      {0, "13/01/1990", "13/01/1990", nullptr, notADate.arg("13/01/1990")},
      {0, "09/13/1752", "09/13/1752", nullptr, notADate.arg("09/13/1752")},
      {0, "09/14/1752", "09/14/1752", nullptr, QStringLiteral("The birth date 09/14/1752 is more than 150 years ago.")},
      {0, "09141752", "09/14/1752", nullptr, QStringLiteral("The birth date 09/14/1752 is more than 150 years ago.")},
      {0, "12/15/1990", "12/15/1990", "1990-12-15|36", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from part " + std::to_string(c.part));
    frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
    script->messages.clear();
    clickDatePart(w.ui->dtpBirthDate, c.part);
    type(QLatin1String(c.typed));
    QTest::mouseClick(w.ui->txtStreet, Qt::LeftButton);
    EXPECT_EQ(w.ui->dtpBirthDate->text(), QLatin1String(c.shown));
    EXPECT_EQ(script->texts(), c.saved ? QStringList{QStringLiteral("The patient's age will be updated to 36.")}
                                       : QStringList{});
    script->messages.clear();
    const int saves = calls(QStringLiteral("spGlobal_UpdateWalkIn")).size();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    if (c.saved) {
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
      EXPECT_EQ(stored(QStringLiteral("BirthDate || '|' || Age")), QLatin1String(c.saved));
      continue;
    }
    EXPECT_EQ(script->texts(), QStringList{c.refusal});
    EXPECT_EQ(calls(QStringLiteral("spGlobal_UpdateWalkIn")).size(), saves) << "nothing is sent";
    EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::EditPage);
    EXPECT_EQ(focused(), w.ui->dtpBirthDate);
    EXPECT_EQ(w.ui->dtpBirthDate->text(), QLatin1String(c.shown));
    EXPECT_EQ(stored(QStringLiteral("BirthDate || '|' || Age")), QStringLiteral("1995-08-17|31"));
  }
}

// The picker's blank, no birth date, comes only from emptying it: typing stops short of it (the
// cases above), and so do the arrow keys and the calendar. Emptied, the birth date is saved as
// none. (W1001 was born 08/17/1995.)
TEST_F(WalkInUpdate, OnlyAnEmptiedBirthDateIsSavedAsNone) {
  frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
  requests::OptionalDateEdit* box = w.ui->dtpBirthDate;
  clickDatePart(box, 0);
  type(QStringLiteral("09/15/1752"));
  clickDatePart(box, 1);
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(box->text(), QStringLiteral("09/14/1752")) << "Down on the day";
  clickDatePart(box, 0);
  type(QStringLiteral("09/15/1752"));
  ASSERT_NE(openCalendar(box), nullptr);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return})
    QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(box->text(), QStringLiteral("09/14/1752")) << "the day before, in the calendar";
  EXPECT_TRUE(box->hasDate());

  clickDatePart(box, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_FALSE(box->hasDate());
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
  EXPECT_EQ(stored(QStringLiteral("BirthDate")), QStringLiteral("NULL"));
}

// A birth date the picker cannot show (before its first date, a text that is no date, as
// another program of the hospital may store it) and a civil status the list does not have are
// shown as they can be; a save that leaves their boxes alone, the picker passed through on the
// way, writes them back as stored into both records. Only the user's own change replaces them
// (the birth date emptied, another status chosen), and the next patient opened starts from
// that patient's own record.
TEST_F(WalkInUpdate, AStoredValueItsBoxCannotShowIsSavedBackUntouched) {
  const auto storeBoth = [this](const QString& birthDate, const QString& civilStatus) {
    for (const char* table : {"tbCashPatient", "tbMaster"})
      db->conn->execute(db::Statement::sql(
          QStringLiteral("UPDATE PATIENT_DATA..%1 SET BirthDate = ?, CivilStatus = ? WHERE HospNum = ?").arg(table),
          {birthDate, civilStatus, QStringLiteral("W1001")}));
  };
  const auto storedIn = [this](const char* table) {
    return scalar(QStringLiteral("SELECT FirstName || '|' || ifnull(BirthDate, 'NULL') || '|' || CivilStatus "
                                 "FROM PATIENT_DATA..%1 WHERE HospNum = ?")
                      .arg(table),
                  {QStringLiteral("W1001")});
  };
  const struct {
    const char* birthDate;
    const char* civilStatus;
    const char* shownDate;  // the picker's text
    const char* shownStatus;
  } cases[] = {
      {"1700-01-01", "2", "01/01/1700", "MARRIED"},
      {"1990/12/15", "2", "1990/12/15", "MARRIED"},
      {"1995-08-17", "7", "08/17/1995", ""},
      {"UNKNOWN", "X", "UNKNOWN", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.birthDate) + " / " + c.civilStatus);
    storeBoth(QLatin1String(c.birthDate), QLatin1String(c.civilStatus));
    frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
    EXPECT_EQ(w.ui->dtpBirthDate->text(), QLatin1String(c.shownDate));
    EXPECT_EQ(w.ui->cboCivilStatus->currentText(), QLatin1String(c.shownStatus));
    retype(w.ui->txtFirstName, QStringLiteral("lisa"));
    clickDatePart(w.ui->dtpBirthDate, 0);
    QTest::mouseClick(w.ui->txtStreet, Qt::LeftButton);
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
    const QString kept = QStringLiteral("LISA|%1|%2").arg(QLatin1String(c.birthDate), QLatin1String(c.civilStatus));
    EXPECT_EQ(storedIn("tbCashPatient"), kept);
    EXPECT_EQ(storedIn("tbMaster"), kept);
  }

  // Emptied and chosen by the user: saved as the boxes show them.
  frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
  clickDatePart(w.ui->dtpBirthDate, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  w.ui->cboCivilStatus->setFocus();
  QTest::keyClicks(w.ui->cboCivilStatus, QStringLiteral("W"));
  EXPECT_EQ(w.ui->cboCivilStatus->currentText(), QStringLiteral("WIDOW/ER"));
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(storedIn("tbCashPatient"), QStringLiteral("LISA|NULL|3"));
  EXPECT_EQ(storedIn("tbMaster"), QStringLiteral("LISA|NULL|3"));

  // A patient opened after one whose values were kept saves its own: no birth date, "SINGLE".
  storeBoth(QStringLiteral("UNKNOWN"), QStringLiteral("X"));
  edit(QStringLiteral("W1001"));
  frmWalkInUpdate& next = edit(QStringLiteral("W1003"));
  QTest::mouseClick(next.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(scalar(QStringLiteral("SELECT ifnull(BirthDate, 'NULL') || '|' || CivilStatus FROM PATIENT_DATA..tbCashPatient "
                                  "WHERE Hospnum = ?"),
                   {QStringLiteral("W1003")}),
            QStringLiteral("NULL|1"));
}

// The master record takes its town and province from the address list by the zip code saved;
// a zip code the list does not have (stored so, emptied or typed without a pick) leaves the
// town and province the master record holds.
TEST_F(WalkInUpdate, AStoredTownAndProvinceStayUnlessTheAddressListHasTheZipCode) {
  const struct {
    const char* storedZip;
    const char* typedZip;  // nullptr: the box left as loaded
    const char* master;    // Town|Province|ZipCode of tbMaster after the save
  } cases[] = {
      {"9999", nullptr, "OLD TOWN|OLD PROV|9999"},
      {"", nullptr, "OLD TOWN|OLD PROV|"},
      {"1200", nullptr, "SAN ROQUE|METRO MANILA|1200"},
      {"1200", "7777", "OLD TOWN|OLD PROV|7777"},
      {"9999", "", "OLD TOWN|OLD PROV|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.storedZip) + " / " + (c.typedZip ? c.typedZip : "untouched"));
    db->conn->execute(db::Statement::sql(QStringLiteral("UPDATE PATIENT_DATA..tbCashPatient SET ZipCode = ? WHERE Hospnum = ?"),
                                         {QLatin1String(c.storedZip), QStringLiteral("W1001")}));
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET ZipCode = ?, Town = 'OLD TOWN', Province = 'OLD PROV' "
                       "WHERE HospNum = ?"),
        {QLatin1String(c.storedZip), QStringLiteral("W1001")}));
    frmWalkInUpdate& w = edit(QStringLiteral("W1001"));
    ASSERT_EQ(w.ui->txtZipCode->text(), QLatin1String(c.storedZip));
    if (c.typedZip) {
      w.ui->txtZipCode->setFocus();
      w.ui->txtZipCode->selectAll();
      QTest::keyClick(w.ui->txtZipCode, Qt::Key_Delete);
      QTest::keyClicks(w.ui->txtZipCode, QLatin1String(c.typedZip));
    }
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient's information has been updated.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Town || '|' || Province || '|' || ZipCode FROM PATIENT_DATA..tbMaster "
                                    "WHERE HospNum = ?"),
                     {QStringLiteral("W1001")}),
              QLatin1String(c.master));
    EXPECT_EQ(stored(QStringLiteral("FirstName || '|' || ZipCode")),
              QStringLiteral("LIZA|") + QString::fromLatin1(c.master).section(QLatin1Char('|'), 2))
        << "the walk-in record saved as shown";
  }
}

TEST_F(WalkInUpdate, AFailureIsReportedAsAFailure) {
  frmWalkInUpdate& w = edit(QStringLiteral("W1002"));
  retype(w.ui->txtFirstName, QStringLiteral("gracia"));
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("spGlobal_UpdateWalkIn")); },
                    QStringLiteral("The database is read-only"));
  w.ui->cmdSave->click();
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("The database is read-only")});
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::EditPage) << "what was typed stays";
  EXPECT_EQ(w.ui->txtFirstName->text(), QStringLiteral("GRACIA"));
  EXPECT_EQ(stored(QStringLiteral("FirstName"), QStringLiteral("W1002")), QStringLiteral("GRACE"));
  db->rec->failWhen(nullptr);

  // A record that is gone by now: nothing saved, said so, and nothing written to the master
  // record under its number either.
  db->sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = 'W1002'"));
  const QString master = scalar(QStringLiteral("SELECT count(*) || ifnull(max(FirstName), '') FROM PATIENT_DATA..tbMaster "
                                               "WHERE HospNum = 'W1002'"));
  w.ui->cmdSave->click();
  EXPECT_EQ(script->texts().last(), QStringLiteral("Nothing was saved: this record was deleted or changed since it was "
                                                   "loaded, perhaps at another workstation."));
  EXPECT_EQ(w.ui->tabWalkIn->currentIndex(), frmWalkInUpdate::EditPage);
  EXPECT_EQ(w.ui->txtFirstName->text(), QStringLiteral("GRACIA"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) || ifnull(max(FirstName), '') FROM PATIENT_DATA..tbMaster "
                                  "WHERE HospNum = 'W1002'")),
            master);

  // The edit page reached by hand, no patient opened: nothing is sent.
  const int before = calls(QStringLiteral("spGlobal_UpdateWalkIn")).size();
  w.ui->txtHospNum->clear();
  w.ui->cmdSave->click();
  EXPECT_EQ(calls(QStringLiteral("spGlobal_UpdateWalkIn")).size(), before);
  EXPECT_EQ(script->texts().last(), QStringLiteral("Please search for the walk-in patient and click Edit before saving."));
  EXPECT_FALSE(script->texts().contains(QStringLiteral("Patient's information has been updated.")));
}

TEST_F(WalkInUpdate, OpenedFromItsOpenerAndClosed) {
  bool loaded = false;
  script->drive(
      QStringLiteral("frmWalkInUpdate"),
      [&](QDialog* d) {
        auto& w = static_cast<frmWalkInUpdate&>(*d);
        loaded = w.isLoaded();
        w.ui->cmdClose->click();
        return d->result();
      },
      [] { shell::open(QStringLiteral("frmWalkInUpdate")); });
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(frmWalkInUpdate::instance().isLoaded());
}

}  // namespace
