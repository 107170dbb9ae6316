/*
 * Paints 16 by 16 pixel icons in code, so no image files are needed. Each public function keeps
 * its icon in a local static: the first call draws it, later calls return a cheap shared copy.
 * QPixmap needs a running QGuiApplication, so no icon may be asked for before that exists.
 */
#include "forms/listicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace listicons {
namespace {
QIcon arrow(const QColor& colour, bool right)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath path;
    // The shaft runs from x 2 to 8 between y 6 and 10, and the head from there to its tip at (14,
    // 8). The left arrow mirrors it with x becoming 16 - x, so the tip lands on (2, 8).
    if (right) {
        path.moveTo(2, 6); path.lineTo(8, 6); path.lineTo(8, 2); path.lineTo(14, 8);
        path.lineTo(8, 14); path.lineTo(8, 10); path.lineTo(2, 10);
    } else {
        path.moveTo(14, 6); path.lineTo(8, 6); path.lineTo(8, 2); path.lineTo(2, 8);
        path.lineTo(8, 14); path.lineTo(8, 10); path.lineTo(14, 10);
    }
    path.closeSubpath();
    p.drawPath(path);
    return QIcon(pm);
}
} // namespace

QIcon entry()
{
    static const QIcon icon = arrow(QColor(0x1E, 0x9E, 0x3A), true);
    return icon;
}

QIcon exit()
{
    static const QIcon icon = arrow(QColor(0xC6, 0x28, 0x28), false);
    return icon;
}

QIcon late()
{
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xE6, 0x7E, 0x00), 2));
        p.setBrush(Qt::white);
        // The circle's centre is (8, 8), where both hands start; the 2 pixel pen reaches out to 1
        // and 15, still inside the pixmap.
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(8, 8), QPointF(8, 4.5));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        return QIcon(pm);
    }();
    return icon;
}

QIcon connected()
{
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x10, 0x60, 0x10), 2.4));
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4));
        return QIcon(pm);
    }();
    return icon;
}

QIcon calendar()
{
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(1, 2, 13, 12));
        p.fillRect(QRect(2, 3, 12, 3), QColor(0xC6, 0x28, 0x28));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x45, 0x5A, 0x64));
        // Gives six 2 by 2 squares at x 3, 7, 11 and y 8, 11, below the red band and inside the
        // frame.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) p.drawRect(QRect(3 + col * 4, 8 + row * 3, 2, 2));
        return QIcon(pm);
    }();
    return icon;
}
} // namespace listicons
