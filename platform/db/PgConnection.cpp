#include "platform/db/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>

#include "platform/db/PgConnectionString.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqliteConnection.h"

namespace db {

// The lock-wait notifier that setLockWaitNotifier sets (SqliteConnection.cpp).
LockWaitNotifier& waitNotifier();

namespace {

constexpr unsigned int kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
                       kFloat4 = 700, kFloat8 = 701, kNumeric = 1700, kVarchar = 1043, kBpchar = 1042;
// The class of the advisory locks that stand for the department databases.
constexpr int kLockClass = 0x536f6e61;
// A wait longer than this is shown as a wait, with what it waits for.
constexpr int kWaitShownMs = 250;
// How the statement that takes a save's locks begins.
constexpr char kLocksTaken[] = "SELECT pg_advisory_xact_lock(";
// How the statement that opens a save ends: it takes the transaction's number too.
constexpr char kXactTaken[] = "pg_current_xact_id()";
// How long the server is given to end a session that still holds a save in doubt.
constexpr int kSessionEndMs = 5000;
// How long past the command time-out a server that runs may take to say it ended the command.
constexpr qint64 kAnswerGraceMs = 2000;
const QByteArray kBegin = QByteArrayLiteral("BEGIN ISOLATION LEVEL READ COMMITTED");
// What runs between the batches of a long list stands in this savepoint of the list's transaction.
const QByteArray kReadSavepoint = QByteArrayLiteral("SAVEPOINT sonavel_read");
const QByteArray kReadRelease = QByteArrayLiteral("RELEASE SAVEPOINT sonavel_read");

bool isTextType(unsigned int t) { return t == kText || t == kVarchar || t == kBpchar; }

QString primary(pg_result* res, pg_conn* conn) {
  const char* m = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  QString msg = QString::fromUtf8(m ? m : (res ? PQresultErrorMessage(res) : PQerrorMessage(conn))).trimmed();
  if (msg.isEmpty()) msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
  return msg;
}

// A value as the text the server reads for a parameter of type `type`.
QByteArray paramText(const QVariant& v, unsigned int type) {
  if (isWholeNumber(v)) return QByteArray::number(v.toLongLong());
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      QByteArray b = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
      // Kept as text, a whole real number reads as the embedded engine writes it ("5.0").
      if (isTextType(type) && !b.contains('.') && !b.contains('e') && !b.contains("inf") && !b.contains("nan")) b += ".0";
      return b;
    }
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    case QMetaType::QByteArray:
      return type == kBytea ? "\\x" + v.toByteArray().toHex() : v.toByteArray();
    default:
      return v.toString().toUtf8();
  }
}

// How a value goes to a parameter that the server reads as `type`: the type it is declared
// as (0: as the server reads it) and, when it goes otherwise than as itself, what it goes as.
// The server gives a parameter the type of what it meets (a column, or a literal as in
// coalesce(?, 0)), while the embedded engine keeps each value as it comes: a number with a
// fraction, or a whole number too large, where the server reads a whole number goes as the
// number it is. A text that is no number where the server reads a number: in a column of
// whole numbers "not a number", which equals no number and sorts above them all as a text does
// on the embedded engine, and which no such column keeps; elsewhere an empty text is no value,
// as the embedded engine counts it in a sum, and another text is refused.
struct ParamDeclaration {
  unsigned int type = 0;
  bool replaced = false;
  QVariant value;
  bool refused = false;
};
ParamDeclaration declaredFor(const QVariant& v, unsigned int type) {
  const bool whole = type == kInt2 || type == kInt4 || type == kInt8;
  if ((!whole && type != kFloat4 && type != kFloat8 && type != kNumeric) || !v.isValid() || v.isNull()) return {};
  const auto wholeFits = [type](double n) {
    const double limit = type == kInt2 ? 32767.0 : type == kInt4 ? 2147483647.0 : 9223372036854775807.0;
    return n >= -limit - 1 && n <= limit;
  };
  if (isWholeNumber(v)) return !whole || wholeFits(v.toDouble()) ? ParamDeclaration{} : ParamDeclaration{kNumeric};
  switch (v.typeId()) {
    case QMetaType::Bool:
      return {};
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      return !whole || (std::isfinite(d) && d == std::trunc(d) && wholeFits(d)) ? ParamDeclaration{} : ParamDeclaration{kFloat8};
    }
    default: {
      // A number as the embedded engine reads one in a text: digits, a point, an exponent,
      // blanks around.
      static const QRegularExpression number(
          QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
      static const QRegularExpression digits(QStringLiteral("^\\s*[-+]?\\d+\\s*$"));
      const QString text = v.toString();
      if (number.match(text).hasMatch()) {
        if (!whole) return {};
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        return digits.match(text).hasMatch() && ok && wholeFits(double(n)) ? ParamDeclaration{} : ParamDeclaration{kFloat8};
      }
      if (type == kInt8) return {kNumeric, true, QStringLiteral("NaN")};
      if (text.trimmed().isEmpty()) return {0, true, QVariant()};
      return {0, false, {}, true};
    }
  }
}

QVariant columnValue(pg_result* res, int row, int col, unsigned int type) {
  if (PQgetisnull(res, row, col)) return QVariant();
  const char* s = PQgetvalue(res, row, col);
  const int len = PQgetlength(res, row, col);
  switch (type) {
    case kBool:
      return QVariant(qlonglong(s[0] == 't' ? 1 : 0));
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
      return QVariant(QByteArray::fromRawData(s, len).toLongLong());
    case kFloat4:
    case kFloat8:
      return QVariant(QByteArray::fromRawData(s, len).toDouble());
    case kNumeric: {
      const QByteArray b = QByteArray::fromRawData(s, len);
      bool ok = false;
      if (!b.contains('.') && !b.contains('e') && !b.contains('N')) {
        const qlonglong n = b.toLongLong(&ok);
        if (ok) return QVariant(n);
      }
      return QVariant(b.toDouble());
    }
    case kBytea: {
      size_t n = 0;
      unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
      QByteArray b(reinterpret_cast<const char*>(raw), int(n));
      PQfreemem(raw);
      return QVariant(b);
    }
    default:
      return QVariant(QString::fromUtf8(s, len));
  }
}

struct ResultGuard {
  pg_result* r;
  ~ResultGuard() {
    if (r) PQclear(r);
  }
};

// Whether `fd` is ready now for `events`, waiting for nothing.
bool readyNow(int fd, short events) {
  pollfd p{fd, events, 0};
  return fd < 0 || ::poll(&p, 1, 0) > 0;
}

// What a wait of no set length waits at most at a time.
constexpr qint64 kLongWaitMs = qint64(1) << 30;

qint64 remainingMs(const QDeadlineTimer& deadline) {
  return deadline.isForever() ? kLongWaitMs : qMax<qint64>(0, deadline.remainingTime());
}

// Why the server ended a session, in the program's words (the server's own are not shown): from
// the error it sent with the end, when it sent one.
QString lossWords(pg_result* res) {
  const QByteArray state = res ? QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QByteArray();
  if (state == "57P02") return QStringLiteral("the server ended every session after a failure of its own");
  if (state == "57P03") return QStringLiteral("the server is starting up or shutting down");
  if (state == "25P03" || state == "57P05") return QStringLiteral("the session stood idle past the server's limit");
  if (state.startsWith("57P") || state.startsWith("08")) return QStringLiteral("the server ended the session");
  return QStringLiteral("the server closed the connection");
}

