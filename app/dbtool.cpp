// sonavel-db: creates the database and loads the demo data.
//
//   sonavel-db create [--demo]     creates the databases in $SONAVEL_DATA when missing, or,
//                                  when SONAVEL_DATABASE names a server database, the
//                                  department's schemas in it when it is empty;
//                                  with --demo, a new database also gets the demo data,
//                                  the demo users' password read from $SONAVEL_DEMO_PASSWORD
//   sonavel-db set-password USER   sets a user's password, read from standard input
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "components/user/Password.h"
#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"

namespace {
int fail(const QString& m) {
  std::fprintf(stderr, "sonavel-db: %s\n", qPrintable(m));
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString server = db::serverLocation();
  const QString dataDir = server.isEmpty() ? db::defaultDataDir() : QString();
  try {
    if (args.value(0) == QLatin1String("create") && !server.isEmpty()) {
      const bool demo = args.contains(QStringLiteral("--demo"));
      const QString password = qEnvironmentVariable("SONAVEL_DEMO_PASSWORD");
      if (demo && password.isEmpty()) return fail(QStringLiteral("SONAVEL_DEMO_PASSWORD is not set"));
      auto conn = db::connectServer(server, db::definitionsDir());
      // The tables, the demo data and the demo users' passwords land together or not at all.
      db::Transaction t(*conn);
      const bool created = db::ensureServerDatabase(*conn, db::definitionsDir());
      if (created && demo) {
        db::loadDemoData(*conn);
        user::setUnsetPasswords(*conn, password);
      }
      t.commit();
      if (created) std::printf("%s created on %s\n", demo ? "Demo database" : "Database", qPrintable(conn->serverName()));
      return 0;
    }
    if (args.value(0) == QLatin1String("create")) {
      const bool demo = args.contains(QStringLiteral("--demo"));
      const bool created = db::ensureDatabase(dataDir);
      if (created && demo) {
        const QString password = qEnvironmentVariable("SONAVEL_DEMO_PASSWORD");
        if (password.isEmpty()) return fail(QStringLiteral("SONAVEL_DEMO_PASSWORD is not set"));
        auto conn = db::openDatabase(dataDir);
        db::loadDemoData(*conn);
        user::setUnsetPasswords(*conn, password);
        std::printf("Demo database created in %s\n", qPrintable(dataDir));
      } else if (created) {
        std::printf("Database created in %s\n", qPrintable(dataDir));
      }
      return 0;
    }
    if (args.value(0) == QLatin1String("set-password") && args.size() == 2) {
      QTextStream in(stdin);
      const QString password = in.readLine();
      if (password.isEmpty()) return fail(QStringLiteral("no password given on standard input"));
      std::shared_ptr<db::Connection> conn = db::openConfiguredDatabase();
      const int n = conn->execute(db::Statement::sql(
          QStringLiteral("UPDATE PASSWORD..tbPasswordMain SET PasswordHash = ? WHERE UserName = ? COLLATE NOCASE"),
          {user::hashPassword(password), args[1]}));
      if (n == 0) return fail(QStringLiteral("no such user: ") + args[1]);
      return 0;
    }
  } catch (const db::DbError& e) {
    return fail(e.message());
  }
  return fail(QStringLiteral("usage: sonavel-db create [--demo] | sonavel-db set-password USER"));
}
