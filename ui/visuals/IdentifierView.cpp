/*
 * Takes the Text on its own object when no label was set, and passes each id to the main thread
 * with a weak copy of the label, so a label destroyed meanwhile is skipped.
 */
#include "ui/visuals/IdentifierView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "services/core/GameEngineEventListener.h"

namespace game::visuals {

void IdentifierView::Awake() {
    if (!label) label = GetGameObject().GetComponent<platform::Text>();
}

void IdentifierView::ShowIdentifier(std::int64_t id) {
    platform::WeakRef<platform::Text> target = label;
    services::GameEngineEventListener::RunOnMainThread([target, id] {
        if (platform::Text* text = target.Get()) text->SetText("ID: " + std::to_string(id));
    });
}

}  // namespace game::visuals
