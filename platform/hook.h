#pragma once
// Process-wide replaceable functions (the message box, the save dialog, the
// window frame, accessibility events): tests put their own in, and an empty
// one brings the default back.
#include <utility>

namespace kit {

// Puts `next` (or `fallback` when `next` is empty) in `slot`; returns what was there.
template <typename Fn>
Fn ReplaceHook(Fn& slot, Fn next, const Fn& fallback)
{
    Fn previous = std::move(slot);
    slot = next ? std::move(next) : fallback;
    return previous;
}

} // namespace kit
