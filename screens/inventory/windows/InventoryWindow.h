#pragma once
// The bag window's controller. It is the inventory screen the player's saved
// progress writes through (InventoryStatsView, InventoryProgressView): gold,
// health, level, experience, radiation, hunger and water go into the
// player's stats. Stat changes come back as saved values and consequences:
// rising radiation and hunger or thirst below zero hurt the player. It runs
// the five timed buffs (InventoryBuffTimers over the game core's records) and
// the bag's action bar: use, place, split, drop (after a confirmation) and a
// shop shortcut, on the selected slot (the first slot tagged
// "InventoryCollection" whose toggle is on).
//
// A setter that finds no player or no stat logs once and changes nothing.
// When the window hides, the containers and the location are saved.

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "game/core/manager/InventoryStatsView.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/currency/CurrencyGroupUI.h"
#include "screens/inventory/windows/InventoryBuffTimers.h"

namespace platform {
class Button;
class Slider;
}
namespace game {
class BlueprintEntity;
class InventoryItemBase;
class Stat;
struct StatDefinition;
namespace windows {
class UIWindow;
}
}

namespace game::inventory {

class ItemCollectionSlot;

class InventoryWindow : public platform::Behaviour, public InventoryStatsView, public InventoryProgressView {
    HF_TYPE_BODY(InventoryWindow)
public:
    static constexpr const char* kSlotTag = "InventoryCollection";
    static constexpr const char* kNoGameManager = "InventoryWindow GameManager == null";
    static constexpr const char* kPlayerNotFound = "Player not found";
    static constexpr const char* kStatNotFound = "Stat not found";
    static constexpr const char* kRadiationSlider = "SliderRadiation";
    static constexpr std::uint32_t kRepairKits[] = {352, 353};
    // The shop page the bag's shop shortcut opens.
    static constexpr const char* kShopCategory = "Coins";

    InventoryWindow();
    ~InventoryWindow() override;

    // Stat names (the item database's StatName).
    std::string hpStat = "HP";
    std::string levelStat = "Level";
    std::string experienceStat = "Experience";
    std::string radiationStat = "Radiation";
    std::string hungerStat = "Food";
    std::string waterStat = "Water";
    std::string durabilityStat = "Durability";
    std::string damageColdWeaponsStat = "DamageColdWeapons";
    std::string resistanceDamageStat = "ResistanceDamage";
    std::string invisibleGenomStat = "InvisibleGenom";
    std::string healthRegeneratorStat = "HealthRegenerator";
    std::string speedAcceleratorStat = "SpeedAccelerator";
    // Set to 0 (no events) whenever a buff starts; none when empty.
    std::string buffResetStat;
    std::uint32_t goldCurrency = 1;
    // The HUD's currency views, repainted with the bag's gold whenever it is mirrored.
    // (The bag's own gold label is a CurrencyUI following the bag.)
    platform::WeakRef<CurrencyGroupUI> hudCurrencies;
    // Buff durations, seconds.
    float damageColdWeaponsTime = 300;
    float resistanceDamageTime = 300;
    float invisibleGenomTime = 120;
    float healthRegeneratorTime = 300;
    float speedAcceleratorTime = 180;
    // The tutorial's switches for the shop and the drop buttons.
    bool shopEnabled = true;
    bool itemDropEnabled = true;

    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<platform::Button> useButton;
    platform::WeakRef<platform::Button> placeButton;
    platform::WeakRef<platform::Button> splitButton;
    platform::WeakRef<platform::Button> dropButton;
    platform::WeakRef<platform::Button> shopButton;

    static InventoryWindow* Instance();

    // The facade.
    void SetGold(std::int32_t gold) override;
    // Leaves exactly `gold` of the gold currency over the player's collections.
    bool MirrorGold(std::int32_t gold);
    void SetHp(float value, bool fireEvents) override;
    void SetLevel(std::int32_t level, bool fireEvents) override;
    void SetExperience(std::int32_t experience, bool fireEvents) override;
    void SetRadiation(float value, bool fireEvents) override;
    void SetHunger(float value, bool fireEvents) override;
    void SetWater(float value, bool fireEvents) override;
    // Takes the scene's radiation slider (the bag's "SliderRadiation") and
    // shows the saved radiation on it. Without one the slider is looked up by
    // name at the next radiation change.
    void BindRadiationSlider(platform::Slider* slider);
    platform::Slider* RadiationSlider() const { return radiationSlider_.Get(); }
    // The scene's "SliderRadiation": the bag's own (also while the bag is
    // closed), else any active object of that name.
    platform::Slider* FindRadiationSlider() const;

    // Buffs.
    InventoryBuffTimers& Buffs() { return buffs_; }
    void Refresh();
    void SyncBuffStats();
    void EndBuff(std::size_t index) { buffs_.End(index); }
    void EndInvisibleGenomBuff() { buffs_.End(2); }

    // The action bar.
    ItemCollectionSlot* SelectedSlot() const;
    void UpdateActionBar();
    void UseSelected();
    // Starts the building mode with the blueprint that places the selected
    // furniture or building item; nothing when no blueprint makes it.
    void PlaceSelected();
    static const BlueprintEntity* PlacementBlueprintOf(const InventoryItemBase& item);
    void SplitSelected();
    void DropSelected();
    void OpenShop();

    // Raised after a use and after a confirmed drop.
    platform::Event<> InventoryChanged;
    // Raised after every radiation change.
    platform::Event<Stat&> StatChanged;
    void RaiseChanged();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Stat* FindStat(const std::string& name, const char* setter);
    void SetStat(const std::string& name, float value, bool fireEvents, const char* setter);
    void LogOnce(const std::string& message);
    void OnStatValueChanged(Stat& stat);
    void OnRadiationChanged(Stat& stat);
    void OnHungerChanged(Stat& stat);
    void OnWaterChanged(Stat& stat);
    void Hurt(std::int32_t amount, std::int32_t type, const char* source);
    void UpdateRadiationSlider(float radiation);
    void OnShown();
    void OnHidden();
    void BindButtons();
    void OnBuffChanged(std::size_t index);
    const std::array<std::string, InventoryBuffTimers::kCount> BuffStats() const;

    InventoryBuffTimers buffs_;
    float lastRadiation_ = 0;
    platform::WeakRef<platform::Slider> radiationSlider_;
    std::int32_t waterDamageCounter_ = 0;
    std::set<std::string> logged_;
    bool missingManagerLogged_ = false;
    const StatDefinition* previousDurability_ = nullptr;
    platform::Connection statsConnection_;
    bool listening_ = false;
};
HF_TYPE(InventoryWindow, "Survival.Inventory.UI.InventoryWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InventoryWindow, hpStat, levelStat, experienceStat, radiationStat, hungerStat, waterStat, durabilityStat,
          damageColdWeaponsStat, resistanceDamageStat, invisibleGenomStat, healthRegeneratorStat, speedAcceleratorStat,
          buffResetStat, goldCurrency, damageColdWeaponsTime, resistanceDamageTime, invisibleGenomTime,
          healthRegeneratorTime, speedAcceleratorTime, shopEnabled, itemDropEnabled, window, useButton, placeButton,
          splitButton, dropButton, shopButton, hudCurrencies)

}  // namespace game::inventory
