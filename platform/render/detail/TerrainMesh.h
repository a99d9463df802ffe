#pragma once
// A terrain's height field as a mesh for the world drawing (internal): a grid
// of at most kMaxTerrainSamples samples a side over the terrain's size, with
// normals from the slopes and each vertex coloured by the texture layers'
// colours weighted by the alphamap cell it lies in.

#include "platform/engine/Terrain.h"
#include "platform/render/detail/MeshData.h"

namespace platform::detail {

inline constexpr int kMaxTerrainSamples = 65;

void BuildTerrainMesh(const TerrainData& data, MeshData& out);

}  // namespace platform::detail
