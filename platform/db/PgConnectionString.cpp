#include "platform/db/PgConnectionString.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include "platform/db/DbError.h"

namespace db::pg {
namespace {

const QString kWriteItAs = QStringLiteral(
    "Write it as \"host=... port=... dbname=... user=...\" or \"postgresql://user@host:port/dbname\".");
const QString kPasswordElsewhere = QStringLiteral(
    "A password never goes there: give it in the user's password file (~/.pgpass), a service file (PGSERVICE) or "
    "PGPASSWORD, where the database library reads it; the program keeps no password.");

// The library reads a string as a URI when it begins so; else as keyword=value settings.
bool isUri(const QByteArray& s) { return s.startsWith("postgresql://") || s.startsWith("postgres://"); }

// The library takes a URI's user part only up to an "@" before the first "/" after the scheme.
// An "@" after that "/" is what a user and a password holding a "/" leave behind: the library
// reads the user as the host and the password's first part as the port.
bool atAfterServerPart(const QByteArray& uri) {
  const qsizetype slash = uri.indexOf('/', uri.indexOf("://") + 3);
  return slash >= 0 && uri.indexOf('@', slash) >= 0;
}

// The library ends a URI's user part at its first "@" (one before the first "/"), and the
// server part at the "/" or "?" after it. A second "@" in the server part, or a ":" in the user
// part when no password is read, is what a password beginning with "@", written raw, leaves:
// the library reads an empty password and the rest of it as the host.
bool userOrServerPartAmiss(const QByteArray& uri) {
  const qsizetype start = uri.indexOf("://") + 3;
  qsizetype at = start;
  while (at < uri.size() && uri[at] != '@' && uri[at] != '/') ++at;
  if (at >= uri.size() || uri[at] != '@') return false;
  qsizetype end = at + 1;
  while (end < uri.size() && uri[end] != '/' && uri[end] != '?') ++end;
  return uri.mid(start, at - start).contains(':') || uri.mid(at + 1, end - at - 1).contains('@');
}

// A host as a message may name it: a host name, an address, or a socket folder. What else the
// library reads as a host is a piece of the string that was meant otherwise.
bool namableHost(const QString& host) {
  static const QRegularExpression name(
      QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9_-]*[A-Za-z0-9_])?(\\.[A-Za-z0-9_]([A-Za-z0-9_-]*[A-Za-z0-9_])?)*\\.?$"));
  static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*(%[A-Za-z0-9_.-]+)?$"));
  static const QRegularExpression folder(QStringLiteral("^/[^@:\\s]*$"));
  return name.match(host).hasMatch() || ipv6.match(host).hasMatch() || folder.match(host).hasMatch();
}

}  // namespace

QByteArray ConnectionSettings::value(const char* keyword) const {
  for (size_t i = 0; i < keywords.size(); ++i)
    if (keywords[i] == keyword) return values[i];
  return {};
}

void ConnectionSettings::setDefault(const char* keyword, const char* v) {
  if (!value(keyword).isNull()) return;
  keywords.emplace_back(keyword);
  values.emplace_back(v);
}

ConnectionSettings readConnectionString(const QString& conninfo, const QString& origin) {
  const QString named =
      origin.isEmpty() ? QStringLiteral("SONAVEL_DATABASE") : QStringLiteral("SONAVEL_DATABASE %1").arg(origin);
  const QByteArray text = conninfo.toUtf8();
  char* err = nullptr;
  PQconninfoOption* options = PQconninfoParse(text.constData(), &err);
  // The library's reason quotes what it could not read, which may be a password or a part of
  // one: it is not shown.
  if (err) PQfreemem(err);
  if (!options) {
    const QString how =
        isUri(text)
            ? QStringLiteral("A URI (it begins with \"postgresql://\") gives each character that has a meaning in a "
                             "URI (a blank, a quote, \"@\", \"/\", \":\", \"?\", \"#\", \"[\", \"]\", \"%\", \"=\", "
                             "\"&\") percent-encoded in a user, database or setting, and an IPv6 host in brackets.")
            : QStringLiteral("Settings are each a keyword the library knows, \"=\" and a value; a value with blanks or "
                             "quotes stands in single quotes, with \\' for a quote and \\\\ for a backslash in it.");
    throw DbError(QStringLiteral("%1 is no connection string the database library reads. %2 %3 %4")
                      .arg(named, how, kWriteItAs, kPasswordElsewhere));
  }
  ConnectionSettings settings;
  for (PQconninfoOption* o = options; o->keyword; ++o)
    if (o->val) {
      settings.keywords.emplace_back(o->keyword);
      settings.values.emplace_back(o->val);
    }
  PQconninfoFree(options);

  if (!settings.value("password").isEmpty())
    throw DbError(named + QStringLiteral(" holds a password. Remove it from there: give it in the user's password "
                                         "file (~/.pgpass), a service file (PGSERVICE) or PGPASSWORD, where the "
                                         "database library reads it; the program keeps no password."));
  if (isUri(text) && atAfterServerPart(text))
    throw DbError(named + QStringLiteral(" holds an \"@\" after the \"/\" that ends its server's part, so the "
                                 "database library would read what stands before that \"/\" as the server and its port. "
                                 "An \"@\" in a user or database name is written %40. ") +
                  kPasswordElsewhere);
  if (isUri(text) && userOrServerPartAmiss(text))
    throw DbError(named + QStringLiteral(" holds an \"@\" in its server's part, or a \":\" in its user's part "
                                 "with no password after it, so the database library would read a part of what stands "
                                 "there as the server. An \"@\" in a user name is written %40. ") +
                  kPasswordElsewhere);
  // The library would take such a name as it stands, and a server's refusal quotes it.
  const QByteArray database = settings.value("dbname");
  if (isUri(database) || database.contains('='))
    throw DbError(QStringLiteral("The database name that %1 gives is a connection string of its own, which the "
                                 "database library does not read there. %2 %3")
                      .arg(named, kWriteItAs, kPasswordElsewhere));
  return settings;
}

