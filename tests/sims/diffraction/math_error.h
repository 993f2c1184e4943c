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
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    } catch (const EMathError&) {
        return "other EMathError";
    }
    return "none";
}
