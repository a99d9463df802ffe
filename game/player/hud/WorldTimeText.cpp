#include "game/player/hud/WorldTimeText.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void WorldTimeText::Awake() { text_ = GetComponent<platform::Text>(); }

void WorldTimeText::Update() {
    platform::Text* label = text_.Get();
    GameManager* manager = GameManager::Instance();
    GameManagerTimeController* time = manager ? manager->TimeController() : nullptr;
    if (label && time) label->SetText(time->Clock().ToText());
}

} // namespace game
