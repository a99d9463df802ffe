/*
 * Answers type queries by walking the whole registry on each call and keeping what matches, so
 * nothing is cached and no match gives an empty vector.
 */
#include "framework/controllers/TypeFinder.h"

namespace framework {

// Returns a list because types with different full names can share a short name; the comparison is
// exact and case-sensitive.
std::vector<const platform::TypeInfo*> TypeFinder::FindByName(const platform::TypeRegistry& domain,
                                                              std::string_view typeName) {
    std::vector<const platform::TypeInfo*> out;
    for (const platform::TypeInfo* type : domain.All())
        if (type->shortName == typeName) out.push_back(type);
    return out;
}

// The target is excluded by address, which relies on each type having one TypeInfo object.
std::vector<const platform::TypeInfo*> TypeFinder::FindDerived(const platform::TypeRegistry& domain,
                                                               const platform::TypeInfo& targetType) {
    std::vector<const platform::TypeInfo*> out;
    for (const platform::TypeInfo* type : domain.All())
        if (type != &targetType && type->IsAssignableTo(targetType)) out.push_back(type);
    return out;
}

// Filters the result of the overload above, so the target stays excluded and the order is kept.
std::vector<const platform::TypeInfo*> TypeFinder::FindDerived(const platform::TypeRegistry& domain,
                                                               std::string_view module,
                                                               const platform::TypeInfo& targetType) {
    std::vector<const platform::TypeInfo*> out;
    for (const platform::TypeInfo* type : FindDerived(domain, targetType))
        if (type->moduleName == module) out.push_back(type);
    return out;
}

} // namespace framework
