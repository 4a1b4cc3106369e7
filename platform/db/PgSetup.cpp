#include "platform/db/PgSetup.h"

#include <libpq-fe.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include "platform/db/PgConnectionString.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"

namespace db {
namespace {

// Changes whenever the translation for the server changes what it makes of the definitions.
constexpr const char* kServerDefinitionsVersion = "sonavel-server-2";

QString readText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(path)));
  return QString::fromUtf8(f.readAll());
}

QString schemaFile(const QString& defsDir, const QString& name) {
  return QDir(defsDir).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql"));
}

QString functionsFile(const QString& defsDir) { return QDir(defsDir).filePath(QStringLiteral("server/sonavel.sql")); }
QString serverTablesFile(const QString& defsDir) { return QDir(defsDir).filePath(QStringLiteral("server/tables.sql")); }

QString searchPath() {
  QStringList path;
  for (const QString& name : databaseNames()) path << pg::schemaOf(name);
  path << QStringLiteral("sonavel");
  return path.join(QStringLiteral(", "));
}

// The scalar functions (fn_*) as the server runs them: the server's variant where there is one.
QList<const Procedure*> functionsOf(const ProcedureCatalogue& cat, const ProcedureCatalogue& variants) {
  QList<const Procedure*> out;
  for (const Procedure* p : cat.functions()) {
    const Procedure* v = variants.find(p->database + QStringLiteral("..") + p->name);
    out << (v ? v : p);
  }
  std::sort(out.begin(), out.end(), [](const Procedure* a, const Procedure* b) {
    return a->database + a->name < b->database + b->name;
  });
  return out;
}

}  // namespace

// What the server is made of, as translated: when it changes, it is applied again.
QString serverDefinitionsStamp(const QString& defsDir) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(QByteArray(kServerDefinitionsVersion));
  h.addData(readText(functionsFile(defsDir)).toUtf8());
  h.addData(readText(serverTablesFile(defsDir)).toUtf8());
  const auto model = schemaModelFor(defsDir);
  for (const QString& name : databaseNames())
    for (const QString& st : pg::translateSchema(name, readText(schemaFile(defsDir, name)), *model)) h.addData(st.toUtf8());
  for (const Procedure* p : functionsOf(*catalogueFor(defsDir), *serverVariantsFor(defsDir))) {
    h.addData((p->database + '.' + p->name + '(' + p->parameters.join(',') + ')').toUtf8());
    for (const QString& s : p->statements) h.addData(pg::translate(s, *model).sql.toUtf8());
  }
  return QStringLiteral("sonavel %1 %2").arg(kDefinitionsVersion).arg(QString::fromLatin1(h.result().toHex()));
}

