#pragma once
// The views of the battle pass window that show the running season: the
// list of its levels, the player's current level, and the collect-all button
// with the number of rewards ready.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"

namespace game::hud {

// The level view follows the level the season's player is on; a number the
// season has not leaves it as it is.
class BattlePassCurrentLevelView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassCurrentLevelView)
public:
    platform::WeakRef<BattlePassLevelView> levelView;
    void UpdateHandler() override;
};
HF_TYPE(BattlePassCurrentLevelView, "Survival.UI.BattlePass.BattlePassCurrentLevelView",
        HF_BASES(BattlePassEntityView), .module = "Game")
HF_RECORD_DERIVED(BattlePassCurrentLevelView, BattlePassEntityView, levelView)

// One level view per level of the season in level order, made from the
// template under the parent and reused for the next season.
class BattlePassLevelsView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassLevelsView)
public:
    platform::WeakRef<BattlePassLevelView> levelTemplate;
    platform::WeakRef<platform::Transform> parent;

    // The shown level views by level number.
    const std::map<std::int32_t, BattlePassLevelView*>& Held() const { return held_; }
    std::size_t Made() const { return pool_.size(); }

protected:
    void InitializeHandler(BattlePassEntity* previous, BattlePassEntity* next) override;

private:
    BattlePassLevelView* Take();
    std::vector<platform::WeakRef<BattlePassLevelView>> pool_;
    std::map<std::int32_t, BattlePassLevelView*> held_;
};
HF_TYPE(BattlePassLevelsView, "Survival.UI.BattlePass.BattlePassLevelsView", HF_BASES(BattlePassEntityView),
        .module = "Game")
HF_RECORD_DERIVED(BattlePassLevelsView, BattlePassEntityView, levelTemplate, parent)

// Clickable only while the season has rewards to collect; a press collects
// them all.
class BattlePassCollectButtonView : public BattlePassEntityView {
    HF_TYPE_BODY(BattlePassCollectButtonView)
public:
    static constexpr const char* kCountParameter = "Count";
    platform::WeakRef<platform::LocalizationParamsManager> label;
    platform::WeakRef<platform::Button> button;

    void UpdateHandler() override;
    // Collects everything ready, then redraws.
    void Press();
    void Awake() override;
};
HF_TYPE(BattlePassCollectButtonView, "Survival.UI.BattlePass.BattlePassCollectButtonView",
        HF_BASES(BattlePassEntityView), .module = "Game")
HF_RECORD_DERIVED(BattlePassCollectButtonView, BattlePassEntityView, label, button)

// Opens the battle pass window when the game asks (the HUD button's press)
// and keeps its season view on the running season. Lives on an object that
// stays active while the window is closed.
class BattlePassWindowView : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassWindowView)
public:
    platform::WeakRef<platform::GameObject> window;
    platform::WeakRef<BattlePassEntityView> entityView;
    bool openOnNotify = true;

    BattlePassController* Controller() const;
    void SetController(BattlePassController* controller);
    void Show();
    void Hide();
    void UpdateHandler();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    platform::WeakRef<BattlePassController> controller_;
    platform::Connection opened_;
    platform::Connection changed_;
};
HF_TYPE(BattlePassWindowView, "Survival.UI.BattlePass.BattlePassWindowView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BattlePassWindowView, window, entityView, openOnNotify)

}  // namespace game::hud
