#pragma once
// A scene component with an authored list of assets (templates, sprites) that
// registers itself with the core's resources manager when its object wakes. The
// list holds weak references: an asset destroyed elsewhere reads as an empty
// slot. The core must already exist; without one nothing is registered.

#include <string_view>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "framework/resources/AssetCollectionFind.h"
#include "framework/resources/IAssetCollection.h"
#include "framework/resources/ResourcesManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

template <class T>
class SceneAssetCollection : public platform::Behaviour, public IAssetCollectionOf<T> {
public:
    T* GetObject(std::string_view assetName) override { return Find(assetName); }
    using IAssetCollectionOf<T>::GetObject;

    std::vector<T*> Items() const override {
        std::vector<T*> out;
        out.reserve(assets.size());
        for (const auto& asset : assets) out.push_back(asset.Get());
        return out;
    }

    virtual T* Find(std::string_view objectName) { return detail::FindAssetByName(Items(), objectName, this); }

    void Awake() override { OnCreated(); }

    // The authored list, in order.
    std::vector<platform::WeakRef<T>> assets;

protected:
    SceneAssetCollection() = default;

    // Registers the collection with the current core's resources manager.
    virtual void OnCreated() {
        ArchitectureCore* core = ArchitectureCore::Instance();
        if (core && core->GetResourcesManager()) core->GetResourcesManager()->Register(*this);
    }
};

// The base of the game's asset lists.
template <class T>
class SceneAssetList : public SceneAssetCollection<T> {
protected:
    SceneAssetList() = default;
};

} // namespace framework
