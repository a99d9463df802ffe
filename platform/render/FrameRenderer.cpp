/*
 * Keeps one surface with a software renderer on it and paints each frame there in a fixed order:
 * world, canvases, GUI, then developer panels. The state sits in Impl, to which the public methods
 * forward. A frame starts in the layout hook or in a direct Draw, passes through Fit, which
 * remakes surface, renderer and caches together when the Screen size changes, and ends with a
 * flush. The picture then stays in the surface, where Save and PixelAt read it, until the next
 * draw or resize.
 */
#include "platform/render/FrameRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/CameraWillRender.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/ImGuiHost.h"
#include "platform/render/detail/CanvasDrawer.h"
#include "platform/render/detail/DrawContext.h"
#include "platform/render/detail/FontCache.h"
#include "platform/render/detail/GuiDrawer.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/render/detail/WorldDrawer.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

struct FrameRenderer::Impl {
    explicit Impl(Engine& e) : engine(e) {
        // Counted by SDL_ttf: each renderer holds one start.
        if (TTF_Init() != 0) throw InvalidOperationError(std::string("SDL_ttf: ") + TTF_GetError());
        ttfStarted = true;
        IMG_Init(IMG_INIT_PNG);
    }
    // Release must run here: members are destroyed only after this body, so the caches would
    // otherwise outlive both the renderer and SDL_ttf.
    ~Impl() {
        Release();
        if (ttfStarted) TTF_Quit();
    }

    void Release() {
        // Everything made on the renderer goes before it.
        panels.Detach();
        fonts.reset();
        textures.reset();
        // The software renderer draws into the surface's pixels, so it goes first and the surface
        // after it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    // A surface the size of the Screen, remade when the Screen changes.
    void Fit() {
        // A Screen of zero width or height still gets a 1 by 1 surface, so the later steps never
        // meet an empty one.
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        if (surface && surface->w == w && surface->h == h) return;
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) throw InvalidOperationError(std::string("SDL surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) throw InvalidOperationError(std::string("SDL software renderer: ") + SDL_GetError());
        fonts = std::make_unique<detail::FontCache>(renderer);
        textures = std::make_unique<detail::TextureCache>(renderer);
        if (developerPanels) panels.Attach(renderer, window);
    }

    // The time covers Fit as well, so a frame that remakes the surface counts that work. If
    // drawing throws, the previous time stays.
    void Draw() {
        const auto start = std::chrono::steady_clock::now();
        DrawNow();
        lastDrawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void DrawNow() {
        Fit();
        detail::DrawContext context{renderer, surface, surface->w, surface->h, *fonts, *textures, engine.GetTime().FrameCount(),
                                    depth, objectNames};
        // The objects the main camera sees hear that they are about to be drawn.
        if (Camera* main = Camera::main()) CameraWillRender::Raise(*main);
        detail::DrawWorld(context);
        detail::DrawCanvases(context);
        detail::DrawGui(context);
        if (developerPanels) {
            // Fit attaches the panels only when it remakes the renderer. Panels switched on while
            // the size stays the same are attached here; on later frames this call returns at
            // once.
            panels.Attach(renderer, window);
            panels.Draw(surface->w, surface->h, engine.GetTime().UnscaledDeltaTime());
        }
        // SDL may hold draw commands back in a batch, so without the flush a reader of the surface
        // could miss the last ones.
        SDL_RenderFlush(renderer);
        fonts->EndFrame();
    }

    // A frame that is both drawn regularly and captured is drawn once. With drawing every frame
    // off and a capture set for frame 30, frames 29 and 31 draw nothing.
    void OnLayout() {
        const long long frame = engine.GetTime().FrameCount();
        const bool capture = captureFrame && *captureFrame == frame;
        if (drawEveryFrame || capture) Draw();
        if (capture) captured = Save(captureFile);
    }

    // Writes whatever the last draw left and draws nothing itself, so at least one draw must come
    // first.
    bool Save(const std::filesystem::path& file) const {
        if (!surface) {
            Log::Error("[Render] Nothing drawn to write to '" + file.string() + "'");
            return false;
        }
        if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
            Log::Error("[Render] Screenshot '" + file.string() + "' cannot be written: " + IMG_GetError());
            return false;
        }
        return true;
    }

    Engine& engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<detail::FontCache> fonts;
    std::unique_ptr<detail::TextureCache> textures;
    ImGuiHost panels;
    void* window = nullptr;
    bool developerPanels = false;
    bool objectNames = false;
    std::vector<float> depth;
    bool drawEveryFrame = true;
    // Empty until a capture is asked for; it is not cleared afterwards, since the frame count
    // moves past it.
    std::optional<long long> captureFrame;
    std::filesystem::path captureFile;
    bool captured = false;
    bool ttfStarted = false;
    double lastDrawMs = 0;
};

FrameRenderer::FrameRenderer(Engine& engine) : impl_(std::make_shared<Impl>(engine)) {
    // The hook stays registered with the engine, so it takes a weak pointer: once the renderer is
    // gone, lock gives null and the hook does nothing.
    std::weak_ptr<Impl> weak = impl_;
    engine.AddPhaseHook(EnginePhase::Layout, [weak] {
        if (auto impl = weak.lock()) impl->OnLayout();
    });
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetDrawEveryFrame(bool value) { impl_->drawEveryFrame = value; }

// There is one request at a time: a new one replaces the last and resets Captured. The frame's
// layout phase must still lie ahead, because the hook compares for equality.
void FrameRenderer::CaptureFrame(int frame, std::filesystem::path file) {
    impl_->captureFrame = frame;
    impl_->captureFile = std::move(file);
    impl_->captured = false;
}

bool FrameRenderer::Captured() const { return impl_->captured; }

void FrameRenderer::Draw() { impl_->Draw(); }

double FrameRenderer::LastDrawMilliseconds() const { return impl_->lastDrawMs; }

bool FrameRenderer::SavePng(const std::filesystem::path& file) const { return impl_->Save(file); }

int FrameRenderer::Width() const { return impl_->surface ? impl_->surface->w : 0; }
int FrameRenderer::Height() const { return impl_->surface ? impl_->surface->h : 0; }

Color32 FrameRenderer::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color32{0, 0, 0, 0};
    // Surface rows run from the top while y counts from the bottom: in a surface 720 high, y 0
    // reads row 719 and y 719 reads row 0.
    const int row = s->h - 1 - y;
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    const Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * s->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return Color32{r, g, b, a};
}

void FrameRenderer::SetDeveloperPanels(bool drawn) { impl_->developerPanels = drawn; }

void FrameRenderer::SetObjectNames(bool drawn) { impl_->objectNames = drawn; }

bool FrameRenderer::ObjectNames() const { return impl_->objectNames; }

ImGuiHost& FrameRenderer::Panels() { return impl_->panels; }

void* FrameRenderer::Surface() const { return impl_->surface; }

// The window is handed over when the panels attach, so set it before the first draw with panels
// on; a later change waits for the renderer to be remade.
void FrameRenderer::AttachWindow(void* window) { impl_->window = window; }

}  // namespace platform
