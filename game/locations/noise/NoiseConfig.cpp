/*
 * Looks up wave sets by id, tells why a set cannot be used, and fills the asset from its JSON
 * fields.
 */
#include "game/locations/noise/NoiseConfig.h"

#include <exception>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::NoiseConfigData);

namespace game {

std::string WaveEntity::Problem() const {
    if (NoiseWaves.size() < 2) return "has " + std::to_string(NoiseWaves.size()) + " waves, fewer than two";
    // Only the first bad pair is named. Equal thresholds fail too: 30 followed by 30 is reported
    // as wave 0 and wave 1.
    for (std::size_t i = 0; i + 1 < NoiseWaves.size(); ++i)
        if (NoiseWaves[i].NoiseLevel >= NoiseWaves[i + 1].NoiseLevel)
            return "has thresholds not strictly ascending (wave " + std::to_string(i) + " at " +
                   std::to_string(NoiseWaves[i].NoiseLevel) + ", wave " + std::to_string(i + 1) + " at " +
                   std::to_string(NoiseWaves[i + 1].NoiseLevel) + ")";
    return {};
}

// The first set wins when ids repeat. The pointer leads into data, so it holds only as long as the
// list is not changed.
const WaveEntity* NoiseConfig::Find(std::int32_t id) const {
    for (const WaveEntity& set : data.WaveEntities)
        if (set.Id == id) return &set;
    return nullptr;
}

void NoiseConfig::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<NoiseConfig>(
        std::string(platform::TypeOf<NoiseConfig>().fullName), [](const nlohmann::json& fields, NoiseConfig& asset) {
            // Content that does not read is logged here, so the exception does not pass into the
            // asset loader.
            try {
                platform::Json::ReadInto(fields.dump(), asset.data);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[Noise] The wave config does not read: ") + error.what());
            }
        });
}

} // namespace game
