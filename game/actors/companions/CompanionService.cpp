/*
 * Keeps the saved entity (current_) and the live companion built from it (companion_) in step.
 * Activate and expiry change the model, whose create and destroy signals come back through
 * OnEntityCreated and OnEntityDestroyed; both end in SetCompanion, which swaps the live object,
 * announces it and starts or stops the tick. Time and health are both judged in Check, reached
 * from the tick and from health changes. Subscribe has to connect the signals before Activate can
 * bring a new entity to life, while Initialize calls OnEntityCreated itself for an entity already
 * loaded.
 */
#include "game/actors/companions/CompanionService.h"

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/core/GameClock.h"
#include "game/core/GameCore.h"
#include "game/items/ItemWorld.h"
#include "game/locations/interactables/InteractableObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<CompanionService> CompanionService::instance_;

// Clears the pointer only while it still names this service, so another one that has since
// registered itself stays in place.
CompanionService::~CompanionService() {
    // The item layer must not reach a destroyed service (the tick list holds it weakly).
    if (ItemWorld* world = ItemWorld::Current(); world && world->companions == this) world->companions = nullptr;
}

void CompanionService::OnDisabled() {}

const game::CompanionDefaults& CompanionService::CompanionDefaults() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // model.
    static const game::CompanionDefaults fallback;
    return GetModel() ? GetModel()->GetCompanionDefaults() : fallback;
}

void CompanionService::Publish(const framework::IEvent& event) {
    framework::EventManager* bus = GetEventManager();
    if (!bus)
        if (GameCore* core = GameCore::Instance()) bus = core->Bus();
    if (bus) bus->Publish(event);
}

void CompanionService::ServeItems() {
    if (ItemWorld* world = ItemWorld::Current()) world->companions = this;
}

std::int64_t CompanionService::Now() const { return clock_ ? clock_() : GameClock::NowStatic(); }

void CompanionService::Inject() {
    instance_ = this;
    ICompanionErrand::Serve(this);
    ServeItems();
}

void CompanionService::Subscribe() {
    if (subscribed_) return;
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<ConsumeCompanionTimeEvent>(this, &CompanionService::OnConsumeTime);
    if (CompanionsDataHandler* model = GetModel()) {
        createConnection_ = model->OnCreateEntity().Connect([this](const auto& e) { OnEntityCreated(e); });
        destroyConnection_ = model->OnDestroyEntity().Connect([this](const auto& e) { OnEntityDestroyed(e); });
    }
    subscribed_ = true;
}

void CompanionService::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<ConsumeCompanionTimeEvent>(this, &CompanionService::OnConsumeTime);
    createConnection_.Disconnect();
    destroyConnection_.Disconnect();
    subscribed_ = false;
}

void CompanionService::Initialize() {
    ServeItems();
    CompanionsDataHandler* model = GetModel();
    if (!model) return;
    std::vector<std::shared_ptr<ICompanionEntity>> entities;
    model->GetEntities(entities);
    // Removes all but the last entity: of three, indexes 0 and 1 go. Adding to i, not subtracting
    // from size(), keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < entities.size(); ++i) model->Remove(entities[i]);
    // The loaded data may have made it current already.
    if (!entities.empty() && current_ != entities.back()) OnEntityCreated(entities.back());
}

void CompanionService::Activate(std::int32_t itemId) {
    CompanionsDataHandler* model = GetModel();
    if (!model) return;
    const std::int64_t now = Now();
    const auto& defaults = CompanionDefaults();
    // The same kind is extended from its old end, not from now, so unused time is kept: an end of
    // 5000 with a lifetime of 1000 becomes 6000. The entity and the live companion each hold an
    // end time, so both are set.
    if (current_ && current_->GetType() == itemId) {
        const std::int64_t end = current_->GetEndTime() + defaults.Lifetime;
        model->ChangeEndTime(*current_, end);
        if (companion_) {
            companion_->SetEndTime(end);
            companion_->RestoreHealth();
        }
        platform::Log::Info(std::string(kTag) + " companion " + std::to_string(itemId) + " extended to " +
                                std::to_string(end),
                            this);
        return;
    }
    if (current_) model->Remove(current_);
    model->CreateEntity(itemId, now + defaults.Lifetime, now);
}

