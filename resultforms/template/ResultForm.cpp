/*
 * Builds and runs the result-entry window that a FormProfile describes. The constructor lays out
 * the grey band, the patient header, the tab pages with their result boxes, and the buttons with
 * the status bar. It then names the controls, wires the keys, builds the tab chain and resets to
 * design, in that order, because each step uses controls the ones before created. Opening runs
 * formLoad, OpenRequest/LoadRequest and then LoadSavedResult; saving runs runAction, which calls
 * SaveResult and the log row in one transaction, then clears, prints or closes. Profile
 * ControlRefs reach widgets through control(); resultValue and setResultValue convert between
 * controls and saved columns; and chain_ steers Tab, Enter and page changes through focusControl
 * and focusNextPrevChild.
 */
#include "resultforms/template/ResultForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "components/editor/OstrelTextbox.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "results/clsRequestSearch.h"
#include "results/clsSonologist.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/Openers.h"

namespace resultforms {

namespace {

using Globals::conn;

// A function-local static, empty until setClock gives it a function.
std::function<QDateTime()>& clockFn() {
  static std::function<QDateTime()> fn;
  return fn;
}

// The header's groups and what they hold, for laying out a narrower window.
struct HeaderParts {
  // The header's six groups, which fitHeader moves and resizes across the window.
  QGroupBox *name = nullptr, *civil = nullptr, *sex = nullptr, *birth = nullptr, *hospital = nullptr, *file = nullptr;
  QList<QLabel*> nameLabels;
  QList<QLineEdit*> nameBoxes;
  QList<QRadioButton*> civilOptions, sexOptions;
  QList<QLabel*> birthLabels;                // "Birth Date", "Age"
  QList<QLineEdit*> birthBoxes;
  // Index 0 is the first column (hospital no., admission no., admission date, control no.) and
  // index 1 the second (room, transaction no., transaction date, file no.), in the order
  // buildHeader adds them.
  QList<QLabel*> hospitalLabels[2];          // by column
  QList<QLineEdit*> hospitalBoxes[2];
  // fitHeader keeps this button right after the file-number box, the last box of the second
  // column.
  QPushButton* fileNumPicker = nullptr;      // beside the last box of the second column
  QList<QLabel*> fileLabels;                 // "Test Taken", then one per person
  QLineEdit* test = nullptr;
  // Three rows in the same order (requesting physician, sonologist, co-sonologist), so index i of
  // codes, names and pickers belong together.
  QList<QLineEdit*> codes, names;            // the person rows
  QList<QPushButton*> pickers;
};

// The widest texts the header's boxes are meant to show whole: a date, a control number (ten
// digits, wider than any hospital or admission number), a file number.
const QString kWidestDate = QStringLiteral("00/00/0000");
// Ten zeros, the length tenDigits gives a control number.
const QString kWidestControl = QStringLiteral("0000000000");
const QString kWidestFileNum = QStringLiteral("F-0000");

// The width a box needs to show `text` whole in its own font: the text, the box's frame and
// the margins inside it, and the cursor.
int boxWidthFor(const QLineEdit* box, const QString& text) {
  // The text's advance plus a frame on each side, the box's text margins and a fixed 6 pixels. For
  // example, a 60-pixel text with a 2-pixel frame and no margins gives 60 + 4 + 0 + 6 = 70.
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins m = box->textMargins();
  return QFontMetrics(box->font()).horizontalAdvance(text) + 2 * frame + m.left() + m.right() + 2 * 2 + 2;
}

int textWidth(const QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()); }

// Gives 0 for an empty list.
template <class W>
int widest(const QList<W*>& ws, const std::function<int(W*)>& width) {
  int w = 0;
  for (W* x : ws) w = std::max(w, width(x));
  return w;
}

// Only x and width change; y and height stay as designed, and a negative width is raised to 0.
void place(QWidget* w, int x, int width) { w->setGeometry(x, w->y(), std::max(0, width), w->height()); }

// A window narrower than the template's (the older forms are about 9600 twips wide) cannot
// show the header's captions at the window's font size side by side. There every box keeps
// its font and is as wide as the widest text it is meant to show; the captions (labels,
// option captions, the "..." buttons) are drawn only as much smaller as it takes for the
// columns to fit, and the room left goes to the boxes of names and the examination.
void fitHeader(HeaderParts& h, int windowWidth) {
  const int pad = ui::tw(120);  // at the window's edges and between the groups
  const int in = ui::tw(90);    // inside a group, before its first column and after its last
  const int sep = ui::tw(30);   // between a caption and its box
  // Everything whose font shrinks: labels, option buttons and the "..." buttons.
  QList<QWidget*> captions;
  for (auto* l : h.nameLabels + h.birthLabels + h.hospitalLabels[0] + h.hospitalLabels[1] + h.fileLabels) captions << l;
  for (auto* o : h.civilOptions + h.sexOptions) captions << o;
  for (auto* b : h.pickers) captions << b;
  captions << h.fileNumPicker;
  // The design fonts are kept so that each step scales from the design size, not from the previous
  // step's size.
  QHash<QWidget*, QFont> design;
  for (QWidget* c : captions) design.insert(c, c->font());
  const int pickerWidth = h.fileNumPicker->width();

  // Tries the scales 1.0, 0.975, 0.95 and so on, and lays out with the first one at which both
  // halves fit; the tries end at about 0.65.
  for (int step = 0;; ++step) {
    const double scale = 1.0 - 0.025 * step;
    for (QWidget* c : captions) {
      QFont f = design.value(c);
      f.setPointSizeF(f.pointSizeF() * scale);
      c->setFont(f);
    }
    // The picker buttons shrink with the captions.
    const int picker = int(pickerWidth * scale);
    auto option = [](QRadioButton* o) { return o->sizeHint().width(); };
    auto label = [](QLabel* l) { return textWidth(l); };

    // Left: the civil status, then the sex over the birth date and age.
    const int option1 = widest<QRadioButton>(h.civilOptions.mid(0, 3), option);
    const int option2 = widest<QRadioButton>(h.civilOptions.mid(3), option);
    const int civil = in + option1 + in + option2 + in;
    const int birthCaption = widest<QLabel>(h.birthLabels, label);
    const int birthBox = boxWidthFor(h.birthBoxes[0], kWidestDate);
    // The sex and birth groups share one width: the wider of a caption-and-date row and two option
    // columns with their inner gaps.
    const int sexAndBirth = std::max(in + birthCaption + sep + birthBox + in,
                                     in + widest<QRadioButton>(h.sexOptions, option) * 2 + in + in);
    const int left = civil + pad + sexAndBirth;

    // Right: the hospital information in two columns of captions and boxes.
    const int caption1 = widest<QLabel>(h.hospitalLabels[0], label);
    const int caption2 = widest<QLabel>(h.hospitalLabels[1], label);
    const int box1 = boxWidthFor(h.hospitalBoxes[0].last(), kWidestControl);
    const int fileNum = boxWidthFor(h.hospitalBoxes[1].last(), kWidestFileNum);
    // The second column must hold a date, or the file number with its picker beside it, whichever
    // is wider.
    const int box2 = std::max(boxWidthFor(h.hospitalBoxes[1].first(), kWidestDate), fileNum + sep + picker);
    const int right = in + caption1 + sep + box1 + in + caption2 + sep + box2 + in;

    // The spare width after three gaps and both halves. For example, a 700-pixel window with pad
    // 8, left 300 and right 350 leaves 700-8-300-8-350-8 = 26.
    const int room = windowWidth - pad - left - pad - right - pad;
    // At the last scale a negative room counts as 0, and the halves are laid out at their needed
    // widths even though they overrun the window.
    if (room < 0 && scale > 0.65) continue;  // else the best it can do
    // The left half takes half the spare room and the right half the rest: with room 26 and left
    // 300, leftWidth is 313, rightX is 329 and rightWidth is 363.
    const int leftWidth = left + std::max(0, room) / 2;
    const int rightX = pad + leftWidth + pad;
    const int rightWidth = windowWidth - pad - rightX;

    // The patient's name across the left half.
    place(h.name, pad, leftWidth);
    const int nameCaption = widest<QLabel>(h.nameLabels, label);
    for (QLabel* l : h.nameLabels) place(l, in, nameCaption);
    // The name boxes take all the width their caption leaves inside the group.
    for (QLineEdit* b : h.nameBoxes) place(b, in + nameCaption + sep, leftWidth - in - nameCaption - sep - in);

    // The civil group takes whatever the left half leaves beside the sex and birth groups.
    const int civilWidth = leftWidth - pad - sexAndBirth;
    place(h.civil, pad, civilWidth);
    for (int i = 0; i < h.civilOptions.size(); ++i)
      place(h.civilOptions[i], i < 3 ? in : in + option1 + in, i < 3 ? option1 : option2);
    const int sexX = pad + civilWidth + pad;
    place(h.sex, sexX, sexAndBirth);
    place(h.birth, sexX, sexAndBirth);
    // Two sex options share the group's width less three inner gaps.
    const int half = (sexAndBirth - 3 * in) / 2;
    for (int i = 0; i < h.sexOptions.size(); ++i) place(h.sexOptions[i], in + i * (half + in), half);
    for (QLabel* l : h.birthLabels) place(l, in, birthCaption);
    for (QLineEdit* b : h.birthBoxes) place(b, in + birthCaption + sep, sexAndBirth - in - birthCaption - sep - in);

    // The hospital information: what the right half has over goes to its boxes.
    place(h.hospital, rightX, rightWidth);
    // The right half's surplus is split between the two box columns, the odd pixel going to the
    // second: a surplus of 13 gives 6 and 7.
    const int extra = rightWidth - right;
    const int firstBox = box1 + extra / 2, secondBox = box2 + extra - extra / 2;
    const int column2 = in + caption1 + sep + firstBox + in;
    for (QLabel* l : h.hospitalLabels[0]) place(l, in, caption1);
    for (QLineEdit* b : h.hospitalBoxes[0]) place(b, in + caption1 + sep, firstBox);
    for (QLabel* l : h.hospitalLabels[1]) place(l, column2, caption2);
    for (QLineEdit* b : h.hospitalBoxes[1]) place(b, column2 + caption2 + sep, secondBox);
    QLineEdit* fileNumBox = h.hospitalBoxes[1].last();
    // The file-number box is narrowed so that the box, the gap and the picker together fill the
    // second column's width.
    place(fileNumBox, fileNumBox->x(), secondBox - sep - picker);
    place(h.fileNumPicker, fileNumBox->x() + fileNumBox->width() + sep, picker);

    // The file: the examination, then each person's code, picker and name.
    place(h.file, rightX, rightWidth);
    const int fileCaption = widest<QLabel>(h.fileLabels, label);
    const int boxX = in + fileCaption + sep;
    for (QLabel* l : h.fileLabels) place(l, in, fileCaption);
    // The test box stretches to the group's right edge.
    place(h.test, boxX, rightWidth - boxX - in);
    for (int i = 0; i < h.codes.size(); ++i) {
      // Each person's code box keeps its designed width; the name box takes the rest of the row.
      place(h.codes[i], boxX, h.codes[i]->width());
      place(h.pickers[i], boxX + h.codes[i]->width() + sep, picker);
      const int nameX = boxX + h.codes[i]->width() + sep + picker + sep;
      place(h.names[i], nameX, rightWidth - nameX - in);
    }
    // Stops after the first layout made, whether it fitted or came from the last scale.
    return;
  }
}

// Captions, units and headings of the result pages: grey cells with light-yellow text, unless
// the form gives a caption a look of its own.
void captionStyle(QLabel* l, bool centred, const CaptionLook& look) {
  // Without auto-fill the label would not paint its Window colour, and the grey cell would not
  // show.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, look.back);
  p.setColor(QPalette::WindowText, look.text);
  l->setPalette(p);
  // Every caption uses the same 9-point Verdana as the result boxes, whatever font the window has.
  l->setFont(QFont(QStringLiteral("Verdana"), 9));
  l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

// 42 gives "0000000042"; a number of more than ten digits is not cut.
QString tenDigits(qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

// Examples with first name "A", middle name "Bee" and last name "C": FirstLast gives "A C",
// FirstInitialLast gives "A B. C", and FirstInitialNoPointLast gives "A B C". An empty middle name
// gives "A  C" in the last two.
QString nameIn(NameFormat format, const QString& first, const QString& middle, const QString& last) {
  const QString m = middle.trimmed();
  switch (format) {
    case NameFormat::FirstLast: return first + QLatin1Char(' ') + last;
    case NameFormat::FirstInitialLast:
      return first + QLatin1Char(' ') + (m.isEmpty() ? QString() : m.left(1) + QLatin1Char('.')) + QLatin1Char(' ') + last;
    case NameFormat::FirstInitialNoPointLast:
      return first + QLatin1Char(' ') + m.left(1) + QLatin1Char(' ') + last;
  }
  // Reached only for a value outside the enum's named cases.
  return {};
}

// A check box's value as the results store it: 0 clear, 1 ticked, 2 greyed.
int boxValue(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
// Sets a check box from its stored value; only a greyed value makes the box three-state.
void setBoxValue(QCheckBox* c, int value) {
  // QCheckBox turns its three-state mode on itself when set partially checked.
  if (value == 2) {
    c->setCheckState(Qt::PartiallyChecked);
    return;
  }
  // Three-state is switched off for 0 and 1, so the user's clicks then move only between clear and
  // ticked.
  c->setTristate(false);
  c->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}

// A date picker that Tab leaves at once, as it leaves any box (not one date part at a time).
class DatePicker : public QDateTimeEdit {
 public:
  using QDateTimeEdit::QDateTimeEdit;

 protected:
  // Skips QDateTimeEdit's own handling, which steps through the date parts, and takes the plain
  // widget's move to the next control.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

const QString kAbandon = QStringLiteral("Abandon current entry?");
// runAction asks this when the sonologist code is empty; any answer but Yes stops the save.
const QString kNoRadiologist = QStringLiteral("Please fill up the entry for the RADIOLOGIST. ") +
                               QStringLiteral("Do you want to save the entry without a Radiologist?");
// eventFilter shows these hints in the status panel as the matching boxes take the focus.
const QString kHintPatients = QStringLiteral("Press F1 for List of Patients");
const QString kHintDoctors = QStringLiteral("Press F1 for List of Doctors.");
const QString kHintDate = QStringLiteral("Enter result date in 'mm/dd/yyyy' format.");

}  // namespace

// --- Clock ----------------------------------------------------------------------------------

void ResultForm::setClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }
// The single source of "now" for the pickers and the save's date of today.
QDateTime ResultForm::now() { return clockFn() ? clockFn()() : QDateTime::currentDateTime(); }

// --- Building the window --------------------------------------------------------------------

ResultForm::ResultForm(FormProfile profile, QWidget* parent) : ui::Dialog(parent), profile_(std::move(profile)) {
  // The swallower eats the mouse click that takes the focus from a picker holding no date (see
  // eventFilter).
  swallower_ = new ui::ClickSwallower(this);
  setObjectName(profile_.identity.className);
  setWindowTitle(profile_.identity.caption);
  // A fixed single frame gets a title bar but cannot be resized; any other frame gets no frame at
  // all.
  if (profile_.identity.frame == WindowFrame::FixedSingle)
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  else
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // no title bar: the grey band stands in for it
  // The window's size comes only from the profile, converted from twips; nothing inside it
  // resizes.
  setFixedSize(ui::tw(profile_.identity.sizeTwips.width()), ui::tw(profile_.identity.sizeTwips.height()));
  setEscapeCloses(true);  // "&Close" is the cancel button
  // The window's base font is 8-point; result boxes and captions get their own 9-point font in
  // buildPages.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  // A grey band 435 twips tall across the window's top, with the icon and the title drawn on it.
  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("Shape2"));
  band->setGeometry(0, 0, width(), ui::tw(435));
  band->setAutoFillBackground(true);
  QPalette bp = band->palette();
  bp.setColor(QPalette::Window, QColor(128, 128, 128));
  band->setPalette(bp);
  auto* icon = new QLabel(band);
  icon->setObjectName(QStringLiteral("Image1"));
  icon->setGeometry(ui::tw(60), 0, ui::tw(480), ui::tw(435));
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(ui::tw(360), ui::tw(360)));
  Label5_0 = ui::label(band, QStringLiteral("Result Entry"), ui::twips(600, 60, 4000, 315), QStringLiteral("Label5_0"));
  QFont bf(QStringLiteral("Arial"));
  bf.setPointSizeF(11.25);
  bf.setBold(true);
  Label5_0->setFont(bf);
  QPalette lp = Label5_0->palette();
  lp.setColor(QPalette::WindowText, Qt::white);
  Label5_0->setPalette(lp);

  // The order matters. buildPages stacks the tab control under fraName, which buildHeader made.
  // nameControls needs the editors and buttons, wireKeys the filled txtResult, setTabChain named_,
  // and resetToDesign everything.
  buildHeader();
  buildPages();
  buildButtons();
  nameControls();
  wireKeys();
  setTabChain();
  resetToDesign();
}

// Every child widget has this window as its Qt parent, so the default destructor frees them all.
ResultForm::~ResultForm() = default;

// Places everything at its designed twip positions, and rearranges it with fitHeader when the
// profile's window is narrower than the default.
void ResultForm::buildHeader() {
  HeaderParts h;
  // Left half: the patient.
  fraName =
      ui::frame(this, QStringLiteral("Frame1_0"), QStringLiteral("Patient's Name"), ui::twips(120, 500, 5550, 1320));
  // The labels are listed in the same order as nameBoxes, row by row.
  h.nameLabels = {ui::label(fraName, QStringLiteral("Last Name "), ui::twips(120, 270, 1200, 285)),
                  ui::label(fraName, QStringLiteral("First Name  "), ui::twips(120, 600, 1200, 285)),
                  ui::label(fraName, QStringLiteral("Middle Name "), ui::twips(120, 930, 1200, 285))};
  txtSname = ui::lineBox(fraName, QStringLiteral("txtSname"), ui::twips(1380, 240, 4000, 315), false);
  txtFname = ui::lineBox(fraName, QStringLiteral("txtFname"), ui::twips(1380, 570, 4000, 315), true);
  txtMname = ui::lineBox(fraName, QStringLiteral("txtMname"), ui::twips(1380, 900, 4000, 315), true);
  h.nameBoxes = {txtSname, txtFname, txtMname};

  fraCivil =
      ui::frame(this, QStringLiteral("Frame3_0"), QStringLiteral("Civil Status"), ui::twips(120, 1900, 3300, 1040));
  const QStringList civil{QStringLiteral("Child"),     QStringLiteral("Single"),    QStringLiteral("Married"),
                          QStringLiteral("Widow/er"),  QStringLiteral("Separated"), QStringLiteral("Divorced")};
  for (int i = 0; i < civil.size(); ++i) {
    auto* o = new QRadioButton(civil[i], fraCivil);
    o->setObjectName(QStringLiteral("optCivil_%1").arg(i));
    // Options 0 to 2 stand at x 120 and options 3 to 5 at x 1700, each row 255 twips below the one
    // before.
    o->setGeometry(ui::twips(i < 3 ? 120 : 1700, 240 + (i % 3) * 255, 1500, 255));
    optCivil << o;
  }
  // The civil and sex options are set only from the request row; the disabled groups keep them out
  // of the user's reach.
  fraCivil->setEnabled(false);

  fraSex = ui::frame(this, QStringLiteral("Frame1_3"), QStringLiteral("Sex"), ui::twips(3540, 1900, 2130, 560));
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(i == 0 ? QStringLiteral("Male") : QStringLiteral("Female"), fraSex);
    o->setObjectName(QStringLiteral("optSex_%1").arg(i));
    o->setGeometry(ui::twips(120 + i * 1000, 240, 950, 255));
    optSex << o;
  }
  fraSex->setEnabled(false);

