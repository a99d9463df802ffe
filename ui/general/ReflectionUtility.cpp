/*
 * Filters the type registry into lists that keep the registry's order, one query going by marker
 * type and one by assignability. A non-null factory is what counts as creatable in both.
 */
#include "ui/general/ReflectionUtility.h"

#include <algorithm>

namespace game::general {

std::vector<const platform::TypeInfo*> ReflectionUtility::GetTypesWithAttribute(
    const platform::TypeRegistry& registry, const platform::TypeInfo& marker, bool inherit) {
    std::vector<const platform::TypeInfo*> out;
    for (const platform::TypeInfo* type : registry.All()) {
        // The marker is assignable to itself, so with inherit it would otherwise be able to list
        // itself.
        if (!type->factory || type == &marker) continue;
        // If creatable B derives from creatable A and only A lists the marker, inherit gives both
        // and no inherit gives A alone.
        const bool marked = inherit ? type->IsAssignableTo(marker)
                                    : std::find(type->bases.begin(), type->bases.end(), &marker) != type->bases.end();
        if (marked) out.push_back(type);
    }
    return out;
}

std::vector<const platform::TypeInfo*> ReflectionUtility::GetAllTypesThatImplement(
    const platform::TypeRegistry& registry, const platform::TypeInfo& type, bool creatableTypesOnly) {
    std::vector<const platform::TypeInfo*> out;
    for (const platform::TypeInfo* candidate : registry.All()) {
        if (creatableTypesOnly && !candidate->factory) continue;
        if (candidate->IsAssignableTo(type)) out.push_back(candidate);
    }
    return out;
}

}  // namespace game::general