// Starts a log-on with `settings` without waiting for it.
pg_conn* startConnect(const pg::ConnectionSettings& settings) {
  std::vector<const char*> keys, values;
  for (size_t i = 0; i < settings.keywords.size(); ++i) {
    keys.push_back(settings.keywords[i].constData());
    values.push_back(settings.values[i].constData());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  return PQconnectStartParams(keys.data(), values.data(), 0);
}

// A second session, opened while a statement has waited long for the server, that asks the
// server again and again whether another session's lock holds the statement up: the wait is
// then told as a wait for that lock. A server that gives no answer gives none to it either.
class LockWatch {
 public:
  LockWatch(const pg::ConnectionSettings& settings, int pid) : pid_(QByteArray::number(pid)) {
    c_ = startConnect(settings);
    if (!c_ || PQstatus(c_) == CONNECTION_BAD) phase_ = Failed;
  }
  ~LockWatch() {
    if (c_) PQfinish(c_);
  }
  LockWatch(const LockWatch&) = delete;
  LockWatch& operator=(const LockWatch&) = delete;

  // Whether the last answer said that a lock of another session holds the statement up.
  bool locked() const { return locked_; }
  // What it waits for now (nothing: fd -1), and in how long it asks again at most.
  WaitFd fd() const {
    if (phase_ == LoggingOn) return {PQsocket(c_), short(polling_ == PGRES_POLLING_READING ? POLLIN : POLLOUT)};
    if (phase_ == Asking) return {PQsocket(c_), short(POLLIN | (unsent_ ? POLLOUT : 0))};
    return {};
  }
  qint64 dueInMs() const { return phase_ == Idle ? qMax<qint64>(0, kAskEveryMs - sinceAnswer_.elapsed()) : kLongWaitMs; }

  // Takes the watch on as far as the server has answered, waiting for nothing.
  void step() {
    for (;;) {
      switch (phase_) {
        case LoggingOn: {
          if (!readyNow(PQsocket(c_), fd().events)) return;
          polling_ = PQconnectPoll(c_);
          if (polling_ == PGRES_POLLING_FAILED) phase_ = Failed;
          if (polling_ == PGRES_POLLING_OK) {
            PQsetnonblocking(c_, 1);
            phase_ = Idle;
          }
          continue;
        }
        case Idle: {
          if (sinceAnswer_.isValid() && sinceAnswer_.elapsed() < kAskEveryMs) return;
          const char* values[] = {pid_.constData()};
          if (!PQsendQueryParams(c_, "SELECT cardinality(pg_blocking_pids(CAST($1 AS integer))) > 0", 1, nullptr, values,
                                 nullptr, nullptr, 0)) {
            phase_ = Failed;
            return;
          }
          phase_ = Asking;
          continue;
        }
        case Asking: {
          const int unsent = PQflush(c_);
          if (unsent < 0) {
            phase_ = Failed;
            return;
          }
          unsent_ = unsent > 0;
          if (!readyNow(PQsocket(c_), POLLIN)) return;
          if (!PQconsumeInput(c_)) {
            phase_ = Failed;
            return;
          }
          while (phase_ == Asking && !PQisBusy(c_)) {
            pg_result* r = PQgetResult(c_);
            if (!r) {
              phase_ = Idle;
              sinceAnswer_.start();
              break;
            }
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) locked_ = PQgetvalue(r, 0, 0)[0] == 't';
            PQclear(r);
          }
          if (phase_ == Asking) return;
          continue;
        }
        case Failed:
          return;
      }
    }
  }

 private:
  static constexpr qint64 kAskEveryMs = 1000;
  enum Phase { LoggingOn, Idle, Asking, Failed } phase_ = LoggingOn;
  pg_conn* c_ = nullptr;
  PostgresPollingStatusType polling_ = PGRES_POLLING_WRITING;
  QByteArray pid_;
  QElapsedTimer sinceAnswer_;
  bool unsent_ = false;
  bool locked_ = false;
};

}  // namespace

// A wait for the server: the notifier is told, once it has lasted, what it waits for (the locks
// of a save, which another workstation's save holds; a lock of another session; else the
// server's answer), and that it is over when it ends. The event loop runs meanwhile (db::waitFor).
struct PgConnection::Waiting {
  explicit Waiting(qint64 limitMs) : limitMs(limitMs) {
    clock.start();
    since.start();
  }
  QElapsedTimer clock;
  qint64 limitMs;
  bool told = false;
  LockWait base{LockWait::Server, {}};  // what the answer awaited now is for, as the exchange knows it
  bool held = false;                    // a lock of another session holds it up (the watch says so)
  LockWait shown;                       // what the notifier was told
  QElapsedTimer since;                  // since what() was set
  std::unique_ptr<LockWatch> watch;
  LockWait what() const { return base.kind == LockWait::Server && held ? LockWait{LockWait::OtherSession, {}} : base; }
  void awaiting(const LockWait& w) {
    if (w == base) return;
    const LockWait before = what();
    base = w;
    if (!(what() == before)) since.restart();
  }
  void lockHeld(bool h) {
    const LockWait before = what();
    held = h;
    if (!(what() == before)) since.restart();
  }
  // Waits for `fds` no longer than `ms`, telling the notifier once the wait has lasted.
  Waited on(const QVector<WaitFd>& fds, qint64 ms) {
    const bool tell = waitNotifier() && (!told || !(shown == what()));
    if (tell) ms = qMin(ms, qMax<qint64>(0, kWaitShownMs - since.elapsed()));
    const Waited r = waitFor(fds, ms);
    if (r == Waited::TimeUp && tell && since.elapsed() >= kWaitShownMs) {
      told = true;
      shown = what();
      waitNotifier()(true, shown);
      return Waited::Ready;  // the caller looks again
    }
    return r;
  }
  ~Waiting() {
    if (told && waitNotifier()) waitNotifier()(false, {});
  }
};

// A long list read through a cursor: the rows of each batch wait here until the list takes them.
class PgConnection::Stream : public RecordsetStream {
 public:
  Stream(PgConnection* conn, const Prepared& p, QByteArray cursor, Statement st)
      : conn_(conn), p_(p), cursor_(std::move(cursor)), st_(std::move(st)) {
    columns_ = p_.columns;
    done_ = false;
    conn_->streams_.insert(this);
  }
  ~Stream() override {
    try {
      release();
    } catch (...) {
      // The session is lost or closed: nothing of the read is left on the server.
    }
  }

  const QByteArray& cursor() const { return cursor_; }
  const Statement& statement() const { return st_; }

  // Takes a batch fetched for `asked` rows (0: all); fewer rows than asked: the last batch.
  void take(pg_result* r, int asked, qint64 ms) {
    Result got = collect(r, p_);
    exhausted_ = asked == 0 || got.rows.size() < asked;
    if (next_ >= pending_.size()) {
      pending_ = std::move(got.rows);
      next_ = 0;
    } else {
      pending_ += std::move(got.rows);
    }
    if (asked == batch_) batch_ = ms < 4 ? qMin(batch_ * 2, kMaxBatch) : ms > 12 ? qMax(batch_ / 2, kMinBatch) : batch_;
  }
  // The session ended under the read: rows already fetched are still given, then `why` (empty: the
  // read just ends).
  void detach(const QString& why) {
    conn_ = nullptr;
    broken_ = why;
  }
  // Fetches every row still on the server, then hands them all to the list.
  void finish() {
    if (conn_ && !exhausted_) {
      try {
        conn_->fetchInto(*this, 0);
      } catch (const DbError& e) {
        if (broken_.isEmpty()) broken_ = e.message();
      }
    }
    fetchAll();
  }

 protected:
  bool readRow() override {
    if (next_ >= pending_.size()) {
      pending_.clear();
      next_ = 0;
      if (!broken_.isEmpty()) throw DbError(std::exchange(broken_, {}), st_.display());
      if (conn_ && !exhausted_) conn_->fetchInto(*this, batch_);
      if (next_ >= pending_.size()) {
        release();
        return false;
      }
    }
    rows_ << std::move(pending_[next_++]);
    return true;
  }
  void release() override {
    pending_.clear();
    next_ = 0;
    if (PgConnection* c = std::exchange(conn_, nullptr)) c->releaseStream(*this);
  }

 private:
  static constexpr int kMinBatch = 100, kMaxBatch = 8192;
  PgConnection* conn_;
  Prepared p_;
  QByteArray cursor_;
  Statement st_;
  QVector<QVariantList> pending_;
  int next_ = 0;
  bool exhausted_ = false;
  // Rows the next batch asks for: a few milliseconds' worth.
  int batch_ = 500;
  QString broken_;
};

PgConnection::PgConnection(const QString& conninfo, std::shared_ptr<const ProcedureCatalogue> catalogue,
                           std::shared_ptr<const ProcedureCatalogue> serverVariants,
                           std::shared_ptr<const pg::SchemaModel> model)
    : conninfo_(conninfo),
      catalogue_(std::move(catalogue)),
      variants_(std::move(serverVariants)),
      model_(std::move(model)) {
  if (!catalogue_) catalogue_ = std::make_shared<ProcedureCatalogue>();
  if (!variants_) variants_ = std::make_shared<ProcedureCatalogue>();
  if (!model_) model_ = std::make_shared<pg::SchemaModel>();
  try {
    connect();
  } catch (...) {
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
    throw;
  }
}

PgConnection::~PgConnection() {
  // Lists still open keep what they read; the session's end ends their reads.
  for (Stream* s : streams_.values()) s->detach({});
  reconnectDriver_.reset();
  if (conn_) PQfinish(conn_);
}

Connection::Opener PgConnection::opener() const {
  return [conninfo = conninfo_, catalogue = catalogue_, variants = variants_,
          model = model_]() -> std::shared_ptr<Connection> {
    return std::make_shared<PgConnection>(conninfo, catalogue, variants, model);
  };
}

