/*
 * Hides explosive charges in a location's cars and carries them over between visits. Awake gathers
 * the cars, the wreck templates and the preferences key, which Start needs to either draw new cars
 * or restore stored charges. Both ways end in Attach, which arms a charge, blocks the car and
 * lists the charge in charges_. Store merges the savers' texts of those charges into kept_ and
 * writes the whole map under the key, before each save and once more on destruction.
 */
#include "game/locations/raiders/ExplosiveTrapController.h"

#include <algorithm>
#include <exception>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/raiders/ICarCharge.h"
#include "game/locations/raiders/SaverLoaderExplosiveCars.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// The slot is a weak reference, so it keeps no controller alive and reads as none once its
// controller is gone.
platform::WeakRef<ExplosiveTrapController>& TheInstance() {
    static platform::WeakRef<ExplosiveTrapController> instance;
    return instance;
}

// The car's model: the object of the first mesh under it.
platform::GameObject* ModelOf(const InteractableObject& car) {
    auto* mesh = car.GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
    return mesh ? &mesh->GetGameObject() : nullptr;
}

// A car without a box gives an empty name, which RestoreTrap and Keep both ignore.
std::string BoxName(const InteractableObject& car) {
    const auto* box = car.GetGameObject().GetComponent<IInventoryItemContainer>();
    return box ? box->UniqueName() : std::string();
}

} // namespace

ExplosiveTrapController* ExplosiveTrapController::Instance() { return TheInstance().Get(); }

void ExplosiveTrapController::Awake() {
    // The first live controller holds the slot; a second one does not replace it, and OnDestroy
    // clears the slot only for its holder.
    if (!Instance()) TheInstance() = this;
    key_ = kKeyPrefix + GetGameObject().GetScene().name;
    // An interactable that is itself a charge is not a car and must not be trapped.
    for (InteractableObject* car : GetGameObject().GetComponentsInChildren<InteractableObject>(true))
        if (!car->GetGameObject().GetComponent<ICarCharge>()) cars_.emplace_back(car);
    // Entries without a name or a template are dropped here. When two entries share a model name,
    // the later one wins.
    for (const ExplodedCarData& entry : carTypes)
        if (!entry.carModelName.empty() && entry.brokenCarTemplate.Get())
            templates_[entry.carModelName] = entry.brokenCarTemplate;
}

void ExplosiveTrapController::Start() {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    if (saves && saves->IsLocationSavable())
        RestoreCharges();
    else
        TrapCars();
}

void ExplosiveTrapController::OnEnable() {
    if (framework::EventManager* bus = InteractableObject::Bus()) onBeforeSave_.Subscribe(*bus);
}

void ExplosiveTrapController::OnDisable() {
    // OnEnable subscribes only when there is a bus, so there may be nothing to undo.
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
}

void ExplosiveTrapController::OnDestroy() {
    Store();
    if (Instance() == this) TheInstance() = nullptr;
}

platform::Prefab* ExplosiveTrapController::GetTemplate(const std::string& carModelName) const {
    const auto found = templates_.find(carModelName);
    return found == templates_.end() ? nullptr : found->second.Get();
}

// Cars destroyed since Awake are left out. The raw pointers are for immediate use; cars_ holds the
// weak references that may be kept.
std::vector<InteractableObject*> ExplosiveTrapController::Cars() const {
    std::vector<InteractableObject*> alive;
    for (const auto& car : cars_)
        if (InteractableObject* live = car.Get()) alive.push_back(live);
    return alive;
}

std::vector<platform::GameObject*> ExplosiveTrapController::Charges() const {
    std::vector<platform::GameObject*> alive;
    for (const auto& charge : charges_)
        if (platform::GameObject* live = charge.Get(); live && !live->IsDestroyFlagged()) alive.push_back(live);
    return alive;
}

void ExplosiveTrapController::TrapCars() {
    platform::Prefab* charge = explosiveTemplate.Get();
    std::vector<InteractableObject*> cars = Cars();
    if (!charge || cars.empty()) return;
    // A partial shuffle: the first `count` cars are a uniform draw of distinct ones.
    const std::size_t count = std::min(cars.size(), static_cast<std::size_t>(std::max(trappedCarCount, 0)));
    // With 3 cars and 4 wanted, count is 3: the draws pick from places 0 to 2, then 1 to 2, then 2
    // alone, so no car comes up twice. A negative setting is raised to 0 before the unsigned cast,
    // which would otherwise turn it into a huge number.
    for (std::size_t i = 0; i < count; ++i) {
        const int pick = platform::Random::Range(static_cast<int>(i), static_cast<int>(cars.size()));
        std::swap(cars[i], cars[static_cast<std::size_t>(pick)]);
        InteractableObject& car = *cars[i];
        chosen_.emplace_back(&car);
        platform::GameObject* model = ModelOf(car);
        platform::Prefab* wreck = model ? GetTemplate(model->Name()) : nullptr;
        const std::string name = BoxName(car);
        // A drawn car without a wreck or a loot box still uses up its draw, so fewer charges than
        // count may be placed.
        if (!wreck || !car.GetGameObject().GetComponent<IInventoryItemContainer>()) continue;
        platform::GameObject* made = platform::Instantiate(*charge, &car.GetTransform());
        if (made && Attach(*made, car, wreck, name))
            platform::Log::Info("[Traps] A charge waits in the car " + name, this);
    }
}

