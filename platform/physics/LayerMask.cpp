/*
 * Translates between layer names, layer numbers and bit masks. Every lookup reads one LayerTable
 * held as an engine service, which starts with built-in names and swaps them for the settings
 * file's names once that file has been read in full.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

// The layer names of one engine's content pack, read on first use.
struct LayerTable {
    // Entry 3 and those from 6 up are empty, meaning unnamed.
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

    explicit LayerTable(Engine& engine) {
        const auto file = engine.Options().contentDir / "settings" / "layers.json";
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened is no error: the built-in names stay and nothing is logged.
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        try {
            auto json = nlohmann::json::parse(text.str());
            const auto& layers = json.at("layers");
            if (!layers.is_array() || layers.size() > names.size())
                throw std::runtime_error("\"layers\" must be an array of at most 32 names");
            // Filled apart from names, so an entry that is not a string throws before anything is
            // replaced. A shorter list leaves the remaining layers unnamed.
            std::array<std::string, 32> read{};
            for (std::size_t i = 0; i < layers.size(); ++i) read[i] = layers[i].get<std::string>();
            names = read;
        } catch (const std::exception& error) {
            Log::Error("[Physics] Could not read '" + file.string() + "': " + error.what());
        }
    }
};

const LayerTable& Table() {
    return detail::Service<LayerTable>();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Table().names[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // With the built-in names, "Default" and "Water" give 1 | 16 = 17.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace platform