void PgConnection::connect() {
  // The string as the library reads it; messages name only what it read for sure.
  pg::ConnectionSettings settings = pg::readConnectionString(conninfo_);
  // The caller's own settings win over these defaults: a server that does not answer the
  // log-on is given up after 10 seconds, and a link that died while nothing was sent is found
  // within a minute (the link is checked after 30 idle seconds, then every 10, three times).
  settings.setDefault("connect_timeout", "10");
  settings.setDefault("keepalives", "1");
  settings.setDefault("keepalives_idle", "30");
  settings.setDefault("keepalives_interval", "10");
  settings.setDefault("keepalives_count", "3");
  settings.setDefault("application_name", "sonavel");
  settings_ = settings;
  // The log-on waits as a statement does: the event loop runs meanwhile, and it is given up
  // after connect_timeout (the library's limit, which its asynchronous log-on leaves to us).
  pg_conn* c = startConnect(settings);
  if (!c) throw DbError(QStringLiteral("Cannot reach the database server: out of memory"));
  const int limit = settings.value("connect_timeout").trimmed().toInt();
  const QDeadlineTimer deadline = limit > 0 ? QDeadlineTimer(qint64(qMax(limit, 2)) * 1000) : QDeadlineTimer(QDeadlineTimer::Forever);
  bool timedOut = false;
  if (PQstatus(c) != CONNECTION_BAD) {
    Waiting w(kLongWaitMs);
    for (PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
         polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED;) {
      const short events = polling == PGRES_POLLING_READING ? POLLIN : POLLOUT;
      if (deadline.hasExpired()) {
        timedOut = true;
        break;
      }
      if (!readyNow(PQsocket(c), events)) {
        if (w.on({{PQsocket(c), events}}, remainingMs(deadline)) == Waited::Ended) {
          PQfinish(c);
          throw WaitEnded(false);
        }
        continue;
      }
      polling = PQconnectPoll(c);
    }
  }
  if (PQstatus(c) != CONNECTION_OK) {
    const QString where = pg::serverOf(c);
    const QString user = QString::fromUtf8(PQuser(c));
    const QString database = QString::fromUtf8(PQdb(c));
    pg::LogOnFailure failure = pg::logOnFailure(c);
    if (timedOut) failure = {pg::LogOnFailure::Other, QStringLiteral("the server gave no answer in time")};
    PQfinish(c);
    switch (failure.kind) {
      case pg::LogOnFailure::WrongPassword:
        throw DbError(QStringLiteral("The database server %1 refused the log-in of user %2: the password is wrong or "
                                     "missing. Give it in the user's password file (~/.pgpass), a service file or "
                                     "PGPASSWORD; the program never stores it.")
                          .arg(where, user));
      case pg::LogOnFailure::NoDatabase:
        throw DbError(QStringLiteral("The database server %1 has no database %2. Create it (createdb) and then its "
                                     "tables with \"sonavel-db create\", or set SONAVEL_DATABASE to the right one.")
                          .arg(where, database));
      case pg::LogOnFailure::NoUser:
        throw DbError(QStringLiteral("The database server %1 knows no user %2. Ask the database administrator for a "
                                     "log-in, or set the user in SONAVEL_DATABASE.")
                          .arg(where, user));
      case pg::LogOnFailure::Other:
        break;
    }
    throw DbError(QStringLiteral("Cannot reach the database server %1 (%2). Check that the server is running and "
                                 "reachable from this workstation, and that SONAVEL_DATABASE names it.")
                      .arg(where, failure.why));
  }
  conn_ = c;
  // The log-on's limit as the library keeps it: none when 0, never less than 2 seconds.
  PQconninfoOption* options = PQconninfo(c);
  for (PQconninfoOption* o = options; o && o->keyword; ++o)
    if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val) connectTimeout_ = qMax(0, QByteArray(o->val).trimmed().toInt());
  PQconninfoFree(options);
  if (connectTimeout_ == 1) connectTimeout_ = 2;
  // The server's notices ("... does not exist, skipping") are no news for a user.
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  serverName_ = pg::serverOf(c);
  setUpSession();
}

QByteArray PgConnection::sessionSql() const {
  QStringList path;
  for (const QString& name : databaseNames()) path << pg::schemaOf(name);
  path << QStringLiteral("sonavel");
  // No compiling of statements: the planner counts a long list's per-row look-ups as costly and
  // would compile its statement for a second or more before the first row, which is what a
  // waiting user sees.
  QString sql =
      QStringLiteral("SET search_path TO %1; SET client_encoding TO 'UTF8'; SET DateStyle TO 'ISO, YMD'; SET jit TO off;")
          .arg(path.join(QStringLiteral(", ")));
  // Moments and 'localtime' on the workstation's clock face, as the embedded engine keeps them.
  const QByteArray zone = QTimeZone::systemTimeZoneId();
  if (zoneTaken_ && !zone.isEmpty() &&
      QRegularExpression(QStringLiteral("^[A-Za-z0-9_/+-]+$")).match(QString::fromLatin1(zone)).hasMatch())
    sql += QStringLiteral(" SET TimeZone TO '%1';").arg(QString::fromLatin1(zone));
  sql += QStringLiteral(" SET statement_timeout TO %1;").arg(qint64(qMax(0, commandTimeout())) * 1000);
  // A session whose link this workstation dropped (a wait ended, or given up) ends within a
  // second, also while it waits for a lock, and lets go of the locks it holds.
  if (conn_ && PQserverVersion(conn_) >= 140000) sql += QStringLiteral(" SET client_connection_check_interval TO 1000;");
  return sql.toUtf8();
}

void PgConnection::setUpSession() {
  // Nothing waits on the server beyond the command time-out (awaitResult): a send never blocks.
  PQsetnonblocking(conn_, 1);
  const QByteArray sql = sessionSql();
  ResultGuard g{simpleQuery(sql, QStringLiteral("SET"))};
  if (PQresultStatus(g.r) != PGRES_COMMAND_OK) {
    // An unknown zone name: the server's own stays.
    if (!sql.contains("TimeZone")) throw DbError(primary(g.r, conn_), QStringLiteral("SET"));
    zoneTaken_ = false;
    PQclear(g.r);
    g.r = simpleQuery(sessionSql(), QStringLiteral("SET"));
    if (PQresultStatus(g.r) != PGRES_COMMAND_OK) throw DbError(primary(g.r, conn_), QStringLiteral("SET"));
  }
  clockSent_.clear();
}

int PgConnection::state() const { return conn_ && !closed_ ? Open : Closed; }

void PgConnection::close() {
  for (Stream* s : streams_.values()) s->detach({});
  streams_.clear();
  reading_ = false;
  reconnect_.reset();
  if (reconnectDriver_) reconnectDriver_->stop();
  if (conn_) PQfinish(conn_);
  conn_ = nullptr;
  closed_ = true;
  depth_ = 0;
  held_.clear();
  cache_.clear();
  procCache_.clear();
  declares_.clear();
}

void PgConnection::setCommandTimeout(int seconds) {
  Connection::setCommandTimeout(seconds);
  if (conn_ && !lost_ && !closed_ && PQstatus(conn_) == CONNECTION_OK)
    command(QStringLiteral("SET statement_timeout TO %1").arg(qint64(qMax(0, seconds)) * 1000));
}

void PgConnection::lost(const QString& reason, const QString& shown) {
  // A command dropped at the time-out is told as such, not as the closed link it left.
  const QString why = droppedWhy_.isEmpty() ? reason : std::exchange(droppedWhy_, {});
  const bool stopped = std::exchange(droppedByUser_, false);
  lost_ = true;
  held_.clear();
  lostWhy_ = why;
  cache_.clear();
  procCache_.clear();
  declares_.clear();
  const QString unfinished = QStringLiteral("The connection to the database server %1 was lost (%2). What was being "
                                            "done was not finished; do it again, and the program connects again by itself.")
                                 .arg(serverName_, why);
  // The lists being read went with the session: each tells it after the rows it read.
  reading_ = false;
  for (Stream* s : streams_.values()) s->detach(unfinished);
  streams_.clear();
  // A loss under COMMIT is told so when the server says that it did not keep the save
  // (commitTransaction asks it).
  const bool inSave = depth_ > 0 || committing_;
  if (stopped) throw WaitEnded(inSave, shown);
  // A check that runs by itself left nothing of the user's unfinished.
  if (runningCheck())
    throw DbError(QStringLiteral("The connection to the database server %1 was lost (%2). The program connects again by "
                                 "itself.")
                      .arg(serverName_, why),
                  shown);
  if (inSave)
    throw DbError(QStringLiteral("The connection to the database server %1 was lost (%2). The whole save was rolled "
                                 "back: nothing of it was kept. Do it again; the program connects again by itself.")
                      .arg(serverName_, why),
                  shown);
  throw DbError(unfinished, shown);
}

void PgConnection::ensureReady(const Statement& st) {
  if (closed_ || !conn_) throw DbError(QStringLiteral("The connection is closed"), st.display());
  refuseWhileWaiting(st.display());
  if (lost_) {
    if (depth_ > 0)
      throw DbError(QStringLiteral("The connection to the database server %1 was lost (%2). The whole save was rolled "
                                   "back: nothing of it was kept.")
                        .arg(serverName_, lostWhy_),
                    st.display());
    connectAgain(st.display());
  }
  // A clock that tests fix stands in for the server's.
  const QString now = serverClockIsSet() ? serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
  if (now != clockSent_) {
    const QByteArray v = now.toUtf8();
    const char* values[] = {v.constData()};
    pg_result* r = wait(
        [&] {
          return PQsendQueryParams(conn_, "SELECT set_config('sonavel.now', $1, false)", 1, nullptr, values, nullptr,
                                   nullptr, 0);
        },
        st.display());
    PQclear(r);
    clockSent_ = now;
  }
}

void PgConnection::connectAgain(const QString& shown) {
  // As the first log-on: it waits with the event loop running, and is given up after the
  // connection string's connect_timeout. An attempt a check began goes: this one starts
  // afresh.
  if (reconnectDriver_) reconnectDriver_->stop();
  beginReconnect();
  Waiting w(kLongWaitMs);
  while (!stepReconnect()) {
    if (w.on({{PQsocket(conn_), reconnect_->events}}, remainingMs(reconnect_->deadline)) == Waited::Ended) {
      reconnect_.reset();
      throw WaitEnded(false, shown);
    }
  }
  if (reconnect_) throw reconnectFailed(std::exchange(reconnect_, {})->why, shown);
}

