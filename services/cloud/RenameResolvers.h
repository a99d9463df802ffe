#pragma once
// Resolvers that map an old outside type name to the names it may have now.
// The cloud controller keeps a list of them as a setting; no operation
// consults them yet.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class OutsideClassNameLibrary;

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

// Maps "<name>_<type>" to "Name_<name>_Type_<outside name of type>". The type
// is looked up by full name among the types it is bound to (the saved data
// types); only a name is produced, no object of the type is made.
class TestNameResolver : public IRenameResolver {
public:
    void Bind(const platform::TypeRegistry* types, const OutsideClassNameLibrary* names);
    std::vector<std::string> Resolve(const std::string& oldName) const override;

private:
    const platform::TypeRegistry* types_ = nullptr;
    const OutsideClassNameLibrary* names_ = nullptr;
};
HF_TYPE(TestNameResolver, "Services.Cloud.TestNameResolver", HF_NO_BASES, .module = "Services")

// One entry of the resolver list setting. Stored as {"$type": <one of the
// resolver classes above>, ...its fields}; an entry without "$type" is an
// obsolete-name resolver, the list's older form. Any other class is refused:
// settings name resolvers, they do not choose arbitrary classes.
struct RenameResolverEntry {
    std::shared_ptr<IRenameResolver> Resolver;
};

} // namespace services

namespace platform {
template <>
struct JsonCodec<services::RenameResolverEntry> {
    static void Write(nlohmann::ordered_json& out, const services::RenameResolverEntry& value);
    static void Read(const nlohmann::ordered_json& in, services::RenameResolverEntry& value, JsonReadContext& context);
};
}  // namespace platform
