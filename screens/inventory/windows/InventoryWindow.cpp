/*
 * Carries the player's figures both ways between the GameManager's saved sections and the player's
 * StatsCollection. The setters find a stat by its configured name and write it; OnStatValueChanged
 * takes changes back into the saved sections, hurts the player or drives the buff timers. Awake
 * registers the window and wires the timers, and Start relies on that when it subscribes to the
 * stats, pushes the saved values and refreshes the buffs. Update then ticks the timers. OnDestroy
 * takes back the registrations and callbacks that would otherwise still point at this window.
 */
#include "screens/inventory/windows/InventoryWindow.h"

#include "screens/inventory/InventorySettingsManager.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/TimedBuff.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/windows/InventoryWindowEvents.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {
namespace {

framework::EventManager* Bus() {
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

// Without a world or a bus the event is dropped silently, so callers need no check of their own.
template <class Event>
void Publish() {
    if (framework::EventManager* bus = Bus()) bus->Publish(Event{});
}

// The case numbers follow the order of BuffStats() and of buffs_.time; a buff moved in one place
// must move in the others, and EndInvisibleGenomBuff relies on index 2 as well. An index past the
// five publishes nothing.
void PublishBuffChanged(std::size_t index) {
    switch (index) {
    case 0: Publish<DamageColdWeaponsBuffChanged>(); break;
    case 1: Publish<ResistanceDamageBuffChanged>(); break;
    case 2: Publish<InvisibleGenomBuffChanged>(); break;
    case 3: Publish<HealthRegeneratorBuffChanged>(); break;
    case 4: Publish<SpeedAcceleratorBuffChanged>(); break;
    default: break;
    }
}

StatsCollection* PlayerStats() {
    ItemWorld* world = ItemWorld::Current();
    return world && world->currentPlayer ? &world->currentPlayer->Stats() : nullptr;
}

// An empty name means the stat is not configured and matches nothing. With the same StatName in
// two categories, the first one met in the collection's order wins.
Stat* StatNamed(StatsCollection& stats, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const StatCategory& category : stats)
        for (const auto& stat : category.second)
            if (stat && stat->definition().StatName == name) return stat.get();
    return nullptr;
}

}  // namespace

InventoryWindow::InventoryWindow() = default;
InventoryWindow::~InventoryWindow() {
    // Repeated from OnDestroy for a window that is deleted without it. The comparison leaves the
    // pointer alone when another window has become the current view.
    if (InventoryStatsView::Current() == this) InventoryStatsView::SetCurrent(nullptr);
    if (InventoryProgressView::Current() == this) InventoryProgressView::SetCurrent(nullptr);
}

InventoryWindow* InventoryWindow::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<InventoryWindow>() : nullptr;
}

// The position in this array is the buff index used by the timers, the records and
// PublishBuffChanged.
const std::array<std::string, InventoryBuffTimers::kCount> InventoryWindow::BuffStats() const {
    return {damageColdWeaponsStat, resistanceDamageStat, invisibleGenomStat, healthRegeneratorStat, speedAcceleratorStat};
}

void InventoryWindow::LogOnce(const std::string& message) {
    // insert reports true just for a message not yet in the set. The setter's name is part of the
    // text, so SetHp and SetWater without a player give one warning each, however often they are
    // called.
    if (logged_.insert(message).second) platform::Log::Warning(message, this);
}

Stat* InventoryWindow::FindStat(const std::string& name, const char* setter) {
    StatsCollection* stats = PlayerStats();
    if (!stats) {
        LogOnce(std::string(kPlayerNotFound) + " (" + setter + ")");
        return nullptr;
    }
    Stat* stat = StatNamed(*stats, name);
    if (!stat) LogOnce(std::string(kStatNotFound) + " (" + setter + ": " + name + ")");
    return stat;
}

void InventoryWindow::SetStat(const std::string& name, float value, bool fireEvents, const char* setter) {
    if (Stat* stat = FindStat(name, setter)) stat->SetCurrentValueRaw(value, fireEvents);
}

