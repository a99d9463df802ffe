#include "game/items/collections/PlayerSkillbar.h"

namespace game {

void PlayerSkillbar::Awake() {
    collection_ = std::make_unique<SkillbarUI>();
    collection_->collectionName = collectionName;
    collection_->keys = keys;
    collection_->clearWhenEmpty = clearWhenEmpty;
    collection_->Awake();
}

void PlayerSkillbar::Start() {
    if (collection_) collection_->Start();
}

}  // namespace game
