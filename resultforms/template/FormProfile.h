#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What one structured result form is, as data: everything in which it departs from the
// result form template. A form is a profile handed to ResultForm; see README.md beside this
// file for how to write one.
namespace resultforms {

// A control of the window: one of the result pages by its kind and its index in that kind's
// array, an editor, or (in a tab chain) any other control of the template by its name.
enum class ControlKind {
  Text,         // txtResult(i)
  Combo,        // cboResult(i); saved as the index of the selected item (-1: none)
  Check,        // chkResults(i)
  CheckString,  // every chkResults box as one value: the states in index order joined by "|"
  Diagnosis,    // the interpretation editor rtfDiagnosis
  Remarks,      // the remarks editor (rtfRemarks, or the name the profile gives it)
  Named,        // a control of the template by its object name: "txtDoctorID", "cmdSave", "tabResult"
  Rest          // in a tab chain: the template's other tab stops, in the template's order
};

struct ControlRef {
  ControlKind kind = ControlKind::Text;
  int index = 0;
  QString name;  // Named

  static ControlRef text(int i) { return {ControlKind::Text, i, {}}; }
  static ControlRef combo(int i) { return {ControlKind::Combo, i, {}}; }
  static ControlRef check(int i) { return {ControlKind::Check, i, {}}; }
  static ControlRef checkString() { return {ControlKind::CheckString, 0, {}}; }
  static ControlRef diagnosis() { return {ControlKind::Diagnosis, 0, {}}; }
  static ControlRef remarks() { return {ControlKind::Remarks, 0, {}}; }
  static ControlRef named(const QString& objectName) { return {ControlKind::Named, 0, objectName}; }
  static ControlRef rest() { return {ControlKind::Rest, 0, {}}; }
  bool operator==(const ControlRef& o) const { return kind == o.kind && index == o.index && name == o.name; }
};

// The names a tab chain can give with ControlRef::named: the header's boxes, option buttons
// and "..." buttons, the two date pickers, the tab strip ("tabResult"), the editors and the
// buttons of the window.
const QStringList& templateControlNames();

// The look of a caption, a unit or a heading on a result page.
struct CaptionLook {
  QColor back{128, 128, 128};  // grey
  QColor text{255, 255, 192};  // light yellow
};
// Two looks some forms give the rows of a grid.
inline CaptionLook silverCaption() { return {QColor(192, 192, 192), QColor(0, 0, 0)}; }
inline CaptionLook lightGreyCaption() { return {QColor(224, 224, 224), QColor(0, 0, 0)}; }

// How the window is framed.
enum class WindowFrame {
  None,        // no border and no title bar: the grey band stands in for it
  FixedSingle  // a thin fixed border with the caption as its title, no sizing, no buttons
};

// 1. Identity.
struct Identity {
  QString className;      // the window's class and object name, and its opener's name
  QString caption;        // the window's own caption (shown only by a framed window)
  QStringList formTypes;  // the form-type codes that open it (none: the result road never opens it)
  QSize sizeTwips{11400, 8760};
  WindowFrame frame = WindowFrame::None;
  // Where the window opens, in twips from the screen's top left; (-1, -1): centred.
  QPoint placeTwips{-1, -1};
};

// 2. Procedure set: the load-request, check, get and save procedures and the kind letter.
struct ProcedureSet {
  QString loadRequest;             // "RADIOLOGY..spRadio_LoadRequest"
  bool loadTakesFormType = false;  // true: called with the form type, then the request number
  QString check;                   // called with the request number and the kind letter
  QString kind;                    // "O", "T", "B"
  QString get;                     // called with the request number
  QString save;
  // The first save value: the form type the window works with, or a fixed text ("WC").
  bool firstValueIsFormType = true;
  QString firstValueLiteral;
  // The column of the saved row that holds result value k (counted from 0): k + 1, or, from
  // the result value `shiftFrom` on, k + 13 (the get procedures of the spOB sets put twelve
  // other columns in between: shiftFrom 50 for spOB_GetResultWomen_OB, 30 for spOB_GetResultWomen).
  int readBackShiftFrom = -1;
  int readBackColumn(int k) const { return (readBackShiftFrom >= 0 && k >= readBackShiftFrom) ? k + 13 : k + 1; }
};

// 3. Result fields: one box, list or check box of the result pages.
enum class BoxKind { Line, MultiLine, Combo, Check };

struct ResultField {
  BoxKind box = BoxKind::Line;
  int index = 0;      // its index in txtResult (Line, MultiLine), cboResult or chkResults
  int page = 0;       // the page of tabResult, from 0
  QString label;      // shown left of the box (a check box shows it as its caption)
  QString unit;       // shown right of the box
  QRect place;        // the box on its page, in twips
  int labelWidth = 0;  // twips; the label ends 60 twips left of the box
  QString codeList;   // Combo: the code list it shows ("1", "2"), loaded at every opening; empty: none
  // A box nobody sees (hidden, or lying under another box): it is saved, read back and
  // cleared like the others, but never shown and never reached by Tab, Enter or a jump.
  bool hidden = false;
  // A box lying under a widened box of its row: nobody sees it, but Tab and Enter reach it
  // like any other box. Saved, read back and cleared like the others.
  bool covered = false;
  // A box standing directly on its page (not in a frame of the page): Tab and Enter pass it by
  // while its page is not shown, and never bring its page to the front.
  bool onPageOnly = false;
  CaptionLook look{};  // of its label and unit
  int unitWidth = 600;  // twips: the width of its unit (" weeks" needs more than " cm")
};

// A heading or column caption drawn on a result page.
struct PageText {
  int page = 0;
  QString text;
  QRect place;  // twips
  CaptionLook look{};
  bool centred = true;
};

// Where the admission diagnosis of an admitted patient goes when a request is loaded.
enum class AdmissionDiagnosis { SecondText, MainText, Nowhere };

// 4. Save layout: the three values after the 16-value head.
enum class Tail {
  EmptyPair,  // "", "", interpretation
  Remarks,    // "", remarks, interpretation
  Labelled,   // "Diagnosis", "Remarks", interpretation
  Bare        // interpretation alone
};

// How a saved check string ("0|1|...") sets the check boxes when it is read back.
enum class CheckRead {
  Clamped,  // each part read as a whole number and held to 0..2; a missing part clears its box
  Lenient   // the number each part begins with (none: 0), rounded half to even; a missing
            // part, or a value other than 0, 1 and 2, leaves its box as it is; no parts at
            // all (an empty string) change nothing
};

struct SaveLayout {
  Tail tail = Tail::EmptyPair;
  // The result values after the tail, in save order (Text, Combo or CheckString controls).
  QVector<ControlRef> values;
  // How many of them a saved result refills, from the first (-1: all).
  int readBackCount = -1;
  // Apostrophes in the result values are sent as backticks.
  bool backtickResultValues = false;
  // How a CheckString value is read back.
  CheckRead checkRead = CheckRead::Clamped;
};

// 5. Pages of tabResult.
enum class PageContent { Fields, Remarks, Diagnosis };
struct Page {
  QString caption;  // with its access-key ampersand ("&&" shows one ampersand)
  PageContent content = PageContent::Fields;
  // Where its editor stands, in twips; empty: the editor fills the page. An editor that
  // does not fill its page leaves room for fields of that page.
  QRect editorPlace{};
};

// 6. Enter navigation in the txtResult boxes: a box without a rule moves on as Tab does.
struct EnterRule {
  enum Action { Jump, Keep };
  int field = 0;  // the txtResult index
  Action action = Jump;
  int page = 0;       // Jump: the page selected
  ControlRef target;  // Jump: what takes the focus
};

// 7. Reports of Save/Print and Print/Verify.
enum class ReportValues {
  One,  // the request number
  Four  // the request number, the hospital's name and address, "OBSTETRICS & GYNECOLOGY"
};
struct ReportItem {
  QString file;  // in the Report folder: "RadioResultWomens_OB.rpt"
  ReportValues values = ReportValues::Four;
  // The layout of the template to print (a template shared by several forms holds one
  // <layout name="..."> per form). Empty: the one named after the form's class name, or the
  // template's unnamed layout when it has no such layout.
  QString layout{};
};

// 9. Other differences.
enum class NameFormat {
  FirstLast,               // "MARIA REYES"
  FirstInitialLast,        // "MARIA S. REYES" (two blanks when there is no middle name)
  FirstInitialNoPointLast  // "MARIA S REYES"
};
enum class Stamp {
  SelectedFormType,  // the form type chosen on the result road (gstrSelectedFormType)
  FormType,          // the form type the window works with
  None
};

struct FormProfile {
  // 1.
  Identity identity;
  // 2.
  ProcedureSet procedures;
  // 3.
  QVector<ResultField> fields;
  QVector<PageText> texts;
  bool remarksEditor = false;  // a page holds the remarks editor (PageContent::Remarks)
  // The remarks editor's object name: "Textbox1" in the older forms, whose editor of that
  // name is their remarks.
  QString remarksName = QStringLiteral("rtfRemarks");
  AdmissionDiagnosis admissionDiagnosis = AdmissionDiagnosis::SecondText;
  // 4.
  SaveLayout save;
  // 5.
  QVector<Page> pages;
  QRect tabPlace;      // the tab control, in twips; empty: under the header, across the window
  int tabsPerRow = 0;  // tabs to a row; 0: one row (3 with 5 pages: two rows of tabs)
  // The two dates stand in the row of the tabs, right of the tab captions, instead of on the
  // top line of the first page; either way they belong to the first page and show only while
  // it is selected. Needs one row of tabs, with room for the dates right of its captions and out
  // from under the header.
  bool datesInTabRow = false;
  // 6. Enter rules, and the tab order that Tab (and Enter without a rule) follows. Moving
  // onto a control of another page selects that page; hidden fields are passed by.
  QVector<EnterRule> enter;
  // The result controls in the window's tab order, between the header's chain (txtDoctorID,
  // txtRadioID, txtRadioID2, dtpResultDate, dtpExamDate) and the rest (the remarks and
  // interpretation editors, the buttons, txtSname, txtXrayNo, txtTest). Empty: the fields
  // in the order of `fields`.
  QVector<ControlRef> tabOrder;
  // The window's whole tab chain, for a form whose order is not the one above: result
  // controls, editors, and any control of the template by name; ControlRef::rest() stands for
  // the template's tab stops it does not name. Tab from the last wraps to the first. When
  // given, tabOrder is not used.
  QVector<ControlRef> tabChain;
  // 7.
  ReportItem savePrint;
  ReportItem printVerify;
  // 8. Load differences.
  bool presetSonologist = true;     // the default radiologist fills the sonologist at opening
  bool sectionKindRule = true;      // "&Films Used" is disabled for the section kind "ULTRA"
  bool firstPageAtLoad = false;     // the opening ends on the first page whatever the load did
  bool requestNumInGlobal = false;  // ResultRequestNum is kept in gstrResultRequestNum
  bool addressBoxes = false;        // the hidden txtAddress and txtTelNum are filled
  // 9. Other differences.
  bool enableEntryOnRefusedClose = false;  // No at "Abandon current entry?" gives the save buttons back
  bool closeAfterClear = false;            // the clearing after Save and Save/Verify closes the window
  bool stateFlagAfterSave = false;         // Save sets the editor's StateFlag to False after the clearing
  bool stateFlagAfterSavePrint = false;    // Save/Print sets it after the save
  bool typedApostropheToBacktick = true;
  NameFormat doctorName = NameFormat::FirstLast;
  NameFormat sonologistName = NameFormat::FirstInitialLast;
  NameFormat coSonologistName = NameFormat::FirstLast;
  QString coSonologistLabel = QStringLiteral("Co-Sonologist");
  Stamp stamp = Stamp::SelectedFormType;
  // false: "Films Used" carries no access key, because a page of the form has its letter.
  bool filmsAccessKey = true;
  // F1 in the requesting doctor's and the sonologist's code boxes opens the doctor list and
  // the radiologist list, as it does in the name boxes beside them (false: F1 there opens
  // nothing).
  bool f1InCodeBoxes = true;

  // Counts of the control arrays the fields make.
  int textCount() const;
  int comboCount() const;
  int checkCount() const;
  // How many values a save sends: 16, the tail, the result values.
  int valueCount() const;
  // The field of a control, or nullptr.
  const ResultField* field(const ControlRef& ref) const;
  // The result controls of the window in the template's tab order (tabOrder, or the fields).
  QVector<ControlRef> resultTabOrder() const;
  // Empty when the profile is whole; otherwise what is wrong with it, one line each.
  QStringList problems() const;
};

}  // namespace resultforms
