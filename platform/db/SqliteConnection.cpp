#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/conv/Conv.h"
#include "platform/db/SqlDialect.h"

namespace db {

const QStringList& databaseNames() {
  static const QStringList names{QStringLiteral("RADIOLOGY"), QStringLiteral("PATIENT_DATA"),
                                 QStringLiteral("BUILD_FILE"), QStringLiteral("BILLING"),
                                 QStringLiteral("REPORTS"),    QStringLiteral("PASSWORD"),
                                 QStringLiteral("LABORATORY")};
  return names;
}

namespace {
std::function<QDateTime()>& clockFn() {
  static std::function<QDateTime()> fn;
  return fn;
}

QString isoDateTime(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QDateTime parseDate(const QString& text) { return conv::parseDateTime(text); }

void bindValue(sqlite3_stmt* stmt, int i, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_bind_null(stmt, i);
    return;
  }
  if (isWholeNumber(v)) {
    sqlite3_bind_int64(stmt, i, v.toLongLong());
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Bool:
      sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(stmt, i, v.toDouble());
      return;
    case QMetaType::QDate: {
      const QByteArray b = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
      sqlite3_bind_text(stmt, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDateTime: {
      const QByteArray b = isoDateTime(v.toDateTime()).toUtf8();
      sqlite3_bind_text(stmt, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QByteArray: {
      const QByteArray b = v.toByteArray();
      sqlite3_bind_blob(stmt, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      return;
    }
    default: {
      const QByteArray b = v.toString().toUtf8();
      sqlite3_bind_text(stmt, i, b.constData(), b.size(), SQLITE_TRANSIENT);
      return;
    }
  }
}

QVariant columnValue(sqlite3_stmt* stmt, int c) {
  switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_INTEGER:
      return QVariant(qlonglong(sqlite3_column_int64(stmt, c)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, c));
    case SQLITE_TEXT:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                        sqlite3_column_bytes(stmt, c)));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c)));
    default:
      return QVariant();
  }
}

QString argText(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray b = s.toUtf8();
  sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, isoDateTime(serverNow())); }

void fnConvert(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString text = argText(argv[0]);
  const int style = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
  const QDateTime dt = parseDate(text);
  if (!dt.isValid()) {
    resultText(ctx, text);
    return;
  }
  QString out;
  switch (style) {
    case 101: out = dt.toString(QStringLiteral("MM/dd/yyyy")); break;
    case 103: out = dt.toString(QStringLiteral("dd/MM/yyyy")); break;
    case 108: out = dt.toString(QStringLiteral("HH:mm:ss")); break;
    case 112: out = dt.toString(QStringLiteral("yyyyMMdd")); break;
    case 120: out = isoDateTime(dt); break;
    default: out = dt.toString(QStringLiteral("MMM d yyyy h:mmAP")); break;
  }
  resultText(ctx, out);
}

void fnToDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QDateTime dt = parseDate(argText(argv[0]));
  if (!dt.isValid()) {
    sqlite3_result_null(ctx);
    return;
  }
  resultText(ctx, isoDateTime(dt));
}

struct FunctionContext {
  SqliteConnection* conn;
  const Procedure* proc;
};

// The files SQLite makes beside the databases are their owner's alone, as the databases are.
// Its journals take the mode of their database; the super-journal of a commit that spans
// several files is made with the default mode, so it is narrowed as soon as it exists
// (before anything is written to it).
sqlite3_vfs* g_baseVfs = nullptr;
const char* ownerOnlyVfs() {
  static sqlite3_vfs vfs;
  static std::once_flag once;
  std::call_once(once, [] {
    g_baseVfs = sqlite3_vfs_find(nullptr);
    vfs = *g_baseVfs;
    vfs.zName = "sonavel-owner-only";
    vfs.pNext = nullptr;
    // The copy keeps the base layer's own data, so the base layer may open its files as it.
    vfs.xOpen = [](sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
      const int rc = g_baseVfs->xOpen(self, name, file, flags, outFlags);
      if (rc == SQLITE_OK && name && (flags & SQLITE_OPEN_SUPER_JOURNAL)) ::chmod(name, S_IRUSR | S_IWUSR);
      return rc;
    };
    sqlite3_vfs_register(&vfs, 0);
  });
  return vfs.zName;
}

}  // namespace

// Writers of one data folder take their turns at a database in the order they asked for it.
// Each database has a queue in the file sonavel.turns beside the databases: a writer takes
// the next ticket of the queue (a counter in the file) and holds a lock on its ticket's byte
// until its transaction ends; it goes on when it can lock the byte of the ticket before its
// own, that is when the writer before it is done. The locks belong to the open file, so a
// writer that dies leaves the queue at once. A writer that writes several databases queues
// for them one by one in the one order every writer follows.
class WriteTurns {
 public:
  explicit WriteTurns(const QString& dataDir)
      : path_(QDir(dataDir).filePath(QStringLiteral("sonavel.turns"))) {}
  ~WriteTurns() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Takes a turn at every database of `mask`; `waiting` is told what it waits for when it must
  // wait, and again when that turns out to be another program. False when `deadline` passed
  // first: then nothing is held, and `outside` says whether another program's lock on the
  // queue's file was what kept it waiting. A file of that name that is not the program's queue
  // is refused (DbError) and left as it is.
  bool take(quint32 mask, const QElapsedTimer& clock, qint64 deadlineMs,
            const std::function<void(const LockWait&)>& waiting, bool& outside, bool& ended) {
    outside = false;
    ended = false;
    if (!mask) return true;
    if (!open()) {
      if (!foreign_.isEmpty()) throw DbError(foreign_);
      return true;  // no queue: SQLite's own waiting alone
    }
    Wait w{clock, deadlineMs, waiting};
    for (int i = 0; i < 32; ++i) {
      if (!(mask & (1u << i))) continue;
      const qint64 ticket = nextTicket(i, w);
      if (ticket == kTimedOut) break;
      if (ticket < 0) continue;
      held_ << ticketByte(i, ticket);
      if (ticket == 0) continue;
      const off_t before = ticketByte(i, ticket - 1);
      const Got got = lockWaiting(before, 1, w);
      if (got == Got::TimedOut) break;
      if (got == Got::Locked) unlock(before);
    }
    if (!w.timedOut) return true;
    outside = w.outside;
    ended = w.ended;
    release();
    return false;
  }

