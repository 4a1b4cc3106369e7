#pragma once
#include <QLabel>
#include <QVector>
#include <QWidget>

#include "platform/ui/Form.h"

// The section chooser: CT scan, X-ray, ultrasound or exit, by arrow keys and Enter or by a
// click; sets the section's codes in the application state and shows the main window.
// The program starts at the main window, so nothing shows this window.
class frmIntro : public ui::Form<QWidget>, public ui::SingleInstance<frmIntro> {
  Q_OBJECT
 public:
  frmIntro();

  // The keyboard selection (0 to 3).
  qint16 selectedIndex() const { return selected_; }
  // Chooses item `index`: 0 to 2 set the section and show the main window, 3 closes.
  void choose(int index);

  QLabel* Picture1Label;       // "Visual Karvex"
  QVector<QLabel*> lblMenu;    // lblMenu_0 .. lblMenu_3

 protected:
  void formLoad() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void underline(int index);
  qint16 selected_ = 0;
};
