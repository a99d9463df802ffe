#pragma once
// Typed asset lists authored as data assets, looked up by name through the
// collection base: scene-object templates, sprites and UI containers.

#include <vector>

#include "framework/resources/DataAssetCollection.h"
#include "framework/views/UIContainer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"

namespace game::utility {

class ObjectAssetsCollection : public framework::DataAssetCollection<platform::GameObject> {
    HF_TYPE_BODY(ObjectAssetsCollection)
public:
    const std::vector<platform::GameObject*>& Objects() const { return items_; }
    void Add(platform::GameObject* item) { items_.push_back(item); }
};
HF_TYPE(ObjectAssetsCollection, "Survival.Assets.ObjectAssetsCollection",
        HF_BASES(platform::DataAsset, framework::IAssetCollection), .module = "Game")

class SpriteAssetCollection : public framework::DataAssetCollection<platform::Sprite> {
    HF_TYPE_BODY(SpriteAssetCollection)
public:
    void Add(platform::Sprite* item) { items_.push_back(item); }
};
HF_TYPE(SpriteAssetCollection, "Survival.Assets.SpriteAssetCollection",
        HF_BASES(platform::DataAsset, framework::IAssetCollection), .module = "Game")

class UIControllerParentAssetsCollection : public framework::DataAssetCollection<framework::UIContainer> {
    HF_TYPE_BODY(UIControllerParentAssetsCollection)
public:
    void Add(framework::UIContainer* item) { items_.push_back(item); }
};
HF_TYPE(UIControllerParentAssetsCollection, "Survival.Assets.UIControllerParentAssetsCollection",
        HF_BASES(platform::DataAsset, framework::IAssetCollection), .module = "Game")

}  // namespace game::utility