// Clears the gold from the loot collections that can hold currencies, then puts the whole sum into
// the first of them. With 30 and 20 in two bags and a saved 40, both go to 0 and the first gets
// 40, so the total is 40 and not 90. False means no manager, no suitable collection or a refused
// SetCurrency.
bool InventoryWindow::MirrorGold(std::int32_t gold) {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) {
        LogOnce(std::string(kPlayerNotFound) + " (SetGold)");
        return false;
    }
    ItemCollectionBase* first = nullptr;
    for (const ItemCollectionPriority& pair : manager->LootCollections()) {
        ItemCollectionBase* collection = pair.collection;
        if (!collection || !collection->canHoldCurrencies) continue;
        if (!first) first = collection;
        // Collections without gold are left untouched, which spares them a needless write.
        if (collection->GetCurrencyCount(goldCurrency, false) != 0.0f) collection->SetCurrency(goldCurrency, 0.0f);
    }
    if (!first) return false;
    const bool set = first->SetCurrency(goldCurrency, static_cast<float>(gold));
    // The HUD is painted from the entry the collection now holds, not from the argument, so it
    // shows what was really stored.
    if (CurrencyGroupUI* hud = hudCurrencies.Get())
        if (CurrencyDecorator* mirrored = first->GetCurrency(goldCurrency)) hud->Repaint(*mirrored);
    return set;
}

void InventoryWindow::SetGold(std::int32_t gold) { MirrorGold(gold); }
void InventoryWindow::SetHp(float value, bool fireEvents) { SetStat(hpStat, value, fireEvents, "SetHp"); }
void InventoryWindow::SetLevel(std::int32_t level, bool fireEvents) {
    SetStat(levelStat, static_cast<float>(level), fireEvents, "SetLevel");
}
void InventoryWindow::SetExperience(std::int32_t experience, bool fireEvents) {
    SetStat(experienceStat, static_cast<float>(experience), fireEvents, "SetExperience");
}
void InventoryWindow::SetHunger(float value, bool fireEvents) { SetStat(hungerStat, value, fireEvents, "SetHunger"); }
void InventoryWindow::SetWater(float value, bool fireEvents) { SetStat(waterStat, value, fireEvents, "SetWater"); }

void InventoryWindow::SetRadiation(float value, bool fireEvents) {
    SetStat(radiationStat, value, fireEvents, "SetRadiation");
    // Runs even when the stat was not found or events are off, since the slider does not depend on
    // the stat's change event here.
    UpdateRadiationSlider(value);
}

void InventoryWindow::BindRadiationSlider(platform::Slider* slider) {
    // Null is accepted: it clears the binding, and the next UpdateRadiationSlider searches by
    // name.
    radiationSlider_ = slider;
    GameManager* manager = GameManager::Instance();
    if (slider && manager) UpdateRadiationSlider(manager->Stats().Radiation());
}

platform::Slider* InventoryWindow::FindRadiationSlider() const {
    platform::Transform* own = GetGameObject().GetTransform().Find(kRadiationSlider);
    platform::GameObject* object = own ? &own->GetGameObject() : platform::GameObject::Find(kRadiationSlider);
    return object ? object->GetComponent<platform::Slider>() : nullptr;
}

void InventoryWindow::UpdateRadiationSlider(float radiation) {
    // The weak reference turns empty when a scene takes its slider along, and this lookup then
    // picks up the new scene's one.
    if (!radiationSlider_) radiationSlider_ = FindRadiationSlider();
    platform::Slider* slider = radiationSlider_.Get();
    if (!slider) return;
    Stat* stat = PlayerStats() ? StatNamed(*PlayerStats(), radiationStat) : nullptr;
    // The bar runs from 0 to 1, so the value is divided by the stat's maximum, or by 100 while the
    // stat cannot be found: 25 of 100 gives 0.25. A maximum of zero or less shows an empty bar
    // instead of dividing by it.
    const float max = stat ? stat->definition().MaxValue : 100.0f;
    slider->SetValueWithoutNotify(max > 0 ? radiation / max : 0.0f);
    // The label takes its number from the GameManager and not from the parameter, so the saved
    // value must be written before this call for both to agree. Adding 0.5 before the cast rounds:
    // 12.6 reads 13. At zero radiation the label is hidden and its old text stays.
    if (auto* label = slider->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
        GameManager* manager = GameManager::Instance();
        const bool irradiated = manager && manager->Stats().Radiation() > 0.0f;
        // The label beside the bar reads the saved radiation, whole units.
        if (irradiated) label->SetText(std::to_string(static_cast<std::int32_t>(manager->Stats().Radiation() + 0.5f)));
        label->GetGameObject().SetActive(irradiated);
    }
}