  auto* birth = ui::frame(this, QStringLiteral("Frame1_2"), QString(), ui::twips(3540, 2460, 2130, 760));
  h.birthLabels = {ui::label(birth, QStringLiteral("Birth Date"), ui::twips(90, 90, 900, 285)),
                   ui::label(birth, QStringLiteral("Age"), ui::twips(90, 420, 900, 285))};
  txtBirth = ui::lineBox(birth, QStringLiteral("txtBirth"), ui::twips(960, 60, 1100, 300), true);
  txtAge = ui::lineBox(birth, QStringLiteral("txtAge"), ui::twips(960, 390, 1100, 300), true);
  h.birthBoxes = {txtBirth, txtAge};

  // Right half: the hospital information and the file.
  fraHospital = ui::frame(this, QStringLiteral("Frame1_4"), QStringLiteral("Hospital Information"),
                          ui::twips(5790, 500, 5490, 1440));
  auto pair = [&](const QString& caption, const QString& name, int col, int row, bool locked) {
    // Column 0 starts at x 90 and column 1 at x 2640, rows 285 twips apart from y 240. The file
    // number (column 1, row 3) has its caption at (2640, 1095) and its box at x 4050.
    const int x = col == 0 ? 90 : 2640, y = 240 + row * 285;
    h.hospitalLabels[col] << ui::label(fraHospital, caption, ui::twips(x, y, col == 0 ? 1250 : 1400, 285));
    auto* box = ui::lineBox(fraHospital, name, ui::twips(x + (col == 0 ? 1260 : 1410), y, col == 0 ? 1250 : 1080, 285),
                            locked);
    h.hospitalBoxes[col] << box;
    return box;
  };
  // The order of these calls fixes the order of each column's lists. fitHeader sizes column 0 by
  // its last box (the control number) and column 1 by its first and last boxes.
  txtHospNo = pair(QStringLiteral("Hospital No."), QStringLiteral("txtHospNo"), 0, 0, true);
  txtAdmNo = pair(QStringLiteral("Admission No."), QStringLiteral("txtAdmNo"), 0, 1, true);
  txtAdmDate = pair(QStringLiteral("Admission Date"), QStringLiteral("txtAdmDate"), 0, 2, true);
  txtControlNum = pair(QStringLiteral("Control No."), QStringLiteral("txtControlNum"), 0, 3, true);
  txtRoomNo = pair(QStringLiteral("Room No."), QStringLiteral("txtRoomNo"), 1, 0, true);
  txtTransNo = pair(QStringLiteral("Transaction No."), QStringLiteral("txtTransNo"), 1, 1, true);
  txtTransDate = pair(QStringLiteral("Transaction Date"), QStringLiteral("txtTransDate"), 1, 2, true);
  txtXrayNo = pair(QStringLiteral("File No."), QStringLiteral("txtXrayNo"), 1, 3, false);
  // A file number is at most 10 characters.
  txtXrayNo->setMaxLength(10);
  // Wide enough for a file number such as "F-1001" in its bold font, the "..." beside it.
  txtXrayNo->resize(ui::tw(860), txtXrayNo->height());
  QFont xf = txtXrayNo->font();
  xf.setPointSizeF(9.75);
  xf.setBold(true);
  txtXrayNo->setFont(xf);
  QPalette xp = txtXrayNo->palette();
  xp.setColor(QPalette::Base, QColor(255, 255, 192));
  xp.setColor(QPalette::Text, Qt::black);
  txtXrayNo->setPalette(xp);
  cmdFileNum =
      ui::button(fraHospital, QStringLiteral("cmdFileNum"), QStringLiteral("..."), ui::twips(5010, 1095, 330, 285));
  h.fileNumPicker = cmdFileNum;

