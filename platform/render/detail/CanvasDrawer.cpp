/*
 * Draws the scene's active canvases through SDL. DrawCanvases collects those that sort on their
 * own and puts them in order, then DrawTree walks each one parent first, so children and later
 * siblings cover what came before. For each object the corners are projected to the screen, its
 * graphics are drawn by kind, and a mask narrows the clip its children get. Geometry keeps its
 * origin at the bottom left until ToSurface turns it over for SDL. The renderer's clip rectangle
 * is shared by all these steps, so it is set again before a graphic or outline is drawn and
 * cleared at the end.
 */
#include "platform/render/detail/CanvasDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/render/detail/DrawContext.h"
#include "platform/render/detail/Geometry.h"
#include "platform/render/detail/TextDrawer.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Text.h"

namespace platform::detail {

namespace {

// With any false nothing is cut off; with any true and a rect of no size, everything is. The two
// must not be confused.
struct Clip {
    bool any = false;
    Rect rect;  // screen, bottom-left origin
};

// Rectangles that do not meet give a size of zero with any still true: x from 0 to 100 against 150
// to 200 gives x 150 and width 0, as 100 - 150 is raised to 0.
Clip Intersect(Clip clip, const Rect& r) {
    if (!clip.any) return {true, r};
    const float x0 = std::max(clip.rect.x, r.x), y0 = std::max(clip.rect.y, r.y);
    const float x1 = std::min(clip.rect.x + clip.rect.width, r.x + r.width);
    const float y1 = std::min(clip.rect.y + clip.rect.height, r.y + r.height);
    return {true, Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0))};
}

// The rectangle's corners on the screen: bottom left, top left, top right, bottom right.
std::array<Vector2, 4> ScreenCorners(const RectTransform& rect, const Camera* camera) {
    const auto world = rect.GetWorldCorners();
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    return out;
}

// The upright box around the corners, since a clip rectangle cannot turn. A square of side 100
// turned by 45 degrees gives a box about 141 wide.
Rect Bounds(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void SetClip(DrawContext& context, const Clip& clip) {
    if (!clip.any) {
        SDL_RenderSetClipRect(context.renderer, nullptr);
        return;
    }
    // Rounded outwards below, so pixels partly inside are kept: x 10.4 and width 5.2 reach 15.6,
    // which becomes x 10 and width 6.
    const SDL_FRect f = context.ToSurface(clip.rect);
    const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                     static_cast<int>(std::ceil(f.x + f.w) - std::floor(f.x)),
                     static_cast<int>(std::ceil(f.y + f.h) - std::floor(f.y))};
    // An empty clip rectangle would mean "no clipping" to SDL: draw nothing then.
    const SDL_Rect none{-1, -1, 1, 1};
    SDL_RenderSetClipRect(context.renderer, r.w > 0 && r.h > 0 ? &r : &none);
}

SDL_FPoint ToSurface(const DrawContext& context, Vector2 p) { return {p.x, context.SurfaceY(p.y)}; }

// A point of the rectangle from its normalised place (u right, v up).
Vector2 At(const std::array<Vector2, 4>& c, float u, float v) {
    // Goes along the bottom and top edges by u, then between those two points by v. Working from
    // the corners keeps turned rectangles right: (0, 0) gives c[0] and (1, 1) gives c[2].
    const Vector2 bottom = c[0] + (c[3] - c[0]) * u;
    const Vector2 top = c[1] + (c[2] - c[1]) * u;
    return bottom + (top - bottom) * v;
}

