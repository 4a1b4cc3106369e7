#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGridHost.h"
#include "requests/Forms.h"
#include "requests/RequestPolicy.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

namespace testing_support {

// A signed-in user on the demo data and a window carrying a charge grid, typed into the way
// a user types: keys into the cell editor, Enter, Escape, arrows and clicks on the grid.
class GridTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn();
  }
  void TearDown() override {
    host_.reset();
    ShellTest::TearDown();
  }

  // A window with the policy's grid, set up; the patient is admission 2600101, class A.
  requests::ChargeGridHost& open(std::unique_ptr<requests::ChargePolicy> policy) {
    host_ = std::make_unique<requests::ChargeGridHost>(std::move(policy));
    showActive(host_.get());
    charges().patient().patientNumber = QStringLiteral("2600101");
    charges().patient().roomClass = QStringLiteral("A");
    charges().InitChargeGrid();
    return *host_;
  }
  requests::ChargeGridHost& inPatient() { return open(std::make_unique<requests::InPatientPolicy>()); }
  requests::ChargeGridHost& outPatient() { return open(std::make_unique<requests::OutPatientPolicy>()); }

  requests::ChargeGrid& charges() { return host_->charges(); }
  ui::FlexGrid* grid() { return host_->grdTable; }
  QLineEdit* editor() { return host_->txtEntry; }

  // Keys into the cell editor, wherever the focus is.
  void type(const QString& text) { QTest::keyClicks(editor(), text); }
  void key(Qt::Key k) { QTest::keyClick(editor(), k); }
  void enter() { key(Qt::Key_Return); }
  void typeEnter(const QString& text) { testing_support::typeEnter(editor(), text); }
  // Gives the grid the focus, as a window does once it accepted a patient.
  void focusGrid() {
    host_->chkHoliday->setFocus(Qt::OtherFocusReason);
    grid()->setFocus(Qt::OtherFocusReason);
  }
  // Clicks a cell of the grid.
  void click(int row, int col) {
    const QRect r = grid()->visualRect(grid()->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
  }

  QString at(int row, requests::Col c) { return charges().cell(row, c); }
  QString total() { return host_->txtTotal->text(); }
  // Where the editor is: "row,col" of the cell it lies over, or "hidden".
  QString editorAt() {
    if (!editor()->isVisible()) return QStringLiteral("hidden");
    return QStringLiteral("%1,%2").arg(charges().row()).arg(charges().col());
  }

  std::unique_ptr<requests::ChargeGridHost> host_;
};

}  // namespace testing_support
