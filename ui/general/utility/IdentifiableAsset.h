#pragma once
// An asset with an identifier and a name; as an equality comparer, two are
// equal only when they are the same asset object.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class IdentifiableAsset : public platform::DataAsset {
    HF_TYPE_BODY(IdentifiableAsset)
public:
    virtual std::string ID() const = 0;
    virtual std::string name() const = 0;

    // The comparer: identity and the object's own address as the hash.
    struct Comparer {
        bool operator()(const IdentifiableAsset* a, const IdentifiableAsset* b) const { return a == b; }
        std::size_t operator()(const IdentifiableAsset* a) const { return std::hash<const void*>{}(a); }
    };
};
HF_TYPE(IdentifiableAsset, "Tessary.General.IdentifiableAsset", HF_BASES(platform::DataAsset), .creatable = false)

}  // namespace game::general
