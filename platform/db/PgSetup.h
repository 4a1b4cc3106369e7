#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/PgConnection.h"

namespace db {

// Where the department's data lives when it is on a server: a libpq connection string from
// SONAVEL_DATABASE in the environment, else the key of the same name in the program's
// settings file, as written there. Empty: the embedded data folder. Throws DbError, naming the
// file, when the key holds what is no text (a value the settings file writes in its own form).
QString serverLocation();
// Where serverLocation() read its string, as a message names it after the setting's name: "in
// the environment", or "in the settings file " and the file's path.
QString serverLocationOrigin();

// The department's tables as the schema files declare them, read once per process.
std::shared_ptr<const pg::SchemaModel> schemaModelFor(const QString& defsDir);
// The procedures whose text differs on the server (server/procedures/<DB>/<name>.sql).
std::shared_ptr<const ProcedureCatalogue> serverVariantsFor(const QString& defsDir);

// What the department's schemas on a server are made of (the definitions as translated for
// the server); kept in the database, which is brought up to date when it differs.
QString serverDefinitionsStamp(const QString& defsDir);

// Connects to the server; checks nothing of what the database holds. Throws DbError naming
// the server and what to do; refuses a connection string that holds a password (it belongs
// in libpq's password file, a service file or the environment), naming it by `origin` when
// given (serverLocationOrigin()).
std::shared_ptr<PgConnection> connectServer(const QString& conninfo, const QString& defsDir,
                                            const QString& origin = QString());

// Makes the department's schemas, tables and functions in an empty database and gives true;
// `fill` (the demo data) runs in the same transaction, so all of it lands or none. In one that
// has them, brings them up to date (as checkServerDatabase) and gives false. Refuses a
// database that holds a table or view the program did not make: it marks each one it makes.
bool ensureServerDatabase(PgConnection& conn, const QString& defsDir,
                          const std::function<void(Connection&)>& fill = {});

// Checks that the database holds the department's schemas and brings them up to date when
// the program's definitions changed since they were last applied (new columns, indexes,
// functions). Refuses a database of a newer version (newerDatabaseMessage), and changes no
// table of another program that bears a name the definitions make. Throws DbError naming the
// server and what to do.
void checkServerDatabase(PgConnection& conn, const QString& defsDir);

// Connects and checks (checkServerDatabase).
std::shared_ptr<PgConnection> openServerDatabase(const QString& conninfo, const QString& defsDir,
                                                 const QString& origin = QString());

}  // namespace db
