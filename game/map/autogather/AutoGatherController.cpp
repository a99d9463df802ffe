#include "game/map/autogather/AutoGatherController.h"

#include <algorithm>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/loot/mail/MailController.h"
#include "game/map/autogather/AutoGatherEvents.h"
#include "game/map/autogather/ItemDescriptionLookup.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/world/MapController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

AutoGatherController::~AutoGatherController() { Release(pending_); }

void AutoGatherController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    map_ = controllers->Get<MapController>();
    mail_ = controllers->Get<MailController>();
    if (framework::ArchitectureCore* core = framework::ArchitectureCore::Instance())
        if (framework::ModelManager* models = core->GetModelManager())
            record_ = &models->GetOrCreate<AutoGatherRewardModel>();
}

void AutoGatherController::Subscribe() {
    MapController* map = map_.Get();
    if (subscribed_ || !map) return;
    map->LocationClicked.Add({this, &AutoGatherController::OnLocationClicked});
    subscribed_ = true;
}

void AutoGatherController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (MapController* map = map_.Get()) map->LocationClicked.Remove({this, &AutoGatherController::OnLocationClicked});
}

void AutoGatherController::Initialize() { RestorePending(); }

void AutoGatherController::Update() {
    // A frame after the popup of the waiting result's site opened, so that the
    // result panel replaces the popup rather than being covered by it.
    if (!showPending_) return;
    showPending_ = false;
    if (const std::shared_ptr<AutoGatherRewardEntity> shown = pending_) RewardReady.Invoke(*shown);
}

void AutoGatherController::OnLocationClicked(LocationEntity& location) {
    AutoGatherModel* model = GetModel();
    const AutoGatherConfig* config = model ? model->FindConfig(location.LocationId()) : nullptr;
    if (!config) {
        config_.reset();
        hasButtons_ = false;
        ButtonsChanged.Invoke();
        return;
    }
    config_ = *config;
    if (!buttons_) buttons_ = std::make_unique<AutoGatherButtonsEntity>();
    GameManager* manager = GameManager::Instance();
    const std::int32_t level = manager ? manager->Experience().Level() : 0;
    buttons_->Fill(location.GetWindowType() == WindowType::Way, level >= config->Lvl, *config);
    hasButtons_ = true;
    if (pending_ && pending_->Config().LocationName == config->LocationName) showPending_ = true;
    ButtonsChanged.Invoke();
}

void AutoGatherController::Gather() {
    GameManager* manager = GameManager::Instance();
    AutoGatherModel* model = GetModel();
    if (!config_ || !manager || !model) return;
    // A result still waiting is handed out before the next one is paid for.
    if (pending_) Collect();
    if (pending_) return;  // it could not be handed out: nothing more is paid for
    const AutoGatherConfig config = *config_;
    GameManagerCurrencyController& currency = manager->Currency();
    if (currency.Provisions() < config.CountProvision) {
        platform::Log::Info(kTag + std::string("Too few provisions at ") + config.LocationName + ": " +
                                std::to_string(currency.Provisions()) + " of " + std::to_string(config.CountProvision),
                            this);
        currency.OpenGoldShop();
        return;
    }
    currency.SetProvisions(currency.Provisions() - config.CountProvision);
    const std::int32_t experience = config.ExperienceMax > config.ExperienceMin
                                        ? platform::Random::Range(config.ExperienceMin, config.ExperienceMax)
                                        : config.ExperienceMin;
    auto reward = std::make_shared<AutoGatherRewardEntity>(config, experience);
    reward->SetItems(generator_.Generate(model->ItemConfigs(config.DropName), model->CellConfigs(config.DropName),
                                         {this, &AutoGatherController::OnItemToggled}));
    pending_ = std::move(reward);
    StorePending();
    platform::Log::Info(kTag + std::string("Gathered at ") + config.LocationName + " for " +
                            std::to_string(config.CountProvision) + " provisions: " +
                            std::to_string(pending_->Items().size()) + " items, +" + std::to_string(experience) +
                            " experience",
                        this);
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(AutoGatherUsedEvent(config.LocationName));
    // A listener may collect at once: the result is kept alive for the call.
    const std::shared_ptr<AutoGatherRewardEntity> shown = pending_;
    RewardReady.Invoke(*shown);
}

