#pragma once
// The start scene's choice of the first gameplay scene. On its first frame it
// waits until the player's "Inventory" collection has loaded, clears the old
// tutorial flag for players past level 1 ("LVL" rounded half to even), settles
// a player who quit while dying (vitals full, the first home entry noted) and
// picks the bunker tutorial, the world map or the home location by the
// tutorial state. The start scene's loader then asks for "Resources" and the
// chosen scene in one request, once its own waits are over.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LevelLoader : public platform::Behaviour {
    HF_TYPE_BODY(LevelLoader)
public:
    static constexpr const char* kBunkerTutorialScene = "bunker_tutorial";
    static constexpr const char* kMapScene = "Locations";
    static constexpr const char* kHomeScene = "HomeLocation";
    static constexpr const char* kResourcesScene = "Resources";
    static constexpr const char* kLevelKey = "LVL";
    static constexpr const char* kFlagTutorialKey = "FlagTutorial";

    // The scene for a tutorial state; a player who was dying goes home (or to
    // the bunker tutorial) whatever the home tutorial says.
    static std::string ChooseScene(bool homeTutorialCompleted, bool bunkerTutorialCompleted, bool dying);

    bool Chosen() const { return chosen_; }
    const std::string& SceneName() const { return sceneName_; }
    // "Resources" and the chosen scene, in this order.
    std::vector<std::string> RequestedScenes() const;

protected:
    void Start() override;

private:
    platform::Routine Choose();
    void RecoverFromDeath();

    std::string sceneName_;
    bool chosen_ = false;
};
HF_TYPE(LevelLoader, "Survival.Locations.LevelLoader", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LevelLoader)

} // namespace game
