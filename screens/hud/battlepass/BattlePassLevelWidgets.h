#pragma once
// The widgets of one battle pass level: its progress bar with the reached or
// open icon, its number, its reward cells by track, and the mark of a season
// with levels still open or all reached.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"

namespace game::hud {

// The bar fills with experience over the level's points (full at 0 points);
// the icon hides once nothing is left to take from a reached level.
class BattlePassLevelProgressView : public BattlePassLevelView {
    HF_TYPE_BODY(BattlePassLevelProgressView)
public:
    static constexpr const char* kExperienceParameter = "Experience";
    static constexpr const char* kPointsParameter = "PtsToLevel";

    platform::WeakRef<platform::Image> fill;
    platform::WeakRef<platform::LocalizationParamsManager> label;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> iconText;
    platform::Sprite* reachedSprite = nullptr;
    platform::Sprite* openSprite = nullptr;

    void UpdateHandler() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Connection changed_;
};
HF_TYPE(BattlePassLevelProgressView, "Survival.UI.BattlePass.BattlePassLevelProgressView",
        HF_BASES(BattlePassLevelView), .module = "Game")
HF_RECORD_DERIVED(BattlePassLevelProgressView, BattlePassLevelView, fill, label, icon, iconText, reachedSprite,
                  openSprite)

class BattlePassLevelNumberView : public BattlePassLevelView {
    HF_TYPE_BODY(BattlePassLevelNumberView)
public:
    static constexpr const char* kLevelParameter = "Level";

    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::LocalizationParamsManager> label;

protected:
    void InitializeHandler(BattlePassLevelEntity* previous, BattlePassLevelEntity* next) override;
};
HF_TYPE(BattlePassLevelNumberView, "Survival.UI.BattlePass.BattlePassLevelNumberView",
        HF_BASES(BattlePassLevelView), .module = "Game")
HF_RECORD_DERIVED(BattlePassLevelNumberView, BattlePassLevelView, text, label)

// One cell per reward of the level, premium ones first unless the scene
// clears premiumFirst. Cells come from a pool per track, so a premium-styled
// cell never shows a common reward.
class BattlePassLevelRewardsView : public BattlePassLevelView {
    HF_TYPE_BODY(BattlePassLevelRewardsView)
public:
    platform::WeakRef<BattlePassRewardView> commonTemplate;
    platform::WeakRef<BattlePassRewardView> premiumTemplate;
    platform::WeakRef<platform::Transform> parent;
    bool premiumFirst = true;

    const std::vector<BattlePassRewardView*>& Shown() const { return shown_; }
    // Every cell made so far, shown or not, of one track.
    std::size_t Made(bool premium) const { return (premium ? premiumPool_ : commonPool_).size(); }

protected:
    void InitializeHandler(BattlePassLevelEntity* previous, BattlePassLevelEntity* next) override;

private:
    struct Pooled {
        platform::WeakRef<BattlePassRewardView> cell;
        platform::Connection refreshed;
    };
    BattlePassRewardView* Take(bool premium);
    std::vector<Pooled> commonPool_;
    std::vector<Pooled> premiumPool_;
    std::vector<BattlePassRewardView*> shown_;
};
HF_TYPE(BattlePassLevelRewardsView, "Survival.UI.BattlePass.BattlePassLevelRewardsView",
        HF_BASES(BattlePassLevelView), .module = "Game")
HF_RECORD_DERIVED(BattlePassLevelRewardsView, BattlePassLevelView, commonTemplate, premiumTemplate, parent,
                  premiumFirst)

// The first marker while the running season has levels to reach, the second
// once every level is reached or no season runs.
class BattlePassCompletionMarkView : public BattlePassLevelView {
    HF_TYPE_BODY(BattlePassCompletionMarkView)
public:
    platform::WeakRef<platform::GameObject> open;
    platform::WeakRef<platform::GameObject> completed;

    void UpdateHandler() override;
    void OnEnable() override { UpdateHandler(); }
};
HF_TYPE(BattlePassCompletionMarkView, "Survival.UI.BattlePass.BattlePassCompletionMarkView",
        HF_BASES(BattlePassLevelView), .module = "Game")
HF_RECORD_DERIVED(BattlePassCompletionMarkView, BattlePassLevelView, open, completed)

}  // namespace game::hud