  fraFile = ui::frame(this, QStringLiteral("Frame1_5"), QStringLiteral("File"), ui::twips(5790, 2000, 5490, 1620));
  h.fileLabels << ui::label(fraFile, QStringLiteral("Test Taken"), ui::twips(90, 240, 1250, 285));
  txtTest = ui::lineBox(fraFile, QStringLiteral("txtTest"), ui::twips(1350, 240, 4020, 285), false);
  h.test = txtTest;
  auto person = [&](const QString& caption, const QString& code, const QString& pick, const QString& name, int row,
                    QLineEdit*& codeBox, QPushButton*& picker, QLineEdit*& nameBox) {
    // Person rows are 330 twips apart, from y 570.
    const int y = 570 + row * 330;
    h.fileLabels << ui::label(fraFile, caption, ui::twips(90, y, 1250, 285));
    codeBox = ui::lineBox(fraFile, code, ui::twips(1350, y, 900, 285), false);
    picker = ui::button(fraFile, pick, QStringLiteral("..."), ui::twips(2280, y, 330, 285));
    nameBox = ui::lineBox(fraFile, name, ui::twips(2640, y, 2730, 285), true);
    h.codes << codeBox;
    h.pickers << picker;
    h.names << nameBox;
  };
  person(QStringLiteral("Req. Physician"), QStringLiteral("txtDoctorID"), QStringLiteral("cmdDoctor"),
         QStringLiteral("txtDoctor"), 0, txtDoctorID, cmdDoctor, txtDoctor);
  person(QStringLiteral("Sonologist"), QStringLiteral("txtRadioID"), QStringLiteral("cmdRadio"), QStringLiteral("txtRadio"),
         1, txtRadioID, cmdRadio, txtRadio);
  // The co-sonologist's caption comes from the profile.
  person(profile_.coSonologistLabel, QStringLiteral("txtRadioID2"), QStringLiteral("cmdRadio2"),
         QStringLiteral("txtRadio2"), 2, txtRadioID2, cmdRadio2, txtRadio2);

  h.name = fraName;
  h.civil = fraCivil;
  h.civilOptions = optCivil;
  h.sex = fraSex;
  h.sexOptions = optSex;
  h.birth = birth;
  h.hospital = fraHospital;
  h.file = fraFile;
  // fitHeader runs only when the profile's width is less than a default Identity's width.
  if (profile_.identity.sizeTwips.width() < Identity().sizeTwips.width()) fitHeader(h, width());

  // The patient's address and telephone, held for the window and never shown.
  txtAddress = ui::lineBox(this, QStringLiteral("txtAddress"), ui::twips(3000, 3660, 6000, 285), true);
  txtTelNum = ui::lineBox(this, QStringLiteral("txtTelNum"), ui::twips(9100, 3660, 2000, 285), true);
  txtAddress->setEnabled(false);
  txtTelNum->setEnabled(false);
  txtAddress->hide();
  txtTelNum->hide();
}

// Lays out the tab control, one page per profile page, the editors, the two dates and every result
// box with its captions.
void ResultForm::buildPages() {
  const QSize size = profile_.identity.sizeTwips;
  // The default place starts below the header at 3720 twips and leaves 840 twips at the bottom for
  // the buttons and status bar: an 11400 by 9000 window gives QRect(120, 3720, 11160, 4440).
  const QRect place = profile_.tabPlace.isEmpty() ? QRect(120, 3720, size.width() - 240, size.height() - 3720 - 840)
                                                  : profile_.tabPlace;
  tabResult = new QTabWidget(this);
  tabResult->setObjectName(QStringLiteral("tabResult"));
  tabResult->setGeometry(ui::twips(place));
  // A tab control placed higher than the header's bottom lies under the header's groups:
  // what it would cover there is the empty end of its row of tabs, and the header's boxes
  // stay in reach of the mouse.
  tabResult->stackUnder(fraName);

  const QFont resultFont(QStringLiteral("Verdana"), 9);
  for (int p = 0; p < profile_.pages.size(); ++p) {
    const Page& page = profile_.pages[p];
    // addTab makes the tab control the page's parent.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tabPage_%1").arg(p));
    tabResult->addTab(w, page.caption);
    pages_ << w;
    // Pages of fields get no editor.
    if (page.content == PageContent::Fields) continue;
    auto* editor = new OstrelTextbox(w);
    // The editor fills its page, unless the page gives it a place of its own.
    if (page.editorPlace.isEmpty()) {
      auto* lay = new QVBoxLayout(w);
      lay->setContentsMargins(0, 0, 0, 0);
      lay->addWidget(editor);
    } else {
      editor->setGeometry(ui::twips(page.editorPlace));  // beside the fields of its page
    }
    if (page.content == PageContent::Diagnosis) {
      editor->setObjectName(QStringLiteral("rtfDiagnosis"));
      rtfDiagnosis = editor;
    } else {
      // Any page that holds neither fields nor the interpretation holds the remarks, under the
      // name the profile gives.
      editor->setObjectName(profile_.remarksName);
      rtfRemarks = editor;
    }
  }
  if (!rtfDiagnosis) {  // a profile without an interpretation page still has its editor
    rtfDiagnosis = new OstrelTextbox(this);
    rtfDiagnosis->setObjectName(QStringLiteral("rtfDiagnosis"));
    rtfDiagnosis->hide();
  }
  // Rows of tab buttons are built only when the profile sets a row size and has more pages than
  // one row holds.
  if (profile_.tabsPerRow > 0 && profile_.pages.size() > profile_.tabsPerRow) buildTabRows(place);

  // The two dates stand on the first page, in the row of the tab captions.
  QWidget* first = pages_.value(0, this);
  // The dates are placed from the tab place's width in twips, counting back from its right edge.
  const int right = place.width();
  ui::label(first, QStringLiteral("Result Date :"), ui::twips(right - 6100, 45, 1100, 285));
  dtpResultDate = new DatePicker(first);
  dtpResultDate->setObjectName(QStringLiteral("dtpResultDate"));
  dtpResultDate->setGeometry(ui::twips(right - 4980, 15, 1500, 315));
  ui::label(first, QStringLiteral("Exam Date :"), ui::twips(right - 3300, 45, 1050, 285));
  dtpExamDate = new DatePicker(first);
  dtpExamDate->setObjectName(QStringLiteral("dtpExamDate"));
  dtpExamDate->setGeometry(ui::twips(right - 2230, 15, 1500, 315));
  for (QDateTimeEdit* d : {dtpResultDate, dtpExamDate}) {
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    d->setTimeSpec(Qt::LocalTime);
  }

  // The arrays are sized from the profile's counts. An index with no field keeps a null slot,
  // which every loop over these arrays skips.
  txtResult.resize(profile_.textCount());
  cboResult.resize(profile_.comboCount());
  chkResults.resize(profile_.checkCount());
  // A field's index must lie below its array's count: the switch below writes to that slot with
  // operator[].
  for (const ResultField& f : profile_.fields) {
    QWidget* page = pages_.value(f.page, this);
    const QRect box = ui::twips(f.place);
    // A hidden box shows nothing of itself, not even its captions.
    if (!f.hidden && !f.label.isEmpty() && f.box != BoxKind::Check) {
      QLabel* l = ui::label(
          page, f.label, QRect(box.x() - ui::tw(60 + f.labelWidth), box.y(), ui::tw(f.labelWidth), box.height()));
      captionStyle(l, false, f.look);
    }
    if (!f.hidden && !f.unit.isEmpty()) {
      // The unit stands 45 twips after the box's right edge and is as tall as the box.
      QLabel* u = ui::label(page, f.unit, QRect(box.right() + ui::tw(45), box.y(), ui::tw(f.unitWidth), box.height()));
      captionStyle(u, false, f.look);
    }
    // The box itself, named after its array and index, on its page in the result font.
    auto settle = [&](QWidget* w, const char* array) {
      // Named after the array and the index, for example "txtResult_3".
      w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(f.index));
      w->setGeometry(box);
      w->setFont(resultFont);
      if (f.hidden) {
        w->hide();
        // NoFocus also keeps a hidden box out of setTabChain's stops, which pass over NoFocus
        // widgets.
        w->setFocusPolicy(Qt::NoFocus);
      }
      return w;
    };
    switch (f.box) {
      case BoxKind::Line: txtResult[f.index] = settle(new QLineEdit(page), "txtResult"); break;
      case BoxKind::MultiLine: {
        auto* e = new QPlainTextEdit(page);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab leaves the multi-line box instead of inserting a tab character.
        e->setTabChangesFocus(true);
        txtResult[f.index] = settle(e, "txtResult");
        break;
      }
      case BoxKind::Combo: cboResult[f.index] = static_cast<QComboBox*>(settle(new QComboBox(page), "cboResult")); break;
      case BoxKind::Check:
        chkResults[f.index] = static_cast<QCheckBox*>(settle(new QCheckBox(f.label, page), "chkResults"));
        break;
    }
  }
  // Free-standing headings and captions, each on its page, or on the window when the page index
  // has no page.
  for (const PageText& t : profile_.texts) {
    QLabel* l = ui::label(pages_.value(t.page, this), t.text, ui::twips(t.place));
    captionStyle(l, t.centred, t.look);
  }
}

