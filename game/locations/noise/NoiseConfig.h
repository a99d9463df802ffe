#pragma once
// The waves of the raid locations, a content asset ("<name>.asset.json", type
// "Noise.NoiseConfig"): one wave set per location id, each wave a threshold
// on the noise bar (percent) and the enemies it brings ("Enemy/" + name).
//
// A wave set is usable when it has at least two waves (the cap after a full
// bar reads the second) and strictly ascending thresholds; Problem names what
// is wrong with one that is not.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct WaveEnemyEntity {
    std::int32_t Amount = 0;
    std::string EnemyName;
};
HF_RECORD(WaveEnemyEntity, Amount, EnemyName)

struct NoiseWaveEntity {
    std::int32_t NoiseLevel = 0;
    std::vector<WaveEnemyEntity> Enemies;
};
HF_RECORD(NoiseWaveEntity, NoiseLevel, Enemies)

struct WaveEntity {
    std::int32_t Id = 0;
    std::vector<NoiseWaveEntity> NoiseWaves;

    // Empty when the set can be used; else what is wrong with it.
    std::string Problem() const;
};
HF_RECORD(WaveEntity, Id, NoiseWaves)

struct NoiseConfigData {
    std::vector<WaveEntity> WaveEntities;
};
HF_RECORD(NoiseConfigData, WaveEntities)

class NoiseConfig : public platform::DataAsset {
    HF_TYPE_BODY(NoiseConfig)
public:
    NoiseConfigData data;

    // The set with this id; none when there is none.
    const WaveEntity* Find(std::int32_t id) const;

    static void RegisterAssetType();
};
HF_TYPE(NoiseConfig, "Noise.NoiseConfig", HF_BASES(platform::DataAsset), .module = "Game")

} // namespace game
