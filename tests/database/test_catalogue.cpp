// The names that wire the program to its database and its printed documents, checked before
// run time. The program's sources are read (not run): every `DB..name` they write must be a
// procedure or function of the catalogue or a table or view of the schema; every procedure
// call whose values are written out (`Statement::proc(name, {a, b})`) sends no more values
// than the procedure takes; every "X.rpt" they name resolves in Report/ as the report service
// resolves it. Every template in Report/ reads procedures and tables that exist, with no more
// arguments than the procedure takes. A misspelt name fails here, not at a user's click.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "app/CalledNames.h"
#include "app/SourceScan.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureCatalogue.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"

namespace {

const QString kSourceDir = QStringLiteral(SONAVEL_SOURCE_DIR);

using sourcescan::qualifiedName;
using sourcescan::Source;

// What the program names, and what is wrong with it.
struct Findings {
  QSet<QString> procedures;  // catalogue keys of the procedures and functions named
  QSet<QString> templates;   // report file names
  int countedCalls = 0;      // procedure calls whose values could be counted
  QStringList problems;
};

class NameCheck {
 public:
  NameCheck() {
    catalogue_ = db::ProcedureCatalogue::load(kSourceDir + QStringLiteral("/database/procedures"));
    static const QRegularExpression create(
        QStringLiteral("CREATE\\s+(?:TEMP\\s+)?(?:TABLE|VIEW)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"\\[]?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QDir schema(kSourceDir + QStringLiteral("/database/schema"));
    for (const QString& file : schema.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      QFile f(schema.filePath(file));
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString db = QFileInfo(file).completeBaseName();
      for (auto it = create.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        tables_.insert(db::ProcedureCatalogue::key(db + QStringLiteral(".") + it.next().captured(1)));
    }
    report::setTemplateFolder(kSourceDir + QStringLiteral("/Report"));
  }
  ~NameCheck() { report::setTemplateFolder(QString()); }

  const db::Procedure* procedure(const QString& name) const { return catalogue_->find(name); }
  bool isTable(const QString& name) const { return tables_.contains(db::ProcedureCatalogue::key(name)); }
  int tableCount() const { return int(tables_.size()); }

  // Checks one source text; `where` names it in the problems.
  void scan(const QString& where, const QString& text, Findings& out) const {
    const Source src(text);
    auto at = [&](int pos) { return QStringLiteral("%1:%2").arg(where).arg(src.lineAt(pos)); };

    for (const Source::Literal& l : src.literals) {
      for (auto it = qualifiedName().globalMatch(l.text); it.hasNext();) {
        const QString name = it.next().captured(0);
        if (procedure(name)) out.procedures.insert(db::ProcedureCatalogue::key(name));
        else if (!isTable(name)) out.problems << at(l.start) + QStringLiteral(": no procedure or table %1").arg(name);
      }
      static const QRegularExpression rpt(QStringLiteral("^[\\w .\\-]+\\.rpt$"), QRegularExpression::CaseInsensitiveOption);
      if (rpt.match(l.text).hasMatch()) {
        out.templates.insert(l.text);
        try {
          report::loadTemplate(l.text);
        } catch (const report::ReportError& e) {
          out.problems << at(l.start) + QStringLiteral(": report template %1: %2").arg(l.text, e.message());
        }
      }
    }

    static const QRegularExpression call(QStringLiteral("\\bStatement::proc\\s*\\("));
    for (auto it = call.globalMatch(src.code); it.hasNext();) {
      const auto m = it.next();
      if (src.inLiteral(int(m.capturedStart()))) continue;
      const int open = int(m.capturedEnd()) - 1;
      const auto args = src.arguments(open);
      if (args.isEmpty()) continue;
      const QStringList names = namesOf(src, args[0]);
      int values = -1;  // unknown: a list built at run time
      if (args.size() == 1) {
        values = 0;
      } else {
        const QString second = src.code.mid(args[1].first, args[1].second - args[1].first).trimmed();
        if (second.startsWith(QLatin1Char('{')) && second.endsWith(QLatin1Char('}')))
          values = int(src.arguments(args[1].first + int(src.code.mid(args[1].first).indexOf(QLatin1Char('{')))).size());
      }
      if (values >= 0 && !names.isEmpty()) ++out.countedCalls;
      for (const QString& name : names) {
        const db::Procedure* p = procedure(name);
        if (!p) {  // an unknown name is told above; a table is no procedure
          if (isTable(name)) out.problems << at(open) + QStringLiteral(": %1 is called but is no procedure").arg(name);
        } else if (values > p->parameters.size()) {
          out.problems << at(open) + QStringLiteral(": %1 is sent %2 values but takes %3")
                                         .arg(name)
                                         .arg(values)
                                         .arg(p->parameters.size());
        }
      }
    }
  }

  // Checks every template of Report/: its procedures and tables, in subreports too.
  void scanTemplates(Findings& out) const {
    QDir dir(kSourceDir + QStringLiteral("/Report"));
    for (const QString& file : dir.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
      try {
        checkTables(file, *report::loadTemplate(file), out);
      } catch (const report::ReportError& e) {
        out.problems << QStringLiteral("Report/%1: %2").arg(file, e.message());
      }
    }
  }

 private:
  // The procedure names the first argument of a call can hold: its own literals (a name,
  // or either side of a choice), else those of the constant or function it names in the
  // same file. Empty when the name comes from elsewhere (a profile's member).
  QStringList namesOf(const Source& src, std::pair<int, int> arg) const {
    auto qualified = [](const QStringList& literals) {
      QStringList out;
      for (const QString& l : literals)
        if (qualifiedName().match(l).hasMatch() && qualifiedName().match(l).capturedLength() == l.size()) out << l;
      return out;
    };
    QStringList names = qualified(src.literalsIn(arg.first, arg.second));
    if (!names.isEmpty()) return names;
    static const QRegularExpression ident(QStringLiteral("^(\\w+)\\s*(\\(\\s*\\))?$"));
    const auto m = ident.match(src.code.mid(arg.first, arg.second - arg.first).trimmed());
    if (!m.hasMatch()) return {};
    const QString id = QRegularExpression::escape(m.captured(1));
    if (m.hasCaptured(2)) {  // a function of the file: the names its body returns
      const QRegularExpression def(QStringLiteral("\\b%1\\s*\\([^)]*\\)\\s*(?:const\\s*)?\\{").arg(id));
      const auto d = def.match(src.code);
      if (!d.hasMatch()) return {};
      int close = -1;
      src.arguments(int(d.capturedEnd()) - 1, &close);
      return qualified(src.literalsIn(int(d.capturedEnd()), close < 0 ? int(src.code.size()) : close));
    }
    const QRegularExpression init(QStringLiteral("\\b%1\\s*=\\s*([^;]*);").arg(id));
    const auto d = init.match(src.code);
    return d.hasMatch() ? qualified(src.literalsIn(int(d.capturedStart(1)), int(d.capturedEnd(1)))) : QStringList();
  }

  void checkTables(const QString& where, const report::ReportDef& def, Findings& out) const {
    for (const report::TableDef& t : def.tables) {
      const db::Procedure* p = procedure(t.location);
      if (t.procedure && !p)
        out.problems << QStringLiteral("Report/%1: table %2 reads no procedure %3").arg(where, t.name, t.location);
      else if (t.procedure && t.arguments.size() > p->parameters.size())
        out.problems << QStringLiteral("Report/%1: table %2 gives %3 %4 values but it takes %5")
                            .arg(where, t.name, t.location)
                            .arg(t.arguments.size())
                            .arg(p->parameters.size());
      else if (!t.procedure && !isTable(t.location))
        out.problems << QStringLiteral("Report/%1: table %2 reads no table %3").arg(where, t.name, t.location);
      if (p) out.procedures.insert(db::ProcedureCatalogue::key(t.location));
    }
    for (const auto& sub : def.subreports) checkTables(where + QStringLiteral(" > ") + sub->name, *sub, out);
  }

  std::shared_ptr<const db::ProcedureCatalogue> catalogue_;
  QSet<QString> tables_;
};

QStringList programSources() { return sourcescan::programSources(kSourceDir); }

TEST(Catalogue, EveryNameTheProgramCallsOrPrintsExists) {
  const NameCheck check;
  Findings found;
  const QStringList files = programSources();
  for (const QString& file : files) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
    check.scan(QDir(kSourceDir).relativeFilePath(file), QString::fromUtf8(f.readAll()), found);
  }
  check.scanTemplates(found);
  EXPECT_TRUE(found.problems.isEmpty()) << qPrintable(found.problems.join(QLatin1Char('\n')));

  // The scan sees the program: its calls, their values and its templates.
  EXPECT_GT(files.size(), 100);
  EXPECT_GE(found.procedures.size(), 50);
  EXPECT_TRUE(found.procedures.contains(QStringLiteral("RADIOLOGY.SPOB_SEARCHREQUEST")));
  EXPECT_TRUE(found.procedures.contains(QStringLiteral("RADIOLOGY.SPRADIO_SAVERESULTWOMENS_OB")));
  EXPECT_GE(found.countedCalls, 40);
  EXPECT_GE(found.templates.size(), 4);
}

// The check itself: what it must catch, and what it must let pass.
TEST(Catalogue, CheckCatchesMisspeltNamesExtraValuesAndMissingTemplates) {
  const NameCheck check;
  struct Case {
    const char* code;
    const char* problem;  // part of the one problem expected; empty: none
  };
  const Case cases[] = {
      {R"(conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {id}));)", ""},
      {R"(conn.open(db::Statement::proc(QStringLiteral("radiology.dbo.SPRADIO_CHECKPENDING"), {id}));)", ""},
      {R"(conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPendng"), {id}));)",
       "no procedure or table RADIOLOGY..spRadio_CheckPendng"},
      {R"(conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {id, f(a, b)}));)",
       "sent 2 values but takes 1"},
      {R"(const QString kProc = QStringLiteral("RADIOLOGY..spRadio_CheckPending");
          void f() { conn.open(db::Statement::proc(kProc, {a, QStringLiteral("x,y"), {1, 2}})); })",
       "sent 3 values but takes 1"},
      {R"(QString S::procedure() const { return c ? QStringLiteral("RADIOLOGY..spOB_SearchRequest")
                                                 : QStringLiteral("RADIOLOGY..spRadio_CheckPending"); }
          void S::f() { conn.open(db::Statement::proc(procedure(), {m, r, t})); })",
       "RADIOLOGY..spRadio_CheckPending is sent 3 values but takes 1"},
      {R"(conn.execute(db::Statement::proc(QStringLiteral("RADIOLOGY..tbOBULRequest"), {id}));)",
       "RADIOLOGY..tbOBULRequest is called but is no procedure"},
      {R"(conn.open(db::Statement::sql(QStringLiteral("SELECT x FROM Radiology..tbOBULRequst WHERE y = ?"), {v}));)",
       "no procedure or table Radiology..tbOBULRequst"},
      {R"(conn.takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip"));)", ""},
      {R"(// conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spGone"), {a, b}));
          /* "RADIOLOGY..spGoneToo" */ char q = '"'; auto s = QStringLiteral("RADIOLOGY..spRadio_CheckPending");)",
       ""},
      {R"(auto s = R"x(SELECT 1 FROM RADIOLOGY..tbNoSuchTable)x";)", "no procedure or table RADIOLOGY..tbNoSuchTable"},
      {R"(ModFunc::ShowReport(db, ModFunc::ReportPath(QStringLiteral("chargeslipnew.RPT")), values);)", ""},
      {R"(ModFunc::ShowReport(db, ModFunc::ReportPath(QStringLiteral("ChargeSlipNw.rpt")), values);)",
       "report template ChargeSlipNw.rpt"},
  };
  for (const Case& c : cases) {
    Findings found;
    check.scan(QStringLiteral("case.cpp"), QString::fromUtf8(c.code), found);
    if (*c.problem == 0) {
      EXPECT_TRUE(found.problems.isEmpty()) << c.code << "\n" << qPrintable(found.problems.join(QLatin1Char('\n')));
    } else {
      ASSERT_EQ(found.problems.size(), 1) << c.code << "\n" << qPrintable(found.problems.join(QLatin1Char('\n')));
      EXPECT_TRUE(found.problems[0].contains(QLatin1String(c.problem))) << qPrintable(found.problems[0]);
    }
  }
}

