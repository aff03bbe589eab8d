/*
 * Draws the program's pictures with QPainter instead of loading them from files. splash fills the
 * given size with a diagonal gradient and sets two overlapping sheets on its right side. icon
 * draws a rounded square with one sheet on it. Both use drawSheet, which takes every stroke width
 * and offset from the rectangle it is given, so the same drawing works at any size. Both pictures
 * use the same four colours.
 */
#include "ui/ProductPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ProductPicture {

namespace {
const QColor kDeep(0x1b, 0x3a, 0x5c);
const QColor kLight(0x4f, 0x86, 0xb8);
const QColor kPaper(0xf7, 0xf4, 0xec);
const QColor kAccent(0xe0, 0x9f, 0x3e);

// A sheet of paper with ruled lines and a folded corner: an invoice.
void drawSheet(QPainter& p, const QRectF& r)
{
    // The cut corner is 28% of the width: on a sheet 100 wide it starts 28 units left of the right
    // edge and ends 28 units down it.
    const qreal fold = r.width() * 0.28;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    // The pen grows with the sheet but never drops below one pixel, so a small icon still shows
    // its outline.
    p.setPen(QPen(kDeep, std::max<qreal>(1.0, r.width() / 40.0)));
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.setBrush(kAccent);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.drawPath(corner);
    p.setPen(QPen(kLight, std::max<qreal>(1.0, r.width() / 30.0)));
    // The four lines sit at 42%, 55%, 68% and 81% of the height; the last one stops at the middle
    // of the sheet.
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + r.height() * (0.42 + 0.13 * i);
        const qreal right = i == 3 ? r.left() + r.width() * 0.5 : r.right() - r.width() * 0.15;
        p.drawLine(QPointF(r.left() + r.width() * 0.15, y), QPointF(right, y));
    }
}
} // namespace

QPixmap splash(const QSize& size)
{
    // The gradient covers the whole rectangle, so the pixmap needs no fill before it.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0.0, kDeep);
    sky.setColorAt(1.0, kLight);
    p.fillRect(pixmap.rect(), sky);
    const qreal h = size.height() * 0.5;
    // Each sheet is 0.75 times as wide as it is high. The second one is drawn later, lower and
    // further left, so it lies on top of the first.
    drawSheet(p, QRectF(size.width() * 0.70, size.height() * 0.12, h * 0.75, h));
    drawSheet(p, QRectF(size.width() * 0.62, size.height() * 0.26, h * 0.75, h));
    return pixmap;
}

QPixmap icon(int side)
{
    QPixmap pixmap(side, side);
    // A transparent fill leaves the corners outside the rounded square see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeep);
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    drawSheet(p, QRectF(side * 0.22, side * 0.12, side * 0.56, side * 0.76));
    return pixmap;
}

} // namespace ProductPicture