// The part of an image a fill shows, as (u, v) polygon points in [0, 1].
std::vector<Vector2> FillShape(const Image& image) {
    // An empty result means nothing is shown; DrawImage skips shapes of fewer than three points.
    const float amount = image.FillAmount();
    // The same order as ScreenCorners: bottom left, top left, top right, bottom right.
    const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (image.type != Image::Type::Filled || amount >= 1) return whole;
    if (amount <= 0) return {};
    switch (image.fillMethod) {
        // With an amount of 0.25, origin 0 covers u from 0 to 0.25 and origin 1 covers 0.75 to 1.
        case Image::FillMethod::Horizontal:
            // Origin 0 is the left edge, 1 the right.
            if (image.fillOrigin == 1) return {{1 - amount, 0}, {1 - amount, 1}, {1, 1}, {1, 0}};
            return {{0, 0}, {0, 1}, {amount, 1}, {amount, 0}};
        case Image::FillMethod::Vertical:
            // Origin 0 is the bottom edge, 1 the top.
            if (image.fillOrigin == 1) return {{0, 1 - amount}, {0, 1}, {1, 1}, {1, 1 - amount}};
            return {{0, 0}, {0, amount}, {1, amount}, {1, 0}};
        default: break;
    }
    // Radial fills as a pie around the centre (Radial180 around the middle of
    // the origin's edge, Radial90 around the origin's corner), every 3 degrees.
    int origin = std::clamp(image.fillOrigin, 0, 3);
    // Angles are in degrees, anticlockwise from the direction of u. The start is where the fill
    // begins, and sweep is how far it goes at an amount of 1.
    float sweep = 360, start = 0;
    Vector2 centre{0.5f, 0.5f};
    if (image.fillMethod == Image::FillMethod::Radial360) {
        const float starts[] = {270, 0, 90, 180};  // bottom, right, top, left
        start = starts[origin];
    } else if (image.fillMethod == Image::FillMethod::Radial180) {
        sweep = 180;
        const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        const float starts[] = {180, 90, 0, 270};
        centre = centres[origin];
        start = starts[origin];
        // The table holds the clockwise starts. From the bottom edge, clockwise runs from 180 down
        // to 0; anticlockwise has to begin at the other end, 360, and run up to 540, over the same
        // half.
        if (!image.fillClockwise) start += 180;
    } else {
        sweep = 90;
        const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom left, top left, top right, bottom right
        const float starts[] = {90, 0, 270, 180};
        centre = corners[origin];
        start = starts[origin];
        // As above for a quarter: from the bottom left corner, clockwise runs from 90 down to 0
        // and anticlockwise from 0 up to 90.
        if (!image.fillClockwise) start -= 90;
    }
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const float end = sweep * amount;
    std::vector<Vector2> points{centre};
    // The last step is cut to end, so the edge of the fill is exact. Radial90 at 0.25 ends at
    // 22.5: the angles are 0, 3 and so on to 21, then 22.5, which makes 9 points and the centre.
    // As 45 is a multiple of 3, Radial360 and Radial90 also hit the square's corners.
    for (float a = 0;; a += 3) {
        const float t = std::min(a, end);
        const float radians = (start + direction * t) * 3.14159265f / 180.0f;
        const Vector2 d{std::cos(radians), std::sin(radians)};
        // Out from the centre to the unit square's edge.
        float reach = 1e9f;
        // Takes the nearest of the sides that d heads for. The 1e-6 limits matter when the centre
        // lies on an edge: at 90 degrees the cosine comes out near -4e-8, and with centre.x at 0
        // the left side would then give a reach of 0 and pull the point back onto the centre.
        if (d.x > 1e-6f) reach = std::min(reach, (1 - centre.x) / d.x);
        if (d.x < -1e-6f) reach = std::min(reach, -centre.x / d.x);
        if (d.y > 1e-6f) reach = std::min(reach, (1 - centre.y) / d.y);
        if (d.y < -1e-6f) reach = std::min(reach, -centre.y / d.y);
        points.push_back(centre + d * reach);
        if (t >= end) break;
    }
    return points;
}