// Tabs in rows (three to a row, say): a row of tab buttons over the pages, whose own tab bar
// then stays hidden. A tab's caption keeps its access key.
void ResultForm::buildTabRows(const QRect& place) {
  // rows is the ceiling of count / perRow: 7 pages, 3 to a row, give 3 rows, each button a third
  // of the width.
  const int perRow = profile_.tabsPerRow;
  const int count = int(profile_.pages.size());
  const int rows = (count + perRow - 1) / perRow;
  constexpr int kRowHeight = 330;
  const int width = place.width() / perRow;
  auto* group = new QButtonGroup(this);  // one tab down at a time
  group->setExclusive(true);
  for (int i = 0; i < count; ++i) {
    // Button i stands in column i % perRow of row i / perRow.
    QPushButton* b = ui::button(this, QStringLiteral("tabResult_tab_%1").arg(i), profile_.pages[i].caption,
                                ui::twips(place.x() + (i % perRow) * width, place.y() + (i / perRow) * kRowHeight,
                                          width, kRowHeight));
    b->setCheckable(true);
    group->addButton(b, i);
    // A click selects its page, and currentChanged below ticks the button of any page chosen
    // another way, so both stay in step.
    connect(b, &QPushButton::clicked, this, [this, i] { tabResult->setCurrentIndex(i); });
    tabButtons_ << b;
  }
  connect(tabResult, &QTabWidget::currentChanged, this, [this](int i) {
    if (i >= 0 && i < tabButtons_.size()) tabButtons_[i]->setChecked(true);
  });
  // Ticks the button of the page shown at build time, page 0 when none is current.
  tabButtons_[std::max(0, tabResult->currentIndex())]->setChecked(true);
  tabResult->tabBar()->hide();
  // The tab control moves down below the rows of buttons and loses their height (330 twips per
  // row).
  tabResult->setGeometry(
      ui::twips(place.x(), place.y() + rows * kRowHeight, place.width(), place.height() - rows * kRowHeight));
}

// The buttons stand 780 twips above the window's bottom; the five on the right are 1200 twips
// apart, ending 120 twips from the right edge.
void ResultForm::buildButtons() {
  const QSize size = profile_.identity.sizeTwips;
  const int y = size.height() - 780;
  cmdFilms = ui::button(this, QStringLiteral("cmdFilms"),
                        profile_.filmsAccessKey ? QStringLiteral("&Films Used") : QStringLiteral("Films Used"),
                        ui::twips(120, y, 1140, 375));
  cmdCoded = ui::button(this, QStringLiteral("cmdCoded"), QStringLiteral("C&oded"), ui::twips(1320, y, 1140, 375));
  const int right = size.width() - 120;
  cmdSaveVerify = ui::button(this, QStringLiteral("cmdSaveVerify"), QStringLiteral("Save/&Verify"),
                             ui::twips(right - 5940, y, 1140, 375));
  cmdPrintVerify = ui::button(this, QStringLiteral("cmdPrintVerify"), QStringLiteral("Print/Verif&y"),
                              ui::twips(right - 4740, y, 1140, 375));
  cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"), ui::twips(right - 3540, y, 1140, 375));
  cmdPrint = ui::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Save/&Print"),
                        ui::twips(right - 2340, y, 1140, 375));
  cmdCancel =
      ui::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"), ui::twips(right - 1140, y, 1140, 375));

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  // The status bar takes the bottom 330 twips, below the buttons.
  StatusBar1->setGeometry(0, height() - ui::tw(330), width(), ui::tw(330));
  statusPanel_ = new QLabel(StatusBar1);
  statusPanel_->setObjectName(QStringLiteral("StatusBar1_Panel1"));
  StatusBar1->addWidget(statusPanel_, 1);

  connect(cmdSave, &QPushButton::clicked, this, [this] { runAction(Action::Save); });
  connect(cmdSaveVerify, &QPushButton::clicked, this, [this] { runAction(Action::SaveVerify); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { runAction(Action::SavePrint); });
  connect(cmdPrintVerify, &QPushButton::clicked, this, [this] { runAction(Action::PrintVerify); });
  // Close goes through unload, and so through queryUnload's question.
  connect(cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
  // Pickers run inside guarded, so a database error becomes a message instead of leaving the click
  // handler.
  connect(cmdFilms, &QPushButton::clicked, this, [this] { guarded([this] { filmsUsed(); }); });
  connect(cmdFileNum, &QPushButton::clicked, this, [this] { guarded([this] { fileNumberList(); }); });
  connect(cmdDoctor, &QPushButton::clicked, this, [this] { guarded([this] { pickDoctor(); }); });
  connect(cmdRadio, &QPushButton::clicked, this, [this] { guarded([this] { pickSonologist(); }); });
  connect(cmdRadio2, &QPushButton::clicked, this, [this] { guarded([this] { pickCoSonologist(); }); });
}

void ResultForm::wireKeys() {
  // Every typed apostrophe arrives as a backtick, in every box of the window.
  if (profile_.typedApostropheToBacktick) {
    // Runs after the pages are built, so the result boxes are among the children found.
    for (QWidget* w : findChildren<QWidget*>())
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) ui::apostropheToBacktick(w);
  }

  // Each handler returns true for a key it handled, so the box does not also receive it.
  ui::onKey(txtSname, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    guarded([this] { requestSearch(); });
    return true;
  });
  // Enter in the file number checks it, or opens the list when the box is empty.
  ui::onKey(txtXrayNo, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    guarded([this] { fileNumberCheck(); });
    return true;
  });
  ui::onKey(txtDoctorID, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) focusIfVisible(txtRadioID);
    else if (e->key() == Qt::Key_F1) cmdDoctor->click();
    else return false;
    return true;
  });
  ui::onKey(txtDoctor, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) focusIfVisible(txtRadio);
    else if (e->key() == Qt::Key_F1) cmdDoctor->click();
    else if (e->key() == Qt::Key_Delete) txtDoctor->clear();
    else return false;
    return true;
  });
  // Enter and F1 both open the sonologist picker.
  ui::onKey(txtRadioID, [this](QKeyEvent* e) {
    if (!ui::isEnter(e) && e->key() != Qt::Key_F1) return false;
    cmdRadio->click();
    return true;
  });
  ui::onKey(txtRadio, [this](QKeyEvent* e) {
    // focusControl passes the focus on along the chain when the first result box cannot take it.
    if (ui::isEnter(e)) focusControl(control(ControlRef::text(0)));
    else if (e->key() == Qt::Key_F1) cmdRadio->click();
    else if (e->key() == Qt::Key_Delete) txtRadio->clear();
    else return false;
    return true;
  });
  ui::onKey(txtRadioID2, [this](QKeyEvent* e) {
    // Enter opens the picker and then moves to the first result box, whether or not a reader was
    // chosen.
    if (ui::isEnter(e)) {
      cmdRadio2->click();
      focusControl(control(ControlRef::text(0)));
    } else if (e->key() == Qt::Key_F1) {
      cmdRadio2->click();
    } else {
      return false;
    }
    return true;
  });
  ui::onKey(txtRadio2, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) cmdRadio2->click();
    else if (e->key() == Qt::Key_Delete) txtRadio2->clear();
    else return false;
    return true;
  });
  ui::onKey(dtpResultDate, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    // A result date that is not a date keeps the focus, and dateHolds has said why.
    if (!dateHolds(dtpResultDate)) return true;
    focusControl(control(ControlRef::text(0)));
    return true;
  });
  for (int i = 0; i < txtResult.size(); ++i) {
    if (!txtResult[i]) continue;
    // resultEnter clears `consumed` when the box keeps the Enter as a new line.
    ui::onKey(txtResult[i], [this, i](QKeyEvent* e) {
      if (!ui::isEnter(e)) return false;
      bool consumed = true;
      resultEnter(i, consumed);
      return consumed;
    });
  }
  // These widgets get focus hints, and the two pickers the date check, through eventFilter.
  for (QWidget* w : {static_cast<QWidget*>(txtSname), static_cast<QWidget*>(txtDoctorID),
                     static_cast<QWidget*>(txtRadioID), static_cast<QWidget*>(txtRadioID2),
                     static_cast<QWidget*>(dtpResultDate), static_cast<QWidget*>(dtpExamDate)})
    w->installEventFilter(this);
}

// named_ maps object names to widgets so that the profile's Named references find them; control()
// gives null for a name not listed here.
void ResultForm::nameControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtSname,  txtFname,    txtMname,     txtBirth,      txtAge,         txtHospNo,   txtAdmNo,      txtAdmDate,
           txtRoomNo, txtTransNo,  txtTransDate, txtControlNum, txtXrayNo,      cmdFileNum,  txtTest,       txtDoctorID,
           cmdDoctor, txtDoctor,   txtRadioID,   cmdRadio,      txtRadio,       txtRadioID2, cmdRadio2,     txtRadio2,
           txtAddress, txtTelNum,  tabResult,    dtpResultDate, dtpExamDate,    rtfDiagnosis, cmdFilms,     cmdCoded,
           cmdSaveVerify, cmdPrintVerify, cmdSave, cmdPrint,    cmdCancel})
    named_.insert(w->objectName(), w);
  for (QRadioButton* o : optSex) named_.insert(o->objectName(), o);
  for (QRadioButton* o : optCivil) named_.insert(o->objectName(), o);
  if (rtfRemarks) named_.insert(rtfRemarks->objectName(), rtfRemarks);
}

