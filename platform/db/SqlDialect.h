#pragma once
#include <QString>
#include <QStringList>

namespace db {

// Turns the server idioms that the client's statements and the procedure bodies use
// into SQLite: `DB..name` and `DB.dbo.name` to `DB.name`, `DB.dbo.fn_x (` to `fn_x(`,
// `SELECT TOP n` to a LIMIT, `DELETE table WHERE` to `DELETE FROM table WHERE`,
// `convert(varchar(n), x, style)` to `mssql_convert(x, style)`, `IsNull(` to `ifnull(`
// and `len(` to `length(`. Text inside quotes is left as it stands.
QString translateSql(const QString& text);

// Splits a script into its statements at top-level semicolons (quotes, comments and
// BEGIN ... END blocks of triggers respected). Empty statements are dropped.
QStringList splitStatements(const QString& script);

// The table a `CREATE TABLE` statement makes (empty for any other statement).
QString createdTable(const QString& statement);

// The columns a `CREATE TABLE` statement declares, in order: each name and its whole
// declaration as written ("Amount REAL NOT NULL DEFAULT 0 CHECK (Amount >= 0)"). Table
// constraints (PRIMARY KEY (...), UNIQUE (...), CHECK, FOREIGN KEY) are no columns. The
// statement carries no comments (as splitStatements gives it).
struct ColumnDeclaration {
  QString name, declaration;
};
QList<ColumnDeclaration> declaredColumns(const QString& createTable);

}  // namespace db