void CompanionService::OnEntityCreated(const std::shared_ptr<ICompanionEntity>& entity) {
    if (!entity) return;
    if (current_ && current_ != entity) {
        // The copy keeps the old entity alive and comparable while the destroy signal resets
        // current_ during Remove.
        auto previous = current_;
        if (CompanionsDataHandler* model = GetModel()) model->Remove(previous);
        if (current_ == previous) current_ = nullptr;
    }
    current_ = entity;
    const auto* model = GetModel();
    std::optional<game::CompanionDefaults> defaults;
    if (model) defaults = model->GetCompanionDefaults();
    auto companion = std::make_shared<game::Companion>(defaults, entity->GetEndTime(), entity->GetActivateTime(),
                                                       entity->GetType());
    platform::Log::Info(std::string(kTag) + " companion " + std::to_string(entity->GetType()) + " activated until " +
                            std::to_string(entity->GetEndTime()),
                        this);
    SetCompanion(std::move(companion));
    Publish(CompanionActivatedEvent{});
}

void CompanionService::OnEntityDestroyed(const std::shared_ptr<ICompanionEntity>& entity) {
    if (entity && entity == current_) current_ = nullptr;
    SetCompanion(nullptr);
}

void CompanionService::SetCompanion(std::shared_ptr<game::Companion> companion) {
    if (companion == companion_) return;
    hpConnection_.Disconnect();
    // companion_ is emptied before the event goes out, so a listener that asks the service for its
    // companion gets none, not the one leaving.
    if (auto old = std::exchange(companion_, nullptr)) {
        platform::Log::Info(std::string(kTag) + " companion " + std::to_string(old->ItemID()) + " left", this);
        Publish(CompanionDestroyedEvent(old));
    }
    companion_ = std::move(companion);
    if (companion_) {
        hpConnection_ = companion_->OnHpChange().Connect([this] { Check(Now()); });
        // Published after companion_ is set, because CompanionSpawner answers this event by
        // reading Companion() from the service.
        Publish(CompanionCreatedEvent(companion_));
        // The flag keeps one registration when a companion directly replaces another.
        if (!tickRegistered_) {
            tickRegistered_ = true;
            Publish(RegisterTickableEvent(this));
        }
    } else if (tickRegistered_) {
        tickRegistered_ = false;
        Publish(UnregisterTickableEvent(this));
    }
}

void CompanionService::Tick(std::int64_t now) { Check(clock_ ? clock_() : now); }

void CompanionService::Check(std::int64_t now) {
    if (!companion_) return;
    if (companion_->HP() <= 0) {
        companion_->SetDead(true);
        RemoveCurrent();
        return;
    }
    // The end itself still counts as alive: with an end of 5000 the companion lives at 5000 and is
    // removed at 5001.
    companion_->SetDead(companion_->EndTimestamp() < now);
    if (companion_->IsDead()) RemoveCurrent();
}

void CompanionService::RemoveCurrent() {
    // current_ is emptied first, so a nested call finds no entity to remove twice.
    // OnEntityDestroyed then no longer matches it, and drops the live companion through its
    // unconditional SetCompanion(nullptr).
    auto entity = std::exchange(current_, nullptr);
    if (CompanionsDataHandler* model = GetModel(); model && entity) model->Remove(entity);
    else SetCompanion(nullptr);
}

void CompanionService::OnConsumeTime(const ConsumeCompanionTimeEvent& event) {
    if (!current_ || event.Consume <= 0) return;
    const std::int64_t now = Now();
    const std::int64_t end = current_->GetEndTime();
    const std::int64_t remaining = end - now;
    if (remaining < event.MinRemaining) return;
    // With now 0, a charge of 4000 and a minimum of 1000, an end of 10000 becomes 6000 and an end
    // of 3000 becomes 1000; an end of 500 has already returned above, uncharged.
    const std::int64_t newEnd = event.Consume < remaining ? end - event.Consume : now + event.MinRemaining;
    if (companion_) companion_->SetEndTime(newEnd);
    if (CompanionsDataHandler* model = GetModel()) model->ChangeEndTime(*current_, newEnd);
}

} // namespace game

namespace game {

bool CompanionService::SendCompanion(InteractableObject& target, platform::Vector3 point) {
    if (!companion_ || companion_->IsDead()) return false;
    const platform::WeakRef<InteractableObject> weakTarget(&target);
    const platform::WeakRef<CompanionService> self(this);
    Publish(CompanionMoveCommand(point, [weakTarget, self] {
        InteractableObject* arrived = weakTarget.Get();
        if (!arrived) return;
        if (CompanionService* service = self.Get()) {
            const auto& defaults = service->CompanionDefaults();
            // Has to be read before Interact below, which counts this use; afterwards a first
            // visit would look like a repeat and go uncharged.
            if (arrived->InteractCount() == 0)
                service->Publish(ConsumeCompanionTimeEvent(defaults.InteractionConsume,
                                                           defaults.MinTicksRemainingAfterConsume));
            service->Publish(CompanionInteractionDoneEvent{});
        }
        arrived->Interact();
    }));
    // True means the command was published, not that the body took it: a body that is busy drops
    // it and the callback never runs.
    return true;
}

} // namespace game
