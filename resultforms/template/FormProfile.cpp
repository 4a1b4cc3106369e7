/*
 * Derives what a profile implies (the sizes of its control arrays, the number of values a save
 * sends, the field behind a control and the default tab order) and checks that its parts agree.
 * All of this is worked out from `fields`, `save`, `pages`, `enter` and the tab lists, so a
 * profile states each fact once. problems() is the consistency check: each rule that fails adds
 * one line, and an empty list means the profile is whole. templateControlNames() is the list it
 * checks the names in a tab chain against.
 */
#include "resultforms/template/FormProfile.h"

#include <QSet>

namespace resultforms {

namespace {
// The result is the highest index of the given kinds plus one, not the number of matching fields,
// so gaps count. Text fields at indexes 0 and 3 give 4. No fields give 0.
int countOf(const QVector<ResultField>& fields, std::initializer_list<BoxKind> kinds) {
  int n = 0;
  for (const ResultField& f : fields)
    for (BoxKind k : kinds)
      if (f.box == k) n = std::max(n, f.index + 1);
  return n;
}
// Line and MultiLine both reach the default branch, so both are txtResult boxes and both match
// ControlRef::text.
ControlKind kindOf(BoxKind b) {
  switch (b) {
    case BoxKind::Combo: return ControlKind::Combo;
    case BoxKind::Check: return ControlKind::Check;
    default: return ControlKind::Text;
  }
}
// Gives the control names used in the messages of problems(). The return after the switch covers a
// value outside the enumeration.
QString describe(const ControlRef& r) {
  switch (r.kind) {
    case ControlKind::Text: return QStringLiteral("txtResult(%1)").arg(r.index);
    case ControlKind::Combo: return QStringLiteral("cboResult(%1)").arg(r.index);
    case ControlKind::Check: return QStringLiteral("chkResults(%1)").arg(r.index);
    case ControlKind::CheckString: return QStringLiteral("the check string");
    case ControlKind::Diagnosis: return QStringLiteral("rtfDiagnosis");
    case ControlKind::Remarks: return QStringLiteral("the remarks editor");
    case ControlKind::Named: return r.name;
    case ControlKind::Rest: return QStringLiteral("the rest");
  }
  return {};
}
}  // namespace

// Built once on first use and kept for the whole run. The reference stays valid for the program's
// lifetime.
const QStringList& templateControlNames() {
  static const QStringList names{
      QStringLiteral("txtSname"),      QStringLiteral("txtFname"),      QStringLiteral("txtMname"),
      QStringLiteral("txtBirth"),      QStringLiteral("txtAge"),        QStringLiteral("optSex_0"),
      QStringLiteral("optSex_1"),      QStringLiteral("optCivil_0"),    QStringLiteral("optCivil_1"),
      QStringLiteral("optCivil_2"),    QStringLiteral("optCivil_3"),    QStringLiteral("optCivil_4"),
      QStringLiteral("optCivil_5"),    QStringLiteral("txtHospNo"),     QStringLiteral("txtAdmNo"),
      QStringLiteral("txtAdmDate"),    QStringLiteral("txtRoomNo"),     QStringLiteral("txtTransNo"),
      QStringLiteral("txtTransDate"),  QStringLiteral("txtControlNum"), QStringLiteral("txtXrayNo"),
      QStringLiteral("cmdFileNum"),    QStringLiteral("txtTest"),       QStringLiteral("txtDoctorID"),
      QStringLiteral("cmdDoctor"),     QStringLiteral("txtDoctor"),     QStringLiteral("txtRadioID"),
      QStringLiteral("cmdRadio"),      QStringLiteral("txtRadio"),      QStringLiteral("txtRadioID2"),
      QStringLiteral("cmdRadio2"),     QStringLiteral("txtRadio2"),     QStringLiteral("txtAddress"),
      QStringLiteral("txtTelNum"),     QStringLiteral("tabResult"),     QStringLiteral("dtpResultDate"),
      QStringLiteral("dtpExamDate"),   QStringLiteral("rtfDiagnosis"),  QStringLiteral("cmdFilms"),
      QStringLiteral("cmdCoded"),      QStringLiteral("cmdSaveVerify"), QStringLiteral("cmdPrintVerify"),
      QStringLiteral("cmdSave"),       QStringLiteral("cmdPrint"),      QStringLiteral("cmdCancel")};
  return names;
}

int FormProfile::textCount() const { return countOf(fields, {BoxKind::Line, BoxKind::MultiLine}); }
int FormProfile::comboCount() const { return countOf(fields, {BoxKind::Combo}); }
int FormProfile::checkCount() const { return countOf(fields, {BoxKind::Check}); }

// The head is always 16 values. The Bare tail adds 1 and every other tail adds 3. For the
// second-and-third-trimester profile, a Remarks tail with 42 boxes gives 16 + 3 + 42 = 61.
int FormProfile::valueCount() const { return 16 + (save.tail == Tail::Bare ? 1 : 3) + int(save.values.size()); }

// A linear search that returns the first match. The pointer points into `fields` and is valid only
// while that vector is not changed.
const ResultField* FormProfile::field(const ControlRef& ref) const {
  for (const ResultField& f : fields)
    if (kindOf(f.box) == ref.kind && f.index == ref.index) return &f;
  return nullptr;
}

QVector<ControlRef> FormProfile::resultTabOrder() const {
  // An explicit tabOrder wins. Otherwise every field is listed in the order of `fields`, hidden
  // ones included.
  if (!tabOrder.isEmpty()) return tabOrder;
  QVector<ControlRef> out;
  for (const ResultField& f : fields) out << ControlRef{kindOf(f.box), f.index, {}};
  return out;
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
  // Only txtResult needs an unbroken run of indexes from 0. Gaps in cboResult or chkResults are
  // not reported here.
  for (int i = 0; i < textCount(); ++i)
    if (!field(ControlRef::text(i))) out << QStringLiteral("txtResult(%1) is missing").arg(i);
  // Each text box and list is saved once.
  QSet<QPair<int, int>> saved;
  for (const ControlRef& r : save.values) {
    // A CheckString stands for all the check boxes at once, so it names no single field. Check
    // fields are also left out of the "not saved" test below.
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
  for (const EnterRule& r : enter) {
    if (r.action == EnterRule::Jump && (r.page < 0 || r.page >= pages.size()))
      out << QStringLiteral("an Enter rule jumps to no page");
    // Only result-control targets are looked up. Remarks, diagnosis and named targets are not
    // checked here.
    if (r.action == EnterRule::Jump && (r.target.kind == ControlKind::Text || r.target.kind == ControlKind::Combo ||
                                        r.target.kind == ControlKind::Check) && !field(r.target))
      out << QStringLiteral("an Enter rule jumps to %1, which the form lacks").arg(describe(r.target));
  }

  // The remarks editor: a page of its own (or shared with fields), saved by the remarks tail.
  int remarksPages = 0;
  for (const Page& p : pages) remarksPages += p.content == PageContent::Remarks;
  // A remarks editor needs exactly one Remarks page. No such page, or two of them, is reported.
  if (remarksEditor != (remarksPages == 1)) out << QStringLiteral("the remarks editor and its page disagree");
  if (save.tail == Tail::Remarks && !remarksEditor) out << QStringLiteral("the remarks tail needs a remarks editor");
  // A field may stand on a Remarks or Diagnosis page only when that page's editor has an
  // editorPlace. Otherwise the editor fills the page and covers the field.
  for (const ResultField& f : fields)
    if (f.page >= 0 && f.page < pages.size() && pages[f.page].content != PageContent::Fields &&
        pages[f.page].editorPlace.isEmpty())
      out << QStringLiteral("%1 stands under the editor of its page").arg(f.label);

  // The tab order: every control it names exists, once; every field that can be seen is in it.
  if (!tabChain.isEmpty() && !tabOrder.isEmpty()) out << QStringLiteral("both a tab order and a tab chain are given");
  // A tab chain replaces the derived order entirely. The checks below run on whichever of the two
  // is used.
  const QVector<ControlRef> order = tabChain.isEmpty() ? resultTabOrder() : tabChain;
  QVector<ControlRef> seenInOrder;
  bool rest = false;
  for (const ControlRef& r : order) {
    // Equality compares the kind, the index and the name. Two named entries therefore clash only
    // when their names match.
    if (seenInOrder.contains(r)) out << QStringLiteral("%1 is twice in the tab order").arg(describe(r));
    seenInOrder << r;
    switch (r.kind) {
      case ControlKind::Text:
      case ControlKind::Combo:
      case ControlKind::Check:
        if (!field(r)) out << QStringLiteral("the tab order names %1, which the form lacks").arg(describe(r));
        break;
      case ControlKind::Named:
        // The remarks editor's own name is also accepted, but only when the profile has a remarks
        // editor.
        if (!templateControlNames().contains(r.name) && !(remarksEditor && r.name == remarksName))
          out << QStringLiteral("the tab order names %1, which the window lacks").arg(r.name);
        break;
      case ControlKind::Remarks:
        if (!remarksEditor) out << QStringLiteral("the tab order names a remarks editor, which the form lacks");
        break;
      case ControlKind::CheckString: out << QStringLiteral("the check string is no control of the tab order"); break;
      case ControlKind::Rest: rest = true; break;
      case ControlKind::Diagnosis: break;
    }
  }
  // Once rest() appears in the order, the coverage test is skipped. Without it, every field that
  // is not hidden, covered ones included, must be named.
  if (!rest)
    for (const ResultField& f : fields)
      if (!f.hidden && !seenInOrder.contains(ControlRef{kindOf(f.box), f.index, {}}))
        out << QStringLiteral("%1 is in no tab order").arg(describe(ControlRef{kindOf(f.box), f.index, {}}));
  if (tabsPerRow < 0) out << QStringLiteral("a row of tabs holds no tabs");
  return out;
}

}  // namespace resultforms
