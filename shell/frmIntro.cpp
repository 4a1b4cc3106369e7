/*
 * A hand-drawn section chooser. paintEvent paints a gradient and the four section names from
 * kSections, and four blank clickable labels lie over those names to take the mouse. The arrow
 * keys move selected_ and the underline, hovering moves only the underline through eventFilter,
 * and formLoad resets both. Enter or a click passes an index to choose, which either unloads the
 * window or copies that section's four codes into Globals and starts the main window. F9 opens the
 * colour dialog.
 */
#include "shell/frmIntro.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "platform/ui/Clickable.h"
#include "shell/Globals.h"
#include "shell/frmColorScheme.h"
#include "shell/frmMain.h"

namespace {
// One row of the chooser: the name painted on the window and the four codes that choose copies
// into Globals; the EXIT row has no codes.
struct Section {
  const char* name;
  const char* deptCode;
  const char* kind;
  const char* formType;
  const char* revenueID;
};
// The table is indexed by menu position 0 to 3, so its order must match lblMenu and the wrap of
// selected_ at 3.
const Section kSections[] = {{"CT SCAN", "23", "CTSCAN", "1", "CT"},
                             {"X-RAY", "11", "XRAY", "2", "XR"},
                             {"ULTRASOUND", "13", "ULTRA", "3", "US"},
                             {"EXIT", nullptr, nullptr, nullptr, nullptr}};
}  // namespace

frmIntro::frmIntro() {
  setObjectName(QStringLiteral("frmIntro"));
  setWindowTitle(QStringLiteral("Visual Karvex"));
  setFixedSize(420, 300);
  Picture1Label = new QLabel(QStringLiteral("Visual Karvex"), this);
  Picture1Label->setObjectName(QStringLiteral("Label1"));
  Picture1Label->setGeometry(20, 16, 380, 44);
  QFont big = Picture1Label->font();
  big.setPointSize(20);
  big.setBold(true);
  Picture1Label->setFont(big);
  for (int i = 0; i < 4; ++i) {
    // Eighteen blanks give the label its text; the section name itself is painted behind it by
    // paintEvent.
    auto* l = new QLabel(QString(18, QLatin1Char(' ')), this);
    l->setObjectName(QStringLiteral("lblMenu_%1").arg(i));
    l->setGeometry(140, 90 + i * 46, 180, 30);
    l->setCursor(Qt::PointingHandCursor);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    // i is captured by value, so each label chooses its own row.
    ui::onClick(l, [this, i] { choose(i); });
    lblMenu << l;
  }
  setFocusPolicy(Qt::StrongFocus);
}

void frmIntro::formLoad() {
  selected_ = 0;
  // Each opening starts with the first section underlined.
  underline(0);
}

void frmIntro::underline(int index) {
  // Only the label at index is underlined; an index outside 0 to 3 clears every underline.
  for (int i = 0; i < lblMenu.size(); ++i) {
    QFont f = lblMenu[i]->font();
    f.setUnderline(i == index);
    lblMenu[i]->setFont(f);
  }
}

void frmIntro::paintEvent(QPaintEvent*) {
  // The background picture: the section names behind their (blank) items.
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x1d, 0x3f, 0x66));
  g.setColorAt(1, QColor(0x0b, 0x1d, 0x33));
  p.fillRect(rect(), g);
  QFont f = font();
  f.setPointSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  // Each name is centred in its label's geometry, so the painted text lies under the clickable
  // area; lblMenu and kSections both have four entries.
  for (int i = 0; i < lblMenu.size(); ++i)
    p.drawText(lblMenu[i]->geometry(), Qt::AlignCenter, QString::fromLatin1(kSections[i].name));
}

void frmIntro::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
      // Down from 3 wraps to 0, and Up from 0 wraps to 3.
      selected_ = selected_ == 3 ? 0 : selected_ + 1;
      underline(selected_);
      return;
    case Qt::Key_Up:
      selected_ = selected_ == 0 ? 3 : selected_ - 1;
      underline(selected_);
      return;
    case Qt::Key_F9: {
      frmColorScheme& c = frmColorScheme::instance();
      c.ensureLoaded();
      c.show();
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      choose(selected_);
      return;
    default:
      ui::Form<QWidget>::keyPressEvent(e);
  }
}

bool frmIntro::eventFilter(QObject* watched, QEvent* e) {
  // indexOf gives -1 for any watched object that is not one of the four labels, including the null
  // from a failed cast.
  const int i = lblMenu.indexOf(qobject_cast<QLabel*>(watched));
  if (i >= 0) {
    // Hovering moves only the underline; selected_ stays as it was, so Enter still picks the
    // keyboard selection.
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) underline(i);
  }
  // The event is never consumed here; it always goes on to the base filter.
  return ui::Form<QWidget>::eventFilter(watched, e);
}

void frmIntro::choose(int index) {
  // Exit is handled before any codes are copied, since its row holds none.
  if (index == 3) {
    unload();
    return;
  }
  // Any other index outside the table is ignored.
  if (index < 0 || index > 3) return;
  const Section& s = kSections[index];
  Globals::gstrDeptCode = QString::fromLatin1(s.deptCode);
  Globals::gstrSectionKind = QString::fromLatin1(s.kind);
  Globals::gstrFormType = QString::fromLatin1(s.formType);
  Globals::gstrRevenueID = QString::fromLatin1(s.revenueID);
  frmMain& m = frmMain::instance();
  // The main window is shown only when startUp reports that start-up did not end the program.
  if (m.startUp()) m.show();
}
