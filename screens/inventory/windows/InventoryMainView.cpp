/*
 * Registers one bag view with the engine in Awake and lets Update follow the active scene by
 * polling its name. A new name that belongs to a scene with a bag leads to BindScene, which passes
 * the radiation slider to InventoryWindow. The slot count is read separately, through slotsRoot.
 * OnDestroy gives up the registration if this view holds it.
 */
#include "screens/inventory/windows/InventoryMainView.h"

#include "game/core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/windows/InventoryWindow.h"

namespace game::inventory {

InventoryMainView::~InventoryMainView() = default;

InventoryMainView* InventoryMainView::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<InventoryMainView>() : nullptr;
}

void InventoryMainView::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    // A duplicate leaves before registering, and OnDestroy compares the entry with this, so its
    // end does not clear the first view's entry.
    if (InventoryMainView* first = engine.Instance<InventoryMainView>(); first && first != this) {
        // The view of the first scene stays for the whole game.
        platform::Destroy(GetGameObject());
        return;
    }
    engine.SetInstance<InventoryMainView>(this);
    platform::DontDestroyOnLoad(GetGameObject());
}

void InventoryMainView::OnDestroy() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull(); engine && engine->Instance<InventoryMainView>() == this)
        engine->SetInstance<InventoryMainView>(nullptr);
}

void InventoryMainView::Update() {
    if (Instance() != this) return;
    // The container of the scene before is gone with it: count the new bag's.
    if (!slotsRoot)
        if (InventoryWindow* bag = InventoryWindow::Instance())
            slotsRoot = bag->GetGameObject().GetTransform().Find(kBagSlotsName);
    const std::string scene = platform::SceneManager::GetActiveScene().name;
    if (scene == lastSceneName) return;
    // Stored before the skip test, so the map counts as a change: location A, map, location A
    // binds twice, while A reloaded directly does not bind again.
    lastSceneName = scene;
    if (SceneNames::IsMainMenu(scene) || SceneNames::IsLocations(scene) || SceneNames::IsIntermediateScene(scene))
        return;
    BindScene();
}

void InventoryMainView::BindScene() {
    InventoryWindow* bag = InventoryWindow::Instance();
    if (!bag) return;
    if (platform::Slider* slider = bag->FindRadiationSlider()) bag->BindRadiationSlider(slider);
}

std::size_t InventoryMainView::CountFilledSlots() const {
    platform::Transform* root = slotsRoot.Get();
    if (!root) return 0;
    std::size_t filled = 0;
    // The true argument takes in inactive slot views, so the count also works while the bag is
    // closed.
    for (ItemCollectionSlot* slot : root->GetGameObject().GetComponentsInChildren<ItemCollectionSlot>(true))
        if (slot->item()) ++filled;
    return filled;
}

}  // namespace game::inventory
