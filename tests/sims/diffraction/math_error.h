#pragma once
// Names the floating-point error a call raises, so that tables can list the
// expected error next to the input that causes it.
#include <functional>
#include <string>

#include "platform/exceptions.h"

inline std::string MathErrorRaisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const kit::DivisionByZero&) {
        return "kit::DivisionByZero";
    } catch (const kit::InvalidOperation&) {
        return "kit::InvalidOperation";
    } catch (const kit::FloatOverflow&) {
        return "kit::FloatOverflow";
    } catch (const kit::MathError&) {
        return "other kit::MathError";
    }
    return "none";
}
