#pragma once
// The ragdoll a character's body may carry, as the player sees it: frozen
// where it stands while alive, let fall at death. The creatures' ragdoll
// component implements it.

namespace game {

class ICharacterRagdoll {
public:
    virtual void Activate() = 0;
    virtual void Freeze() = 0;

protected:
    ~ICharacterRagdoll() = default;
};

} // namespace game
