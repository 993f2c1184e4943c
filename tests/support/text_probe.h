#pragma once
// Checks that a text stands on a form's surface with its cell's top-left at
// (x, y): the same text is drawn there on a copy of the surface, and the cell
// must come out unchanged.
#include <string>

#include <QImage>

#include "platform/vcl.h"

// `font` defaults to the form's own.
inline bool TextDrawnAt(TForm* form, int x, int y, const std::string& text, TColor brush = clWhite,
                        const TFont* inFont = nullptr)
{
    QImage copy = form->Surface().copy();
    TFont font = inFont ? *inFont : form->Font();
    TCanvas probe(&copy, &font);
    probe.Brush.Color = brush;
    const int w = probe.TextWidth(text);
    const int h = probe.TextHeight(text);
    probe.TextOut(x, y, text);
    const QRect cell = QRect(x, y, w, h).intersected(copy.rect());
    return !cell.isEmpty() && copy.copy(cell) == form->Surface().copy(cell);
}
