#pragma once
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/PgConnectionString.h"
#include "platform/db/PgDialect.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/ProcedureCatalogue.h"

struct pg_conn;
struct pg_result;
class QTimer;

namespace db {

// The server backend: one session on a PostgreSQL database that holds the department
// databases as schemas (RADIOLOGY..tbOBULRequest is radiology.tbobulrequest). Statements and
// procedure bodies are written in the embedded dialect and translated (PgDialect); each is
// prepared once per session and every value travels bound.
//
// Saves: a transaction takes, before it reads anything, one lock per department database it
// writes (all of them when it names none), each in the one order every session follows, and
// holds them to its end; a single statement that writes takes them for itself. So two
// workstations' saves that write the same database run one after the other, each reading what
// the other committed, and never wait on each other in a circle; reads take no lock.
//
// Round trips: the commands that open a transaction (with its locks) or a savepoint, and those
// that release a savepoint, are held back and go with the next statement; the statements of a
// procedure that need nothing of each other's go together; a statement is prepared and
// described at once. So a save holds its locks for as few round trips as it has statements
// whose results it waits for.
//
// Long lists (openStream): a one-statement read outside a transaction is read through a cursor
// of a transaction of its own that writes nothing: its first rows at once, the rest in batches
// as the list asks for them. Other statements may run between the batches, each in a savepoint
// of that transaction, so that a failure leaves the lists' cursors open. A save or a script
// first reads every open list to its end; closing the connection ends them where they are. The
// transaction ends with the last open list.
//
// Waits: every wait for the server, a log-on's too, runs the event loop (db::waitFor), and is
// told to the lock-wait notifier once it lasts: as a wait for another workstation's save, for a
// lock of another session (a second session asks the server whose lock holds it up), or for
// the server's answer. The user may stop it (db::endWait); a check's (CheckLimit) lasts no
// longer than the check's limit.
//
// A lost connection fails the statement and the transaction around it (the server has rolled
// it back); once the outermost transaction has ended, the next statement connects again.
// COMMIT is the exception: lost while it is under way (its answer held back and the wait
// stopped, the link dropped after it was sent, the send failing), the save may have landed.
// The transaction's number on the server is taken with its locks, before COMMIT goes; the
// connection connects again at once (waiting as a user's statement does) and asks the server
// whether that transaction was kept, ending the session that sent COMMIT first when the server
// still holds the transaction open in it. Kept, the commit returns as one that was answered;
// not kept, the loss is told as any loss in a save is (rolled back, nothing kept); only when
// the server cannot be asked (no link back within connect_timeout, that wait stopped too) is
// it told as CommitInDoubt, which outcome() asks about again later. A
// server that gives no answer is waited for no longer than the command time-out (and the
// moment a running server takes to say that it ended the command): then the connection is
// dropped, and so it is when the user stops a wait, which the server takes as a lost one (a
// session that waits for a lock finds that within a second). A link that died while nothing
// was sent is found by the keepalives the connection asks for. What the user is told of a
// loss, a time-out or a stopped wait is in the program's words.
//
// Connecting again: a user's next statement waits for it (no longer than the connection
// string's connect_timeout); a check that runs by itself (readyWithoutWaiting) never does: it
// begins the log-on and the event loop takes it on step by step, each step only as far as the
// server has already answered.
class PgConnection : public Connection {
 public:
  // Connects with a libpq connection string (credentials from libpq's own means), read first
  // as pg::readConnectionString reads it. Throws DbError naming the server and what to do when
  // it cannot, in the program's words (pg::logOnFailure).
  PgConnection(const QString& conninfo, std::shared_ptr<const ProcedureCatalogue> catalogue,
               std::shared_ptr<const ProcedureCatalogue> serverVariants, std::shared_ptr<const pg::SchemaModel> model);
  ~PgConnection() override;

  int execute(const Statement& st) override;
  Recordset open(const Statement& st) override;
  std::shared_ptr<RecordsetStream> openStream(const Statement& st, int firstRows) override;
  Recordset openForUpdate(const QString& table, const QString& where = {}, const QVariantList& values = {}) override;
  void updateRow(const QString& table, const QVariant& key, const QMap<QString, QVariant>& fields) override;

  int state() const override;
  void close() override;
  Opener opener() const override;
  void setCommandTimeout(int seconds) override;
  bool readyWithoutWaiting() override;

  void beginTransaction() override;
  void beginTransactionWriting(const QStringList& databases) override;
  void commitTransaction() override;
  void rollbackTransaction() override;
  int transactionDepth() const override { return depth_; }
  Outcome outcome(const CommitInDoubt& doubt) override;

  // "host:port/database".
  QString serverName() const override { return serverName_; }

  // Runs a script of the embedded dialect (fixtures, demo data) as one transaction.
  void executeScript(const QString& script) override;
  // Runs server SQL as it stands, several statements at once (set-up scripts).
  void executeServerSql(const QString& sql);

