/*
 * Runs the opening of one store pack from the first display to the cleared window. Open stores the
 * pack id, prepares layout and model, then OpenPack takes a unit from the saved count and starts
 * the Reveal routine, which fills the slots after a delay. The later steps all work from packId_,
 * special_ and model_, so Open must set them first. Close undoes the display and leaves the saved
 * count as it is.
 */
#include "game/monetisation/store/legacy/StoreWindow.h"

#include "game/core/NamedEventRegistry.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/store/legacy/LegacyItemView.h"
#include "game/monetisation/store/legacy/LegacyStoreManager.h"
#include "game/monetisation/store/legacy/PackSkin.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace game::legacystore {
namespace {

// White with zero alpha: an image is hidden by its colour while its object stays active, and
// painting it white shows it again.
constexpr platform::Color kClear{1, 1, 1, 0};

void SetActive(const platform::WeakRef<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Null without a catalogue or a matching pack. Callers cope with that: the title falls back to the
// raw id, and the reveal leaves the slots unfilled but still plays its sound.
LegacyStorePack* StoreWindow::CurrentPack() const {
    PriceCatalog* catalog = PriceCatalog::Instance();
    return catalog ? catalog->FindPack(packId_) : nullptr;
}

void StoreWindow::Open(const std::string& packId) {
    packId_ = packId;
    special_ = packId == kSpecialPack;
    SetActive(specialLayout, special_);
    SetActive(normalLayout, !special_);
    SetActive(firstAlternativeText, !special_);
    SetActive(secondAlternativeText, special_);
    if (platform::ScrollRect* scroll = scrollView.Get()) scroll->SetNormalizedPosition({0, 1});
    RefreshTitle();
    SetActive(windowRoot, true);
    GetGameObject().SetActive(true);
    if (platform::GameObject* pack = packObject.Get()) {
        pack->SetActive(true);
        if (auto* image = pack->GetComponent<platform::Image>()) image->SetColor(platform::Color::White());
    }
    // The model of the previous pack is forgotten first, so a pack that neither model lists opens
    // without a skin. If both list it, the second one wins.
    model_ = {};
    for (const platform::WeakRef<PackSkin>* candidate : {&firstModel, &secondModel})
        if (PackSkin* skin = candidate->Get(); skin && skin->Lists(packId)) model_ = *candidate;
    OpenPack();
}

void StoreWindow::OpenMessage(const platform::MessageArg& packId) {
    // An argument of any other type is only logged, and the window stays as it was.
    if (const auto* id = std::get_if<std::string>(&packId))
        Open(*id);
    else
        platform::Log::Error("[StoreWindow] Open needs the pack id as its argument", this);
}

void StoreWindow::OpenPack() {
    const std::string key = CountKey(packId_);
    // Only a count of at least 1 is lowered, so the saved number cannot be pushed below zero here.
    // The title is refreshed afterwards to show what is left: 3 unopened packs become "name - 2",
    // and the last one leaves the bare name without a badge.
    if (const std::int32_t unopened = PrefsStore::GetInt(key); unopened >= 1) PrefsStore::SetInt(key, unopened - 1);
    RefreshTitle();
    if (PackSkin* skin = model_.Get()) {
        skin->GetGameObject().SetActive(true);
        skin->SetPack(packId_);
        if (auto* animator = skin->GetGameObject().GetComponent<platform::Animator>()) animator->Play("Open");
    }
    StartRoutine(Reveal());
}

platform::Routine StoreWindow::Reveal() {
    // The special pack has a single image of its own, so it skips the slot filling.
    co_await platform::WaitSeconds(revealDelay);
    if (special_)
        ShowSpecialItem();
    else
        RevealItems();
}

void StoreWindow::RevealItems() {
    for (const auto& item : itemImages)
        if (platform::Image* image = item.Get()) image->SetColor(platform::Color::White());
    if (LegacyStorePack* pack = CurrentPack()) {
        LegacySlots slots;
        // Unset views are left out, so the slots passed on are packed together and their positions
        // can differ from those in itemSlots.
        for (const auto& slot : itemSlots)
            if (LegacyItemView* view = slot.Get()) slots.push_back(view);
        LegacyStoreManager::FillSlots(*pack, slots, frameSprites);
        // The flag is cleared through a pointer to the catalogue's own pack, so the change
        // outlasts this window. It comes after FillSlots, which gets the items with their flags
        // still as they were.
        for (LegacyPackItem& item : pack->Pack) item.InBox = false;
    }
    if (platform::AudioSource* sound = openingSound.Get()) sound->Play();
}

void StoreWindow::ShowSpecialItem() {
    if (platform::Image* image = specialItemImage.Get()) image->SetColor(platform::Color::White());
    if (platform::AudioSource* sound = openingSound.Get()) sound->Play();
}

void StoreWindow::RefreshTitle() {
    const LegacyStorePack* pack = CurrentPack();
    const std::string name = pack ? pack->LocalizedName() : packId_;
    const std::int32_t unopened = PrefsStore::GetInt(CountKey(packId_));
    SetActive(countBadge, unopened != 0);
    if (platform::Text* text = title.Get()) text->SetText(unopened != 0 ? name + " - " + std::to_string(unopened) : name);
    // The pack id is part of the event name, so only listeners for this pack's button are told. It
    // is raised on every refresh, also when the count has not changed.
    NamedEventRegistry::TriggerEvent(kOpenButtonEventPrefix + packId_);
}

void StoreWindow::Close() {
    // A reveal still waiting out its delay is stopped first, or it would paint and fill the slots
    // again after they are emptied.
    StopAllRoutines();
    for (const auto& slot : itemSlots)
        if (LegacyItemView* view = slot.Get()) view->GetGameObject().SetActive(true);
    // Frames return to the first sprite, or to none when the sprite list is empty.
    for (const auto& frame : itemFrames)
        if (platform::Image* image = frame.Get()) image->sprite = frameSprites.empty() ? nullptr : frameSprites[0];
    for (const auto& item : itemImages)
        if (platform::Image* image = item.Get()) image->SetColor(kClear);
    for (const auto& count : countTexts)
        if (platform::Text* text = count.Get()) text->SetText("");
    if (platform::Image* image = specialItemImage.Get()) image->SetColor(kClear);
    SetActive(packObject, false);
    for (const platform::WeakRef<PackSkin>* model : {&firstModel, &secondModel})
        if (PackSkin* skin = model->Get()) skin->GetGameObject().SetActive(false);
    SetActive(windowRoot, false);
    GetGameObject().SetActive(false);
}

void StoreWindow::OnDisable() {
    // Close hides this object too; the second pass finds everything hidden already.
    if (!closing_) {
        // The flag is up while Close runs, so hiding this object from there cannot start yet
        // another Close.
        closing_ = true;
        Close();
        closing_ = false;
    }
}

}  // namespace game::legacystore
