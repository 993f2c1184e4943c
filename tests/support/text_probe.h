#pragma once
// Checks that a text stands on a form's surface with its cell's top-left at
// (x, y): the same text is drawn there on a copy of the surface, and the cell
// must come out unchanged.
#include <string>

#include <QImage>

#include "platform/kit.h"

// `font` defaults to the form's own.
inline bool TextDrawnAt(kit::Form* form, int x, int y, const std::string& text, kit::Color brush = kit::kWhite,
                        const kit::Font* inFont = nullptr)
{
    QImage copy = form->Surface().copy();
    kit::Font font = inFont ? *inFont : form->Font();
    kit::Canvas probe(&copy, &font);
    probe.brush.color = brush;
    const int w = probe.TextWidth(text);
    const int h = probe.TextHeight(text);
    probe.WriteText(x, y, text);
    const QRect cell = QRect(x, y, w, h).intersected(copy.rect());
    return !cell.isEmpty() && copy.copy(cell) == form->Surface().copy(cell);
}
