#pragma once
#include <QDateTime>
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

// How long a schema change at start-up waits for a writer elsewhere, in milliseconds.
constexpr int kSchemaBusyMs = 60000;
// A super-journal untouched for this many seconds belongs to no commit still running.
constexpr int kStaleSuperJournalSecs = 60;

// Makes the databases of a new data folder (one that does not exist or holds none of the
// database files) and gives true; in a folder that has them, checks them as checkDatabase
// does and gives false. Never makes a database file beside existing ones.
bool ensureDatabase(const QString& dataDir, const QString& defsDir = definitionsDir());

// Checks that every database file is there, holds data and can be read and written, and
// applies each database's schema where its text changed since it was last applied. Throws
// DbError naming the file and what to do; a failed check creates and changes nothing. The
// folder and its files are kept readable by their owner only.
void checkDatabase(const QString& dataDir, const QString& defsDir = definitionsDir());

// Deletes the super-journals in `dataDir` that no journal names any more and that were last
// written before `olderThan`. Gives how many went.
int removeStaleSuperJournals(const QString& dataDir, const QDateTime& olderThan);

// The procedures of a definitions folder, read once per process.
std::shared_ptr<const ProcedureCatalogue> catalogueFor(const QString& defsDir = definitionsDir());

// Checks (checkDatabase) and opens the databases in `dataDir`; creates nothing.
std::shared_ptr<SqliteConnection> openDatabase(const QString& dataDir = defaultDataDir(),
                                               const QString& defsDir = definitionsDir());

// Loads the demo data scripts (demo/*.sql, in name order) into an open database.
void loadDemoData(Connection& conn, const QString& defsDir = definitionsDir());

// Opens where the data lives: the server SONAVEL_DATABASE names (environment, else the
// settings file; see PgSetup.h), else the embedded data folder (openDatabase).
std::shared_ptr<Connection> openConfiguredDatabase(const QString& defsDir = definitionsDir());

}  // namespace db