// The header's chain (doctor, sonologist, co-sonologist, the two dates), the result controls,
// the editors, the buttons, then the last name, the file number and the test.
QVector<QWidget*> ResultForm::templateChain() const {
  // The chain wraps around: after the test box, Tab returns to the doctor code.
  QVector<QWidget*> chain{txtDoctorID, txtRadioID, txtRadioID2, dtpResultDate, dtpExamDate};
  for (const ControlRef& r : profile_.resultTabOrder())
    if (QWidget* w = control(r)) chain << w;
  if (rtfRemarks) chain << rtfRemarks;
  chain << rtfDiagnosis << cmdFilms << cmdCoded << cmdSaveVerify << cmdPrintVerify << cmdSave << cmdPrint << cmdCancel
        << txtSname << txtXrayNo << txtTest;
  return chain;
}

// Builds chain_, the order Tab and Enter follow, with each control only once.
void ResultForm::setTabChain() {
  chain_.clear();
  auto add = [this](QWidget* w) {
    if (w && !chain_.contains(w)) chain_ << w;
  };
  if (profile_.tabChain.isEmpty()) {
    for (QWidget* w : templateChain()) add(w);
  } else {
    // Controls the profile's chain names explicitly are left out when Rest expands. With {text 2,
    // Rest, Named "cmdSave"}, the chain is box 2, then the template chain without box 2 and
    // cmdSave, then cmdSave.
    QSet<QWidget*> named;
    for (const ControlRef& r : profile_.tabChain)
      if (QWidget* w = control(r)) named.insert(w);
    for (const ControlRef& r : profile_.tabChain) {
      if (r.kind != ControlKind::Rest) {
        add(control(r));
        continue;
      }
      for (QWidget* w : templateChain())
        if (!named.contains(w)) add(w);
    }
  }

  // Tab stops are the chain's controls; every other control is reached by the mouse only
  // (the "..." buttons, the locked boxes). A hidden field takes no focus at all.
  const QSet<QWidget*> inChain(chain_.begin(), chain_.end());
  // Widgets with no focus at all, hidden fields among them, are left untouched, so they never
  // become tab stops.
  auto stop = [&](QWidget* w, bool tab) {
    if (!w || w->focusPolicy() == Qt::NoFocus) return;
    if (tab) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
    else w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
  };
  for (QWidget* w : named_) stop(w, inChain.contains(w));
  for (QWidget* w : txtResult) stop(w, inChain.contains(w));
  for (QComboBox* w : cboResult) stop(w, inChain.contains(w));
  for (QCheckBox* w : chkResults) stop(w, inChain.contains(w));
  // The tab bar is a stop only when tabResult is in the chain and there are no tab buttons
  // standing in for it.
  stop(tabResult->tabBar(), inChain.contains(tabResult) && tabButtons_.isEmpty());
  for (QPushButton* b : tabButtons_) stop(b, inChain.contains(tabResult));
  // Qt's own order follows the chain too, for a focus that starts outside it.
  for (int i = 1; i < chain_.size(); ++i) setTabOrder(chain_[i - 1], chain_[i]);
}

// --- Controls by reference ------------------------------------------------------------------

QWidget* ResultForm::control(const ControlRef& ref) const {
  // Gives null for an index with no control or a name not in named_, and callers must check for
  // it.
  switch (ref.kind) {
    case ControlKind::Text: return txtResult.value(ref.index, nullptr);
    case ControlKind::Combo: return cboResult.value(ref.index, nullptr);
    case ControlKind::Check: return chkResults.value(ref.index, nullptr);
    case ControlKind::Diagnosis: return rtfDiagnosis;
    case ControlKind::Remarks: return rtfRemarks;
    case ControlKind::Named: return named_.value(ref.name, nullptr);
    // The check string stands for every check box at once, not for one control.
    case ControlKind::CheckString:
    case ControlKind::Rest: return nullptr;
  }
  return nullptr;
}

// Gives -1 for controls outside the pages: the header, the buttons and the dates when no page
// exists.
int ResultForm::pageOf(const QWidget* w) const {
  for (int p = 0; p < pages_.size(); ++p)
    if (pages_[p]->isAncestorOf(w)) return p;
  return -1;
}

// Reads either kind of result text box; a null slot gives an empty string.
QString ResultForm::resultText(int i) const {
  QWidget* w = txtResult.value(i, nullptr);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
  return {};
}

void ResultForm::setResultText(int i, const QString& text) {
  QWidget* w = txtResult.value(i, nullptr);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(text);
}

QString ResultForm::statusHint() const { return statusPanel_->text(); }

QString ResultForm::resultValue(const ControlRef& ref) const {
  switch (ref.kind) {
    case ControlKind::Text: {
      QString t = resultText(ref.index);
      // When the profile asks for it, apostrophes in a result text are saved as backticks.
      return profile_.save.backtickResultValues ? ui::apostrophesToBackticks(t) : t;
    }
    // A list saves its position as text: the third item gives "2", no selection "-1".
    case ControlKind::Combo: return QString::number(cboResult[ref.index]->currentIndex());
    case ControlKind::Check: return QString::number(boxValue(chkResults[ref.index]));
    case ControlKind::CheckString: {
      QStringList states;
      // A null slot writes 0, so part i always belongs to box i: three boxes, ticked, clear and
      // greyed, give "1|0|2".
      for (QCheckBox* c : chkResults) states << QString::number(c ? boxValue(c) : 0);
      return states.join(QLatin1Char('|'));
    }
    case ControlKind::Diagnosis: return rtfDiagnosis->MainText();
    case ControlKind::Remarks: return rtfRemarks ? rtfRemarks->MainText() : QString();
    case ControlKind::Named:
    case ControlKind::Rest: break;  // tab stops, not result values
  }
  return {};
}

// Writes one column of a saved row into its control, the reverse of resultValue.
void ResultForm::setResultValue(const ControlRef& ref, const db::Field& value) {
  switch (ref.kind) {
    case ControlKind::Text: setResultText(ref.index, value.text()); break;
    case ControlKind::Combo: {
      // An empty column selects the first item; a position the list no longer has, none.
      QComboBox* c = cboResult[ref.index];
      const int i = value.text().trimmed().isEmpty() ? 0 : int(value.toInt());
      // A position the list does not have selects nothing: "4" in a 3-item list gives -1.
      c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
      break;
    }
    case ControlKind::Check:
      // Values outside 0..2 are clamped: -1 reads as clear and 5 as greyed.
      setBoxValue(chkResults[ref.index], int(std::clamp<qint64>(value.toInt(), 0, 2)));
      break;
    case ControlKind::CheckString: {
      const QString text = value.text();
      const QStringList states = text.split(QLatin1Char('|'));
      // A missing or non-numeric part reads as 0, so in this reading every box is set.
      if (profile_.save.checkRead == CheckRead::Clamped) {
        for (int i = 0; i < chkResults.size(); ++i)
          if (chkResults[i]) setBoxValue(chkResults[i], qBound(0, states.value(i).toInt(), 2));
        break;
      }
      // Each box takes the number its part begins with, rounded; a part that is not there or
      // holds no state of a check box leaves the box as it is.
      if (text.isEmpty()) break;
      for (int i = 0; i < chkResults.size() && i < states.size(); ++i) {
        bool overflow = false;
        const double state = conv::roundHalfEven(conv::leadingNumber(states[i], &overflow));
        // Null slots are skipped, and so are parts such as "3" or "-1" that are no check-box
        // state.
        if (chkResults[i] && !overflow && (state == 0 || state == 1 || state == 2))
          setBoxValue(chkResults[i], int(state));
      }
      break;
    }
    case ControlKind::Diagnosis: rtfDiagnosis->setMainText(value.text()); break;
    case ControlKind::Remarks:
      if (rtfRemarks) rtfRemarks->setMainText(value.text());
      break;
    case ControlKind::Named:
    case ControlKind::Rest: break;  // tab stops, not result values
  }
}

// --- Opening --------------------------------------------------------------------------------

void ResultForm::setResultRequestNum(const QString& requestNum) {
  // formLoad reads the number back from the same place: the global or the member, as the profile
  // chooses.
  if (profile_.requestNumInGlobal) Globals::gstrResultRequestNum = requestNum;
  else ResultRequestNum = requestNum;
}

// The window as designed: every opening starts from it.
void ResultForm::resetToDesign() {
  // The window is a single instance reused on each opening, so every box, list, check box and
  // editor returns to its design state.
  for (QLineEdit* e : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHospNo, txtAdmNo, txtAdmDate, txtRoomNo,
                       txtTransNo, txtTransDate, txtControlNum, txtXrayNo, txtTest, txtDoctorID, txtDoctor, txtRadioID,
                       txtRadio, txtRadioID2, txtRadio2, txtAddress, txtTelNum})
    e->clear();
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  // clear() drops the items too; formLoad refills them afterwards.
  for (QComboBox* c : cboResult)
    if (c) c->clear();
  for (QCheckBox* c : chkResults)
    if (c) setBoxValue(c, 0);
  rtfDiagnosis->setMainText({});
  if (rtfRemarks) rtfRemarks->setMainText({});
  // The defaults are "Male" and "Single".
  optSex[0]->setChecked(true);
  optCivil[1]->setChecked(true);
  txtSname->setReadOnly(false);
  for (QPushButton* b : {cmdSave, cmdSaveVerify, cmdPrint, cmdPrintVerify}) b->setEnabled(false);
  cmdCoded->setEnabled(true);
  cmdFilms->setEnabled(true);
  tabResult->setCurrentIndex(0);
  statusPanel_->clear();
  // The save buttons stay off until a request loads.
  requestLoaded_ = false;
}

