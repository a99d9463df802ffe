#pragma once
// A data asset with an authored list of assets. It never registers itself: it is
// found through a field that names it or through the resources manager's load
// by type name. The list does not own what it points to unless a subclass says
// so (the balance asset provider owns its tables).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/IAssetCollection.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/Log.h"

namespace framework {

template <class T>
class DataAssetCollection : public platform::DataAsset, public IAssetCollectionOf<T> {
public:
    T* GetObject(std::string_view assetName) override { return Find(assetName); }
    using IAssetCollectionOf<T>::GetObject;
    std::vector<T*> Items() const override { return items_; }

    // The first entry of that exact name, or null (no log line). An empty name
    // logs the exception "[<collection type>]::Find::Null Or Empty objectName".
    virtual T* Find(std::string_view objectName) {
        if (objectName.empty()) {
            platform::Log::Exception(std::runtime_error("[" + std::string(GetTypeInfo().fullName) +
                                                        "]::Find::Null Or Empty objectName"),
                                     this);
            return nullptr;
        }
        for (T* item : items_)
            if (item && item->Name() == objectName) return item;
        return nullptr;
    }

    // A note of the author's; nothing reads it.
    std::string description;

protected:
    DataAssetCollection() = default;
    std::vector<T*> items_;
};

} // namespace framework
