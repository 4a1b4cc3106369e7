#pragma once
#include <QWidget>
#include <memory>

#include "requests/ChargeGrid.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace ui {
class FlexGrid;
}

namespace requests {

class SurchargePanel;

// A small window that carries a charge grid the way the request windows do: the frame
// "Examinations" with the grid, its editor, the total, the Portable and Holiday boxes and
// the surcharge panel, and the department legend. For trying a policy out and for tests.
class ChargeGridHost : public QWidget {
  Q_OBJECT
 public:
  explicit ChargeGridHost(std::unique_ptr<ChargePolicy> policy, QWidget* parent = nullptr);
  ~ChargeGridHost() override;

  ChargeGrid& charges() { return *charges_; }

  QGroupBox* Frame2;
  ui::FlexGrid* grdTable;
  QLineEdit* txtEntry;
  QLineEdit* txtTotal;
  QCheckBox* chkPortable;
  QCheckBox* chkHoliday;
  SurchargePanel* pctMarkup;
  QVector<QLabel*> lblDept;

 private:
  std::unique_ptr<ChargeGrid> charges_;
};

}  // namespace requests
