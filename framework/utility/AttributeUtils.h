#pragma once
// Reading a type's resource path declaration, and copying objects.

#include <optional>

#include "framework/utility/ResourcePathAttribute.h"
#include "platform/engine/ObjectApi.h"

namespace framework::AttributeUtils {

// T's own resource path declaration, else its nearest declared base's (found
// through the conversion of a T pointer to the base's); nullopt when none.
template <class T>
std::optional<ResourcePathAttribute> GetResourcePathAttribute() {
    if constexpr (requires { HfResourcePathOf(static_cast<const T*>(nullptr)); })
        return HfResourcePathOf(static_cast<const T*>(nullptr));
    else
        return std::nullopt;
}

// A new, independent copy of a scene object (with its children and components)
// or of a component's object; returns the copy's matching T.
template <class T>
T& Clone(const T& source) {
    return platform::Instantiate(source);
}

}  // namespace framework::AttributeUtils
