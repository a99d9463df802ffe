#pragma once
// The game manager's parts that belong to the features above the core: the
// home base's placed items, the tables that load with the game, the mail box,
// the inventory's view of the currencies and the home-enemies watch. The core
// says here what it needs of them; the composition root serves it
// (game/GameManagerFeatures.cpp), so the manager knows none of those folders.

#include <memory>

namespace framework {
class ControllersManager;
class EventManager;
class ModelManager;
} // namespace framework

namespace game {

class BuildingItemsModel;
class GameManager;
class GameManagerCurrencyController;
class IHomeEnemiesWatch;
class ILegacyOfferQuestions;
class IMailBox;
class ISaveSection;
class MailController;

// A feature's part the manager keeps for as long as the part should work.
class IGameManagerPart {
public:
    virtual ~IGameManagerPart() = default;
};

namespace features {

struct BuildingItemsPart {
    std::unique_ptr<ISaveSection> section;
    BuildingItemsModel* model = nullptr;  // the section itself
};
// The home base's placed items and their rules: a save section of the manager.
BuildingItemsPart MakeBuildingItems(GameManager& manager, framework::EventManager* bus);

// The reward, ammunition and item rarity tables, made in the run's model
// registry so that their readers find them there.
void CreateGameTables(framework::ModelManager& models);

struct MailPart {
    IMailBox* box = nullptr;
    MailController* controller = nullptr;  // the box itself
};
// The mail box item rewards go to: the mail controller of the boot scene's
// game-core object, found in the controllers registry (none without one).
MailPart FindMail(framework::ControllersManager& controllers);

// The inventory books gold and reanimators through the currency controller
// while the returned part lives.
std::unique_ptr<IGameManagerPart> ConnectCurrencyBalance(GameManagerCurrencyController& currency);

// The watch over the home location's creatures.
std::unique_ptr<IHomeEnemiesWatch> MakeHomeEnemiesWatch();

// The refresher of the stations' crafting effects, made once for the rest of the run.
void CreateCraftingEffects();

// The purchase statistics' single-instance marker is alive.
bool SingleInstanceMarkerExists();

// The live legacy pack offers; null while there are none.
ILegacyOfferQuestions* LegacyOfferQuestions();

} // namespace features
} // namespace game
