#pragma once
// How plainly a control shows that it has the keyboard focus.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/kit.h"

// The pixels of `widget` whose colour changes by at least 3:1 in contrast
// when the focus moves to it from `elsewhere`; both must be in a shown,
// active window.
inline int PixelsTheFocusChangesPlainly(QWidget* widget, QWidget* elsewhere)
{
    elsewhere->setFocus();
    QApplication::processEvents();
    const QImage plain = widget->grab().toImage();
    widget->setFocus();
    QApplication::processEvents();
    if (!widget->hasFocus())
        return -1;
    const QImage focused = widget->grab().toImage();
    if (plain.size() != focused.size())
        return -1;
    int count = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            count += kit::ContrastRatio(plain.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0;
    return count;
}

// A ring 2 px wide all round, most of it: at least 1.5 times the perimeter.
inline int PlainFocusRingPixels(QWidget* widget)
{
    const QSize size = widget->grab().size();
    return 3 * (size.width() + size.height());
}
