#pragma once
#include <QString>
#include <memory>

#include "platform/db/ProcedureCatalogue.h"
#include "platform/db/SqliteConnection.h"

namespace db {

// Where the database definitions (schema/, procedures/, demo/) are: $SONAVEL_DEFINITIONS,
// else the `database` folder beside the program, else the source tree's.
QString definitionsDir();
// Where the data files live: $SONAVEL_DATA, else the user's data folder.
QString defaultDataDir();

// Creates the data folder and every database file that is missing, and applies each
// database's schema (tables are created only where missing). Gives true when a file was
// created, so the caller knows the data is new.
bool ensureDatabase(const QString& dataDir, const QString& defsDir = definitionsDir());

// The procedures of a definitions folder, read once per process.
std::shared_ptr<const ProcedureCatalogue> catalogueFor(const QString& defsDir = definitionsDir());

// Ensures and opens the databases in `dataDir`.
std::shared_ptr<SqliteConnection> openDatabase(const QString& dataDir = defaultDataDir(),
                                               const QString& defsDir = definitionsDir());

// Loads the demo data scripts (demo/*.sql, in name order) into an open database.
void loadDemoData(SqliteConnection& conn, const QString& defsDir = definitionsDir());

}  // namespace db
