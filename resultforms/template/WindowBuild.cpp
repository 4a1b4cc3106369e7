#include "resultforms/template/ResultForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/editor/OstrelTextbox.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/ExactText.h"
#include "platform/ui/LineBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

// Building the window from its profile: the band, the header, the result pages with their
// boxes and captions, the buttons and the status bar; the controls by reference.
namespace resultforms {

namespace {

// The header's groups and what they hold, for laying out a narrower window.
struct HeaderParts {
  QGroupBox *name = nullptr, *civil = nullptr, *sex = nullptr, *birth = nullptr, *hospital = nullptr, *file = nullptr;
  QList<QLabel*> nameLabels;
  QList<QLineEdit*> nameBoxes;
  QList<QRadioButton*> civilOptions, sexOptions;
  QList<QLabel*> birthLabels;                // "Birth Date", "Age"
  QList<QLineEdit*> birthBoxes;
  QList<QLabel*> hospitalLabels[2];          // by column
  QList<QLineEdit*> hospitalBoxes[2];
  QPushButton* fileNumPicker = nullptr;      // beside the last box of the second column
  QList<QLabel*> fileLabels;                 // "Test Taken", then one per person
  QLineEdit* test = nullptr;
  QList<QLineEdit*> codes, names;            // the person rows
  QList<QPushButton*> pickers;
};

// The widest texts the header's boxes are meant to show whole: a date, a control number (ten
// digits, wider than any hospital or admission number), a file number.
const QString kWidestDate = QStringLiteral("00/00/0000");
const QString kWidestControl = QStringLiteral("0000000000");
const QString kWidestFileNum = QStringLiteral("OB-0000");

// The width a box needs to show `text` whole in its own font: the text, the box's frame and
// the margins inside it, and the cursor.
int boxWidthFor(const QLineEdit* box, const QString& text) {
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins m = box->textMargins();
  return QFontMetrics(box->font()).horizontalAdvance(text) + 2 * frame + m.left() + m.right() + 2 * 2 + 2;
}

int textWidth(const QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()); }

template <class W>
int widest(const QList<W*>& ws, const std::function<int(W*)>& width) {
  int w = 0;
  for (W* x : ws) w = std::max(w, width(x));
  return w;
}

void place(QWidget* w, int x, int width) { w->setGeometry(x, w->y(), std::max(0, width), w->height()); }

// The header's columns are laid out from what they show: every box keeps its font and is as
// wide as the widest text it is meant to show, every caption as wide as its text. In a window
// narrower than the template's (the older forms are about 9600 twips wide) the captions
// (labels, option captions, the "..." buttons) are drawn only as much smaller as it takes for
// the columns to fit; the room left goes to the boxes of names and the examination.
void fitHeader(HeaderParts& h, int windowWidth) {
  const int pad = ui::tw(120);  // at the window's edges and between the groups
  const int in = ui::tw(90);    // inside a group, before its first column and after its last
  const int sep = ui::tw(30);   // between a caption and its box
  QList<QWidget*> captions;
  for (auto* l : h.nameLabels + h.birthLabels + h.hospitalLabels[0] + h.hospitalLabels[1] + h.fileLabels) captions << l;
  for (auto* o : h.civilOptions + h.sexOptions) captions << o;
  for (auto* b : h.pickers) captions << b;
  captions << h.fileNumPicker;
  QHash<QWidget*, QFont> design;
  for (QWidget* c : captions) design.insert(c, c->font());
  const int pickerWidth = h.fileNumPicker->width();

  for (int step = 0;; ++step) {
    const double scale = 1.0 - 0.025 * step;
    for (QWidget* c : captions) {
      QFont f = design.value(c);
      f.setPointSizeF(f.pointSizeF() * scale);
      c->setFont(f);
    }
    const int picker = int(pickerWidth * scale);
    auto option = [](QRadioButton* o) { return o->sizeHint().width(); };
    auto label = [](QLabel* l) { return textWidth(l); };

    // Left: the civil status, then the sex over the birth date and age.
    const int option1 = widest<QRadioButton>(h.civilOptions.mid(0, 3), option);
    const int option2 = widest<QRadioButton>(h.civilOptions.mid(3), option);
    const int civil = in + option1 + in + option2 + in;
    const int birthCaption = widest<QLabel>(h.birthLabels, label);
    const int birthBox = boxWidthFor(h.birthBoxes[0], kWidestDate);
    const int sexAndBirth = std::max(in + birthCaption + sep + birthBox + in,
                                     in + widest<QRadioButton>(h.sexOptions, option) * 2 + in + in);
    const int left = civil + pad + sexAndBirth;

    // Right: the hospital information in two columns of captions and boxes.
    const int caption1 = widest<QLabel>(h.hospitalLabels[0], label);
    const int caption2 = widest<QLabel>(h.hospitalLabels[1], label);
    const int box1 = boxWidthFor(h.hospitalBoxes[0].last(), kWidestControl);
    const int fileNum = boxWidthFor(h.hospitalBoxes[1].last(), kWidestFileNum);
    const int box2 = std::max(boxWidthFor(h.hospitalBoxes[1].first(), kWidestDate), fileNum + sep + picker);
    const int right = in + caption1 + sep + box1 + in + caption2 + sep + box2 + in;

    const int room = windowWidth - pad - left - pad - right - pad;
    if (room < 0 && scale > 0.65) continue;  // else the best it can do
    const int leftWidth = left + std::max(0, room) / 2;
    const int rightX = pad + leftWidth + pad;
    const int rightWidth = windowWidth - pad - rightX;

    // The patient's name across the left half.
    place(h.name, pad, leftWidth);
    const int nameCaption = widest<QLabel>(h.nameLabels, label);
    for (QLabel* l : h.nameLabels) place(l, in, nameCaption);
    for (QLineEdit* b : h.nameBoxes) place(b, in + nameCaption + sep, leftWidth - in - nameCaption - sep - in);

    const int civilWidth = leftWidth - pad - sexAndBirth;
    place(h.civil, pad, civilWidth);
    for (int i = 0; i < h.civilOptions.size(); ++i)
      place(h.civilOptions[i], i < 3 ? in : in + option1 + in, i < 3 ? option1 : option2);
    const int sexX = pad + civilWidth + pad;
    place(h.sex, sexX, sexAndBirth);
    place(h.birth, sexX, sexAndBirth);
    const int half = (sexAndBirth - 3 * in) / 2;
    for (int i = 0; i < h.sexOptions.size(); ++i) place(h.sexOptions[i], in + i * (half + in), half);
    for (QLabel* l : h.birthLabels) place(l, in, birthCaption);
    for (QLineEdit* b : h.birthBoxes) place(b, in + birthCaption + sep, sexAndBirth - in - birthCaption - sep - in);

    // The hospital information: what the right half has over goes to its boxes.
    place(h.hospital, rightX, rightWidth);
    const int extra = rightWidth - right;
    const int firstBox = box1 + extra / 2, secondBox = box2 + extra - extra / 2;
    const int column2 = in + caption1 + sep + firstBox + in;
    for (QLabel* l : h.hospitalLabels[0]) place(l, in, caption1);
    for (QLineEdit* b : h.hospitalBoxes[0]) place(b, in + caption1 + sep, firstBox);
    for (QLabel* l : h.hospitalLabels[1]) place(l, column2, caption2);
    for (QLineEdit* b : h.hospitalBoxes[1]) place(b, column2 + caption2 + sep, secondBox);
    QLineEdit* fileNumBox = h.hospitalBoxes[1].last();
    place(fileNumBox, fileNumBox->x(), secondBox - sep - picker);
    place(h.fileNumPicker, fileNumBox->x() + fileNumBox->width() + sep, picker);

    // The file: the examination, then each person's code, picker and name.
    place(h.file, rightX, rightWidth);
    const int fileCaption = widest<QLabel>(h.fileLabels, label);
    const int boxX = in + fileCaption + sep;
    for (QLabel* l : h.fileLabels) place(l, in, fileCaption);
    place(h.test, boxX, rightWidth - boxX - in);
    for (int i = 0; i < h.codes.size(); ++i) {
      place(h.codes[i], boxX, h.codes[i]->width());
      place(h.pickers[i], boxX + h.codes[i]->width() + sep, picker);
      const int nameX = boxX + h.codes[i]->width() + sep + picker + sep;
      place(h.names[i], nameX, rightWidth - nameX - in);
    }
    return;
  }
}

// Captions, units and headings of the result pages: grey cells with light-yellow text, unless
// the form gives a caption a look of its own.
void captionStyle(QLabel* l, bool centred, const CaptionLook& look) {
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, look.back);
  p.setColor(QPalette::WindowText, look.text);
  l->setPalette(p);
  l->setFont(QFont(QStringLiteral("Verdana"), 9));
  l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}



}  // namespace

