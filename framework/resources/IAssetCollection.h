#pragma once
// Asset collections: authored lists of assets that game code asks for an asset by
// name. IAssetCollection is the marker the resources manager keeps them by;
// IAssetCollection<T> is a collection of T.

#include <string_view>

#include "platform/runtime/TypeInfo.h"

namespace framework {

class IAssetCollection {
public:
    virtual ~IAssetCollection() = default;
};

HF_TYPE(IAssetCollection, "Architecture.Core.Resources.IAssetCollection", HF_NO_BASES, .module = "Framework")

template <class T>
class IAssetCollectionOf : public virtual IAssetCollection {
public:
    // The asset of that name, or null (with a developer log line).
    virtual T* GetObject(std::string_view assetName) = 0;
    // The first asset in the list that is a TSub, or null.
    template <class TSub>
    TSub* GetObject() {
        for (T* item : Items())
            if (auto* typed = dynamic_cast<TSub*>(item)) return typed;
        return nullptr;
    }
    // The authored list in order; empty or destroyed slots read as null.
    virtual std::vector<T*> Items() const = 0;
};

} // namespace framework
