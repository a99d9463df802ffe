/*
 * Holds the tutorial triggers by joining configuration rows with saved records, and tests values
 * by their comparers. Build makes one entity per distinct row id, each pointing at its record by
 * index; it runs on Initialize and again when data is injected later. SetTriggerValue changes
 * records and raises dirty_, and the next Update saves them in one go.
 */
#include "game/progression/tutorial/TriggerModel.h"

#include <charconv>
#include <optional>
#include <unordered_set>

#include "framework/core/ArchitectureCore.h"
#include "platform/runtime/Log.h"

namespace game::tutorial {
namespace {

// Accepts only text that is a whole number to its last character: "12" gives 12, while "12a", "
// 12", "+5", an empty text or one beyond 32 bits gives nothing.
std::optional<std::int32_t> ReadInt(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

bool IsKnownComparer(const std::string& comparer) {
    return comparer == "==" || comparer == "!=" || comparer == ">=" || comparer == "<=";
}

// Equality compares text, so "05" and "5" differ; the ordered comparers need numbers on both sides
// and put the current value on the left. With ">=", expected "10" and current "9" give false,
// although as text "9" sorts higher.
bool IsMet(const std::string& comparer, const std::string& expected, const std::string& current) {
    if (comparer == "==") return expected == current;
    if (comparer == "!=") return expected != current;
    const auto e = ReadInt(expected);
    const auto c = ReadInt(current);
    if (!e || !c) return false;
    if (comparer == ">=") return *c >= *e;
    if (comparer == "<=") return *c <= *e;
    return false;
}

const std::string& TriggerEntity::Value() const { return Data().Value; }

// Looked up by index each time, because appending a record in Build may move the vector's storage.
TriggerData& TriggerEntity::Data() const { return model_->MutableData()._triggers[record_]; }

void TriggerModel::InjectData(TriggerState data) {
    data_ = std::move(data);
    // Data restored into a running model: the entities point at the new records.
    if (initialized_) Build();
}

void TriggerModel::Initialize() {
    framework::SceneModel::Initialize();
    Build();
    initialized_ = true;
}

void TriggerModel::Build() {
    triggers_.clear();
    // Keep the first row of each id.
    std::vector<const TriggerConfig*> kept;
    std::unordered_set<std::string> ids;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TriggerConfig& row = rows_[i];
        if (!ids.insert(row.Id).second) {
            platform::Log::Error(std::string("[Tutorial] ") + kTable + " row " + std::to_string(i) + " field Id: '" +
                                 row.Id + "' is already used by an earlier row; this row is left out");
            continue;
        }
        kept.push_back(&row);
    }
    for (TriggerData& record : data_._triggers) record.MigratedId();
    // Prune before the entities point into the list; without rows nothing is
    // pruned, so a table that failed to load loses no saved values.
    if (!kept.empty()) {
        // Saved ids A, A, C against rows A and B leave only the first A; the size change from 3 to
        // 1 marks the data for saving.
        std::vector<TriggerData> known;
        std::unordered_set<std::string> seen;
        for (TriggerData& record : data_._triggers)
            if (ids.contains(record.StringTriggerId) && seen.insert(record.StringTriggerId).second)
                known.push_back(std::move(record));
        if (known.size() != data_._triggers.size()) dirty_ = true;
        data_._triggers = std::move(known);
    }
    for (const TriggerConfig* row : kept) {
        std::size_t index = data_._triggers.size();
        for (std::size_t r = 0; r < data_._triggers.size(); ++r)
            if (data_._triggers[r].StringTriggerId == row->Id) {
                index = r;
                break;
            }
        // The new record lands at the old size, which is the value index already has.
        if (index == data_._triggers.size()) data_._triggers.emplace_back(row->Id);
        if (!IsKnownComparer(row->Comparer))
            platform::Log::Error("Wrong Comparer: Trigger Comparer: " + row->Comparer);
        triggers_.emplace(row->Id, std::make_unique<TriggerEntity>(*row, *this, index));
    }
}

const TriggerEntity* TriggerModel::Find(const std::string& id) const {
    const auto found = triggers_.find(id);
    return found == triggers_.end() ? nullptr : found->second.get();
}

// The pointers are good until the next Build, which destroys every entity.
std::vector<TriggerEntity*> TriggerModel::GetTriggersByType(const std::string& triggerType) const {
    std::vector<TriggerEntity*> result;
    for (const auto& [id, entity] : triggers_)
        if (entity->TriggerType() == triggerType) result.push_back(entity.get());
    return result;
}

void TriggerModel::SetTriggerValue(const std::string& triggerType, const std::string& value) {
    for (const auto& [id, entity] : triggers_) {
        if (entity->TriggerType() != triggerType) continue;
        TriggerData& record = entity->Data();
        if (record.Value == value) continue;
        record.Value = value;
        dirty_ = true;
    }
}

void TriggerModel::Update() {
    if (dirty_) Save();
}

void TriggerModel::Save() {
    // Cleared before the listeners run, so a value one of them sets raises the flag again and is
    // saved at the next Update.
    dirty_ = false;
    Serialize();
    OnSaved.Invoke();
}

void TriggerModel::OnDestroyed() {
    if (dirty_ && IsCoreAlive()) Save();
    framework::SceneModel::OnDestroyed();
}

// The core counts as alive only if it still has this model's state manager; a core with another
// one does not, and unsaved changes are then dropped.
bool TriggerModel::IsCoreAlive() const {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core && GetStateManager() && core->GetStateManager() == GetStateManager();
}

}  // namespace game::tutorial