DbError PgConnection::reconnectFailed(const QString& why, const QString& shown) const {
  return DbError(QStringLiteral("Cannot reach the database server %1 again (%2). Check that the server is running "
                                "and reachable, then try again.")
                     .arg(serverName_, why),
                 shown);
}

bool PgConnection::readyWithoutWaiting() {
  // Nothing cuts into a statement that waits, nor into its log-on.
  if (waitGoingOn()) return false;
  // A closed connection, or a save the loss ended, says so at its next statement at once.
  if (!lost_ || closed_ || !conn_ || depth_ > 0) return true;
  if (!reconnect_) beginReconnect();
  if (reconnect_ && reconnect_->phase != Reconnect::Failed && !stepReconnect()) {
    if (!reconnectDriver_ && QAbstractEventDispatcher::instance()) {
      reconnectDriver_ = std::make_unique<QTimer>();
      // Often enough that a log-on of a few round trips takes no noticeable time.
      reconnectDriver_->setInterval(20);
      QObject::connect(reconnectDriver_.get(), &QTimer::timeout, reconnectDriver_.get(), [this] {
        if (waitGoingOn()) return;  // a statement waits: the log-on goes on after it
        if (!reconnect_ || reconnect_->phase == Reconnect::Failed || stepReconnect()) reconnectDriver_->stop();
      });
    }
    if (reconnectDriver_) reconnectDriver_->start();
    return false;
  }
  if (!reconnect_) return true;
  // Told once; the next call tries again.
  throw reconnectFailed(std::exchange(reconnect_, {})->why, {});
}

void PgConnection::beginReconnect() {
  reconnect_ = std::make_unique<Reconnect>();
  Reconnect& r = *reconnect_;
  r.deadline = connectTimeout_ > 0 ? QDeadlineTimer(qint64(connectTimeout_) * 1000) : QDeadlineTimer(QDeadlineTimer::Forever);
  if (!PQresetStart(conn_)) {
    r.phase = Reconnect::Failed;
    r.why = pg::logOnFailure(conn_).why;
    return;
  }
  // Before its first poll the log-on waits as for a socket to write to.
  r.polling = PGRES_POLLING_WRITING;
}

bool PgConnection::stepReconnect() {
  Reconnect& r = *reconnect_;
  const auto fail = [&r](const QString& why) {
    r.phase = Reconnect::Failed;
    r.why = why;
    return true;
  };
  // The library's and the server's words are not passed on: the program's stand for them.
  const auto libraryError = [] { return lossWords(nullptr); };
  for (;;) {
    if (r.phase == Reconnect::Failed) return true;
    short events = POLLIN;
    if (r.phase == Reconnect::LoggingOn) {
      if (r.polling == PGRES_POLLING_FAILED) return fail(pg::logOnFailure(conn_).why);
      if (r.polling == PGRES_POLLING_OK) {
        // Logged on: the session's settings go as one text, answered as the log-on was.
        PQsetnonblocking(conn_, 1);
        if (!PQsendQuery(conn_, sessionSql().constData())) return fail(libraryError());
        r.phase = Reconnect::SettingUp;
        r.deadline = QDeadlineTimer(commandTimeoutMs() + kAnswerGraceMs);
        continue;
      }
      if (r.polling == PGRES_POLLING_WRITING) events = POLLOUT;
    } else {
      const int unsent = PQflush(conn_);
      if (unsent < 0) return fail(libraryError());
      if (unsent) events |= POLLOUT;
      while (!PQisBusy(conn_)) {
        pg_result* res = PQgetResult(conn_);
        if (!res) {
          if (PQstatus(conn_) != CONNECTION_OK) return fail(libraryError());
          lost_ = false;
          clockSent_.clear();
          reconnect_.reset();
          return true;
        }
        const bool set = PQresultStatus(res) == PGRES_COMMAND_OK;
        const QString why = set ? QString() : QStringLiteral("the server refused the session's settings");
        PQclear(res);
        if (!set) return fail(why);
      }
    }
    if (r.deadline.hasExpired())
      return fail(r.phase == Reconnect::LoggingOn
                      ? QStringLiteral("the server gave no answer in time")
                      : QStringLiteral("the server gave no answer within the command time-out of %1 seconds")
                            .arg(commandTimeoutMs() / 1000));
    r.events = events;
    pollfd fd{PQsocket(conn_), events, 0};
    const int ready = fd.fd < 0 ? 1 : ::poll(&fd, 1, 0);
    if (ready < 0 && errno != EINTR) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (ready <= 0) return false;
    if (r.phase == Reconnect::LoggingOn) r.polling = PQresetPoll(conn_);
    else if (!PQconsumeInput(conn_)) return fail(libraryError());
  }
}

PgConnection::Waiting PgConnection::waiting() const {
  // A user's statement: a server that runs ends it itself at the time-out and answers so.
  return Waiting(runningCheck() ? waitLimitMs() : commandTimeoutMs() + kAnswerGraceMs);
}

void PgConnection::awaitResult(Waiting& w) {
  for (;;) {
    // What is still to be sent goes as the server takes it; its answers are read meanwhile.
    const int unsent = PQflush(conn_);
    if (unsent < 0 || (unsent == 0 && !PQisBusy(conn_))) return;  // a failed link: the caller finds it bad
    const qint64 waited = w.clock.elapsed();
    if (waited >= w.limitMs) {
      drop(runningCheck() ? QStringLiteral("the server gave no answer within the %1 seconds a check waits")
                                .arg((w.limitMs + 999) / 1000)
                          : QStringLiteral("the server gave no answer within the command time-out of %1 seconds")
                                .arg(commandTimeoutMs() / 1000));
      return;
    }
    QVector<WaitFd> fds{{PQsocket(conn_), short(POLLIN | (unsent ? POLLOUT : 0))}};
    qint64 ms = w.limitMs - waited;
    // Long without an answer: a second session asks the server whether another one's lock is
    // what the statement waits for.
    if (!w.watch && w.since.elapsed() >= kWaitShownMs && w.base.kind == LockWait::Server && !settings_.keywords.empty())
      w.watch = std::make_unique<LockWatch>(settings_, PQbackendPID(conn_));
    if (w.watch) {
      w.watch->step();
      w.lockHeld(w.watch->locked());
      fds << w.watch->fd();
      ms = qMin(ms, w.watch->dueInMs());
    }
    lastWait_ = w.what();
    if (w.on(fds, ms) == Waited::Ended) {
      droppedByUser_ = true;
      drop(QStringLiteral("the wait was stopped"));
      return;
    }
    if (!PQconsumeInput(conn_)) return;
  }
}

void PgConnection::drop(const QString& why) {
  droppedWhy_ = why;
  // The server, when it reads again, finds the link closed and rolls back what it holds open.
  ::shutdown(PQsocket(conn_), SHUT_RDWR);
  // The library reads the end of the link: the connection is bad from now on.
  PQconsumeInput(conn_);
}

pg_result* PgConnection::lastResult(const std::function<int()>& send, const QString& shown) {
  if (!send()) {
    if (PQstatus(conn_) == CONNECTION_BAD) lost(lossWords(nullptr), shown);
    throw DbError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(), shown);
  }
  Waiting w = waiting();
  pg_result* result = nullptr;
  // Each result is waited for: a text of several commands answers with one after the other.
  for (;;) {
    awaitResult(w);
    pg_result* r = PQgetResult(conn_);
    if (!r) break;
    if (result) PQclear(result);
    result = r;
  }
  if (PQstatus(conn_) == CONNECTION_BAD) {
    const QString why = lossWords(result);
    if (result) PQclear(result);
    lost(why, shown);
  }
  return result;
}

pg_result* PgConnection::simpleQuery(const QByteArray& sql, const QString& shown) {
  return lastResult([&] { return PQsendQuery(conn_, sql.constData()); }, shown);
}

pg_result* PgConnection::serverCall(const std::function<int(pg_conn*)>& send, const QString& shown) {
  if (closed_ || !conn_ || lost_) throw DbError(QStringLiteral("The connection is closed"), shown);
  refuseWhileWaiting(shown);
  if (!held_.isEmpty()) exchange({}, shown);
  return lastResult([&] { return send(conn_); }, shown);
}

pg_result* PgConnection::wait(const std::function<int()>& send, const QString& shown, bool pipelined) {
  if (pipelined && (!held_.isEmpty() || guarded())) return exchange({send}, shown).front();
  if (!held_.isEmpty()) exchange({}, shown);
  pg_result* result = lastResult(send, shown);
  if (!result) throw DbError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(), shown);
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result, shown);
  return result;
}

