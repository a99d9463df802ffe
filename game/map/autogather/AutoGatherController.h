#pragma once
// Gathering a map site from afar: a tap on a site fills the gather button's
// entity (or clears it for a site without a gathering row); Gather spends the
// site's provisions and draws a result, which waits until Collect mails its
// ticked items and adds its experience.
//
// A paid result is never lost: it is kept in AutoGatherRewardModel's saved
// record from the moment it is drawn (ticks included) until it is collected,
// so it is written in the same save as the provisions that paid for it. At start a
// saved result is made again; it is shown once more, a frame after its site's
// popup opens; and a new Gather collects a result still waiting before it
// pays for the next; and without a mail to send to, Collect keeps the result.
// The item objects of a result are released once it has been collected (the
// mail takes ids and counts), and when the controller goes.
//
// Lives on the map's controller host. Main thread only.

#include <memory>
#include <optional>

#include "framework/controllers/SceneController.h"
#include "game/map/autogather/AutoGatherEntities.h"
#include "game/map/autogather/AutoGatherGenerator.h"
#include "game/map/autogather/AutoGatherModel.h"
#include "game/map/autogather/AutoGatherRewardModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game {

class InventoryItemBase;
class LocationEntity;
class MailController;
class MapController;

class AutoGatherController : public framework::SceneController<AutoGatherModel> {
    HF_TYPE_BODY(AutoGatherController)
public:
    static constexpr const char* kTag = "[AutoGather] ";

    ~AutoGatherController() override;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

    // The last tapped site's button state; null for a site without a row.
    const IAutoGatherButtonsEntity* Buttons() const { return hasButtons_ ? buttons_.get() : nullptr; }
    // The saved record of the waiting result (null before Inject).
    AutoGatherRewardModel* Record() const { return record_.Get(); }
    // The result waiting to be collected, or null.
    const IAutoGatherRewardEntity* Pending() const { return pending_.get(); }

    // Pays and draws at the last tapped site (collecting a waiting result first);
    // too few provisions open the provisions shop instead.
    void Gather();
    void Collect();
    void CollectAndGather();
    void ShowItemInfo(InventoryItemBase* item, platform::RectTransform* anchor, bool show);

    AutoGatherGenerator& Generator() { return generator_; }

    platform::Event<const IAutoGatherRewardEntity&> RewardReady{platform::EventErrorPolicy::LogAndContinue};
    // A tap changed Buttons: a gather button already showing paints it again,
    // so that the price it shows is the one Gather will charge.
    platform::Event<> ButtonsChanged{platform::EventErrorPolicy::LogAndContinue};

private:
    void OnLocationClicked(LocationEntity& location);
    void OnItemToggled(AutomaticCollectionRewardItemEntity& item);
    // The saved record follows the result held in memory.
    void StorePending();
    void RestorePending();
    void Release(const std::shared_ptr<AutoGatherRewardEntity>& reward);
    bool Holds(const AutomaticCollectionRewardItemEntity& item) const;

    platform::WeakRef<MapController> map_;
    platform::WeakRef<MailController> mail_;
    platform::WeakRef<AutoGatherRewardModel> record_;
    std::optional<AutoGatherConfig> config_;
    std::unique_ptr<AutoGatherButtonsEntity> buttons_;
    bool hasButtons_ = false;
    std::shared_ptr<AutoGatherRewardEntity> pending_;
    AutoGatherGenerator generator_;
    bool showPending_ = false;
    bool subscribed_ = false;
};
HF_TYPE(AutoGatherController, "Scripts.Map.AutoGather.AutoGatherController",
        HF_BASES(framework::SceneController<AutoGatherModel>), .module = "Game")

} // namespace game
