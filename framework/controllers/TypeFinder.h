#pragma once
// Searches over the types a registry knows, in registration order (modules in
// the order their libraries registered, each module's types in its own order).

#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace framework {

class TypeFinder {
public:
    // Every type whose short name is typeName.
    static std::vector<const platform::TypeInfo*> FindByName(const platform::TypeRegistry& domain,
                                                             std::string_view typeName);
    // Every type assignable to targetType other than targetType itself
    // (abstract types and interfaces included).
    static std::vector<const platform::TypeInfo*> FindDerived(const platform::TypeRegistry& domain,
                                                              const platform::TypeInfo& targetType);
    // The same within one module.
    static std::vector<const platform::TypeInfo*> FindDerived(const platform::TypeRegistry& domain,
                                                              std::string_view module,
                                                              const platform::TypeInfo& targetType);
    template <class T>
    static std::vector<const platform::TypeInfo*> FindDerived(const platform::TypeRegistry& domain) {
        return FindDerived(domain, platform::TypeOf<T>());
    }
};

} // namespace framework
