#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <memory>

namespace db {

// A stored procedure or scalar function of the embedded database, read from
// `database/procedures/<DB>/<name>.sql`. The leading comment block declares the
// parameters in order, one per line as `-- @Name ...`; the body is SQLite SQL whose
// statements refer to them as `@Name`. A file whose name begins with `fn_` is a scalar
// function: the first column of the first row of its last statement is its value.
//
// Procedures that differ only in a few constants share one body: a file that declares its
// parameters and the line `-- body: <file>.sql @Name = 'value', ...` runs the statements of
// `<DB>/shared/<file>.sql` (a file of the procedure folder itself, never one named by input).
// The body's parameters that the file neither declares nor fixes are NULL.
struct Procedure {
  QString database;        // upper-case database name
  QString name;            // as the file names it
  QStringList parameters;  // without the @
  QStringList statements;  // translated to SQLite
  bool isFunction = false;
  QString file;
  // The parameters of a shared body that the call does not pass, bound after the call's own:
  // the value the file fixes, NULL for the others.
  QList<std::pair<QString, QVariant>> fixed;
};

class ProcedureCatalogue {
 public:
  // Loads every procedure below `dir` (one sub-folder per database). Throws DbError
  // on a file that cannot be read or declares no usable body.
  static std::shared_ptr<const ProcedureCatalogue> load(const QString& dir);
  // Parses one procedure's text (for tests and for load()).
  static Procedure parse(const QString& database, const QString& name, const QString& text);

  // `RADIOLOGY..spX`, `Radiology.dbo.spX` or `RADIOLOGY.spX`; case-insensitive.
  const Procedure* find(const QString& qualifiedName) const;
  QList<const Procedure*> functions() const;
  int size() const { return procs_.size(); }
  void add(Procedure p);

  static QString key(const QString& qualifiedName);

 private:
  QHash<QString, Procedure> procs_;
};

}  // namespace db