  const QString& path() const { return path_; }

  void release() {
    for (off_t at : std::as_const(held_)) unlock(at);
    held_.clear();
  }

  // Whether another writer of the folder holds its turn at database `db` now.
  bool othersInTurn(int db) {
    if (!open()) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = ticketByte(db, 0);
    fl.l_len = kRing;
    return ::fcntl(fd_, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  }

 private:
  static constexpr off_t kTickets = off_t(1) << 32;  // where the tickets' bytes start
  static constexpr off_t kRing = off_t(1) << 26;     // bytes per database queue
  static constexpr qint64 kTimedOut = -2;
  static off_t ticketByte(int db, qint64 ticket) { return kTickets + db * kRing + off_t(ticket % kRing); }

  // One take()'s waiting, to its one deadline: told when it starts, and again when another
  // program's lock is found to be what it waits for.
  struct Wait {
    const QElapsedTimer& clock;
    qint64 deadlineMs;
    const std::function<void(const LockWait&)>& waiting;
    bool told = false;
    bool outside = false;  // another program's lock was met (told on standard error)
    bool timedOut = false;
    bool ended = false;  // by the user, before the deadline
  };
  enum class Got { Locked, TimedOut, Failed };

  // Opens the queue's file, made when there is none; one of that name that is not the
  // program's is left as it is, closed, and told in foreign_. The judgement is made again at
  // each try, so a file put right is taken at the next save.
  bool open() {
    if (fd_ >= 0) return true;
    if (failed_) return false;
    foreign_.clear();
    const QByteArray path = QFile::encodeName(path_);
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
      // Another writer made it meanwhile.
      if (fd < 0 && errno == EEXIST) fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0) {
      failed_ = true;
      return false;
    }
    const QString why = turnsFileProblem(fd);
    if (!why.isEmpty()) {
      ::close(fd);
      foreign_ = othersFileMessage(path_, why);
      return false;
    }
    fd_ = fd;
    return true;
  }
  bool lock(off_t at, off_t len = 1) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = len;
    return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
  }
  void unlock(off_t at, off_t len = 1) {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = len;
    ::fcntl(fd_, F_OFD_SETLK, &fl);
  }
  // Whether a lock on the bytes is another program's: the writers of the folder lock them
  // only through their open files (their locks have no process), any other program's that
  // locks records of a process does.
  bool heldByOtherProgram(off_t at, off_t len) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = len;
    return ::fcntl(fd_, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK && fl.l_pid > 0;
  }
  // Locks the bytes, waiting for whoever holds them until the deadline or until the user ends
  // the wait: short naps, as only this writer waits for them, so no one else is served first.
  Got lockWaiting(off_t at, off_t len, Wait& w) {
    for (int nap = 0;;) {
      if (lock(at, len)) return Got::Locked;
      if (errno != EAGAIN && errno != EACCES && errno != EINTR) return Got::Failed;
      const bool outside = !w.outside && heldByOtherProgram(at, len);
      if (outside) {
        w.outside = true;
        tellWaitForOtherProgram(path_, w.deadlineMs);
      }
      if (!w.told || outside) {
        w.told = true;
        if (w.waiting) w.waiting(w.outside ? LockWait{LockWait::OtherProgram, path_} : LockWait{});
      }
      if (w.clock.elapsed() >= w.deadlineMs) {
        w.timedOut = true;
        return Got::TimedOut;
      }
      nap = qMin(nap + 1, 5);
      if (db::nap(nap) == Waited::Ended) {
        w.ended = w.timedOut = true;
        return Got::TimedOut;
      }
    }
  }
  // Takes the next ticket of database `db`'s queue and locks its byte; -1 when the file fails,
  // kTimedOut when the counter stayed held until the deadline.
  qint64 nextTicket(int db, Wait& w) {
    const off_t counter = off_t(db) * 8;
    const Got got = lockWaiting(counter, 8, w);
    if (got == Got::TimedOut) return kTimedOut;
    if (got == Got::Failed) return -1;
    qint64 ticket = 0;
    if (::pread(fd_, &ticket, sizeof ticket, counter) != sizeof ticket || ticket < 0) ticket = 0;
    const qint64 next = ticket + 1;
    if (::pwrite(fd_, &next, sizeof next, counter) != sizeof next) ticket = -1;
    // The byte is locked before the counter is let go: the next writer finds it held.
    if (ticket >= 0) lock(ticketByte(db, ticket));
    unlock(counter, 8);
    return ticket;
  }

  QString path_;
  int fd_ = -1;
  bool failed_ = false;
  QString foreign_;  // why the file of the queue's name is refused, when it is
  QVector<off_t> held_;
};

