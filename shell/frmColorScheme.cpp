/*
 * Edits the three colour values stored as BackColor, BandColor and OtherColor. Each swatch label
 * keeps its value in a "colorValue" property: setSwatch writes and paints it, and swatchValue
 * reads it back. pickColor changes one swatch and previews the colour on the dialog or on Label1.
 * cmdApply_Click saves all three from those properties and unloads. formLoad clears the previews
 * and rereads the stored values at each opening, so edits closed without Apply do not carry over.
 */
#include "shell/frmColorScheme.h"

#include <QColorDialog>
#include <QPalette>
#include <QPushButton>

#include "platform/ui/Clickable.h"
#include "platform/ui/Ui.h"
#include "shell/ColorScheme.h"
#include "ui_frmColorScheme.h"

frmColorScheme::frmColorScheme() : ui(std::make_unique<Ui::frmColorScheme>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmColorScheme"));
  setFixedSize(size());
  // Each swatch opens the colour dialog for itself; the lambda captures the label so pickColor
  // knows which value to change.
  for (QLabel* swatch : {ui->lblBackColor, ui->lblBandColor, ui->lblOther}) ui::onClick(swatch, [this, swatch] { pickColor(swatch); });
  // The defaults fill the swatches until formLoad reads the stored values.
  setSwatch(ui->lblBackColor, ColorScheme::kBackColorDefault);
  setSwatch(ui->lblBandColor, ColorScheme::kBandColorDefault);
  setSwatch(ui->lblOther, ColorScheme::kOtherColorDefault);
  ColorScheme::setBackground(ui->Label1, ColorScheme::toColor(ColorScheme::kBandColorDefault));
  ColorScheme::setForeground(ui->Label1, ColorScheme::toColor(ColorScheme::kOtherColorDefault));
  connect(ui->cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  setEscapeCloses(true);
}

frmColorScheme::~frmColorScheme() = default;

// The value is kept on the label itself, so no separate field has to stay in step; a label without
// the property reads 0.
qint32 frmColorScheme::swatchValue(const QLabel* swatch) { return swatch->property("colorValue").toInt(); }

void frmColorScheme::setSwatch(QLabel* swatch, qint32 value) {
  swatch->setProperty("colorValue", value);
  ColorScheme::setBackground(swatch, ColorScheme::toColor(value));
}

void frmColorScheme::formLoad() {
  // Previews of an earlier opening that was closed without Apply are gone.
  setPalette(QPalette());
  setAutoFillBackground(false);
  ColorScheme::setBackground(ui->Label1, ColorScheme::toColor(ColorScheme::kBandColorDefault));
  ColorScheme::setForeground(ui->Label1, ColorScheme::toColor(ColorScheme::kOtherColorDefault));
  // Each stored value is read with the scheme's default passed along for readValue to use.
  setSwatch(ui->lblBackColor, ColorScheme::readValue(QStringLiteral("BackColor"), ColorScheme::kBackColorDefault));
  setSwatch(ui->lblBandColor, ColorScheme::readValue(QStringLiteral("BandColor"), ColorScheme::kBandColorDefault));
  setSwatch(ui->lblOther, ColorScheme::readValue(QStringLiteral("OtherColor"), ColorScheme::kOtherColorDefault));
}

void frmColorScheme::pickColor(QLabel* swatch) {
  QColorDialog dlg(ColorScheme::toColor(swatchValue(swatch)), this);
  dlg.setObjectName(QStringLiteral("dlgColor"));
  // A cancelled dialog leaves the swatch and the previews as they were.
  if (ui::showModal(&dlg) != QDialog::Accepted) return;
  // When the dialog reports no valid selected colour, the colour it currently shows is used.
  const QColor chosen = dlg.selectedColor().isValid() ? dlg.selectedColor() : dlg.currentColor();
  setSwatch(swatch, ColorScheme::toValue(chosen));
  // The background swatch previews on the whole dialog, the band swatch as Label1's background and
  // the other swatch as Label1's text colour; nothing is saved until Apply.
  if (swatch == ui->lblBackColor) ColorScheme::setBackground(this, chosen);
  else if (swatch == ui->lblBandColor) ColorScheme::setBackground(ui->Label1, chosen);
  else if (swatch == ui->lblOther) ColorScheme::setForeground(ui->Label1, chosen);
}

void frmColorScheme::cmdApply_Click() {
  // Apply reads the values from the swatches, not from the previews, so what it saves is what the
  // swatches show.
  ColorScheme::saveValue(QStringLiteral("BackColor"), swatchValue(ui->lblBackColor));
  ColorScheme::saveValue(QStringLiteral("BandColor"), swatchValue(ui->lblBandColor));
  ColorScheme::saveValue(QStringLiteral("OtherColor"), swatchValue(ui->lblOther));
  unload();
}

// Close saves nothing; the next formLoad clears whatever previews it leaves behind.
void frmColorScheme::cmdClose_Click() { unload(); }
