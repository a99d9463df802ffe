#pragma once
// What the gathering controller hands its views: the gather button's state
// for the last tapped site (one entity per controller, refilled at each tap),
// and a gathering's result (a new one per gathering) with its drawn items.
//
// A result's items are shared with the item views that show them; each holds
// its item object weakly, since the controller releases the objects once the
// result has been collected or replaced (the mail takes ids and counts only).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/map/autogather/AutoGatherRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class IAutoGatherButtonsEntity {
public:
    virtual ~IAutoGatherButtonsEntity() = default;
    // The tapped site's popup offers the way there.
    virtual bool IsActive() const = 0;
    virtual bool IsLevelEnough() const = 0;
    virtual const AutoGatherConfig& Config() const = 0;
};

class AutoGatherButtonsEntity : public IAutoGatherButtonsEntity {
public:
    bool IsActive() const override { return isActive_; }
    bool IsLevelEnough() const override { return isLevelEnough_; }
    const AutoGatherConfig& Config() const override { return config_; }

    void Fill(bool isActive, bool isLevelEnough, AutoGatherConfig config) {
        isActive_ = isActive;
        isLevelEnough_ = isLevelEnough;
        config_ = std::move(config);
    }

private:
    bool isActive_ = false;
    bool isLevelEnough_ = false;
    AutoGatherConfig config_;
};

class AutomaticCollectionRewardItemEntity {
public:
    AutomaticCollectionRewardItemEntity(InventoryItemBase& item, std::int32_t itemId, std::int32_t count,
                                        bool isChecked = true)
        : item_(&item), itemId_(itemId), count_(count), isChecked_(isChecked) {}

    bool IsChecked() const { return isChecked_; }
    // The item object; none once the controller has released it.
    InventoryItemBase* Item() const { return item_.Get(); }
    std::int32_t ItemId() const { return itemId_; }
    std::int32_t Count() const { return count_; }

    // Flips IsChecked and raises Toggled.
    void Toggle() {
        isChecked_ = !isChecked_;
        Toggled.Invoke(*this);
    }

    platform::Event<AutomaticCollectionRewardItemEntity&> Toggled{platform::EventErrorPolicy::LogAndContinue};

private:
    platform::WeakRef<InventoryItemBase> item_;
    std::int32_t itemId_;
    std::int32_t count_;
    bool isChecked_;
};

using AutoGatherItemPtr = std::shared_ptr<AutomaticCollectionRewardItemEntity>;

class IAutoGatherRewardEntity {
public:
    virtual ~IAutoGatherRewardEntity() = default;
    virtual std::int32_t Experience() const = 0;
    virtual const AutoGatherConfig& Config() const = 0;
    virtual const std::vector<AutoGatherItemPtr>& Items() const = 0;
};

class AutoGatherRewardEntity : public IAutoGatherRewardEntity {
public:
    AutoGatherRewardEntity(AutoGatherConfig config, std::int32_t experience)
        : config_(std::move(config)), experience_(experience) {}

    std::int32_t Experience() const override { return experience_; }
    const AutoGatherConfig& Config() const override { return config_; }
    const std::vector<AutoGatherItemPtr>& Items() const override { return items_; }
    void SetItems(std::vector<AutoGatherItemPtr> items) { items_ = std::move(items); }

private:
    AutoGatherConfig config_;
    std::int32_t experience_;
    std::vector<AutoGatherItemPtr> items_;
};

} // namespace game
