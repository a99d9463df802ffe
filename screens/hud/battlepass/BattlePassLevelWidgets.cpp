/*
 * Draws the parts of a battle pass level from the level and controller that the shared view base
 * supplies. UpdateHandler redraws from the present state, while InitializeHandler receives the
 * next level and rebuilds what depends on it. The progress view also writes to the level, marking
 * it reached once its experience suffices. The rewards view reuses inactive cells from its pools,
 * so a switch of level hides cells and doesn't destroy them.
 */
#include "screens/hud/battlepass/BattlePassLevelWidgets.h"

#include <string>

#include "platform/engine/ObjectApi.h"

namespace game::hud {

// Changes made while the view was disabled went unheard, so it redraws at once on enabling.
void BattlePassLevelProgressView::OnEnable() {
    if (BattlePassController* controller = Controller())
        changed_ = controller->Changed.Connect([this] { UpdateHandler(); });
    UpdateHandler();
}

void BattlePassLevelProgressView::OnDisable() { changed_.Disconnect(); }

void BattlePassLevelProgressView::UpdateHandler() {
    BattlePassLevelEntity* level = Level();
    if (!level) return;
    const std::int32_t points = level->Config().PtsToLevel;
    // Redrawing can change the level itself: at 100 of 100 points it is marked reached here,
    // before the icon code below reads the flag. The IsReached test keeps later redraws from
    // setting it again.
    if (level->Experience() >= points && !level->IsReached()) level->SetIsReached(true);
    // 60 of 120 points fill half the bar; the 0 case is split off to avoid dividing by zero.
    if (platform::Image* bar = fill.Get())
        bar->SetFillAmount(points == 0 ? 1.0f : static_cast<float>(level->Experience()) / static_cast<float>(points));
    if (platform::LocalizationParamsManager* text = label.Get()) {
        text->SetParameterValue(kExperienceParameter, std::to_string(level->Experience()), false);
        text->SetParameterValue(kPointsParameter, std::to_string(points));  // relabels with both
    }
    platform::Image* mark = icon.Get();
    if (!mark) return;
    const bool reached = level->IsReached();
    mark->sprite = reached ? reachedSprite : openSprite;
    if (platform::Text* text = iconText.Get())
        text->SetColor(reached ? platform::Color::Black() : platform::Color::White());
    const BattlePassController* controller = Controller();
    const BattlePassEntity* season = controller ? controller->Current() : nullptr;
    const bool premiumSeason = season && season->IsPremium();
    // A reached level with premium rewards keeps its icon while the season isn't premium, unless
    // the controller counts the level as completed.
    const bool nothingLeft = reached && (level->PremiumRewards().empty() || premiumSeason);
    const bool completed = controller && controller->IsLevelCompleted(*level);
    mark->GetGameObject().SetActive(!(nothingLeft || completed));
}

void BattlePassLevelNumberView::InitializeHandler(BattlePassLevelEntity*, BattlePassLevelEntity* next) {
    // With no next level the last number stays on display.
    if (!next) return;
    const std::string number = std::to_string(next->Config().Level);
    if (platform::Text* plain = text.Get()) plain->SetText(number);
    if (platform::LocalizationParamsManager* localized = label.Get())
        localized->SetParameterValue(kLevelParameter, number);
}

// An inactive cell in the track's pool counts as free. A new cell is returned inactive too, so the
// caller must activate it before the next call, or the same cell is handed out again. Null means
// the track has no free cell and no template.
BattlePassRewardView* BattlePassLevelRewardsView::Take(bool premium) {
    std::vector<Pooled>& pool = premium ? premiumPool_ : commonPool_;
    for (Pooled& pooled : pool)
        if (BattlePassRewardView* cell = pooled.cell.Get(); cell && !cell->GetGameObject().ActiveSelf()) return cell;
    BattlePassRewardView* original = (premium ? premiumTemplate : commonTemplate).Get();
    if (!original) return nullptr;
    platform::Transform* under = parent.Get() ? parent.Get() : &GetTransform();
    BattlePassRewardView& made = platform::Instantiate(*original, under);
    made.GetGameObject().SetActive(false);
    if (BattlePassController* controller = Controller()) made.SetController(controller);
    Pooled entry{platform::WeakRef<BattlePassRewardView>(&made), {}};
    // A common cell's change redraws the level (its icon follows what is left to take).
    if (!premium) entry.refreshed = made.Refreshed.Connect([this] { UpdateHandler(); });
    pool.push_back(std::move(entry));
    return &made;
}

void BattlePassLevelRewardsView::InitializeHandler(BattlePassLevelEntity*, BattlePassLevelEntity* next) {
    // Switching the old cells off returns them to Take: going from three common rewards to two
    // reuses two cells and leaves one idle.
    for (BattlePassRewardView* cell : shown_) {
        cell->Initialize(static_cast<BattlePassRewardEntity*>(nullptr));
        cell->GetGameObject().SetActive(false);
    }
    shown_.clear();
    if (!next) return;
    const auto place = [&](const std::vector<BattlePassRewardEntity*>& rewards, bool premium) {
        for (BattlePassRewardEntity* reward : rewards) {
            BattlePassRewardView* cell = Take(premium);
            if (!cell) continue;
            cell->GetGameObject().SetActive(true);
            cell->Initialize(reward);
            // A pooled cell keeps the sibling place of its last use, so each is moved to the end;
            // the order under the parent then follows the order of the place calls.
            cell->GetTransform().SetAsLastSibling();
            shown_.push_back(cell);
        }
    };
    if (premiumFirst) {
        place(next->PremiumRewards(), true);
        place(next->CommonRewards(), false);
    } else {
        place(next->CommonRewards(), false);
        place(next->PremiumRewards(), true);
    }
}

void BattlePassCompletionMarkView::UpdateHandler() {
    if (platform::GameObject* marker = open.Get()) marker->SetActive(false);
    if (platform::GameObject* marker = completed.Get()) marker->SetActive(false);
    const BattlePassController* controller = Controller();
    const BattlePassEntity* season = controller ? controller->Current() : nullptr;
    // Starting from true, a season without levels also counts as all reached.
    bool allReached = true;
    if (season)
        for (const auto& [number, level] : season->Levels())
            if (!level->IsReached()) allReached = false;
    if (platform::GameObject* marker = (allReached ? completed : open).Get()) marker->SetActive(true);
}

}  // namespace game::hud