// --- Building the window --------------------------------------------------------------------

ResultForm::ResultForm(FormProfile profile, QWidget* parent) : ui::Dialog(parent), profile_(std::move(profile)) {
  swallower_ = new ui::ClickSwallower(this);
  setObjectName(profile_.identity.className);
  setWindowTitle(profile_.identity.caption);
  if (profile_.identity.frame == WindowFrame::FixedSingle)
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  else
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // no title bar: the grey band stands in for it
  setFixedSize(ui::tw(profile_.identity.sizeTwips.width()), ui::tw(profile_.identity.sizeTwips.height()));
  setEscapeCloses(true);  // "&Close" is the cancel button
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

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

  buildHeader();
  buildPages();
  buildButtons();
  nameControls();
  wireKeys();
  setTabChain();
  resetToDesign();
}

ResultForm::~ResultForm() = default;

void ResultForm::buildHeader() {
  HeaderParts h;
  // Left half: the patient.
  fraName =
      ui::frame(this, QStringLiteral("Frame1_0"), QStringLiteral("Patient's Name"), ui::twips(120, 500, 5550, 1320));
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
    o->setGeometry(ui::twips(i < 3 ? 120 : 1700, 240 + (i % 3) * 255, 1500, 255));
    optCivil << o;
  }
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
    const int x = col == 0 ? 90 : 2640, y = 240 + row * 285;
    h.hospitalLabels[col] << ui::label(fraHospital, caption, ui::twips(x, y, col == 0 ? 1250 : 1400, 285));
    auto* box = ui::lineBox(fraHospital, name, ui::twips(x + (col == 0 ? 1260 : 1410), y, col == 0 ? 1250 : 1080, 285),
                            locked);
    h.hospitalBoxes[col] << box;
    return box;
  };
  txtHospNo = pair(QStringLiteral("Hospital No."), QStringLiteral("txtHospNo"), 0, 0, true);
  txtAdmNo = pair(QStringLiteral("Admission No."), QStringLiteral("txtAdmNo"), 0, 1, true);
  txtAdmDate = pair(QStringLiteral("Admission Date"), QStringLiteral("txtAdmDate"), 0, 2, true);
  txtControlNum = pair(QStringLiteral("Control No."), QStringLiteral("txtControlNum"), 0, 3, true);
  txtRoomNo = pair(QStringLiteral("Room No."), QStringLiteral("txtRoomNo"), 1, 0, true);
  txtTransNo = pair(QStringLiteral("Transaction No."), QStringLiteral("txtTransNo"), 1, 1, true);
  txtTransDate = pair(QStringLiteral("Transaction Date"), QStringLiteral("txtTransDate"), 1, 2, true);
  ui::LineBox* fileNum = pair(QStringLiteral("File No."), QStringLiteral("txtXrayNo"), 1, 3, false);
  fileNum->setTypingLimit(10);  // a longer number the program puts in stays whole
  txtXrayNo = fileNum;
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
  // The header's columns are as wide as what they show: every caption and box whole.
  fitHeader(h, width());

  // The patient's address and telephone, held for the window and never shown.
  txtAddress = ui::lineBox(this, QStringLiteral("txtAddress"), ui::twips(3000, 3660, 6000, 285), true);
  txtTelNum = ui::lineBox(this, QStringLiteral("txtTelNum"), ui::twips(9100, 3660, 2000, 285), true);
  txtAddress->setEnabled(false);
  txtTelNum->setEnabled(false);
  txtAddress->hide();
  txtTelNum->hide();
}

