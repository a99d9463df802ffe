#include "game/crafting/startitems/StationStartItems.h"
#include "game/crafting/CraftingRegistration.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "game/player/AmmunitionCatalog.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/CompensationRows.h"
#include "game/crafting/ConstantsController.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/CraftResourcesMissingEvent.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/RewardRows.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/stations/CraftTimeBoostEvent.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/crafting/effects/AudioCraftingEffect.h"
#include "game/crafting/effects/CraftingEffectCarpentryTable.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "game/crafting/effects/CraftingEffectFire.h"
#include "game/crafting/effects/CraftingEffectGarden.h"
#include "game/crafting/effects/CraftingEffectMeatDryer.h"
#include "game/crafting/effects/CraftingEffectMill.h"
#include "game/crafting/effects/CraftingEffectSkinDryer.h"
#include "game/crafting/effects/TurningObject.h"
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "game/crafting/description/DescriptorTabCatalog.h"
#include "game/crafting/RewardViewCollectionAsset.h"
#include "game/crafting/description/DescriptorTabView.h"
#include "game/crafting/description/ItemDescriptionBigView.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/crafting/description/ItemDescriptionMiniUIController.h"
#include "game/crafting/description/ItemStatsView.h"
#include "game/crafting/uses/CraftingSourcesController.h"
#include "game/crafting/uses/ItemUsageDescriptor.h"
#include "game/crafting/uses/ItemUsageLineView.h"
#include "game/crafting/uses/ItemUsageTabView.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/runtime/TypeInfo.h"
#include "game/crafting/startitems/WorkbenchSettingsAsset.h"
#include "game/crafting/sheet/BlueprintDataContainer.h"

