#include "screens/hud/HudTypes.h"

#include "screens/hud/QuestTargetView.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/BuildButton.h"
#include "screens/hud/actions/AutoPlayHudButton.h"
#include "screens/hud/actions/CraftHudButton.h"
#include "screens/hud/actions/InventoryHudButton.h"
#include "screens/hud/actions/ShopHudButton.h"
#include "screens/hud/actions/StealthHudButton.h"
#include "screens/hud/statuses/HUDStatusesView.h"
#include "screens/hud/NotificationView.h"
#include "screens/hud/HUDEnemyTrackingUIController.h"
#include "screens/hud/HideAfterAnimation.h"
#include "screens/hud/HudMovementStick.h"
#include "screens/hud/LvlUpPopupUIController.h"
#include "screens/hud/MapExitButton.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "screens/hud/StickResetView.h"
#include "screens/hud/ShopLotButton.h"
#include "screens/hud/placements/AdvertisementNotifyUIController.h"
#include "screens/hud/placements/PlacementButtonView.h"
#include "screens/hud/placements/PlacementUIController.h"
#include "screens/hud/placements/DummyPlaceUIController.h"
#include "screens/hud/placements/PlacementProviderController.h"
#include "screens/hud/StickDirectionArrow.h"
#include "screens/hud/TripButton.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/crosspromo/CrossPromoUIController.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/widgets/SimplePopup.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/hud/widgets/TextWidthFitter.h"
#include "screens/hud/widgets/ClickSound.h"
#include "screens/hud/widgets/PulseScale.h"
#include "screens/hud/widgets/SwapSliderSetting.h"
#include "screens/hud/counters/CountCoins.h"
#include "screens/hud/counters/CountDrones.h"
#include "screens/hud/back/ClosablePopup.h"
#include "screens/hud/back/BackPressCloser.h"
#include "screens/hud/DragStick.h"
#include "screens/hud/enemy/EnemyHealthBarView.h"
#include "screens/hud/enemy/EnemyTargetUIController.h"
#include "screens/hud/back/ExitConfirmPopup.h"
#include "screens/hud/back/NestedCanvasOrder.h"
#include "screens/hud/back/SlotClickRelay.h"
#include "screens/hud/back/SystemMessageLabel.h"
#include "screens/hud/back/ApplicationExitEvent.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/player/AutoCollectButton.h"
#include "screens/hud/player/DeathPopupView.h"
#include "screens/hud/popups/HudPopupTypes.h"
#include "screens/hud/meta/MetaViewTypes.h"
#include "screens/hud/tooltips/TooltipTypes.h"
#include "screens/hud/nextday/NextDayTypes.h"
#include "screens/hud/dailyreward/DailyRewardViewTypes.h"
#include "screens/hud/home/HomeHudTypes.h"
#include "screens/hud/journal/JournalTypes.h"
#include "screens/hud/player/ReanimationDroneView.h"
#include "screens/hud/enemy/EnemyHealthBar.h"
#include "screens/hud/stats/EquipmentDurabilityIndicator.h"
#include "screens/hud/stats/ExperienceBarHud.h"
#include "screens/hud/stats/PlayerStatsHud.h"
#include "screens/hud/stats/StatBarView.h"
#include "screens/hud/toasts/ExperienceToastHud.h"
#include "screens/hud/toasts/FloatingTextsUIController.h"
#include "screens/hud/toasts/InnerMonologueHud.h"
#include "screens/hud/toasts/ShowTrigger.h"
#include "screens/hud/effects/BuffEffectIcon.h"
#include "screens/hud/effects/CompanionDroneIcon.h"
#include "screens/hud/effects/ExperienceBoostIcon.h"
#include "screens/hud/effects/InfiniteEnergyIcon.h"
#include "screens/hud/effects/RadiationEffectIcon.h"
#include "screens/hud/effects/TimedIconPopupRelay.h"
#include "screens/hud/effects/TimedInfoPopup.h"
#include "screens/hud/press/HideReanimatorIcon.h"
#include "screens/hud/press/ItemInfoBox.h"
#include "screens/hud/press/LongPressEventTrigger.h"
#include "screens/hud/press/OrientationSwitch.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "screens/hud/tutorial/TutorialHighlightWindow.h"
#include "screens/hud/tutorial/TutorialCar.h"
#include "screens/hud/tutorial/TutorialEnemy.h"
#include "screens/hud/tutorial/TutorialScenario.h"
#include "screens/hud/tutorial/MiniTutorialTypes.h"
#include "screens/hud/quests/QuestScreenTypes.h"

