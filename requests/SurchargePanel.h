#pragma once
#include <QFrame>

class QCheckBox;
class QToolButton;
namespace ui {
class FlexGrid;
}

namespace requests {

class ChargeGrid;

// The holiday surcharge picker of a charge grid's window: the panel `pctMarkup` with the
// surcharge table `grdMarkup` and its close button `ToolbarButton1`, driven by the window's
// check box `chkHoliday` ("&Holiday/Stat/Sunday/After 5 P.M.").
//
// Ticking the box shows the panel with the table read afresh; a click on a row (or on the
// heading, which keeps the current row) picks its percentage and reprices every line (own examinations by the percentage, other departments
// by 30 percent, each from its price anew); unticking takes the surcharge off again. The
// percentage picked outlives the request: it lives as long as the window object.
class SurchargePanel : public QFrame {
  Q_OBJECT
 public:
  SurchargePanel(ChargeGrid& grid, QCheckBox* chkHoliday, QWidget* parent = nullptr);

  // The last percentage picked (0 until one is).
  double percentage() const { return percent_; }

  // Loads the surcharge table into grdMarkup.
  void Get_Markup();
  void chkHoliday_Click();
  void grdMarkup_Click();
  void ToolbarButton1_Click();

  ui::FlexGrid* grdMarkup;
  QToolButton* ToolbarButton1;

 private:
  ChargeGrid& grid_;
  QCheckBox* chkHoliday_;
  double percent_ = 0;
};

}  // namespace requests
