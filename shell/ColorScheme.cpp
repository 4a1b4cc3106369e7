/*
 * Reads and saves the three window colours as numbers in the per-user settings and turns those
 * numbers into Qt colours. A negative number selects a colour of the application palette, and any
 * other number is packed red, green and blue. apply gives a window, its band and its title their
 * colours, reading the settings again on every call.
 */
#include "shell/ColorScheme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <limits>

#include "platform/conv/Conv.h"
#include "platform/ui/Settings.h"

namespace ColorScheme {

qint32 readValue(const QString& key, qint32 def) {
  const QVariant v = ui::getSetting(kApp, kSection, key);
  if (!v.isValid()) return def;
  // std::round rounds halves away from zero, so 255.5 gives 256 and -0.5 gives -1.
  const double n = std::round(conv::leadingNumber(v.toString()));
  // A number outside the 32-bit range reads as 0, which is black.
  if (n < double(std::numeric_limits<qint32>::min()) || n > double(std::numeric_limits<qint32>::max())) return 0;
  return qint32(n);
}

void saveValue(const QString& key, qint32 value) { ui::saveSetting(kApp, kSection, key, QString::number(value)); }

namespace {
// The system colours by their index (the low byte of a negative value).
QColor systemColor(int index) {
  const QPalette pal = QApplication::palette();
  switch (index) {
    case 1: case 16: return pal.color(QPalette::Dark);
    case 2: case 13: return pal.color(QPalette::Highlight);
    case 3: case 12: return pal.color(QPalette::Mid);
    case 4: return pal.color(QPalette::Window);
    case 5: return pal.color(QPalette::Base);
    case 6: case 21: return pal.color(QPalette::Shadow);
    case 7: return pal.color(QPalette::WindowText);
    case 8: return pal.color(QPalette::Text);
    case 9: case 14: return pal.color(QPalette::HighlightedText);
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Button);
  }
}
}  // namespace

QColor toColor(qint32 value) {
  // The low byte picks the palette entry: 0x8000000F gives 15, which falls to the default, the
  // button colour. An index the switch does not list also gives the button colour.
  if (value < 0) return systemColor(value & 0xFF);
  // The red channel is the low byte, so 0x000000FF is pure red and 0x00808080 is mid grey. The top
  // byte of a non-negative value is ignored.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Alpha is dropped. The result is never negative, because blue shifted by 16 stays below bit 24.
qint32 toValue(const QColor& color) { return qint32(color.red() | (color.green() << 8) | (color.blue() << 16)); }

QColor backColor() { return toColor(readValue(QStringLiteral("BackColor"), kBackColorDefault)); }
QColor bandColor() { return toColor(readValue(QStringLiteral("BandColor"), kBandColorDefault)); }
QColor otherColor() { return toColor(readValue(QStringLiteral("OtherColor"), kOtherColorDefault)); }

void setBackground(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  // Without auto-fill a plain widget does not paint the Window colour.
  w->setAutoFillBackground(true);
}

void setForeground(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}

void apply(QWidget* window, QWidget* band, QWidget* title) {
  if (window) setBackground(window, backColor());
  if (band) setBackground(band, bandColor());
  if (title) setForeground(title, otherColor());
}

}  // namespace ColorScheme
