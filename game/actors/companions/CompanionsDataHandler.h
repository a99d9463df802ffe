#pragma once
// Owns the companion entities and their saved records: creates, removes and
// re-times them, and rebuilds them from loaded data. Changes reach the store
// when the framework saves all models at a save point. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/actors/companions/CompanionDefaults.h"
#include "game/actors/companions/CompanionEntity.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CompanionsDataHandler : public framework::SceneModel, public framework::IDataHandler<CompanionsData> {
    HF_TYPE_BODY(CompanionsDataHandler)
public:
    using EntityPtr = std::shared_ptr<ICompanionEntity>;
    using EntityEvent = platform::Event<const EntityPtr&>;

    EntityEvent& OnCreateEntity() { return onCreate_; }
    EntityEvent& OnDestroyEntity() { return onDestroy_; }

    // The entity and its record must exist (the service only re-times its current one).
    void ChangeEndTime(const ICompanionEntity& entity, std::int64_t endDateTime);
    EntityPtr CreateEntity(std::int32_t companionType, std::int64_t endDateTime, std::int64_t activateTime);
    // A missing id is no error; the destroy event is raised either way.
    void Remove(const EntityPtr& entity);
    const CompanionDefaults& GetCompanionDefaults() const { return defaults_; }
    // Appends the entities in the order they were made or loaded.
    std::vector<EntityPtr>& GetEntities(std::vector<EntityPtr>& list) const;

    const CompanionsData& Data(framework::DataTag<CompanionsData> = {}) const override { return data_; }
    void InjectData(CompanionsData data) override;
    void StateUpdated() override {}

private:
    CompanionEntity* Find(const platform::Guid& id) const;

    CompanionDefaults defaults_;
    std::vector<std::shared_ptr<CompanionEntity>> entities_;
    std::vector<EntityPtr> loaded_;
    CompanionsData data_;
    EntityEvent onCreate_{platform::EventErrorPolicy::LogAndContinue};
    EntityEvent onDestroy_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(CompanionsDataHandler, "Survival.Models.Companions.CompanionsDataHandler",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