void tellWaitForOtherProgram(const QString& file, qint64 limitMs) {
  std::fprintf(stderr, "sonavel: %s is in use by another program; waiting up to %lld s for it\n",
               qPrintable(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())), (limitMs + 999) / 1000);
  std::fflush(stderr);
}

bool isDamage(int sqliteCode) {
  const int primary = sqliteCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

QString damagedFileMessage(const QString& file, const QString& detail) {
  const QString shown = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
  return QStringLiteral("The database file %1 is damaged (%2). Restore it from the last backup: close the program on "
                        "every workstation, put the backup copy of %3 in its place, and start the program again.")
      .arg(shown, detail, QFileInfo(file).fileName());
}

namespace {
LockWaitNotifier& notifierSet() {
  static LockWaitNotifier fn;
  return fn;
}
}  // namespace

LockWaitNotifier& waitNotifier() {
  // A wait behind the windows (a check on a connection of its own) is told to no one: what
  // the notifier shows is for what the user asked.
  if (behindTheWindows()) {
    thread_local LockWaitNotifier none;
    none = nullptr;
    return none;
  }
  return notifierSet();
}

void setLockWaitNotifier(LockWaitNotifier notifier) { notifierSet() = std::move(notifier); }

void setLockWaitNotifier(std::function<void(bool waiting)> notifier) {
  if (!notifier) {
    notifierSet() = nullptr;
    return;
  }
  // Told once when a wait starts, whatever it turns out to be for, and when it ends. Each
  // thread waits for one thing at a time: what this notifier was told is kept per thread.
  static std::atomic<quint64> notifiers{0};
  notifierSet() = [notifier = std::move(notifier), self = ++notifiers](bool waiting, const LockWait&) {
    thread_local quint64 told = 0;  // the notifier told of the wait going on in this thread
    if (waiting == (told == self)) return;
    told = waiting ? self : 0;
    notifier(waiting);
  };
}

void setLockWaitNotifier(std::nullptr_t) { notifierSet() = nullptr; }

QString heldByOtherProgramMessage(const QString& detail, const QStringList& files, qint64 waitedMs) {
  QStringList shown;
  for (const QString& f : files) shown << QDir::toNativeSeparators(QFileInfo(f).absoluteFilePath());
  return QStringLiteral("%1: %2 %3 in use by another program, which held %4 for all of the %5 seconds this workstation "
                        "waits. Close that program or let it finish, then try again.")
      .arg(detail, shown.join(QStringLiteral(", ")), shown.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
           shown.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))
      .arg((waitedMs + 999) / 1000);
}

namespace {
// The writers' queue keeps a count of 8 bytes per database, at most one per bit of a mask of
// databases; a count never comes near this many tickets.
constexpr qint64 kTurnsCounts = 32;
constexpr qint64 kTurnsCountLimit = qint64(1) << 40;
}  // namespace

QString turnsFileProblem(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return QString::fromLocal8Bit(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return QStringLiteral("it is no regular file");
  if (st.st_size > kTurnsCounts * 8 || st.st_size % 8 != 0)
    return QStringLiteral("it is %1 bytes long, and the program's holds counts of 8 bytes, %2 bytes at most")
        .arg(st.st_size)
        .arg(kTurnsCounts * 8);
  qint64 counts[kTurnsCounts] = {};
  const ssize_t n = ::pread(fd, counts, size_t(st.st_size), 0);
  if (n < 0) return QString::fromLocal8Bit(std::strerror(errno));
  for (ssize_t i = 0; i < n / 8; ++i)
    if (counts[i] < 0 || counts[i] >= kTurnsCountLimit)
      return QStringLiteral("its bytes %1 to %2 hold no count of the program's").arg(i * 8).arg(i * 8 + 7);
  return {};
}

QString othersFileMessage(const QString& file, const QString& why) {
  return QStringLiteral("The file %1 is another program's: %2. The program changes no file of another program: move it "
                        "out of the data folder (the program makes its own %3 there again), or set SONAVEL_DATA to the "
                        "folder that holds the department's data.")
      .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()), why, QFileInfo(file).fileName());
}

void setServerClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }

bool serverClockIsSet() { return bool(clockFn()); }

QDateTime serverNow() {
  if (clockFn()) return clockFn()();
  return QDateTime::currentDateTime();
}

SqliteConnection::SqliteConnection(const QString& dataDir, std::shared_ptr<const ProcedureCatalogue> catalogue)
    : dataDir_(QDir(dataDir).absolutePath()),
      catalogue_(std::move(catalogue)),
      turns_(std::make_unique<WriteTurns>(dataDir_)) {
  if (!catalogue_) catalogue_ = std::make_shared<ProcedureCatalogue>();
  const QString mainFile = QDir(dataDir_).filePath(QStringLiteral("sonavel.db"));
  const bool creating = !QFileInfo::exists(mainFile);
  if (sqlite3_open_v2(mainFile.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      ownerOnlyVfs()) != SQLITE_OK) {
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw DbError(QStringLiteral("Cannot open the database in %1: %2").arg(dataDir_, msg));
  }
  // Like the database files beside it, the main file is its owner's alone.
  if (creating) QFile::setPermissions(mainFile, QFile::ReadOwner | QFile::WriteOwner);
  setCommandTimeout(commandTimeout());
  for (const QString& name : databaseNames()) {
    const QString file = QDir(dataDir_).filePath(name + QStringLiteral(".db"));
    if (!QFileInfo::exists(file)) {
      close();
      throw DbError(QStringLiteral("The database %1 is missing in %2").arg(name, dataDir_));
    }
    try {
      execute(Statement::sql(QStringLiteral("ATTACH DATABASE ? AS ") + name, {file}));
    } catch (const DbError& e) {
      const bool damaged = isDamage(sqlite3_extended_errcode(db_));
      close();
      if (damaged) throw DbError(damagedFileMessage(file, e.message()));
      throw;
    }
    // A page cache of up to 16 MiB per database (the default is 2 MiB): a search by name at
    // hospital scale probes several hundred index pages, which then stay in memory.
    exec(QStringLiteral("PRAGMA %1.cache_size = -16384").arg(name).toUtf8().constData());
    // Pages read through a memory map: a list that looks up each of its rows in tables of a
    // million rows touches pages all over the file, and each page from the file otherwise
    // costs a read call and a copy into the cache.
    exec(QStringLiteral("PRAGMA %1.mmap_size = 2147418112").arg(name).toUtf8().constData());
  }
  for (const QString& name : databaseNames()) {
    Recordset rs = open(Statement::sql(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                                      "AND name NOT LIKE 'sqlite%' ORDER BY name LIMIT 1")
                                           .arg(name)));
    if (!rs.eof()) lockTable_.insert(name, rs.text(QStringLiteral("name")));
  }
  registerFunctions();
}

