#include "game/core/manager/GameManager.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/core/manager/CurrencyDataModel.h"
#include "game/core/manager/IPremiumAccount.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/GameRoot.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerFeatures.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/manager/GameManagerSections.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/core/manager/TimeServiceStateSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

GameManager::GameManager() = default;

GameManager::~GameManager() {
    // Sections hold bus subscriptions; they go before the bus may. The router
    // points at the currency and experience, so it goes first.
    rewards_.reset();
    mail_ = nullptr;
    mailController_ = nullptr;
    // The balance part stops the inventory's booking as it goes.
    balance_.reset();
    if (CurrencyDataModel* saved = currencyData_.Get()) saved->Link(nullptr);
    owned_.clear();
    timeService_.reset();
    if (isInstance_)
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<GameManager>() == this) engine->SetInstance<GameManager>(nullptr);
}

GameManager* GameManager::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<GameManager>() : nullptr;
}

std::string GameManager::MissingSectionMessage(const char* typeName) {
    return std::string("[GameManager] No section of type ") + typeName;
}

GameManagerStatsController& GameManager::Stats() const { return *GetSection<GameManagerStatsController>(); }
GameManagerMapController& GameManager::Map() const { return *GetSection<GameManagerMapController>(); }
GameManagerNpcController& GameManager::Npc() const { return *GetSection<GameManagerNpcController>(); }
GameManagerCurrencyController& GameManager::Currency() const { return *GetSection<GameManagerCurrencyController>(); }
GameManagerEnergyController& GameManager::Energy() const { return *GetSection<GameManagerEnergyController>(); }
GameManagerExperienceController& GameManager::Experience() const {
    return *GetSection<GameManagerExperienceController>();
}
GameManagerCraftController& GameManager::Blueprints() const { return *GetSection<GameManagerCraftController>(); }
GameManagerHintsController& GameManager::Hints() const { return *GetSection<GameManagerHintsController>(); }
GameManagerRadioController& GameManager::Radio() const { return *GetSection<GameManagerRadioController>(); }
GameManagerRaiderController& GameManager::Raiders() const { return *GetSection<GameManagerRaiderController>(); }
GameManagerTransportController& GameManager::Transport() const {
    return *GetSection<GameManagerTransportController>();
}
GameCore* GameManager::Core() const { return GameCore::Instance(); }

