/*
 * Keeps two views of each companion in step: the live entity in a list and its saved record under
 * the same id. Creating, re-timing and removing touch both, and loading replaces the records first
 * and rebuilds the entities from them. Create and destroy events go out after a single change is
 * complete, but during a load the old entities are announced as destroyed while they and their
 * records are still in place.
 */
#include "game/actors/companions/CompanionsDataHandler.h"

#include <algorithm>

#include "platform/runtime/Errors.h"

namespace game {

CompanionEntity* CompanionsDataHandler::Find(const platform::Guid& id) const {
    for (const auto& entity : entities_)
        if (entity->GetId() == id) return entity.get();
    return nullptr;
}

void CompanionsDataHandler::ChangeEndTime(const ICompanionEntity& entity, std::int64_t endDateTime) {
    CompanionEntity* stored = Find(entity.GetId());
    CompanionEntityData* record = data_.CompanionData.Find(entity.GetId());
    // Both lookups are checked before either write, so a throw leaves the entity and its record
    // unchanged.
    if (!stored || !record)
        throw platform::KeyNotFoundError("No companion entity " + entity.GetId().ToString());
    stored->SetEndTime(endDateTime);
    record->endDateTime = endDateTime;
}

CompanionsDataHandler::EntityPtr CompanionsDataHandler::CreateEntity(std::int32_t companionType,
                                                                     std::int64_t endDateTime,
                                                                     std::int64_t activateTime) {
    auto entity = std::make_shared<CompanionEntity>(companionType, endDateTime, activateTime);
    entities_.push_back(entity);
    data_.CompanionData.Set(entity->GetId(), {companionType, endDateTime, activateTime});
    EntityPtr created = entity;
    // Entity and record are both stored by now, so a handler can already find, re-time or remove
    // the new companion.
    onCreate_.Invoke(created);
    return created;
}

void CompanionsDataHandler::Remove(const EntityPtr& entity) {
    if (!entity) return;
    const platform::Guid id = entity->GetId();
    std::erase_if(entities_, [&](const auto& e) { return e->GetId() == id; });
    data_.CompanionData.Erase(id);
    onDestroy_.Invoke(entity);
}

std::vector<CompanionsDataHandler::EntityPtr>& CompanionsDataHandler::GetEntities(std::vector<EntityPtr>& list) const {
    for (const auto& entity : entities_) list.push_back(entity);
    return list;
}

void CompanionsDataHandler::InjectData(CompanionsData data) {
    // Handlers run against a copy because one that calls Remove or CreateEntity changes entities_,
    // which would invalidate a loop over it.
    const auto old = entities_;
    for (const auto& entity : old) onDestroy_.Invoke(entity);
    entities_.clear();
    loaded_.clear();
    data_ = std::move(data);
    for (const auto& [id, record] : data_.CompanionData.Entries()) {
        auto entity = std::make_shared<CompanionEntity>(id, record);
        loaded_.push_back(entity);
        entities_.push_back(entity);
    }
    // Creation is announced only after all entities are rebuilt, so the first handler already sees
    // the full list.
    const auto created = loaded_;
    for (const auto& entity : created) onCreate_.Invoke(entity);
}

} // namespace game
