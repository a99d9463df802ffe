#include "platform/render/detail/TerrainMesh.h"

#include <algorithm>

namespace platform::detail {

namespace {

constexpr Color kUncolouredLayer{0.6f, 0.6f, 0.6f, 1};

Color LayerColour(const TerrainData& data, float u, float v) {
    const int layers = std::max(1, data.alphamapLayers);
    const int resolution = std::max(1, data.alphamapResolution);
    const bool stored = data.alphamaps.size() == static_cast<std::size_t>(resolution * resolution * layers);
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(resolution)), 0, resolution - 1);
    const int z = std::clamp(static_cast<int>(v * static_cast<float>(resolution)), 0, resolution - 1);
    Color sum{0, 0, 0, 1};
    float total = 0;
    for (int l = 0; l < layers; ++l) {
        const float weight =
            stored ? data.alphamaps[static_cast<std::size_t>((z * resolution + x) * layers + l)] : (l == 0 ? 1.0f : 0.0f);
        const Color c = static_cast<std::size_t>(l) < data.layerColors.size() ? data.layerColors[static_cast<std::size_t>(l)]
                                                                             : kUncolouredLayer;
        sum.r += c.r * weight;
        sum.g += c.g * weight;
        sum.b += c.b * weight;
        total += weight;
    }
    if (total <= 0) return kUncolouredLayer;
    return {sum.r / total, sum.g / total, sum.b / total, 1};
}

}  // namespace

void BuildTerrainMesh(const TerrainData& data, MeshData& out) {
    out.positions.clear();
    out.normals.clear();
    out.triangles.clear();
    out.colors.clear();
    out.twoSided = false;
    const int samples = std::clamp(data.heightmapResolution, 2, kMaxTerrainSamples);
    const float step = 1.0f / static_cast<float>(samples - 1);
    auto height = [&](float u, float v) { return data.GetInterpolatedHeight(u, v); };
    for (int j = 0; j < samples; ++j)
        for (int i = 0; i < samples; ++i) {
            const float u = static_cast<float>(i) * step, v = static_cast<float>(j) * step;
            out.positions.push_back({u * data.size.x, height(u, v), v * data.size.z});
            const float dx = std::max(data.size.x * step, 1e-4f), dz = std::max(data.size.z * step, 1e-4f);
            const float sx = (height(u + step, v) - height(u - step, v)) / (2 * dx);
            const float sz = (height(u, v + step) - height(u, v - step)) / (2 * dz);
            out.normals.push_back(Vector3(-sx, 1, -sz).Normalized());
            out.colors.push_back(LayerColour(data, u, v));
        }
    for (int j = 0; j + 1 < samples; ++j)
        for (int i = 0; i + 1 < samples; ++i) {
            const int a = j * samples + i, b = a + 1, c = a + samples + 1, d = a + samples;
            // Wound so that the upward side is the front (MeshData.h).
            out.triangles.insert(out.triangles.end(), {a, c, b, a, d, c});
        }
    out.ComputeBounds();
}

}  // namespace platform::detail
