/*
 * Turns a typed field into a number, or into an InputError that carries the message and the edit
 * at fault. ReadInput raises the error, the window's pass catches it, and InputReport::Report
 * writes it in the chart's room and decides whether a box is due. That decision rests on the last
 * message shown and the handler it was shown for, both kept between passes.
 */
#include "sims/common/input_report.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <QString>

#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/translation.h"

namespace {

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

std::string ElidedInput(const std::string& text)
{
    // Whole characters, not bytes: a Greek letter must not be cut in two.
    const QString whole = QString::fromStdString(text);
    constexpr qsizetype kEnds = 16;
    // 33 is the length of the shortened form itself (16 + 1 + 16), so cutting a text this short
    // would gain nothing. One of 40 loses its middle 8.
    if (whole.size() <= 2 * kEnds + 1)
        return text;
    return (whole.left(kEnds) + QStringLiteral("…") + whole.right(kEnds)).toStdString();
}

std::string InputFaultMessage(const InputField& field, InputFault fault)
{
    const std::string text = ElidedInput(field.edit ? field.edit->Text() : std::string());
    // Each gender is a whole sentence, so that no language has to build its endings.
    switch (fault) {
    case InputFault::NotANumber:
        return kit::Fill(kit::Tr("InputReport", "%1 πρέπει να είναι αριθμός· δόθηκε «%2»."), {field.name, text});
    case InputFault::NotPositive:
        return kit::Fill(field.feminine ? kit::Tr("InputReport", "%1 πρέπει να είναι μεγαλύτερη από το 0.")
                                        : kit::Tr("InputReport", "%1 πρέπει να είναι μεγαλύτερο από το 0."),
                         {field.name});
    case InputFault::TooLarge:
        return kit::Fill(field.feminine
                             ? kit::Tr("InputReport", "%1 είναι πολύ μεγάλη για τον υπολογισμό· δόθηκε «%2».")
                             : kit::Tr("InputReport", "%1 είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «%2»."),
                         {field.name, text});
    }
    return {};
}

void RaiseInputFault(const InputField& field, InputFault fault)
{
    throw InputError(InputFaultMessage(field, fault), field.edit);
}

float ReadInput(const InputField& field)
{
    Extended value = 0;
    if (!kit::TryParseFloat(field.edit->Text(), value))
        RaiseInputFault(field, InputFault::NotANumber);
    const float single = static_cast<float>(value);
    // Tested after narrowing: 1e39 is finite in the wider type and infinite in single precision.
    if (std::isinf(single))
        RaiseInputFault(field, InputFault::TooLarge);
    // Tested on the narrowed value too, so 1e-60, which becomes 0, is refused. The negated
    // comparison also catches NaN.
    if (field.positive && !(single > 0.0f))
        RaiseInputFault(field, InputFault::NotPositive);
    return single;
}

void InputReport::Report(kit::Canvas* canvas, const InlinePlace& place, const std::string& message,
                         kit::Edit* field)
{
    standing_ = message;
    // Greedy word wrap into the room the chart would take.
    canvas->UseFont(&place.font);
    const kit::Color brush = canvas->brush.color;
    canvas->brush.color = place.background;
    const int width = place.right - place.left;
    int y = place.top;
    std::string line;
    for (const std::string& word : Words(message)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the room is written unbroken on a line of its own; an empty line is
        // never written before it.
        if (!line.empty() && canvas->TextWidth(longer) > width) {
            canvas->WriteText(place.left, y, line);
            y += canvas->TextHeight(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        canvas->WriteText(place.left, y, line);
    canvas->brush.color = brush;
    canvas->UseFont(nullptr);

    // A click or key asks for its box; a repaint, resize or show only repeats
    // in place what a box has already said.
    const kit::HandlerOrigin origin = kit::CurrentHandlerOrigin();
    // The serial tells one click from the next. If click 7 showed the box, a second pass within
    // click 7 stays quiet, while click 8 with the same fault gets a new box.
    const bool asked = origin.kind == kit::HandlerKind::Input && origin.serial != shownFor_;
    if (message == shown_ && !asked)
        return;
    // Noted before the box opens, so that a pass run while it is open finds the message already
    // shown.
    shown_ = message;
    shownFor_ = origin.serial;
    kit::ShowMessage(message);
    kit::AfterMessage([field] {
        if (field && field->Enabled())
            field->FocusAndSelectAll();
    });
}
