/*
 * Wires the loot window's scene controls to the two collections it owns and lends those to the
 * inventory manager. The constructor creates both, Awake sizes them, passes the controls on and
 * publishes raw pointers, and Start subscribes to the window's show and hide events. OnDestroy
 * withdraws the pointers while the collections still exist. The remaining methods forward to the
 * box or the hack view.
 */
#include "game/loot/LootWindow.h"

#include "game/items/InventoryManager.h"
#include "game/loot/BoxUI.h"
#include "game/loot/HackLootContainerView.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

ItemCollectionBase* LootWindow::HeldCollection() const { return box_.get(); }

LootWindow::LootWindow() : box_(std::make_unique<BoxUI>()), hack_(std::make_unique<HackLootContainerView>()) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs
// their full definitions to delete them.
LootWindow::~LootWindow() = default;

void LootWindow::Awake() {
    box_->ColsCount(columns);
    box_->InitialCollectionSize(0);
    box_->Awake();
    hack_->InitialCollectionSize(0);
    hack_->Awake();
    box_->hackView = hack_.get();
    hack_->hackButton = hackButton;
    hack_->priceText = hackPriceText;
    hack_->hackedObject = hackedObject;
    hack_->lockedObject = lockedObject;
    hack_->Bind(nullptr);
    box_->window = window;
    box_->takeAllButton = takeAllButton;
    box_->extraControls = extraControls;
    box_->putAllButton = putAllButton;
    box_->closeButton = closeButton;
    box_->takeAllTipOverlay = takeAllTipOverlay;
    box_->closeTipOverlay = closeTipOverlay;
    box_->takeAllFullAnimator = takeAllFullAnimator;
    box_->putAllFullAnimator = putAllFullAnimator;
    if (InventoryManager* manager = InventoryManager::Current()) {
        manager->lootWindow = box_.get();
        manager->hackLootWindow = hack_.get();
        // The lambda keeps its own weak reference to the window rather than this component, and
        // reports false once the window is gone.
        manager->isLootWindowVisible = [shown = window]() { return shown && shown->IsVisible(); };
        // Stays false when no manager was there, so OnDestroy leaves alone a manager that this
        // window never reached.
        handedOver_ = true;
    }
}

void LootWindow::Start() {
    if (windows::UIWindow* shown = window.Get()) {
        shown->AddOnShow(windows::UIWindow::Listener(this, &LootWindow::OnShown));
        shown->AddOnHide(windows::UIWindow::Listener(this, &LootWindow::OnHidden));
    }
}

void LootWindow::OnEnable() { hack_->Enable(); }
void LootWindow::OnDisable() { hack_->Disable(); }

void LootWindow::OnDestroy() {
    if (InventoryManager* manager = InventoryManager::Current(); manager && handedOver_) {
        // Cleared only if still pointing at this window's collection, so another window's
        // registration is kept.
        if (manager->lootWindow == box_.get()) manager->lootWindow = nullptr;
        if (manager->hackLootWindow == hack_.get()) manager->hackLootWindow = nullptr;
        manager->isLootWindowVisible = nullptr;
    }

    handedOver_ = false;
}

void LootWindow::OnShown() { box_->OnWindowShown(); }
void LootWindow::OnHidden() { box_->OnWindowHidden(); }
void LootWindow::TakeAll() { box_->TakeAll(); }
void LootWindow::PutAll() { box_->PutAll(); }
void LootWindow::SortAll() { box_->SortAll(); }

}  // namespace game::inventory
