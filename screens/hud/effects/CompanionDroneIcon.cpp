/*
 * Shows the bound companion's remaining time and health. Initialize binds the service's current
 * companion, and the created and destroyed events rebind or clear it afterwards; all of them go
 * through Bind, which also sets the icon's visibility. Update then refreshes both fills while a
 * companion is held.
 */
#include "screens/hud/effects/CompanionDroneIcon.h"

#include "framework/events/EventManager.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/CompanionService.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/player/PlayerBus.h"
#include "screens/hud/effects/DurationText.h"
#include "screens/hud/stats/StatBarView.h"
#include "services/time/TimeService.h"

namespace game::hud {

// An injected clock counts in seconds, so a reading of 90 becomes 90000 to match the companion's
// millisecond timestamps.
std::int64_t CompanionDroneIcon::NowMs() const { return clock ? clock() * 1000 : services::TimeService::NowMs(); }

void CompanionDroneIcon::Initialize() {
    CompanionService* service = CompanionService::Instance();
    Bind(service ? service->Companion() : nullptr);
}

void CompanionDroneIcon::Subscribe() {
    if (framework::EventManager* bus = PlayerBus()) {
        bus->Subscribe<CompanionCreatedEvent>(this, &CompanionDroneIcon::OnCreated);
        bus->Subscribe<CompanionDestroyedEvent>(this, &CompanionDroneIcon::OnDestroyed);
        // Remembered so that Unsubscribe leaves the same bus it joined, even if PlayerBus would by
        // then return another.
        bus_ = bus;
    }
}

void CompanionDroneIcon::Unsubscribe() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<CompanionCreatedEvent>(this, &CompanionDroneIcon::OnCreated);
        bus->Unsubscribe<CompanionDestroyedEvent>(this, &CompanionDroneIcon::OnDestroyed);
    }
    bus_.Reset();
}

void CompanionDroneIcon::OnCreated(const CompanionCreatedEvent& e) { Bind(e.companion); }

void CompanionDroneIcon::OnDestroyed(const CompanionDestroyedEvent& /*e*/) { Bind(nullptr); }

void CompanionDroneIcon::Bind(std::shared_ptr<ICompanion> companion) {
    // Shared ownership keeps the companion alive while the icon reads it, until the next Bind
    // replaces it.
    companion_ = std::move(companion);
    SetActive(companion_ != nullptr);
    if (companion_) RefreshFills();
}

void CompanionDroneIcon::Update() {
    if (companion_) RefreshFills();
}

void CompanionDroneIcon::RefreshFills() {
    if (platform::Image* image = timeFill.Get())
        image->SetFillAmount(TimeFill(static_cast<double>(companion_->StartTimestamp()),
                                      static_cast<double>(companion_->EndTimestamp()), static_cast<double>(NowMs())));
    if (platform::Image* image = healthFill.Get())
        image->SetFillAmount(StatBarView::Fraction(companion_->HP(), companion_->MaxHP()));
}

std::string CompanionDroneIcon::GeneratePopupDescription() const {
    if (!companion_) return {};
    std::string description;
    // The sign is tested before the cast, since -1 would turn into 4294967295 as an unsigned id.
    // With no item found, the text is an empty line followed by the time left.
    if (ItemController* items = ItemController::Controller(); items && companion_->ItemID() >= 0)
        if (const IItemBase* item = items->TryGetItemConfig(static_cast<std::uint32_t>(companion_->ItemID())))
            description = item->Description();
    // Whole seconds only: 90500 ms left gives 90.
    return description + "\n" + DurationText::FromSeconds((companion_->EndTimestamp() - NowMs()) / 1000);
}

} // namespace game::hud
