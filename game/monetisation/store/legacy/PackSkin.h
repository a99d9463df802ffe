#pragma once
// A pack model's skin: which texture it wears for which pack. textures and
// packIds pair up by index; SetPack makes the texture of that pack the one the
// model wears (nothing changes when the pack is not listed).

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Texture;
}

namespace game::legacystore {

class PackSkin : public platform::Behaviour {
    HF_TYPE_BODY(PackSkin)
public:
    std::vector<platform::WeakRef<platform::Texture>> textures;
    std::vector<std::string> packIds;

    bool Lists(std::string_view packId) const;
    void SetPack(std::string_view packId);
    // The pack whose texture the model wears now; "" before any.
    const std::string& CurrentPack() const { return currentPack_; }
    platform::Texture* CurrentTexture() const { return current_.Get(); }

private:
    std::string currentPack_;
    platform::WeakRef<platform::Texture> current_;
};
HF_TYPE(PackSkin, "Survival.Store.PackSkin", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PackSkin, textures, packIds)

}  // namespace game::legacystore
