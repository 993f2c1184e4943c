#pragma once
// Controls sit exactly at their designed place and size. A label sizes itself
// to its caption: where the caption is wider than designed (the substitute
// font runs a little wide), it grows, keeping its left edge, or its centre
// when centred; its top and height never change.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include "platform/vcl.h"

inline QRect ExpectedBounds(const TControl* control, const QRect& designed)
{
    const auto* label = qobject_cast<const QLabel*>(control->Widget());
    if (!dynamic_cast<const TLabel*>(control) || !label || label->wordWrap())
        return designed;
    const int grow = label->fontMetrics().horizontalAdvance(label->text()) - designed.width();
    if (grow <= 0)
        return designed;
    const int left = (label->alignment() & Qt::AlignHCenter) ? designed.left() - grow / 2 : designed.left();
    return QRect(left, designed.top(), designed.width() + grow, designed.height());
}

inline void ExpectDesignedBounds(const TControl* control, const QRect& designed)
{
    const QRect expected = ExpectedBounds(control, designed);
    EXPECT_EQ(control->Widget()->geometry(), expected);
    EXPECT_LE(expected.width() - designed.width(), 8) << "a label grows only by what its caption needs";
}