// Resets first, places the window, sets the dates and the preset sonologist, fills the code lists
// and, given a request number, loads the request and its saved result.
void ResultForm::formLoad() {
  resetToDesign();
  const QPoint place = profile_.identity.placeTwips;
  // A negative coordinate leaves the window where it is.
  if (place.x() >= 0 && place.y() >= 0) {
    const QPoint origin = screen() ? screen()->geometry().topLeft() : QPoint();
    move(origin + QPoint(ui::tw(place.x()), ui::tw(place.y())));
  }
  openedFormType_ = Globals::gstrFormType;
  dtpResultDate->setDateTime(now());
  dtpExamDate->setDateTime(now());
  if (profile_.presetSonologist) {
    txtRadioID->setText(Globals::gstrDefaultRadCode);
    txtRadio->setText(Globals::gstrDefaultRadName);
  }
  if (profile_.sectionKindRule && Globals::gstrSectionKind == QStringLiteral("ULTRA")) cmdFilms->setEnabled(false);
  // A database error stops the loading and shows a message; the window still opens.
  guarded([this] {
    for (const ResultField& f : profile_.fields)
      if (f.box == BoxKind::Combo && !f.codeList.isEmpty()) LoadResultCodes(QString::number(f.index));
    const QString number = profile_.requestNumInGlobal ? Globals::gstrResultRequestNum : ResultRequestNum;
    if (!number.trimmed().isEmpty()) {
      OpenRequest(number);
      LoadSavedResult(number);
    }
  });
  if (profile_.firstPageAtLoad) tabResult->setCurrentIndex(0);
}

void ResultForm::activateOnce() {
  // Activated limits the focus move to one per opening; queryUnload clears it.
  if (Activated) return;
  if (txtSname->isVisible()) txtSname->setFocus(Qt::ActiveWindowFocusReason);
  Activated = true;
}

void ResultForm::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  activateOnce();
}

// Activation of the window also focuses the last name, at most once per opening.
bool ResultForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) activateOnce();
  return ui::Dialog::event(e);
}

bool ResultForm::dateHolds(QDateTimeEdit* box) {
  // A picker whose typed text is no date would fall back to its last date without a word.
  if (box->hasAcceptableInput()) return true;
  ui::msg(QStringLiteral("The %1 \"%2\" is not a date. Enter it in 'mm/dd/yyyy' format.")
              .arg(box == dtpExamDate ? QStringLiteral("exam date") : QStringLiteral("result date"), box->text()),
          QMessageBox::Ok, ui::Icon::Exclamation);
  box->setFocus(Qt::OtherFocusReason);
  return false;
}

bool ResultForm::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (obj == dtpResultDate || obj == dtpExamDate)) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    // Focus leaving for the calendar popup or for another window, such as the message box, is not
    // checked, so the check cannot run again while its own message shows. A picker holding no date
    // keeps its FocusOut and its typed text.
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
        !dateHolds(static_cast<QDateTimeEdit*>(obj))) {
      // The click that took the focus (Save, Save/Print, Save/Verify) must not act on the
      // date the picker falls back to.
      if (why == Qt::MouseFocusReason) swallower_->swallow();
      return true;
    }
  }
  // The status panel shows the hint for the box taking the focus; other boxes leave it as it is.
  if (e->type() == QEvent::FocusIn) {
    if (obj == txtSname) statusPanel_->setText(kHintPatients);
    else if (obj == txtDoctorID || obj == txtRadioID || obj == txtRadioID2) statusPanel_->setText(kHintDoctors);
    else if (obj == dtpResultDate) statusPanel_->setText(kHintDate);
  }
  return ui::Dialog::eventFilter(obj, e);
}

void ResultForm::OpenRequest(const QString& requestNum) {
  LoadRequest(requestNum);
  // The file number from the request row is replaced by the mammogram number or by the number
  // GetFileNumber finds.
  txtXrayNo->setText(ModFunc::IsMammographyExam(ExamCode) ? GetMammogramNum(txtHospNo->text())
                                                 : ModFunc::GetFileNumber(txtHospNo->text().trimmed()));
  focusIfVisible(txtXrayNo);
  // The save buttons work only for a request that is on the window.
  for (QPushButton* b : {cmdSave, cmdSaveVerify, cmdPrint, cmdPrintVerify}) b->setEnabled(requestLoaded_);
}

bool ResultForm::LoadRequest(const QString& requestNum) {
  const ProcedureSet& ps = profile_.procedures;
  // Some profiles' load procedures take the form type before the request number.
  const db::Statement st = ps.loadTakesFormType ? db::Statement::proc(ps.loadRequest, {formType(), requestNum})
                                                : db::Statement::proc(ps.loadRequest, {requestNum});
  db::Recordset rs = conn().open(st);
  // When no row comes back, the header and requestLoaded_ stay as they were.
  const bool found = !rs.eof();
  if (found) {
    auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
    ExamCode = t("Code");
    txtSname->setText(t("LastName"));
    txtFname->setText(t("FirstName"));
    txtMname->setText(t("MiddleName"));
    txtHospNo->setText(t("HospNum"));
    txtAdmNo->setText(t("IDNum"));
    txtAdmDate->setText(conv::shownDate(t("AdmDate")));
    txtRoomNo->setText(t("RoomID"));
    txtTransNo->setText(t("RequestNum"));
    const db::Field trans = rs.field(QStringLiteral("TransDate"));
    txtTransDate->setText(conv::shownDate(trans.text()));
    // A null or unreadable transaction date leaves the result date at now().
    const QDateTime when = trans.isNull() ? QDateTime() : conv::parseDateTime(trans.text().trimmed());
    dtpResultDate->setDateTime(when.isValid() ? when : now());
    txtXrayNo->setText(t("FileNum"));
    txtBirth->setText(conv::shownDate(t("BirthDate"), conv::ZeroDate::Empty));
    txtAge->setText(t("Age"));
    txtTest->setText(t("Description"));
    txtDoctorID->setText(t("DoctorID"));
    const QString doctor = txtDoctorID->text().trimmed();
    // A doctor ID of "0" takes DoctorName; any other ID assembles the three name parts.
    if (doctor.isEmpty()) txtDoctor->clear();
    else if (doctor == QStringLiteral("0")) txtDoctor->setText(t("DoctorName"));
    else txtDoctor->setText(t("DrFirstName") + QLatin1Char(' ') + t("DrMiddleName") + QLatin1Char(' ') + t("DrLastName"));
    const db::Field civil = rs.field(QStringLiteral("CivilStatus"));
    // A null status counts as "1"; a code outside "0".."5" leaves the options unchanged.
    const QString status = civil.isNull() ? QStringLiteral("1") : civil.text();
    static const QStringList codes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (codes.contains(status)) optCivil[codes.indexOf(status)]->setChecked(true);
    const QString sex = t("Sex");
    if (sex == QStringLiteral("M")) optSex[0]->setChecked(true);
    else if (sex == QStringLiteral("F")) optSex[1]->setChecked(true);
    // A missing control number counts as 0: the next is the first.
    bool ok = false;
    // "41" gives "0000000042"; a missing or non-numeric control number gives "0000000001".
    const qint64 control = t("ControlNum").trimmed().toLongLong(&ok);
    txtControlNum->setText(tenDigits((ok ? control : 0) + 1));
    if (profile_.addressBoxes) {
      QString address;
      for (const char* part : {"HouseStreet", "Barangay", "Town"})
        if (!t(part).isEmpty()) address += t(part) + QStringLiteral(", ");
      txtAddress->setText(address + t("Province"));
      txtTelNum->setText(t("TelNum"));
    }
    Globals::gstrSectionID = t("SectionID");
    requestLoaded_ = true;
  }

  // The admission diagnosis of an admitted patient (an out-patient's number is not numeric).
  if (profile_.admissionDiagnosis != AdmissionDiagnosis::Nowhere && conv::isNumeric(txtAdmNo->text())) {
    db::Recordset history = conn().open(db::Statement::sql(
        QStringLiteral("select * from PATIENT_DATA..tbPatientHistory where IDNum = ?"), {txtAdmNo->text()}));
    if (!history.eof()) {
      const QString diagnosis = history.text(QStringLiteral("AdmDiagnosis"));
      if (profile_.admissionDiagnosis == AdmissionDiagnosis::MainText) rtfDiagnosis->setMainText(diagnosis);
      else rtfDiagnosis->setSecondText(diagnosis);
    }
  }
  // The last name stays locked until ClearEntry or resetToDesign.
  txtSname->setReadOnly(true);
  return found;
}

QString ResultForm::GetMammogramNum(const QString& hospNum) {
  db::Recordset rs = conn().open(db::Statement::proc(QStringLiteral("Radiology..spRadio_GetMammoGram"), {hospNum}));
  // Empty when no mammogram row exists.
  return rs.recordCount() > 0 ? rs.text(QStringLiteral("MammoNum")) : QString();
}

void ResultForm::LoadResultCodes(const QString& listIndex) {
  // Returns without a query when there is no list at the index or no profile field for it.
  const int index = listIndex.toInt();
  QComboBox* c = cboResult.value(index, nullptr);
  const ResultField* f = profile_.field(ControlRef::combo(index));
  if (!c || !f) return;
  db::Recordset rs =
      conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_InitCodes"), {f->codeList}));
  // The item shows the value; its place in the list travels with it, out of sight.
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    c->addItem(rs.text(QStringLiteral("Resultvalue")), rs.text(QStringLiteral("SortOrder")));
  c->setCurrentIndex(-1);
}

void ResultForm::LoadSavedResult(const QString& requestNum) {
  const ProcedureSet& ps = profile_.procedures;
  // Nothing is read unless the check procedure, given the number and the profile's kind, returns a
  // row.
  if (conn().open(db::Statement::proc(ps.check, {requestNum, ps.kind})).eof()) return;
  db::Recordset rs = conn().open(db::Statement::proc(ps.get, {requestNum}));
  if (rs.eof()) return;
  // A negative readBackCount reads every save value; otherwise at most that many, in order.
  const int count = profile_.save.readBackCount < 0 ? int(profile_.save.values.size())
                                                    : std::min<int>(profile_.save.readBackCount, profile_.save.values.size());
  for (int k = 0; k < count; ++k) setResultValue(profile_.save.values[k], rs.field(ps.readBackColumn(k)));
  // The saved interpretation replaces an admission diagnosis in the main text.
  rtfDiagnosis->setMainText(rs.text(QStringLiteral("Interpretation")));
  if (rtfRemarks) rtfRemarks->setMainText(rs.text(QStringLiteral("Remarks")));
  // The saved sonologist replaces the preset one.
  txtRadioID->setText(rs.text(QStringLiteral("SONOLOGISTID")));
  txtRadio->setText(rs.text(QStringLiteral("SONOLOGIST")));
}

// --- Clearing and closing -------------------------------------------------------------------

