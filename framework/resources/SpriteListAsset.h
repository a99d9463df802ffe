#pragma once
// A data asset listing sprites, read by index: -1 gives none, other indexes wrap
// around the list's length. A negative index other than -1, or any index on an
// empty list, is outside the list and throws ArgumentError.

#include <string>

#include "framework/resources/DataAssetCollection.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Errors.h"

namespace framework {

class SpriteListAsset : public DataAssetCollection<platform::Sprite> {
    HF_TYPE_BODY(SpriteListAsset)
public:
    void Add(platform::Sprite* sprite) { items_.push_back(sprite); }

    platform::Sprite* GetSprite(int index) const {
        if (index == -1) return nullptr;
        if (index < -1 || items_.empty())
            throw platform::ArgumentError("Index was out of range: " + std::to_string(index));
        return items_[static_cast<std::size_t>(index) % items_.size()];
    }

    // One warning with every sprite's name, one a line.
    void LogNames() const {
        std::string names;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i) names += "\n";
            if (items_[i]) names += items_[i]->Name();
        }
        platform::Log::Warning(names, this);
    }
};

HF_TYPE(SpriteListAsset, "Architecture.Core.Resources.SpriteListAsset",
        HF_BASES(platform::DataAsset, IAssetCollection), .module = "Framework")

} // namespace framework
