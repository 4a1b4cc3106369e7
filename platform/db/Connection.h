#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetStream.h"
#include "platform/db/Statement.h"
#include "platform/db/Wait.h"

namespace db {

// The program's one database connection, as every window uses it.
class Connection {
 public:
  enum State { Closed = 0, Open = 1 };
  enum CursorLocation { ServerSide = 2, ClientSide = 3 };

  virtual ~Connection() = default;

  // Runs a statement that returns no rows; gives the number of rows it changed in the
  // department's databases (a query changes none). For a procedure of several statements: the
  // rows its statements changed, added up.
  virtual int execute(const Statement& st) = 0;
  // Runs a statement that saves a row found by its key: an UPDATE or DELETE by the row's number
  // or code, or a procedure that makes one and writes nothing at all when that row is not there.
  // Gives the rows it changed. When it changed none (the row is gone, or no longer as it was
  // loaded) it throws NotSaved: the save it belongs to, leaving its transaction, is refused
  // whole and never told as done.
  int executeKeyed(const Statement& st);
  // Runs a statement and fetches all its rows (for a procedure: the last result set).
  virtual Recordset open(const Statement& st) = 0;
  // Runs a query whose rows may be many and gives them as they are read: `firstRows` rows
  // (all, when there are fewer) before it returns, the rest by RecordsetStream::fetch. Throws
  // as open() does when the query fails before its first rows. This one reads every row at
  // once; a backend that can read on later gives a stream that does.
  virtual std::shared_ptr<RecordsetStream> openStream(const Statement& st, int firstRows);
  // Opens the rows of one table for field assignment and Recordset::update().
  // `where` is SQL text with `?` placeholders (may be empty), `values` their values.
  virtual Recordset openForUpdate(const QString& table, const QString& where = {},
                                  const QVariantList& values = {}) = 0;
  // Writes changed fields of one row back (used by Recordset::update()). `key` is what
  // openForUpdate gave the row to find it by (the backend's own: a rowid, the table's key).
  // A row no longer there throws NotSaved (executeKeyed).
  virtual void updateRow(const QString& table, const QVariant& key, const QMap<QString, QVariant>& fields) = 0;

  virtual int state() const = 0;
  virtual void close() = 0;
  // How to open another connection to where this one is, as this one was opened (the same
  // data folder; the same connection string, whose credentials the library finds by the same
  // means; nothing more is kept): for work that runs on a connection of its own. The opener may
  // be called on any thread. Empty where there is no such place.
  using Opener = std::function<std::shared_ptr<Connection>()>;
  virtual Opener opener() const { return {}; }
  // For what runs by itself (a timer's check), not for a user who waits for the answer:
  // whether a statement would go to the database now without first waiting to connect again,
  // and without cutting into another statement that waits (false while one does). After a
  // lost link a backend that must connect again begins that here and takes it on while the
  // event loop runs, answering false until it is done; when it failed, this throws its
  // DbError (once: the next call begins another attempt).
  virtual bool readyWithoutWaiting() { return !waitGoingOn(); }
  // For a check that runs by itself (CheckLimit): its statements wait no longer than `ms`
  // (nor than the command time-out), and a failure of theirs is told in words that suit a
  // check: nothing the user did was left unfinished. 0: the user's own statements again.
  virtual void setCheckLimit(qint64 ms) { checkLimitMs_ = qMax<qint64>(0, ms); }
  bool runningCheck() const { return checkLimitMs_ > 0; }

  virtual void setCommandTimeout(int seconds) { timeout_ = seconds; }
  int commandTimeout() const { return timeout_; }
  // How long a command may wait, in milliseconds: the command time-out, or a day when it is 0
  // or less (no limit).
  qint64 commandTimeoutMs() const { return timeout_ <= 0 ? qint64(24) * 3600 * 1000 : qint64(timeout_) * 1000; }
  // How long a statement may wait now: the command time-out, or a check's shorter limit.
  qint64 waitLimitMs() const { return runningCheck() ? qMin(checkLimitMs_, commandTimeoutMs()) : commandTimeoutMs(); }
  void setCursorLocation(int loc) { cursor_ = loc; }
  int cursorLocation() const { return cursor_; }

