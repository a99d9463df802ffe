#pragma once
// Patches run in groups of one version each, queued in version order.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/migration/MigrationData.h"

namespace game {

// The patches of one version, applied in order; the first failure goes through
// and the patches after it do not run.
class PatchGroup final : public IMigration {
public:
    explicit PatchGroup(MigrationVersion minVersion, std::vector<std::shared_ptr<IMigration>> migrations = {})
        : minVersion_(minVersion), migrations_(std::move(migrations)) {}

    MigrationVersion MinVersion() const override { return minVersion_; }
    void Apply() override;
    const std::vector<std::shared_ptr<IMigration>>& Migrations() const { return migrations_; }

private:
    MigrationVersion minVersion_;
    std::vector<std::shared_ptr<IMigration>> migrations_;
};

class PatchSequence {
public:
    // The patches of `patches` newer than `current`, ordered by version (stable:
    // registry order within a version) and grouped by version.
    static PatchSequence For(MigrationVersion current, const std::vector<std::shared_ptr<IMigration>>& patches);

    std::deque<PatchGroup>& Groups() { return groups_; }
    // The last group's version; absent when there is none.
    std::optional<MigrationVersion> DestinationVersion() const;

private:
    std::deque<PatchGroup> groups_;
};

} // namespace game