namespace {
QString stampOf(const QString& defsDir) { return serverDefinitionsStamp(defsDir); }

// What the program writes on the schema "sonavel" (the stamp of the definitions applied,
// "sonavel VERSION HASH", or "sonavel HASH" before versions were kept) and on each table and
// view its definitions make: what it made is told from another program's by these alone.
const QString kMark = QStringLiteral("sonavel");

// The stamp the database holds; empty when the program never stamped it.
QString storedStamp(PgConnection& conn) {
  Recordset rs = conn.open(Statement::sql(QStringLiteral(
      "SELECT coalesce(d.description, '') FROM pg_namespace n LEFT JOIN pg_description d "
      "ON d.objoid = n.oid AND d.classoid = 'pg_namespace'::regclass WHERE n.nspname = 'sonavel'")));
  const QString s = rs.eof() ? QString() : rs.field(0).text();
  return s.startsWith(kMark + QLatin1Char(' ')) ? s : QString();
}

// The version of the definitions a stamp names; 0 for a stamp of before versions were kept.
int versionOf(const QString& stamp) { return stamp.section(QLatin1Char(' '), 1, 1).toInt(); }

void refuseNewer(const PgConnection& conn, const QString& stamp) {
  if (versionOf(stamp) > kDefinitionsVersion) throw DbError(newerDatabaseMessage(conn.serverName(), versionOf(stamp)));
}

// The tables and views that the definitions make, as "schema.name", with their kind.
struct Made {
  QString kind;  // "TABLE" or "VIEW"
  QString name;
  QString shown;  // "DATABASE.name" as the definitions spell it
};
QList<Made> madeTables(const QString& defsDir, const pg::SchemaModel& model) {
  static const QRegularExpression create(
      QStringLiteral("\\bCREATE\\s+(?:OR\\s+REPLACE\\s+)?(TABLE|VIEW)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(?:(\\w+)\\.)?(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  QList<Made> out;
  auto add = [&](const QString& text, const QString& schema, const QString& database) {
    for (auto it = create.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      const QString in = m.captured(2).isEmpty() ? schema : m.captured(2);
      out << Made{m.captured(1).toUpper(), (in + QLatin1Char('.') + m.captured(3)).toLower(),
                  (database.isEmpty() ? in : database) + QLatin1Char('.') + m.captured(3)};
    }
  };
  add(readText(functionsFile(defsDir)), QStringLiteral("sonavel"), QString());
  for (const QString& name : databaseNames())
    for (const QString& st : pg::translateSchema(name, readText(schemaFile(defsDir, name)), model))
      // A table's or view's name stands before its first parenthesis.
      add(st.left(st.indexOf(QLatin1Char('('))), pg::schemaOf(name), name);
  return out;
}

// The tables and views of the database that do not carry the program's mark: another
// program's (at most five, for a message). With `among`, only those of these names.
QStringList unmarkedTables(PgConnection& conn, const QList<Made>& among = {}) {
  QStringList names;
  for (const Made& m : among) names << m.name;
  Recordset rs = conn.open(Statement::sql(
      QStringLiteral("SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                     "WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND n.nspname <> 'information_schema' "
                     "AND n.nspname NOT LIKE ? ESCAPE '!' AND obj_description(c.oid, 'pg_class') IS DISTINCT FROM ? "
                     "AND (? = '' OR n.nspname || '.' || c.relname = ANY (string_to_array(?, ' '))) ORDER BY 1 LIMIT 5"),
      {QStringLiteral("pg!_%"), kMark, names.join(QLatin1Char(' ')), names.join(QLatin1Char(' '))}));
  QStringList out;
  for (; !rs.eof(); rs.moveNext()) out << rs.field(0).text();
  return out;
}

// Refuses a database that lacks a table or view the definitions make, which the program (or
// one of its procedures) reads: named, to be restored.
void refuseLackedTables(PgConnection& conn, const QString& defsDir) {
  const QList<Made> made = madeTables(defsDir, conn.model());
  QStringList names;
  for (const Made& m : made) names << m.name;
  Recordset rs = conn.open(Statement::sql(
      QStringLiteral("SELECT w.name FROM unnest(string_to_array(?, ' ')) AS w(name) WHERE to_regclass(w.name) IS NULL"),
      {names.join(QLatin1Char(' '))}));
  QStringList lacked;
  for (; !rs.eof(); rs.moveNext())
    for (const Made& m : made)
      if (m.name == rs.field(0).text()) lacked << m.shown;
  if (lacked.isEmpty()) return;
  lacked.sort();
  throw DbError(QStringLiteral("The database %1 lacks the %2 %3, which the program reads. Ask the database administrator "
                               "to restore it from the last backup, then start the program again.")
                    .arg(conn.serverName(), lacked.size() == 1 ? QStringLiteral("table") : QStringLiteral("tables"),
                         lacked.join(QStringLiteral(", "))));
}

struct Described {
  QVector<Oid> params;
  QString resultType;
};

// The types the server gives a statement's parameters and its first result column.
Described describe(PgConnection& conn, const QString& sql, int nParams) {
  QVector<Oid> types(nParams, 0);
  static const QRegularExpression untyped(QStringLiteral("could not determine data type of parameter \\$(\\d+)"));
  const QByteArray text = sql.toUtf8();
  for (;;) {
    PGresult* r = conn.serverCall(
        [&](pg_conn* c) { return PQsendPrepare(c, "sonavel_probe", text.constData(), nParams, types.constData()); }, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (ok) break;
    const auto m = untyped.match(msg);
    const int k = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
    if (k < 0 || k >= nParams || types[k] == 25) throw DbError(msg, sql);
    types[k] = 25;
  }
  Described out;
  PGresult* d = conn.serverCall([](pg_conn* c) { return PQsendDescribePrepared(c, "sonavel_probe"); }, sql);
  for (int i = 0; i < PQnparams(d); ++i) out.params << PQparamtype(d, i);
  const Oid result = PQnfields(d) > 0 ? PQftype(d, 0) : 25;
  PQclear(d);
  PQclear(conn.serverCall([](pg_conn* c) { return PQsendQuery(c, "DEALLOCATE sonavel_probe"); }, sql));
  Recordset rs = conn.open(Statement::sql(QStringLiteral("SELECT format_type(CAST(? AS oid), NULL)"), {qlonglong(result)}));
  out.resultType = rs.field(0).text();
  return out;
}

QString typeName(PgConnection& conn, Oid oid) {
  Recordset rs = conn.open(Statement::sql(QStringLiteral("SELECT format_type(CAST(? AS oid), NULL)"), {qlonglong(oid)}));
  return rs.field(0).text();
}

// The functions of the procedure files that read no table and call only functions that give
// the same for the same values (the server's own text functions, sonavel.sql's IMMUTABLE ones,
// each other): the server may work such a function out once, where a search calls it with its
// values, and read an index range with the result.
QSet<QString> pureFunctions(const QList<const Procedure*>& functions, const pg::SchemaModel& model,
                            const QString& defsDir) {
  static const QSet<QString> builtIns = {
      QStringLiteral("lower"),  QStringLiteral("upper"),    QStringLiteral("length"),   QStringLiteral("strpos"),
      QStringLiteral("coalesce"), QStringLiteral("least"),  QStringLiteral("greatest"), QStringLiteral("ascii"),
      QStringLiteral("chr"),    QStringLiteral("nullif"),   QStringLiteral("trim"),     QStringLiteral("ltrim"),
      QStringLiteral("rtrim"),  QStringLiteral("replace"),  QStringLiteral("abs"),      QStringLiteral("round"),
      // words that an opening parenthesis follows without being a call
      QStringLiteral("cast"),   QStringLiteral("in"),       QStringLiteral("as"),       QStringLiteral("and"),
      QStringLiteral("or"),     QStringLiteral("not"),      QStringLiteral("then"),     QStringLiteral("else"),
      QStringLiteral("when"),   QStringLiteral("select"),   QStringLiteral("from"),     QStringLiteral("where")};
  // sonavel.sql's functions whose every form is IMMUTABLE.
  QSet<QString> immutable, notImmutable;
  static const QRegularExpression made(QStringLiteral("FUNCTION\\s+sonavel\\.(\\w+)\\s*\\((.*?)\\bLANGUAGE\\s+\\w+\\s+(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
  for (auto it = made.globalMatch(readText(functionsFile(defsDir))); it.hasNext();) {
    const auto m = it.next();
    const QString name = m.captured(1).toLower();
    (m.captured(3).compare(QLatin1String("IMMUTABLE"), Qt::CaseInsensitive) == 0 ? immutable : notImmutable) << name;
  }
  immutable.subtract(notImmutable);
  static const QRegularExpression table(QStringLiteral("\\b(?:FROM|JOIN)\\s+(?!\\()"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression call(QStringLiteral("(?:\\b(\\w+)\\.)?\\b(\\w+)\\s*\\("));
  // Each function's calls, or none where it reads a table.
  QHash<QString, QStringList> calls;
  QSet<QString> candidates;
  for (const Procedure* p : functions) {
    const QString name = p->name.toLower();
    bool reads = false;
    QStringList called;
    for (const QString& st : p->statements) {
      const QString sql = pg::translate(st, model).sql;
      // Quoted texts say nothing of what the body reads.
      QString bare = sql;
      bare.replace(QRegularExpression(QStringLiteral("'(?:[^']|'')*'")), QStringLiteral("''"));
      if (table.match(bare).hasMatch()) reads = true;
      for (auto it = call.globalMatch(bare); it.hasNext();) {
        const auto m = it.next();
        const QString schema = m.captured(1).toLower(), fn = m.captured(2).toLower();
        if (schema == QLatin1String("sonavel")) called << (immutable.contains(fn) ? QString() : QStringLiteral("?"));
        else if (fn.startsWith(QLatin1String("fn_"))) called << fn;
        else if (!schema.isEmpty() || !builtIns.contains(fn)) called << QStringLiteral("?");
      }
    }
    if (reads || called.contains(QStringLiteral("?"))) continue;
    called.removeAll(QString());
    candidates << name;
    calls[name] = called;
  }
  // A function stays pure while every function it calls is.
  for (bool changed = true; changed;) {
    changed = false;
    for (const QString& f : QSet<QString>(candidates))
      for (const QString& c : calls.value(f))
        if (!candidates.contains(c)) {
          candidates.remove(f);
          changed = true;
          break;
        }
  }
  return candidates;
}

// Makes (again) the function fn_x of the procedure files as a function of its database's
// schema, with the types the server reads its body with.
void createFunction(PgConnection& conn, const Procedure& p, bool pure) {
  const QString schema = pg::schemaOf(p.database);
  QStringList body;
  QVector<QString> types(p.parameters.size());
  QString result = QStringLiteral("text");
  for (const QString& st : p.statements) {
    const pg::Translated tr = pg::translate(st, conn.model());
    const Described d = describe(conn, tr.sql, int(tr.params.size()));
    // $n of the statement is the declared parameter's place in the function.
    QString sql = tr.sql;
    static const QRegularExpression ref(QStringLiteral("\\$(\\d+)\\b"));
    QString out;
    int last = 0;
    auto it = ref.globalMatch(sql);
    while (it.hasNext()) {
      const auto m = it.next();
      const int k = m.captured(1).toInt() - 1;
      const QString name = tr.params.value(k);
      int j = -1;
      for (int x = 0; x < p.parameters.size() && j < 0; ++x)
        if (p.parameters[x].compare(name, Qt::CaseInsensitive) == 0) j = x;
      if (j < 0) throw DbError(QStringLiteral("Function %1 uses the undeclared parameter @%2").arg(p.name, name), p.file);
      if (types[j].isEmpty() && k < d.params.size()) types[j] = typeName(conn, d.params[k]);
      out += sql.mid(last, m.capturedStart() - last) + QStringLiteral("$") + QString::number(j + 1);
      last = m.capturedEnd();
    }
    out += sql.mid(last);
    body << out;
    result = d.resultType;
  }
  QStringList params;
  for (const QString& t : types) params << (t.isEmpty() ? QStringLiteral("text") : t);
  const QString name = schema + '.' + p.name.toLower();
  conn.executeServerSql(QStringLiteral(
                            "DO $drop$ DECLARE f regprocedure; BEGIN FOR f IN SELECT p.oid FROM pg_proc p JOIN "
                            "pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = '%1' AND p.proname = '%2' LOOP "
                            "EXECUTE 'DROP FUNCTION ' || f::text; END LOOP; END $drop$")
                            .arg(schema, p.name.toLower()));
  conn.executeServerSql(QStringLiteral("CREATE FUNCTION %1(%2) RETURNS %3 LANGUAGE sql %5 AS $sonavel$\n%4\n$sonavel$")
                            .arg(name, params.join(QStringLiteral(", ")), result, body.join(QStringLiteral(";\n")),
                                 pure ? QStringLiteral("IMMUTABLE") : QStringLiteral("STABLE")));
}

// Applies the definitions: the functions of sonavel.sql, each database's schema (the columns a
// table gained added to existing data), the procedures' functions; then marks the tables and
// views they make and keeps the stamp.
void applyDefinitions(PgConnection& conn, const QString& defsDir, const QString& stamp) {
  static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\b"), QRegularExpression::CaseInsensitiveOption);
  conn.executeServerSql(readText(functionsFile(defsDir)));
  for (const QString& name : databaseNames()) {
    const QString schema = pg::schemaOf(name);
    const QStringList statements = pg::translateSchema(name, readText(schemaFile(defsDir, name)), conn.model());
    QStringList tables, rest;
    for (const QString& st : statements) (createTable.match(st).hasMatch() ? tables : rest) << st;
    conn.executeServerSql(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1; SET LOCAL search_path TO %1, sonavel").arg(schema));
    for (const QString& st : tables) conn.executeServerSql(st);
    // The columns the schema declares that an existing table lacks: the tables made afresh in a
    // scratch schema show them, with their types and defaults.
    conn.executeServerSql(QStringLiteral("DROP SCHEMA IF EXISTS sonavel_scratch CASCADE; CREATE SCHEMA sonavel_scratch; "
                                         "SET LOCAL search_path TO sonavel_scratch, sonavel"));
    for (const QString& st : tables) conn.executeServerSql(st);
    conn.executeServerSql(QStringLiteral("SET LOCAL search_path TO %1, sonavel").arg(schema));
    Recordset missing = conn.open(Statement::sql(
        QStringLiteral(
            "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
            "coalesce(pg_get_expr(d.adbin, d.adrelid), ''), coalesce(co.collname, '') "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "LEFT JOIN pg_collation co ON co.oid = a.attcollation AND a.attcollation <> 100 "
            "WHERE n.nspname = 'sonavel_scratch' AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped "
            "AND NOT EXISTS (SELECT 1 FROM pg_attribute b JOIN pg_class bc ON bc.oid = b.attrelid "
            "JOIN pg_namespace bn ON bn.oid = bc.relnamespace WHERE bn.nspname = ? AND bc.relname = c.relname "
            "AND b.attname = a.attname AND NOT b.attisdropped) ORDER BY c.relname, a.attnum"),
        {schema}));
    for (; !missing.eof(); missing.moveNext()) {
      QString add = QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN IF NOT EXISTS %3 %4")
                        .arg(schema, missing.field(0).text(), missing.field(1).text(), missing.field(2).text());
      if (!missing.field(5).text().isEmpty()) add += QStringLiteral(" COLLATE \"%1\"").arg(missing.field(5).text());
      if (!missing.field(4).text().isEmpty()) {
        if (missing.field(3).toBool()) add += QStringLiteral(" NOT NULL");
        add += QStringLiteral(" DEFAULT ") + missing.field(4).text();
      }
      conn.executeServerSql(add);
    }
    conn.executeServerSql(QStringLiteral("DROP SCHEMA sonavel_scratch CASCADE"));
    for (const QString& st : rest) conn.executeServerSql(st);
  }
  conn.executeServerSql(QStringLiteral("SET LOCAL search_path TO ") + searchPath());
  conn.executeServerSql(readText(serverTablesFile(defsDir)));
  // A function may call one made after it: each round makes those whose callees are there.
  QList<const Procedure*> pending = functionsOf(*catalogueFor(defsDir), *serverVariantsFor(defsDir));
  const QSet<QString> pure = pureFunctions(pending, conn.model(), defsDir);
  while (!pending.isEmpty()) {
    QList<const Procedure*> failed;
    QString lastError;
    for (const Procedure* p : pending) {
      conn.executeServerSql(QStringLiteral("SAVEPOINT sonavel_fn"));
      try {
        createFunction(conn, *p, pure.contains(p->name.toLower()));
        conn.executeServerSql(QStringLiteral("RELEASE SAVEPOINT sonavel_fn"));
      } catch (const DbError& e) {
        conn.executeServerSql(QStringLiteral("ROLLBACK TO SAVEPOINT sonavel_fn"));
        failed << p;
        lastError = QStringLiteral("%1: %2").arg(p->file, e.message());
      }
    }
    if (failed.size() == pending.size()) throw DbError(QStringLiteral("Cannot make the function ") + lastError);
    pending = failed;
  }
  QStringList marks;
  for (const Made& m : madeTables(defsDir, conn.model()))
    marks << QStringLiteral("COMMENT ON %1 %2 IS '%3'").arg(m.kind, m.name, kMark);
  conn.executeServerSql(marks.join(QStringLiteral(";\n")));
  QString quoted = stamp;
  quoted.replace('\'', QStringLiteral("''"));
  conn.executeServerSql(QStringLiteral("COMMENT ON SCHEMA sonavel IS '%1'").arg(quoted));
}

QString describeServer(const PgConnection& conn) { return conn.serverName(); }

}  // namespace

namespace {
// The server's connection string and where it was read.
struct Location {
  QString text;
  QString origin;
};
Location readLocation() {
  const QString env = qEnvironmentVariable("SONAVEL_DATABASE").trimmed();
  if (!env.isEmpty()) return {env, QStringLiteral("in the environment")};
  const QString key = QStringLiteral("SONAVEL_DATABASE");
  QSettings s(QStringLiteral("Sonavel"), QStringLiteral("Sonavel"));
  const QString origin = QStringLiteral("in the settings file %1").arg(QDir::toNativeSeparators(s.fileName()));
  // The key as written: the settings file's reader takes a value that holds a comma outside
  // double quotes (a list of hosts, say) for a list of texts, which joined back with the
  // commas is the value again.
  const QVariant value = s.value(key);
  switch (value.typeId()) {
    case QMetaType::QStringList:
      return {value.toStringList().join(QLatin1Char(',')).trimmed(), origin};
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return {value.toString().trimmed(), origin};
    default:
      if (!s.contains(key)) return {{}, origin};
      throw DbError(QStringLiteral("SONAVEL_DATABASE %1 holds no text that the program can read as a connection "
                                   "string. Write it as \"host=... port=... dbname=... user=...\" or "
                                   "\"postgresql://user@host:port/dbname\".")
                        .arg(origin));
  }
}
}  // namespace

QString serverLocation() { return readLocation().text; }

QString serverLocationOrigin() { return readLocation().origin; }

std::shared_ptr<const pg::SchemaModel> schemaModelFor(const QString& defsDir) {
  static QHash<QString, std::shared_ptr<const pg::SchemaModel>> cache;
  const QString key = QDir(defsDir).absolutePath();
  if (auto it = cache.constFind(key); it != cache.constEnd()) return it.value();
  auto model = std::make_shared<pg::SchemaModel>();
  for (const QString& name : databaseNames()) model->addScript(name, readText(schemaFile(defsDir, name)));
  cache.insert(key, model);
  return model;
}

std::shared_ptr<const ProcedureCatalogue> serverVariantsFor(const QString& defsDir) {
  static QHash<QString, std::shared_ptr<const ProcedureCatalogue>> cache;
  const QString key = QDir(defsDir).absolutePath();
  if (auto it = cache.constFind(key); it != cache.constEnd()) return it.value();
  const QString dir = QDir(defsDir).filePath(QStringLiteral("server/procedures"));
  auto cat = QDir(dir).exists() ? ProcedureCatalogue::load(dir) : std::make_shared<const ProcedureCatalogue>();
  cache.insert(key, cat);
  return cat;
}

std::shared_ptr<PgConnection> connectServer(const QString& conninfo, const QString& defsDir, const QString& origin) {
  // A string the connection would refuse is refused before the definitions are read.
  pg::readConnectionString(conninfo, origin);
  return std::make_shared<PgConnection>(conninfo, catalogueFor(defsDir), serverVariantsFor(defsDir),
                                        schemaModelFor(defsDir));
}

// Refuses a database that holds a table or view the program did not make.
void refuseOtherTables(PgConnection& conn) {
  const QStringList others = unmarkedTables(conn);
  if (!others.isEmpty())
    throw DbError(QStringLiteral("The database %1 already holds other tables (%2), which the department's definitions "
                                 "did not make. The program makes its tables only in a database of its own: create one "
                                 "for it (createdb) and set SONAVEL_DATABASE to it.")
                      .arg(describeServer(conn), others.join(QStringLiteral(", "))));
}

bool ensureServerDatabase(PgConnection& conn, const QString& defsDir, const std::function<void(Connection&)>& fill) {
  const QString stamp = stampOf(defsDir);
  if (!storedStamp(conn).isEmpty()) {
    checkServerDatabase(conn, defsDir);
    refuseOtherTables(conn);
    return false;
  }
  // Texts sort and change case as on the embedded engine only in a database of the plain
  // byte order ("C").
  Recordset locale = conn.open(Statement::sql(QStringLiteral(
      "SELECT datcollate, datctype, pg_encoding_to_char(encoding) FROM pg_database WHERE datname = current_database()")));
  const auto plain = [](const QString& l) { return l == QLatin1String("C") || l == QLatin1String("POSIX"); };
  if (!plain(locale.field(0).text()) || !plain(locale.field(1).text()) || locale.field(2).text() != QLatin1String("UTF8"))
    throw DbError(QStringLiteral("The database %1 sorts and compares texts by the locale %2 (%3). The department's "
                                 "lists and searches need the plain order of its embedded database: create the database "
                                 "with \"createdb --template=template0 --encoding=UTF8 --locale=C NAME\" and set "
                                 "SONAVEL_DATABASE to it.")
                      .arg(describeServer(conn), locale.field(0).text(), locale.field(2).text()));
  refuseOtherTables(conn);
  Transaction t(conn);
  // Another workstation may have made it meanwhile.
  if (!storedStamp(conn).isEmpty()) return false;
  applyDefinitions(conn, defsDir, stamp);
  if (fill) fill(conn);
  t.commit();
  return true;
}

void checkServerDatabase(PgConnection& conn, const QString& defsDir) {
  const QString stamp = stampOf(defsDir);
  const QString held = storedStamp(conn);
  if (held.isEmpty())
    throw DbError(QStringLiteral("The database %1 holds none of the department's tables. Create them with "
                                 "\"sonavel-db create\" (with SONAVEL_DATABASE set to this database), or set "
                                 "SONAVEL_DATABASE to the database that holds them.")
                      .arg(describeServer(conn)));
  refuseNewer(conn, held);
  if (held == stamp) {
    refuseLackedTables(conn, defsDir);
    return;
  }
  // The definitions changed: every workstation's saves wait while they are applied.
  Transaction t(conn);
  // Another workstation may have applied them meanwhile, or a newer program.
  const QString now = storedStamp(conn);
  refuseNewer(conn, now);
  if (now == stamp) {
    refuseLackedTables(conn, defsDir);
    return;
  }
  // A table or view of another program under a name the definitions make is never changed.
  // The tables of a database stamped before versions were kept carry no mark: the program
  // made them, and marks them now.
  if (versionOf(now) > 0) {
    const QStringList others = unmarkedTables(conn, madeTables(defsDir, conn.model()));
    if (!others.isEmpty())
      throw DbError(QStringLiteral("The database %1 holds tables of another program under the names of the department's "
                                   "own (%2). The program changes no table it did not make: ask the database "
                                   "administrator to move them out of its schemas, then start the program again.")
                        .arg(describeServer(conn), others.join(QStringLiteral(", "))));
  }
  try {
    applyDefinitions(conn, defsDir, stamp);
    t.commit();
  } catch (const DbError& e) {
    throw DbError(QStringLiteral("The tables of the database %1 could not be brought up to this program's version (%2). "
                                 "Ask the database administrator to check that your log-in may change them, then "
                                 "start the program again.")
                      .arg(describeServer(conn), e.message()),
                  e.statement());
  }
}

std::shared_ptr<PgConnection> openServerDatabase(const QString& conninfo, const QString& defsDir, const QString& origin) {
  auto conn = connectServer(conninfo, defsDir, origin);
  checkServerDatabase(*conn, defsDir);
  return conn;
}

}  // namespace db
