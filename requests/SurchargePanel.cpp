/*
 * Builds the holiday surcharge panel in code, over the charge grid's frame, with a four-column
 * table and a close button. Ticking the Holiday box shows the panel and reloads the table from
 * tbcoMarkup. A click on a table row or on its heading passes that row's percentage to the charge
 * grid and hides the panel. Unticking hides it and takes the surcharge off the grid. The last
 * percentage picked stays in percent_.
 */
#include "requests/SurchargePanel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>

#include "platform/conv/Conv.h"
#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGrid.h"
#include "shell/Globals.h"

namespace requests {

SurchargePanel::SurchargePanel(ChargeGrid& grid, QCheckBox* chkHoliday, QWidget* parent)
    : QFrame(parent), grid_(grid), chkHoliday_(chkHoliday) {
  setObjectName(QStringLiteral("pctMarkup"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  resize(ui::tw(3375), ui::tw(2175));
  grdMarkup = new ui::FlexGrid(this);
  grdMarkup->setObjectName(QStringLiteral("grdMarkup"));
  grdMarkup->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdMarkup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdMarkup->setCols(4);
  grdMarkup->setFixedCols(1);
  // One fixed heading row and one data row until Get_Markup binds the table.
  grdMarkup->setRows(2);
  grdMarkup->setFixedRows(1);
  // The table is inset 60 twips on each side and starts 360 twips down, leaving room for the close
  // button in the top right corner.
  grdMarkup->setGeometry(ui::tw(60), ui::tw(360), width() - ui::tw(120), height() - ui::tw(420));
  ToolbarButton1 = new QToolButton(this);
  ToolbarButton1->setObjectName(QStringLiteral("ToolbarButton1"));
  ToolbarButton1->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  ToolbarButton1->setAutoRaise(true);
  ToolbarButton1->setGeometry(width() - ui::tw(345), ui::tw(45), ui::tw(300), ui::tw(285));
  // Hidden until the Holiday box is ticked.
  hide();
  connect(chkHoliday_, &QCheckBox::clicked, this, [this] { chkHoliday_Click(); });
  connect(grdMarkup, &ui::FlexGrid::Click, this, [this] { grdMarkup_Click(); });
  // A click on the heading row is a click on the grid too: it keeps the current row.
  QHeaderView* heading = grdMarkup->horizontalHeader();
  heading->setSectionsClickable(true);
  connect(heading, &QHeaderView::sectionClicked, this, [this] { grdMarkup_Click(); });
  connect(ToolbarButton1, &QToolButton::clicked, this, [this] { ToolbarButton1_Click(); });
}

void SurchargePanel::Get_Markup() {
  const db::Recordset rs = Globals::conn().open(db::Statement::sql(QStringLiteral("Select * from Build_file..tbcoMarkup")));
  // An empty result leaves whatever the table showed before.
  if (!rs.isEmpty()) grdMarkup->bind(rs);
  // Columns 0 and 1 get a width of 1; column 2 holds the percentage that grdMarkup_Click reads.
  grdMarkup->setColWidth(0, 1);
  grdMarkup->setColWidth(1, 1);
  grdMarkup->setColWidth(2, 1000);
  grdMarkup->setColWidth(3, 2000);
}

void SurchargePanel::chkHoliday_Click() {
  if (chkHoliday_->isChecked()) {
    show();
    raise();
    Get_Markup();
    return;
  }
  hide();
  // The surcharge is removed from the grid on untick, but percent_ keeps the last value picked.
  grid_.RemoveSurcharge();
}

void SurchargePanel::grdMarkup_Click() {
  const int r = grdMarkup->row();
  // Row 0 is the heading, so a heading click with no current data row, or a row outside the table,
  // picks nothing.
  if (r < 1 || r >= grdMarkup->rows()) return;
  // A row without a percentage that reads as a number picks nothing.
  const QString text = grdMarkup->textMatrix(r, 2);
  if (!conv::isNumeric(text)) return;
  percent_ = conv::leadingNumber(text);
  grid_.ApplySurcharge(percent_);
  hide();
}

void SurchargePanel::ToolbarButton1_Click() { hide(); }

}  // namespace requests
