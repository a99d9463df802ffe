#pragma once
// Marks the window that shows the player's equipment (the bag window): the
// equipment collection named `collectionName` is told of it when this wakes,
// so its showing and hiding reach the collection, and forgets it when this goes.
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
namespace windows {
class UIWindow;
}

class CharacterWindow : public platform::Behaviour {
    HF_TYPE_BODY(CharacterWindow)
public:
    static constexpr const char* kNoWindow = "CharacterWindow has no window on its object";

    std::string collectionName = "Equipment";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::WeakRef<windows::UIWindow> window_;
};
HF_TYPE(CharacterWindow, "game.CharacterWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CharacterWindow, collectionName)

}  // namespace game
