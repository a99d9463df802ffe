/*
 * Builds three lists of bonus entries from the view model's rows in a single pass, on the first
 * query for any of them. The queries share built_: once it is set they return the stored lists,
 * until a language change empties them and clears it. Listen attaches and detaches the language
 * handler, with subscribed_ holding what is wanted and listening_ what is in place. The two can
 * differ while no language controller exists, and Build then tries again.
 */
#include "game/monetisation/premium/PremiumAccountViewController.h"

#include <string>

#include "game/monetisation/premium/BonusViewEntity.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "ui/settings/LocalizationController.h"

namespace game {

namespace {

// An empty term gives an empty text without a lookup.
std::string Translate(const std::string& term) {
    return term.empty() ? std::string() : platform::LocalizationManager::GetTranslation(term);
}

// The format with the value in place of argument 0; a malformed format is shown
// as it is, with an error naming its term, rather than failing the whole list.
std::string Fill(const std::string& format, const std::string& value, const std::string& term,
                 const platform::Object* context) {
    try {
        return platform::Format(format, value);
    } catch (const platform::FormatError&) {
        platform::Log::Error(
            "[PremiumAccount] The text of \"" + term + "\" is no valid format: \"" + format + "\"", context);
        return format;
    }
}

} // namespace

void PremiumAccountViewController::Inject() {
    framework::SceneController<PremiumAccountViewModel>::Inject();
    UseLanguage(settings::LocalizationController::Instance());
}

void PremiumAccountViewController::UseLanguage(settings::LocalizationController* language) {
    // Must run while language_ still holds the old controller, or the handler would stay attached
    // to it. The new one is attached only if this controller is subscribed; with null given while
    // subscribed, Listen looks up the instance itself.
    Listen(false);
    language_ = language;
    Listen(subscribed_);
}

void PremiumAccountViewController::Subscribe() {
    framework::SceneController<PremiumAccountViewModel>::Subscribe();
    subscribed_ = true;
    Listen(true);
}

void PremiumAccountViewController::Unsubscribe() {
    // Cleared along with the handler, so that a later query does not attach it again through
    // Build.
    subscribed_ = false;
    Listen(false);
    framework::SceneController<PremiumAccountViewModel>::Unsubscribe();
}

void PremiumAccountViewController::OnDestroy() {
    subscribed_ = false;
    Listen(false);
    framework::SceneController<PremiumAccountViewModel>::OnDestroy();
}

// The language controller may start after this one in the boot scene: until
// it is there, each query looks for it again (a list built before it came is
// built in the language of the start, which it cannot have changed yet).
void PremiumAccountViewController::Listen(bool on) {
    if (on && !language_.Get()) language_ = settings::LocalizationController::Instance();
    settings::LocalizationController* language = language_.Get();
    // Turning on without a controller returns with listening_ still false, which is what makes
    // Build retry. Turning off after the controller has gone passes this line and just clears the
    // flag.
    if (on == listening_ || (on && !language)) return;
    if (language) {
        if (on) language->AddLanguageChanged({this, &PremiumAccountViewController::OnLanguageChanged});
        else language->RemoveLanguageChanged({this, &PremiumAccountViewController::OnLanguageChanged});
    }
    listening_ = on;
}

// The lists are emptied in place, so a reference obtained from a query sees them empty until the
// next query; entries held through their shared pointers live on. icons_ is kept, as the sprites
// are looked up by bonus and not by language.
void PremiumAccountViewController::OnLanguageChanged() {
    all_.clear();
    big_.clear();
    mini_.clear();
    built_ = false;
}

const BonusEntries& PremiumAccountViewController::AllEntries() {
    Build();
    return all_;
}

const BonusEntries& PremiumAccountViewController::BigIconEntries() {
    Build();
    return big_;
}

const BonusEntries& PremiumAccountViewController::MiniIconEntries() {
    Build();
    return mini_;
}

platform::Sprite* PremiumAccountViewController::IconOf(const PremiumConfig& row) {
    // The key is the bonus id, not the icon name, so rows with one BonusId share the icon of the
    // first. A null sprite is stored too and is not looked up again.
    auto found = icons_.find(row.BonusId);
    if (found != icons_.end()) return found->second;
    platform::Sprite* sprite = row.IconBonus.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(row.IconBonus);
    icons_.emplace(row.BonusId, sprite);
    return sprite;
}

void PremiumAccountViewController::Build() {
    // Done before the early return below, so that even a query answered from finished lists can
    // attach to a language controller that came late.
    if (subscribed_ && !listening_) Listen(true);
    // Without a model built_ stays false, so a later query can still build the lists.
    if (built_ || !GetModel()) return;
    built_ = true;
    for (const PremiumConfig& row : GetModel()->Rows()) {
        std::string value = platform::FloatToDisplay(row.Value);
        if (!row.OverrideValueWithUI.empty()) {
            std::string translated;
            // An override without a translation is shown as literal text in place of the number.
            value = platform::LocalizationManager::TryGetTranslation(row.OverrideValueWithUI, translated)
                        ? translated
                        : row.OverrideValueWithUI;
        }
        const std::string shortFormat = Translate(row.KeyLocalize);
        const bool ownLong = !row.OverrideLongKeyLocalize.empty();
        // A row without its own long term uses the short format for both texts; the term passed to
        // Fill follows the same choice, so an error names the one really used.
        const std::string longFormat = ownLong ? Translate(row.OverrideLongKeyLocalize) : shortFormat;
        auto entry = std::make_shared<const BonusViewEntity>(
            row, IconOf(row), Fill(shortFormat, value, row.KeyLocalize, this),
            Fill(longFormat, value, ownLong ? row.OverrideLongKeyLocalize : row.KeyLocalize, this));
        // The lists share one entry object per row. The big and mini lists are subsets of all_ in
        // the same table order, and a row may be in both.
        all_.push_back(entry);
        if (row.ShowInShortBigIcon) big_.push_back(entry);
        if (row.ShowInShortMiniIcon) mini_.push_back(entry);
    }
}

} // namespace game
