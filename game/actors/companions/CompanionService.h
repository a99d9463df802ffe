#pragma once
// The timed companion's owner. Using an item with the "ActivateCompanion" stat
// starts a companion of that item's kind for one lifetime; the same kind while
// it runs extends it by a lifetime from its old end and heals it; another kind
// replaces it. The service ticks with the game core while a live companion
// exists, removes it once its time or health runs out, lets errands charge
// part of its lifetime, and announces every change on the bus.
//
// At most one entity survives loading (the last one saved). It also sends the
// companion on the player's errands. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/controllers/SceneController.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionsDataHandler.h"
#include "game/core/ITickable.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/locations/interactables/ICompanionErrand.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct ConsumeCompanionTimeEvent;

class CompanionService : public framework::SceneController<CompanionsDataHandler>,
                         public ITickable,
                         public ICompanionService,
                         public ICompanionErrand {
    HF_TYPE_BODY(CompanionService)
public:
    static constexpr const char* kTag = "[CompanionService]";

    ~CompanionService() override;
    static CompanionService* Instance() { return instance_.Get(); }

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    void Activate(std::int32_t itemId);
    void ActivateCompanion(std::uint32_t itemId) override { Activate(static_cast<std::int32_t>(itemId)); }
    void Tick(std::int64_t now) override;
    // Publishes the move command; on arrival the errand charges the companion's
    // time unless the target was used before, is announced done, and counts one
    // use of the target. False without a live companion.
    bool SendCompanion(InteractableObject& target, platform::Vector3 point) override;
    // The game clock unless set (tests).
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    std::int64_t Now() const;

    const game::CompanionDefaults& CompanionDefaults() const;
    std::shared_ptr<ICompanion> Companion() const { return companion_; }
    const std::shared_ptr<ICompanionEntity>& CurrentEntity() const { return current_; }
    bool TickRegistered() const { return tickRegistered_; }

    void OnConsumeTime(const ConsumeCompanionTimeEvent& event);

protected:
    void OnDisabled() override;

private:
    void OnEntityCreated(const std::shared_ptr<ICompanionEntity>& entity);
    void OnEntityDestroyed(const std::shared_ptr<ICompanionEntity>& entity);
    void SetCompanion(std::shared_ptr<game::Companion> companion);
    void Check(std::int64_t now);
    void RemoveCurrent();
    void Publish(const framework::IEvent& event);
    void ServeItems();

    static platform::WeakRef<CompanionService> instance_;
    bool tickRegistered_ = false;
    bool subscribed_ = false;
    std::shared_ptr<game::Companion> companion_;
    std::shared_ptr<ICompanionEntity> current_;
    std::function<std::int64_t()> clock_;
    platform::Connection hpConnection_;
    platform::Connection createConnection_;
    platform::Connection destroyConnection_;
};
HF_TYPE(CompanionService, "Survival.Companions.CompanionService",
        HF_BASES(framework::SceneController<CompanionsDataHandler>, ITickable), .module = "Game")

} // namespace game
