#pragma once
// The player's progress through the home-location tutorial and the HUD feature
// gates it opens one by one, saved as JSON under "TutorialManager_State".
//
// The 27 members are written in this order. IsReanimatorTutorialCompleted
// always holds true: the manager sets it back after every read, so a stored
// false has no effect. The completion of the home tutorial itself is not here:
// it is the "FlagTraining" preference, which survives a reset of this record.

#include <cstdint>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The gate a tutorial step opened; stored and sent by number.
enum class TutorialFeature : std::int32_t {
    Undefined = 0,
    ReanimatorTutorialComplete = 1,
    ExperienceEnabled = 2,
    ResourceHintsEnabled = 3,
    QuestsEnabled = 4,
    HealthEnabled = 5,
    InventoryEnabled = 6,
    CraftEnabled = 7,
    BuildEnabled = 8,
    ExitFromHomeEnabled = 9,
    ShopEnabled = 10,
    MailEnabled = 11,
    ItemDropEnabled = 12,
};
HF_ENUM(TutorialFeature, Undefined, ReanimatorTutorialComplete, ExperienceEnabled, ResourceHintsEnabled,
        QuestsEnabled, HealthEnabled, InventoryEnabled, CraftEnabled, BuildEnabled, ExitFromHomeEnabled, ShopEnabled,
        MailEnabled, ItemDropEnabled)

struct TutorialState {
    bool IsHomeZombiesSpawned = false;
    bool IsBaseBoxFilledUp = false;
    bool IsHealthBarMiniTutorialCompleted = false;
    bool IsInventoryMiniTutorialCompleted = false;
    bool IsQuestButtonTutorialCompleted = false;
    bool IsCraftWindowMiniTutorialCompleted = false;
    bool IsResourceHintsEnabled = false;
    bool IsBushHintShowed = false;
    bool IsPineLogsHintShowed = false;
    bool IsStoneHintShowed = false;
    bool IsTreeHintShowed = false;
    bool IsStoneMineHintShowed = false;
    bool IsYuccaHintShowed = false;
    bool WaitForExitFromHomeLocation = false;
    bool IsReanimatorTutorialCompleted = true;
    bool IsExperienceEnabled = false;
    bool IsHealthEnabled = false;
    bool IsInventoryEnabled = false;
    bool IsQuestsEnabled = false;
    bool IsCraftEnabled = false;
    bool IsBuildEnabled = false;
    bool IsShopEnabled = false;
    bool IsMailEnabled = false;
    bool IsItemDropEnabled = false;
    bool IsMailBoxBarMiniTutorialCompleted = false;
    bool IsShopButtonMiniTutorialCompleted = false;
    bool IsQuestWindowTutorialCompleted = false;
};
HF_RECORD(TutorialState, IsHomeZombiesSpawned, IsBaseBoxFilledUp, IsHealthBarMiniTutorialCompleted,
          IsInventoryMiniTutorialCompleted, IsQuestButtonTutorialCompleted, IsCraftWindowMiniTutorialCompleted,
          IsResourceHintsEnabled, IsBushHintShowed, IsPineLogsHintShowed, IsStoneHintShowed, IsTreeHintShowed,
          IsStoneMineHintShowed, IsYuccaHintShowed, WaitForExitFromHomeLocation, IsReanimatorTutorialCompleted,
          IsExperienceEnabled, IsHealthEnabled, IsInventoryEnabled, IsQuestsEnabled, IsCraftEnabled, IsBuildEnabled,
          IsShopEnabled, IsMailEnabled, IsItemDropEnabled, IsMailBoxBarMiniTutorialCompleted,
          IsShopButtonMiniTutorialCompleted, IsQuestWindowTutorialCompleted)
HF_TYPE(TutorialState, "Survival.CoreLogic.Tutorial.TutorialState", HF_NO_BASES, .module = "Game")

// The read-only view of the tutorial state that the HUD and scene scripts get:
// every stored member but the base-box and exit-wait flags, and the computed
// members kept in the preferences.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool IsHomeZombiesSpawned() const = 0;
    virtual bool IsHealthBarMiniTutorialCompleted() const = 0;
    virtual bool IsInventoryMiniTutorialCompleted() const = 0;
    virtual bool IsQuestButtonTutorialCompleted() const = 0;
    virtual bool IsCraftWindowMiniTutorialCompleted() const = 0;
    virtual bool IsResourceHintsEnabled() const = 0;
    virtual bool IsBushHintShowed() const = 0;
    virtual bool IsPineLogsHintShowed() const = 0;
    virtual bool IsStoneHintShowed() const = 0;
    virtual bool IsTreeHintShowed() const = 0;
    virtual bool IsStoneMineHintShowed() const = 0;
    virtual bool IsYuccaHintShowed() const = 0;
    virtual bool IsReanimatorTutorialCompleted() const = 0;
    virtual bool IsExperienceEnabled() const = 0;
    virtual bool IsHealthEnabled() const = 0;
    virtual bool IsInventoryEnabled() const = 0;
    virtual bool IsQuestsEnabled() const = 0;
    virtual bool IsCraftEnabled() const = 0;
    virtual bool IsBuildEnabled() const = 0;
    virtual bool IsShopEnabled() const = 0;
    virtual bool IsMailEnabled() const = 0;
    virtual bool IsItemDropEnabled() const = 0;
    virtual bool IsMailBoxBarMiniTutorialCompleted() const = 0;
    virtual bool IsShopButtonMiniTutorialCompleted() const = 0;
    virtual bool IsQuestWindowTutorialCompleted() const = 0;
    // "FlagTraining" (1 is true, absent false).
    virtual bool IsHomeTutorialCompleted() const = 0;
    // Always true.
    virtual bool IsBunkerTutorialCompleted() const = 0;
    // The home tutorial is completed or the exit from home is open.
    virtual bool CanExitFromHomeLocation() const = 0;
};

} // namespace game
