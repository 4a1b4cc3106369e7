#include "shell/frmColorScheme.h"

#include <QColorDialog>
#include <QPalette>
#include <QPushButton>

#include "platform/ui/Clickable.h"
#include "platform/ui/Ui.h"
#include "shell/ColorScheme.h"
#include "ui_frmColorScheme.h"

frmColorScheme::frmColorScheme() : ui_(new Ui::frmColorScheme) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmColorScheme"));
  setFixedSize(size());
  lblBackColor = ui_->lblBackColor;
  lblBandColor = ui_->lblBandColor;
  lblOther = ui_->lblOther;
  Label1 = ui_->Label1;
  for (QLabel* swatch : {lblBackColor, lblBandColor, lblOther}) ui::onClick(swatch, [this, swatch] { pickColor(swatch); });
  setSwatch(lblBackColor, ColorScheme::kBackColorDefault);
  setSwatch(lblBandColor, ColorScheme::kBandColorDefault);
  setSwatch(lblOther, ColorScheme::kOtherColorDefault);
  ColorScheme::setBackground(Label1, ColorScheme::toColor(ColorScheme::kBandColorDefault));
  ColorScheme::setForeground(Label1, ColorScheme::toColor(ColorScheme::kOtherColorDefault));
  connect(ui_->cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(ui_->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  setEscapeCloses(true);
}

frmColorScheme::~frmColorScheme() { delete ui_; }

qint32 frmColorScheme::swatchValue(const QLabel* swatch) { return swatch->property("colorValue").toInt(); }

void frmColorScheme::setSwatch(QLabel* swatch, qint32 value) {
  swatch->setProperty("colorValue", value);
  ColorScheme::setBackground(swatch, ColorScheme::toColor(value));
}

void frmColorScheme::formLoad() {
  // Previews of an earlier opening that was closed without Apply are gone.
  setPalette(QPalette());
  setAutoFillBackground(false);
  ColorScheme::setBackground(Label1, ColorScheme::toColor(ColorScheme::kBandColorDefault));
  ColorScheme::setForeground(Label1, ColorScheme::toColor(ColorScheme::kOtherColorDefault));
  setSwatch(lblBackColor, ColorScheme::readValue(QStringLiteral("BackColor"), ColorScheme::kBackColorDefault));
  setSwatch(lblBandColor, ColorScheme::readValue(QStringLiteral("BandColor"), ColorScheme::kBandColorDefault));
  setSwatch(lblOther, ColorScheme::readValue(QStringLiteral("OtherColor"), ColorScheme::kOtherColorDefault));
}

void frmColorScheme::pickColor(QLabel* swatch) {
  QColorDialog dlg(ColorScheme::toColor(swatchValue(swatch)), this);
  dlg.setObjectName(QStringLiteral("dlgColor"));
  if (ui::showModal(&dlg) != QDialog::Accepted) return;
  const QColor chosen = dlg.selectedColor().isValid() ? dlg.selectedColor() : dlg.currentColor();
  setSwatch(swatch, ColorScheme::toValue(chosen));
  if (swatch == lblBackColor) ColorScheme::setBackground(this, chosen);
  else if (swatch == lblBandColor) ColorScheme::setBackground(Label1, chosen);
  else if (swatch == lblOther) ColorScheme::setForeground(Label1, chosen);
}

void frmColorScheme::cmdApply_Click() {
  ColorScheme::saveValue(QStringLiteral("BackColor"), swatchValue(lblBackColor));
  ColorScheme::saveValue(QStringLiteral("BandColor"), swatchValue(lblBandColor));
  ColorScheme::saveValue(QStringLiteral("OtherColor"), swatchValue(lblOther));
  unload();
}

void frmColorScheme::cmdClose_Click() { unload(); }
