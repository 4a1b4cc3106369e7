/*
 * Builds the catalogue from one sub-folder of .sql files per database: load() turns each file into
 * an alias, a procedure on a shared body, or a procedure parsed from its own statements, and
 * resolves the aliases once all files are in. add() and find() both go through key(), so every
 * accepted spelling of a qualified name reaches one entry.
 */
#include "platform/db/ProcedureCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

namespace db {

// Example: " Radiology.dbo.spX " is trimmed, ".dbo." becomes "." and the result is upper-cased to
// RADIOLOGY.SPX; "RADIOLOGY..spX" gives the same, and "RADIOLOGY.spX" only needs upper-casing.
QString ProcedureCatalogue::key(const QString& qualifiedName) {
  QString s = qualifiedName.trimmed();
  static const QRegularExpression sep(QStringLiteral("\\.(?:dbo)?\\."), QRegularExpression::CaseInsensitiveOption);
  s.replace(sep, QStringLiteral("."));
  return s.toUpper();
}

namespace {
// The parameters the leading comment block declares, in order, without the @.
QStringList declaredParameters(const QString& text) {
  QStringList out;
  static const QRegularExpression paramRe(QStringLiteral("^--\\s*@(\\w+)"));
  for (const QString& raw : text.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (!line.startsWith(QLatin1String("--"))) break;  // end of the leading comment block
    auto m = paramRe.match(line);
    // A comment line without an @ adds nothing, and only the word after the @ is kept, so "-- @Id
    // int" gives Id.
    if (m.hasMatch()) out << m.captured(1);
  }
  return out;
}
}  // namespace

Procedure ProcedureCatalogue::parse(const QString& database, const QString& name, const QString& text) {
  Procedure p;
  p.database = database.toUpper();
  p.name = name;
  p.isFunction = name.startsWith(QLatin1String("fn_"), Qt::CaseInsensitive);
  p.parameters = declaredParameters(text);
  for (const QString& st : splitStatements(text)) p.statements << translateSql(st);
  // A text from which splitStatements gives no statement is refused, so every parsed procedure has
  // at least one.
  if (p.statements.isEmpty())
    throw DbError(QStringLiteral("Procedure %1..%2 has no statement").arg(p.database, name));
  return p;
}

void ProcedureCatalogue::add(Procedure p) {
  procs_.insert(key(p.database + QStringLiteral(".") + p.name), std::move(p));
}

namespace {
// A file that only says `-- same as: DB..name` serves the other database's procedure under its
// own database's name.
QString aliasTarget(const QString& text) {
  // The target is kept as written and resolved later through find(), so any spelling that key()
  // accepts works.
  static const QRegularExpression re(QStringLiteral("^--\\s*same as:\\s*(\\S+)\\s*$"),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const auto m = re.match(text);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool containsName(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

// A file with the line `-- body: <file>.sql @Name = 'value', ...` takes its statements from
// `<folder>/shared/<file>.sql`; the body's parameters the file does not declare are bound after
// its own, to the value fixed here or NULL. Gives false when the file has no such line.
bool withSharedBody(Procedure& p, const QString& text, const QDir& folder, QHash<QString, Procedure>& bodies) {
  static const QRegularExpression lineRe(QStringLiteral("^--\\s*body:\\s*(\\S+)(.*)$"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const auto line = lineRe.match(text);
  if (!line.hasMatch()) return false;
  auto fail = [&](const QString& why) { throw DbError(QStringLiteral("%1: %2").arg(p.file, why)); };

  // Only a plain file name: the body is always one of the folder's own files.
  static const QRegularExpression fileRe(QStringLiteral("^\\w+\\.sql$"), QRegularExpression::CaseInsensitiveOption);
  const QString bodyName = line.captured(1);
  if (!fileRe.match(bodyName).hasMatch()) fail(QStringLiteral("the body %1 is not a file name of shared/").arg(bodyName));

  // The fixed values: `@Name = 'text'` (a quote doubled inside), separated by commas.
  static const QRegularExpression valueRe(QStringLiteral("\\s*@(\\w+)\\s*=\\s*'((?:[^']|'')*)'\\s*(,|$)"));
  const QString values = line.captured(2).trimmed();
  QList<std::pair<QString, QString>> fixedValues;
  for (qsizetype at = 0; at < values.size();) {
    // Each match must start exactly at `at`, so stray text between values ends in an error rather
    // than being skipped; "@Kind = 'X', @Note = 'it''s'" gives (Kind, X) then (Note, it's).
    const auto m = valueRe.match(values, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
      fail(QStringLiteral("cannot read the fixed values \"%1\"").arg(values));
    fixedValues.append({m.captured(1), m.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"))});
    at = m.capturedEnd();
  }
  // The file's statements would be replaced by the body's, so a file that holds any is refused
  // instead.
  if (!splitStatements(text).isEmpty()) fail(QStringLiteral("a file with a shared body holds no statement of its own"));

  const QString bodyPath = folder.filePath(QStringLiteral("shared/") + bodyName);
  // Bodies are cached by path for the whole load, so a body shared by many files is read and
  // translated once.
  if (!bodies.contains(bodyPath)) {
    QFile f(bodyPath);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read its body %1").arg(bodyPath));
    Procedure body = ProcedureCatalogue::parse(p.database, QFileInfo(bodyName).completeBaseName(),
                                               QString::fromUtf8(f.readAll()));
    bodies.insert(bodyPath, body);
  }
  const Procedure& body = bodies[bodyPath];
  p.parameters = declaredParameters(text);
  // Each declared parameter must be one of the body's, so every argument of a call reaches the
  // statements.
  for (const QString& name : p.parameters)
    if (!containsName(body.parameters, name)) fail(QStringLiteral("@%1 is no parameter of %2").arg(name, bodyName));
  QStringList fixedNames;
  for (const auto& [name, value] : fixedValues) {
    // A fixed name must be a body parameter, must not be declared by the file, and may be fixed
    // only once.
    if (!containsName(body.parameters, name) || containsName(p.parameters, name) || containsName(fixedNames, name))
      fail(QStringLiteral("@%1 cannot be fixed: %2 takes it from the call, twice or not at all").arg(name, bodyName));
    fixedNames << name;
  }
  p.statements = body.statements;
  // Example: the body has parameters Id, Kind, Note; the file declares Id and fixes Kind = 'X';
  // then parameters is [Id] and fixed is [(Kind, X), (Note, NULL)], in the body's order.
  for (const QString& name : body.parameters) {
    if (containsName(p.parameters, name)) continue;
    QVariant value;  // NULL unless fixed
    for (const auto& [fixedName, fixedValue] : fixedValues)
      if (fixedName.compare(name, Qt::CaseInsensitive) == 0) value = fixedValue;
    p.fixed.append({name, value});
  }
  return true;
}
}  // namespace

std::shared_ptr<const ProcedureCatalogue> ProcedureCatalogue::load(const QString& dir) {
  auto cat = std::make_shared<ProcedureCatalogue>();
  QList<std::pair<Procedure, QString>> aliases;
  QHash<QString, Procedure> bodies;  // the shared bodies read so far, by path
  QDir root(dir);
  if (!root.exists()) throw DbError(QStringLiteral("Procedure folder not found: %1").arg(dir));
  // Every immediate sub-folder is a database, and only the .sql files directly inside it are
  // procedures, so shared/ bodies and files in dir itself are not loaded as procedures.
  for (const QString& dbName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDir sub(root.filePath(dbName));
    for (const QString& file : sub.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      QFile f(sub.filePath(file));
      if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read procedure file %1").arg(f.fileName()));
      const QString text = QString::fromUtf8(f.readAll());
      const QString target = aliasTarget(text);
      // An alias is only noted here, because its target may be in a folder not read yet.
      if (!target.isEmpty()) {
        Procedure alias;
        alias.database = dbName.toUpper();
        alias.name = QFileInfo(file).completeBaseName();
        alias.file = f.fileName();
        aliases.append({alias, target});
        continue;
      }
      Procedure p;
      p.database = dbName.toUpper();
      // These fields are set before withSharedBody, whose errors name p.file; without a body line,
      // parse() builds a fresh Procedure, so the path is set again.
      p.name = QFileInfo(file).completeBaseName();
      p.isFunction = p.name.startsWith(QLatin1String("fn_"), Qt::CaseInsensitive);
      p.file = f.fileName();
      if (!withSharedBody(p, text, sub, bodies)) {
        p = parse(dbName, p.name, text);
        p.file = f.fileName();
      }
      cat->add(std::move(p));
    }
  }
  for (auto& [alias, target] : aliases) {
    const Procedure* same = cat->find(target);
    if (!same) throw DbError(QStringLiteral("%1 names an unknown procedure %2").arg(alias.file, target));
    // The copy keeps the target's parameters, statements, fixed values and isFunction, under the
    // alias's own database, name and file.
    Procedure copy = *same;
    copy.database = alias.database;
    copy.name = alias.name;
    copy.file = alias.file;
    cat->add(std::move(copy));
  }
  return cat;
}

const Procedure* ProcedureCatalogue::find(const QString& qualifiedName) const {
  auto it = procs_.constFind(key(qualifiedName));
  return it == procs_.constEnd() ? nullptr : &it.value();
}

QList<const Procedure*> ProcedureCatalogue::functions() const {
  QList<const Procedure*> out;
  for (const auto& p : procs_)
    if (p.isFunction) out << &p;
  return out;
}

}  // namespace db
