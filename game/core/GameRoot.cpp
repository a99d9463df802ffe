#include "game/core/GameRoot.h"

#include "platform/engine/Engine.h"

namespace game {

GameRoot* GameRoot::Current() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<GameRoot>() : nullptr;
}

void GameRoot::Bind() { platform::Engine::Current().SetInstance<GameRoot>(this); }

void GameRoot::Unbind() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<GameRoot>() == this) engine->SetInstance<GameRoot>(nullptr);
}

} // namespace game