void ResultForm::buildPages() {
  const QSize size = profile_.identity.sizeTwips;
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
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tabPage_%1").arg(p));
    tabResult->addTab(w, page.caption);
    pages_ << w;
    if (page.content == PageContent::Fields) continue;
    auto* editor = new OstrelTextbox(w);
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
      editor->setObjectName(profile_.remarksName);
      rtfRemarks = editor;
    }
  }
  if (!rtfDiagnosis) {  // a profile without an interpretation page still has its editor
    rtfDiagnosis = new OstrelTextbox(this);
    rtfDiagnosis->setObjectName(QStringLiteral("rtfDiagnosis"));
    rtfDiagnosis->hide();
  }
  if (profile_.tabsPerRow > 0 && profile_.pages.size() > profile_.tabsPerRow) buildTabRows(place);

  // The two dates belong to the first page and show only with it: on its top line, or, where
  // the profile says so, in the row of the tabs.
  if (profile_.datesInTabRow) {
    buildTabRowDates();
  } else {
    QWidget* first = pages_.value(0, this);
    const int right = place.width();
    ui::label(first, QStringLiteral("Result Date :"), ui::twips(right - 6100, 45, 1100, 285));
    dtpResultDate = new ui::DatePicker(first);
    dtpResultDate->setObjectName(QStringLiteral("dtpResultDate"));
    dtpResultDate->setGeometry(ui::twips(right - 4980, 15, 1500, 315));
    ui::label(first, QStringLiteral("Exam Date :"), ui::twips(right - 3300, 45, 1050, 285));
    dtpExamDate = new ui::DatePicker(first);
    dtpExamDate->setObjectName(QStringLiteral("dtpExamDate"));
    dtpExamDate->setGeometry(ui::twips(right - 2230, 15, 1500, 315));
  }
  for (QDateTimeEdit* d : {dtpResultDate, dtpExamDate}) {
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    d->setTimeSpec(Qt::LocalTime);
  }

  txtResult.resize(profile_.textCount());
  cboResult.resize(profile_.comboCount());
  chkResults.resize(profile_.checkCount());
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
      QLabel* u = ui::label(page, f.unit, QRect(box.right() + ui::tw(45), box.y(), ui::tw(f.unitWidth), box.height()));
      captionStyle(u, false, f.look);
    }
    // The box itself, named after its array and index, on its page in the result font.
    auto settle = [&](QWidget* w, const char* array) {
      w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(f.index));
      w->setGeometry(box);
      w->setFont(resultFont);
      if (f.hidden) {
        w->hide();
        w->setFocusPolicy(Qt::NoFocus);
      }
      if (f.covered) w->lower();  // beneath the widened box of its row
      if (f.onPageOnly) onPageOnly_.insert(w);
      return w;
    };
    switch (f.box) {
      case BoxKind::Line: txtResult[f.index] = settle(new ui::LineBox(page), "txtResult"); break;
      case BoxKind::MultiLine: {
        auto* e = new QPlainTextEdit(page);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
  for (const PageText& t : profile_.texts) {
    QLabel* l = ui::label(pages_.value(t.page, this), t.text, ui::twips(t.place));
    captionStyle(l, t.centred, t.look);
  }
}

// The dates in the row of the tabs: the tab control's top-right corner, right of the tab
// captions, which keep the rest of the row. They count as the first page's controls (pageOf)
// and are seen only while it is selected.
void ResultForm::buildTabRowDates() {
  tabRowDates_ = new QWidget;
  tabRowDates_->setObjectName(QStringLiteral("tabResult_dates"));
  auto* row = new QHBoxLayout(tabRowDates_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto add = [&](QWidget* w, int width, int height, int gapAfter) {
    w->setFixedSize(ui::tw(width), ui::tw(height));
    row->addWidget(w, 0, Qt::AlignVCenter);
    row->addSpacing(ui::tw(gapAfter));
  };
  dtpResultDate = new ui::DatePicker(tabRowDates_);
  dtpResultDate->setObjectName(QStringLiteral("dtpResultDate"));
  dtpExamDate = new ui::DatePicker(tabRowDates_);
  dtpExamDate->setObjectName(QStringLiteral("dtpExamDate"));
  add(new QLabel(QStringLiteral("Result Date :"), tabRowDates_), 1100, 285, 30);
  add(dtpResultDate, 1500, 315, 120);
  add(new QLabel(QStringLiteral("Exam Date :"), tabRowDates_), 1050, 285, 30);
  add(dtpExamDate, 1500, 315, 0);
  tabResult->setCornerWidget(tabRowDates_, Qt::TopRightCorner);
  connect(tabResult, &QTabWidget::currentChanged, tabRowDates_, [this](int page) {
    if (page > 0 && page < pages_.size() && tabRowDates_->isAncestorOf(QApplication::focusWidget())) {
      // Another page chosen while a date has the focus: the focus goes onto that page, as it
      // does from a control of a page that is left (the one focused there last, else its
      // first in the tab chain).
      QWidget* to = pages_[page]->focusWidget();
      for (QWidget* w : chain_)
        if (!to && pageOf(w) == page && canTakeChainFocus(w)) to = w;
      (to ? to : pages_[page])->setFocus(Qt::OtherFocusReason);
    }
    tabRowDates_->setVisible(page == 0);
  });
}

// Tabs in rows (three to a row, say): a row of tab buttons over the pages, whose own tab bar
// then stays hidden. A tab's caption keeps its access key.
void ResultForm::buildTabRows(const QRect& place) {
  const int perRow = profile_.tabsPerRow;
  const int count = int(profile_.pages.size());
  const int rows = (count + perRow - 1) / perRow;
  constexpr int kRowHeight = 330;
  const int width = place.width() / perRow;
  auto* group = new QButtonGroup(this);  // one tab down at a time
  group->setExclusive(true);
  for (int i = 0; i < count; ++i) {
    QPushButton* b = ui::button(this, QStringLiteral("tabResult_tab_%1").arg(i), profile_.pages[i].caption,
                                ui::twips(place.x() + (i % perRow) * width, place.y() + (i / perRow) * kRowHeight,
                                          width, kRowHeight));
    b->setCheckable(true);
    group->addButton(b, i);
    connect(b, &QPushButton::clicked, this, [this, i] { tabResult->setCurrentIndex(i); });
    tabButtons_ << b;
  }
  connect(tabResult, &QTabWidget::currentChanged, this, [this](int i) {
    if (i >= 0 && i < tabButtons_.size()) tabButtons_[i]->setChecked(true);
  });
  tabButtons_[std::max(0, tabResult->currentIndex())]->setChecked(true);
  tabResult->tabBar()->hide();
  tabResult->setGeometry(
      ui::twips(place.x(), place.y() + rows * kRowHeight, place.width(), place.height() - rows * kRowHeight));
}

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
  StatusBar1->setGeometry(0, height() - ui::tw(330), width(), ui::tw(330));
  statusPanel_ = new QLabel(StatusBar1);
  statusPanel_->setObjectName(QStringLiteral("StatusBar1_Panel1"));
  StatusBar1->addWidget(statusPanel_, 1);

  connect(cmdSave, &QPushButton::clicked, this, [this] { runAction(Action::Save); });
  connect(cmdSaveVerify, &QPushButton::clicked, this, [this] { runAction(Action::SaveVerify); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { runAction(Action::SavePrint); });
  connect(cmdPrintVerify, &QPushButton::clicked, this, [this] { runAction(Action::PrintVerify); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
  connect(cmdFilms, &QPushButton::clicked, this, [this] { guarded([this] { filmsUsed(); }); });
  connect(cmdFileNum, &QPushButton::clicked, this, [this] { guarded([this] { fileNumberList(); }); });
  connect(cmdDoctor, &QPushButton::clicked, this, [this] { guarded([this] { pickDoctor(); }); });
  connect(cmdRadio, &QPushButton::clicked, this, [this] { guarded([this] { pickSonologist(); }); });
  connect(cmdRadio2, &QPushButton::clicked, this, [this] { guarded([this] { pickCoSonologist(); }); });
}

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
// --- Controls by reference ------------------------------------------------------------------

QWidget* ResultForm::control(const ControlRef& ref) const {
  switch (ref.kind) {
    case ControlKind::Text: return txtResult.value(ref.index, nullptr);
    case ControlKind::Combo: return cboResult.value(ref.index, nullptr);
    case ControlKind::Check: return chkResults.value(ref.index, nullptr);
    case ControlKind::Diagnosis: return rtfDiagnosis;
    case ControlKind::Remarks: return rtfRemarks;
    case ControlKind::Named: return named_.value(ref.name, nullptr);
    case ControlKind::CheckString:
    case ControlKind::Rest: return nullptr;
  }
  return nullptr;
}

int ResultForm::pageOf(const QWidget* w) const {
  if (tabRowDates_ && tabRowDates_->isAncestorOf(w)) return 0;  // the dates in the row of the tabs
  for (int p = 0; p < pages_.size(); ++p)
    if (pages_[p]->isAncestorOf(w)) return p;
  return -1;
}

QString ResultForm::resultText(int i) const {
  QWidget* w = txtResult.value(i, nullptr);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return ui::exactText(e);
  return {};
}

void ResultForm::setResultText(int i, const QString& text) {
  QWidget* w = txtResult.value(i, nullptr);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) ui::setExactText(e, text);
}

QString ResultForm::statusHint() const { return statusPanel_->text(); }

}  // namespace resultforms