QVector<pg_result*> PgConnection::exchange(const QVector<std::function<int()>>& sends, const QString& shown) {
  QList<QByteArray> held = std::exchange(held_, {});
  // Between a long list's batches a statement runs in a savepoint, released in the same trip.
  const bool guard = guarded() && !sends.isEmpty();
  QList<QByteArray> after;
  if (guard) {
    held << kReadSavepoint;
    after << kReadRelease;
  }
  const int total = int(held.size() + sends.size() + after.size());
  QVector<pg_result*> results(total, nullptr);
  const auto clearAll = [&results] {
    for (pg_result*& r : results)
      if (r) PQclear(std::exchange(r, nullptr));
  };
  bool bad = false;
  // Reads the results of the queries sent so far, then the end of the pipeline.
  Waiting w = waiting();
  const auto readAll = [&](int sent) {
    for (int q = 0; q < sent && !bad; ++q) {
      // The answer to a save's locks waits for the saves of other workstations that hold them
      // (what the server answered before them came at once).
      const bool locks = q < held.size() && held[q].startsWith(kLocksTaken);
      w.awaiting(locks ? LockWait{} : LockWait{LockWait::Server, {}});
      for (;;) {
        awaitResult(w);
        pg_result* r = PQgetResult(conn_);
        if (PQstatus(conn_) == CONNECTION_BAD) {
          if (r && !results[q]) results[q] = r;
          else if (r) PQclear(r);
          bad = true;
          break;
        }
        if (!r) break;
        if (results[q]) PQclear(results[q]);
        results[q] = r;
      }
    }
    w.awaiting(LockWait{LockWait::Server, {}});
    for (int nulls = 0; !bad && nulls < 2;) {
      awaitResult(w);
      pg_result* r = PQgetResult(conn_);
      if (PQstatus(conn_) == CONNECTION_BAD) bad = true;
      if (!r) {
        ++nulls;
        continue;
      }
      const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
      PQclear(r);
      if (sync) break;
    }
    if (!bad && !PQexitPipelineMode(conn_)) bad = PQstatus(conn_) == CONNECTION_BAD;
  };
  const auto lostNow = [&] {
    pg_result* fatal = nullptr;
    for (pg_result* r : results)
      if (r && !fatal && PQresultStatus(r) == PGRES_FATAL_ERROR) fatal = r;
    const QString why = lossWords(fatal);
    clearAll();
    lost(why, shown);
  };

  if (!PQenterPipelineMode(conn_)) {
    if (PQstatus(conn_) == CONNECTION_BAD) lostNow();
    throw DbError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(), shown);
  }
  int sent = 0;
  bool sendFailed = false;
  for (const QByteArray& c : held) {
    // The server sends what it answered before a save's locks at once, not after them: a wait
    // for the locks is then told apart from a wait for a server that answers nothing.
    if (sent > 0 && c.startsWith(kLocksTaken)) PQsendFlushRequest(conn_);
    if (!PQsendQueryParams(conn_, c.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
      sendFailed = true;
      break;
    }
    ++sent;
  }
  for (int i = 0; !sendFailed && i < sends.size(); ++i) {
    if (!sends[i]()) {
      sendFailed = true;
      break;
    }
    ++sent;
  }
  for (const QByteArray& c : after) {
    if (sendFailed) break;
    if (!PQsendQueryParams(conn_, c.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
      sendFailed = true;
      break;
    }
    ++sent;
  }
  const QString sendError = sendFailed ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QString();
  if (!PQpipelineSync(conn_)) bad = true;
  if (!bad) readAll(sent);
  if (bad || PQstatus(conn_) == CONNECTION_BAD) lostNow();
  if (sendFailed) {
    clearAll();
    if (guard) recoverRead(shown);
    throw DbError(sendError, shown);
  }
  // The first failure is the one to tell; those after it were skipped by the server.
  for (pg_result* r : results) {
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) continue;
    const QString msg = status == PGRES_PIPELINE_ABORTED ? QStringLiteral("The statement was not run") : failureWords(r);
    clearAll();
    if (guard) recoverRead(shown);
    throw DbError(msg, shown);
  }
  for (int i = 0; i < held.size(); ++i) {
    // The opening of a save answers with the transaction's number, before its COMMIT can go.
    if (held[i].endsWith(kXactTaken) && PQntuples(results[i]) == 1 && PQnfields(results[i]) > 0) {
      xact_ = QByteArray(PQgetvalue(results[i], 0, PQnfields(results[i]) - 1));
      xactSession_ = PQbackendPID(conn_);
    }
    PQclear(results[i]);
  }
  for (int i = int(held.size() + sends.size()); i < total; ++i) PQclear(results[i]);
  return results.mid(held.size(), sends.size());
}

void PgConnection::recoverRead(const QString& shown) {
  if (lost_ || !conn_ || PQtransactionStatus(conn_) == PQTRANS_IDLE) {
    reading_ = false;
    return;
  }
  ResultGuard g{simpleQuery("ROLLBACK TO SAVEPOINT sonavel_read; RELEASE SAVEPOINT sonavel_read", shown)};
  if (PQresultStatus(g.r) != PGRES_COMMAND_OK) {
    // The savepoint is gone with the transaction: the lists' cursors with it.
    PQclear(simpleQuery("ROLLBACK", shown));
    reading_ = false;
    return;
  }
  if (streams_.isEmpty()) {
    reading_ = false;
    PQclear(simpleQuery("COMMIT", shown));
  }
}

QString PgConnection::failureWords(pg_result* res) const {
  const QByteArray state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
  // What the user did: a read is not finished; a save is rolled back whole by its transaction.
  const QString after = runningCheck() ? QString()
                        : depth_ > 0   ? QStringLiteral(" The whole save was rolled back: nothing of it was kept. Do it again.")
                                       : QStringLiteral(" What was being done was not finished; do it again.");
  const bool lock = lastWait_.kind == LockWait::OtherSession || lastWait_.kind == LockWait::OtherSave;
  if (state == "57014") {
    // Told apart by the server's words, which are only read here.
    if (QByteArray(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY)).contains("statement timeout"))
      return QStringLiteral("The database server gave no answer within the command time-out of %1 seconds%2.")
                 .arg(commandTimeout())
                 .arg(lock ? QStringLiteral(": a lock that another session holds kept the statement waiting") : QString()) +
             after;
    return QStringLiteral("The database server ended the statement before it was done: another session cancelled it.") +
           after;
  }
  if (state == "55P03")
    return QStringLiteral("The database server ended the statement: a lock that another session holds was not free in "
                          "time.") +
           after;
  if (state == "40P01")
    return QStringLiteral("The database server ended the statement: it waited for a lock of another session, which "
                          "waited in turn for one of this session's.") +
           after;
  return primary(res, conn_);
}

void PgConnection::fail(pg_result* res, const QString& shown) {
  const QString msg = failureWords(res);
  PQclear(res);
  throw DbError(msg, shown);
}

void PgConnection::command(const QString& sql) {
  const QByteArray b = sql.toUtf8();
  pg_result* r = wait([&] { return PQsendQuery(conn_, b.constData()); }, sql, false);
  PQclear(r);
}

void PgConnection::executeServerSql(const QString& sql) {
  ensureReady(Statement::sql(QStringLiteral("(set-up)")));
  if (depth_ == 0) finishStreams();
  command(sql);
}

QString PgConnection::serverText(const QString& sqliteText) const {
  return pg::translate(translateSql(sqliteText), *model_).sql;
}

void PgConnection::checkWrites(const QStringList& writes, const Statement& st) const {
  if (depth_ == 0) return;
  QStringList extra;
  for (const QString& w : writes)
    if (!writable_.contains(w)) extra << w.toUpper();
  if (extra.isEmpty()) return;
  throw DbError(QStringLiteral("The transaction writes %1, which it did not name when it began")
                    .arg(extra.join(QStringLiteral(", "))),
                st.display());
}

QByteArray PgConnection::saveOpening(const QStringList& schemas) const {
  // The number is taken with the locks, in the round trip that the save's first statement
  // makes anyway: it is known before COMMIT is sent, whatever becomes of COMMIT's answer.
  const QString locks = lockSql(schemas);
  return (locks.isEmpty() ? QByteArray("SELECT ") : locks.toUtf8() + ", ") + kXactTaken;
}

QString PgConnection::lockSql(const QStringList& schemas) const {
  QStringList locks;
  for (int i = 0; i < databaseNames().size(); ++i)
    if (schemas.contains(pg::schemaOf(databaseNames()[i])))
      locks << QStringLiteral("pg_advisory_xact_lock(%1, %2)").arg(kLockClass).arg(i);
  return locks.isEmpty() ? QString() : QStringLiteral("SELECT ") + locks.join(QStringLiteral(", "));
}

pg_result* PgConnection::prepareDescribed(const QByteArray& name, const QByteArray& sql, QVector<unsigned int> types,
                                          const QString& shown) {
  // A parameter whose type the statement does not tell is text.
  static const QRegularExpression untyped(QStringLiteral("could not determine data type of parameter \\$(\\d+)"));
  // Prepared and described in one round trip.
  for (;;) {
    try {
      const QVector<pg_result*> made =
          exchange({[&] { return PQsendPrepare(conn_, name.constData(), sql.constData(), int(types.size()), types.constData()); },
                    [&] { return PQsendDescribePrepared(conn_, name.constData()); }},
                   shown);
      PQclear(made[0]);
      return made[1];
    } catch (const DbError& e) {
      const auto m = untyped.match(e.message());
      const int k = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
      if (k < 0 || k >= types.size() || types[k] == kText || lost_) throw;
      types[k] = kText;
    }
  }
}

