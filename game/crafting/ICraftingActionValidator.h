#pragma once
// What a crafting job asks of its owner (a crafting window or a station): the
// object its rounds run on, whether a round may finish, and taking one round's
// ingredients and storing one round's results.

namespace platform {
class Behaviour;
}

namespace game {

class CraftInfo;

class ICraftingActionValidator {
public:
    virtual ~ICraftingActionValidator() = default;
    // The component whose routines run the rounds; null stops a job from starting.
    virtual platform::Behaviour* SceneObject() = 0;
    // Whether the job's round may finish now; with isNeedPopup the refusal notices show.
    virtual bool CanCraftBlueprint(CraftInfo& craftInfo, bool isNeedPopup) = 0;
    virtual void TakeRoundIngredients(CraftInfo& craftInfo) = 0;
    virtual void GiveCraftResult(CraftInfo& craftInfo) = 0;
};

} // namespace game
