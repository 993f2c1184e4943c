#pragma once
// Controls sit exactly at their designed place and size. A label or radio
// button whose caption is wider than designed (the substitute fonts run a
// little wide) grows, keeping its left edge, or its centre when centred; its
// top and height never change.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

#include "platform/kit.h"

// The width a control's caption needs, measured by Qt; 0 for controls that never grow.
inline int CaptionWidth(const kit::Control* control, bool* centred)
{
    *centred = false;
    if (const auto* label = qobject_cast<const QLabel*>(control->Widget());
        label && dynamic_cast<const kit::Label*>(control) && !label->wordWrap()) {
        *centred = (label->alignment() & Qt::AlignHCenter) != 0;
        return label->fontMetrics().horizontalAdvance(label->text());
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control->Widget()))
        return radio->sizeHint().width();
    return 0;
}

inline void ExpectDesignedBounds(const kit::Control* control, const QRect& designed)
{
    const QRect got = control->Widget()->geometry();
    bool centred = false;
    const int needed = CaptionWidth(control, &centred);
    EXPECT_EQ(got.top(), designed.top());
    EXPECT_EQ(got.height(), designed.height());
    if (needed <= designed.width()) {
        EXPECT_EQ(got, designed) << "a caption that fits leaves the control as designed";
        return;
    }
    EXPECT_GE(got.width(), needed) << "the whole caption is shown";
    EXPECT_LE(got.width() - designed.width(), 12) << "a caption needs only a little more room";
    if (centred)
        EXPECT_LE(std::abs((2 * got.left() + got.width()) - (2 * designed.left() + designed.width())), 1)
            << "a centred caption keeps its centre";
    else
        EXPECT_EQ(got.left(), designed.left()) << "the left edge stays";
}