void ResultForm::ClearEntry() {
  // The films count, every header box but the co-sonologist's and every result text are emptied.
  // Lists, check boxes and the interpretation's main text keep what they show; only its second
  // text is cleared.
  FilmsUsed.fill(0);
  for (QLineEdit* e : {txtAdmDate, txtAdmNo, txtAge, txtBirth, txtControlNum, txtDoctor, txtDoctorID, txtFname,
                       txtHospNo, txtMname, txtRadio, txtRadioID, txtRoomNo, txtSname, txtTest, txtTransDate,
                       txtTransNo, txtXrayNo})
    e->clear();
  if (profile_.addressBoxes) {
    txtAddress->clear();
    txtTelNum->clear();
  }
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  rtfDiagnosis->setSecondText({});
  // Without a request on the window, the save buttons stay off.
  for (QPushButton* b : {cmdSave, cmdPrint, cmdPrintVerify, cmdSaveVerify}) b->setEnabled(false);
  requestLoaded_ = false;
  txtSname->setReadOnly(false);
  focusIfVisible(txtSname);
  // Some profiles close the window once the entry is cleared.
  if (profile_.closeAfterClear) unload();
}

// The buttons follow `enabled` only when a request is loaded. The last name's read-only state
// follows `enabled`, so enabling entry locks the last name.
void ResultForm::EnableEntry(bool enabled) {
  // The save buttons come back only for a request that is on the window.
  for (QPushButton* b : {cmdSave, cmdPrint, cmdPrintVerify, cmdSaveVerify}) b->setEnabled(enabled && requestLoaded_);
  txtSname->setReadOnly(enabled);
}

// Asks before closing only when a last name is on the window; any answer but Yes keeps it open.
bool ResultForm::queryUnload() {
  bool close = true;
  if (!txtSname->text().trimmed().isEmpty() &&
      ui::msg(kAbandon, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes) {
    close = false;
    if (profile_.enableEntryOnRefusedClose) EnableEntry(true);
  }
  // Activated is cleared whatever the answer, so the next activation focuses the last name again.
  Activated = false;
  return close;
}

// --- Saving ---------------------------------------------------------------------------------

QString ResultForm::revenueCodeForExam() const {
  // "XM" for a mammography examination; otherwise the global revenue code.
  return ModFunc::IsMammographyExam(ExamCode) ? QStringLiteral("XM") : Globals::gstrRevenueID;
}

db::Statement ResultForm::fileNumUpdateStatement() const {
  // Six arguments, in this order: the revenue code, the trimmed file number and hospital number,
  // then the three trimmed names.
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"),
                             {revenueCodeForExam(), txtXrayNo->text().trimmed(),
                              txtHospNo->text().trimmed(), txtSname->text().trimmed(), txtFname->text().trimmed(),
                              txtMname->text().trimmed()});
}

// The order is the save procedure's parameter order: one leading value, nine header texts, four
// dates, an empty string and the employee code, the tail, then the profile's values. With an
// EmptyPair tail and 5 values that makes 16 + 3 + 5 = 24.
QVariantList ResultForm::saveValues() const {
  const ProcedureSet& ps = profile_.procedures;
  // One date of today fills both of the middle date slots.
  const QDate today = now().date();
  QVariantList v;
  v << (ps.firstValueIsFormType ? formType() : ps.firstValueLiteral);
  v << txtHospNo->text() << txtAdmNo->text() << txtTransNo->text() << ExamCode << txtDoctorID->text()
    << txtRadioID->text() << txtRadioID2->text() << txtRadio->text() << txtRadio2->text();
  // The dates travel as dates: the pickers' moments and today's date.
  v << dtpExamDate->dateTime() << today << today << dtpResultDate->dateTime();
  v << QString() << Globals::employeeCode();
  const QString interpretation = rtfDiagnosis->MainText();
  switch (profile_.save.tail) {
    case Tail::EmptyPair: v << QString() << QString() << interpretation; break;
    case Tail::Remarks: v << QString() << resultValue(ControlRef::remarks()) << interpretation; break;
    case Tail::Labelled: v << QStringLiteral("Diagnosis") << QStringLiteral("Remarks") << interpretation; break;
    case Tail::Bare: v << interpretation; break;
  }
  // Each value as resultValue gives it, in the profile's order, which is also the order
  // LoadSavedResult reads them back.
  for (const ControlRef& r : profile_.save.values) v << resultValue(r);
  return v;
}

db::Statement ResultForm::saveStatement() const { return db::Statement::proc(profile_.procedures.save, saveValues()); }

db::Statement ResultForm::stampStatement() const {
  // SaveResult runs the stamp only when its text is not empty.
  if (profile_.stamp == Stamp::None) return {};
  // The form type is either this window's or the globally selected one, as the profile's stamp
  // says.
  const QString type = profile_.stamp == Stamp::FormType ? formType() : Globals::gstrSelectedFormType;
  return db::Statement::sql(QStringLiteral("Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?"),
                            {type, txtTransNo->text()});
}

db::Statement ResultForm::logStatement(const QString& actionPrefix) const {
  // The description reads, for example, "SAVE RESULT; HOSPNUM:" + "123" + "; IDNUM:" + "456".
  return db::Statement::proc(
      QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
      {Globals::employeeCode(), Globals::gstrSectionKind,
       actionPrefix + txtHospNo->text() + QStringLiteral("; IDNUM:") + txtAdmNo->text()});
}

void ResultForm::SaveResult() {
  // The file number, the result and the stamp go out in this order on the one connection that
  // runAction's transaction covers.
  db::Connection& c = conn();
  c.execute(fileNumUpdateStatement());
  c.execute(saveStatement());
  const db::Statement stamp = stampStatement();
  if (!stamp.text().isEmpty()) c.execute(stamp);
}

QVariantList ResultForm::reportValues(ReportValues layout) const {
  // One value is the transaction number alone; the other layout adds the company, its address and
  // a fixed section title.
  if (layout == ReportValues::One) return {txtTransNo->text()};
  return {txtTransNo->text(), Globals::gstrCompany, Globals::gstrAddress, QStringLiteral("OBSTETRICS & GYNECOLOGY")};
}

void ResultForm::runAction(Action action) {
  // Both dates are checked before anything else, so a picker holding no date never reaches the
  // save.
  if (!dateHolds(dtpResultDate) || !dateHolds(dtpExamDate)) return;
  const bool verifying = action == Action::SaveVerify || action == Action::PrintVerify;
  // Verify actions record the user as the verifier; the other actions clear VerifierCode.
  VerifierCode = verifying ? Globals::employeeCode() : QString();
  // With no sonologist code, a No stops the action before anything is saved.
  if (txtRadioID->text().isEmpty() &&
      ui::msg(kNoRadiologist, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes)
    return;

  // Indexed by int(action), so the array's order has to match Action's order.
  static const QString prefixes[] = {QStringLiteral("SAVE RESULT; HOSPNUM:"), QStringLiteral("SAVE VERIFY RESULT; HOSPNUM:"),
                                     QStringLiteral("SAVE/ PRINT RESULT; HOSPNUM:"),
                                     QStringLiteral("PRINT/VERIFY RESULT; HOSPNUM:")};
  // The hourglass stays through the print and goes before the window closes.
  ui::WaitCursor busy;
  // The buttons' states are recorded so that a failed save can give them back.
  const QList<QPushButton*> beforeSave{cmdCoded, cmdPrint, cmdSave, cmdPrintVerify, cmdSaveVerify};
  QList<bool> wasEnabled;
  for (QPushButton* b : beforeSave) wasEnabled << b->isEnabled();
  // Save/Print switches the buttons off while it saves and prints.
  if (action == Action::SavePrint)
    for (QPushButton* b : beforeSave) b->setEnabled(false);

  // The file number, the result, the form-type stamp and the activity-log row land together,
  // or none of them does and the entry stays on the window.
  try {
    db::Transaction t(conn(), {QStringLiteral("RADIOLOGY"), QStringLiteral("BUILD_FILE")});
    SaveResult();
    conn().execute(logStatement(prefixes[int(action)]));
    t.commit();
  } catch (const db::DbError& e) {
    // On failure the cursor goes first, then the buttons get their states back, and the entry
    // stays on the window for another try.
    busy.release();
    for (int i = 0; i < beforeSave.size(); ++i) beforeSave[i]->setEnabled(wasEnabled[i]);
    ui::msg(QStringLiteral("The result was not saved.\n\n%1").arg(e.message()), QMessageBox::Ok, ui::Icon::Critical);
    return;
  }

  switch (action) {
    // Save and Save/Verify clear the entry and keep the window open, unless the profile closes it
    // after a clear.
    case Action::Save:
    case Action::SaveVerify:
      busy.release();
      ClearEntry();
      // The editor's state flag is cleared only after a plain Save.
      if (action == Action::Save && profile_.stateFlagAfterSave) rtfDiagnosis->setStateFlag(false);
      return;
    case Action::SavePrint:
      if (profile_.stateFlagAfterSavePrint) rtfDiagnosis->setStateFlag(false);
      printReport(profile_.savePrint);
      break;
    case Action::PrintVerify:
      // Print/Verify switches off Coded, Print and Save before printing.
      for (QPushButton* b : {cmdCoded, cmdPrint, cmdSave}) b->setEnabled(false);
      printReport(profile_.printVerify);
      break;
  }
  // Both print actions close the window after printing, whether or not the print succeeded.
  busy.release();
  unload();
}

// Opening the template first lets a template that cannot be opened give its own message; the save
// itself has already committed.
void ResultForm::printReport(const ReportItem& item) {
  const QString path = ModFunc::ReportPath(item.file);
  // The result is saved by now: a template that cannot be opened must not make it look lost.
  try {
    report::Report::open(path);
  } catch (const report::ReportError& e) {
    ui::msg(QStringLiteral("The result was saved, but it cannot be printed.\n\n%1").arg(e.message()), QMessageBox::Ok,
            ui::Icon::Critical);
    return;
  }
  // A template that several forms print holds a layout for each: this form's own.
  const QString layout = item.layout.isEmpty() ? profile_.identity.className : item.layout;
  // A failed print leaves the saved result as it is and only says it was not printed.
  if (!ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), path, QStringLiteral("RESULT"), false, reportValues(item.values),
                           layout))
    ui::msg(QStringLiteral("The result was saved, but it was not printed."), QMessageBox::Ok, ui::Icon::Exclamation);
}

// --- Keys, look-ups and pickers -------------------------------------------------------------

