// Saves held in doubt, without a server: what a later save of a record does once the server
// is asked what became of the save held for it, and what the user is told.
#include <gtest/gtest.h>

#include "platform/db/NullConnection.h"
#include "platform/ui/SaveDoubt.h"
#include "tests/support/UiScript.h"

using testing_support::UiScript;
using Entry = ui::SaveDoubt::Entry;
using Go = ui::SaveDoubt::Go;

namespace {

// A connection whose server answers every question about a held save with `answer`, and
// `other` about the save whose number is `otherNumber`.
class Asked : public db::NullConnection {
 public:
  Outcome answer = Outcome::Unknown;
  Outcome other = Outcome::Unknown;
  QString otherNumber;
  QStringList asked;  // the numbers of the held saves asked about
  Outcome outcome(const db::CommitInDoubt& doubt) override {
    asked << doubt.number();
    return doubt.number() == otherNumber ? other : answer;
  }
};

db::CommitInDoubt doubtOf(const QString& number) {
  db::CommitInDoubt e(QStringLiteral("db1"), QStringLiteral("the link dropped"), "748", 51);
  e.setNumber(number);
  return e;
}

const QString kLook = QStringLiteral(
    "Look whether %1 stored. Until the database server can tell whether it kept the "
    "save, %2 asks it again and stores nothing.");
const QString kKept =
    QStringLiteral("The database server kept the save after all: %1 stored. Nothing was saved again.");
const QString kKeptEarlier = QStringLiteral(
    "The database server kept the earlier save after all: %1 stored. The entry on the screen is another one and "
    "was not saved: %2 now stores %3.");
const QString kNew = QStringLiteral("it as a new one");

QString toldOf(const QString& stored, const QString& button = QStringLiteral("Save")) {
  return doubtOf({}).message() + QStringLiteral("\n\n") + kLook.arg(stored, button);
}

// Two patients' assessments are held, NAVARRO's saved by Save/Print and CASTILLO's by Save; a
// later save of one of them, or of a third patient, is matched against them by record, and by
// what it stores. The words name the patient, the button pressed, and what that button stores
// next: a new one, or the change to a stored record.
TEST(SaveDoubt, ASaveGoesOnAsTheServerTellsOfTheSaveHeldForItsRecord) {
  using Outcome = db::Connection::Outcome;
  const QString navarro = QStringLiteral("W1001|CASH");
  const QString castillo = QStringLiteral("100006|O2600501");
  const QVariantList typed{QStringLiteral("WC001"), QStringLiteral("1"), QStringLiteral("D001")};
  const QVariantList retyped{QStringLiteral("WC004"), QStringLiteral("1"), QStringLiteral("D003")};
  const QString navarroWas = QStringLiteral("the assessment WC59 for NAVARRO, LIZA PEREZ was");
  const QString castilloWas = QStringLiteral("the assessment WC60 for CASTILLO, JOANNA REYES was");
  const QString navarroTold = toldOf(navarroWas, QStringLiteral("Save/Print"));
  const QString castilloTold = toldOf(castilloWas);
  const struct {
    const char* name;
    Entry saved;        // the later save
    Outcome answer;     // what the server says of NAVARRO's held save
    Go::Kind go;        // what the later save does
    QString number;     // the number it goes on with
    int action;         // the action of the kept save it goes on after
    QStringList words;  // what the user is told
    QStringList asked;  // the held saves the server was asked about
    bool heldStill;     // whether NAVARRO's save is held still
  } rows[] = {
      {"the same entry, kept", {navarro, typed, 1}, Outcome::Kept, Go::Kept, "WC59", 1, {kKept.arg(navarroWas)},
       {"WC59"}, false},
      {"the same entry by another action, kept", {navarro, typed}, Outcome::Kept, Go::Kept, "WC59", 1,
       {kKept.arg(navarroWas)}, {"WC59"}, false},
      {"another entry of the same patient, kept", {navarro, retyped}, Outcome::Kept, Go::Stop, {}, 0,
       {kKeptEarlier.arg(navarroWas, QStringLiteral("Save"), kNew)}, {"WC59"}, false},
      {"another entry by Save/Print, kept", {navarro, retyped, 1}, Outcome::Kept, Go::Stop, {}, 0,
       {kKeptEarlier.arg(navarroWas, QStringLiteral("Save/Print"), kNew)}, {"WC59"}, false},
      {"another entry of a stored record, kept", {navarro, retyped, 0, true}, Outcome::Kept, Go::Stop, {}, 0,
       {kKeptEarlier.arg(navarroWas, QStringLiteral("Save"), QStringLiteral("the change"))}, {"WC59"}, false},
      {"the same entry, not kept", {navarro, typed}, Outcome::NotKept, Go::Save, {}, 0, {}, {"WC59"}, false},
      {"another entry, not kept", {navarro, retyped}, Outcome::NotKept, Go::Save, {}, 0, {}, {"WC59"}, false},
      {"the same entry, cannot tell", {navarro, typed}, Outcome::Unknown, Go::Stop, {}, 0, {navarroTold}, {"WC59"},
       true},
      {"another entry, cannot tell", {navarro, retyped}, Outcome::Unknown, Go::Stop, {}, 0, {navarroTold}, {"WC59"},
       true},
      {"a patient with nothing held, kept", {QStringLiteral("100007|O2600502"), typed}, Outcome::Kept, Go::Save, {}, 0,
       {}, {}, true},
      {"a patient with nothing held, cannot tell", {QStringLiteral("100007|O2600502"), typed}, Outcome::Unknown,
       Go::Save, {}, 0, {}, {}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    UiScript script;
    Asked conn;
    conn.otherNumber = QStringLiteral("WC60");
    ui::SaveDoubt doubt({QStringLiteral("Save"), QStringLiteral("Save/Print")});
    EXPECT_EQ(doubt.mayGoOn(conn, {navarro, typed}).kind, Go::Save) << "nothing held yet";
    doubt.hold(doubtOf(QStringLiteral("WC59")), {navarro, typed, 1},
               ui::forPatient(QStringLiteral("the assessment WC59"), QStringLiteral(" NAVARRO, LIZA PEREZ ")),
               QStringLiteral("Assessment"));
    doubt.hold(doubtOf(QStringLiteral("WC60")), {castillo, typed},
               ui::forPatient(QStringLiteral("the assessment WC60"), QStringLiteral("CASTILLO, JOANNA REYES")),
               QStringLiteral("Assessment"));
    EXPECT_EQ(script.texts(), (QStringList{navarroTold, castilloTold}));
    script.messages.clear();

    conn.answer = row.answer;
    const Go go = doubt.mayGoOn(conn, row.saved);
    EXPECT_EQ(go.kind, row.go);
    EXPECT_EQ(go.number, row.number);
    EXPECT_EQ(go.action, row.action);
    EXPECT_EQ(script.texts(), row.words);
    for (const ui::Message& m : script.messages) EXPECT_EQ(m.title, QStringLiteral("Assessment"));
    EXPECT_EQ(conn.asked, row.asked);

    // NAVARRO's doubt went once the server told; held still, the server is asked again.
    script.messages.clear();
    conn.asked.clear();
    conn.answer = Outcome::NotKept;
    EXPECT_EQ(doubt.mayGoOn(conn, {navarro, typed}).kind, Go::Save);
    EXPECT_EQ(conn.asked, row.heldStill ? QStringList{"WC59"} : QStringList{});
    EXPECT_TRUE(script.messages.isEmpty());

    // CASTILLO's doubt stands whatever became of NAVARRO's, and is still told in its words.
    conn.asked.clear();
    conn.other = Outcome::Unknown;
    EXPECT_EQ(doubt.mayGoOn(conn, {castillo, typed}).kind, Go::Stop);
    EXPECT_EQ(conn.asked, QStringList{"WC60"});
    EXPECT_EQ(script.texts(), QStringList{castilloTold});
  }
}

// A save that takes one call runs only when the server did not keep the held one, and ends
// as a save when it kept this very entry; the words agree with what was stored and name the
// window's own button.
TEST(SaveDoubt, ASaveInOneCallRunsOnlyWhenTheHeldSaveWasNotKept) {
  using Outcome = db::Connection::Outcome;
  const ui::Stored requests{QStringLiteral("the cancellation of charge slip C1003W")};
  const QString record = QStringLiteral("C1003W");
  const QVariantList lines{QStringLiteral("4"), QStringLiteral("WC002")};
  const struct {
    Outcome answer;
    QVariantList lines;  // of the later save
    bool ran, ended;
    QString word;
  } rows[] = {
      {Outcome::Kept, lines, false, true, kKept.arg(QStringLiteral("the cancellation of charge slip C1003W was"))},
      {Outcome::Kept, {QStringLiteral("5"), QStringLiteral("WC004")}, false, false,
       kKeptEarlier.arg(QStringLiteral("the cancellation of charge slip C1003W was"),
                        QStringLiteral("Cancel Charge Slip"), kNew)},
      {Outcome::NotKept, lines, true, true, {}},
      {Outcome::Unknown, lines, false, false,
       kLook.arg(QStringLiteral("the cancellation of charge slip C1003W was"), QStringLiteral("Cancel Charge Slip"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.answer));
    UiScript script;
    Asked conn;
    ui::SaveDoubt doubt({QStringLiteral("Cancel Charge Slip")});
    EXPECT_FALSE(doubt.run(conn, {record, lines}, requests, [] { throw doubtOf(QStringLiteral("C1003W")); }))
        << "a save in doubt did not end as a save";
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].endsWith(
        kLook.arg(QStringLiteral("the cancellation of charge slip C1003W was"), QStringLiteral("Cancel Charge Slip"))))
        << script.texts()[0].toStdString();
    script.messages.clear();

    conn.answer = row.answer;
    bool ran = false;
    EXPECT_EQ(doubt.run(conn, {record, row.lines}, requests, [&] { ran = true; }), row.ended);
    EXPECT_EQ(ran, row.ran);
    const QStringList shown = script.texts();
    if (row.word.isEmpty()) {
      EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].contains(row.word)) << shown[0].toStdString();
    }
  }
}

}  // namespace