  // Prepares a statement, or each statement of a procedure, without running it (those that
  // make a temporary table run, so that the others can be read). For the catalogue check.
  void prepareOnly(const Statement& st);

  pg_conn* handle() const { return conn_; }
  // Sends through `send` (one of the library's PQsend... calls on the connection) and gives
  // its last result, waiting for it no longer than the command time-out; the caller clears
  // it. A lost or dropped connection throws as a failed statement does.
  pg_result* serverCall(const std::function<int(pg_conn*)>& send, const QString& shown);
  const pg::SchemaModel& model() const { return *model_; }
  // The translated text a statement of the embedded dialect runs as (benchmarks, tests).
  QString serverText(const QString& sqliteText) const;

 private:
  struct Prepared {
    QByteArray name;
    QVector<unsigned int> paramTypes;
    QStringList columns;
    QVector<unsigned int> columnTypes;
    QVector<int> hidden;  // result columns the caller does not see
    QVector<int> paramMap;  // which value feeds each $n: an index, -1 NULL, -2 the rows changed before
    QStringList writes;     // schemas
    QByteArray sql;         // the server text
    // The statement prepared again for values that the types the server gave its parameters
    // do not take, by the types declared.
    std::shared_ptr<QHash<QByteArray, Prepared>> retyped;
  };
  struct Result {
    QStringList columns;
    QVector<QVariantList> rows;
    bool hasColumns = false;
    int changes = 0;
  };
  // A statement's values as the text sent for its $1, $2... (nullptr: NULL).
  struct Bound {
    QVector<QByteArray> texts;
    QVector<const char*> ptrs;
  };
  struct Waiting;
  class Stream;
  // An attempt to connect again that waits for nothing.
  struct Reconnect {
    enum Phase { LoggingOn, SettingUp, Failed } phase = LoggingOn;
    int polling = 0;  // what the log-on asked for last (PostgresPollingStatusType)
    short events = 0;  // what it waits for on the socket (poll's events)
    QDeadlineTimer deadline;
    QString why;  // what made it fail
  };

  void connect();
  // The session's settings, as one text of several commands.
  QByteArray sessionSql() const;
  void setUpSession();
  void ensureReady(const Statement& st);
  // Connects again after a loss, waiting as the first log-on does (no longer than
  // connect_timeout; the user may stop it). Throws WaitEnded, or the DbError of a failed attempt.
  void connectAgain(const QString& shown);
  // Asks the server whether the transaction `xact` (of the session `session`, which sent its
  // COMMIT) was kept, connecting again first when the link is lost. While that session still
  // holds it open, the session is ended and the server asked again. Unknown when no link comes
  // back, the user stops the wait, or the server cannot say.
  Outcome askKept(const QByteArray& xact, int session);
  // Begins connecting again without waiting (the log-on's first step).
  void beginReconnect();
  // Takes the attempt under way as far as what the server has already answered lets it go,
  // waiting for nothing. Gives whether the attempt has ended: the connection is ready again
  // (reconnect_ is gone), or it failed (past its limit: connect_timeout for the log-on, the
  // command time-out for the session's settings).
  bool stepReconnect();
  // What a failed attempt to connect again is told with.
  DbError reconnectFailed(const QString& why, const QString& shown) const;
  // Prepares `sql` as `name` with its parameters declared as `types` (0: as the statement reads
  // them; one the statement does not tell becomes text) and gives its description.
  pg_result* prepareDescribed(const QByteArray& name, const QByteArray& sql, QVector<unsigned int> types,
                              const QString& shown);
  Prepared prepare(const pg::Translated& tr, const QVector<int>& map, const Statement& st);
  // The statement that takes `values`: `p`, or `p` prepared again with the parameters whose
  // values the types the server gave them do not take declared as those values need; a text
  // that is no number where the server reads a number is replaced in `values` by what stands
  // for it there.
  Prepared& fitting(Prepared& p, QVariantList& values, const Statement& st);
  Prepared& preparedText(const Statement& st);
  Bound bind(const Prepared& p, const QVariantList& values, int changesBefore) const;
  static Result collect(pg_result* r, const Prepared& p);
  Result run(Prepared& p, const QVariantList& values, const Statement& st, int changesBefore = 0);
  // Runs prepared statements one after the other in one round trip; gives their results.
  QVector<Result> runAll(const QVector<Prepared*>& ps, const QVariantList& values, const Statement& st);
  Result runStatement(const Statement& st);
  Result runProcedure(const Statement& st);
  const QVector<pg::Translated>& procTexts(const Procedure* proc);
  Prepared& procStatement(const Procedure* proc, int index, const Statement& st);
  // Sends a query (through `send`) and waits for its result, telling the lock-wait notifier
  // when the wait is long; throws DbError on failure. The commands held back (held_) go with
  // it in one round trip when the query is `pipelined` (one statement of the extended
  // protocol), else on their own before it.
  pg_result* wait(const std::function<int()>& send, const QString& shown, bool pipelined = true);
  // Sends the held-back commands and then what each of `sends` sends, in one round trip, and
  // waits for all of it; gives the results of `sends` in order. Throws DbError with the first
  // failure.
  QVector<pg_result*> exchange(const QVector<std::function<int()>>& sends, const QString& shown);
  // Sends what is still to be sent and waits until a result can be read without waiting;
  // past the waiting's limit drops the connection.
  void awaitResult(Waiting& w);
  // A waiting limited by the command time-out.
  Waiting waiting() const;
  // Closes the link under a command the server does not answer; the connection is bad
  // afterwards and `why` is what the loss is told with.
  void drop(const QString& why);
  // Sends through `send` and gives the last result, whatever its status (null for none);
  // a lost connection throws.
  pg_result* lastResult(const std::function<int()>& send, const QString& shown);
  // Sends server SQL as it stands (several statements at once) and gives the last result.
  pg_result* simpleQuery(const QByteArray& sql, const QString& shown);
  void command(const QString& sql);
  void fail(pg_result* res, const QString& shown);
  // What a failed statement is told with: the program's own words for a time-out, a
  // cancellation and a lock (and what became of the save); else the server's message.
  QString failureWords(pg_result* res) const;
  [[noreturn]] void lost(const QString& why, const QString& shown);
  void checkWrites(const QStringList& writes, const Statement& st) const;
  QString lockSql(const QStringList& schemas) const;
  // The statement that opens a save: its locks (lockSql) and the transaction's number.
  QByteArray saveOpening(const QStringList& schemas) const;
  const Procedure* findProcedure(const QString& name, bool& server) const;
  // A call's values in the procedure's order, then those a shared body takes fixed.
  static QVariantList procedureValues(const Procedure* proc, const Statement& st);
  // Whether statements now run inside the open lists' read transaction (in a savepoint each).
  bool guarded() const { return reading_ && depth_ == 0; }
  // Undoes a failed statement run between a list's batches; ends the read transaction when no
  // list is open any more.
  void recoverRead(const QString& shown);
  // Fetches up to `rows` more rows of a list's cursor (0: all of them) into the list.
  void fetchInto(Stream& s, int rows);
  // Lets a list's cursor go; the last one ends the read transaction.
  void releaseStream(Stream& s);
  // Reads every open list to its end (before a save or a script).
  void finishStreams();

