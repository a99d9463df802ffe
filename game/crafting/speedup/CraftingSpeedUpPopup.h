#pragma once
// The offer to finish a running workbench round at once for gold. Shown with
// the blueprint, the workbench's record, the completion callback and a test of
// whether the offer still holds; while shown it prices the time left every
// frame. Confirming with enough gold spends the price ("CraftingSpeedUp") and
// completes; with too little it opens the shop at "Coins"; either way, and
// when the offer no longer holds, the popup hides. A SpeedUpEvent on the bus
// completes it without gold.
//
// Price: 1 gold below a minute left, else 2 gold for every whole minute left
// (hours count too; there is no cap). A speed factor of 0 or less is logged
// and counts as 1; without a clock reading no time has passed.

#include <cstdint>
#include <functional>
#include <string>

#include "game/crafting/WorkbenchSaveData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;
class GameManagerCurrencyController;
struct SpeedUpEvent;

class CraftingSpeedUpPopup : public platform::Behaviour {
    HF_TYPE_BODY(CraftingSpeedUpPopup)
public:
    static constexpr const char* kTitleTerm = "Workbench/SpeedUp";
    static constexpr const char* kPriceTerm = "Crafting_Popup/SpeedUp_Label";
    static constexpr const char* kShopCategory = "Coins";
    static constexpr const char* kSpendSource = "CraftingSpeedUp";

    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> priceText;
    platform::WeakRef<platform::Button> confirmButton;

    // Opens the shop at a category; the composition root sets it.
    static std::function<void(const std::string&)>& ShopOpener();

    // Seams: the clock (whole seconds since 1970), the bus and the gold; by
    // default the game's trusted clock, the game core's bus and the manager's
    // currency controller.
    std::function<std::int32_t()> clock;
    framework::EventManager* bus = nullptr;
    GameManagerCurrencyController* currency = nullptr;

    // The price of the time left: craftSeconds / speedFactor - (now - start).
    static std::int32_t PriceFor(float craftSeconds, float speedFactor, std::int32_t start, std::int32_t now);

    void Show(const BlueprintEntity& blueprint, const WorkbenchSaveData& workbench, std::function<void()> callback,
              std::function<bool()> isValid);
    void Hide();
    bool IsShown() const;
    std::int32_t Price() const;

    void Confirm();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    framework::EventManager* Bus() const;
    GameManagerCurrencyController* Currency() const;
    void Attach(framework::EventManager* target);
    void OnSpeedUp(const SpeedUpEvent&);
    void RefreshPrice();
    bool Valid() const { return isValid_ && isValid_(); }

    std::function<void()> callback_;
    std::function<bool()> isValid_;
    WorkbenchSaveData workbench_;
    float craftSeconds_ = 0;
    platform::WeakRef<framework::EventManager> attached_;
};
HF_TYPE(CraftingSpeedUpPopup, "Survival.Crafting.CraftingSpeedUpPopup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CraftingSpeedUpPopup, root, titleText, priceText, confirmButton)

} // namespace game
