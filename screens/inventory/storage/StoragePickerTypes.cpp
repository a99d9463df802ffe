/*
 * Hands the storage picker's request type and its four components to two registries. One function
 * fills the type registry it is given; the other goes through the engine's static component
 * registry and takes no argument. Neither keeps any state of its own.
 */
#include "screens/inventory/storage/StoragePickerTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/inventory/storage/AmountStepper.h"
#include "screens/inventory/storage/StorageItemCell.h"
#include "screens/inventory/storage/StorageItemStrip.h"
#include "screens/inventory/storage/StoragePickRequest.h"
#include "screens/inventory/storage/StoragePickerPanel.h"
#include "ui/inventory/components/SwipeTapArea.h"

namespace game::inventory {

// Takes in the request as well as the components, so this list is one longer than the component
// list below.
void RegisterStoragePickerTypes(platform::TypeRegistry& registry) {
    registry.Register<StoragePickRequest>();
    registry.Register<StorageItemCell>();
    registry.Register<StorageItemStrip>();
    registry.Register<AmountStepper>();
    registry.Register<StoragePickerPanel>();
}

// The same four components in the same order as above. StoragePickRequest is left out, as it is
// registered as a type only.
void RegisterStoragePickerComponents() {
    platform::ComponentRegistry::Register<StorageItemCell>();
    platform::ComponentRegistry::Register<StorageItemStrip>();
    platform::ComponentRegistry::Register<AmountStepper>();
    platform::ComponentRegistry::Register<StoragePickerPanel>();
}

}  // namespace game::inventory
