#pragma once
// Resolvers that map an old outside type name to the names it may have now.
// The cloud controller keeps a list of them as a setting; no operation
// consults them yet. (A resolver that looks a type up by a name read from
// stored text is deliberately not offered: cloud data must not choose types.)

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class IRenameResolver {
public:
    virtual ~IRenameResolver() = default;
    // A fresh list per call.
    virtual std::vector<std::string> Resolve(const std::string& oldName) const = 0;
};

class ObsoleteRenameResolver : public IRenameResolver {
public:
    std::string OldName;
    std::string NewName;

    // NewName once when oldName is OldName (ordinal), else nothing.
    std::vector<std::string> Resolve(const std::string& oldName) const override;
};
HF_RECORD(ObsoleteRenameResolver, OldName, NewName)
HF_TYPE(ObsoleteRenameResolver, "Services.Cloud.ObsoleteRenameResolver", HF_NO_BASES, .module = "Services")

} // namespace services
