/*
 * Binds the message entries to the names used in the asset's fields and resolves their keys to
 * text. The non-const Entries() is the one table of name and member address; the const overload,
 * Keys() and Apply() all walk it, so an entry absent from it can be neither listed nor changed by
 * the asset. Text is looked up again on each title() or message() call, so keys set by Apply()
 * count from the next read.
 */
#include "game/items/catalogue/LangDatabase.h"

#include <algorithm>

#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

std::string Localized(const std::string& key) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(key, text) ? text : key;
}

}  // namespace

// An empty key gives empty text without a look-up.
std::string InventoryMessage::title() const { return titleKey_.empty() ? std::string() : Localized(titleKey_); }
std::string InventoryMessage::message() const { return messageKey_.empty() ? std::string() : Localized(messageKey_); }

// An empty list leaves the parameters of the previous showing in place.
void InventoryMessage::Show(std::vector<std::string> parameters) {
    if (!parameters.empty()) parameters_ = std::move(parameters);
}

// The base call must come first, because the display is handed lastParameters(): shown with an
// empty list, a notice repeats its previous parameters. The display gets the keys, not translated
// text. Without a world or display the parameters and the time are still recorded.
void InventoryNoticeMessage::Show(std::vector<std::string> parameters) {
    InventoryMessage::Show(std::move(parameters));
    lastShowTime = std::chrono::steady_clock::now();
    if (ItemWorld* world = ItemWorld::Current(); world && world->showNotice)
        world->showNotice({messageKey(), lastParameters(), titleKey(), duration, color});
}

// The pointers lead into this object, so the list must not outlive it. Names and members can
// differ: "dropItem" is deleteConfirmation.
std::vector<std::pair<const char*, InventoryMessage*>> LangDatabase::Entries() {
    return {
        {"itemCannotBeDropped", &itemCannotBeDropped}, {"itemCannotBeStored", &itemCannotBeStored},
        {"itemCannotBeUsed", &itemCannotBeUsed}, {"itemCannotBeUsedRequired", &itemCannotBeUsedRequired},
        {"itemCannotBeSold", &itemCannotBeSold}, {"itemFarAwayPickUp", &itemTooFarAwayToPickUp},
        {"itemCooldownMoreSeconds", &itemCooldown}, {"itemCannotBeUsedLow", &itemStatTooLow},
        {"itemCannotBeUsedHighLow", &itemStatOutOfRange}, {"notAllowType", &typeNotAllowed},
        {"collectionFull", &collectionFull}, {"heavyPickUp", &itemTooHeavy},
        {"cannotBeUsedMiss", &cannotUseMissing}, {"cannotBeUsedHighLow", &cannotUseOutOfRange},
        {"notEnoughGold", &notEnoughGold}, {"craftSucceeded", &craftSucceeded}, {"craftFailed", &craftFailed},
        {"craftCanceled", &craftCanceled}, {"haveNotItemsToCraft", &missingItemsToCraft},
        {"itemCannotBeCrafted", &itemCannotBeCrafted}, {"levelNeeded", &levelNeeded},
        {"dropItem", &deleteConfirmation}, {"unstackDialog", &separate}, {"infiniteEnergy", &infiniteEnergy},
        {"buyFor", &buyFor}, {"pointsAlert", &pointsAlert},
    };
}

std::vector<std::pair<const char*, const InventoryMessage*>> LangDatabase::Entries() const {
    std::vector<std::pair<const char*, const InventoryMessage*>> out;
    // The cast lets both overloads share one table; nothing is written through it, and the
    // pointers go out as const again.
    for (auto [name, entry] : const_cast<LangDatabase*>(this)->Entries()) out.emplace_back(name, entry);
    return out;
}

// A key is compared only with the one pushed just before it. levelNeeded, whose title and message
// keys are equal, therefore gives one key, while a repeat further apart would be listed twice.
std::vector<std::string> LangDatabase::Keys() const {
    std::vector<std::string> keys;
    for (auto [name, entry] : Entries())
        for (const std::string* key : {&entry->titleKey(), &entry->messageKey()})
            if (!key->empty() && (keys.empty() || keys.back() != *key)) keys.push_back(*key);
    return keys;
}

std::vector<std::string> LangDatabase::Apply(const nlohmann::json& fields) {
    std::vector<std::string> unknown;
    if (!fields.is_object()) return unknown;
    auto entries = Entries();
    for (const auto& item : fields.items()) {
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        auto it = std::find_if(entries.begin(), entries.end(), [&name](const auto& e) { return name == e.first; });
        // A known name whose value is not an object is reported like an unknown one, and its entry
        // stays as it was.
        if (it == entries.end() || !value.is_object()) {
            unknown.push_back(name);
            continue;
        }
        InventoryMessage& entry = *it->second;
        // The current keys are the defaults, so fields with only "message" keep the title.
        entry.SetKeys(value.value("title", entry.titleKey()), value.value("message", entry.messageKey()));
        // Plain messages have no duration or colour; those fields are passed over for them without
        // a report.
        if (auto* notice = dynamic_cast<InventoryNoticeMessage*>(&entry)) {
            if (auto d = value.find("duration"); d != value.end() && d->is_number_integer()) {
                const int seconds = d->get<int>();
                // Only the enum's values may be cast. A 3 for craftFailed keeps the old duration
                // and reports "craftFailed.duration".
                if (seconds == 2 || seconds == 4 || seconds == 6 || seconds == 8)
                    notice->duration = static_cast<NoticeDuration>(seconds);
                else
                    unknown.push_back(name + ".duration");
            }
            // Colour is merged by component: {"a": 0.5} changes the alpha alone.
            if (auto c = value.find("color"); c != value.end() && c->is_object())
                notice->color = {c->value("r", notice->color.r), c->value("g", notice->color.g),
                                 c->value("b", notice->color.b), c->value("a", notice->color.a)};
        }
    }
    return unknown;
}

}  // namespace game