void DrawImage(DrawContext& context, const Image& image, const std::array<Vector2, 4>& corners, float alpha) {
    std::vector<Vector2> shape = FillShape(image);
    if (shape.size() < 3) return;
    const Sprite* sprite = image.ActiveSprite();
    std::array<Vector2, 4> c = corners;
    if (sprite && image.preserveAspect && sprite->Width() > 0 && sprite->Height() > 0) {
        // Fits the sprite's aspect inside the rectangle, centred.
        const Rect r = Bounds(corners);
        // A 200 by 100 sprite has aspect 2. In a 300 by 300 rectangle w / h is 1, so the width
        // stays and the height becomes 150, with 75 free above and below.
        const float aspect = sprite->Width() / sprite->Height();
        float w = r.width, h = r.height;
        if (w / std::max(h, 1e-6f) > aspect) w = h * aspect;
        else h = w / aspect;
        const float x = r.x + (r.width - w) * 0.5f, y = r.y + (r.height - h) * 0.5f;
        c = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
    }
    // Without a texture the shape is filled with the plain colour.
    SDL_Texture* texture = sprite && !sprite->TextureFile().empty() ? context.textures.Get(sprite->TextureFile()) : nullptr;
    std::vector<SDL_FPoint> points, uv;
    for (const Vector2& s : shape) {
        points.push_back(ToSurface(context, At(c, s.x, s.y)));
        // Texture rows start at the top, hence 1 - y. The same s gives both place and texture
        // point, so a partial fill cuts the picture off and does not squeeze it.
        uv.push_back({s.x, 1 - s.y});
    }
    // The drawn colour brings its own alpha; the parameter is the group's alone, so neither is
    // counted twice.
    Color color = image.DrawnColor();
    color.a *= alpha;
    FillPolygon(context.renderer, context.surface, points, ToSdl(color), texture, texture ? uv.data() : nullptr);
}

// The part uvRect names of the texture (or a plain rectangle without one).
void DrawRawImage(DrawContext& context, const RawImage& image, const std::array<Vector2, 4>& corners, float alpha) {
    const Texture* source = image.texture;
    SDL_Texture* texture = source && !source->File().empty() ? context.textures.Get(source->File()) : nullptr;
    const Rect& uv = image.uvRect;
    std::vector<SDL_FPoint> points, coords;
    const Vector2 unit[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& s : unit) {
        points.push_back(ToSurface(context, At(corners, s.x, s.y)));
        // A uvRect of x 0.25 and width 0.5 runs u from 0.25 to 0.75; v is turned over after the
        // rectangle is applied.
        coords.push_back({uv.x + s.x * uv.width, 1 - (uv.y + s.y * uv.height)});
    }
    Color color = image.DrawnColor();
    color.a *= alpha;
    FillPolygon(context.renderer, context.surface, points, ToSdl(color), texture, texture ? coords.data() : nullptr);
}

// Four bands around the rectangle, as wide as the effect's distance.
void DrawOutline(DrawContext& context, const Outline& outline, const Rect& r, float alpha, const Clip& clip) {
    // The sign of the distance makes no difference, and a band is at least one pixel thick.
    const float w = std::max(std::fabs(outline.effectDistance.x), 1.0f);
    const float h = std::max(std::fabs(outline.effectDistance.y), 1.0f);
    Color color = outline.effectColor;
    color.a *= alpha;
    if (color.a <= 0) return;
    // The bands lie outside the rectangle, and a text drawn just before has narrowed the clip to
    // it, so the object's own clip is set again.
    SetClip(context, clip);
    // The bottom and top bands take the corners and the side bands stop short of them, so a
    // translucent outline does not double there. Around 100 by 50 with w and h of 2 these are two
    // bands of 104 by 2 and two of 2 by 50.
    const Rect bands[] = {Rect(r.x - w, r.y - h, r.width + 2 * w, h), Rect(r.x - w, r.y + r.height, r.width + 2 * w, h),
                          Rect(r.x - w, r.y, w, r.height), Rect(r.x + r.width, r.y, w, r.height)};
    for (const Rect& band : bands) {
        const std::vector<SDL_FPoint> points{ToSurface(context, {band.x, band.y}),
                                             ToSurface(context, {band.x, band.y + band.height}),
                                             ToSurface(context, {band.x + band.width, band.y + band.height}),
                                             ToSurface(context, {band.x + band.width, band.y})};
        FillPolygon(context.renderer, context.surface, points, ToSdl(color), nullptr, nullptr);
    }
}

struct CanvasEntry {
    Canvas* canvas;
    int found;
};

// Whether the canvas on this object sorts on its own (and so draws in its own turn).
bool SortsOnItsOwn(const Canvas* canvas) { return canvas && canvas->Enabled() && &canvas->SortingCanvas() == canvas; }