void ResultForm::guarded(const std::function<void()>& fn) {
  // Only database errors are caught and shown; any other exception leaves the handler.
  try {
    fn();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void ResultForm::focusIfVisible(QWidget* w) {
  // A hidden or null widget is passed over without a word.
  if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void ResultForm::resultEnter(int index, bool& consumed) {
  // The first rule for the box decides. Keep lets the box take the Enter as a new line; any other
  // rule shows its page and focuses its target.
  for (const EnterRule& r : profile_.enter) {
    if (r.field != index) continue;
    if (r.action == EnterRule::Keep) {
      consumed = false;  // the box takes the Enter itself (a new line)
      return;
    }
    tabResult->setCurrentIndex(r.page);
    focusControl(control(r.target));
    return;
  }
  // A box with no rule moves on as Tab does.
  focusNextPrevChild(true);  // as a Tab keystroke
}

// --- The tab chain --------------------------------------------------------------------------

// The control that takes the focus for a member of the chain: the tab strip's current tab.
static QWidget* focusTarget(QTabWidget* tabs, const QVector<QPushButton*>& tabButtons, QWidget* w) {
  // tabResult stands for its tab bar, or for the button of its current page when the tabs are in
  // rows.
  if (w != tabs) return w;
  if (tabButtons.isEmpty()) return tabs->tabBar();
  return tabButtons.value(std::max(0, tabs->currentIndex()), nullptr);
}

bool ResultForm::canTakeChainFocus(QWidget* w) const {
  QWidget* t = focusTarget(tabResult, tabButtons_, w);
  // A control counts as reachable only when it is enabled and a tab stop.
  if (!t || !t->isEnabled() || !(t->focusPolicy() & Qt::TabFocus)) return false;
  // A control of a page counts as shown when it is shown on its page: moving onto it selects
  // the page. Hidden fields are hidden on their page.
  const int page = pageOf(t);
  // isVisibleTo the page is true even while another page shows, so a control on any page counts as
  // reachable.
  return page >= 0 ? t->isVisibleTo(pages_[page]) : t->isVisibleTo(this);
}

int ResultForm::chainIndexOf(QWidget* w) const {
  // Walks up the parents, so that a control's inner parts count as the control; tab buttons and
  // the tab bar count as tabResult.
  for (; w && w != this; w = w->parentWidget()) {
    if (tabButtons_.contains(w) || w == tabResult->tabBar()) w = tabResult;
    const qsizetype at = chain_.indexOf(w);
    if (at >= 0) return int(at);
  }
  return -1;
}

// A control that cannot take the focus hands it to the next one in the chain that can, going at
// most once round; a control not in the chain gets nothing.
void ResultForm::focusControl(QWidget* w, Qt::FocusReason reason) {
  if (!w) return;
  if (!canTakeChainFocus(w)) {
    // A box nobody can type into passes the focus on to the next control of the chain.
    const qsizetype at = chain_.indexOf(w);
    for (qsizetype step = 1; at >= 0 && step < chain_.size(); ++step) {
      // The index wraps: from the last of 10 members, step 1 goes to index 0.
      QWidget* next = chain_[(at + step) % chain_.size()];
      if (canTakeChainFocus(next)) {
        focusControl(next, reason);
        return;
      }
    }
    return;
  }
  QWidget* t = focusTarget(tabResult, tabButtons_, w);
  // Nobody types into a page that is not shown: moving onto a control of another page
  // selects that page.
  const int page = pageOf(t);
  // Showing the page first lets setFocus reach a control that would otherwise lie on a hidden
  // page.
  if (page >= 0 && tabResult->currentIndex() != page) tabResult->setCurrentIndex(page);
  t->setFocus(reason);
}

bool ResultForm::focusNextPrevChild(bool next) {
  QWidget* focus = QApplication::focusWidget();
  // The page of the focused control is being left (its tab was chosen, or a jump goes to
  // another page): while it hides, its stack still holds it as the current page, and Qt moves
  // the focus off it; the page shown next takes the focus. Choosing a control of the chain
  // here would choose its page too, and the page the user chose would never show.
  const int page = focus ? pageOf(focus) : -1;
  // Applies only while the window is shown and the focused control's page has just been hidden.
  if (page >= 0 && isVisible() && !pages_[page]->isVisible()) {
    auto* stack = qobject_cast<QStackedWidget*>(pages_[page]->parentWidget());
    if (stack && stack->currentWidget() == pages_[page]) return true;
  }
  const int at = chainIndexOf(focus);
  // A focus outside the chain falls back to Qt's own order, which setTabChain made follow the
  // chain.
  if (at < 0) return ui::Dialog::focusNextPrevChild(next);
  const qsizetype n = chain_.size();
  for (qsizetype step = 1; step <= n; ++step) {
    // Wraps in both directions: from index 0 going back with n = 5, ((0 - 1) % 5 + 5) % 5 gives 4.
    QWidget* w = chain_[((at + (next ? step : -step)) % n + n) % n];
    if (canTakeChainFocus(w)) {
      focusControl(w, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;  // nothing else takes the focus: it stays
}

// --- Look-ups and pickers -------------------------------------------------------------------

void ResultForm::requestSearch() {
  // Searches with the last name typed and opens the request chosen, if any.
  beforeRequestSearch();
  clsRequestSearch search;
  search.RevenueID = Globals::gstrRevenueID;
  search.CancelMode = false;
  if (!search.Validate(txtSname->text())) return;
  openFoundRequest(search.RequestNum());
}

// The request found is opened as the opening opens one, so that the findings of the request
// shown before can neither stay on the window nor be saved for this one: the result area is
// emptied, the request loaded with its file number, its saved result read back and the save
// buttons set. The window keeps the form type it was opened with.
void ResultForm::openFoundRequest(const QString& requestNum) {
  // The result area is emptied first, so a failed load cannot leave another patient's findings on
  // the window.
  clearResultArea();
  FilmsUsed.fill(0);
  // The films count, the exam date and the sonologist go back to their values at opening.
  dtpExamDate->setDateTime(now());
  txtRadioID->setText(profile_.presetSonologist ? Globals::gstrDefaultRadCode : QString());
  txtRadio->setText(profile_.presetSonologist ? Globals::gstrDefaultRadName : QString());
  // Reset so that OpenRequest enables the save buttons only when this request is found.
  requestLoaded_ = false;
  OpenRequest(requestNum);
  LoadSavedResult(requestNum);
  // Ends on the first page when the profile asks for it, as formLoad does.
  if (profile_.firstPageAtLoad) tabResult->setCurrentIndex(0);
}

// Unlike resetToDesign, this keeps each list's items and only drops the selection.
void ResultForm::clearResultArea() {
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  for (QComboBox* c : cboResult)
    if (c) c->setCurrentIndex(-1);
  for (QCheckBox* c : chkResults)
    if (c) setBoxValue(c, 0);
  rtfDiagnosis->setMainText({});
  if (rtfRemarks) rtfRemarks->setMainText({});
}

void ResultForm::fileNumberCheck() {
  // An empty file number opens the list of file numbers instead of checking one.
  if (txtXrayNo->text().isEmpty()) {
    fileNumberList();
    return;
  }
  if (!Globals::gobjTarnel) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  // A file number not yet known starts the control numbers at "0000000001".
  if (!tarnel.FileNumFound(txtXrayNo->text())) {
    txtControlNum->setText(tenDigits(1));
  } else if (tarnel.FileNum.HospNum != txtHospNo->text().trimmed()) {
    const TarnelFileNum& owner = tarnel.FileNum;
    const QString question = QStringLiteral("The File Num. ") + owner.FileNum + QStringLiteral(" is assigned to ") +
                             owner.LastName + QStringLiteral(", ") + owner.FirstName + QLatin1Char(' ') +
                             owner.MiddleName + QStringLiteral(". ") +
                             QStringLiteral("Do you want to continue to use this number?");
    if (ui::msg(question, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes) return;
    txtControlNum->setText(tenDigits(owner.ControlNum.trimmed().toLongLong() + 1));
  }
  // A number already held for this hospital number keeps the control number and moves on to the
  // doctor.
  focusIfVisible(txtDoctorID);
}

void ResultForm::fileNumberList() {
  if (!Globals::gobjTarnel) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  // The destructor gives the global revenue code back on every way out, a thrown exception
  // included.
  struct Restore {
    clsTarnel& t;
    ~Restore() { t.RevenueID = Globals::gstrRevenueID; }
  } restore{tarnel};
  // The list is asked with the exam's revenue code, "XM" for a mammography examination.
  tarnel.RevenueID = revenueCodeForExam();
  if (tarnel.PatientListing(txtSname->text(), clsTarnel::FileNumbers, true)) {
    txtXrayNo->setText(tarnel.FileNum.FileNum);
    txtXrayNo->setFocus(Qt::OtherFocusReason);
  }
}

void ResultForm::pickDoctor() {
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  // A cancelled search leaves the doctor boxes as they were.
  if (!q.SearchListing(txtDoctorID->text(), clsQuillon::Doctors)) return;
  txtDoctorID->setText(q.DoctorRecord.ResultCode);
  txtDoctor->setText(nameIn(profile_.doctorName, q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName,
                            q.DoctorRecord.LastName));
  focusIfVisible(txtRadioID);
}

// A reader chosen through the radiologist look-up (always asked with an empty criterion).
bool ResultForm::pickReader(QLineEdit* code, QLineEdit* name, NameFormat format) {
  clsSonologist s;
  // A cancelled look-up changes nothing and returns false.
  if (!s.Validate(QString())) return false;
  code->setText(s.DoctorID);
  name->setText(nameIn(format, s.FirstName, s.MiddleName, s.LastName));
  return true;
}

void ResultForm::pickSonologist() {
  // The focus moves on only when a reader was chosen.
  if (pickReader(txtRadioID, txtRadio, profile_.sonologistName)) focusIfVisible(dtpResultDate);
}

void ResultForm::pickCoSonologist() { pickReader(txtRadioID2, txtRadio2, profile_.coSonologistName); }

void ResultForm::filmsUsed() {
  const QVariantMap r =
      shell::open(shell::opener::frmFilmsUsedEntry, {{QStringLiteral("RequestNum"), txtTransNo->text().trimmed()}})
          .toMap();
  // A dialog closed without a valid result keeps the earlier counts.
  if (!r.value(QStringLiteral("Valid")).toBool()) return;
  // Film1 to Film7 fill slots 0 to 6; a missing key reads as 0.
  for (int slot = 1; slot <= 7; ++slot) FilmsUsed[slot - 1] = qint16(r.value(QStringLiteral("Film%1").arg(slot)).toInt());
}

}  // namespace resultforms
