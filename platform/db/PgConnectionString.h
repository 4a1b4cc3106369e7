#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

struct pg_conn;

namespace db::pg {

// A connection string as the database library reads it: the settings it gives, keyword by
// keyword (those it leaves unset are not there).
struct ConnectionSettings {
  std::vector<QByteArray> keywords;
  std::vector<QByteArray> values;

  // The value the string gives `keyword`; null when it gives none.
  QByteArray value(const char* keyword) const;
  // Sets `keyword` unless the string gives it.
  void setDefault(const char* keyword, const char* value);
};

// Reads a connection string with the database library's own parser. Refuses it, in the
// program's own words, when the library cannot read it, when it holds a password, when it holds
// what the library would read otherwise than it was meant (an "@" after the "/" that ends a
// URI's server part, where a user and a password holding a "/" stand; a database name that is
// a connection string of its own). No message quotes any part of the string: the library's
// reasons do, password and all. A message names the string SONAVEL_DATABASE, followed by
// `origin` when given (where it was read: "in the environment", "in the settings file ...").
ConnectionSettings readConnectionString(const QString& conninfo, const QString& origin = QString());

// "host:port/database" of a connection, as the library read them (the string's own, else its
// defaults).
QString serverOf(pg_conn* c);

// Why a log-on failed, in the program's words: the library's message is never passed on, as it
// may quote the string. Names only the host, port, database and user.
struct LogOnFailure {
  enum Kind { WrongPassword, NoDatabase, NoUser, Other };
  Kind kind = Other;
  QString why;
};
LogOnFailure logOnFailure(pg_conn* c);

}  // namespace db::pg