// The clip is passed by value, so what a mask takes away holds for its own subtree and not for its
// siblings. The flag top marks the object the walk starts from, whose canvas the test below would
// otherwise turn away.
void DrawTree(DrawContext& context, const Canvas& sorting, const Transform& node, Clip clip, bool top) {
    const GameObject& go = node.GetGameObject();
    // An inactive object ends the walk for everything beneath it too.
    if (!go.ActiveInHierarchy()) return;
    // DrawCanvases draws such a canvas in its own turn, with no clip from here; going on would
    // draw it twice.
    if (!top && SortsOnItsOwn(go.GetComponent<Canvas>())) return;
    const Canvas* own = go.GetComponentInParent<Canvas>();
    const Camera* camera = own ? own->RootCanvas().EventCamera() : nullptr;
    const RectTransform* rect = go.GetComponent<RectTransform>();
    const Mask* mask = go.GetComponent<Mask>();
    const RectMask2D* rectMask = go.GetComponent<RectMask2D>();
    const bool masks = (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
    const float groupAlpha = CanvasGroup::CombinedAlpha(go);

    // An object without a RectTransform draws nothing and cannot clip, but its children are still
    // visited.
    if (rect) {
        const auto corners = ScreenCorners(*rect, camera);
        for (const Graphic* graphic : go.GetComponents<Graphic>()) {
            if (!graphic->Enabled() || !graphic->BuildsMesh()) continue;
            // A mask may hide its own graphic and still clip its children.
            if (mask && mask->Enabled() && !mask->showMaskGraphic) continue;
            // Used to skip what cannot be seen and for the plain fill at the end; the image and
            // text drawers get groupAlpha instead.
            const float alpha = graphic->DrawnColor().a * groupAlpha;
            if (alpha <= 0) continue;
            SetClip(context, clip);
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                DrawImage(context, *image, corners, groupAlpha);
            } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
                DrawRawImage(context, *raw, corners, groupAlpha);
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                const Rect bounds = Bounds(corners);
                // Screen pixels to a layout unit: a rectangle 50 high that covers 100 pixels gives
                // 2. A height of zero falls back to 1, which avoids the division.
                const float scale = rect->rect().height > 0 ? bounds.height / rect->rect().height : 1.0f;
                SetClip(context, Intersect(clip, bounds));
                DrawText(context, *text, bounds, scale, groupAlpha);
            } else {
                // A graphic of another kind is a plain quad in its drawn colour.
                std::vector<SDL_FPoint> points;
                for (const Vector2& p : corners) points.push_back(ToSurface(context, p));
                Color color = graphic->DrawnColor();
                color.a = alpha;
                FillPolygon(context.renderer, context.surface, points, ToSdl(color), nullptr, nullptr);
            }
        }
        for (const Outline* outline : go.GetComponents<Outline>())
            if (outline->Enabled()) DrawOutline(context, *outline, Bounds(corners), groupAlpha, clip);
        // Narrowed only after the object's own graphics and outlines are drawn, so a mask does not
        // cut its own outline, just its children.
        if (masks) clip = Intersect(clip, Bounds(corners));
    }
    for (const Transform* child : node.Children()) DrawTree(context, sorting, *child, clip, false);
}

}  // namespace

void DrawCanvases(DrawContext& context) {
    std::vector<CanvasEntry> sorting;
    int found = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (SortsOnItsOwn(canvas) && canvas->GetGameObject().ActiveInHierarchy()) sorting.push_back({canvas, found++});
    // Overlay canvases go last and so on top whatever their order: a camera canvas at 10 is drawn
    // before an overlay at 0. Within each group the lower sortingOrder goes first, and the stable
    // sort leaves equal ones in the order they were found.
    std::stable_sort(sorting.begin(), sorting.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        const bool overlayA = a.canvas->IsOverlay(), overlayB = b.canvas->IsOverlay();
        if (overlayA != overlayB) return overlayB;
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    for (const CanvasEntry& entry : sorting) {
        if (auto* rect = entry.canvas->GetComponent<RectTransform>()) rect->SyncTree();
        DrawTree(context, *entry.canvas, entry.canvas->GetTransform(), {}, true);
    }
    // The last clip would otherwise cut whatever is drawn next with this renderer.
    SDL_RenderSetClipRect(context.renderer, nullptr);
}

}  // namespace platform::detail