PgConnection::Prepared PgConnection::prepare(const pg::Translated& tr, const QVector<int>& map, const Statement& st) {
  Prepared p;
  p.name = "s" + QByteArray::number(++counter_);
  p.paramMap = map;
  p.writes = tr.writes;
  p.sql = tr.sql.toUtf8();
  pg_result* d = prepareDescribed(p.name, p.sql, QVector<unsigned int>(tr.params.size(), 0),
                                  st.display() + QStringLiteral("\n[server] ") + tr.sql);
  ResultGuard g{d};
  for (int i = 0; i < PQnparams(d); ++i) p.paramTypes << PQparamtype(d, i);
  const bool asksRowid = tr.spellings.contains(QStringLiteral("rowid"));
  for (int c = 0; c < PQnfields(d); ++c) {
    QString name = QString::fromUtf8(PQfname(d, c));
    // The rows' numbers come with `*` too: shown only where the statement asks for them.
    if (name == pg::kRowid) {
      if (!asksRowid) {
        p.hidden << c;
        continue;
      }
      name = QStringLiteral("rowid");
    }
    // The server gives unquoted names in small letters: the source's spelling comes back.
    QString shown = tr.spellings.value(name);
    if (shown.isEmpty()) shown = model_->spelling(name);
    p.columns << (shown.isEmpty() ? name : shown);
    p.columnTypes << PQftype(d, c);
  }
  return p;
}

PgConnection::Prepared& PgConnection::fitting(Prepared& p, QVariantList& values, const Statement& st) {
  QVector<unsigned int> types = p.paramTypes;
  QSet<int> deferred;  // the $n whose value stands for a text
  for (int i = 0; i < p.paramMap.size() && i < types.size(); ++i) {
    const int k = p.paramMap[i];
    if (k < 0 || k >= values.size()) continue;
    const ParamDeclaration d = declaredFor(values[k], types[i]);
    if (d.refused)
      throw DbError(QStringLiteral("\"%1\" is not a number, where only a number can stand.").arg(values[k].toString()),
                    st.display());
    if (d.replaced) {
      values[k] = d.value;
      if (d.type) deferred << i + 1;
    }
    if (d.type) types[i] = d.type;
  }
  if (types == p.paramTypes) return p;
  if (!p.retyped) p.retyped = std::make_shared<QHash<QByteArray, Prepared>>();
  QByteArray key;
  for (int i = 0; i < types.size(); ++i) key += QByteArray::number(types[i]) + (deferred.contains(i + 1) ? "d," : ",");
  auto it = p.retyped->find(key);
  if (it != p.retyped->end()) return it.value();
  Prepared q = p;
  q.name = "s" + QByteArray::number(++counter_);
  q.retyped.reset();
  if (!deferred.isEmpty()) q.sql = pg::deferParameters(QString::fromUtf8(p.sql), deferred).toUtf8();
  pg_result* d = nullptr;
  try {
    d = prepareDescribed(q.name, q.sql, types, st.display() + QStringLiteral("\n[server] ") + QString::fromUtf8(q.sql));
  } catch (const DbError&) {
    if (lost_) throw;
    throw DbError(QStringLiteral("A value given is of a kind that the database server cannot take there."), st.display());
  }
  ResultGuard g{d};
  q.paramTypes.clear();
  for (int i = 0; i < PQnparams(d); ++i) q.paramTypes << PQparamtype(d, i);
  q.columnTypes.clear();
  for (int c = 0; c < PQnfields(d); ++c)
    if (!q.hidden.contains(c)) q.columnTypes << PQftype(d, c);
  return p.retyped->insert(key, q).value();
}

PgConnection::Bound PgConnection::bind(const Prepared& p, const QVariantList& values, int changesBefore) const {
  const int n = p.paramMap.size();
  Bound b;
  b.texts.resize(n);
  b.ptrs.fill(nullptr, n);
  for (int i = 0; i < n; ++i) {
    const int k = p.paramMap[i];
    QVariant v;
    if (k == -2) v = changesBefore;
    else if (k >= 0 && k < values.size()) v = values[k];
    if (!v.isValid() || v.isNull()) continue;
    b.texts[i] = paramText(v, p.paramTypes.value(i));
    b.ptrs[i] = b.texts[i].constData();
  }
  return b;
}

PgConnection::Result PgConnection::collect(pg_result* r, const Prepared& p) {
  ResultGuard g{r};
  Result out;
  out.hasColumns = PQresultStatus(r) == PGRES_TUPLES_OK && PQnfields(r) > 0;
  out.columns = p.columns;
  const int rows = PQntuples(r), cols = PQnfields(r);
  out.rows.reserve(rows);
  for (int row = 0; row < rows; ++row) {
    QVariantList line;
    line.reserve(cols);
    for (int c = 0, k = 0; c < cols; ++c) {
      if (p.hidden.contains(c)) continue;
      line << columnValue(r, row, c, p.columnTypes.value(k++));
    }
    out.rows << std::move(line);
  }
  // The rows it changed in the department's databases: a query changes none (the server gives
  // the rows it returned).
  out.changes = p.writes.isEmpty() ? 0 : QByteArray(PQcmdTuples(r)).toInt();
  return out;
}

PgConnection::Result PgConnection::run(Prepared& base, const QVariantList& given, const Statement& st, int changesBefore) {
  QVariantList values = given;
  const Prepared& p = fitting(base, values, st);
  const Bound b = bind(p, values, changesBefore);
  return collect(wait(
                     [&] {
                       return PQsendQueryPrepared(conn_, p.name.constData(), int(b.ptrs.size()), b.ptrs.constData(),
                                                  nullptr, nullptr, 0);
                     },
                     st.display()),
                 p);
}

QVector<PgConnection::Result> PgConnection::runAll(const QVector<Prepared*>& bases, const QVariantList& values,
                                                   const Statement& st) {
  QVector<const Prepared*> ps;
  QVector<Bound> bound;
  for (Prepared* p : bases) {
    QVariantList own = values;
    ps << &fitting(*p, own, st);
    bound << bind(*ps.back(), own, 0);
  }
  QVector<std::function<int()>> sends;
  for (int i = 0; i < ps.size(); ++i)
    sends << [this, &ps, &bound, i] {
      return PQsendQueryPrepared(conn_, ps[i]->name.constData(), int(bound[i].ptrs.size()), bound[i].ptrs.constData(),
                                 nullptr, nullptr, 0);
    };
  const QVector<pg_result*> rs = exchange(sends, st.display());
  QVector<Result> out;
  for (int i = 0; i < ps.size(); ++i) out << collect(rs[i], *ps[i]);
  return out;
}

PgConnection::Prepared& PgConnection::preparedText(const Statement& st) {
  auto it = cache_.find(st.text());
  if (it != cache_.end()) return it.value();
  const pg::Translated tr = pg::translate(translateSql(st.text()), *model_);
  QVector<int> map;
  for (const QString& k : tr.params) map << (k == pg::kChanges ? -2 : k.toInt());
  return cache_.insert(st.text(), prepare(tr, map, st)).value();
}

PgConnection::Result PgConnection::runStatement(const Statement& st) {
  ensureReady(st);
  if (st.isProcedure()) return runProcedure(st);
  Prepared& p = preparedText(st);
  int placeholders = 0;
  for (int k : p.paramMap) placeholders = qMax(placeholders, k + 1);
  if (placeholders != st.values().size())
    throw DbError(QStringLiteral("The statement has %1 placeholders but %2 values were given")
                      .arg(placeholders)
                      .arg(st.values().size()),
                  st.display());
  checkWrites(p.writes, st);
  if (depth_ == 0 && !p.writes.isEmpty()) {
    // A statement that writes takes its databases' locks for itself.
    const QByteArray name = p.name;
    QStringList dbs;
    for (const QString& w : p.writes) dbs << w.toUpper();
    Transaction t(*this, dbs);
    Result r = run(cache_[st.text()], st.values(), st);
    t.commit();
    return r;
  }
  return run(p, st.values(), st);
}

const Procedure* PgConnection::findProcedure(const QString& name, bool& server) const {
  server = true;
  if (const Procedure* p = variants_->find(name)) return p;
  server = false;
  return catalogue_->find(name);
}

QVariantList PgConnection::procedureValues(const Procedure* proc, const Statement& st) {
  QVariantList values = st.values();
  while (values.size() < proc->parameters.size()) values.append(QVariant());
  for (const auto& f : proc->fixed) values.append(f.second);
  return values;
}

const QVector<pg::Translated>& PgConnection::procTexts(const Procedure* proc) {
  QVector<pg::Translated>& texts = procText_[proc];
  if (texts.isEmpty())
    for (const QString& s : proc->statements) texts << pg::translate(s, *model_);
  return texts;
}

PgConnection::Prepared& PgConnection::procStatement(const Procedure* proc, int index, const Statement& st) {
  const QVector<pg::Translated>& texts = procTexts(proc);
  QVector<Prepared>& entries = procCache_[proc];
  if (entries.isEmpty()) entries.resize(proc->statements.size());
  Prepared& p = entries[index];
  if (!p.name.isEmpty()) return p;
  QVector<int> map;
  for (const QString& name : texts[index].params) {
    if (name == pg::kChanges) {
      map << -2;
      continue;
    }
    int k = -1;
    for (int j = 0; j < proc->parameters.size() && k < 0; ++j)
      if (proc->parameters[j].compare(name, Qt::CaseInsensitive) == 0) k = j;
    for (int j = 0; j < proc->fixed.size() && k < 0; ++j)
      if (proc->fixed[j].first.compare(name, Qt::CaseInsensitive) == 0) k = int(proc->parameters.size()) + j;
    if (k < 0)
      throw DbError(QStringLiteral("Procedure %1 uses the undeclared parameter @%2").arg(proc->name, name), st.display());
    map << k;
  }
  // The entry is set only once prepared: a failed preparation is tried again next time.
  Prepared made = prepare(texts[index], map, st);
  procCache_[proc][index] = made;
  return procCache_[proc][index];
}