SqliteConnection::~SqliteConnection() { close(); }

void SqliteConnection::close() {
  closeStreams();
  for (const Prepared& p : std::as_const(cache_)) sqlite3_finalize(p.stmt);
  cache_.clear();
  for (const QVector<Prepared>& entries : std::as_const(procCache_))
    for (const Prepared& p : entries) sqlite3_finalize(p.stmt);
  procCache_.clear();
  procByName_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  depth_ = 0;
  if (turns_) turns_->release();
}

Connection::Opener SqliteConnection::opener() const {
  return [dir = dataDir_, catalogue = catalogue_]() -> std::shared_ptr<Connection> {
    return std::make_shared<SqliteConnection>(dir, catalogue);
  };
}

void SqliteConnection::skipDiskSyncs() {
  for (const QString& name : databaseNames())
    exec(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(name).toUtf8().constData());
}

void SqliteConnection::setCommandTimeout(int seconds) {
  Connection::setCommandTimeout(seconds);
  if (db_) sqlite3_busy_handler(db_, &SqliteConnection::busyWait, this);
}

int SqliteConnection::busyWait(void* self, int count) {
  auto* c = static_cast<SqliteConnection*>(self);
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Another program's hold on a file is told once per wait, also when it comes to light later.
  const QStringList others = c->filesOtherProgramsWrite();
  for (const QString& file : others)
    if (!c->toldFiles_.contains(file)) {
      c->toldFiles_ << file;
      tellWaitForOtherProgram(file, c->waitLimitMs());
    }
  c->waitingFor(others.isEmpty() ? LockWait{} : LockWait{LockWait::OtherProgram, others.first()});
  if (count == 0) c->waitStartMs_ = now;  // each lock met is waited for the whole time-out
  if (c->ended_ || now - c->waitStartMs_ >= c->waitLimitMs()) return 0;
  // Short naps first, as SQLite's own handler does, then a steady pace.
  static const int naps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  const int ms = count < int(std::size(naps)) ? naps[count] : 100;
  if (nap(ms) == Waited::Ended) {
    c->ended_ = true;
    return 0;
  }
  return 1;
}

void SqliteConnection::startWait(const LockWait& what) {
  waitStartMs_ = QDateTime::currentMSecsSinceEpoch();
  waitingFor_ = what;
  if (waitNotifier()) waitNotifier()(true, what);
}

void SqliteConnection::waitingFor(const LockWait& what) {
  if (waitStartMs_ < 0) {
    startWait(what);
    return;
  }
  if (what == waitingFor_) return;
  waitingFor_ = what;
  if (waitNotifier()) waitNotifier()(true, what);
}

void SqliteConnection::endWait() {
  toldFiles_.clear();
  ended_ = false;
  if (waitStartMs_ < 0) return;
  waitStartMs_ = -1;
  waitingFor_ = {};
  if (waitNotifier()) waitNotifier()(false, {});
}

