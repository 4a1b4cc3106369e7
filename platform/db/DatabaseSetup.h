#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/ProcedureCatalogue.h"
#include "platform/db/SqliteConnection.h"

namespace db {

// Where the database definitions (schema/, procedures/, demo/) are: $SONAVEL_DEFINITIONS,
// else the `database` folder beside the program, else the source tree's.
QString definitionsDir();
// Where the data files live: $SONAVEL_DATA, else the user's data folder.
QString defaultDataDir();

// How long the check of a data folder at start-up waits, all told, for other programs that
// hold its files, in milliseconds: kSchemaBusyMs unless setSchemaWaitMs set another length
// (tests do).
constexpr int kSchemaBusyMs = 60000;
int schemaWaitMs();
void setSchemaWaitMs(int ms);

// The version of the department's database definitions (schema/, procedures/, server/) that
// this program carries: raised with each change of them that a program is released with. A
// database keeps the version last applied to it, and a program of a lower version refuses it
// rather than take it back to older definitions.
constexpr int kDefinitionsVersion = 5;
// What a program of an older version is told of the database `where`, which a program of
// definitions `version` brought up to date.
QString newerDatabaseMessage(const QString& where, int version);
// A super-journal untouched for this many seconds belongs to no commit still running.
constexpr int kStaleSuperJournalSecs = 60;

// True when the data folder does not exist or holds none of the database files.
bool isNewDataFolder(const QString& dataDir);

// Makes the databases of a new data folder whole or not at all and gives true; gives false,
// changing nothing, when the folder already holds a database. They are made in a folder
// beside it, where `fill` (when given) runs on them, and take the data folder's place only
// when all is done: a run that fails or is killed leaves the data folder as it was, and what
// it left beside it goes at the next run. A main file or writers' queue the folder holds
// already is judged first (as checkDatabase does): another program's refuses the new database,
// the program's own stays beside it.
bool createDatabase(const QString& dataDir, const QString& defsDir = definitionsDir(),
                    const std::function<void(SqliteConnection&)>& fill = {});

// Makes the databases of a new data folder (createDatabase) and gives true; in a folder that
// has them, checks them as checkDatabase does and gives false. Never makes a database file
// beside existing ones.
bool ensureDatabase(const QString& dataDir, const QString& defsDir = definitionsDir());

// Checks that every database file is there, holds data and can be read and written (its mode
// lets its owner write it, whoever runs the program), that the main file (sonavel.db) and the
// writers' queue (sonavel.turns), when they are there, are the program's own (the main file
// holds nothing: no table, no mark, no stamp; the queue only its counts), and applies each
// database's schema where its text changed since it was last applied: the tables first get
// the columns they lack, then the indexes on them are made. Every file is judged before any
// is changed. Refuses a file of a newer version (newerDatabaseMessage), and another
// program's: a file is the program's by the mark it writes in the header, or, made before the
// mark, by its stamp and by holding no table or column the definitions do not declare. Refuses
// a database file that holds tables only another database's definitions declare (that
// database's file under a name not its own), and one whose schema is current that lacks a
// table or view its definitions declare (named with the file, to be restored). Refuses a file that other programs hold for all of
// schemaWaitMs(), which is one wait for the whole folder (told once on standard error and to
// the lock-wait notifier). Throws DbError naming the file and what to do; a failed check
// creates and changes nothing. What the group and others may do with the folder and its files
// is taken away; nothing is ever added.
void checkDatabase(const QString& dataDir, const QString& defsDir = definitionsDir());

// Deletes the super-journals in `dataDir` that no journal names any more and that were last
// written before `olderThan`. Gives how many went.
int removeStaleSuperJournals(const QString& dataDir, const QDateTime& olderThan);

// The procedures of a definitions folder, read once per process.
std::shared_ptr<const ProcedureCatalogue> catalogueFor(const QString& defsDir = definitionsDir());

// The procedures, functions and tables the program calls ("RADIOLOGY..spX"): openDatabase
// refuses a database where one of them is missing. None are set by default (the database
// tool calls none).
void setCalledNames(const QStringList& names);
// The names of `names` that are neither a procedure or function of the connection's
// catalogue nor a table or view of its databases.
QStringList missingNames(SqliteConnection& conn, const QStringList& names);

// Checks (checkDatabase) and opens the databases in `dataDir`, and checks that every name
// the program calls (setCalledNames) is there; creates nothing.
std::shared_ptr<SqliteConnection> openDatabase(const QString& dataDir = defaultDataDir(),
                                               const QString& defsDir = definitionsDir());

// Loads the demo data scripts (demo/*.sql, in name order) into an open database.
void loadDemoData(Connection& conn, const QString& defsDir = definitionsDir());

// Opens where the data lives: the server SONAVEL_DATABASE names (environment, else the
// settings file; see PgSetup.h), else the embedded data folder (openDatabase).
std::shared_ptr<Connection> openConfiguredDatabase(const QString& defsDir = definitionsDir());

}  // namespace db
