#pragma once
// A terrain: a height field over a rectangle of the XZ plane starting at its
// object's position, with texture-layer weights (the alphamaps) and detail
// layers (grass densities), held in its TerrainData as scene data.
//
// Maps are square grids stored row by row, z (y in the map) outer and x inner:
// heights are heightmapResolution² values 0..1 of size.y (none stored means
// flat at 0); alphamaps are alphamapResolution² cells of alphamapLayers weights
// each (none stored means all weight on layer 0); each detail layer is
// detailResolution² densities (none stored means empty). Reading or writing a
// block outside a map, or a block of the wrong size, throws ArgumentError
// naming what was wrong.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct TerrainData {
    Vector3 size{100, 30, 100};
    int heightmapResolution = 33;
    std::vector<float> heights;
    int alphamapResolution = 16;
    int alphamapLayers = 1;
    std::vector<float> alphamaps;
    // The colour each texture layer draws with (grey where none is given).
    std::vector<Color> layerColors;
    int detailResolution = 0;
    std::vector<std::vector<int>> detailLayers;

    // The height (world units above the terrain's origin) at a map sample.
    float GetHeight(int x, int z) const;
    // Bilinear between samples, at normalised position (u, v) in 0..1.
    float GetInterpolatedHeight(float u, float v) const;
    // A block of heights (0..1), w × h samples from (x, z); and written back.
    std::vector<float> GetHeights(int x, int z, int w, int h) const;
    void SetHeights(int x, int z, int w, int h, const std::vector<float>& values);

    // A block of w × h cells from (x, z), alphamapLayers weights per cell.
    std::vector<float> GetAlphamaps(int x, int z, int w, int h) const;
    void SetAlphamaps(int x, int z, int w, int h, const std::vector<float>& weights);

    int detailLayerCount() const { return static_cast<int>(detailLayers.size()); }
    // Densities of one layer over w × h cells from (x, z).
    std::vector<int> GetDetailLayer(int x, int z, int w, int h, int layer) const;
    void SetDetailLayer(int x, int z, int w, int h, int layer, const std::vector<int>& densities);
};
HF_RECORD(TerrainData, size, heightmapResolution, heights, alphamapResolution, alphamapLayers, alphamaps, layerColors,
          detailResolution, detailLayers)

class Terrain : public Behaviour {
    HF_TYPE_BODY(Terrain)
public:
    // Out of line, so that the terrain's code is linked wherever the type is
    // registered (the render module reaches it through the program).
    ~Terrain() override;

    TerrainData terrainData;
    bool drawTreesAndFoliage = true;

    // The terrain's height below a world point, in world units above the
    // terrain's origin (the nearest edge outside it).
    float SampleHeight(Vector3 worldPosition) const;
    // The first active terrain found, or null.
    static Terrain* activeTerrain();
};
HF_TYPE(Terrain, "Platform.Engine.Terrain", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Terrain, terrainData, drawTreesAndFoliage)

}  // namespace platform
