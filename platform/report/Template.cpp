/*
 * Turns report template XML into an immutable ReportDef tree, finds template files on disk and
 * caches parsed templates. Parser walks the XML with one stream reader: run finds the <report>
 * root, readBody reads its children through readParameters, readTables, readPage and readLayout,
 * and calls itself for each <subreport>, then checkReferences checks that every table argument and
 * filter names a declared parameter. Every error goes through fail, which throws ReportError
 * naming the template and the reader's current line. loadTemplate resolves a path with lookupOf
 * and findInFolder, then reuses a cached definition while the file's modification time and size
 * are unchanged. The folder override and the cache are function-local statics shared by the whole
 * process.
 */
#include "platform/report/Template.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "platform/report/ReportError.h"

namespace report {

namespace {

// Built once on first use and shared by every identifier check.
const QRegularExpression& identifierRe() {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re;
}

bool isIdentifier(const QString& s) { return identifierRe().match(s).hasMatch(); }

// DB.owner.object or DB..object.
bool isLocation(const QString& loc) {
  // "DB..object" splits into three parts with an empty middle, which is accepted as a missing
  // owner; "DB.object" gives two parts and fails.
  const QStringList parts = loc.split(QLatin1Char('.'));
  return parts.size() == 3 && isIdentifier(parts[0]) && (parts[1].isEmpty() || isIdentifier(parts[1])) &&
         isIdentifier(parts[2]);
}

bool isOrder(const QString& order) {
  // Accepts column names separated by commas, each optionally followed by ASC or DESC in any
  // letter case, such as "Name, Date desc"; anything else, including expressions, is rejected.
  static const QRegularExpression re(
      QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?)*\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(order).hasMatch();
}

class Parser {
 public:
  Parser(const QByteArray& xml, const QString& name) : xml_(xml), name_(name) {}

  std::shared_ptr<const ReportDef> run() {
    // Skips the prolog, comments and whitespace until the first element, which must be <report>.
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (xml_.isStartElement()) {
        if (xml_.name() != QLatin1String("report")) fail(QStringLiteral("the root element must be <report>"));
        auto def = readBody(name_, true);
        return def;
      }
    }
    if (xml_.hasError()) fail(xml_.errorString());
    fail(QStringLiteral("the file holds no <report> element"));
  }

 private:
  // Marked noreturn so run can end on a call to fail without returning a value.
  [[noreturn]] void fail(const QString& what) {
    throw ReportError(QStringLiteral("The template %1 is not valid: %2 (line %3).").arg(name_, what).arg(xml_.lineNumber()));
  }

  QString attr(const char* name) const { return xml_.attributes().value(QLatin1String(name)).toString(); }

  // ErrorOnUnexpectedElement makes a child element inside the text an error, so raw HTML tags
  // cause a failure while CDATA is read as text.
  QString readText() {
    const QString t = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml_.hasError()) fail(QStringLiteral("HTML inside <header>, <layout> and <footer> must be wrapped in <![CDATA[ ... ]]>"));
    return t;
  }

  Expander readLayout(const char* what) {
    // The line is taken before reading, because reading the text moves the reader to the element's
    // end.
    const qint64 line = xml_.lineNumber();
    const QString text = readText();
    try {
      return Expander::parse(text);
    } catch (const ReportError& e) {
      throw ReportError(QStringLiteral("The template %1 is not valid: in <%2> starting on line %3: %4")
                            .arg(name_, QLatin1String(what))
                            .arg(line)
                            .arg(e.message()));
    }
  }

