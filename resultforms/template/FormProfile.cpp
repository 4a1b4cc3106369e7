#include "resultforms/template/FormProfile.h"

#include <QSet>

namespace resultforms {

namespace {
int countOf(const QVector<ResultField>& fields, std::initializer_list<BoxKind> kinds) {
  int n = 0;
  for (const ResultField& f : fields)
    for (BoxKind k : kinds)
      if (f.box == k) n = std::max(n, f.index + 1);
  return n;
}
ControlKind kindOf(BoxKind b) {
  switch (b) {
    case BoxKind::Combo: return ControlKind::Combo;
    case BoxKind::Check: return ControlKind::Check;
    default: return ControlKind::Text;
  }
}
}  // namespace

int FormProfile::textCount() const { return countOf(fields, {BoxKind::Line, BoxKind::MultiLine}); }
int FormProfile::comboCount() const { return countOf(fields, {BoxKind::Combo}); }
int FormProfile::checkCount() const { return countOf(fields, {BoxKind::Check}); }

int FormProfile::valueCount() const { return 16 + (save.tail == Tail::Bare ? 1 : 3) + int(save.values.size()); }

const ResultField* FormProfile::field(const ControlRef& ref) const {
  for (const ResultField& f : fields)
    if (kindOf(f.box) == ref.kind && f.index == ref.index) return &f;
  return nullptr;
}

QStringList FormProfile::problems() const {
  QStringList out;
  if (identity.className.isEmpty()) out << QStringLiteral("no class name");
  if (procedures.loadRequest.isEmpty() || procedures.check.isEmpty() || procedures.get.isEmpty() ||
      procedures.save.isEmpty())
    out << QStringLiteral("the procedure set is incomplete");
  // Every index of each array is there once.
  QSet<QPair<int, int>> seen;
  for (const ResultField& f : fields) {
    const auto key = qMakePair(int(kindOf(f.box)), f.index);
    if (seen.contains(key)) out << QStringLiteral("%1 is defined twice").arg(f.label);
    seen.insert(key);
    if (f.page < 0 || f.page >= pages.size()) out << QStringLiteral("%1 stands on no page").arg(f.label);
  }
  for (int i = 0; i < textCount(); ++i)
    if (!field(ControlRef::text(i))) out << QStringLiteral("txtResult(%1) is missing").arg(i);
  // Each text box and list is saved once.
  QSet<QPair<int, int>> saved;
  for (const ControlRef& r : save.values) {
    if (r.kind == ControlKind::CheckString) continue;
    if (!field(r)) out << QStringLiteral("a saved value names no field");
    if (saved.contains(qMakePair(int(r.kind), r.index))) out << QStringLiteral("a field is saved twice");
    saved.insert(qMakePair(int(r.kind), r.index));
  }
  for (const ResultField& f : fields)
    if (f.box != BoxKind::Check && !saved.contains(qMakePair(int(kindOf(f.box)), f.index)))
      out << QStringLiteral("%1 is not saved").arg(f.label);
  bool diagnosisPage = false;
  for (const Page& p : pages) diagnosisPage |= p.content == PageContent::Diagnosis;
  if (!diagnosisPage) out << QStringLiteral("no page holds the interpretation");
  for (const EnterRule& r : enter)
    if (r.action == EnterRule::Jump && (r.page < 0 || r.page >= pages.size()))
      out << QStringLiteral("an Enter rule jumps to no page");
  return out;
}

}  // namespace resultforms