void GameManager::Inject() {
    if (GameManager* first = Instance(); first && first != this) {
        platform::Log::Error(kDoubledMessage + GetGameObject().GetScene().name, this);
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine::Current().SetInstance<GameManager>(this);
    isInstance_ = true;
    if (auto* hub = ApplicationEventHub::Instance()) hub->Register(*this);

    framework::EventManager* bus = GetEventManager();
    Own(std::make_unique<GameManagerApplicationController>(this, bus));
    Own(std::make_unique<GameManagerStatsController>(this, bus));
    Own(std::make_unique<GameManagerMapController>(this, bus));
    Own(std::make_unique<GameManagerNpcController>(this, bus));
    Own(std::make_unique<GameManagerEventController>(this, bus));
    features::BuildingItemsPart buildings = features::MakeBuildingItems(*this, bus);
    buildings_ = buildings.model;
    OwnFeatureSection(std::move(buildings.section));
    Own(std::make_unique<GameManagerUI>());
    inventory_ = GetGameObject().GetComponent<GameManagerInventoryController>();
    scene_ = GetGameObject().GetComponent<GameManagerSceneController>();
    time_ = GetGameObject().GetComponent<GameManagerTimeController>();
    Add(inventory_);
    Add(scene_);
    Add(time_);
    CreateProgressSections(bus);
    rewards_ = std::make_unique<RewardGrantRouter>();
}

void GameManager::OwnFeatureSection(std::unique_ptr<ISaveSection> section) {
    if (!section) return;
    ISaveSection* raw = section.get();
    byType_.emplace(std::type_index(typeid(*raw)), raw);
    order_.push_back(raw);
    owned_.push_back(std::move(section));
}

void GameManager::JoinSection(ISaveSection& section) {
    if (std::find(order_.begin(), order_.end(), &section) != order_.end()) return;
    byType_.emplace(std::type_index(typeid(section)), &section);
    order_.push_back(&section);
    if (loaded_) {
        section.Init();
        section.Load();
    }
}

void GameManager::LeaveSection(ISaveSection& section) {
    order_.erase(std::remove(order_.begin(), order_.end(), &section), order_.end());
    if (auto found = byType_.find(std::type_index(typeid(section))); found != byType_.end() && found->second == &section)
        byType_.erase(found);
}

void GameManager::CreateProgressSections(framework::EventManager* bus) {
    // Built first and owned after, so the experience can link the blueprint
    // progress and hints that come after it in the pass order. The energy
    // follows the running time service (found when the energy starts, so also
    // when the services come after this object); its clock is the time
    // controller's date seconds. The balance constants are a model of the
    // core's registry, which gives it its table as it registers.
    ConstantsModel* constants = nullptr;
    if (auto* root = GameRoot::Current())
        if (framework::ModelManager* models = root->Core().GetModelManager()) {
            constants = &models->GetOrCreate<ConstantsModel>();
            // The reward and ammunition tables load with the game; their readers find them in the registry.
            features::CreateGameTables(*models);
        }
    auto currency = std::make_unique<GameManagerCurrencyController>(this, bus, constants);
    timeService_ = std::make_unique<TimeServiceStateSource>();
    auto energy = std::make_unique<GameManagerEnergyController>(this, bus, &platform::Engine::Current().Scheduler(),
                                                                timeService_.get());
    auto craft = std::make_unique<GameManagerCraftController>(this, bus);
    if (!researchPointsPerLevel.empty()) craft->PointsPerLevel = researchPointsPerLevel;
    auto hints = std::make_unique<GameManagerHintsController>(this, bus);
    auto experience = std::make_unique<GameManagerExperienceController>(
        this, bus, ExperienceLinks{currency.get(), GetSection<GameManagerStatsController>(), hints.get(), craft.get()});
    craft->SetExperience(experience.get());
    // The provisions are saved data: the state manager loads the model on
    // registration, and the model then feeds and follows this run's handler.
    if (auto* root = GameRoot::Current())
        if (framework::ModelManager* models = root->Core().GetModelManager()) {
            auto& saved = models->GetOrCreate<CurrencyDataModel>();
            saved.Link(&currency->DataHandler());
            currencyData_ = saved;
        }
    Own(std::move(currency));
    Own(std::move(energy));
    Own(std::move(experience));
    Own(std::move(craft));
    Own(std::move(hints));
    Own(std::make_unique<GameManagerRadioController>(this, bus));
    Own(std::make_unique<GameManagerRaiderController>(this, bus));
    Own(std::make_unique<GameManagerTransportController>(this, bus));
}

void GameManager::Subscribe() {
    if (!isInstance_) return;
    onBeforeSave_.Subscribe(*GetEventManager());
    // Grants heard before the controllers are linked wait in the store.
    if (rewards_) rewards_->Subscribe(*GetEventManager());
}

void GameManager::Unsubscribe() {
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
    if (rewards_) rewards_->Unsubscribe();
}

void GameManager::Run(void (ISaveSection::*step)()) {
    for (ISaveSection* section : order_) (section->*step)();
}

void GameManager::Initialize() {
    if (!isInstance_) return;
    Run(&ISaveSection::Init);
    platform::DontDestroyOnLoad(GetGameObject());
    framework::EventManager* bus = GetEventManager();
    bus->Publish(SessionOpenedEvent());
    Run(&ISaveSection::Load);
    // Only now: a grant applied before the currency read its stored balance
    // would be overwritten by that read. Other items go to the mail
    // controller that sits beside the manager on the game-core object.
    if (framework::ControllersManager* controllers = GetControllersManager()) {
        const features::MailPart mail = features::FindMail(*controllers);
        mail_ = mail.box;
        mailController_ = mail.controller;
    }
    if (rewards_) rewards_->Inject(&Currency(), &Experience(), mail_);
    // The same holds for gold the inventory books: it waits for the stored balance.
    balance_ = features::ConnectCurrencyBalance(Currency());
    loaded_ = true;
    bus->Publish(GameManagerLoadedEvent(this));
}

IPremiumAccount* GameManager::PremiumAccount() const {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return nullptr;
    const auto accounts = controllers->GetAll<IPremiumAccount>();
    return accounts.size() == 1 ? accounts.front() : nullptr;
}

void GameManager::WriteTimeMarkers() {
    // A date read before the time service has one would be the zero date.
    if (GameManagerTimeController::HasTrustedTime())
        PrefsStore::SetString(kSystemTimeKey,
                              std::to_string(GameManagerTimeController::CurrentDateTime().ToBinary()));
    if (time_) PrefsStore::SetFloat(kLocalTimeKey, std::clamp(time_->CurrentTimeOfDay(), 0.0f, 1.0f));
}

void GameManager::OnFocus(bool) {
    if (auto* bus = GetEventManager()) bus->Publish(SessionClosedEvent());
}

void GameManager::OnDestroy() {
    if (auto* hub = ApplicationEventHub::Instance()) hub->Unregister(*this);
}

} // namespace game