void AutoGatherController::Collect() {
    if (!pending_) return;
    MailController* mail = mail_.Get();
    const auto& items = pending_->Items();
    if (!mail && std::any_of(items.begin(), items.end(), [](const AutoGatherItemPtr& i) { return i->IsChecked(); })) {
        platform::Log::Error(kTag + std::string("No mail to send the result of ") + pending_->Config().LocationName +
                                 " to; it stays waiting",
                             this);
        return;
    }
    const std::shared_ptr<AutoGatherRewardEntity> reward = std::move(pending_);
    pending_.reset();
    showPending_ = false;
    if (AutoGatherRewardModel* record = record_.Get()) record->SetPending(std::nullopt);
    GameManager* manager = GameManager::Instance();
    if (reward->Experience() > 0 && manager) manager->Experience().AddExperience(reward->Experience());
    std::int32_t checked = 0;
    std::int32_t unchecked = 0;
    for (const AutoGatherItemPtr& item : reward->Items()) {
        if (!item->IsChecked()) {
            ++unchecked;
            continue;
        }
        ++checked;
        mail->AddItem(item->ItemId(), item->Count(), 0);
    }
    const std::string& location = reward->Config().LocationName;
    platform::Log::Info(kTag + std::string("Collected at ") + location + ": " + std::to_string(checked) +
                            " items mailed, " + std::to_string(unchecked) + " left, +" +
                            std::to_string(reward->Experience()) + " experience",
                        this);
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(AutoGatherResourceReceived(location, unchecked, checked));
    Release(reward);
}

void AutoGatherController::CollectAndGather() {
    Collect();
    Gather();
}

void AutoGatherController::ShowItemInfo(InventoryItemBase* item, platform::RectTransform* anchor, bool show) {
    if (!show) return;
    if (ItemDescriptionController* description = ItemDescriptionOf(GetControllersManager()))
        description->ShowItem(item, anchor);
}

bool AutoGatherController::Holds(const AutomaticCollectionRewardItemEntity& item) const {
    if (!pending_) return false;
    const auto& items = pending_->Items();
    return std::any_of(items.begin(), items.end(), [&](const AutoGatherItemPtr& p) { return p.get() == &item; });
}

void AutoGatherController::OnItemToggled(AutomaticCollectionRewardItemEntity& item) {
    // The view of a result already collected or replaced changes nothing.
    if (!Holds(item)) return;
    StorePending();
    const InventoryItemBase* object = item.Item();
    const std::string name = object ? object->ItemName() : std::to_string(item.ItemId());
    const std::string& location = pending_->Config().LocationName;
    platform::Log::Info(kTag + name + (item.IsChecked() ? " ticked at " : " unticked at ") + location, this);
    framework::EventManager* bus = GetEventManager();
    if (!bus) return;
    if (item.IsChecked()) bus->Publish(AutoGatherResourceCheckedEvent(location, name));
    else bus->Publish(AutoGatherResourceUncheckedEvent(location, name));
}

void AutoGatherController::StorePending() {
    AutoGatherRewardModel* saved = record_.Get();
    if (!saved) return;
    if (!pending_) {
        saved->SetPending(std::nullopt);
        return;
    }
    AutoGatherPendingReward record;
    record.LocationName = pending_->Config().LocationName;
    record.Experience = pending_->Experience();
    for (const AutoGatherItemPtr& item : pending_->Items())
        record.Items.push_back({item->ItemId(), item->Count(), item->IsChecked()});
    saved->SetPending(std::move(record));
}

void AutoGatherController::RestorePending() {
    AutoGatherModel* model = GetModel();
    AutoGatherRewardModel* stored = record_.Get();
    if (!model || !stored || !stored->Pending() || pending_) return;
    // A copy: StorePending below writes the record again.
    const AutoGatherPendingReward record = *stored->Pending();
    AutoGatherConfig config;
    if (const AutoGatherConfig* row = model->FindConfig(record.LocationName)) config = *row;
    else config.LocationName = record.LocationName;
    auto reward = std::make_shared<AutoGatherRewardEntity>(config, record.Experience);
    std::vector<AutoGatherItemPtr> items;
    ItemController* catalogue = ItemController::Controller();
    for (const AutoGatherPendingItem& saved : record.Items) {
        InventoryItemBase* object = nullptr;
        if (catalogue && catalogue->TryGetItemConfig(static_cast<std::uint32_t>(saved.ItemId))) {
            try {
                object = &catalogue->InstantiateItemView(saved.ItemId);
            } catch (const std::exception&) {
                object = nullptr;
            }
        }
        if (!object) {
            platform::Log::Error(kTag + std::string("No item ") + std::to_string(saved.ItemId) +
                                     " for the waiting result at " + record.LocationName + "; it is left out",
                                 this);
            continue;
        }
        auto item = std::make_shared<AutomaticCollectionRewardItemEntity>(*object, saved.ItemId, saved.Count,
                                                                          saved.IsChecked);
        item->Toggled.Add({this, &AutoGatherController::OnItemToggled});
        items.push_back(std::move(item));
    }
    reward->SetItems(std::move(items));
    pending_ = std::move(reward);
    StorePending();
    platform::Log::Info(kTag + std::string("A result waits at ") + record.LocationName + ": " +
                            std::to_string(pending_->Items().size()) + " items",
                        this);
}

void AutoGatherController::Release(const std::shared_ptr<AutoGatherRewardEntity>& reward) {
    if (!reward) return;
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    for (const AutoGatherItemPtr& item : reward->Items())
        if (InventoryItemBase* object = item->Item(); object && world->Owns(object)) world->Destroy(object);
}

} // namespace game
