#include "game/player/hud/FloatingTextController.h"

#include <typeinfo>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/player/hud/FloatingTextMy.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game {

platform::WeakRef<FloatingTextController> FloatingTextController::instance_;

void FloatingTextController::Awake() {
    instance_ = this;
    Initialise();
}

void FloatingTextController::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void FloatingTextController::Initialise() {
    if (initialised_ || !instance_.Get()) return;
    initialised_ = true;
    area_ = GetComponent<platform::RectTransform>();
    const FloatingTextMy* original = itemTemplate.Get();
    if (!original) {
        platform::Log::Error("[FloatingText] " + GetGameObject().Name() + " has no item template: no text will show",
                             this);
        return;
    }
    const platform::Vector3 scale = original->GetTransform().LocalScale();
    pool_.reserve(kPoolSize);
    for (std::size_t i = 0; i < kPoolSize; ++i) {
        FloatingTextMy& item = platform::Instantiate(*original, &GetTransform());
        item.GetGameObject().SetActive(false);
        item.GetTransform().SetLocalScale(scale);
        pool_.emplace_back(&item);
    }
}

void FloatingTextController::Show(const std::string& text, const platform::Transform& at, bool isSneaking,
                                  bool isPlayer) {
    if (FloatingTextController* controller = instance_.Get()) controller->ShowHere(text, at, isSneaking, isPlayer);
}

std::size_t FloatingTextController::PickItem() const {
    std::size_t oldest = pool_.size();
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        const FloatingTextMy* item = pool_[i].Get();
        if (!item) continue;
        if (!item->GetGameObject().ActiveSelf()) return i;
        if (oldest == pool_.size() || shownAt_[i] < shownAt_[oldest]) oldest = i;
    }
    return oldest;
}

void FloatingTextController::ShowHere(const std::string& text, const platform::Transform& at, bool isSneaking,
                                      bool isPlayer) {
    Initialise();
    platform::RectTransform* area = area_.Get();
    if (pool_.empty() || !area) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        GameManager* manager = GameManager::Instance();
        const std::string location = manager && manager->HasSection(typeid(GameManagerMapController))
                                         ? manager->Map().LocationName()
                                         : std::string();
        platform::Log::Error(kNoCameraError + location, this);
        return;
    }
    const std::size_t index = PickItem();
    if (index >= pool_.size()) return;
    FloatingTextMy& item = *pool_[index].Get();
    platform::Vector3 viewport = camera->WorldToViewportPoint(at.Position());
    viewport.x += jitter_.Range(-kJitter, kJitter);
    viewport.y += jitter_.Range(-kJitter, kJitter);
    const platform::Vector2 size = area->Size();
    if (platform::RectTransform* placed = item.GetComponent<platform::RectTransform>())
        placed->SetAnchoredPosition({viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2});
    item.SetText(text, false, isSneaking, isPlayer);
    // A reused item plays again from the start.
    if (item.GetGameObject().ActiveSelf()) item.GetGameObject().SetActive(false);
    item.GetGameObject().SetActive(true);
    shownAt_[index] = ++shows_;
}

} // namespace game
