/*
 * Runs the start scene's decision as one coroutine: it polls the inventory each frame, then reads
 * level, tutorial state and dying mark, repairs what they call for, and only then stores a scene
 * name. The repairs come first because the choice depends on them: a corrected bunker flag is read
 * back a few lines later. Callers see the result through sceneName_ and chosen_, so the scene list
 * is meaningful only once Chosen() is true.
 */
#include "game/locations/loader/LevelLoader.h"

#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryRoot.h"
#include "game/locations/loader/HomeStartMark.h"
#include "game/locations/loader/QuestSlotResetWait.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/player/DyingMark.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

constexpr const char* kInventoryCollection = "Inventory";

// A failed load counts as finished too, otherwise a damaged save would hold the start scene in its
// wait for ever. While the manager, root, collection or saver is absent the answer is false and
// the caller asks again next frame.
bool InventoryLoaded() {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return false;
    if (inventory->inventoryLoaded) return true;
    InventoryRoot* root = InventoryRoot::Instance();
    ItemCollectionBase* collection = root ? root->FindOwned(kInventoryCollection) : nullptr;
    PrefsCollectionSaver* saver = collection ? root->SaverOf(*collection) : nullptr;
    return saver && (saver->Loaded() || saver->LoadFailed());
}

} // namespace

// The bunker test comes first, so an open bunker tutorial wins over everything else. With both
// tutorials done, a dying player gets kHomeScene and any other gets kMapScene.
std::string LevelLoader::ChooseScene(bool homeTutorialCompleted, bool bunkerTutorialCompleted, bool dying) {
    if (!bunkerTutorialCompleted) return kBunkerTutorialScene;
    return homeTutorialCompleted && !dying ? kMapScene : kHomeScene;
}

std::vector<std::string> LevelLoader::RequestedScenes() const { return {kResourcesScene, sceneName_}; }

void LevelLoader::Start() { StartRoutine(Choose()); }

platform::Routine LevelLoader::Choose() {
    while (!InventoryLoaded()) co_await platform::NextFrame();

    // A missing level reads as 1. A stored 1.5 rounds to 2 and counts as past level 1, while 1.4
    // rounds to 1 and does not.
    const int level = platform::RoundToInt(PrefsStore::GetFloat(kLevelKey, 1.0f));
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // A player past level 1 has been through the bunker, whatever the save says.
    if (level > 1) {
        PrefsX::SetBool(kFlagTutorialKey, false);
        if (tutorial && !tutorial->IsBunkerTutorialCompleted()) tutorial->SetBunkerTutorialCompleted(true);
    }

    const bool homeDone = tutorial && tutorial->IsHomeTutorialCompleted();
    // Without a tutorial manager the bunker counts as done and the home tutorial as open, which
    // leads to the home scene.
    const bool bunkerDone = !tutorial || tutorial->IsBunkerTutorialCompleted();
    // Kept in a local because RecoverFromDeath clears the mark, and the scene choice, the home
    // mark and the log below still need the old value.
    const bool dying = DyingMark::IsDying();
    if (dying) RecoverFromDeath();
    sceneName_ = ChooseScene(homeDone, bunkerDone, dying);
    // The map's saved whereabouts follow the player home (a death keeps its
    // own record of where it happened, which the map shows).
    if (sceneName_ == kHomeScene && !dying) HomeStartMark::Set(true);
    if (GameManager* manager = GameManager::Instance()) manager->Map().SetLocationDifficulty(Difficulty::None);
    chosen_ = true;
    platform::Log::Info("[LevelLoader] Level " + std::to_string(level) + ", home tutorial " +
                            (homeDone ? "done" : "open") + ", bunker tutorial " + (bunkerDone ? "done" : "open") +
                            (dying ? ", quit while dying" : "") + ": " + sceneName_,
                        this);
}

void LevelLoader::RecoverFromDeath() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    platform::Log::Info("[LevelLoader] The player quit while dying: vitals restored", this);
    // Only "0" is replaced, so a time already noted is kept.
    if (manager->Map().TimeAtHome() == "0")
        manager->Map().SetTimeAtHome(std::to_string(services::TimeService::UtcNow().ToBinary()));
    // What the player carried is lost, as a death seen to its end loses it.
    if (InventoryManager* inventory = InventoryManager::Current()) {
        inventory->ClearLootCollections();
        inventory->RefreshSkillbar();
    }
    GameManagerStatsController& stats = manager->Stats();
    stats.SetRadiation(0, true);
    stats.SetHp(GameManagerStatsController::kFull, true);
    stats.SetFood(GameManagerStatsController::kFull, true);
    stats.SetWater(GameManagerStatsController::kFull, true);
    DyingMark::Set(false);
    // The active quest starts over in the first scene that has quest slots.
    QuestSlotResetWait::Begin();
}

} // namespace game
