#include "screens/lootbox/LootboxOpenView.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/RawImage.h"

namespace game::lootbox {
namespace {

std::vector<platform::WeakRef<LootboxOpenView>>& Stack() {
    static std::vector<platform::WeakRef<LootboxOpenView>> stack;
    std::erase_if(stack, [](const auto& ref) { return !ref; });
    return stack;
}

}  // namespace

LootboxOpenView::LootboxOpenView() = default;

LootboxOpenView::~LootboxOpenView() {
    if (platform::Camera* camera = stageCamera.Get(); camera && camera->targetTexture == texture_.get())
        camera->targetTexture = nullptr;
    if (platform::RawImage* raw = image.Get(); raw && raw->texture == texture_.get()) raw->texture = nullptr;
}

std::vector<LootboxOpenView*> LootboxOpenView::Stages() {
    std::vector<LootboxOpenView*> out;
    for (const auto& ref : Stack()) out.push_back(ref.Get());
    return out;
}

void LootboxOpenView::Initialize() {
    LootboxPanel::Initialize();
    texture_ = std::make_unique<platform::RenderTexture>(textureWidth, textureHeight, textureDepth);
    texture_->Create();
    if (platform::RawImage* raw = image.Get()) raw->texture = texture_.get();
    if (platform::Camera* camera = stageCamera.Get()) camera->targetTexture = texture_.get();
}

void LootboxOpenView::Subscribe() {
    LootboxPanel::Subscribe();
    if (stacked_) return;
    auto& stack = Stack();
    if (!stack.empty())
        if (LootboxOpenView* top = stack.back().Get(); top && top != this) top->HideModel();
    stack.emplace_back(this);
    stacked_ = true;
    if (model_) ShowModel();
}

void LootboxOpenView::Unsubscribe() {
    LootboxPanel::Unsubscribe();
    HideModel();
    if (!stacked_) return;
    stacked_ = false;
    auto& stack = Stack();
    // Pops this stage (normally the top).
    auto it = std::find(stack.rbegin(), stack.rend(), platform::WeakRef<LootboxOpenView>(this));
    if (it != stack.rend()) stack.erase(std::next(it).base());
    if (!stack.empty())
        if (LootboxOpenView* top = stack.back().Get(); top && top->model_) top->ShowModel();
}

void LootboxOpenView::Initialize(const LootboxConfig& config) {
    LootboxAssetController* assets = Assets();
    if (platform::GameObject* shown = model_.Get()) {
        shown->SetActive(false);
        if (assets && config_) assets->ReturnModel(config_->GameObject, *shown);
        model_ = nullptr;
    }
    config_ = config;
    if (!assets) return;
    model_ = assets->TakeModel(config.GameObject);
    if (model_) ShowModel();
}

void LootboxOpenView::ShowModel() {
    platform::GameObject* model = model_.Get();
    if (!model) return;
    model->SetActive(true);
    platform::Transform& transform = model->GetTransform();
    if (platform::Transform* parent = stage.Get()) transform.SetParent(parent, false);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(platform::Quaternion::Identity());
    transform.SetLocalScale({1, 1, 1});
    if (auto* animator = model->GetComponent<platform::Animator>()) animator->SetTrigger("Drop");
}

void LootboxOpenView::HideModel() {
    if (platform::GameObject* model = model_.Get()) model->SetActive(false);
}

void LootboxOpenView::SetAnimatorTrigger(const std::string& trigger) {
    if (platform::GameObject* model = model_.Get())
        if (auto* animator = model->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

} // namespace game::lootbox