QStringList SqliteConnection::filesOtherProgramsWrite() {
  QStringList files;
  for (int i = 0; i < databaseNames().size(); ++i) {
    const QByteArray name = databaseNames()[i].toUtf8();
    // A write lock of this connection's own, or of another writer of the folder in its turn.
    if (sqlite3_txn_state(db_, name.constData()) == SQLITE_TXN_WRITE || turns_->othersInTurn(i)) continue;
    sqlite3_file* file = nullptr;
    int writing = 0;
    if (sqlite3_file_control(db_, name.constData(), SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xCheckReservedLock(file, &writing) != SQLITE_OK || !writing)
      continue;
    files << QDir(dataDir_).filePath(databaseNames()[i] + QStringLiteral(".db"));
  }
  return files;
}

void SqliteConnection::checkWrites(quint32 writes, const Statement& st) const {
  const quint32 extra = depth_ > 0 ? writes & ~writable_ : 0;
  if (!extra) return;
  QStringList names;
  for (int i = 0; i < databaseNames().size(); ++i)
    if (extra & (1u << i)) names << databaseNames()[i];
  throw DbError(QStringLiteral("The transaction writes %1, which it did not name when it began")
                    .arg(names.join(QStringLiteral(", "))),
                st.display());
}

void SqliteConnection::registerFunctions() {
  sqlite3_create_function_v2(db_, "getdate", 0, SQLITE_UTF8, nullptr, fnGetDate, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db_, "mssql_convert", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fnConvert, nullptr,
                             nullptr, nullptr);
  sqlite3_create_function_v2(db_, "mssql_todate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fnToDate, nullptr,
                             nullptr, nullptr);
  for (const Procedure* p : catalogue_->functions()) {
    auto* ctx = new FunctionContext{this, p};
    sqlite3_create_function_v2(
        db_, p->name.toUtf8().constData(), int(p->parameters.size()), SQLITE_UTF8, ctx,
        [](sqlite3_context* c, int argc, sqlite3_value** argv) {
          auto* fc = static_cast<FunctionContext*>(sqlite3_user_data(c));
          QVariantList args;
          for (int i = 0; i < argc; ++i) {
            switch (sqlite3_value_type(argv[i])) {
              case SQLITE_NULL: args << QVariant(); break;
              case SQLITE_INTEGER: args << QVariant(qlonglong(sqlite3_value_int64(argv[i]))); break;
              case SQLITE_FLOAT: args << QVariant(sqlite3_value_double(argv[i])); break;
              default: args << QVariant(argText(argv[i])); break;
            }
          }
          try {
            Recordset rs = fc->conn->open(Statement::proc(fc->proc->database + QStringLiteral("..") + fc->proc->name, args));
            if (rs.isEmpty() || rs.fieldCount() == 0) {
              sqlite3_result_null(c);
              return;
            }
            const QVariant v = rs.at(0, 0);
            if (v.isNull()) sqlite3_result_null(c);
            else if (v.typeId() == QMetaType::LongLong) sqlite3_result_int64(c, v.toLongLong());
            else if (v.typeId() == QMetaType::Double) sqlite3_result_double(c, v.toDouble());
            else resultText(c, v.toString());
          } catch (const DbError& e) {
            const QByteArray m = e.message().toUtf8();
            sqlite3_result_error(c, m.constData(), m.size());
          }
        },
        nullptr, nullptr, [](void* p) { delete static_cast<FunctionContext*>(p); });
  }
}

void SqliteConnection::exec(const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  const QStringList held = toldFiles_;
  const bool ended = ended_;
  endWait();
  if (rc != SQLITE_OK) {
    QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db_));
    sqlite3_free(err);
    if ((rc & 0xff) == SQLITE_BUSY && ended) throw WaitEnded(depth_ > 0, QString::fromUtf8(sql));
    if ((rc & 0xff) == SQLITE_BUSY && !held.isEmpty()) msg = heldByOtherProgramMessage(msg, held, waitLimitMs());
    if (isDamage(sqlite3_extended_errcode(db_))) throw DbError(damageMessage(depth_ > 0 ? writable_ : 0, msg), QString::fromUtf8(sql));
    throw DbError(msg, QString::fromUtf8(sql));
  }
}