// --- Saves name the databases they write -------------------------------------------------

// What is wrong with the transactions a source opens: one that names no database (and so
// locks every file, holding up every save and reader elsewhere), one that names all seven,
// a name that is no database. A list the code builds at run time cannot be read here; the
// connection refuses a write outside it when it runs.
QStringList transactionProblems(const QString& where, const QString& text) {
  static const QStringList databases{QStringLiteral("RADIOLOGY"), QStringLiteral("PATIENT_DATA"),
                                     QStringLiteral("BUILD_FILE"), QStringLiteral("BILLING"),
                                     QStringLiteral("REPORTS"),    QStringLiteral("PASSWORD"),
                                     QStringLiteral("LABORATORY")};
  const Source src(text);
  QStringList problems;
  auto at = [&](int pos) { return QStringLiteral("%1:%2").arg(where).arg(src.lineAt(pos)); };
  // db::Transaction t(conn, {...}), db::Transaction(conn), db::inTransaction(conn, {...}, fn),
  // conn.beginTransaction().
  static const QRegularExpression opening(
      QStringLiteral("\\b(?:(Transaction)\\s+\\w+\\s*[({]|(Transaction)\\s*[({]|(inTransaction)\\s*\\(|"
                     "(beginTransaction)\\s*\\(\\s*\\))"));
  for (auto it = opening.globalMatch(src.code); it.hasNext();) {
    const auto m = it.next();
    if (src.inLiteral(int(m.capturedStart()))) continue;
    if (!m.captured(4).isEmpty()) {
      problems << at(int(m.capturedStart())) + QStringLiteral(": a transaction that names no database");
      continue;
    }
    const int open = int(m.capturedEnd()) - 1;
    const auto args = src.arguments(open);
    const bool helper = !m.captured(3).isEmpty();
    // A class or function that declares its own Transaction is none of ours.
    if (args.isEmpty()) continue;
    if (args.size() == 1 || (helper && args.size() == 2)) {
      problems << at(open) + QStringLiteral(": a transaction that names no database");
      continue;
    }
    const QString second = src.code.mid(args[1].first, args[1].second - args[1].first).trimmed();
    if (!second.startsWith(QLatin1Char('{'))) continue;  // a list made at run time
    const QStringList names = src.literalsIn(args[1].first, args[1].second);
    QSet<QString> named;
    for (const QString& n : names) {
      if (!databases.contains(n.toUpper())) problems << at(open) + QStringLiteral(": %1 is no database").arg(n);
      named.insert(n.toUpper());
    }
    if (named.isEmpty()) problems << at(open) + QStringLiteral(": a transaction that names no database");
    else if (named.size() == databases.size()) problems << at(open) + QStringLiteral(": a transaction that names every database");
  }
  return problems;
}