void ExplosiveTrapController::RestoreCharges() {
    platform::Prefab* charge = explosiveTemplate.Get();
    if (!charge || !PrefsStore::Tables()) return;
    const std::string text = PrefsStore::GetString(key_);
    if (SaverLoaderObjectBase::IsNothing(text)) return;
    SavedPairs stored;
    try {
        stored = SaverLoaderObjectBase::FromJson(text);
    } catch (const std::exception& error) {
        platform::Log::Error("[Traps] The saved cars under " + key_ + " do not read: " + error.what(), this);
        return;
    }
    for (const auto& [name, chargeText] : stored.Pairs()) {
        // The text is kept before the charge is made. If the charge cannot be made or its car is
        // missing, the next Store still writes the entry back.
        kept_[name] = chargeText;
        platform::GameObject* made = platform::Instantiate(*charge, &GetTransform());
        auto* saver = made ? made->GetComponent<SaverLoaderExplosiveCars>() : nullptr;
        if (!saver) continue;
        saver->LoadData(chargeText);
        // The charge was created under the controller, and Attach moves it under its car. A parent
        // that has not changed after LoadData means that no car took it.
        if (made->GetTransform().Parent() == &GetTransform()) {
            // Its car is gone from the scene: the charge has nowhere to be.
            platform::Log::Warning("[Traps] No car is named " + name + " for its saved charge", this);
            platform::Destroy(*made);
        }
    }
}

void ExplosiveTrapController::RestoreTrap(platform::GameObject& explosive, platform::Prefab* brokenCarTemplate,
                                          bool destroyed, const std::string& uniqueName) {
    if (uniqueName.empty()) return;
    for (InteractableObject* car : Cars()) {
        // Attach runs only for a matching name, and the first car that takes the charge ends the
        // search. Of two cars with the same box name, the later one gets nothing.
        if (BoxName(*car) != uniqueName || !Attach(explosive, *car, brokenCarTemplate, uniqueName)) continue;
        // The wreck comes after Attach, because Arm has to hand over the wreck template and the
        // model first.
        if (destroyed)
            if (auto* armed = explosive.GetComponent<ICarCharge>()) armed->SetDestroyed();
        platform::Log::Info(std::string("[Traps] The car ") + uniqueName + (destroyed ? " lies wrecked" : " is trapped again"),
                            this);
        return;
    }
}

bool ExplosiveTrapController::Attach(platform::GameObject& explosive, InteractableObject& car, platform::Prefab* wreck,
                                     const std::string& uniqueName) {
    auto* armed = explosive.GetComponent<ICarCharge>();
    // Leaving before anything is changed keeps the car usable when the object is no charge.
    if (!armed) return false;
    platform::GameObject* model = ModelOf(car);
    explosive.GetTransform().SetParent(&car.GetTransform(), false);
    explosive.GetTransform().SetLocalScale({1, 1, 1});
    armed->Arm(wreck, model);
    // A charge without a saver still works as a trap, but Store finds no text for it.
    if (auto* saver = explosive.GetComponent<SaverLoaderExplosiveCars>()) {
        saver->carTypeName = model ? model->Name() : std::string();
        saver->carUniqueName = uniqueName;
    }
    car.usable = false;
    charges_.emplace_back(&explosive);
    return true;
}

void ExplosiveTrapController::Keep(const std::string& uniqueName, const std::string& text) {
    // An empty text must not overwrite the last good one kept for that car.
    if (!uniqueName.empty() && !text.empty()) kept_[uniqueName] = text;
}

void ExplosiveTrapController::Store() {
    // Not Charges(): as the location goes its charges are already flagged, yet still readable.
    for (const auto& entry : charges_)
        if (auto* saver = entry.Get() ? entry.Get()->GetComponent<SaverLoaderExplosiveCars>() : nullptr)
            Keep(saver->carUniqueName, saver->GetSaveData());
    // The key is empty until Awake has run; without this check a controller destroyed earlier
    // would write under an empty key.
    if (!PrefsStore::Tables() || key_.empty()) return;
    SavedPairs pairs;
    // There is one entry per box name, so of two charges with the same name the later text is
    // stored.
    for (const auto& [name, text] : kept_) pairs.Set(name, text);
    PrefsStore::SetString(key_, SaverLoaderObjectBase::ToJson(pairs));
}

} // namespace game
