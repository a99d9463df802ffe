#pragma once
// A pack model's skin: which art it wears for which pack. textures and
// packIds pair up by index; SetPack makes the art of that pack the one the
// model wears, drawn by the model's image when it has one (nothing changes
// when the pack is not listed).

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Sprite;
}

namespace game::legacystore {

class PackSkin : public platform::Behaviour {
    HF_TYPE_BODY(PackSkin)
public:
    std::vector<platform::Sprite*> textures;
    std::vector<std::string> packIds;

    bool Lists(std::string_view packId) const;
    void SetPack(std::string_view packId);
    // The pack whose art the model wears now; "" before any.
    const std::string& CurrentPack() const { return currentPack_; }
    platform::Sprite* CurrentTexture() const { return current_; }

private:
    std::string currentPack_;
    platform::Sprite* current_ = nullptr;
};
HF_TYPE(PackSkin, "Survival.Store.PackSkin", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PackSkin, textures, packIds)

}  // namespace game::legacystore
