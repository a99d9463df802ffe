#pragma once
// The label that shows the player's analytics id as "ID: <id>". The id may
// arrive on another thread: the text is set on the main thread.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game::visuals {

class IdentifierView : public platform::Behaviour {
    HF_TYPE_BODY(IdentifierView)
public:
    void ShowIdentifier(std::int64_t id);

    void Awake() override;

    platform::WeakRef<platform::Text> label;
};
HF_TYPE(IdentifierView, "Tessary.UI.IdentifierView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(IdentifierView, label)

}  // namespace game::visuals
