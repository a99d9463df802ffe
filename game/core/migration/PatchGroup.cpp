#include "game/core/migration/PatchGroup.h"

#include <algorithm>

namespace game {

void PatchGroup::Apply() {
    for (const std::shared_ptr<IMigration>& migration : migrations_) migration->Apply();
}

PatchSequence PatchSequence::For(MigrationVersion current, const std::vector<std::shared_ptr<IMigration>>& patches) {
    std::vector<std::shared_ptr<IMigration>> newer;
    for (const auto& patch : patches)
        if (patch && patch->MinVersion() > current) newer.push_back(patch);
    std::stable_sort(newer.begin(), newer.end(),
                     [](const auto& a, const auto& b) { return a->MinVersion() < b->MinVersion(); });
    PatchSequence sequence;
    for (std::size_t begin = 0; begin < newer.size();) {
        std::size_t end = begin;
        std::vector<std::shared_ptr<IMigration>> group;
        while (end < newer.size() && newer[end]->MinVersion() == newer[begin]->MinVersion()) group.push_back(newer[end++]);
        sequence.groups_.emplace_back(newer[begin]->MinVersion(), std::move(group));
        begin = end;
    }
    return sequence;
}

std::optional<MigrationVersion> PatchSequence::DestinationVersion() const {
    if (groups_.empty()) return std::nullopt;
    return groups_.back().MinVersion();
}

} // namespace game
