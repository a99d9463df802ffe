/*
 * Shows item notices as floating texts, released one by one. The bus handler just queues the
 * parameters, and Update moves them onto free pool items with a pause of kSpacing after each.
 * Start subscribes and creates the pool; OnDestroy unsubscribes from the same bus.
 */
#include "screens/hud/toasts/FloatingTextsUIController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/player/PlayerBus.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game::hud {

void FloatingTextsUIController::Start() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<ItemNoticeEvent>(this, &FloatingTextsUIController::OnItemNotice);
        bus_ = bus;
    }
    pool_.Create(viewTemplate.Get(), parent.Get());
}

void FloatingTextsUIController::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<ItemNoticeEvent>(this, &FloatingTextsUIController::OnItemNotice);
    bus_.Reset();
}

void FloatingTextsUIController::OnItemNotice(const ItemNoticeEvent& e) {
    FloatingTextParameters parameters;
    // Tests whether a count is present, not its size, so a count of 0 still gives "+0". With 3 and
    // the message "Wood" the text is "+3 Wood". A notice without a count has its icon left out.
    if (e.Count) {
        parameters.Text = "+" + std::to_string(*e.Count) + " " + e.Message;
        if (!e.Icon.empty()) parameters.Sprite = platform::Resources::Load<platform::Sprite>(e.Icon);
    } else {
        parameters.Text = e.Message;
    }
    queue_.push_back(std::move(parameters));
}

void FloatingTextsUIController::Update() {
    if (queue_.empty() && timer_ <= 0) return;
    timer_ -= platform::Time::deltaTime();
    if (timer_ >= 0 || queue_.empty()) return;
    FloatingTextMy* item = pool_.FirstInactive();
    // With no free item the notice stays queued and the timer stays below 0, so the next frame
    // tries again.
    if (!item) return;
    item->GetGameObject().SetActive(true);
    item->Apply(queue_.front());
    timer_ = kSpacing;
    queue_.pop_front();
}

} // namespace game::hud
