#pragma once
// The errors of the inventory layer.

#include <string>

#include "platform/runtime/Errors.h"

namespace game {

// A collection found by name is not of the asked kind.
class InvalidCastError : public platform::Error {
public:
    using platform::Error::Error;
};

// No database of the asked kind: "No <kind> found, can't continue."
class DatabaseNotFoundException : public platform::Error {
public:
    using platform::Error::Error;
};

// A manager is missing: "<name> - Check the setup wizard to resolve the issue."
class ManagerNotFoundException : public platform::Error {
public:
    explicit ManagerNotFoundException(const std::string& managerName)
        : platform::Error(managerName + " - Check the setup wizard to resolve the issue.") {}
};

}  // namespace game
