// sonavel-db: creates the database and loads the demo data.
//
//   sonavel-db create [--demo]     creates the databases in $SONAVEL_DATA when missing, or,
//                                  when SONAVEL_DATABASE names a server database, the
//                                  department's schemas in it when it is empty;
//                                  with --demo, a new database also gets the demo data,
//                                  the demo users' password read from $SONAVEL_DEMO_PASSWORD.
//                                  A new database is made whole or not at all; an existing
//                                  one is checked, and told of.
//   sonavel-db set-password USER   sets a user's password, read from standard input (without
//                                  echo when it is a terminal)
//   sonavel-db --help              prints the usage on standard output
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "components/user/Password.h"
#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"

namespace {
const char* const kUsage = "usage: sonavel-db create [--demo] | sonavel-db set-password USER";

int fail(const QString& m) {
  std::fprintf(stderr, "sonavel-db: %s\n", qPrintable(m));
  return 1;
}

QString shown(const QString& dir) { return QDir::toNativeSeparators(QDir(dir).absolutePath()); }

// The terminal's settings while a password is typed, to put back however the tool ends.
termios g_terminal{};
bool g_quiet = false;

void restoreTerminal() {
  if (g_quiet) tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
  g_quiet = false;
}

extern "C" void onInterrupt(int sig) {
  if (g_quiet) tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// One line of standard input; on a terminal it asks for it and does not show what is typed.
QString readPassword() {
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &g_terminal) == 0;
  if (terminal) {
    std::fprintf(stderr, "Password: ");
    std::fflush(stderr);
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    termios quiet = g_terminal;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    g_quiet = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    restoreTerminal();
    std::fprintf(stderr, "\n");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return QString::fromStdString(line);
}

// Whether any user of the database can log in (has a user name and a password).
bool someoneCanLogIn(db::Connection& conn) {
  const db::Recordset rs = conn.open(db::Statement::sql(QStringLiteral(
      "SELECT COUNT(*) FROM PASSWORD..tbPasswordMain WHERE UserName IS NOT NULL AND PasswordHash IS NOT NULL")));
  return rs.field(0).toInt() > 0;
}

int create(const QString& dataDir, bool demo) {
  QString password;
  if (demo) {
    // Asked for before anything is made: a demo without it would have no one to log in.
    password = qEnvironmentVariable("SONAVEL_DEMO_PASSWORD");
    if (password.isEmpty())
      return fail(QStringLiteral("SONAVEL_DEMO_PASSWORD is not set: it is the demo users' password. Nothing was made."));
  }
  const bool created = db::createDatabase(dataDir, db::definitionsDir(), [&](db::SqliteConnection& conn) {
    if (!demo) return;
    db::loadDemoData(conn);
    user::setUnsetPasswords(conn, password);
  });
  if (created) {
    std::printf("%s created in %s\n", demo ? "Demo database" : "Database", qPrintable(shown(dataDir)));
    return 0;
  }
  // A database is there already: it must be whole, and for the demo someone must be able to
  // log in to it.
  auto conn = db::openDatabase(dataDir);
  if (demo && !someoneCanLogIn(*conn))
    return fail(QStringLiteral("The database in %1 has no user who can log in, so the demo cannot be used. It was not "
                               "made by \"sonavel-db create --demo\", or its making was cut short. Give a user a "
                               "password with \"sonavel-db set-password USER\", or move the folder away and run "
                               "\"sonavel-db create --demo\" again.")
                    .arg(shown(dataDir)));
  // Its check may have closed its files to others or brought it up to the program's
  // definitions: it is told as there, never as unchanged.
  std::printf("The database in %s is already there.\n", qPrintable(shown(dataDir)));
  return 0;
}
// The department's schemas in an empty server database, with the demo data when asked: all of
// it lands together or none of it.
int createOnServer(const QString& server, bool demo) {
  QString password;
  if (demo) {
    password = qEnvironmentVariable("SONAVEL_DEMO_PASSWORD");
    if (password.isEmpty())
      return fail(QStringLiteral("SONAVEL_DEMO_PASSWORD is not set: it is the demo users' password. Nothing was made."));
  }
  auto conn = db::connectServer(server, db::definitionsDir(), db::serverLocationOrigin());
  const bool created = db::ensureServerDatabase(*conn, db::definitionsDir(), [&](db::Connection& c) {
    if (!demo) return;
    db::loadDemoData(c);
    user::setUnsetPasswords(c, password);
  });
  if (created) {
    std::printf("%s created on %s\n", demo ? "Demo database" : "Database", qPrintable(conn->serverName()));
    return 0;
  }
  if (demo && !someoneCanLogIn(*conn))
    return fail(QStringLiteral("The database %1 has no user who can log in, so the demo cannot be used. Give a user a "
                               "password with \"sonavel-db set-password USER\".")
                    .arg(conn->serverName()));
  std::printf("The database %s is already there.\n", qPrintable(conn->serverName()));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args == QStringList{QStringLiteral("--help")}) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  try {
    if (args.value(0) == QLatin1String("create") &&
        (args.size() == 1 || (args.size() == 2 && args[1] == QLatin1String("--demo")))) {
      const QString server = db::serverLocation();
      return server.isEmpty() ? create(db::defaultDataDir(), args.size() == 2)
                              : createOnServer(server, args.size() == 2);
    }
    if (args.value(0) == QLatin1String("set-password") && args.size() == 2) {
      const QString password = readPassword();
      if (password.isEmpty()) return fail(QStringLiteral("no password given on standard input"));
      std::shared_ptr<db::Connection> conn = db::openConfiguredDatabase();
      const int n = conn->execute(db::Statement::sql(
          QStringLiteral("UPDATE PASSWORD..tbPasswordMain SET PasswordHash = ? WHERE UserName = ? COLLATE NOCASE"),
          {user::hashPassword(password), args[1]}));
      if (n == 0) return fail(QStringLiteral("no such user: ") + args[1]);
      return 0;
    }
  } catch (const db::DbError& e) {
    restoreTerminal();
    return fail(e.message());
  }
  return fail(QLatin1String(kUsage));
}
