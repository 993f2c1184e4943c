#pragma once
// Controls sit exactly at their designed place and size. A label or radio
// button whose caption is wider than designed (the substitute fonts run a
// little wide) grows, keeping its left edge, or its centre when centred; its
// top and height never change.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

#include "platform/vcl.h"

inline QRect ExpectedBounds(const TControl* control, const QRect& designed)
{
    int needed = 0;
    bool centred = false;
    if (const auto* label = qobject_cast<const QLabel*>(control->Widget());
        label && dynamic_cast<const TLabel*>(control) && !label->wordWrap()) {
        needed = label->fontMetrics().horizontalAdvance(label->text());
        centred = (label->alignment() & Qt::AlignHCenter) != 0;
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control->Widget())) {
        needed = radio->sizeHint().width();
    }
    const int grow = needed - designed.width();
    if (grow <= 0)
        return designed;
    const int left = centred ? designed.left() - grow / 2 : designed.left();
    return QRect(left, designed.top(), designed.width() + grow, designed.height());
}

inline void ExpectDesignedBounds(const TControl* control, const QRect& designed)
{
    const QRect expected = ExpectedBounds(control, designed);
    EXPECT_EQ(control->Widget()->geometry(), expected);
    EXPECT_LE(expected.width() - designed.width(), 12) << "a caption needs only a little more room";
}
