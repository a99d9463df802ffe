#pragma once
// A rectangle filled with a colour, blended over an ARGB8888 surface exactly
// as SDL's software renderer blends it (SDL_BLENDMODE_BLEND), but several
// times faster (internal to the render module). A canvas is mostly such
// rectangles (panels, dimmers, bars), many of them the size of the screen,
// and SDL's per-pixel fill was the larger half of a frame's drawing.

#include <SDL.h>

namespace platform::detail {

// Draws what SDL_RenderFillRect(renderer, &rect) would with the given colour
// and blend mode BLEND, inside the renderer's clip rectangle, into the surface
// the software renderer draws on. False (nothing drawn) when the surface is
// not ARGB8888; the caller then lets SDL fill it.
bool BlendFillRect(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace platform::detail