  QString conninfo_;
  // The connection string as read, with the program's defaults (no password: the library finds
  // that by its own means): for the second session that looks at a long wait's locks.
  pg::ConnectionSettings settings_;
  pg_conn* conn_ = nullptr;
  std::shared_ptr<const ProcedureCatalogue> catalogue_;
  std::shared_ptr<const ProcedureCatalogue> variants_;
  std::shared_ptr<const pg::SchemaModel> model_;
  QString serverName_;
  QHash<QString, Prepared> cache_;
  QHash<const Procedure*, QVector<Prepared>> procCache_;
  QHash<const Procedure*, QVector<pg::Translated>> procText_;
  int counter_ = 0;
  int depth_ = 0;
  QStringList writable_;  // the schemas the open transaction may write
  // Commands that open or end a transaction or a savepoint, not yet sent: they go with the
  // next statement.
  QList<QByteArray> held_;
  bool lost_ = false;
  bool closed_ = false;
  // The connection string's connect_timeout in seconds, as the library counts it (0: none).
  int connectTimeout_ = 0;
  // Whether the server took the workstation's time zone (sessionSql names it only then).
  bool zoneTaken_ = true;
  std::unique_ptr<Reconnect> reconnect_;
  // Takes an attempt begun for readyWithoutWaiting on from the event loop.
  std::unique_ptr<QTimer> reconnectDriver_;
  QString lostWhy_;
  // Why the connection was dropped under a command (told when its loss is found), and whether
  // the user stopped its wait.
  QString droppedWhy_;
  bool droppedByUser_ = false;
  // What the last wait for the server was told to be for.
  LockWait lastWait_{LockWait::Server, {}};
  // A COMMIT is under way: lost now, the save may have landed or not.
  bool committing_ = false;
  // The server's number of the open transaction, taken with its locks before anything else ran
  // in it (empty: none taken), and the session that holds it: what the server is asked about
  // when the answer to its COMMIT is lost.
  QByteArray xact_;
  int xactSession_ = 0;
  QString clockSent_;
  // The lists still being read, and whether their read transaction is open.
  QSet<Stream*> streams_;
  bool reading_ = false;
  // Each list's cursor is declared by a statement prepared once (the server then reads the
  // list's text once, not at every opening): by the cursor's name (its statement's name and a
  // place among that statement's lists open at once), the name of its prepared declaration.
  QHash<QByteArray, QByteArray> declares_;
};

}  // namespace db