void PgConnection::prepareOnly(const Statement& st) {
  ensureReady(st);
  if (!st.isProcedure()) {
    preparedText(st);
    return;
  }
  bool server = false;
  const Procedure* proc = findProcedure(st.text(), server);
  if (!proc) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(st.text()), st.display());
  static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|DROP)\\b"), QRegularExpression::CaseInsensitiveOption);
  const QVector<pg::Translated>& texts = procTexts(proc);
  for (int i = 0; i < texts.size(); ++i) {
    // A statement that makes a temporary table runs, so that those after it can be read.
    if (ddl.match(texts[i].sql).hasMatch()) run(procStatement(proc, i, st), {}, st);
    else procStatement(proc, i, st);
  }
}

PgConnection::Result PgConnection::runProcedure(const Statement& st) {
  bool server = false;
  const Procedure* proc = findProcedure(st.text(), server);
  if (!proc) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(st.text()), st.display());
  if (st.values().size() > proc->parameters.size())
    throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(proc->name),
                  st.display());
  const QVector<pg::Translated>& texts = procTexts(proc);
  const QVariantList values = procedureValues(proc, st);
  auto prep = [&](int index) -> Prepared& { return procStatement(proc, index, st); };
  QStringList writes;
  for (const pg::Translated& t : texts)
    for (const QString& w : t.writes)
      if (!writes.contains(w)) writes << w;
  checkWrites(writes, st);
  if (texts.size() == 1 && (writes.isEmpty() || depth_ > 0)) return run(prep(0), values, st);

  // Several statements land together or not at all, holding the locks of what they write.
  QStringList names;
  for (const QString& w : writes) names << w.toUpper();
  Transaction t(*this, names);
  Result last;
  int changes = 0, before = 0;
  // Once all are prepared, statements that need nothing of the one before them go to the
  // server together, in one round trip.
  const QVector<Prepared>& known = procCache_.value(proc);
  bool together = known.size() == texts.size();
  for (int i = 0; together && i < known.size(); ++i)
    together = !known[i].name.isEmpty() && (i == 0 || !known[i].paramMap.contains(-2));
  QVector<Result> results;
  if (together) {
    QVector<Prepared*> ps;
    for (int i = 0; i < texts.size(); ++i) ps << &prep(i);
    results = runAll(ps, values, st);
  } else {
    for (int i = 0; i < texts.size(); ++i) {
      results << run(prep(i), values, st, before);
      before = results.back().changes;
    }
  }
  for (Result& r : results) {
    changes += r.changes;
    if (r.hasColumns) last = std::move(r);
  }
  t.commit();
  last.changes = changes;
  return last;
}

int PgConnection::execute(const Statement& st) { return runStatement(st).changes; }

Recordset PgConnection::open(const Statement& st) {
  Result r = runStatement(st);
  return Recordset(std::move(r.columns), std::move(r.rows));
}

