#pragma once
// Misuse errors of the framework that the engine layer has no class for.

#include <string>
#include <string_view>

#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

// An object handed over as a type it is not.
class InvalidCastError : public platform::Error {
public:
    InvalidCastError(std::string_view actualType, std::string_view targetType)
        : platform::Error("Unable to cast object of type '" + std::string(actualType) + "' to type '" +
                          std::string(targetType) + "'.") {}
};

// The text of an operation a type declares but does not provide.
inline constexpr const char* kNotImplementedMessage = "The method or operation is not implemented.";

} // namespace framework