  // main is true only for the <report> root; a subreport body accepts parameters, tables, document
  // and one unnamed layout, and any other element falls through to the unexpected-element failure.
  std::shared_ptr<ReportDef> readBody(const QString& name, bool main) {
    auto def = std::make_shared<ReportDef>();
    def->name = name;
    // Names are stored upper-cased so duplicates are caught regardless of letter case.
    QSet<QString> subNames, layoutNames;
    while (xml_.readNextStartElement()) {
      const auto el = xml_.name();
      if (el == QLatin1String("parameters")) {
        readParameters(*def);
      } else if (el == QLatin1String("tables")) {
        readTables(*def);
      } else if (el == QLatin1String("document")) {
        def->title = attr("title");
        def->comments = attr("comments");
        xml_.skipCurrentElement();
      } else if (el == QLatin1String("page") && main) {
        readPage(def->page);
      } else if (el == QLatin1String("header") && main) {
        def->header = readLayout("header");
      } else if (el == QLatin1String("footer") && main) {
        def->footer = readLayout("footer");
      } else if (el == QLatin1String("layout")) {
        const QString layoutName = attr("name").trimmed();
        // A subreport accepts only an unnamed layout; a name on it stops the parse.
        if (!main && !layoutName.isEmpty()) fail(QStringLiteral("a subreport has one <layout> without a name"));
        if (layoutName.isEmpty()) {
          def->layout = readLayout("layout");
        } else {
          if (layoutNames.contains(layoutName.toUpper()))
            fail(QStringLiteral("the layout %1 is declared twice").arg(layoutName));
          layoutNames.insert(layoutName.toUpper());
          // Named layouts keep the name as written; layoutNamed later compares without regard to
          // case.
          def->namedLayouts.emplace_back(layoutName, readLayout("layout"));
        }
      } else if (el == QLatin1String("subreport") && main) {
        const QString sub = attr("name").trimmed();
        if (sub.isEmpty()) fail(QStringLiteral("a <subreport> needs a name"));
        if (subNames.contains(sub.toUpper())) fail(QStringLiteral("the subreport %1 is declared twice").arg(sub));
        subNames.insert(sub.toUpper());
        // Recursion with main false, so subreports cannot nest further; their references are
        // checked inside that call.
        def->subreports.push_back(readBody(sub, false));
      } else {
        fail(QStringLiteral("unexpected element <%1>").arg(el.toString()));
      }
    }
    if (xml_.hasError()) fail(xml_.errorString());
    // Checked after the whole body is read, so parameters may be declared after the tables that
    // use them.
    checkReferences(*def);
    return def;
  }