void InventoryWindow::Awake() {
    platform::Engine::Current().SetInstance<InventoryWindow>(this);
    InventoryStatsView::SetCurrent(this);
    InventoryProgressView::SetCurrent(this);
    if (ItemWorld* world = ItemWorld::Current(); world && world->itemDatabase) {
        // Kept so that OnDestroy can hand the world its former durability stat. The new pointer
        // aims into the item database's own list; if no name matches, the world's pointer stays as
        // it was.
        previousDurability_ = world->durabilityStat;
        for (const StatDefinition& stat : world->itemDatabase->statDefinitions)
            if (stat.StatName == durabilityStat) world->durabilityStat = &stat;
    }
    // Same order as BuffStats().
    buffs_.time = {damageColdWeaponsTime, resistanceDamageTime, invisibleGenomTime, healthRegeneratorTime,
                   speedAcceleratorTime};
    // The manager is looked up on each call and not captured, so the timers get null instead of a
    // stale record while there is none.
    buffs_.records = [](std::size_t i) -> TimedBuff* {
        GameManager* manager = GameManager::Instance();
        return manager ? &manager->Stats().Buffs()[i] : nullptr;
    };
    InventoryWindowBuffs* itemSide = InventoryManager::Current() ? InventoryManager::Current()->inventoryWindow : nullptr;
    if (itemSide) {
        // The timers read the time from the item side, so an end date set by an item and one
        // checked here are measured by the same clock.
        buffs_.clock = [itemSide] { return itemSide->Now(); };
        // An item that starts a buff with its own duration moves the end date: follow it.
        itemSide->started = [this](std::int32_t index) { buffs_.FollowStoredEnd(static_cast<std::size_t>(index)); };
        // A furniture or building item used in the bag clicks the build button, also
        // when the use comes from the context menu (its "Use" is the same use).
        itemSide->clickBuildButton = [this] {
            if (platform::Button* place = placeButton.Get()) place->onClick.Invoke();
        };
    }
    buffs_.onStarted = [this](std::size_t i) { OnBuffChanged(i); };
    // The stat is zeroed with events on, so its listeners learn of the end, and the buff's own
    // event is published after that, when the stat already reads zero.
    buffs_.onEnded = [this](std::size_t i) {
        SetStat(BuffStats()[i], 0.0f, true, "EndBuff");
        OnBuffChanged(i);
    };
    // The HUD's bag button shows the game's inventory windows: this bag is one.
    if (GameManager* manager = GameManager::Instance(); manager && window)
        if (GameManagerInventoryController* inventory = manager->InventoryController())
            inventory->AddInventoryWindow(*window);
}

void InventoryWindow::OnBuffChanged(std::size_t index) { PublishBuffChanged(index); }

