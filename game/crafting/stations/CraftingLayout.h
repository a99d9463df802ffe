#pragma once
// A production station of the home (a melting plant, a medical table, a
// chemical laboratory, an oil rig): it turns what lies in its ingredient
// collection into results by itself, round after round, while ingredients and
// room for results last. Its window is the scene's one layout crafting
// window (IStationLayoutWindow); the blueprint it runs is the one the
// window's grid matches, so it follows the window only while the window
// shows it.
//
// The start of the running round is kept under the station name + "_Dat"
// (whole seconds of the game clock, 0 for none). After a restart or a pause
// the station forgets its round, finds its blueprint again once its window
// shows it, and then produces the rounds that fell due since that start.
// The rest of a round can be bought for gold (one per 30 s left), and a
// rewarded ad's craft-time boost shortens it.
//
// A round takes its ingredients only when its results have room: a round
// whose results no longer fit leaves everything in place and the station
// stands idle. A change of recipe that stops a running round also forgets
// its start, so the new recipe starts from now.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/crafting/CraftingLayoutTrigger.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;
class ContainerStorage;
class CraftingEffect;
class GameManagerCurrencyController;
class IStationLayoutWindow;
class PercentModifier;
struct CraftTimeBoostEvent;

// The stack size an oil rig's output gets from a repair blueprint.
struct OilRigStack {
    std::int32_t BlueprintId = 0;
    std::uint32_t StackSize = 0;
};
HF_RECORD(OilRigStack, BlueprintId, StackSize)

class CraftingLayout : public CraftingLayoutTrigger {
    HF_TYPE_BODY(CraftingLayout)
public:
    CraftingLayout();
    ~CraftingLayout() override;

    // Scene data: the stacks of the oil rig's output after each repair blueprint.
    std::vector<OilRigStack> oilRigStacks{{273, 4}, {272, 3}, {237, 2}};

    // Test and tool seams; by default the game's clock (whole seconds), the
    // game core's bus, the player's gold, the scene's window and the shop.
    std::function<std::int32_t()> clock;
    framework::EventManager* bus = nullptr;
    GameManagerCurrencyController* currency = nullptr;
    IStationLayoutWindow* stationWindow = nullptr;
    PercentModifier* productionModifier = nullptr;
    static std::function<void(const std::string&)>& ShopOpener();

    static constexpr const char* kStartSuffix = "_Dat";
    static constexpr const char* kShopCategory = "Coins";
    static constexpr const char* kSpendSource = "Workbench/SpeedUp";

    bool IsCrafting() const { return isCrafting_; }
    bool IsStarted() const { return isStarted_; }
    float RoundLength() const { return roundLength_; }
    float TimeLeft() const { return timeLeft_; }
    void SetTimeLeft(float value) { timeLeft_ = value; }
    const BlueprintEntity* CurrentBlueprint() const { return currentBlueprint_; }
    void SetCurrentBlueprint(const BlueprintEntity* blueprint) { currentBlueprint_ = blueprint; }
    // Rounds the last catch-up produced.
    std::int32_t RoundsCaughtUp() const { return roundsCaughtUp_; }

    // The saved start of the running round; 0 for none or without storage.
    std::int32_t SavedStartTime() const;
    std::string StartTimeKey() const;
    // Gold for the rest of the running round: one per 30 s left, truncated.
    std::int32_t SpeedUpPrice() const;
    // The window shows this station.
    bool IsShown() const;
    IStationLayoutWindow* LayoutWindow() const;

    bool OnTriggerUsed(platform::GameObject* player) override;
    // A repaired oil rig's output is filled once, when its first slot is empty.
    void StartOilRigProduction(std::int32_t blueprintID);
    // Takes up to amountToRemove units of item id from input slot index; the units taken.
    std::uint32_t RemoveItem(std::uint32_t id, std::uint32_t index, std::uint32_t amountToRemove);
    // The stack of input slot index when it holds item id; 0 otherwise.
    std::uint32_t GetItemCount(std::uint32_t id, std::uint32_t index) const;
    void SpeedUp();
    // Follows the window's selected blueprint while the window shows this station.
    void OnSetBlueprint();
    void OnCraftTimeBoost(const CraftTimeBoostEvent& boost);
    bool CanCraft(const BlueprintEntity* blueprint);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    std::int32_t Now() const;
    bool IsOilRig() const;
    bool HasTime() const;
    // False while the catalogue is not up or lacks the station's category (then logged once).
    bool FindCategory();
    framework::EventManager* Bus() const;
    GameManagerCurrencyController* Currency() const;
    const std::string& Name() const;
    float RoundLengthOf(const BlueprintEntity& blueprint) const;
    // The input slots paired with the blueprint's required rows, in row order; false when a row finds none.
    bool PairRows(const BlueprintEntity& blueprint, std::vector<std::uint32_t>& slots) const;
    bool HasRoomForResults(const BlueprintEntity& blueprint);
    // Takes the ingredients and adds the results; false (nothing taken) when the results have no room.
    bool CompleteRound();
    // Produces the rounds that fell due; true when it ran out of ingredients or room and stopped.
    bool RestoreProgress();
    void StartRound();
    void StopRound();
    void SaveStartTime(std::int32_t seconds);
    void ClearLabels();
    void PublishPlacement(float value, bool active);
    void PublishCanceled();
    void RefreshEffect(std::int32_t timeOfStart);
    bool HasAnyItem() const;
    void CopyIntoWindow();
    void BindStorage();
    void Listen(bool on);
    void BindSpeedUpButton(bool on);

    platform::WeakRef<ContainerStorage> storage_;
    platform::WeakRef<CraftingEffect> effect_;
    platform::WeakRef<platform::Button> speedUpButton_;
    // The window's host says whether the found window still lives.
    IStationLayoutWindow* foundWindow_ = nullptr;
    platform::WeakRef<platform::Behaviour> foundWindowHost_;
    bool windowLookedUp_ = false;
    platform::WeakRef<framework::EventManager> attached_;
    const BlueprintEntity* currentBlueprint_ = nullptr;
    float roundLength_ = 0.0f;
    float timeLeft_ = 0.0f;
    float runCraftTimer_ = 0.0f;
    std::int32_t roundsCaughtUp_ = 0;
    bool isCrafting_ = false;
    bool restorePending_ = true;
    bool isStarted_ = false;
    bool listening_ = false;
    // Set while a round's items move: the window's own refresh waits for the round to end.
    bool completing_ = false;
    bool categoryChecked_ = false;
    bool categoryMissing_ = false;
    std::string name_;
};
HF_TYPE(CraftingLayout, "Survival.Crafting.CraftingLayout", HF_BASES(CraftingLayoutTrigger), .module = "Game")
HF_RECORD_DERIVED(CraftingLayout, CraftingLayoutTrigger, oilRigStacks)

} // namespace game
