#pragma once
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/ProcedureCatalogue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class WriteTurns;

// The databases of the department, one file each, attached under these names.
const QStringList& databaseNames();

// The clock behind getdate(); tests may set a fixed one. Null restores the real clock.
void setServerClock(std::function<QDateTime()> clock);
QDateTime serverNow();
// True while a clock set by setServerClock stands in for the real one.
bool serverClockIsSet();

// What a statement that waits is waiting for: another workstation's save (a writer of the
// folder in its turn, a lock taken on the server for a save), a file of the data folder that
// another program holds (`file`), the database server's answer, or a lock that another session
// of the server holds (one that is not a save of the program's).
struct LockWait {
  enum Kind { OtherSave, OtherProgram, Server, OtherSession };
  Kind kind = OtherSave;
  QString file;
  bool operator==(const LockWait&) const = default;
};

// Told when a statement starts waiting for a lock or the server (true, with what it waits
// for), again when what it waits for turns out to be another thing (true), and when the wait
// is over (false, with nothing), so that a window can say what it is waiting for. Runs on the
// thread of the statement. Null: nothing is told.
using LockWaitNotifier = std::function<void(bool waiting, const LockWait& what)>;
void setLockWaitNotifier(LockWaitNotifier notifier);
// The same, told only when a wait starts (true) and when it is over (false).
void setLockWaitNotifier(std::function<void(bool waiting)> notifier);
void setLockWaitNotifier(std::nullptr_t);

// What a user is told of a statement that waited for files another program held until its
// time-out was over: SQLite's `detail`, the files, and what to do.
QString heldByOtherProgramMessage(const QString& detail, const QStringList& files, qint64 waitedMs);

// Why the open file `fd` is not the writers' queue of a data folder (sonavel.turns) as the
// program keeps it: a regular file of one count of 8 bytes per database at most, and nothing
// else. Empty when it is the program's (an empty one too: made, nothing taken from it yet).
QString turnsFileProblem(int fd);
// What a user is told of a file of the data folder, not a database file, that another program
// put there under the name of one of the program's own: which file, why, and that the program
// changes nothing in it.
QString othersFileMessage(const QString& file, const QString& why);

// Tells standard error (a workstation's start script keeps it) that the program waits for
// `file`, which another program holds, and for how long at most.
void tellWaitForOtherProgram(const QString& file, qint64 limitMs);

// Whether an SQLite result code says that a file is damaged (a malformed page, no database).
bool isDamage(int sqliteCode);
// What the user is told of a damaged database file: which file, and how to restore it.
QString damagedFileMessage(const QString& file, const QString& detail);

// The embedded backend: a main file plus one attached file per database in `dataDir`.
class SqliteConnection : public Connection {
 public:
  // Opens the databases in `dataDir` (they must exist; see DatabaseSetup) with the
  // procedures of `catalogue`.
  SqliteConnection(const QString& dataDir, std::shared_ptr<const ProcedureCatalogue> catalogue);
  ~SqliteConnection() override;

  int execute(const Statement& st) override;
  Recordset open(const Statement& st) override;
  // A one-statement query outside a transaction reads on where it stopped: until its last row
  // has been read the files it reads stay locked against other workstations' commits (not
  // against their reads). A query of several statements, one that writes, or one inside a
  // transaction is read whole at once.
  std::shared_ptr<RecordsetStream> openStream(const Statement& st, int firstRows) override;
  Recordset openForUpdate(const QString& table, const QString& where = {},
                          const QVariantList& values = {}) override;
  void updateRow(const QString& table, const QVariant& rowid, const QMap<QString, QVariant>& fields) override;

  int state() const override { return db_ ? Open : Closed; }
  void close() override;
  Opener opener() const override;
  void setCommandTimeout(int seconds) override;

  void beginTransaction() override;
  void beginTransactionWriting(const QStringList& databases) override;
  void commitTransaction() override;
  void rollbackTransaction() override;
  int transactionDepth() const override { return depth_; }

  QString serverName() const override { return dataDir_; }

  // Writes without waiting for the disk: a crash of the machine may then lose or tear the
  // last commits. Only for data that may be thrown away (the test and benchmark folders);
  // the program never calls it.
  void skipDiskSyncs();

