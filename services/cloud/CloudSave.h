#pragma once
// Names one stored cloud save. Two saves are the same save when their Name and
// Id are equal; the time and description do not take part.

#include <cstddef>
#include <string>

#include "platform/runtime/DateTime.h"

namespace services {

struct CloudSave {
    bool Flag = false;  // never set
    std::string Name;
    std::string Id;
    platform::DateTime Time;
    std::string Description;
    std::string Info;  // always empty

    bool operator==(const CloudSave& other) const { return Name == other.Name && Id == other.Id; }
    std::size_t Hash() const;
};

} // namespace services
