#include "platform/db/ProcedureCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

namespace db {

QString ProcedureCatalogue::key(const QString& qualifiedName) {
  QString s = qualifiedName.trimmed();
  static const QRegularExpression sep(QStringLiteral("\\.(?:dbo)?\\."), QRegularExpression::CaseInsensitiveOption);
  s.replace(sep, QStringLiteral("."));
  return s.toUpper();
}

Procedure ProcedureCatalogue::parse(const QString& database, const QString& name, const QString& text) {
  Procedure p;
  p.database = database.toUpper();
  p.name = name;
  p.isFunction = name.startsWith(QLatin1String("fn_"), Qt::CaseInsensitive);
  static const QRegularExpression paramRe(QStringLiteral("^--\\s*@(\\w+)"));
  for (const QString& raw : text.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (!line.startsWith(QLatin1String("--"))) break;  // end of the leading comment block
    auto m = paramRe.match(line);
    if (m.hasMatch()) p.parameters << m.captured(1);
  }
  for (const QString& st : splitStatements(text)) p.statements << translateSql(st);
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
  static const QRegularExpression re(QStringLiteral("^--\\s*same as:\\s*(\\S+)\\s*$"),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const auto m = re.match(text);
  return m.hasMatch() ? m.captured(1) : QString();
}
}  // namespace

std::shared_ptr<const ProcedureCatalogue> ProcedureCatalogue::load(const QString& dir) {
  auto cat = std::make_shared<ProcedureCatalogue>();
  QList<std::pair<Procedure, QString>> aliases;
  QDir root(dir);
  if (!root.exists()) throw DbError(QStringLiteral("Procedure folder not found: %1").arg(dir));
  for (const QString& dbName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDir sub(root.filePath(dbName));
    for (const QString& file : sub.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      QFile f(sub.filePath(file));
      if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read procedure file %1").arg(f.fileName()));
      const QString text = QString::fromUtf8(f.readAll());
      const QString target = aliasTarget(text);
      if (!target.isEmpty()) {
        Procedure alias;
        alias.database = dbName.toUpper();
        alias.name = QFileInfo(file).completeBaseName();
        alias.file = f.fileName();
        aliases.append({alias, target});
        continue;
      }
      Procedure p = parse(dbName, QFileInfo(file).completeBaseName(), text);
      p.file = f.fileName();
      cat->add(std::move(p));
    }
  }
  for (auto& [alias, target] : aliases) {
    const Procedure* same = cat->find(target);
    if (!same) throw DbError(QStringLiteral("%1 names an unknown procedure %2").arg(alias.file, target));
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
