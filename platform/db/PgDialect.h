#pragma once
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db::pg {

// What the server translation needs to know of the department's tables: their columns as
// the schema spells them, their keys, and the database (schema on the server) each is in.
// Built from the schema files.
struct TableInfo {
  QString schema;              // lower-case server schema ("radiology")
  QString name;                // as the schema spells it
  QStringList columns;         // as the schema spells them, in order
  QStringList primaryKey;      // as spelled, empty when the table has none
  QString integerKey;          // the INTEGER PRIMARY KEY column that numbers new rows, if any
};

class SchemaModel {
 public:
  // Reads the CREATE TABLE statements of one database's schema script.
  void addScript(const QString& database, const QString& script);
  // By name alone or qualified ("RADIOLOGY.tbOBULRequest", "radiology.tbobulrequest").
  const TableInfo* find(const QString& table) const;
  // The spelling of an identifier (column, table or alias) as the schema writes it, by its
  // lower-case form; empty when unknown.
  QString spelling(const QString& lower) const { return spelling_.value(lower); }
  bool isEmpty() const { return tables_.isEmpty(); }
  bool isDepartmentSchema(const QString& schema) const { return schemas_.contains(schema.toLower()); }

 private:
  QHash<QString, TableInfo> tables_;       // by "schema.table", lower case
  QHash<QString, QString> schemaOfTable_;  // lower-case table -> schema (first one wins)
  QHash<QString, QString> spelling_;
  QSet<QString> schemas_;
};

// A statement translated for the server.
struct Translated {
  QString sql;
  // One entry per $n, in order: the name of the procedure parameter it takes (without the
  // @), or for client text with `?` placeholders the placeholder's position as text ("0",
  // "1", ...). kChanges stands for the rows changed by the statement before it.
  QStringList params;
  // The lower-case schemas (department databases) the statement writes.
  QStringList writes;
  // Result column names as the source text spells them, by their lower-case form.
  QHash<QString, QString> spellings;
};
inline const QString kChanges = QStringLiteral("#changes");
// The column that holds what the embedded engine calls a row's rowid, in every table.
inline const QString kRowid = QStringLiteral("sonavel_rowid");

// Translates one statement of the embedded dialect (SQLite SQL as the procedure files and the
// client write it, after db::translateSql) into the server's: `?` and `@Name` become `$n`, LIKE
// compares letters regardless of case with no escape character as on the embedded engine,
// COLLATE NOCASE compares lower-case forms, GLOB becomes a regular expression, and the
// embedded engine's built-ins become the server's equivalents or the functions of the
// `sonavel` schema (database/server/sonavel.sql).
Translated translate(const QString& sqliteText, const SchemaModel& model);

// `serverSql` (a translated statement) with each of the parameters `$n` named in `params`
// read through a subquery, `(SELECT $n)`: a value the statement could not keep is then worked
// out only where a row uses it, not once while the statement is planned.
QString deferParameters(const QString& serverSql, const QSet<int>& params);

// The statements that make one database's tables on the server, from its schema script:
// column types for the server, keys that number new rows, case-insensitive indexes on
// lower-case forms. Run with the database's schema first on the search path.
QStringList translateSchema(const QString& database, const QString& script, const SchemaModel& model);

// The schemas on the server, one per department database.
QString schemaOf(const QString& database);

}  // namespace db::pg