TEST(Catalogue, EverySaveNamesTheDatabasesItWrites) {
  QStringList problems;
  int files = 0;
  for (const QString& file : programSources()) {
    const QString where = QDir(kSourceDir).relativeFilePath(file);
    // The connection's own code, where a transaction and its forms are made.
    if (where.startsWith(QLatin1String("platform/db/"))) continue;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
    problems << transactionProblems(where, QString::fromUtf8(f.readAll()));
    ++files;
  }
  EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
  EXPECT_GT(files, 100);
}

TEST(Catalogue, TheTransactionCheckCatchesSavesThatNameNothingOrEverything) {
  struct Case {
    const char* code;
    const char* problem;  // part of the one problem expected; empty: none
  };
  const Case cases[] = {
      {R"(db::Transaction t(conn, {QStringLiteral("BILLING")});)", ""},
      {R"(db::Transaction t(Globals::conn(), {QStringLiteral("RADIOLOGY"), QStringLiteral("REPORTS")});)", ""},
      {R"(db::Transaction t(conn, r.writes());)", ""},
      {R"(db::inTransaction(conn, {QStringLiteral("BUILD_FILE")}, [&] { save(); });)", ""},
      {R"(// db::Transaction t(conn);
          auto s = QStringLiteral("db::Transaction t(conn);");)", ""},
      {R"(db::Transaction t(conn);)", "names no database"},
      {R"(db::Transaction t(Globals::conn());)", "names no database"},
      {R"(db::Transaction t{conn};)", "names no database"},
      {R"(db::inTransaction(conn, [&] { save(); });)", "names no database"},
      {R"(conn.beginTransaction();)", "names no database"},
      {R"(db::Transaction t(conn, {QStringLiteral("BILLINGS")});)", "BILLINGS is no database"},
      {R"(db::Transaction t(conn, {QStringLiteral("RADIOLOGY"), QStringLiteral("PATIENT_DATA"),
            QStringLiteral("BUILD_FILE"), QStringLiteral("BILLING"), QStringLiteral("REPORTS"),
            QStringLiteral("PASSWORD"), QStringLiteral("LABORATORY")});)",
       "names every database"},
  };
  for (const Case& c : cases) {
    const QStringList problems = transactionProblems(QStringLiteral("case.cpp"), QString::fromUtf8(c.code));
    if (*c.problem == 0) {
      EXPECT_TRUE(problems.isEmpty()) << c.code << "\n" << qPrintable(problems.join(QLatin1Char('\n')));
    } else {
      ASSERT_EQ(problems.size(), 1) << c.code << "\n" << qPrintable(problems.join(QLatin1Char('\n')));
      EXPECT_TRUE(problems[0].contains(QLatin1String(c.problem))) << qPrintable(problems[0]);
    }
  }
}

// --- The names the program checks at start-up ---------------------------------------------

// The list built into the program is the one its sources and templates give now, and it
// holds every procedure the scan above finds them calling.
TEST(Catalogue, TheProgramKnowsEveryNameItCalls) {
  const QStringList built = app::calledNames();
  EXPECT_EQ(built, sourcescan::calledNames(kSourceDir)) << "the build's list is out of date";
  const NameCheck check;
  Findings found;
  for (const QString& file : programSources()) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
    check.scan(QDir(kSourceDir).relativeFilePath(file), QString::fromUtf8(f.readAll()), found);
  }
  check.scanTemplates(found);
  QSet<QString> listed;
  for (const QString& name : built) listed.insert(db::ProcedureCatalogue::key(name));
  for (const QString& procedure : std::as_const(found.procedures))
    EXPECT_TRUE(listed.contains(procedure)) << qPrintable(procedure);
  EXPECT_TRUE(listed.contains(db::ProcedureCatalogue::key(QStringLiteral("PASSWORD..spPass_GetLogin"))));
}

}  // namespace