  void readParameters(ReportDef& def) {
    QSet<QString> seen;
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QLatin1String("parameter")) fail(QStringLiteral("<parameters> holds only <parameter> elements"));
      ParameterDef p;
      p.name = attr("name").trimmed();
      if (p.name.isEmpty()) fail(QStringLiteral("a <parameter> needs a name"));
      if (seen.contains(p.name.toUpper())) fail(QStringLiteral("the parameter %1 is declared twice").arg(p.name));
      seen.insert(p.name.toUpper());
      const QString type = attr("type");
      bool ok = true;
      // A missing type means text; an unknown name sets ok to false and fails.
      p.type = type.isEmpty() ? ValueType::Text : valueTypeFromName(type, &ok);
      if (!ok) fail(QStringLiteral("the parameter %1 has the unknown type \"%2\"").arg(p.name, type));
      // hasDefault records whether the attribute was present at all, so default="" still counts as
      // a default.
      p.hasDefault = xml_.attributes().hasAttribute(QLatin1String("default"));
      p.defaultValue = attr("default");
      def.parameters.push_back(p);
      xml_.skipCurrentElement();
    }
  }

  void readTables(ReportDef& def) {
    QSet<QString> seen;
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QLatin1String("table")) fail(QStringLiteral("<tables> holds only <table> elements"));
      TableDef t;
      t.name = attr("name").trimmed();
      t.location = attr("location").trimmed();
      if (!isIdentifier(t.name)) fail(QStringLiteral("a <table> needs a name made of letters, digits and _"));
      if (t.name.compare(QLatin1String("Document"), Qt::CaseInsensitive) == 0)
        fail(QStringLiteral("the table name Document is reserved"));
      if (seen.contains(t.name.toUpper())) fail(QStringLiteral("the table %1 is declared twice").arg(t.name));
      seen.insert(t.name.toUpper());
      if (!isLocation(t.location))
        fail(QStringLiteral("the table %1 needs a location of the form DB.owner.object").arg(t.name));
      const QString kind = attr("kind").trimmed().toLower();
      if (kind != QLatin1String("procedure") && kind != QLatin1String("table") && !kind.isEmpty())
        fail(QStringLiteral("the table %1 has the unknown kind \"%2\"").arg(t.name, kind));
      // An empty kind means a table or view.
      t.procedure = kind == QLatin1String("procedure");
      t.order = attr("order").trimmed();
      // A procedure takes no order; a table's order must pass isOrder.
      if (!t.order.isEmpty() && (t.procedure || !isOrder(t.order)))
        fail(QStringLiteral("the order of table %1 must list columns, each with ASC or DESC").arg(t.name));
      while (xml_.readNextStartElement()) {
        if (xml_.name() == QLatin1String("argument") && t.procedure) {
          const QString logOn = attr("logon").trimmed();
          // Each argument is exactly one of a value, logon="user" or a parameter; a value combined
          // with either of the others fails.
          const bool fixed = xml_.attributes().hasAttribute(QLatin1String("value"));
          if (fixed && (!logOn.isEmpty() || !attr("parameter").isEmpty())) {
            fail(QStringLiteral("an <argument> of table %1 takes a parameter, logon=\"user\" or a value, one of them")
                     .arg(t.name));
          } else if (fixed) {
            // Fixed and logon arguments put an empty placeholder in arguments so positions stay
            // aligned: a parameter From, then logon="user", then value="MONTH" give arguments
            // ["From", "", ""], logOnUserArguments [1] and fixedArguments {2: "MONTH"}.
            t.fixedArguments.insert(int(t.arguments.size()), attr("value"));
            t.arguments << QString();
          } else if (logOn.isEmpty()) {
            t.arguments << attr("parameter").trimmed();
          } else if (logOn.compare(QLatin1String("user"), Qt::CaseInsensitive) == 0) {
            t.logOnUserArguments << int(t.arguments.size());
            t.arguments << QString();
          } else {
            fail(QStringLiteral("an <argument> of table %1 takes logon=\"user\", a parameter or a value").arg(t.name));
          }
        } else if (xml_.name() == QLatin1String("filter") && !t.procedure) {
          FilterDef f{attr("column").trimmed(), attr("parameter").trimmed()};
          if (!isIdentifier(f.column)) fail(QStringLiteral("a <filter> of table %1 needs a column name").arg(t.name));
          t.filters.push_back(f);
        } else {
          fail(QStringLiteral("a %1 holds only %2 elements")
                   .arg(t.procedure ? QStringLiteral("procedure table") : QStringLiteral("table"),
                        t.procedure ? QStringLiteral("<argument>") : QStringLiteral("<filter>")));
        }
        // Skips the rest of the child element so the next readNextStartElement sees its sibling.
        xml_.skipCurrentElement();
      }
      def.tables.push_back(t);
    }
  }

  void readPage(PageSetup& page) {
    const QString size = attr("size").trimmed().toLower();
    // A missing size means Letter; a missing orientation means Portrait.
    if (size == QLatin1String("a4")) page.size = QPageSize::A4;
    else if (size == QLatin1String("a5")) page.size = QPageSize::A5;
    else if (size == QLatin1String("legal")) page.size = QPageSize::Legal;
    else if (size.isEmpty() || size == QLatin1String("letter")) page.size = QPageSize::Letter;
    else fail(QStringLiteral("unknown page size \"%1\" (Letter, Legal, A4, A5)").arg(size));
    const QString orientation = attr("orientation").trimmed().toLower();
    if (orientation == QLatin1String("landscape")) page.orientation = QPageLayout::Landscape;
    else if (orientation.isEmpty() || orientation == QLatin1String("portrait")) page.orientation = QPageLayout::Portrait;
    else fail(QStringLiteral("unknown orientation \"%1\"").arg(orientation));
    // simplified collapses runs of whitespace so the split on single spaces yields only numbers.
    const QString margins = attr("margins").simplified();
    if (!margins.isEmpty()) {
      QList<double> m;
      for (const QString& part : margins.split(QLatin1Char(' '))) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok || v < 0) fail(QStringLiteral("margins are millimetres: one number, or four (top right bottom left)"));
        m << v;
      }
      if (m.size() == 1) page.marginsMm = QMarginsF(m[0], m[0], m[0], m[0]);
      else if (m.size() == 4) page.marginsMm = QMarginsF(m[3], m[0], m[1], m[2]);
      else fail(QStringLiteral("margins are millimetres: one number, or four (top right bottom left)"));
    }
    xml_.skipCurrentElement();
  }

  void checkReferences(const ReportDef& def) {
    QSet<QString> params;
    for (const auto& p : def.parameters) params.insert(p.name.toUpper());
    for (const auto& t : def.tables) {
      for (int i = 0; i < t.arguments.size(); ++i) {
        const QString& a = t.arguments[i];
        // Placeholder positions for logon and fixed arguments are skipped; every other argument,
        // including an empty one, must match a declared parameter ignoring case.
        if (!t.logOnUserArguments.contains(i) && !t.fixedArguments.contains(i) && !params.contains(a.toUpper()))
          fail(QStringLiteral("table %1 of %2 uses the undeclared parameter \"%3\"").arg(t.name, def.name, a));
      }
      for (const auto& f : t.filters)
        if (!params.contains(f.parameter.toUpper()))
          fail(QStringLiteral("table %1 of %2 uses the undeclared parameter \"%3\"").arg(t.name, def.name, f.parameter));
    }
  }

  QXmlStreamReader xml_;
  QString name_;
};

// Empty until setTemplateFolder is called; templateFolder falls back to defaultFolder while it
// stays empty.
QString& folderOverride() {
  static QString f;
  return f;
}

QString defaultFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Report"); }

