/*
 * Asks for one fee and keeps the window open until a numeric one is entered. Load clears Valid,
 * Fee and the box and places the window. Enter in the box or OK checks the text, sets Fee and
 * Valid, and unloads. Rejection and close requests are ignored, so Valid is true only after a good
 * entry.
 */
#include "requests/frmPF.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/conv/Conv.h"
#include "platform/ui/KeyFilters.h"
#include "ui_frmPF.h"

namespace requests {

frmPF::frmPF() : ui(std::make_unique<Ui::frmPF>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmPF"));
  // Borderless, no title bar, no task-bar entry, on the caption-text colour.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
  // Sizes are given in twips and converted by ui::tw.
  setFixedSize(ui::tw(2970), ui::tw(1440));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, p.color(QPalette::HighlightedText));
  setPalette(p);
  // The border shape sits behind the other controls.
  ui->shpBorder->lower();
  setClosesItself(true);
  ui->Text1->installEventFilter(this);
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

frmPF::~frmPF() = default;

void frmPF::formLoad() {
  Valid = false;
  Fee = 0;
  ui->Text1->clear();
  // Its own place on the screen, kept inside screens smaller than that place needs.
  QPoint at(ui::tw(4695), ui::tw(4620));
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    // The max keeps each upper bound at or above the lower one, so a window larger than the screen
    // goes to the area's edge instead of reaching clamp with reversed bounds.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
  }
  move(at);
}

void frmPF::formActivate() { ui->Text1->setFocus(Qt::ActiveWindowFocusReason); }

bool frmPF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Text1 && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isEnter(k)) {
      // Focus moves to OK before the check, as a click on OK would move it.
      ui->cmdOK->setFocus(Qt::TabFocusReason);
      cmdOK_Click();
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

void frmPF::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmPF::cmdOK_Click() {
  if (!conv::isNumeric(ui->Text1->text())) {
    ui::msg(QStringLiteral("EnterNumeric Value"));
    // Back to the fee, ready to be typed again.
    ui->Text1->setFocus(Qt::OtherFocusReason);
    ui->Text1->selectAll();
    return;
  }
  // Fee takes the text's leading number; for example, "150" gives 150.
  Fee = conv::leadingNumber(ui->Text1->text());
  Valid = true;
  unload();
}

}  // namespace requests