QString serverOf(pg_conn* c) {
  const QString host = QString::fromUtf8(PQhost(c));
  if (!namableHost(host)) return QStringLiteral("that SONAVEL_DATABASE names");
  return QStringLiteral("%1:%2/%3").arg(host, QString::fromUtf8(PQport(c)), QString::fromUtf8(PQdb(c)));
}

LogOnFailure logOnFailure(pg_conn* c) {
  // Told apart by the library's and the server's words, which are only read here.
  const QString said = QString::fromUtf8(PQerrorMessage(c));
  const auto says = [&said](const char* words) { return said.contains(QLatin1String(words), Qt::CaseInsensitive); };
  const QString user = QString::fromUtf8(PQuser(c));
  const QString database = QString::fromUtf8(PQdb(c));
  if (PQconnectionNeedsPassword(c) || says("password authentication failed") || says("no password supplied"))
    return {LogOnFailure::WrongPassword,
            QStringLiteral("the server refused the log-in of user %1: the password is wrong or missing").arg(user)};
  static const QRegularExpression missing(QStringLiteral("FATAL:\\s+(database|role) \"[^\\n]*\" does not exist"));
  if (const auto m = missing.match(said); m.hasMatch())
    return m.captured(1) == QLatin1String("database")
               ? LogOnFailure{LogOnFailure::NoDatabase, QStringLiteral("the server has no database %1").arg(database)}
               : LogOnFailure{LogOnFailure::NoUser, QStringLiteral("the server knows no user %1").arg(user)};
  QString why;
  if (says("pg_hba.conf"))
    why = QStringLiteral("the server's access rules do not let user %1 connect to database %2 from this workstation")
              .arg(user, database);
  else if (says("permission denied for database") || says("CONNECT privilege"))
    why = QStringLiteral("user %1 may not connect to database %2").arg(user, database);
  else if (says("not permitted to log in"))
    why = QStringLiteral("user %1 may not log in").arg(user);
  else if (says("authentication failed"))
    why = QStringLiteral("the server did not accept the log-in of user %1").arg(user);
  else if (says("could not translate host name"))
    why = QStringLiteral("no address is known for the host name");
  else if (says("timeout expired"))
    why = QStringLiteral("the server gave no answer in time");
  else if (says("Connection refused") || says("No such file or directory"))
    why = QStringLiteral("nothing answers there: the server is not running, or not at that address and port");
  else if (says("Network is unreachable") || says("No route to host"))
    why = QStringLiteral("the network gives no way to it");
  else if (says("too many") || says("connection slots"))
    why = QStringLiteral("the server takes no more connections now");
  else if (says("the database system is"))
    why = QStringLiteral("the server is starting up, shutting down or recovering");
  else if (says("service"))
    why = QStringLiteral("the service that SONAVEL_DATABASE or PGSERVICE names is defined in no service file");
  else if (says("SSL") || says("GSSAPI") || says("certificate") || says("private key"))
    why = QStringLiteral("the encrypted connection could not be set up (its settings or certificate files)");
  else if (says("invalid") || says("could not parse network address"))
    why = QStringLiteral("a setting of SONAVEL_DATABASE has a value the database library does not take");
  else
    why = QStringLiteral("the connection could not be made");
  return {LogOnFailure::Other, why};
}

}  // namespace db::pg
