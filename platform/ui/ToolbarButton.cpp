/*
 * Draws a flat toolbar button with its icon centred over a word-wrapped caption. The enter and
 * leave events set hovered_ and repaint. paintEvent draws a frame when the button is pressed or
 * checked, or else a faint highlight while it is hovered, then the icon, the caption and the focus
 * frame. sizeHint leaves room for two caption lines.
 */
#include "platform/ui/ToolbarButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {

ToolbarButton::ToolbarButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setIconSize(QSize(40, 40));
  setAttribute(Qt::WA_Hover);
}

QSize ToolbarButton::sizeHint() const {
  // Two caption lines plus 4 pixels: with a 16-pixel font height and the 40-pixel icon, a
  // captioned button asks for 40+36+12 = 88 pixels of height and max(56, 96) = 96 of width.
  const int textHeight = text().isEmpty() ? 0 : fontMetrics().height() * 2 + 4;
  return {qMax(iconSize().width() + 16, 96), iconSize().height() + textHeight + 12};
}

void ToolbarButton::enterEvent(QEnterEvent* e) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(e);
}

void ToolbarButton::leaveEvent(QEvent* e) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(e);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Opaque in the colour of what it stands on: of two buttons at one place only the upper
  // one shows.
  if (const QWidget* parent = parentWidget()) p.fillRect(rect(), parent->palette().color(parent->backgroundRole()));
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  const QPalette& pal = palette();
  // Pressed or checked wins over hover; a disabled button gets no frame at all.
  if (isEnabled() && (isDown() || isChecked())) {
    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(pal.color(QPalette::Midlight));
    p.drawRoundedRect(frame, 5, 5);
  } else if (isEnabled() && hovered_) {
    p.setPen(pal.color(QPalette::Highlight));
    QColor fill = pal.color(QPalette::Highlight);
    fill.setAlpha(40);
    p.setBrush(fill);
    p.drawRoundedRect(frame, 5, 5);
  }

  const QSize is = iconSize();
  const bool withText = !text().isEmpty();
  const int textHeight = withText ? fontMetrics().height() * 2 + 2 : 0;
  // Centres the icon and caption as one block, never closer than 4 pixels to the top.
  const int top = qMax(4, (height() - is.height() - textHeight - (withText ? 4 : 0)) / 2);
  const QRect iconRect(QPoint((width() - is.width()) / 2, top), is);
  const QPixmap pm = icon().pixmap(is, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
  if (!pm.isNull()) {
    if (!isEnabled()) p.setOpacity(0.55);
    p.drawPixmap(iconRect, pm);
    p.setOpacity(1.0);
  }
  if (withText) {
    // The caption starts 4 pixels under the icon and is inset 4 pixels on each side.
    const QRect textRect(4, iconRect.bottom() + 4, width() - 8, height() - iconRect.bottom() - 6);
    style()->drawItemText(&p, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          pal, isEnabled(), text(), QPalette::ButtonText);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
  }
}

}  // namespace ui
