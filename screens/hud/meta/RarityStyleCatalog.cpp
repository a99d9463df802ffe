/*
 * Reads the rarity catalog from JSON and answers lookups by rarity key and by sprite name. Loading
 * appends to the two public lists; the first StyleOf call then builds an index over the styles,
 * while SpriteNamed searches its list each time.
 */
#include "screens/hud/meta/RarityStyleCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Log.h"

namespace game::hud {
namespace {

platform::Color ReadColor(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    // A missing or malformed colour becomes opaque white, and so does each missing channel: {"r":
    // 0.5} reads as 0.5, 1, 1, 1.
    if (found == entry.end() || !found->is_object()) return platform::Color{1, 1, 1, 1};
    return platform::Color{found->value("r", 1.0f), found->value("g", 1.0f), found->value("b", 1.0f),
                           found->value("a", 1.0f)};
}

const platform::Sprite* ReadSprite(const nlohmann::json& path) {
    // An empty or non-string path gives null without a message; only a named sprite that fails to
    // load is reported.
    if (!path.is_string() || path.get<std::string>().empty()) return nullptr;
    const platform::Sprite* sprite = platform::Resources::Load<platform::Sprite>(path.get<std::string>());
    if (!sprite) platform::Log::Error("[RarityStyleCatalog] no sprite \"" + path.get<std::string>() + "\"");
    return sprite;
}

}  // namespace

const RarityStyle* RarityStyleCatalog::StyleOf(std::string_view rare) const {
    // Built once and kept. The index holds pointers into styles, so that vector must be complete
    // before the first lookup and must not change afterwards: growth could move the elements, and
    // new entries would not be found.
    if (!table_) {
        table_.emplace();
        for (const RarityStyle& style : styles)
            if (!table_->emplace(style.Rare, &style).second)
                platform::Log::Warning("[RarityStyleCatalog] " + Name() + ": a second style of \"" + style.Rare +
                                       "\" is left out; the first stands");
    }
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto found = table_->find(rare);
    return found == table_->end() ? nullptr : found->second;
}

const platform::Sprite* RarityStyleCatalog::SpriteNamed(std::string_view name) const {
    for (const platform::Sprite* sprite : sprites)
        if (sprite && sprite->Name() == name) return sprite;
    return nullptr;
}

void RarityStyleCatalog::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<RarityStyleCatalog>(
        std::string(platform::TypeOf<RarityStyleCatalog>().fullName),
        [](const nlohmann::json& fields, RarityStyleCatalog& asset) {
            // Sprites that do not load are dropped, so positions here need not match those in the
            // file.
            if (auto it = fields.find("sprites"); it != fields.end() && it->is_array())
                for (const auto& path : *it)
                    if (const platform::Sprite* sprite = ReadSprite(path)) asset.sprites.push_back(sprite);
            if (auto it = fields.find("styles"); it != fields.end() && it->is_array())
                for (const auto& entry : *it) {
                    if (!entry.is_object()) continue;
                    RarityStyle style;
                    style.Rare = entry.value("Rare", "");
                    style.FrameColor = ReadColor(entry, "FrameColor");
                    // Checked first because at() throws on an absent key. A style whose sprite
                    // fails to load is still kept, with a null sprite.
                    style.Sprite = entry.contains("Sprite") ? ReadSprite(entry.at("Sprite")) : nullptr;
                    style.LightColor = ReadColor(entry, "LightColor");
                    asset.styles.push_back(std::move(style));
                }
        });
}

}  // namespace game::hud