namespace game {

void RegisterCraftingTypes(platform::TypeRegistry& registry) {
    // What an item is for and where it comes from.
    registry.Register<CraftingSourcesModel>();
    registry.Register<CraftingSourcesController>();
    registry.Register<ItemUsageDescriptor>();
    registry.Register<ItemUsageTabView>();
    registry.Register<ItemUsageLineView>();
    registry.Register<CraftingBlueprintConfig>();
    registry.Register<CraftingBlueprintRequiredItemsConfig>();
    registry.Register<CraftingBlueprintResultItemsConfig>();
    registry.Register<CraftingCategoryConfig>();
    registry.Register<AmmunitionConfig>();
    registry.Register<RewardConfig>();
    registry.Register<RewardItem>();
    registry.Register<ItemValueBalance>();
    registry.Register<BlueprintModel>();
    registry.Register<BlueprintCatalog>();
    registry.Register<AmmunitionCatalog>();
    registry.Register<RewardProvider>();
    registry.Register<ItemRarityBalanceModel>();
    registry.Register<ConstantsController>();
    registry.Register<StatusStatsProvider>();
    registry.Register<ItemGrantService>();
    registry.Register<ItemDescriptionShownEvent>();
    registry.Register<RaiderAttackCancelledEvent>();
    registry.Register<ReputationPurchaseEvent>();
    registry.Register<MechanismFinishedEvent>();
    registry.Register<MechanismItemEvent>();
    registry.Register<BlueprintLearnedSignal>();
    registry.Register<BlueprintCraftRequestedEvent>();
    registry.Register<BlueprintViewedEvent>();
    registry.Register<PointsResetEvent>();
    registry.Register<LootboxEvent>();
    registry.Register<ItemDeletedEvent>();
    registry.Register<ItemStackSplitEvent>();
    registry.Register<ExchangeDoneSignal>();
    registry.Register<DailyRewardDayEvent>();
    registry.Register<TerminalCodeRejectedEvent>();
    registry.Register<TerminalCodeAcceptedEvent>();
    registry.Register<TerminalLockedOutEvent>();
    registry.Register<BuildingDismantledEvent>();
    registry.Register<BuildingMoveStartedEvent>();
    registry.Register<BuildingCreatedEvent>();
    registry.Register<RotatePointSignal>();
    registry.Register<BuildingBlueprintChosenEvent>();
    registry.Register<BuildingCategoryEvent>();
    registry.Register<BuildingImprovedEvent>();
    registry.Register<CraftResourcesMissingEvent>();
    registry.Register<ContainerStorage>();
    registry.Register<WorkbenchController>();
    registry.Register<CraftingLayout>();
    registry.Register<StationStartItems>();
    registry.Register<StationStartItemsTable>();
    registry.Register<CraftTimeBoostEvent>();
    registry.Register<CraftingEffect>();
    registry.Register<CraftingEffectCarpentryTable>();
    registry.Register<CraftingEffectMill>();
    registry.Register<CraftingEffectFire>();
    registry.Register<CraftingEffectMeatDryer>();
    registry.Register<CraftingEffectSkinDryer>();
    registry.Register<CraftingEffectGarden>();
    registry.Register<CraftingEffectController>();
    registry.Register<AudioCraftingEffect>();
    registry.Register<TurningObject>();
    registry.Register<CraftingSpeedUpPopup>();
    registry.Register<SpeedUpEvent>();
    registry.Register<DescriptorTabCatalog>();
    registry.Register<RewardViewCollectionAsset>();
    registry.Register<ItemDescriptionController>();
    registry.Register<ItemDescriptionMiniUIController>();
    registry.Register<ItemDescriptionBigView>();
    registry.Register<DescriptorTabView>();
    registry.Register<ItemStatsView>();
    registry.Register<ItemStatCellView>();
    registry.Register<WorkbenchSettingsAsset>();
    registry.Register<BlueprintDataContainer>();
}

void RegisterCraftingComponents() {
    platform::ComponentRegistry::Register<CraftingSourcesModel>();
    platform::ComponentRegistry::Register<CraftingSourcesController>();
    platform::ComponentRegistry::Register<ItemUsageDescriptor>();
    platform::ComponentRegistry::Register<ItemUsageTabView>();
    platform::ComponentRegistry::Register<ItemUsageLineView>();
    platform::ComponentRegistry::Register<BlueprintCatalog>();
    platform::ComponentRegistry::Register<ConstantsController>();
    platform::ComponentRegistry::Register<StatusStatsProvider>();
    platform::ComponentRegistry::Register<ItemGrantService>();
    platform::ComponentRegistry::Register<ContainerStorage>();
    platform::ComponentRegistry::Register<WorkbenchController>();
    platform::ComponentRegistry::Register<CraftingLayout>();
    platform::ComponentRegistry::Register<StationStartItems>();
    platform::ComponentRegistry::Register<CraftingEffect>();
    platform::ComponentRegistry::Register<CraftingEffectCarpentryTable>();
    platform::ComponentRegistry::Register<CraftingEffectFire>();
    // No shipped station has a mill, a dryer or a garden bed yet.
    platform::ComponentRegistry::Register<CraftingEffectMill>();
    platform::ComponentRegistry::Register<CraftingEffectMeatDryer>();
    platform::ComponentRegistry::Register<CraftingEffectSkinDryer>();
    platform::ComponentRegistry::Register<CraftingEffectGarden>();
    platform::ComponentRegistry::Register<AudioCraftingEffect>();
    platform::ComponentRegistry::Register<TurningObject>();
    platform::ComponentRegistry::Register<CraftingSpeedUpPopup>();
    platform::ComponentRegistry::Register<ItemDescriptionController>();
    platform::ComponentRegistry::Register<ItemDescriptionMiniUIController>();
    platform::ComponentRegistry::Register<ItemDescriptionBigView>();
    platform::ComponentRegistry::Register<DescriptorTabView>();
    platform::ComponentRegistry::Register<ItemStatsView>();
    platform::ComponentRegistry::Register<ItemStatCellView>();
    DescriptorTabCatalog::RegisterAssetType();
    RewardViewCollectionAsset::RegisterAssetType();
    StationStartItemsTable::RegisterAssetType();
    WorkbenchSettingsAsset::RegisterAssetType();
    BlueprintDataContainer::RegisterAssetType();
}

void RegisterCraftingBalanceTypes(framework::BalanceTypes& types) {
    types.Add<CraftingBlueprintConfig>();
    types.Add<CraftingBlueprintRequiredItemsConfig>();
    types.Add<CraftingBlueprintResultItemsConfig>();
    types.Add<CraftingCategoryConfig>();
    types.Add<AmmunitionConfig>();
    types.Add<RewardConfig>();
    types.Add<RewardItem>();
    types.Add<ItemValueBalance>();
    types.Add<CompensationConfig>();
}

} // namespace game
