/*
 * Keeps a table from key to marked transforms and answers which is nearest or which are live.
 * Markers enabled before an instance exists wait in a static queue; Inject publishes the instance,
 * then empties that queue through QuestTarget::Join, which calls back into Add. Both stores hold
 * weak references, so the lookups skip dead entries and the methods that change a store erase
 * them.
 */
#include "game/progression/quests/targets/QuestTargetController.h"

#include <algorithm>
#include <limits>

#include "game/progression/quests/targets/QuestTarget.h"
#include "platform/engine/GameObject.h"

namespace game {

platform::WeakRef<QuestTargetController> QuestTargetController::instance_;

QuestTargetController::~QuestTargetController() {
    // A later controller may already have taken the slot through Inject; only the one still
    // registered clears it.
    if (instance_.Get() == this) instance_.Reset();
}

void QuestTargetController::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

std::vector<platform::WeakRef<QuestTarget>>& QuestTargetController::Pending() {
    static std::vector<platform::WeakRef<QuestTarget>> pending;
    return pending;
}

void QuestTargetController::Queue(QuestTarget& target) {
    auto& pending = Pending();
    std::erase_if(pending, [](const platform::WeakRef<QuestTarget>& entry) { return !entry.Get(); });
    for (const auto& entry : pending)
        if (entry.Get() == &target) return;
    pending.emplace_back(&target);
}

void QuestTargetController::Unqueue(const QuestTarget& target) {
    std::erase_if(Pending(), [&target](const platform::WeakRef<QuestTarget>& entry) {
        return !entry.Get() || entry.Get() == &target;
    });
}

void QuestTargetController::Inject() {
    instance_ = this;
    std::vector<platform::WeakRef<QuestTarget>> waiting;
    // Swapping empties the shared queue first, so each waiting marker is handled once and the loop
    // walks a list of its own.
    waiting.swap(Pending());
    for (const auto& entry : waiting)
        if (QuestTarget* target = entry.Get(); target && target->IsActiveAndEnabled()) target->Join(*this);
}

void QuestTargetController::Add(const std::string& key, platform::Transform& transform) {
    auto& set = table_[key];
    // Erasing dead entries here keeps the set from growing, since the const lookups can only skip
    // them.
    std::erase_if(set, [](const platform::WeakRef<platform::Transform>& entry) { return !entry.Get(); });
    for (const auto& entry : set)
        if (entry.Get() == &transform) return;
    set.emplace_back(&transform);
}

void QuestTargetController::Remove(const std::string& key, const platform::Transform& transform) {
    auto found = table_.find(key);
    if (found == table_.end()) return;
    // The key stays in the table even when its set becomes empty; the lookups then find nothing
    // under it.
    std::erase_if(found->second, [&transform](const platform::WeakRef<platform::Transform>& entry) {
        return !entry.Get() || entry.Get() == &transform;
    });
}

platform::Transform* QuestTargetController::FindNearest(const std::string& key, platform::Vector3 position) const {
    auto found = table_.find(key);
    if (found == table_.end()) return nullptr;
    platform::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& entry : found->second) {
        platform::Transform* transform = entry.Get();
        if (!transform) continue;
        const float distance = platform::Vector3::Distance(transform->Position(), position);
        // Strictly less keeps the earlier of two equals: distances 4, 2, 2 return the second
        // entry.
        if (distance < best) {
            best = distance;
            nearest = transform;
        }
    }
    return nearest;
}

std::vector<platform::Transform*> QuestTargetController::Targets(const std::string& key) const {
    std::vector<platform::Transform*> out;
    auto found = table_.find(key);
    if (found == table_.end()) return out;
    for (const auto& entry : found->second)
        if (platform::Transform* transform = entry.Get()) out.push_back(transform);
    return out;
}

}  // namespace game
