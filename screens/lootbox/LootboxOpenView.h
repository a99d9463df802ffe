#pragma once
// The box's model on a stage that a camera renders into the view's own
// texture, shown by a raw image. Stages stack: only the topmost shown stage
// shows its model, so a second stage over a first hides the first one's model
// until it goes. Models come from the asset controller and go back to it when
// another box is shown.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace platform

namespace game::lootbox {

class LootboxOpenView : public LootboxPanel {
    HF_TYPE_BODY(LootboxOpenView)
public:
    LootboxOpenView();
    ~LootboxOpenView() override;

    void Initialize(const LootboxConfig& config) override;
    // On the shown model's animator, when it has one.
    void SetAnimatorTrigger(const std::string& trigger);

    platform::GameObject* ShownModel() const { return model_.Get(); }
    platform::RenderTexture* Texture() const { return texture_.get(); }
    // The shown stages, bottom first (dead ones are skipped).
    static std::vector<LootboxOpenView*> Stages();

    platform::WeakRef<platform::Transform> stage;
    int textureWidth = 512;
    int textureHeight = 512;
    int textureDepth = 16;
    platform::WeakRef<platform::RawImage> image;
    platform::WeakRef<platform::Camera> stageCamera;

protected:
    using LootboxPanel::Initialize;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ShowModel();
    void HideModel();

    std::unique_ptr<platform::RenderTexture> texture_;
    platform::WeakRef<platform::GameObject> model_;
    std::optional<LootboxConfig> config_;
    bool stacked_ = false;
};
HF_TYPE(LootboxOpenView, "Scripts.Lootbox.View.LootboxOpenView", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxOpenView, framework::UIContainer, stage, textureWidth, textureHeight, textureDepth, image,
                  stageCamera)

} // namespace game::lootbox
