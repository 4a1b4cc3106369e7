/*
 * Builds a small test window around a ChargeGrid. The legend labels and the "Examinations" frame
 * with its grid, frameless editor, Holiday and Portable boxes and read-only total are made first.
 * They are then handed to the ChargeGrid together with the policy, which the grid takes over. The
 * SurchargePanel is made only after that, because it is given the grid by reference along with the
 * Holiday box. The Portable box starts hidden, but its clicks are still wired to ApplyPortable.
 */
#include "requests/ChargeGridHost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "requests/SurchargePanel.h"

namespace requests {

ChargeGridHost::ChargeGridHost(std::unique_ptr<ChargePolicy> policy, QWidget* parent) : QWidget(parent) {
  using ui::tw;
  setObjectName(QStringLiteral("ChargeGridHost"));
  setWindowTitle(QStringLiteral("Charge grid"));
  // All sizes and positions are given in twips and turned into pixels by ui::tw.
  resize(tw(9300), tw(4500));

  auto* legendCaption = new QLabel(QStringLiteral("Dept. Codes : "), this);
  legendCaption->setGeometry(tw(120), tw(60), tw(1200), tw(255));
  // There is one hidden label per legend slot the policy asks for, each 2400 twips further right
  // from 1320. For example, slot 2 starts at 1320 + 2 * 2400 = 6120 twips.
  for (int i = 0; i < policy->legendLabels(); ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lblDept_%1").arg(i));
    l->setGeometry(tw(1320 + i * 2400), tw(60), tw(2300), tw(255));
    l->hide();
    lblDept << l;
  }

  Frame2 = new QGroupBox(QStringLiteral("Examinations"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setGeometry(tw(60), tw(360), tw(9000), tw(3960));
  grdTable = new ui::FlexGrid(Frame2);
  grdTable->setObjectName(QStringLiteral("grdTable"));
  grdTable->setGeometry(tw(90), tw(855), tw(8790), tw(2445));
  txtEntry = new QLineEdit(Frame2);
  txtEntry->setObjectName(QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  chkHoliday = new QCheckBox(QStringLiteral("&Holiday/Stat/Sunday/After 5 P.M."), Frame2);
  chkHoliday->setObjectName(QStringLiteral("chkHoliday"));
  chkHoliday->setGeometry(tw(90), tw(300), tw(3600), tw(300));
  chkPortable = new QCheckBox(QStringLiteral("Portable"), Frame2);
  chkPortable->setObjectName(QStringLiteral("chkPortable"));
  chkPortable->setGeometry(tw(3800), tw(300), tw(1200), tw(300));
  chkPortable->hide();
  auto* lblTotal = new QLabel(QStringLiteral("Total:"), Frame2);
  lblTotal->setGeometry(tw(6000), tw(3420), tw(700), tw(330));
  txtTotal = new QLineEdit(Frame2);
  txtTotal->setObjectName(QStringLiteral("txtTotal"));
  txtTotal->setReadOnly(true);
  txtTotal->setAlignment(Qt::AlignRight);
  txtTotal->setGeometry(tw(6840), tw(3420), tw(1575), tw(330));

  // The policy is moved away here, after legendLabels() was read above; the moved-from unique_ptr
  // is null, so the policy can no longer be reached through `policy` below this line.
  charges_ = std::make_unique<ChargeGrid>(grdTable, txtEntry, txtTotal, lblDept, std::move(policy));
  pctMarkup = new SurchargePanel(*charges_, chkHoliday, Frame2);
  pctMarkup->move(tw(2700), tw(900));
  // The lambda reaches charges_ through `this`, which owns it; with `this` as the connection's
  // context, the connection ends with the host.
  connect(chkPortable, &QCheckBox::clicked, this, [this](bool on) { charges_->ApplyPortable(on); });
}

ChargeGridHost::~ChargeGridHost() = default;

}  // namespace requests
