#pragma once
// A chest of the running event and the event's prize: a points threshold, the
// reward it pays and its status. Points at or above the threshold make a
// NotReady one Ready; paying it makes it RewardSent. Status changes are heard
// through OnStatusChanged. The configuration row belongs to the manager's
// document and outlives the entry (null when the row is gone).

#include <cstdint>
#include <string>

#include "game/progression/chesthunting/ChestHuntingData.h"
#include "game/progression/chesthunting/ChestHuntingSave.h"
#include "platform/runtime/Event.h"

namespace game {

class IChest {
public:
    virtual ~IChest() = default;
    virtual ChestId Id() const = 0;
    virtual ChestStatus Status() const = 0;
    virtual std::int32_t Points() const = 0;
    virtual std::string Icon() const = 0;
    virtual RewardId Reward() const = 0;
};

class ChestEntry final : public IChest {
public:
    ChestEntry(ChestId id, const ChestConfig* config) : id_(id), config_(config) {}
    // The saved status is taken over when the ids match.
    ChestEntry(ChestId id, const ChestConfig* config, const ChestSave& saved);
    ChestEntry(const ChestEntry&) = delete;
    ChestEntry& operator=(const ChestEntry&) = delete;

    ChestId Id() const override { return id_; }
    ChestStatus Status() const override { return status_; }
    std::int32_t Points() const override { return config_ ? config_->points : 0; }
    std::string Icon() const override { return config_ ? config_->icon : std::string(); }
    RewardId Reward() const override { return config_ ? config_->Reward() : RewardId(-1); }
    const ChestConfig* Config() const { return config_; }

    void SetStatus(ChestStatus status);
    void OnPoints(std::int32_t points);
    // Ready → RewardSent; other statuses stay.
    void MarkSent();
    void Dispose() { OnStatusChanged.Clear(); }
    ChestSave ToSave() const { return {id_.Value, status_}; }

    platform::Event<ChestStatus> OnStatusChanged;

private:
    ChestId id_;
    const ChestConfig* config_;
    ChestStatus status_ = ChestStatus::NotReady;
};

class IPrize {
public:
    virtual ~IPrize() = default;
    virtual PrizeStatus Status() const = 0;
    virtual RewardId Reward() const = 0;
};

class PrizeEntry final : public IPrize {
public:
    explicit PrizeEntry(const PrizeConfig* config) : config_(config) {}
    // The prize has no id: the saved status is always taken over.
    PrizeEntry(const PrizeConfig* config, const PrizeSave& saved) : config_(config), status_(saved.status) {}
    PrizeEntry(const PrizeEntry&) = delete;
    PrizeEntry& operator=(const PrizeEntry&) = delete;

    PrizeStatus Status() const override { return status_; }
    RewardId Reward() const override { return config_ ? config_->Reward() : RewardId(-1); }
    std::int32_t Points() const { return config_ ? config_->points : 0; }
    std::string Icon() const { return config_ ? config_->icon : std::string(); }

    void SetStatus(PrizeStatus status);
    void OnPoints(std::int32_t points);
    void MarkSent();
    void Dispose() { OnStatusChanged.Clear(); }
    PrizeSave ToSave() const { return {status_}; }

    platform::Event<PrizeStatus> OnStatusChanged;

private:
    const PrizeConfig* config_;
    PrizeStatus status_ = PrizeStatus::NotReady;
};

}  // namespace game
