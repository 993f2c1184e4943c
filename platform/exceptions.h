#pragma once
// Error classes of the platform. Handlers throw these; the handler guard
// shows them with the default exception display and the message loop goes on.
#include <stdexcept>
#include <string>

namespace kit {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Text that is not a valid number.
class ConversionError : public Error {
public:
    using Error::Error;
};

// Floating-point errors: raised instead of letting infinities or NaNs reach a drawing.
class MathError : public Error {
public:
    using Error::Error;
};

class InvalidOperation : public MathError {
public:
    InvalidOperation() : MathError("Invalid floating point operation") {}
};

class DivisionByZero : public MathError {
public:
    DivisionByZero() : MathError("Floating point division by zero") {}
};

class FloatOverflow : public MathError {
public:
    FloatOverflow() : MathError("Floating point overflow") {}
};

} // namespace kit
