#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/ProcedureCatalogue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The databases of the department, one file each, attached under these names.
const QStringList& databaseNames();

// The clock behind getdate(); tests may set a fixed one. Null restores the real clock.
void setServerClock(std::function<QDateTime()> clock);
QDateTime serverNow();

// The embedded backend: a main file plus one attached file per database in `dataDir`.
class SqliteConnection : public Connection {
 public:
  // Opens the databases in `dataDir` (they must exist; see DatabaseSetup) with the
  // procedures of `catalogue`.
  SqliteConnection(const QString& dataDir, std::shared_ptr<const ProcedureCatalogue> catalogue);
  ~SqliteConnection() override;

  int execute(const Statement& st) override;
  Recordset open(const Statement& st) override;
  Recordset openForUpdate(const QString& table, const QString& where = {},
                          const QVariantList& values = {}) override;
  void updateRow(const QString& table, qint64 rowid, const QMap<QString, QVariant>& fields) override;

  int state() const override { return db_ ? Open : Closed; }
  void close() override;
  void setCommandTimeout(int seconds) override;

  void beginTransaction() override;
  void commitTransaction() override;
  void rollbackTransaction() override;
  int transactionDepth() const override { return depth_; }

  QString serverName() const override { return dataDir_; }

  // Runs a script of several statements (fixtures, demo data); qualified names.
  void executeScript(const QString& script);

  const ProcedureCatalogue& catalogue() const { return *catalogue_; }
  sqlite3* handle() const { return db_; }

 private:
  struct Result {
    QStringList columns;
    QVector<QVariantList> rows;
    bool hasColumns = false;
    int changes = 0;
  };
  // Binds (parameter i -> value index map[i-1], -1 for NULL), steps and fetches.
  Result run(sqlite3_stmt* stmt, const QVector<int>& map, const Statement& st);
  struct Prepared {
    sqlite3_stmt* stmt = nullptr;
    QStringList columns;
    QVector<int> paramMap;  // for procedure bodies: which argument feeds each parameter
  };
  // SQL text sent by the client, prepared once and kept by its text.
  Prepared& prepared(const QString& text, bool translate);
  Prepared prepareText(const QString& text, bool translate);
  const Procedure* findProcedure(const QString& name);
  Result runStatement(const Statement& st);
  Result runProcedure(const Statement& st);
  void exec(const char* sql);
  void ensureOpen(const Statement& st) const;
  void registerFunctions();

  sqlite3* db_ = nullptr;
  QString dataDir_;
  std::shared_ptr<const ProcedureCatalogue> catalogue_;
  QHash<QString, Prepared> cache_;
  // Each statement of each procedure is kept apart: the same text in two procedures may take
  // its parameters in another order.
  QHash<const Procedure*, QVector<Prepared>> procCache_;
  QHash<QString, const Procedure*> procByName_;
  int depth_ = 0;
};

}  // namespace db
