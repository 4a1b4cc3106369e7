#pragma once
#include <memory>
#include <QLabel>

#include "platform/ui/Form.h"

namespace Ui {
class frmColorScheme;
}

// "RADIOLOGY: Color Selection": three swatches for the background, band and title colours.
// A click on a swatch picks a colour and previews it; Apply saves the three and closes.
class frmColorScheme : public ui::Dialog, public ui::SingleInstance<frmColorScheme> {
  Q_OBJECT
 public:
  frmColorScheme();
  ~frmColorScheme() override;

  // The designed form: every control drawn in Designer (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmColorScheme> ui;

  // The colour value a swatch holds (0x00BBGGRR, or a negative system colour).
  static qint32 swatchValue(const QLabel* swatch);
  // A click on a swatch: the colour dialog (named "dlgColor"), then the preview.
  void pickColor(QLabel* swatch);
  void cmdApply_Click();
  void cmdClose_Click();


 protected:
  void formLoad() override;

 private:
  void setSwatch(QLabel* swatch, qint32 value);
};
