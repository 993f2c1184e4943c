#pragma once
// Exception classes of the platform. Handlers throw these; the handler guard
// shows them with the default exception display and the message loop goes on.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Text that is not a valid number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point errors: raised instead of letting infinities or NaNs reach a drawing.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
