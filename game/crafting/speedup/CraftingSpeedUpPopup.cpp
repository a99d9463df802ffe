/*
 * Runs a popup that sells the rest of a craft round. Show copies what the price needs from the
 * blueprint and the workbench and keeps the caller's two functions, so Update can price the time
 * left again in each frame the popup is shown. Confirm and OnSpeedUp are the two ways to finish;
 * both ask Valid before completing. The event subscription lives between OnEnable and OnDisable,
 * with attached_ naming the bus it sits on.
 */
#include "game/crafting/speedup/CraftingSpeedUpPopup.h"

#include <cmath>
#include <limits>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

// One opener serves all popups; it is empty until set, so Confirm tests it before the call.
std::function<void(const std::string&)>& CraftingSpeedUpPopup::ShopOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

std::int32_t CraftingSpeedUpPopup::PriceFor(float craftSeconds, float speedFactor, std::int32_t start,
                                            std::int32_t now) {
    // The negated comparison catches NaN along with 0 and negatives, and keeps the division below
    // from dividing by zero.
    if (!(speedFactor > 0.0f)) {
        platform::Log::Warning("[CraftingSpeedUpPopup] speed factor " + std::to_string(speedFactor) +
                               " is not above 0; it counts as 1");
        speedFactor = 1.0f;
    }
    // Without a clock reading no time has passed; 64 bits keep the difference exact.
    const std::int64_t elapsed =
        now == std::numeric_limits<std::int32_t>::min() ? 0 : static_cast<std::int64_t>(now) - start;
    const double remaining = static_cast<double>(craftSeconds / speedFactor) - static_cast<double>(elapsed);
    // 600 s at factor 2, started at 1000 and read at 1100, leave 300 - 100 = 200 s, which is 3
    // whole minutes and 6 gold. An overdue round gives a negative remainder and still costs 1.
    if (!(remaining >= 60.0)) return 1;
    const double minutes = std::floor(remaining / 60.0);
    const double price = 2.0 * minutes;
    // Converting a double beyond the int32 range is undefined, so the price stops at the largest
    // int32.
    return price >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(price);
}

framework::EventManager* CraftingSpeedUpPopup::Bus() const {
    if (bus) return bus;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

GameManagerCurrencyController* CraftingSpeedUpPopup::Currency() const {
    if (currency) return currency;
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Currency() : nullptr;
}

void CraftingSpeedUpPopup::Attach(framework::EventManager* target) {
    // Repeated calls with the same bus do nothing, so OnEnable and Show can both call this without
    // adding a second subscription.
    if (attached_.Get() == target) return;
    if (attached_) attached_->Unsubscribe<SpeedUpEvent>(this, &CraftingSpeedUpPopup::OnSpeedUp);
    attached_ = target;
    if (attached_) attached_->Subscribe<SpeedUpEvent>(this, &CraftingSpeedUpPopup::OnSpeedUp);
}

void CraftingSpeedUpPopup::OnEnable() {
    if (platform::Button* button = confirmButton.Get()) button->onClick.AddListener({this, &CraftingSpeedUpPopup::Confirm});
    Attach(Bus());
}

void CraftingSpeedUpPopup::OnDisable() {
    if (platform::Button* button = confirmButton.Get())
        button->onClick.RemoveListener({this, &CraftingSpeedUpPopup::Confirm});
    Attach(nullptr);
}

void CraftingSpeedUpPopup::Show(const BlueprintEntity& blueprint, const WorkbenchSaveData& workbench,
                                std::function<void()> callback, std::function<bool()> isValid) {
    craftSeconds_ = blueprint.Config().CraftingTimeDuration;
    workbench_ = workbench;
    callback_ = std::move(callback);
    isValid_ = std::move(isValid);
    if (platform::Text* title = titleText.Get()) {
        std::string text = platform::LocalizationManager::GetTranslation(kTitleTerm);
        // Only the first {0} is replaced; a translation without one is shown as it stands.
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, blueprint.GetNameLocalize());
        title->SetText(text);
    }
    // The bus may have come up after the popup was enabled.
    if (IsActiveAndEnabled()) Attach(Bus());
    // Priced before the root is activated, so the popup does not open with the last offer's price.
    RefreshPrice();
    if (platform::GameObject* shown = root.Get()) shown->SetActive(true);
}

void CraftingSpeedUpPopup::Hide() {
    if (platform::GameObject* shown = root.Get()) shown->SetActive(false);
}

bool CraftingSpeedUpPopup::IsShown() const {
    const platform::GameObject* shown = root.Get();
    return shown && shown->ActiveInHierarchy();
}

std::int32_t CraftingSpeedUpPopup::Price() const {
    const std::int32_t now = clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
    return PriceFor(craftSeconds_, workbench_.WorkbenchSpeedFactor, workbench_.TimeStartCraft, now);
}

void CraftingSpeedUpPopup::RefreshPrice() {
    if (platform::Text* price = priceText.Get())
        price->SetText(platform::LocalizationManager::GetTranslation(kPriceTerm) + " " + std::to_string(Price()));
}

void CraftingSpeedUpPopup::Update() {
    if (IsShown()) RefreshPrice();
}

void CraftingSpeedUpPopup::Confirm() {
    if (Valid()) {
        // Read once at the click, so the amount tested and the amount spent are the same even if a
        // minute runs out in between.
        const std::int32_t price = Price();
        GameManagerCurrencyController* gold = Currency();
        if (!gold || gold->Gold() < price) {
            if (ShopOpener())
                ShopOpener()(kShopCategory);
            else
                platform::Log::Warning("[CraftingSpeedUpPopup] no shop to open at " + std::string(kShopCategory), this);
        } else {
            gold->SpendGold(price, kSpendSource);
            if (callback_) callback_();
        }
    }
    Hide();
}

void CraftingSpeedUpPopup::OnSpeedUp(const SpeedUpEvent&) {
    // callback_ outlives Hide, so without this test an event would complete an offer that is
    // already closed.
    if (!IsShown()) return;
    if (Valid() && callback_) callback_();
    Hide();
}

} // namespace game
