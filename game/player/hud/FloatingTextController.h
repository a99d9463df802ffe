#pragma once
// Flashes short texts (damage numbers, gains) over world positions on the HUD.
// The one controller of a scene is Instance. On its first use it makes a pool
// of kPoolSize inactive copies of its item template under its own rectangle;
// nothing is made per text. A text goes to the first inactive item; while
// every item is up the one shown longest ago is taken again, so the newest hit
// always shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
class Transform;
} // namespace platform

namespace game {

class FloatingTextMy;

class FloatingTextController : public platform::Behaviour {
    HF_TYPE_BODY(FloatingTextController)
public:
    static constexpr std::size_t kPoolSize = 30;
    static constexpr float kJitter = 0.04f;
    static constexpr const char* kNoCameraError = "Null Main Camera: ";

    // Scene settings.
    platform::WeakRef<FloatingTextMy> itemTemplate;

    static FloatingTextController* Instance() { return instance_.Get(); }
    // Nothing without a controller, a pool or a rectangle; without a main
    // camera it logs kNoCameraError and the location's name.
    static void Show(const std::string& text, const platform::Transform& at, bool isSneaking, bool isPlayer);

    const std::vector<platform::WeakRef<FloatingTextMy>>& Pool() const { return pool_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Initialise();
    void ShowHere(const std::string& text, const platform::Transform& at, bool isSneaking, bool isPlayer);
    // The first inactive item, else the one shown longest ago; none for an empty pool.
    std::size_t PickItem() const;

    static platform::WeakRef<FloatingTextController> instance_;
    bool initialised_ = false;
    platform::WeakRef<platform::RectTransform> area_;
    std::vector<platform::WeakRef<FloatingTextMy>> pool_;
    // When each item was last shown, in shows counted from 1.
    std::array<std::uint64_t, kPoolSize> shownAt_{};
    std::uint64_t shows_ = 0;
    // The texts' jitter is looks only: it draws from its own source, so a hit
    // shown never changes what the game's shared random source rolls next.
    platform::RandomSource jitter_{0x5EEDu};
};
HF_TYPE(FloatingTextController, "Survival.UI.FloatingTextController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FloatingTextController, itemTemplate)

} // namespace game