std::shared_ptr<RecordsetStream> PgConnection::openStream(const Statement& st, int firstRows) {
  ensureReady(st);
  if (depth_ > 0) return Connection::openStream(st, firstRows);
  Prepared* p = nullptr;
  QVariantList values = st.values();
  if (st.isProcedure()) {
    bool server = false;
    const Procedure* proc = findProcedure(st.text(), server);
    if (!proc || proc->statements.size() != 1 || st.values().size() > proc->parameters.size() ||
        !procTexts(proc).front().writes.isEmpty())
      return Connection::openStream(st, firstRows);  // reports what is wrong, or runs them all
    p = &procStatement(proc, 0, st);
    values = procedureValues(proc, st);
  } else {
    p = &preparedText(st);
    int placeholders = 0;
    for (int k : p->paramMap) placeholders = qMax(placeholders, k + 1);
    if (placeholders != values.size() || !p->writes.isEmpty()) return Connection::openStream(st, firstRows);
  }
  // Only a query can stand under a cursor.
  static const QRegularExpression query(QStringLiteral("^[\\s(]*(SELECT|WITH|VALUES)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  if (p->columns.isEmpty() || !query.match(QString::fromUtf8(p->sql)).hasMatch())
    return Connection::openStream(st, firstRows);

  const Prepared made = fitting(*p, values, st);  // the cache may be cleared by what follows (a lost connection)
  const int first = qMax(firstRows, 1);
  // The first of the statement's cursors that no open list holds, and its declaration,
  // prepared with its first opening (under a name of its own, kept once the opening worked).
  QByteArray cursor;
  for (int k = 0; cursor.isEmpty(); ++k) {
    const QByteArray name = "sonavel_" + made.name + "_" + QByteArray::number(k);
    if (std::none_of(streams_.cbegin(), streams_.cend(), [&](const Stream* s) { return s->cursor() == name; }))
      cursor = name;
  }
  QByteArray declared = declares_.value(cursor);
  const bool toPrepare = declared.isEmpty();
  if (toPrepare) declared = "d" + QByteArray::number(++counter_);
  const QByteArray declare = "DECLARE " + cursor + " NO SCROLL CURSOR FOR " + made.sql;
  const QByteArray fetch = "FETCH " + QByteArray::number(first) + " FROM " + cursor;
  const Bound b = bind(made, values, 0);
  if (!reading_) {
    held_ << kBegin;
    reading_ = true;
  }
  QElapsedTimer clock;
  clock.start();
  QVector<std::function<int()>> sends;
  if (toPrepare)
    sends << [&] {
      return PQsendPrepare(conn_, declared.constData(), declare.constData(), int(made.paramTypes.size()),
                           made.paramTypes.constData());
    };
  sends << [&] {
    return PQsendQueryPrepared(conn_, declared.constData(), int(b.ptrs.size()), b.ptrs.constData(), nullptr, nullptr, 0);
  };
  sends << [&] { return PQsendQueryParams(conn_, fetch.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0); };
  const QVector<pg_result*> rs = exchange(sends, st.display());
  for (int i = 0; i + 1 < rs.size(); ++i) PQclear(rs[i]);
  declares_.insert(cursor, declared);
  auto stream = std::make_shared<Stream>(this, made, cursor, st);
  stream->take(rs.back(), first, clock.elapsed());
  stream->fetch(first);
  if (!stream->error().isEmpty()) throw DbError(stream->error(), st.display());
  return stream;
}

void PgConnection::fetchInto(Stream& s, int rows) {
  const QByteArray fetch = (rows > 0 ? "FETCH " + QByteArray::number(rows) : QByteArray("FETCH ALL")) + " FROM " + s.cursor();
  QElapsedTimer clock;
  clock.start();
  pg_result* r = exchange({[&] { return PQsendQueryParams(conn_, fetch.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0); }},
                          s.statement().display())
                     .front();
  s.take(r, rows, clock.elapsed());
}

void PgConnection::releaseStream(Stream& s) {
  streams_.remove(&s);
  if (!reading_ || lost_ || closed_ || !conn_) return;
  if (!streams_.isEmpty()) {
    // Others still read in the transaction: only this cursor goes (a failed one is gone already).
    const QByteArray close = "CLOSE " + s.cursor();
    try {
      PQclear(exchange({[&] { return PQsendQueryParams(conn_, close.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0); }},
                       s.statement().display())
                  .front());
    } catch (const DbError&) {
      if (lost_) throw;
    }
    return;
  }
  // The last one: the transaction ends, and every cursor with it.
  reading_ = false;
  command(QStringLiteral("COMMIT"));
}

void PgConnection::finishStreams() {
  for (Stream* s : streams_.values()) s->finish();
  if (reading_ && streams_.isEmpty()) {
    reading_ = false;
    if (!lost_ && conn_ && PQtransactionStatus(conn_) != PQTRANS_IDLE) command(QStringLiteral("COMMIT"));
  }
}

Recordset PgConnection::openForUpdate(const QString& table, const QString& where, const QVariantList& values) {
  // Each row is found again by the table's key; a table without one by its row number.
  const QString name = translateSql(table);
  const pg::TableInfo* info = model_->find(name);
  const QStringList key = info && !info->primaryKey.isEmpty() ? info->primaryKey : QStringList{pg::kRowid};
  QStringList keyCols;
  for (int i = 0; i < key.size(); ++i) keyCols << QStringLiteral("%1 AS sonavel_key%2").arg(key[i]).arg(i);
  QString sql = QStringLiteral("SELECT %1, * FROM %2").arg(keyCols.join(QStringLiteral(", ")), table);
  if (!where.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  Result r = runStatement(Statement::sql(sql, values));
  QVector<QVariant> keys;
  for (auto& row : r.rows) {
    QVariantList k;
    for (int i = 0; i < key.size(); ++i) k << row.takeFirst();
    keys << QVariant(QVariantList{QVariant(key), QVariant(k)});
  }
  r.columns = r.columns.mid(key.size());
  Recordset rs(std::move(r.columns), std::move(r.rows));
  rs.makeUpdatable(this, table, std::move(keys));
  return rs;
}

void PgConnection::updateRow(const QString& table, const QVariant& key, const QMap<QString, QVariant>& fields) {
  if (fields.isEmpty()) return;
  const QVariantList parts = key.toList();
  const QStringList keyCols = parts.value(0).toStringList();
  const QVariantList keyValues = parts.value(1).toList();
  if (keyCols.isEmpty() || keyCols.size() != keyValues.size())
    throw DbError(QStringLiteral("The row to update was not read for updating"), table);
  static const QRegularExpression plain(QStringLiteral("^\\w+$"));
  QStringList sets, conds;
  QVariantList values;
  for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
    if (!plain.match(it.key()).hasMatch()) throw DbError(QStringLiteral("No such column: %1").arg(it.key()), table);
    sets << QStringLiteral("%1 = ?").arg(it.key());
    values << it.value();
  }
  for (int i = 0; i < keyCols.size(); ++i) {
    conds << QStringLiteral("%1 = ?").arg(keyCols[i]);
    values << keyValues[i];
  }
  // The row read is the one written: gone meanwhile, it is not written as saved.
  executeKeyed(Statement::sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                             .arg(table, sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND "))),
                         values));
}

void PgConnection::beginTransaction() { beginTransactionWriting({}); }

void PgConnection::beginTransactionWriting(const QStringList& databases) {
  const Statement shown = Statement::sql(QStringLiteral("BEGIN"));
  ensureReady(shown);  // (which refuses it while another statement waits)
  QStringList schemas;
  for (const QString& d : databases) {
    bool known = false;
    for (const QString& n : databaseNames()) known = known || n.compare(d, Qt::CaseInsensitive) == 0;
    if (!known) throw DbError(QStringLiteral("There is no database %1").arg(d));
    schemas << pg::schemaOf(d);
  }
  // Naming none writes all.
  if (databases.isEmpty())
    for (const QString& n : databaseNames()) schemas << pg::schemaOf(n);
  // The commands that open a transaction or a savepoint go to the server with the statement
  // that follows them, in one round trip: the locks are taken before that statement reads.
  if (depth_ > 0) {
    checkWrites(schemas, shown);
    held_ << QStringLiteral("SAVEPOINT sv%1").arg(depth_).toUtf8();
    ++depth_;
    return;
  }
  finishStreams();
  held_ << kBegin << saveOpening(schemas);
  xact_.clear();
  depth_ = 1;
  writable_ = schemas;
}

void PgConnection::commitTransaction() {
  if (depth_ <= 0) throw DbError(QStringLiteral("No transaction is open"));
  refuseWhileWaiting(QStringLiteral("COMMIT"));
  --depth_;
  if (lost_) {
    held_.clear();
    if (depth_ == 0)
      throw DbError(QStringLiteral("The connection to the database server %1 was lost (%2). The whole save was rolled "
                                   "back: nothing of it was kept.")
                        .arg(serverName_, lostWhy_));
    return;
  }
  if (depth_ > 0) {
    // A savepoint nothing ran in is not made at all; a release goes with what follows.
    const QByteArray savepoint = QStringLiteral("SAVEPOINT sv%1").arg(depth_).toUtf8();
    if (!held_.isEmpty() && held_.last() == savepoint) held_.removeLast();
    else held_ << QStringLiteral("RELEASE SAVEPOINT sv%1").arg(depth_).toUtf8();
    return;
  }
  // A transaction that ran nothing never reached the server.
  if (held_.value(0) == kBegin) {
    held_.clear();
    return;
  }
  // Lost while the commit is under way, the save may have landed or not.
  const QByteArray xact = std::exchange(xact_, {});
  const int session = xactSession_;
  std::exception_ptr loss;
  committing_ = true;
  try {
    PQclear(wait([&] { return PQsendQueryParams(conn_, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0); },
                 QStringLiteral("COMMIT")));
  } catch (...) {
    committing_ = false;
    if (!lost_) {
      if (conn_ && PQtransactionStatus(conn_) != PQTRANS_IDLE) PQclear(simpleQuery("ROLLBACK", QStringLiteral("ROLLBACK")));
      throw;
    }
    loss = std::current_exception();
  }
  committing_ = false;
  if (!loss) return;
  // The answer to COMMIT was lost (the link dropped, the wait was stopped, the send failed):
  // the server kept the save whole or not at all, and it is asked which.
  const QString why = lostWhy_;
  switch (xact.isEmpty() ? Outcome::Unknown : askKept(xact, session)) {
    case Outcome::Kept:
      return;
    case Outcome::NotKept:
      std::rethrow_exception(loss);
    case Outcome::Unknown:
      break;
  }
  throw CommitInDoubt(serverName_, why, xact, session);
}

Connection::Outcome PgConnection::outcome(const CommitInDoubt& doubt) {
  // Only the server that was asked to commit can tell, and not while a statement waits.
  if (doubt.server() != serverName_ || doubt.transaction().isEmpty() || closed_ || !conn_ || depth_ > 0 ||
      waitGoingOn())
    return Outcome::Unknown;
  return askKept(doubt.transaction(), doubt.session());
}

Connection::Outcome PgConnection::askKept(const QByteArray& xact, int session) {
  const QString shown = QStringLiteral("pg_xact_status");
  const QByteArray pid = QByteArray::number(session);
  const QByteArray endWithin = QByteArray::number(kSessionEndMs);
  try {
    if (lost_) connectAgain(shown);
    finishStreams();
    for (int round = 0; round < 2; ++round) {
      const char* values[] = {xact.constData()};
      ResultGuard g{lastResult(
          [&] {
            return PQsendQueryParams(conn_, "SELECT pg_xact_status(CAST($1 AS xid8))", 1, nullptr, values, nullptr,
                                     nullptr, 0);
          },
          shown)};
      if (PQresultStatus(g.r) != PGRES_TUPLES_OK || PQntuples(g.r) != 1) return Outcome::Unknown;
      const QByteArray status = PQgetisnull(g.r, 0, 0) ? QByteArray() : QByteArray(PQgetvalue(g.r, 0, 0));
      if (status == "committed") return Outcome::Kept;
      if (status == "aborted") return Outcome::NotKept;
      if (status != "in progress" || round > 0) return Outcome::Unknown;
      // The session that sent COMMIT still holds the transaction open: its link died without
      // the server noticing yet. It is ended (only while it still holds that transaction), and
      // its transaction with it, unless the commit was already under way.
      const char* ending[] = {pid.constData(), xact.constData(), endWithin.constData()};
      ResultGuard e{lastResult(
          [&] {
            return PQsendQueryParams(conn_,
                                     "SELECT pg_terminate_backend(pid, CAST($3 AS bigint)) FROM pg_stat_activity "
                                     "WHERE pid = CAST($1 AS integer) AND backend_xid = CAST(CAST($2 AS xid8) AS xid)",
                                     3, nullptr, ending, nullptr, nullptr, 0);
          },
          shown)};
      if (PQresultStatus(e.r) != PGRES_TUPLES_OK) return Outcome::Unknown;
    }
  } catch (const DbError&) {
    // No link back in time, the wait stopped, or the server refused to say.
  }
  return Outcome::Unknown;
}

void PgConnection::rollbackTransaction() {
  if (depth_ <= 0) return;
  --depth_;
  if (lost_ || !conn_ || closed_) {
    held_.clear();
    return;
  }
  if (depth_ > 0) {
    // A savepoint not yet made is dropped with what came after it; else what is held is of
    // savepoints inside this one, which the rollback ends.
    const qsizetype made = held_.indexOf(QStringLiteral("SAVEPOINT sv%1").arg(depth_).toUtf8());
    if (made >= 0) {
      held_.resize(made);
      return;
    }
    held_.clear();
    command(QStringLiteral("ROLLBACK TO SAVEPOINT sv%1; RELEASE SAVEPOINT sv%1").arg(depth_));
    return;
  }
  const bool sent = held_.value(0) != kBegin;
  held_.clear();
  xact_.clear();
  if (sent && PQtransactionStatus(conn_) != PQTRANS_IDLE) command(QStringLiteral("ROLLBACK"));
}

void PgConnection::executeScript(const QString& script) {
  ensureReady(Statement::sql(QStringLiteral("(script)")));
  if (depth_ == 0) finishStreams();
  QStringList parts;
  QStringList writes;
  for (const QString& st : splitStatements(script)) {
    const pg::Translated tr = pg::translate(translateSql(st), *model_);
    if (!tr.params.isEmpty()) throw DbError(QStringLiteral("A script takes no values"), st);
    parts << tr.sql;
    for (const QString& w : tr.writes)
      if (!writes.contains(w)) writes << w;
  }
  if (parts.isEmpty()) return;
  checkWrites(writes, Statement::sql(script));
  // Outside a transaction the script is one of its own, holding what it writes.
  if (depth_ == 0) parts.prepend(lockSql(writes));
  parts.removeAll(QString());
  const QString sql = parts.join(QStringLiteral(";\n"));
  const QByteArray b = sql.toUtf8();
  PQclear(wait([&] { return PQsendQuery(conn_, b.constData()); }, sql, false));
}

}  // namespace db
