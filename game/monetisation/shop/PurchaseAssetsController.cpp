/*
 * Hands out lot views and option sprites by name. GetLotView draws on the pool of that name, which
 * gets its original from Template and its new entries from Make. The view is then in the caller's
 * use until ReleaseLotView hides it, moves it back under this object and returns it to the pool.
 */
#include "game/monetisation/shop/PurchaseAssetsController.h"

#include "framework/views/UIContainer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

PurchaseAssetsController::PurchaseAssetsController()
    : pool_([this](const Slot& original) { return Make(original); }, kDefaultCapacity,
            [this](std::string_view lotName) { return Template(lotName); }) {}

PurchaseAssetsController::~PurchaseAssetsController() = default;

PurchaseAssetsController::Slot PurchaseAssetsController::Template(std::string_view lotName) const {
    for (const platform::Prefab* prefab : lotViews)
        if (prefab && prefab->Name() == lotName) return Slot{prefab, {}};
    platform::Log::Error(std::string(kTag) + " No lot view template \"" + std::string(lotName) + "\"", this);
    return {};
}

// An empty slot passes straight through, so an unknown name ends as a null view and nothing is
// instantiated.
PurchaseAssetsController::Slot PurchaseAssetsController::Make(const Slot& original) {
    if (!original.source) return {};
    platform::GameObject* made = platform::Instantiate(*original.source, &GetGameObject().GetTransform());
    if (!made) return {};
    made->SetName(original.source->Name());
    made->SetActive(false);
    auto* view = made->GetComponent<framework::UIContainer>();
    if (!view) {
        platform::Log::Error(std::string(kTag) + " The lot view template \"" + original.source->Name() +
                                 "\" has no UIContainer",
                             this);
        return {};
    }
    ++created_;
    return Slot{original.source, view};
}

framework::UIContainer* PurchaseAssetsController::GetLotView(const std::string& lotName) {
    auto& pool = pool_.GetPool(lotName);
    // An idle slot may hold a view destroyed in the meantime; such slots are dropped until a
    // living one turns up. With none left idle, the last Get makes a new view, or gives null if
    // the template is missing or has no UIContainer.
    while (pool.IdleCount() > 0)
        if (framework::UIContainer* view = pool.Get().view.Get()) return view;
    return pool.Get().view.Get();
}

// The name must be the one the view was taken under: it alone picks the pool and is not compared
// with the view.
void PurchaseAssetsController::ReleaseLotView(const std::string& lotName, framework::UIContainer& view) {
    view.GetGameObject().SetActive(false);
    view.GetGameObject().GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    pool_.Release(lotName, Slot{nullptr, &view});
}

const platform::Sprite* PurchaseAssetsController::GetSprite(std::string_view purchaseOptionIcon) const {
    for (const platform::Sprite* sprite : sprites)
        if (sprite && sprite->Name() == purchaseOptionIcon) return sprite;
    platform::Log::Error(std::string(kTag) + " No purchase option sprite \"" + std::string(purchaseOptionIcon) + "\"",
                         this);
    return nullptr;
}

}  // namespace game
