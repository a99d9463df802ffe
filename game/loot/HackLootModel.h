#pragma once
// The scene controller that opens the locked part of loot containers for
// coins. Each press tells the bus the price and whether the player can pay
// it; with too few coins the shop opens at "Coins" and nothing is spent;
// otherwise the hack is announced, the price spent once (source "HackLoot"),
// the box marked paid (price -1) and OnHacked raised. A box already paid (or
// never locked) is refused: nothing is published or spent.
//
// One per scene: Instance() is the initialised one while it lives, and null
// once it is gone.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class EventManager;
}

namespace game {

class BoxTrigger;
class GameManagerCurrencyController;

class HackLootModel : public framework::ModellessSceneController {
    HF_TYPE_BODY(HackLootModel)
public:
    static constexpr const char* kSource = "HackLoot";
    static constexpr const char* kShopCategory = "Coins";

    ~HackLootModel() override;

    static HackLootModel* Instance();
    // Opens the shop at a category; the game links it to the shop, which
    // comes later in the build order. Unset: nothing opens.
    static std::function<void(const std::string&)>& ShopOpener();

    // Taken from the game manager when injected; tests may set another.
    GameManagerCurrencyController* currency = nullptr;
    platform::Event<BoxTrigger&> OnHacked{platform::EventErrorPolicy::LogAndContinue};

    void Inject() override;
    void Initialize() override;
    void OnDestroy() override;

    // True when the box was opened by this call.
    bool Hack(BoxTrigger& box);

private:
    framework::EventManager* Bus() const;
};
HF_TYPE(HackLootModel, "Survival.Loot.HackLootModel", HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
