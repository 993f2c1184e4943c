#pragma once
// Typed input that a window cannot compute with, reported the same way in
// every window: one box naming the field and the text when the user asks for
// a pass, and the same message written where the chart would be on
// every pass (paint, resize, show) until the input is usable again.
#include <string>

#include "platform/exceptions.h"
#include "platform/forms.h"

enum class InputFault {
    NotANumber,
    NotPositive, // 0 or less: a length the calculation divides by
    TooLarge, // beyond single precision, or too large for the calculation
};

// A typed field as its message names it.
struct InputField {
    kit::Edit* edit = nullptr;
    std::string name;      // translated, with its article, as the message begins: "Το λ"
    bool feminine = false; // the Greek adjectives agree with the name: "πολύ μεγάλη"
    bool positive = false; // 0 and below are refused
};

// A typed text as a message quotes it: a long one by its start and end, so
// that the message stays as wide as its box.
std::string ElidedInput(const std::string& text);

// One text per kind of fault, for every window.
std::string InputFaultMessage(const InputField& field, InputFault fault);

// Unusable input, raised by ReadInput and caught by the window's pass; it
// knows the edit at fault.
class InputError : public kit::Error {
public:
    explicit InputError(const std::string& message, kit::Edit* field = nullptr) : kit::Error(message), field_(field) {}
    kit::Edit* Field() const { return field_; }

private:
    kit::Edit* field_;
};

// The field's text in single precision; raises InputError for text that is
// not a number, a number beyond single precision, or a refused 0.
float ReadInput(const InputField& field);

[[noreturn]] void RaiseInputFault(const InputField& field, InputFault fault);

// Where and how a window writes the message in place of its chart.
struct InlinePlace {
    int left = 0;
    int top = 0;
    int right = 0; // lines wrap before this column
    kit::Font font;
    kit::Color background = kit::kNavy;
};

// The reporting state of one window: which message a box has shown.
class InputReport {
public:
    // Writes the message at `place` and, when the user asked for this pass or
    // the message is new, shows it in one box; when the box closes, the
    // keyboard is back in `field`, its text selected for retyping.
    void Report(kit::Canvas* canvas, const InlinePlace& place, const std::string& message,
                kit::Edit* field = nullptr);
    void Report(kit::Canvas* canvas, const InlinePlace& place, const InputError& error)
    {
        Report(canvas, place, error.Message(), error.Field());
    }
    // The input is usable again: the next fault gets its box.
    void Clear()
    {
        shown_.clear();
        standing_.clear();
    }
    // The message written in place of the chart, until the input is usable
    // again; empty while there is none.
    const std::string& Standing() const { return standing_; }

private:
    std::string shown_;
    std::string standing_;
    unsigned long long shownFor_ = 0; // the origin of the pass that showed it
};
