// A save held in doubt, without a server: what a later save of a record does once the server
// is asked what became of the held one, and what the user is told.
#include <gtest/gtest.h>

#include "platform/db/NullConnection.h"
#include "platform/ui/SaveDoubt.h"
#include "tests/support/UiScript.h"

using testing_support::UiScript;
using Go = ui::SaveDoubt::Go;

namespace {

// A connection whose server answers every question about a held save with `answer`.
class Asked : public db::NullConnection {
 public:
  Outcome answer = Outcome::Unknown;
  int asked = 0;
  Outcome outcome(const db::CommitInDoubt&) override {
    ++asked;
    return answer;
  }
};

db::CommitInDoubt doubtOf(const QString& number) {
  db::CommitInDoubt e(QStringLiteral("db1"), QStringLiteral("the link dropped"), "748", 51);
  e.setNumber(number);
  return e;
}

const QString kLook = QStringLiteral(
    "Look whether %1 stored. Until the database server can tell whether it kept the "
    "save, Save asks it again and stores nothing.");
const QString kKept =
    QStringLiteral("The database server kept the save after all: %1 stored. Nothing was saved again.");

TEST(SaveDoubt, ASaveOfTheHeldRecordGoesOnAsTheServerTells) {
  using Outcome = db::Connection::Outcome;
  const QString told =
      doubtOf({}).message() + QStringLiteral("\n\n") + kLook.arg(QStringLiteral("the assessment WC57 was"));
  const struct {
    const char* name;
    QString saved;      // the record the later save is of
    Outcome answer;     // what the server says of the held save
    Go::Kind go;        // what the later save does
    QString number;     // the number it goes on with
    QStringList words;  // what the user is told
    bool asked;         // whether the server was asked
    Go::Kind then;      // what the save after that does, the server saying it never kept it
  } rows[] = {
      {"same record, kept",
       "100006|O2600501",
       Outcome::Kept,
       Go::Kept,
       "WC57",
       {kKept.arg(QStringLiteral("the assessment WC57 was"))},
       true,
       Go::Save},
      {"same record, not kept", "100006|O2600501", Outcome::NotKept, Go::Save, {}, {}, true, Go::Save},
      {"same record, cannot tell", "100006|O2600501", Outcome::Unknown, Go::Stop, {}, {told}, true, Go::Save},
      {"another record, kept", "100007|O2600502", Outcome::Kept, Go::Save, {}, {}, false, Go::Save},
      {"another record, not kept", "100007|O2600502", Outcome::NotKept, Go::Save, {}, {}, false, Go::Save},
      {"another record, cannot tell", "100007|O2600502", Outcome::Unknown, Go::Save, {}, {}, false, Go::Save},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    UiScript script;
    Asked conn;
    ui::SaveDoubt doubt;
    EXPECT_EQ(doubt.mayGoOn(conn, QStringLiteral("100006|O2600501")).kind, Go::Save) << "nothing held yet";
    doubt.hold(doubtOf(QStringLiteral("WC57")), QStringLiteral("100006|O2600501"),
               QStringLiteral("the assessment WC57"), QStringLiteral("Assessment"));
    EXPECT_EQ(script.texts(), QStringList{told});
    script.messages.clear();

    conn.answer = row.answer;
    const Go go = doubt.mayGoOn(conn, row.saved);
    EXPECT_EQ(go.kind, row.go);
    EXPECT_EQ(go.number, row.number);
    EXPECT_EQ(script.texts(), row.words);
    for (const ui::Message& m : script.messages) EXPECT_EQ(m.title, QStringLiteral("Assessment"));
    EXPECT_EQ(conn.asked, row.asked ? 1 : 0);

    // The held save was let go, unless the server could not tell; then it is asked again.
    script.messages.clear();
    conn.asked = 0;
    conn.answer = Outcome::NotKept;
    EXPECT_EQ(doubt.mayGoOn(conn, QStringLiteral("100006|O2600501")).kind, row.then);
    EXPECT_EQ(conn.asked, row.go == Go::Stop ? 1 : 0);
    EXPECT_TRUE(script.messages.isEmpty());
  }
}

// A save that takes one call runs only when the server did not keep the held one, and ends
// as a save when it did; the words agree with what was stored.
TEST(SaveDoubt, ASaveInOneCallRunsOnlyWhenTheHeldSaveWasNotKept) {
  using Outcome = db::Connection::Outcome;
  const ui::Stored requests{QStringLiteral("the requests under O.R. number OR104540"), true};
  const struct {
    Outcome answer;
    bool ran, ended;
    QString word;
  } rows[] = {
      {Outcome::Kept, false, true, kKept.arg(QStringLiteral("the requests under O.R. number OR104540 were"))},
      {Outcome::NotKept, true, true, {}},
      {Outcome::Unknown, false, false,
       QStringLiteral("Look whether the requests under O.R. number OR104540 were stored.")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.answer));
    UiScript script;
    Asked conn;
    ui::SaveDoubt doubt;
    const QString record = QStringLiteral("100006|O2600501");
    EXPECT_FALSE(doubt.run(conn, record, requests, [] { throw doubtOf(QStringLiteral("OR104540")); }))
        << "a save in doubt did not end as a save";
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains(kLook.arg(QStringLiteral("the requests under O.R. number OR104540 were"))))
        << script.texts()[0].toStdString();
    script.messages.clear();

    conn.answer = row.answer;
    bool ran = false;
    EXPECT_EQ(doubt.run(conn, record, requests, [&] { ran = true; }), row.ended);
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