QString SqliteConnection::damageMessage(quint32 touches, const QString& detail) {
  const quint32 all = (1u << databaseNames().size()) - 1;
  if (!(touches & all)) touches = all;
  QStringList damaged;
  for (int i = 0; i < databaseNames().size(); ++i) {
    if (!(touches & (1u << i))) continue;
    sqlite3_stmt* check = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA %1.quick_check(1)").arg(databaseNames()[i]).toUtf8();
    bool ok = sqlite3_prepare_v2(db_, sql.constData(), -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    if (!ok) damaged << databaseNames()[i];
  }
  // None fails the check (the damage was met but not found again): every file it touched.
  if (damaged.isEmpty())
    for (int i = 0; i < databaseNames().size(); ++i)
      if (touches & (1u << i)) damaged << databaseNames()[i];
  QStringList out;
  for (const QString& name : damaged)
    out << damagedFileMessage(QDir(dataDir_).filePath(name + QStringLiteral(".db")), detail);
  return out.join(QStringLiteral("\n\n"));
}

void SqliteConnection::ensureOpen(const Statement& st) const {
  if (!db_) throw DbError(QStringLiteral("The connection is closed"), st.display());
}

SqliteConnection::Prepared& SqliteConnection::prepared(const QString& text, bool translate) {
  auto it = cache_.find(text);
  if (it != cache_.end()) return it.value();
  return cache_.insert(text, prepareText(text, translate)).value();
}

SqliteConnection::Prepared SqliteConnection::prepareText(const QString& text, bool translate) {
  const QString sql = translate ? translateSql(text) : text;
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  // Which databases the statement writes and reads, as SQLite's compiler reports them.
  struct Touches {
    quint32 writes = 0, reads = 0;
  } touches;
  sqlite3_set_authorizer(
      db_,
      [](void* out, int action, const char*, const char*, const char* dbName, const char*) {
        if (!dbName) return SQLITE_OK;
        const int i = databaseNames().indexOf(QString::fromUtf8(dbName).toUpper());
        if (i < 0) return SQLITE_OK;
        auto* t = static_cast<Touches*>(out);
        if (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) t->writes |= 1u << i;
        else if (action == SQLITE_READ) t->reads |= 1u << i;
        return SQLITE_OK;
      },
      &touches);
  const int prc = sqlite3_prepare_v3(db_, utf8.constData(), utf8.size(), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
  sqlite3_set_authorizer(db_, nullptr, nullptr);
  if (prc != SQLITE_OK) {
    QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    // Reading the schema may have waited for a lock, as a statement does.
    const QStringList held = toldFiles_;
    const bool ended = ended_;
    endWait();
    if ((prc & 0xff) == SQLITE_BUSY && ended) throw WaitEnded(depth_ > 0, sql);
    if ((prc & 0xff) == SQLITE_BUSY && !held.isEmpty()) msg = heldByOtherProgramMessage(msg, held, waitLimitMs());
    if (isDamage(sqlite3_extended_errcode(db_))) throw DbError(damageMessage(0, msg), sql);
    throw DbError(msg, sql);
  }
  if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
    sqlite3_finalize(stmt);
    throw DbError(QStringLiteral("Only one statement may be sent at a time"), sql);
  }
  if (!stmt) throw DbError(QStringLiteral("Empty statement"), sql);
  Prepared p;
  p.stmt = stmt;
  p.writes = touches.writes;
  p.reads = touches.reads;
  for (int c = 0; c < sqlite3_column_count(stmt); ++c) p.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
  return p;
}

const Procedure* SqliteConnection::findProcedure(const QString& name) {
  auto it = procByName_.constFind(name);
  if (it != procByName_.constEnd()) return it.value();
  const Procedure* p = catalogue_->find(name);
  if (p) procByName_.insert(name, p);
  return p;
}

namespace {
QVariantList rowOf(sqlite3_stmt* stmt, int nCols) {
  QVariantList row;
  row.reserve(nCols);
  for (int c = 0; c < nCols; ++c) row << columnValue(stmt, c);
  return row;
}

void bindAll(sqlite3_stmt* stmt, const QVector<int>& map, const QVariantList& values) {
  for (int i = 0; i < map.size(); ++i) {
    const int k = map[i];
    bindValue(stmt, i + 1, k >= 0 && k < values.size() ? values[k] : QVariant());
  }
}
}  // namespace

int SqliteConnection::step(const Prepared& p, const Statement& st) {
  const int rc = sqlite3_step(p.stmt);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
  QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
  // A lock that another program held for all of the time-out: the files are named.
  if ((rc & 0xff) == SQLITE_BUSY && !toldFiles_.isEmpty()) msg = heldByOtherProgramMessage(msg, toldFiles_, waitLimitMs());
  const bool damaged = isDamage(sqlite3_extended_errcode(db_));
  sqlite3_reset(p.stmt);
  sqlite3_clear_bindings(p.stmt);
  // The user stopped the wait: what it was for is told, not the lock's own words.
  if ((rc & 0xff) == SQLITE_BUSY && ended_) throw WaitEnded(depth_ > 0, st.display());
  if (damaged) throw DbError(damageMessage(p.reads | p.writes, msg), st.display());
  throw DbError(msg, st.display());
}

SqliteConnection::Result SqliteConnection::run(const Prepared& p, const Statement& st, const QVariantList& values) {
  sqlite3_stmt* stmt = p.stmt;
  const QVector<int>& map = p.paramMap;
  bindAll(stmt, map, values);
  Result r;
  const int nCols = sqlite3_column_count(stmt);
  r.hasColumns = nCols > 0;
  // A wait for another connection's lock ends with the step that waited.
  const auto waitEnd = qScopeGuard([this] { endWait(); });
  while (step(p, st) == SQLITE_ROW) r.rows << rowOf(stmt, nCols);
  // The rows it changed in the department's databases: a query changes none (the engine would
  // give the count of the last statement that wrote).
  r.changes = p.writes ? sqlite3_changes(db_) : 0;
  sqlite3_reset(stmt);
  if (!map.isEmpty()) sqlite3_clear_bindings(stmt);
  return r;
}

SqliteConnection::Result SqliteConnection::runStatement(const Statement& st) {
  ensureOpen(st);
  refuseWhileWaiting(st.display());
  if (st.isProcedure()) return runProcedure(st);
  Prepared& p = prepared(st.text(), true);
  const int nParams = sqlite3_bind_parameter_count(p.stmt);
  if (nParams != st.values().size())
    throw DbError(QStringLiteral("The statement has %1 placeholders but %2 values were given")
                      .arg(nParams)
                      .arg(st.values().size()),
                  st.display());
  if (p.paramMap.size() != nParams) {
    p.paramMap.resize(nParams);
    for (int i = 0; i < nParams; ++i) p.paramMap[i] = i;
  }
  checkWrites(p.writes, st);
  Result r = writing(p.writes, [&] { return run(p, st, st.values()); });
  r.columns = p.columns;
  return r;
}

namespace {
QStringList namesOf(quint32 mask) {
  QStringList names;
  for (int i = 0; i < databaseNames().size(); ++i)
    if (mask & (1u << i)) names << databaseNames()[i];
  return names;
}
}  // namespace

template <class Fn>
SqliteConnection::Result SqliteConnection::writing(quint32 writes, Fn&& fn) {
  if (!writes || depth_ > 0) return fn();
  Transaction t(*this, namesOf(writes));
  Result r = fn();
  t.commit();
  return r;
}

void SqliteConnection::mapParameters(const Procedure* proc, Prepared& p, const Statement& st) const {
  const int n = sqlite3_bind_parameter_count(p.stmt);
  if (p.paramMap.size() == n) return;
  QVector<int> map(n, -1);
  for (int i = 1; i <= n; ++i) {
    const char* name = sqlite3_bind_parameter_name(p.stmt, i);
    const QString pn = name ? QString::fromUtf8(name + 1) : QString();
    int k = -1;
    for (int j = 0; j < proc->parameters.size() && k < 0; ++j)
      if (proc->parameters[j].compare(pn, Qt::CaseInsensitive) == 0) k = j;
    for (int j = 0; j < proc->fixed.size() && k < 0; ++j)
      if (proc->fixed[j].first.compare(pn, Qt::CaseInsensitive) == 0) k = int(proc->parameters.size()) + j;
    if (k < 0) throw DbError(QStringLiteral("Procedure %1 uses the undeclared parameter @%2").arg(proc->name, pn), st.display());
    map[i - 1] = k;
  }
  p.paramMap = map;
}

QVariantList SqliteConnection::procedureValues(const Procedure* proc, const Statement& st) {
  QVariantList values = st.values();
  if (!proc->fixed.isEmpty()) {
    while (values.size() < proc->parameters.size()) values.append(QVariant());
    for (const auto& f : proc->fixed) values.append(f.second);
  }
  return values;
}

SqliteConnection::Result SqliteConnection::runProcedure(const Statement& st) {
  const Procedure* proc = findProcedure(st.text());
  if (!proc) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(st.text()), st.display());
  if (st.values().size() > proc->parameters.size())
    throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(proc->name),
                  st.display());
  auto prep = [&](int index) -> Prepared& {
    QVector<Prepared>& entries = procCache_[proc];
    if (entries.isEmpty()) entries.resize(proc->statements.size());
    Prepared& p = entries[index];
    if (!p.stmt) p = prepareText(proc->statements[index], false);
    mapParameters(proc, p, st);
    return p;
  };
  const QVariantList values = procedureValues(proc, st);
  if (proc->statements.size() == 1) {
    Prepared& p = prep(0);
    checkWrites(p.writes, st);
    Result r = writing(p.writes, [&] { return run(p, st, values); });
    r.columns = p.columns;
    return r;
  }

  // Several statements land together or not at all, locking only the files they write.
  // A statement that reads what an earlier one makes (a temporary table) cannot be compiled
  // before that one ran: its writes are unknown, so every file is locked.
  quint32 writes = 0;
  for (int i = 0; i < proc->statements.size(); ++i) {
    try {
      writes |= prep(i).writes;
    } catch (const WaitEnded&) {
      throw;
    } catch (const DbError&) {
      writes = (1u << databaseNames().size()) - 1;
      break;
    }
  }
  checkWrites(writes, st);
  Transaction t(*this, namesOf(writes));
  Result last;
  int changes = 0;
  for (int i = 0; i < proc->statements.size(); ++i) {
    Prepared& p = prep(i);
    Result r = run(p, st, values);
    changes += r.changes;
    if (r.hasColumns) {
      r.columns = p.columns;
      last = std::move(r);
    }
  }
  t.commit();
  last.changes = changes;
  return last;
}

