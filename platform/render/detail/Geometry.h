#pragma once
// Polygons for the software renderer (internal): the convex hull of projected
// points, filled (optionally textured) and outlined.

#include <SDL.h>

#include <vector>

namespace platform::detail {

// Counter-clockwise on the surface, without repeated points.
std::vector<SDL_FPoint> ConvexHull(std::vector<SDL_FPoint> points);
// A convex polygon as a triangle fan; uv (one per point) only with a texture.
// `surface` is the one the software renderer draws on.
void FillPolygon(SDL_Renderer* renderer, SDL_Surface* surface, const std::vector<SDL_FPoint>& polygon, SDL_Color color,
                 SDL_Texture* texture, const SDL_FPoint* uv);
void OutlinePolygon(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& polygon);

}  // namespace platform::detail