void InventoryWindow::Start() {
    if (StatsCollection* stats = PlayerStats()) {
        // Connected before the saved values are pushed below, so those sent with events pass
        // through OnStatValueChanged like later changes.
        statsConnection_ = stats->OnStatValueChanged.Connect([this](Stat& stat) { OnStatValueChanged(stat); });
        if (Stat* radiation = StatNamed(*stats, radiationStat)) lastRadiation_ = radiation->currentValue();
    }
    if (GameManager* manager = GameManager::Instance()) {
        // The saved radiation is the baseline for damage and replaces the stat's own value read
        // above. With 40 saved, a later change to 42 hurts for 2; from a baseline of 0 it would
        // hurt for 42.
        lastRadiation_ = manager->Stats().Radiation();
        SetGold(manager->Currency().Gold());
        SetHp(manager->Stats().HP(), true);
        SetLevel(manager->Experience().Level(), true);
        SetExperience(manager->Experience().Experience(), true);
        SetRadiation(manager->Stats().Radiation(), false);
        SetHunger(manager->Stats().Food(), true);
        SetWater(manager->Stats().Water(), true);
        // No HUD refreshes the buffs yet: the saved ones resume (or end) here.
        Refresh();
        if (framework::EventManager* bus = Bus())
            bus->Publish(UnlearnedBlueprintsCountEvent(manager->Blueprints().CountUnlearnedBlueprints()));
        NamedEventRegistry::TriggerEvent("ChangeCountBlueprintsNotLearning");
    }
    BindButtons();
    if (windows::UIWindow* shown = window.Get()) {
        shown->AddOnShow(windows::UIWindow::Listener(this, &InventoryWindow::OnShown));
        shown->AddOnHide(windows::UIWindow::Listener(this, &InventoryWindow::OnHidden));
        // Lets OnDestroy remove the listeners just when Start has added them, as a window may be
        // destroyed before it starts.
        listening_ = true;
    }
}

void InventoryWindow::OnDestroy() {
    // The connected lambda holds a bare this, so it has to be cut before the window is gone.
    statsConnection_.Disconnect();
    if (GameManager* manager = GameManager::Instance(); manager && window)
        if (GameManagerInventoryController* inventory = manager->InventoryController())
            inventory->RemoveInventoryWindow(*window);
    if (windows::UIWindow* shown = window.Get(); shown && listening_) {
        shown->RemoveOnShow(windows::UIWindow::Listener(this, &InventoryWindow::OnShown));
        shown->RemoveOnHide(windows::UIWindow::Listener(this, &InventoryWindow::OnHidden));
    }
    if (InventoryManager* manager = InventoryManager::Current(); manager && manager->inventoryWindow) {
        // Both callbacks capture this; left in place, the item side would call into a destroyed
        // window.
        manager->inventoryWindow->started = nullptr;
        manager->inventoryWindow->clickBuildButton = nullptr;
    }
    if (ItemWorld* world = ItemWorld::Current(); world && previousDurability_) world->durabilityStat = previousDurability_;
    // Another window may have registered in the meantime, and its entry must stay.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull(); engine && engine->Instance<InventoryWindow>() == this)
        engine->SetInstance<InventoryWindow>(nullptr);
    if (InventoryStatsView::Current() == this) InventoryStatsView::SetCurrent(nullptr);
    if (InventoryProgressView::Current() == this) InventoryProgressView::SetCurrent(nullptr);
}

void InventoryWindow::Update() {
    if (!GameManager::Instance()) {
        // Logged once per absence rather than every frame.
        if (!missingManagerLogged_) platform::Log::Warning(kNoGameManager, this);
        missingManagerLogged_ = true;
    } else {
        missingManagerLogged_ = false;
    }
    buffs_.Tick(platform::Time::deltaTime());
}

// The tests are separate and not chained, so a name configured for two roles is handled in both.
// The values arriving here include those written by this window's own setters with events on.
void InventoryWindow::OnStatValueChanged(Stat& stat) {
    const std::string& name = stat.definition().StatName;
    if (name == radiationStat) OnRadiationChanged(stat);
    if (name == hungerStat) OnHungerChanged(stat);
    if (name == waterStat) OnWaterChanged(stat);
    const auto buffStats = BuffStats();
    for (std::size_t i = 0; i < buffStats.size(); ++i) {
        if (name != buffStats[i]) continue;
        // A true result leads to the reset stat being set to zero, without events so that the
        // reset does not come back into this method. An empty or unknown name skips it.
        if (buffs_.OnStatChanged(i, stat.currentValue()) && !buffResetStat.empty())
            if (StatsCollection* stats = PlayerStats())
                if (Stat* reset = StatNamed(*stats, buffResetStat)) reset->SetCurrentValueRaw(0.0f, false);
    }
}

