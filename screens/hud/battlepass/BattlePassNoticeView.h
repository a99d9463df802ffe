#pragma once
// Shows the battle pass notices one toast per interval. Notices of one term
// that wait together merge into one toast with their counts summed, so gains
// within an interval show as one "+N" and level-ups as one level-up toast.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/patterns/StackPool.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/battlepass/BattlePassNoticeToast.h"

namespace game::hud {

class BattlePassLevelUpPresenter;

class BattlePassNoticeView : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassNoticeView)
public:
    float interval = 1;
    platform::WeakRef<BattlePassNoticeToast> toastTemplate;

    void Enqueue(std::int32_t count, std::string term);
    // One pacing step; Update runs it with the frame's time.
    void Pace(float deltaTime);
    // The presenter the view listens to (the registered one when not set).
    void Bind(BattlePassLevelUpPresenter* presenter);

    const std::vector<std::pair<std::int32_t, std::string>>& Queue() const { return queue_; }
    std::size_t IdleToasts() const { return pool_ ? pool_->IdleCount() : 0; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen();
    BattlePassNoticeToast* CreateToast();

    std::vector<std::pair<std::int32_t, std::string>> queue_;
    float countdown_ = 0;
    std::unique_ptr<framework::StackPool<platform::WeakRef<BattlePassNoticeToast>>> pool_;
    platform::WeakRef<BattlePassLevelUpPresenter> presenter_;
    platform::Connection notices_;
};
HF_TYPE(BattlePassNoticeView, "Survival.UI.BattlePass.BattlePassNoticeView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BattlePassNoticeView, interval, toastTemplate)

}  // namespace game::hud