  // Transactions nest: only the outermost commit makes anything last; an inner rollback
  // undoes what was done since its own begin and leaves the outer transaction going.
  virtual void beginTransaction() = 0;
  // A transaction that writes only the databases named (by their names, "RADIOLOGY"...):
  // only their files are locked for writing, so a reader of another file holds it up in no
  // way, and its commit is still atomic across the files it writes. Writing another
  // database inside it is refused. Writers of the same database take their turns in the
  // order they began. A backend that cannot lock by file locks all; one that locks rows
  // may take the names as a check only.
  virtual void beginTransactionWriting(const QStringList& databases) { beginTransaction(); }
  // Ends the outermost transaction with its commit, or an inner one with its release. A commit
  // whose answer was lost is settled before it returns: kept, it returns as a commit does; not
  // kept, it throws the loss's DbError (the whole save was rolled back); only when the
  // database cannot say, it throws CommitInDoubt.
  virtual void commitTransaction() = 0;
  virtual void rollbackTransaction() = 0;
  virtual int transactionDepth() const = 0;

  // What became of a save whose commit was in doubt (CommitInDoubt), as the database tells it
  // now. A backend whose commit is never in doubt cannot tell (Unknown).
  enum class Outcome { Kept, NotKept, Unknown };
  virtual Outcome outcome(const CommitInDoubt& doubt) { return Outcome::Unknown; }

  // Takes the next value of a one-row counter atomically: gives the value it holds and
  // leaves it incremented by one. Runs inside the caller's transaction when there is one,
  // so a save that fails afterwards spends no number. `table` is "DB..table".
  virtual qint64 takeCounter(const QString& table, const QString& column);

  // A short description of where the data lives (shown as the server name).
  virtual QString serverName() const = 0;

  // Runs a script of several statements with qualified names and no values (fixtures, demo
  // data), one after the other.
  virtual void executeScript(const QString& script);

 private:
  int timeout_ = 30;
  int cursor_ = ClientSide;
  qint64 checkLimitMs_ = 0;
};

// Runs what follows, while it lives, as a check that runs by itself (Connection::setCheckLimit).
class CheckLimit {
 public:
  CheckLimit(Connection& c, qint64 ms) : c_(c) { c_.setCheckLimit(ms); }
  ~CheckLimit() { c_.setCheckLimit(0); }
  CheckLimit(const CheckLimit&) = delete;
  CheckLimit& operator=(const CheckLimit&) = delete;

 private:
  Connection& c_;
};

// Runs a block of statements as one transaction: commit() makes it land; leaving the
// scope without commit() rolls everything back.
class Transaction {
 public:
  explicit Transaction(Connection& c) : c_(c) { c_.beginTransaction(); }
  // Writes only `databases` (Connection::beginTransactionWriting).
  Transaction(Connection& c, const QStringList& databases) : c_(c) { c_.beginTransactionWriting(databases); }
  ~Transaction() {
    if (!done_) {
      try {
        c_.rollbackTransaction();
      } catch (...) {
      }
    }
  }
  void commit() {
    done_ = true;
    c_.commitTransaction();
  }
  // As commit(); a commit in doubt names `number`, what the save stored under it.
  void commit(const QString& number) {
    try {
      commit();
    } catch (CommitInDoubt& doubt) {
      doubt.setNumber(number);
      throw;
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Connection& c_;
  bool done_ = false;
};

// Runs `fn` inside a transaction that writes `databases` and commits when it returns
// normally.
template <class Fn>
auto inTransaction(Connection& c, const QStringList& databases, Fn&& fn) -> decltype(fn()) {
  Transaction t(c, databases);
  if constexpr (std::is_void_v<decltype(fn())>) {
    fn();
    t.commit();
  } else {
    auto r = fn();
    t.commit();
    return r;
  }
}

}  // namespace db
