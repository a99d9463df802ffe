#pragma once
// The scene-level root of the player's progress: one per run, it survives
// scene loads and owns the save sections, which game code looks up by type.
//
// Sections, in the order of every Init and Load pass: application, vitals,
// location, NPCs, events, base layout, UI (created here), then the inventory,
// scene and time controllers, which are components on the game manager's own
// object (any of them may be absent; the pass skips them), then the progress
// controllers (created here): currency, energy, experience, blueprints, hints,
// radio, raiders, transport.
//
// Steps, as the controller host drives them:
// - Inject: a second game manager logs "GameManager is doubled in scene: " and
//   its scene's name and destroys its object, leaving the first untouched;
//   otherwise it becomes Instance, registers with the ApplicationEventHub and
//   creates its sections.
// - Subscribe: joins the save points. At each it writes "sysString" (the time
//   service's UTC date, 64-bit binary form as decimal text; only once the time
//   service has a reading) and, with a time controller, "LocalTime" (the time
//   of day in [0, 1]).
// - Initialize: Init on every section, survive scene loads, publish
//   SessionOpenedEvent, Load on every section, link the reward router to the
//   currency and experience, make the currency the inventory's balance of gold
//   and reanimators (IPlayerBalance), publish GameManagerLoadedEvent. The router is
//   created at Inject and subscribed at Subscribe, and lives as long as this
//   object, which outlasts scene loads.
//   A section that throws ends its pass and the exception reaches the host.
// - Every focus change, gained or lost, publishes SessionClosedEvent.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/core/IApplicationEventHandler.h"
#include "game/core/manager/ISaveSection.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class GameCore;
class TimeServiceStateSource;
class IGameManagerPart;
class IMailBox;

class GameManagerInventoryController;
class GameManagerSceneController;
class GameManagerTimeController;
class GameManagerStatsController;
class GameManagerMapController;
class GameManagerNpcController;
class GameManagerCurrencyController;
class GameManagerEnergyController;
class GameManagerExperienceController;
class GameManagerCraftController;
class GameManagerHintsController;
class GameManagerRadioController;
class GameManagerRaiderController;
class GameManagerTransportController;
class RewardGrantRouter;
class MailController;
class CurrencyDataModel;
class BuildingItemsModel;
class IPremiumAccount;

class GameManager : public framework::SceneController<framework::EmptyModel>, public IApplicationEventHandler {
    HF_TYPE_BODY(GameManager)
public:
    static constexpr const char* kDoubledMessage = "GameManager is doubled in scene: ";
    static constexpr const char* kSystemTimeKey = "sysString";
    static constexpr const char* kLocalTimeKey = "LocalTime";

    GameManager();
    ~GameManager() override;

    // The live game manager, or null.
    static GameManager* Instance();

    // The section registered under exactly T; null when the stored object is
    // no T. A type never registered throws KeyNotFoundError.
    template <class T>
    T* GetSection() const {
        auto found = byType_.find(std::type_index(typeid(T)));
        if (found == byType_.end()) throw platform::KeyNotFoundError(MissingSectionMessage(typeid(T).name()));
        return dynamic_cast<T*>(found->second);
    }
    bool HasSection(const std::type_info& type) const { return byType_.count(std::type_index(type)) != 0; }
    // In pass order.
    const std::vector<ISaveSection*>& Sections() const { return order_; }
    // A section that lives on a scene object (a window of a HUD): it joins the
    // passes, and gets Init and Load at once when the manager has already
    // loaded. It leaves before it is destroyed; joining twice does nothing.
    void JoinSection(ISaveSection& section);
    void LeaveSection(ISaveSection& section);

    GameManagerStatsController& Stats() const;
    GameManagerMapController& Map() const;
    GameManagerNpcController& Npc() const;
    GameManagerCurrencyController& Currency() const;
    GameManagerEnergyController& Energy() const;
    GameManagerExperienceController& Experience() const;
    GameManagerCraftController& Blueprints() const;
    GameManagerHintsController& Hints() const;
    GameManagerRadioController& Radio() const;
    GameManagerRaiderController& Raiders() const;
    GameManagerTransportController& Transport() const;
    // The premium account of the run, or null without one.
    IPremiumAccount* PremiumAccount() const;
    // The placed items of the home base and their rules; null on a game
    // manager that is not the instance.
    BuildingItemsModel* BuildingDataModel() const { return buildings_; }
    GameManagerInventoryController* InventoryController() const { return inventory_; }
    GameManagerSceneController* SceneControllerSection() const { return scene_; }
    GameManagerTimeController* TimeController() const { return time_; }
    // Routes reward and experience grants for the whole run; null on a
    // game manager that is not the instance.
    RewardGrantRouter* Rewards() const { return rewards_.get(); }
    // The mail box item rewards go to; null until the manager has loaded.
    MailController* Mail() const { return mailController_; }
    // The same mail as senders of earlier subsystems reach it.
    IMailBox* MailBox() const { return mail_; }
    // True once Initialize has loaded every section: from then on a grant to
    // the progress controllers is kept (before, the load would overwrite it).
    bool IsLoaded() const { return loaded_; }
    GameCore* Core() const;
    framework::EventManager* Bus() const { return GetEventManager(); }

    // The save point's work, also callable on its own (tools, benchmarks).
    void WriteTimeMarkers();

    // Scene field "researchPointsPerLevel": the research points each level
    // index grants, handed to the blueprint progress (empty: its default).
    std::vector<std::int32_t> researchPointsPerLevel;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    void OnPause(bool) override {}
    void OnQuit() override {}
    void OnFocus(bool focus) override;

protected:
    void OnDestroy() override;

private:
    static std::string MissingSectionMessage(const char* typeName);
    template <class T>
    void Add(T* section) {
        if (!section) return;
        byType_.emplace(std::type_index(typeid(T)), section);
        order_.push_back(section);
    }
    template <class T>
    T* Own(std::unique_ptr<T> section) {
        T* raw = section.get();
        owned_.push_back(std::move(section));
        Add(raw);
        return raw;
    }
    // A section a feature made, registered under its own type.
    void OwnFeatureSection(std::unique_ptr<ISaveSection> section);
    void CreateProgressSections(framework::EventManager* bus);
    void Run(void (ISaveSection::*step)());

    std::vector<std::unique_ptr<ISaveSection>> owned_;
    std::unordered_map<std::type_index, ISaveSection*> byType_;
    std::vector<ISaveSection*> order_;
    GameManagerInventoryController* inventory_ = nullptr;
    BuildingItemsModel* buildings_ = nullptr;
    GameManagerSceneController* scene_ = nullptr;
    GameManagerTimeController* time_ = nullptr;
    std::unique_ptr<RewardGrantRouter> rewards_;
    IMailBox* mail_ = nullptr;  // the mail controller beside the manager
    MailController* mailController_ = nullptr;  // mail_ itself
    // The inventory books gold and reanimators here while this manager is loaded.
    std::unique_ptr<IGameManagerPart> balance_;
    // The energy follows it: it goes after the sections.
    std::unique_ptr<TimeServiceStateSource> timeService_;
    // The shipped blueprint table, current while this manager lives.
    platform::WeakRef<CurrencyDataModel> currencyData_;
    BeforeSaveHandler onBeforeSave_{*this, [this] { WriteTimeMarkers(); }};
    bool isInstance_ = false;
    bool loaded_ = false;
};
HF_TYPE(GameManager, "Survival.CoreLogic.GameManager",
        HF_BASES(framework::SceneController<framework::EmptyModel>, IApplicationEventHandler), .module = "Game")
HF_RECORD(GameManager, researchPointsPerLevel)

} // namespace game