int SqliteConnection::execute(const Statement& st) { return runStatement(st).changes; }

Recordset SqliteConnection::open(const Statement& st) {
  Result r = runStatement(st);
  return Recordset(std::move(r.columns), std::move(r.rows));
}

// A query read on from where it stopped, on a statement of its own (the cached one may be run
// again meanwhile, by the next search of the same list).
class SqliteConnection::Stream : public RecordsetStream {
 public:
  Stream(SqliteConnection* conn, Prepared p, Statement st) : conn_(conn), p_(p), st_(std::move(st)) {
    columns_ = p_.columns;
    done_ = false;
    nCols_ = sqlite3_column_count(p_.stmt);
    conn_->streams_.insert(this);
  }
  ~Stream() override { release(); }

 protected:
  bool readRow() override {
    if (!p_.stmt) return false;
    if (conn_->step(p_, st_) == SQLITE_DONE) {
      release();
      return false;
    }
    rows_ << rowOf(p_.stmt, nCols_);
    return true;
  }
  void release() override {
    if (!conn_) return;
    sqlite3_finalize(p_.stmt);
    p_.stmt = nullptr;
    conn_->streams_.remove(this);
    conn_ = nullptr;
  }

 private:
  SqliteConnection* conn_;
  Prepared p_;
  Statement st_;
  int nCols_ = 0;
};

std::shared_ptr<RecordsetStream> SqliteConnection::openStream(const Statement& st, int firstRows) {
  ensureOpen(st);
  refuseWhileWaiting(st.display());
  if (depth_ > 0) return Connection::openStream(st, firstRows);
  Prepared p;
  QVariantList values = st.values();
  if (st.isProcedure()) {
    const Procedure* proc = findProcedure(st.text());
    if (!proc || proc->statements.size() != 1 || st.values().size() > proc->parameters.size())
      return Connection::openStream(st, firstRows);  // reports what is wrong, or runs them all
    p = prepareText(proc->statements[0], false);
    values = procedureValues(proc, st);
    try {
      mapParameters(proc, p, st);
    } catch (...) {
      sqlite3_finalize(p.stmt);
      throw;
    }
  } else {
    p = prepareText(st.text(), true);
    const int n = sqlite3_bind_parameter_count(p.stmt);
    if (n != values.size()) {
      sqlite3_finalize(p.stmt);
      return Connection::openStream(st, firstRows);  // reports the mismatch
    }
    for (int i = 0; i < n; ++i) p.paramMap << i;
  }
  if (p.writes || sqlite3_column_count(p.stmt) == 0) {
    sqlite3_finalize(p.stmt);
    return Connection::openStream(st, firstRows);
  }
  bindAll(p.stmt, p.paramMap, values);
  auto stream = std::make_shared<Stream>(this, p, st);
  {
    const auto waitEnd = qScopeGuard([this] { endWait(); });
    stream->fetch(qMax(firstRows, 1));
  }
  if (!stream->error().isEmpty()) throw DbError(stream->error(), st.display());
  return stream;
}

void SqliteConnection::closeStreams() {
  const QList<Stream*> open = streams_.values();
  for (Stream* s : open) s->close();
}

void SqliteConnection::finishStreams() {
  const QList<Stream*> open = streams_.values();
  for (Stream* s : open) s->fetchAll();
}

