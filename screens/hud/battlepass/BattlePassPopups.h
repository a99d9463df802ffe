#pragma once
// The battle pass's two popups and who shows them: the start window that
// previews a new season's best rewards, once per season and device, and the
// popup of what a finished season left uncollected, which comes first.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"

namespace game {
class RewardActionButton;
}

namespace game::hud {

class BattlePassWindowView;

// A reward's rarity tier (0 when its item or rarity is unknown).
std::int32_t RewardTier(const BattlePassRewardEntity& reward);

// Up to five premium and five common rewards marked for the start window, in
// level order without repeats, then by rarity tier, highest first.
class BattlePassStartRewardsView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassStartRewardsView)
public:
    static constexpr std::size_t kMostPerTrack = 5;
    platform::WeakRef<BattlePassRewardView> cellTemplate;

    const std::vector<BattlePassRewardView*>& Shown() const { return shown_; }

protected:
    void InitializeHandler(BattlePassEntity* previous, BattlePassEntity* next) override;

private:
    std::vector<platform::WeakRef<BattlePassRewardView>> pool_;
    std::vector<BattlePassRewardView*> shown_;
};
HF_TYPE(BattlePassStartRewardsView, "Survival.UI.BattlePass.BattlePassStartRewardsView",
        HF_BASES(BattlePassEntityView), .module = "Game")
HF_RECORD_DERIVED(BattlePassStartRewardsView, BattlePassEntityView, cellTemplate)

// What finished seasons left: the highest tiers as cells, and "+n" for the
// rest when they do not all fit. The popup is the view's own object.
class BattlePassLeftoverRewardsView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassLeftoverRewardsView)
public:
    platform::WeakRef<BattlePassRewardView> cellTemplate;
    // At least 1; less reads as 1.
    int mostCells = 1;
    platform::WeakRef<platform::Transform> parent;
    platform::WeakRef<RewardActionButton> moreButton;

    const std::vector<BattlePassRewardView*>& Shown() const { return shown_; }
    int MostCells() const { return mostCells < 1 ? 1 : mostCells; }

    void Close();
    void Claim();
    void ShowAll();
    void CloseToMail();

    void OnEnable() override;

private:
    void Fill();
    std::vector<platform::WeakRef<BattlePassRewardView>> pool_;
    std::vector<BattlePassRewardView*> shown_;
};
HF_TYPE(BattlePassLeftoverRewardsView, "Survival.UI.BattlePass.BattlePassLeftoverRewardsView",
        HF_BASES(BattlePassEntityView), .module = "Game")
HF_RECORD_DERIVED(BattlePassLeftoverRewardsView, BattlePassEntityView, cellTemplate, mostCells, parent, moreButton)

// On every battle pass change: the leftover popup while the stash holds
// rewards, then, once it is closed, the start window of a season not yet
// previewed on this device.
class BattlePassPopupPresenter : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassPopupPresenter)
public:
    static constexpr const char* kLastShowedKey = "BattlePass/ActiveName";

    platform::WeakRef<platform::GameObject> startWindow;
    platform::WeakRef<platform::GameObject> leftoverPopup;
    platform::WeakRef<BattlePassWindowView> battlePassWindow;

    static std::string LastShowedBattlePass();
    static void SetLastShowedBattlePass(const std::string& name);

    BattlePassController* Controller() const;
    void SetController(BattlePassController* controller);
    void UpdateHandler();
    void OpenWindow();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    platform::Routine Present();
    platform::WeakRef<BattlePassController> controller_;
    platform::Connection changed_;
    platform::RoutineHandle routine_;
};
HF_TYPE(BattlePassPopupPresenter, "Survival.UI.BattlePass.BattlePassPopupPresenter", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BattlePassPopupPresenter, startWindow, leftoverPopup, battlePassWindow)

}  // namespace game::hud
