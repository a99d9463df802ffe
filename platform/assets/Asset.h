#pragma once
// Base of the assets the asset database hands out: text, data, sprites. Assets
// are owned by the AssetDatabase (or the AssetBundle) that loaded them and live
// until it unloads them; hold a WeakRef where that may come first.

#include <string>
#include <string_view>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class Asset : public Object {
    HF_TYPE_BODY(Asset)
public:
    Asset() = default;
    explicit Asset(std::string name) : name_(std::move(name)) {}

    // The file stem ("Zombie" for "Prefabs/Zombie.prefab.json") unless the
    // asset's own file names it otherwise (a sprite sidecar).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

HF_TYPE(Asset, "Platform.Assets.Asset", HF_BASES(Object), .module = "Platform", .creatable = false)

} // namespace platform