Recordset SqliteConnection::openForUpdate(const QString& table, const QString& where, const QVariantList& values) {
  QString sql = QStringLiteral("SELECT rowid AS __rowid__, * FROM ") + table;
  if (!where.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  Result r = runStatement(Statement::sql(sql, values));
  QVector<QVariant> rowids;
  for (auto& row : r.rows) {
    rowids << row.takeFirst();
  }
  r.columns.removeFirst();
  Recordset rs(std::move(r.columns), std::move(r.rows));
  rs.makeUpdatable(this, table, std::move(rowids));
  return rs;
}

void SqliteConnection::updateRow(const QString& table, const QVariant& rowid, const QMap<QString, QVariant>& fields) {
  if (fields.isEmpty()) return;
  QStringList sets;
  QVariantList values;
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
    QString col = it.key();
    col.replace('"', QStringLiteral("\"\""));
    sets << QStringLiteral("\"%1\" = ?").arg(col);
    values << it.value();
  }
  values << rowid;
  // The row read is the one written: gone meanwhile, it is not written as saved.
  executeKeyed(Statement::sql(
      QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))), values));
}

void SqliteConnection::beginTransaction() {
  refuseWhileWaiting(QStringLiteral("BEGIN"));
  if (depth_ > 0) {
    // Inside a transaction: it writes what the outer one may write.
    exec(QStringLiteral("SAVEPOINT sv%1").arg(depth_).toUtf8().constData());
    ++depth_;
    return;
  }
  beginTransactionWriting(databaseNames());
}

void SqliteConnection::beginTransactionWriting(const QStringList& databases) {
  if (!db_) throw DbError(QStringLiteral("The connection is closed"));
  refuseWhileWaiting(QStringLiteral("BEGIN"));
  quint32 mask = 0;
  for (const QString& d : databases) {
    int k = -1;
    for (int i = 0; i < databaseNames().size() && k < 0; ++i)
      if (databaseNames()[i].compare(d, Qt::CaseInsensitive) == 0) k = i;
    if (k < 0) throw DbError(QStringLiteral("There is no database %1").arg(d));
    mask |= 1u << k;
  }
  if (depth_ > 0) {
    // Inside a transaction: it must already be free to write them.
    checkWrites(mask, Statement::sql(QStringLiteral("SAVEPOINT")));
    exec(QStringLiteral("SAVEPOINT sv%1").arg(depth_).toUtf8().constData());
    ++depth_;
    return;
  }
  finishStreams();
  // First its turn at each database it writes, after the writers that asked before it.
  QElapsedTimer clock;
  clock.start();
  bool outside = false, ended = false;
  bool turn = false;
  try {
    turn = turns_->take(mask, clock, waitLimitMs(), [this](const LockWait& what) { waitingFor(what); }, outside, ended);
  } catch (...) {
    endWait();
    throw;
  }
  if (!turn) {
    endWait();
    if (ended) throw WaitEnded(true);
    // Another program's lock on the queue holds the save up as a held database file does.
    if (outside)
      throw DbError(heldByOtherProgramMessage(QStringLiteral("database is locked"), {turns_->path()}, waitLimitMs()));
    throw DbError(QStringLiteral("database is locked: other saves held it for %1 seconds").arg(waitLimitMs() / 1000));
  }
  // A deferred transaction whose write locks are taken at once, each file in the one order
  // every connection follows, before anything is read: no two saves can wait on each other,
  // and the files it does not write stay free for readers elsewhere.
  try {
    exec("BEGIN");
  } catch (...) {
    turns_->release();
    throw;
  }
  ++depth_;
  writable_ = mask;
  try {
    for (int i = 0; i < databaseNames().size(); ++i) {
      if (!(mask & (1u << i))) continue;
      const QString table = lockTable_.value(databaseNames()[i]);
      if (table.isEmpty()) continue;
      // Deletes nothing; takes the file's write lock.
      exec(QStringLiteral("DELETE FROM %1.\"%2\" WHERE 0").arg(databaseNames()[i], table).toUtf8().constData());
    }
  } catch (...) {
    endTransaction(false);
    throw;
  }
}

void SqliteConnection::endTransaction(bool commit) {
  // Whatever happens, the next writer's turn comes.
  struct Release {
    WriteTurns& turns;
    ~Release() { turns.release(); }
  } release{*turns_};
  depth_ = 0;
  if (!db_) return;
  if (commit) {
    try {
      exec("COMMIT");
    } catch (...) {
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    return;
  }
  if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
}

void SqliteConnection::commitTransaction() {
  if (depth_ <= 0) throw DbError(QStringLiteral("No transaction is open"));
  refuseWhileWaiting(QStringLiteral("COMMIT"));
  if (depth_ > 1) {
    --depth_;
    exec(QStringLiteral("RELEASE sv%1").arg(depth_).toUtf8().constData());
    return;
  }
  endTransaction(true);
}

void SqliteConnection::rollbackTransaction() {
  if (depth_ <= 0) return;
  if (depth_ > 1 && db_) {
    --depth_;
    exec(QStringLiteral("ROLLBACK TO sv%1; RELEASE sv%1").arg(depth_).toUtf8().constData());
    return;
  }
  endTransaction(false);
}

void SqliteConnection::executeScript(const QString& script) {
  refuseWhileWaiting(QStringLiteral("(script)"));
  for (const QString& st : splitStatements(script)) {
    const QByteArray sql = translateSql(st).toUtf8();
    exec(sql.constData());
  }
}

}  // namespace db
