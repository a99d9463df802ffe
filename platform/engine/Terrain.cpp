/*
 * Reads and writes blocks of a terrain's height, texture-weight and detail maps, and samples the
 * height under a world point. Each block call checks its bounds first and then turns (x, z) into
 * an index into a row-by-row array. A map whose array does not have the size its resolution calls
 * for counts as not stored: readers return defaults, and the first write replaces it with a full
 * default map. SampleHeight turns a world position into normalised coordinates, which
 * GetInterpolatedHeight blends from four GetHeight samples.
 */
#include "platform/engine/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Throws unless the block lies inside a resolution² map and values has count entries.
void CheckBlock(const char* map, int resolution, int x, int z, int w, int h, std::size_t count, std::size_t given) {
    // A block may touch the far edge, and one of zero width or height passes. At resolution 33, x
    // = 30 with w = 3 covers samples 30 to 32 and fits; w = 4 reaches 34 and throws.
    if (x < 0 || z < 0 || w < 0 || h < 0 || x + w > resolution || z + h > resolution)
        throw ArgumentError(std::string("Terrain ") + map + ": block (" + std::to_string(x) + ", " + std::to_string(z) +
                            ") of " + std::to_string(w) + " x " + std::to_string(h) + " is outside the " +
                            std::to_string(resolution) + " x " + std::to_string(resolution) + " map");
    // Readers pass 0 for both counts, so this test matters only for writes.
    if (given != count)
        throw ArgumentError(std::string("Terrain ") + map + ": " + std::to_string(given) + " values given for a block of " +
                            std::to_string(count));
}

// A negative resolution counts as 0, since squaring -1 would otherwise give one cell. The factors
// are widened before they are multiplied.
std::size_t Cells(int resolution) { return static_cast<std::size_t>(std::max(0, resolution)) * static_cast<std::size_t>(std::max(0, resolution)); }

}  // namespace

float TerrainData::GetHeight(int x, int z) const {
    // The resolution test is needed as well: at resolution 0 an empty array has the matching size,
    // and the clamps below would get an upper bound of -1.
    if (heights.size() != Cells(heightmapResolution) || heightmapResolution <= 0) return 0;
    x = std::clamp(x, 0, heightmapResolution - 1);
    z = std::clamp(z, 0, heightmapResolution - 1);
    // Stored heights are fractions of size.y: 0.5 with a size.y of 30 gives 15.
    return heights[static_cast<std::size_t>(z * heightmapResolution + x)] * size.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    if (heights.size() != Cells(heightmapResolution) || heightmapResolution < 2) return 0;
    // 33 samples span 32 intervals, hence the minus one: u = 0.51 gives 16.32, so the blend lies
    // 0.32 of the way from sample 16 to 17.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(heightmapResolution - 1);
    const float fz = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(heightmapResolution - 1);
    const int x0 = static_cast<int>(fx), z0 = static_cast<int>(fz);
    const float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
    // At u = 1, x0 is already the last sample; GetHeight clamps x0 + 1 back onto it, so the far
    // edge needs no special case.
    const float a = GetHeight(x0, z0) + (GetHeight(x0 + 1, z0) - GetHeight(x0, z0)) * tx;
    const float b = GetHeight(x0, z0 + 1) + (GetHeight(x0 + 1, z0 + 1) - GetHeight(x0, z0 + 1)) * tx;
    return a + (b - a) * tz;
}

std::vector<float> TerrainData::GetHeights(int x, int z, int w, int h) const {
    // Must come before the reserve, where a negative w or h would turn into a huge unsigned size.
    CheckBlock("heights", heightmapResolution, x, z, w, h, 0, 0);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool stored = heights.size() == Cells(heightmapResolution);
    // Values come out as stored, 0 to 1, not multiplied by size.y as GetHeight does.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.push_back(stored ? heights[static_cast<std::size_t>((z + j) * heightmapResolution + x + i)] : 0.0f);
    return out;
}

void TerrainData::SetHeights(int x, int z, int w, int h, const std::vector<float>& values) {
    CheckBlock("heights", heightmapResolution, x, z, w, h, static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
               values.size());
    // Heights left from another resolution are discarded, not resampled, so everything outside the
    // block becomes flat.
    if (heights.size() != Cells(heightmapResolution)) heights.assign(Cells(heightmapResolution), 0.0f);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            heights[static_cast<std::size_t>((z + j) * heightmapResolution + x + i)] =
                std::clamp(values[static_cast<std::size_t>(j * w + i)], 0.0f, 1.0f);
}