  // Runs a script of several statements (fixtures, demo data); qualified names.
  void executeScript(const QString& script) override;

  const ProcedureCatalogue& catalogue() const { return *catalogue_; }
  sqlite3* handle() const { return db_; }

 private:
  struct Result {
    QStringList columns;
    QVector<QVariantList> rows;
    bool hasColumns = false;
    int changes = 0;
  };
  struct Prepared {
    sqlite3_stmt* stmt = nullptr;
    QStringList columns;
    QVector<int> paramMap;  // for procedure bodies: which argument feeds each parameter
    quint32 writes = 0;     // the databases the statement writes, one bit each (databaseNames order)
    quint32 reads = 0;      // the databases it reads
  };
  class Stream;
  // Binds (parameter i -> value index paramMap[i-1], -1 for NULL) from `values`, steps and
  // fetches.
  Result run(const Prepared& p, const Statement& st, const QVariantList& values);
  // The message for a damaged file met by a statement that reads or writes `touches`: the
  // files among them that fail a check, named with how to restore them.
  QString damageMessage(quint32 touches, const QString& detail);
  // Runs `fn` in a transaction of its own when it writes and none is open, so that a lone
  // write waits for its turn like any save.
  template <class Fn>
  Result writing(quint32 writes, Fn&& fn);
  // Refuses a statement that writes a database the transaction did not name.
  void checkWrites(quint32 writes, const Statement& st) const;
  // Waits for another connection's lock until the command time-out (a check's limit), or until
  // the user ends the wait; a file that another program writes is named on standard error.
  static int busyWait(void* self, int count);
  // A wait for another connection's lock begins, turns out to be for `what` (told again when
  // it changed), and ends; each told to the lock-wait notifier.
  void startWait(const LockWait& what);
  void waitingFor(const LockWait& what);
  void endWait();
  // The database files that another program is writing: neither this connection nor a writer
  // of the folder in its turn holds their write lock.
  QStringList filesOtherProgramsWrite();
  // SQL text sent by the client, prepared once and kept by its text.
  Prepared& prepared(const QString& text, bool translate);
  Prepared prepareText(const QString& text, bool translate);
  const Procedure* findProcedure(const QString& name);
  Result runStatement(const Statement& st);
  // Which value (by index into procedureValues) feeds each parameter of a procedure's statement.
  void mapParameters(const Procedure* proc, Prepared& p, const Statement& st) const;
  // A call's values in the procedure's order, then those a shared body takes fixed.
  static QVariantList procedureValues(const Procedure* proc, const Statement& st);
  // Steps a statement bound by run() or a stream: SQLITE_ROW or SQLITE_DONE; a failure resets
  // the statement and throws.
  int step(const Prepared& p, const Statement& st);
  // Reads every open stream to its end (before this connection writes: a read of its own left
  // open would hold the files it reads while the save waits for them).
  void finishStreams();
  // Ends every open stream's read; the rows they read stay.
  void closeStreams();
  Result runProcedure(const Statement& st);
  void exec(const char* sql);
  // Ends the outermost transaction and lets the next writer have its turn.
  void endTransaction(bool commit);
  void ensureOpen(const Statement& st) const;
  void registerFunctions();

  sqlite3* db_ = nullptr;
  QString dataDir_;
  std::shared_ptr<const ProcedureCatalogue> catalogue_;
  QHash<QString, Prepared> cache_;
  // Each statement of each procedure is kept apart: the same text in two procedures may take
  // its parameters in another order.
  QHash<const Procedure*, QVector<Prepared>> procCache_;
  QHash<QString, const Procedure*> procByName_;
  int depth_ = 0;
  // The databases the open transaction may write (all bits: every one).
  quint32 writable_ = 0;
  // A table of each database, for taking its write lock without changing it.
  QHash<QString, QString> lockTable_;
  qint64 waitStartMs_ = -1;
  // What the wait going on was told to be for.
  LockWait waitingFor_;
  // The user ended the wait going on.
  bool ended_ = false;
  // The files of another program the wait going on has named.
  QStringList toldFiles_;
  // The order in which the writers of the data folder take their turns.
  std::unique_ptr<WriteTurns> turns_;
  // The streams still reading.
  QSet<Stream*> streams_;
};

}  // namespace db
