#pragma once
// The canvases over the world (internal). Sorting canvases (roots, and nested
// canvases that override sorting) draw in order: world and camera canvases
// first, then overlays, each kind by sortingOrder, ties in the order found.
// Within one, graphics draw in hierarchy order (parents under children,
// earlier siblings under later ones), clipped to every Mask and RectMask2D
// above them, with their alpha times the canvas groups' alpha; a graphic
// whose alpha comes to 0 draws nothing (it still takes the pointer: that is
// the event system's). Colours are each graphic's colour times its tint (a
// selectable's state). Raw images draw the uvRect part of their texture. Images draw their sprite (overrideSprite first) tinted
// by their colour, with horizontal, vertical and radial fills; text draws the
// rich-text runs through SDL2_ttf (inline sprites as their images), wrapped at the rectangle's width, placed by
// its alignment and clipped to its rectangle.

namespace platform::detail {

struct DrawContext;

void DrawCanvases(DrawContext& context);

}  // namespace platform::detail