std::vector<float> TerrainData::GetAlphamaps(int x, int z, int w, int h) const {
    CheckBlock("alphamaps", alphamapResolution, x, z, w, h, 0, 0);
    // A layer count below 1 is treated as one layer, so each cell has at least one weight.
    const auto layers = static_cast<std::size_t>(std::max(1, alphamapLayers));
    const bool stored = alphamaps.size() == Cells(alphamapResolution) * layers;
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * layers);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            for (std::size_t l = 0; l < layers; ++l) {
                // A cell's weights lie side by side. At resolution 16 with 3 layers, cell (2, 1)
                // is number 18 and its weights are at 54 to 56.
                const std::size_t cell = static_cast<std::size_t>((z + j) * alphamapResolution + x + i);
                out.push_back(stored ? alphamaps[cell * layers + l] : (l == 0 ? 1.0f : 0.0f));
            }
    return out;
}

void TerrainData::SetAlphamaps(int x, int z, int w, int h, const std::vector<float>& weights) {
    const auto layers = static_cast<std::size_t>(std::max(1, alphamapLayers));
    // The expected count includes the layers: a 2 x 2 block with 3 layers needs 12 weights. They
    // are stored as given, neither clamped nor normalised to a sum of 1.
    CheckBlock("alphamaps", alphamapResolution, x, z, w, h,
               static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * layers, weights.size());
    // With no map of the right size, GetAlphamaps returns its default, so cells outside the block
    // get full weight on layer 0 instead of no weight at all.
    if (alphamaps.size() != Cells(alphamapResolution) * layers) alphamaps = GetAlphamaps(0, 0, alphamapResolution, alphamapResolution);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            for (std::size_t l = 0; l < layers; ++l) {
                const std::size_t cell = static_cast<std::size_t>((z + j) * alphamapResolution + x + i);
                alphamaps[cell * layers + l] = weights[(static_cast<std::size_t>(j * w + i)) * layers + l];
            }
}

std::vector<int> TerrainData::GetDetailLayer(int x, int z, int w, int h, int layer) const {
    // Tested before the layer is used as an index; an unknown layer is therefore reported even
    // when the block is wrong too.
    if (layer < 0 || layer >= detailLayerCount())
        throw ArgumentError("Terrain details: layer " + std::to_string(layer) + " does not exist; there are " +
                            std::to_string(detailLayerCount()));
    CheckBlock("details", detailResolution, x, z, w, h, 0, 0);
    const std::vector<int>& map = detailLayers[static_cast<std::size_t>(layer)];
    // Each layer is judged by its own size, so one may be stored while another still reads as
    // empty.
    const bool stored = map.size() == Cells(detailResolution);
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.push_back(stored ? map[static_cast<std::size_t>((z + j) * detailResolution + x + i)] : 0);
    return out;
}

void TerrainData::SetDetailLayer(int x, int z, int w, int h, int layer, const std::vector<int>& densities) {
    if (layer < 0 || layer >= detailLayerCount())
        throw ArgumentError("Terrain details: layer " + std::to_string(layer) + " does not exist; there are " +
                            std::to_string(detailLayerCount()));
    CheckBlock("details", detailResolution, x, z, w, h, static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
               densities.size());
    std::vector<int>& map = detailLayers[static_cast<std::size_t>(layer)];
    // Only the written layer is allocated; the others keep what they have.
    if (map.size() != Cells(detailResolution)) map.assign(Cells(detailResolution), 0);
    // Negative densities become 0; there is no upper limit.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            map[static_cast<std::size_t>((z + j) * detailResolution + x + i)] =
                std::max(0, densities[static_cast<std::size_t>(j * w + i)]);
}

Terrain::~Terrain() = default;

float Terrain::SampleHeight(Vector3 worldPosition) const {
    // Only the object's position counts; its rotation and scale are ignored. The result leaves out
    // origin.y, which a caller adds to get a world height.
    const Vector3 origin = GetGameObject().GetTransform().Position();
    // With the origin at x = 50 and a width of 100, a point at x = 75 gives u = 0.25. A width of
    // zero or less gives 0 instead of dividing, and values outside 0 to 1 are clamped by the
    // sampler.
    const float u = terrainData.size.x > 0 ? (worldPosition.x - origin.x) / terrainData.size.x : 0;
    const float v = terrainData.size.z > 0 ? (worldPosition.z - origin.z) / terrainData.size.z : 0;
    return terrainData.GetInterpolatedHeight(u, v);
}

Terrain* Terrain::activeTerrain() { return FindObjectOfType<Terrain>(); }

}  // namespace platform
