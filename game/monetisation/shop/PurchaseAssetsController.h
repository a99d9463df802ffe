#pragma once
// Where the shop window gets its lot views and the sprites of purchase
// options. Lot views are made from templates named by a lot's view name
// (LotConfig::ViewPrefab, OpenedViewPrefab), under this controller's object,
// and pooled by that name, one made ahead per name; a view given back goes to
// its name's pool, inactive. Pooled views are held weakly: one destroyed with
// its scene is never handed out again. A name without a template, and a
// sprite name without a sprite, are logged naming them and give none.

#include <string>
#include <string_view>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "framework/patterns/KeyedPool.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace framework {
class UIContainer;
}

namespace game {

class PurchaseAssetsController : public framework::ModellessSceneController {
    HF_TYPE_BODY(PurchaseAssetsController)
public:
    static constexpr const char* kTag = "[PurchaseAssetsController]";
    static constexpr int kDefaultCapacity = 1;

    PurchaseAssetsController();
    ~PurchaseAssetsController() override;

    // The lot view templates, each named like the lot view it makes; their
    // roots carry the lot's UIContainer.
    std::vector<platform::Prefab*> lotViews;
    // The option sprites, by their names.
    std::vector<platform::Sprite*> sprites;

    // A pooled view of that name, made from its template when the pool has none.
    framework::UIContainer* GetLotView(const std::string& lotName);
    void ReleaseLotView(const std::string& lotName, framework::UIContainer& view);
    const platform::Sprite* GetSprite(std::string_view purchaseOptionIcon) const;

    // Views made so far, over every name.
    std::size_t CreatedViews() const { return created_; }

private:
    // A pool entry: the template a view comes from, and the view once made.
    struct Slot {
        const platform::Prefab* source = nullptr;
        platform::WeakRef<framework::UIContainer> view;
    };
    Slot Make(const Slot& original);
    Slot Template(std::string_view lotName) const;

    framework::KeyedPool<Slot> pool_;
    std::size_t created_ = 0;
};
HF_TYPE(PurchaseAssetsController, "Scripts.Shop.Controller.PurchaseAssetsController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")
HF_RECORD(PurchaseAssetsController, lotViews, sprites)

}  // namespace game
