/*
 * Queues the presenter's battle pass notices and shows them as pooled toasts, at most one per
 * interval. Listen connects the presenter's event to Enqueue, and Update drives Pace, which merges
 * the waiting notices of one term and plays a toast. A finished toast returns to the pool through
 * the callback set in CreateToast; until Awake has built the pool, notices just wait.
 */
#include "screens/hud/battlepass/BattlePassNoticeView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "screens/hud/battlepass/BattlePassLevelUpPresenter.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

using ToastRef = platform::WeakRef<BattlePassNoticeToast>;

void BattlePassNoticeView::Awake() {
    pool_ = std::make_unique<framework::StackPool<ToastRef>>(
        0, [this] { return ToastRef(CreateToast()); },
        [](ToastRef& toast) {
            if (BattlePassNoticeToast* live = toast.Get()) live->GetGameObject().SetActive(false);
        });
}

BattlePassNoticeToast* BattlePassNoticeView::CreateToast() {
    const BattlePassNoticeToast* original = toastTemplate.Get();
    if (!original) return nullptr;
    BattlePassNoticeToast& toast = platform::Instantiate(*original, &GetGameObject().GetTransform());
    ToastRef self(&toast);
    toast.SetOnComplete([this, self] {
        if (pool_ && self.Get()) pool_->Release(self);
    });
    toast.GetGameObject().SetActive(false);
    return &toast;
}

void BattlePassNoticeView::Bind(BattlePassLevelUpPresenter* presenter) {
    presenter_ = platform::WeakRef<BattlePassLevelUpPresenter>(presenter);
    // Listen returns early while connected, so the old presenter has to be dropped first.
    notices_.Disconnect();
    if (IsActiveAndEnabled()) Listen();
}

void BattlePassNoticeView::Listen() {
    // OnEnable and Start both come here: a live connection ends the call, and if OnEnable found no
    // presenter, Start tries again.
    if (notices_.Connected()) return;
    if (!presenter_.Get()) presenter_ = platform::WeakRef<BattlePassLevelUpPresenter>(
                              CoreController<BattlePassLevelUpPresenter>());
    if (BattlePassLevelUpPresenter* presenter = presenter_.Get())
        notices_ = presenter->NoticeRequested.Connect(
            [this](std::int32_t count, std::string term) { Enqueue(count, std::move(term)); });
}

void BattlePassNoticeView::OnEnable() { Listen(); }
// The presenter's host may wake after this view.
void BattlePassNoticeView::Start() { Listen(); }
void BattlePassNoticeView::OnDisable() { notices_.Disconnect(); }

void BattlePassNoticeView::Enqueue(std::int32_t count, std::string term) { queue_.emplace_back(count, std::move(term)); }

void BattlePassNoticeView::Update() { Pace(platform::Time::deltaTime()); }

void BattlePassNoticeView::Pace(float deltaTime) {
    if (countdown_ <= 0 && !queue_.empty() && pool_) {
        // Copied, because erase_if below removes the entry it came from.
        const std::string term = queue_.front().second;
        // With (2, A), (1, B), (3, A) waiting, one toast shows A with 5 and B stays for the next
        // interval.
        std::int32_t sum = 0;
        for (const auto& [count, queued] : queue_)
            if (queued == term) sum += count;
        std::erase_if(queue_, [&](const auto& entry) { return entry.second == term; });
        ToastRef toast = pool_->Get();
        if (BattlePassNoticeToast* live = toast.Get()) {
            live->Init(sum, term);
            live->Play();
        }
        countdown_ = interval;
    }
    // Runs on below zero while nothing waits, so a notice after a quiet spell shows on the next
    // step.
    countdown_ -= deltaTime;
}

}  // namespace game::hud
