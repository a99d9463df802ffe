/*
 * Hashes a save by Name and Id alone, matching its equality.
 */
#include "services/cloud/CloudSave.h"

#include <functional>

namespace services {

std::size_t CloudSave::Hash() const { return (std::hash<std::string>{}(Name) * 33) ^ std::hash<std::string>{}(Id); }

} // namespace services
