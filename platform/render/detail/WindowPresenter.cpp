/*
 * Puts finished frames into an SDL window and saves the last one shown as a PNG. Create checks the
 * path text and picks one of two presenters: one copies the frame into the window's own surface,
 * the other uploads it to a streaming texture and draws that through a renderer it owns. Both
 * refuse a screenshot before the first frame, one by a flag and the other by having no texture
 * yet. An unknown path or a renderer that cannot be made throws, while a missing surface or
 * texture during a frame returns false.
 */
#include "platform/render/detail/WindowPresenter.h"

#include <SDL_image.h>

#include <string_view>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {

constexpr std::string_view kRendererPrefix = "renderer:";

// IMG_SavePNG returns 0 on success. The surface stays the caller's to free.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
    Log::Error("[Window] Screenshot '" + file.string() + "' cannot be written: " + IMG_GetError());
    return false;
}

// The render drivers this SDL was built with, for error messages.
std::string RenderDriverNames() {
    std::string names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        names += (names.empty() ? "" : ", ") + std::string(info.name);
    }
    return names;
}

// The index is the one SDL_CreateRenderer takes. SDL reads -1 there as "choose for me", so the
// caller has to catch a name that was not found before passing it on.
int RenderDriverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// The window's own surface. The hint is read when SDL first makes the
// surface, so it is set here, before anything asks for it; it overrides
// SDL_FRAMEBUFFER_ACCELERATION in the environment, so that the path named is
// the path taken.
class SurfacePresenter final : public WindowPresenter {
public:
    SurfacePresenter(SDL_Window* window, bool accelerated) : window_(window), accelerated_(accelerated) {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated ? "1" : "0", SDL_HINT_OVERRIDE);
    }

    bool Present(SDL_Surface* frame) override {
        // Asked for again at each frame, because SDL drops the old surface when the window is
        // resized and a kept pointer would dangle.
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target) return false;
        // A plain copy: blending the frame over the last one would only cost time.
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window_);
        shown_ = true;
        return true;
    }

    bool SaveShown(const std::filesystem::path& file) override {
        // Without the shown_ test SDL would create a surface here, and one that never held a frame
        // would be saved.
        SDL_Surface* target = shown_ ? SDL_GetWindowSurface(window_) : nullptr;
        if (!target) {
            Log::Error("[Window] Nothing was shown to write to '" + file.string() + "'");
            return false;
        }
        return SavePng(target, file);
    }

    std::string Describe() const override { return accelerated_ ? "surface-accelerated" : "surface"; }

private:
    SDL_Window* window_;
    bool accelerated_;
    bool shown_ = false;
};

// Our own renderer on the window; the frame is streamed into a texture the
// frame's size, drawn over the whole window.
class RendererPresenter final : public WindowPresenter {
public:
    RendererPresenter(SDL_Window* window, const std::string& driver, bool vsync) : window_(window) {
        // -1 lets SDL take the first driver that supports the flags.
        int index = -1;
        if (!driver.empty()) {
            index = RenderDriverIndex(driver);
            if (index < 0)
                throw ArgumentError("The render driver '" + driver + "' is not in this SDL (it has: " + RenderDriverNames() +
                                    ")");
        }
        renderer_ = SDL_CreateRenderer(window, index, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (!renderer_)
            throw InvalidOperationError("No SDL renderer" + (driver.empty() ? "" : " '" + driver + "'") +
                                        " on the window: " + SDL_GetError());
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        description_ = std::string("renderer ") + info.name;
        // SDL's window-surface software driver reports vsync unasked.
        if (vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC)) description_ += ", vsync";
    }

    ~RendererPresenter() override {
        // The texture belongs to the renderer, so it goes first.
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    bool Present(SDL_Surface* frame) override {
        // Fit may replace texture_, so it runs before anything uses the texture.
        if (!Fit(frame->w, frame->h)) return false;
        // The bytes are copied without conversion: the frame has to be ARGB8888, as the texture
        // is.
        SDL_UpdateTexture(texture_, nullptr, frame->pixels, frame->pitch);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        return true;
    }

    bool SaveShown(const std::filesystem::path& file) override {
        if (!texture_) {
            Log::Error("[Window] Nothing was shown to write to '" + file.string() + "'");
            return false;
        }
        // The back buffer is undefined once shown: the last frame, still in
        // the texture, is drawn again and read back.
        int w = 0, h = 0;
        // The image takes the output's size, not the frame's, because the copy below stretches the
        // texture over the whole output.
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const Uint32 format = SDL_GetWindowPixelFormat(window_);
        SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
        if (!shown) {
            Log::Error("[Window] Screenshot '" + file.string() + "' cannot be made: " + SDL_GetError());
            return false;
        }
        // This draws to the back buffer only; with no present after it, the window keeps what it
        // shows.
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        bool saved = false;
        if (SDL_RenderReadPixels(renderer_, nullptr, format, shown->pixels, shown->pitch) == 0)
            saved = SavePng(shown, file);
        else
            Log::Error("[Window] Screenshot '" + file.string() + "' cannot be read back: " + SDL_GetError());
        SDL_FreeSurface(shown);
        return saved;
    }

    std::string Describe() const override { return description_; }

private:
    // Keeps one texture while the frame size holds: going from 800x600 to 1024x768 costs one new
    // texture, and later frames reuse it. After a failed creation texture_ is null, so the next
    // frame tries again whatever size is stored.
    bool Fit(int w, int h) {
        if (texture_ && textureWidth_ == w && textureHeight_ == h) return true;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) {
            Log::Error(std::string("[Window] No texture for the frame: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureWidth_ = w;
        textureHeight_ = h;
        return true;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::string description_;
};

// A bare "renderer:" is refused, since the prefix must be followed by a driver name.
bool Known(const std::string& path) {
    return path == "surface" || path == "surface-accelerated" || path == "renderer" ||
           (path.starts_with(kRendererPrefix) && path.size() > kRendererPrefix.size());
}

}  // namespace

// vsync reaches only the renderer paths; the surface paths do not take it.
std::unique_ptr<WindowPresenter> WindowPresenter::Create(SDL_Window* window, const std::string& path, bool vsync) {
    if (!Known(path))
        throw ArgumentError("The present path '" + path +
                            "' is not known (use surface, surface-accelerated, renderer or renderer:<driver>)");
    if (path == "surface") return std::make_unique<SurfacePresenter>(window, false);
    if (path == "surface-accelerated") return std::make_unique<SurfacePresenter>(window, true);
    // "renderer:opengl" gives "opengl"; an empty name leaves the choice to SDL.
    const std::string driver = path == "renderer" ? "" : path.substr(kRendererPrefix.size());
    return std::make_unique<RendererPresenter>(window, driver, vsync);
}

}  // namespace platform::detail