namespace game::hud {

void RegisterHudTypes(platform::TypeRegistry& registry) {
    registry.Register<MovementJoystick>();
    registry.Register<TutorialHighlight>();
    registry.Register<TutorialHighlightWindow>();
    registry.Register<TutorialScenario>();
    registry.Register<TutorialEnemy>();
    registry.Register<TutorialCar>();
    registry.Register<HudMovementStick>();
    registry.Register<DragStick>();
    registry.Register<QuestTargetView>();
    registry.Register<OnScreenStickControl>();
    registry.Register<StickResetView>();
    registry.Register<StickDirectionArrow>();
    registry.Register<MapExitButton>();
    registry.Register<TripButton>();
    registry.Register<ShopLotButton>();
    registry.Register<PlacementButtonView>();
    registry.Register<PlacementUIController>();
    registry.Register<DummyPlaceUIController>();
    registry.Register<PlacementProviderController>();
    registry.Register<AdvertisementNotifyUIController>();
    registry.Register<HudActionButton>();
    registry.Register<BuildButton>();
    registry.Register<CraftHudButton>();
    registry.Register<ShopHudButton>();
    registry.Register<AutoPlayHudButton>();
    registry.Register<StealthHudButton>();
    registry.Register<InventoryHudButton>();
    registry.Register<HUDStatusesView>();
    registry.Register<NotificationView>();
    registry.Register<TimerText>();
    registry.Register<ClickRelay>();
    registry.Register<SimplePopup>();
    registry.Register<HoldPressButton>();
    registry.Register<TextWidthFitter>();
    registry.Register<ClickSound>();
    registry.Register<PulseScale>();
    registry.Register<SwapSliderSetting>();
    registry.Register<CountCoins>();
    registry.Register<CountDrones>();
    registry.Register<ClosablePopup>();
    registry.Register<BackPressCloser>();
    registry.Register<ExitConfirmPopup>();
    registry.Register<NestedCanvasOrder>();
    registry.Register<SlotClickRelay>();
    registry.Register<SystemMessageLabel>();
    registry.Register<ApplicationExitEvent>();
    registry.Register<RewardIconCatalog>();
    registry.Register<ui::HUDEnemyTrackingUIController>();
    registry.Register<ui::LvlUpPopupUIController>();
    registry.Register<ui::HideAfterAnimation>();
    registry.Register<AutoCollectButton>();
    registry.Register<DeathPopupView>();
    registry.Register<ReanimationDroneView>();
    registry.Register<EnemyHealthBarView>();
    registry.Register<EnemyHealthBar>();
    registry.Register<StatBarView>();
    registry.Register<PlayerStatsHud>();
    registry.Register<ExperienceBarHud>();
    registry.Register<EquipmentDurabilityIndicator>();
    registry.Register<ExperienceToastHud>();
    registry.Register<FloatingTextsUIController>();
    registry.Register<ShowTrigger>();
    registry.Register<InnerMonologueHud>();
    registry.Register<BuffEffectIcon>();
    registry.Register<CompanionDroneIcon>();
    registry.Register<ExperienceBoostIcon>();
    registry.Register<InfiniteEnergyIcon>();
    registry.Register<RadiationEffectIcon>();
    registry.Register<TimedIconPopupRelay>();
    registry.Register<TimedInfoPopup>();
    registry.Register<HideReanimatorIcon>();
    registry.Register<ItemInfoBox>();
    registry.Register<LongPressEventTrigger>();
    registry.Register<OrientationSwitch>();
    registry.Register<EnemyTargetUIController>();
    registry.Register<CrossPromoUIController>();
    RegisterHudPopupTypes(registry);
    RegisterMetaViewTypes(registry);
    RegisterTooltipTypes(registry);
    RegisterNextDayTypes(registry);
    RegisterDailyRewardViewTypes(registry);
    RegisterHomeHudTypes(registry);
    RegisterJournalTypes(registry);
    RegisterMiniTutorialTypes(registry);
    RegisterQuestScreenTypes(registry);
}

void RegisterHudComponents() {
    platform::ComponentRegistry::Register<MovementJoystick>();
    platform::ComponentRegistry::Register<TutorialHighlight>();
    platform::ComponentRegistry::Register<TutorialHighlightWindow>();
    platform::ComponentRegistry::Register<TutorialScenario>();
    platform::ComponentRegistry::Register<TutorialEnemy>();
    platform::ComponentRegistry::Register<TutorialCar>();
    platform::ComponentRegistry::Register<HudMovementStick>();
    platform::ComponentRegistry::Register<DragStick>();
    platform::ComponentRegistry::Register<QuestTargetView>();
    platform::ComponentRegistry::Register<OnScreenStickControl>();
    platform::ComponentRegistry::Register<StickResetView>();
    platform::ComponentRegistry::Register<StickDirectionArrow>();
    platform::ComponentRegistry::Register<MapExitButton>();
    platform::ComponentRegistry::Register<TripButton>();
    platform::ComponentRegistry::Register<ShopLotButton>();
    platform::ComponentRegistry::Register<PlacementButtonView>();
    platform::ComponentRegistry::Register<PlacementUIController>();
    platform::ComponentRegistry::Register<DummyPlaceUIController>();
    platform::ComponentRegistry::Register<PlacementProviderController>();
    // Messages add up with every registration: add it once per engine.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<PlacementProviderController>(), "Close").empty())
        platform::ComponentRegistry::RegisterMessage<PlacementProviderController>("Close",
                                                                                  &PlacementProviderController::Close);
    platform::ComponentRegistry::Register<AdvertisementNotifyUIController>();
    platform::ComponentRegistry::Register<BuildButton>();
    platform::ComponentRegistry::Register<CraftHudButton>();
    platform::ComponentRegistry::Register<ShopHudButton>();
    platform::ComponentRegistry::Register<AutoPlayHudButton>();
    platform::ComponentRegistry::Register<StealthHudButton>();
    platform::ComponentRegistry::Register<InventoryHudButton>();
    platform::ComponentRegistry::Register<HUDStatusesView>();
    platform::ComponentRegistry::Register<NotificationView>();
    platform::ComponentRegistry::Register<TimerText>();
    platform::ComponentRegistry::Register<ClickRelay>();
    platform::ComponentRegistry::Register<SimplePopup>();
    platform::ComponentRegistry::Register<HoldPressButton>();
    platform::ComponentRegistry::Register<TextWidthFitter>();
    platform::ComponentRegistry::Register<ClickSound>();
    platform::ComponentRegistry::Register<PulseScale>();
    platform::ComponentRegistry::Register<SwapSliderSetting>();
    platform::ComponentRegistry::Register<CountCoins>();
    platform::ComponentRegistry::Register<CountDrones>();
    platform::ComponentRegistry::Register<ClosablePopup>();
    platform::ComponentRegistry::Register<BackPressCloser>();
    platform::ComponentRegistry::Register<ExitConfirmPopup>();
    platform::ComponentRegistry::Register<NestedCanvasOrder>();
    platform::ComponentRegistry::Register<SlotClickRelay>();
    platform::ComponentRegistry::Register<SystemMessageLabel>();
    platform::ComponentRegistry::Register<ui::HUDEnemyTrackingUIController>();
    platform::ComponentRegistry::Register<ui::LvlUpPopupUIController>();
    platform::ComponentRegistry::Register<ui::HideAfterAnimation>();
    platform::ComponentRegistry::Register<AutoCollectButton>();
    platform::ComponentRegistry::Register<DeathPopupView>();
    platform::ComponentRegistry::Register<ReanimationDroneView>();
    platform::ComponentRegistry::Register<EnemyHealthBarView>();
    platform::ComponentRegistry::Register<EnemyTargetUIController>();
    platform::ComponentRegistry::Register<EnemyHealthBar>();
    platform::ComponentRegistry::Register<StatBarView>();
    platform::ComponentRegistry::Register<PlayerStatsHud>();
    platform::ComponentRegistry::Register<ExperienceBarHud>();
    platform::ComponentRegistry::Register<EquipmentDurabilityIndicator>();
    platform::ComponentRegistry::Register<ExperienceToastHud>();
    platform::ComponentRegistry::Register<FloatingTextsUIController>();
    platform::ComponentRegistry::Register<ShowTrigger>();
    platform::ComponentRegistry::Register<InnerMonologueHud>();
    platform::ComponentRegistry::Register<BuffEffectIcon>();
    platform::ComponentRegistry::Register<CompanionDroneIcon>();
    platform::ComponentRegistry::Register<ExperienceBoostIcon>();
    platform::ComponentRegistry::Register<InfiniteEnergyIcon>();
    platform::ComponentRegistry::Register<RadiationEffectIcon>();
    platform::ComponentRegistry::Register<TimedIconPopupRelay>();
    platform::ComponentRegistry::Register<TimedInfoPopup>();
    platform::ComponentRegistry::Register<HideReanimatorIcon>();
    platform::ComponentRegistry::Register<ItemInfoBox>();
    platform::ComponentRegistry::Register<LongPressEventTrigger>();
    platform::ComponentRegistry::Register<OrientationSwitch>();
    platform::ComponentRegistry::Register<CrossPromoUIController>();
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<HideReanimatorIcon>(), "HideReanimator").empty())
        platform::ComponentRegistry::RegisterMessage<HideReanimatorIcon>("HideReanimator", &HideReanimatorIcon::HideReanimator);
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<ItemInfoBox>(), "ShowItem").empty())
        platform::ComponentRegistry::RegisterMessage<ItemInfoBox>("ShowItem", &ItemInfoBox::ShowItem);
    ui::HideAfterAnimation::RegisterMessages();
    RewardIconCatalog::RegisterAssetType();
    RegisterHudPopupComponents();
    RegisterMetaViewComponents();
    RegisterTooltipComponents();
    RegisterNextDayComponents();
    RegisterDailyRewardViewComponents();
    RegisterHomeHudComponents();
    RegisterJournalComponents();
    RegisterMiniTutorialComponents();
    RegisterQuestScreenComponents();
}

}  // namespace game::hud
