#pragma once
// Misuse errors of the engine layer and the layers above. Each carries the exact
// message the caller is meant to see in what(); tests compare the texts.

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define HF_DECLARE_ERROR(Name)             \
    class Name : public Error {            \
    public:                                \
        using Error::Error;                \
    }

HF_DECLARE_ERROR(NotImplementedError);
HF_DECLARE_ERROR(NotSupportedError);
HF_DECLARE_ERROR(ArgumentError);
HF_DECLARE_ERROR(KeyNotFoundError);
HF_DECLARE_ERROR(FormatError);
HF_DECLARE_ERROR(NullReferenceError);
HF_DECLARE_ERROR(InvalidOperationError);
// Thrown where cancelled work is awaited or checked (CancellationToken).
HF_DECLARE_ERROR(OperationCanceledError);
// Arithmetic whose result does not fit its type (Decimal).
HF_DECLARE_ERROR(OverflowError);

#undef HF_DECLARE_ERROR

// The message of a captured exception, for logs; "non-standard exception" when it
// is not a std::exception.
inline std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

} // namespace platform