// Compared after cleanPath and without regard to case, so "C:/App/Report/" and "c:/app/report"
// match.
bool sameFolder(const QString& a, const QString& b) {
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// The exact name is tried first; otherwise the first file whose name matches ignoring case is
// returned, or an empty text when none does.
QString findInFolder(const QString& folder, const QString& fileName) {
  const QDir dir(folder);
  const QFileInfo exact(dir.filePath(fileName));
  if (exact.isFile()) return exact.filePath();
  if (!dir.exists()) return {};
  for (const QString& entry : dir.entryList(QDir::Files))
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}

// A size of -1 marks an entry not yet filled from a file.
struct CacheEntry {
  QDateTime modified;
  qint64 size = -1;
  std::shared_ptr<const ReportDef> def;
};

QHash<QString, CacheEntry>& cache() {
  static QHash<QString, CacheEntry> c;
  return c;
}

}  // namespace

ValueType valueTypeFromName(const QString& name, bool* ok) {
  const QString n = name.trimmed().toLower();
  // Any name not listed gives Text with ok set to false; "string" is taken as another name for
  // text.
  if (ok) *ok = true;
  if (n == QLatin1String("text") || n == QLatin1String("string")) return ValueType::Text;
  if (n == QLatin1String("number")) return ValueType::Number;
  if (n == QLatin1String("date")) return ValueType::Date;
  if (n == QLatin1String("datetime")) return ValueType::DateTime;
  if (n == QLatin1String("boolean")) return ValueType::Boolean;
  if (ok) *ok = false;
  return ValueType::Text;
}

QString valueTypeName(ValueType t) {
  switch (t) {
    case ValueType::Text: return QStringLiteral("text");
    case ValueType::Number: return QStringLiteral("number");
    case ValueType::Date: return QStringLiteral("date");
    case ValueType::DateTime: return QStringLiteral("datetime");
    case ValueType::Boolean: return QStringLiteral("boolean");
  }
  return {};
}

const Expander& ReportDef::layoutNamed(const QString& name) const {
  for (const auto& [n, expander] : namedLayouts)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return expander;
  return layout;
}

QPageLayout PageSetup::layout() const {
  return QPageLayout(QPageSize(size), orientation, marginsMm, QPageLayout::Millimeter);
}

std::shared_ptr<const ReportDef> parseTemplate(const QByteArray& xml, const QString& name) {
  return Parser(xml, name).run();
}

QString templateFolder() { return folderOverride().isEmpty() ? defaultFolder() : folderOverride(); }

void setTemplateFolder(const QString& folder) { folderOverride() = folder; }

QString templateFileName(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p.section(QLatin1Char('/'), -1);
}

namespace {
// The folder a template path is looked up in, and the file name to look for.
std::pair<QString, QString> lookupOf(const QString& path) {
  // "C:\\App\\Report\\Slip.rpt" becomes name "Slip.rpt" and folder "C:/App/Report"; trailing
  // slashes are removed but a lone "/" is kept.
  QString p = path.trimmed();
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString name = p.section(QLatin1Char('/'), -1);
  QString dir = p.left(p.size() - name.size());
  while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
  // A bare file name, "Report", "/Report", the default folder or the current template folder all
  // redirect to templateFolder(); any other folder is searched as given.
  const bool reportFolder = dir.isEmpty() || dir.compare(QLatin1String("Report"), Qt::CaseInsensitive) == 0 ||
                            dir.compare(QLatin1String("/Report"), Qt::CaseInsensitive) == 0 ||
                            sameFolder(dir, defaultFolder()) || sameFolder(dir, templateFolder());
  return {reportFolder ? templateFolder() : dir, name};
}
}  // namespace

QString resolveTemplate(const QString& path) {
  const auto [folder, name] = lookupOf(path);
  return name.isEmpty() ? QString() : findInFolder(folder, name);
}

bool templateExists(const QString& path) { return !resolveTemplate(path).isEmpty(); }

std::shared_ptr<const ReportDef> loadTemplate(const QString& path) {
  const QString name = templateFileName(path);
  const QString file = resolveTemplate(path);
  if (file.isEmpty())
    throw ReportError(QStringLiteral("The template %1 was not found in the folder %2.")
                          .arg(name, QDir::toNativeSeparators(lookupOf(path).first)));
  const QFileInfo info(file);
  auto& c = cache();
  auto it = c.find(file);
  // The cache is keyed by the resolved file path; a change in modification time or size forces a
  // new parse.
  if (it != c.end() && it->modified == info.lastModified() && it->size == info.size()) return it->def;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly))
    throw ReportError(QStringLiteral("The template %1 cannot be read: %2.").arg(name, f.errorString()));
  auto def = parseTemplate(f.readAll(), name);
  // Only a template that parsed is stored, because parseTemplate throws before this line on any
  // error.
  c.insert(file, CacheEntry{info.lastModified(), info.size(), def});
  return def;
}

}  // namespace report
