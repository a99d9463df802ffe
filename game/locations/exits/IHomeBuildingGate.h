#pragma once
// What the home's exit needs of base building: the level progress bar it shows
// while the home's minimum level holds the player in, and the building HUD it
// closes on leaving. The home's building assistant serves it; elsewhere
// Current() is null.

#include "game/core/ServedInterface.h"

namespace game {

class IHomeBuildingGate {
public:
    static IHomeBuildingGate* Current() { return ServedInterface<IHomeBuildingGate>::Current(); }

    virtual void ShowLevelProgress() = 0;
    virtual void HideLevelProgress() = 0;
    // Hidden at once, without its closing animation: the scene is about to go.
    virtual void ForceHideLevelProgress() = 0;
    virtual void CloseBuildingHud() = 0;

protected:
    ~IHomeBuildingGate() = default;
    // The server answers Current() while it lives; null: none.
    static void Serve(platform::Object* server) { ServedInterface<IHomeBuildingGate>::Serve(server); }
};

} // namespace game