void InventoryWindow::Hurt(std::int32_t amount, std::int32_t type, const char* source) {
    ItemWorld* world = ItemWorld::Current();
    // Negative amounts are refused, but zero passes: a radiation rise of 0.4 is cut to 0 by the
    // cast and still reaches TakeDamage.
    if (!world || !world->damageIntake || amount < 0) return;
    DamageInfo damage;
    damage.damage = amount;
    damage.type = static_cast<DamageType>(type);
    damage.source = source;
    world->damageIntake->TakeDamage(damage);
}

// Stores the new value and turns a rise into damage in whole units: from 10 to 13.7 the rise of
// 3.7 hurts for 3. A fall is stored without damage, and a value below zero is saved as 0.
void InventoryWindow::OnRadiationChanged(Stat& stat) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    float a = stat.currentValue();
    if (a < 0.0f) {
        manager->Stats().SetRadiation(0.0f, true);
        a = 0.0f;
    } else {
        manager->Stats().SetRadiationValue(a);
        if (a > lastRadiation_)
            Hurt(static_cast<std::int32_t>(a - lastRadiation_), static_cast<std::int32_t>(DamageType::Radiation), "Radiation");
    }
    // Moved on a fall too, so damage counts from the latest value: after 13, 5 and 8 the last step
    // hurts for 3. It must come after the comparison above, or no rise would be seen.
    lastRadiation_ = a;
    StatChanged.Invoke(stat);
}

void InventoryWindow::OnHungerChanged(Stat& stat) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const float x = stat.currentValue();
    // Exactly zero still counts as fed; damage starts below it, one point per change reported
    // there.
    if (x >= 0.0f) {
        manager->Stats().SetFoodValue(x);
        // The HUD's hunger label and the hero's voice follow this event: a meal
        // or the hunger's fall over time changes the stat here, not through
        // the section's SetFood.
        manager->Stats().OnHungerChanged(x);
        return;
    }
    manager->Stats().SetFood(0.0f, true);
    Hurt(1, static_cast<std::int32_t>(DamageType::EatWater), "Hunger");
}

void InventoryWindow::OnWaterChanged(Stat& stat) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const float x = stat.currentValue();
    if (x >= 0.0f) {
        manager->Stats().SetWaterValue(x);
        manager->Stats().OnThirstChanged(x);  // as hunger above
        return;
    }
    manager->Stats().SetWater(0.0f, true);
    ItemWorld* world = ItemWorld::Current();
    // Tested before the counter moves, so calls with nobody to take damage do not use up a turn.
    if (!world || !world->damageIntake) return;
    // Thirst hurts on every second call below zero.
    const std::int32_t before = waterDamageCounter_++;
    // The counter starts at 0, so the first call passes free, the second hurts and the third is
    // free again. It is not reset when the player drinks, so the rhythm carries over to the next
    // thirst.
    if (before % 2 == 1) Hurt(1, static_cast<std::int32_t>(DamageType::EatWater), "Water");
}

void InventoryWindow::Refresh() {
    if (!GameManager::Instance()) platform::Log::Warning(kNoGameManager, this);
    // The timers go first, so a buff that has run out is settled before SyncBuffStats copies the
    // records into the stats.
    buffs_.Refresh();
    SyncBuffStats();
}

void InventoryWindow::SyncBuffStats() {
    GameManager* manager = GameManager::Instance();
    // Leaving early without a player avoids a warning from SetStat for each buff.
    if (!manager || !PlayerStats()) return;
    const auto buffStats = BuffStats();
    for (std::size_t i = 0; i < buffStats.size(); ++i)
        SetStat(buffStats[i], manager->Stats().Buffs()[i].Value(), true, "SyncBuffStats");
}

// This goes out on the event bus and is separate from the InventoryChanged event that the action
// bar raises.
void InventoryWindow::RaiseChanged() { Publish<InventoryChangedSignal>(); }

}  // namespace game::inventory
