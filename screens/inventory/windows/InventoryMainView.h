#pragma once
// The bag screen's one view for the whole game: it survives scene loads (a
// second one, brought by the next scene, destroys itself) and, whenever the
// active scene changes, hands that scene's radiation slider ("SliderRadiation")
// to the bag window so the bag shows the saved radiation. The same scene
// loaded again binds nothing anew; menus, the map and the loading scene have
// no bag and are passed over.
//
// The bag's slot container belongs to a scene and dies with it: it is held
// weakly, and once it is gone the view takes the current bag's container.

#include <cstddef>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game::inventory {

class InventoryMainView : public platform::Behaviour {
    HF_TYPE_BODY(InventoryMainView)
public:
    // The child of the bag window that holds its slots.
    static constexpr const char* kBagSlotsName = "BagSlots";

    platform::WeakRef<platform::Transform> slotsRoot;
    std::string lastSceneName;

    ~InventoryMainView() override;
    static InventoryMainView* Instance();

    // Slot views under slotsRoot that hold an item.
    std::size_t CountFilledSlots() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindScene();
};
HF_TYPE(InventoryMainView, "Survival.Inventory.UI.InventoryMainView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InventoryMainView, slotsRoot, lastSceneName)

}  // namespace game::inventory
