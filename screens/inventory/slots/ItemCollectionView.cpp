/*
 * Shows an item collection on screen by swapping its slots for links that each pair a plain data
 * slot with a pooled slot view. Start finds the collection and Bind installs the links, plus a
 * factory the collection can call for further slots; Unbind puts plain slots back. A link's
 * destructor passes its view to ReturnView, which refills the pool that TakeView draws from. Link
 * and owner meet through weak references, so either may go first.
 */
#include "screens/inventory/slots/ItemCollectionView.h"

#include "game/items/collections/ICollectionHolder.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/inventory/LayoutGroupUI.h"

namespace game::inventory {
namespace {

// The collection's slot while a view shows it: it keeps the slot's state itself
// and mirrors it into the view, so the slot stays sound when the view goes first.
class SlotViewLink : public ICollectionItem {
public:
    // A null view is allowed, as TakeView gives none without a template; the link then acts as a
    // plain data slot whose trigger, repaint and select calls do nothing.
    SlotViewLink(ItemCollectionView& owner, ItemCollectionSlotUI* view) : owner_(&owner), view_(view) {}
    ~SlotViewLink() override {
        if (ItemCollectionView* owner = owner_.Get()) owner->ReturnView(view_.Get());
    }

    ItemCollectionSlotUI* View() const { return view_.Get(); }

    InventoryItemBase* item() const override { return data_.item(); }
    void item(InventoryItemBase* value) override {
        data_.item(value);
        if (ItemCollectionSlotUI* view = view_.Get()) view->item(value);
    }
    ItemCollectionBase* itemCollection() const override { return data_.itemCollection(); }
    void itemCollection(ItemCollectionBase* value) override {
        data_.itemCollection(value);
        if (ItemCollectionSlotUI* view = view_.Get()) view->itemCollection(value);
    }
    std::uint32_t index() const override { return data_.index(); }
    void index(std::uint32_t value) override {
        data_.index(value);
        if (ItemCollectionSlotUI* view = view_.Get()) view->index(value);
    }
    void TriggerContextMenu() override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->TriggerContextMenu();
    }
    void TriggerUnstack(ItemCollectionBase* toCollection, std::int32_t toIndex) override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->TriggerUnstack(toCollection, toIndex);
    }
    void TriggerDrop(bool useRaycast) override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->TriggerDrop(useRaycast);
    }
    void TriggerUse() override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->TriggerUse();
    }
    void Repaint() override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->Repaint();
    }
    void Select() override {
        if (ItemCollectionSlotUI* view = view_.Get()) view->Select();
    }

private:
    platform::WeakRef<ItemCollectionView> owner_;
    platform::WeakRef<ItemCollectionSlotUI> view_;
    ItemCollectionSlotData data_;
};

}  // namespace

ItemCollectionView::ItemCollectionView() = default;
ItemCollectionView::~ItemCollectionView() = default;

void ItemCollectionView::Start() {
    if (collection_) return;
    ItemCollectionBase* found = nullptr;
    // A live holder takes precedence, and its failure is final: when it carries no collection,
    // collectionName is not tried.
    if (platform::Behaviour* owner = holder.Get()) {
        const auto* carrier = dynamic_cast<const ICollectionHolder*>(owner);
        found = carrier ? carrier->HeldCollection() : nullptr;
        if (!found) {
            platform::Log::Warning("[ItemCollectionView] Its holder " + owner->GetGameObject().Name() +
                                       " carries no collection",
                                   this);
            return;
        }
    } else {
        found = ItemCollectionBase::FindByName(collectionName);
    }
    if (!found) {
        platform::Log::Warning("[ItemCollectionView] No collection named " + collectionName, this);
        return;
    }
    Bind(*found);
}

ItemCollectionSlotUI* ItemCollectionView::TakeView() {
    if (!pool_) {
        ItemCollectionSlotUI* source = slotTemplate.Get();
        if (!source) return nullptr;
        pool_ = std::make_unique<general::ComponentPool<ItemCollectionSlotUI>>(*source, 0);
    }
    ItemCollectionSlotUI* view = pool_->Get();
    if (!view) return nullptr;
    if (platform::RectTransform* parent = container.Get()) view->GetTransform().SetParent(&parent->GetTransform(), false);
    // A reused view may still have its earlier place among the siblings; moving it last makes the
    // sibling order follow the order of taking.
    view->GetTransform().SetAsLastSibling();
    return view;
}

void ItemCollectionView::ReturnView(ItemCollectionSlotUI* view) {
    if (!view || !pool_) return;
    // Each call leaves item or collection null, so neither setter writes to the item, which may
    // already belong to another slot.
    view->itemCollection(nullptr);
    view->item(nullptr);
    pool_->Destroy(view);
}

void ItemCollectionView::Bind(ItemCollectionBase& collection) {
    Unbind();
    collection_ = &collection;
    if (canDropItems) collection.canDropItems = true;
    // The slot grid of the container sets the collection's columns and is
    // marked dirty when its slots change.
    if (platform::RectTransform* rect = container.Get())
        if (auto* grid = rect->GetGameObject().GetComponent<LayoutGroupUI>()) collection.LayoutGroup(grid);
    // The factory stored in the collection may outlive this object, so it captures a weak
    // reference and falls back to plain slots once the object is gone.
    platform::WeakRef<ItemCollectionView> self(this);
    collection.slotTemplate = [self]() -> std::unique_ptr<ICollectionItem> {
        ItemCollectionView* owner = self.Get();
        if (!owner) return std::make_unique<ItemCollectionSlotData>();
        return std::make_unique<SlotViewLink>(*owner, owner->TakeView());
    };
    // Slots are filled in rising index order, and as each taken view becomes the last sibling, the
    // view of slot 0 comes before that of slot 1 in the container.
    for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i) {
        collection.ReplaceSlot(i, std::make_unique<SlotViewLink>(*this, TakeView()));
        collection.Item(i).Repaint();
    }
}

void ItemCollectionView::Unbind() {
    ItemCollectionBase* collection = collection_.Get();
    collection_ = nullptr;
    if (!collection) return;
    collection->slotTemplate = nullptr;
    // The grid is taken away only if it is this container's own; one set since by something else
    // stays.
    if (platform::RectTransform* rect = container.Get();
        rect && collection->LayoutGroup() == rect->GetGameObject().GetComponent<LayoutGroupUI>())
        collection->LayoutGroup(nullptr);
    // Slots that are not links keep their objects. Replacing a link destroys it, and that hands
    // its view to ReturnView.
    for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i)
        if (dynamic_cast<SlotViewLink*>(&collection->Item(i))) collection->ReplaceSlot(i, std::make_unique<ItemCollectionSlotData>());
}

ItemCollectionSlotUI* ItemCollectionView::ViewOf(std::uint32_t index) const {
    ItemCollectionBase* collection = collection_.Get();
    // Valid indices end at size minus 1, so index 20 in a collection of 20 gives null; so does a
    // slot that is not a link or whose view is gone.
    if (!collection || index >= collection->CollectionSize()) return nullptr;
    auto* link = dynamic_cast<SlotViewLink*>(&collection->Item(index));
    return link ? link->View() : nullptr;
}

void ItemCollectionView::OnDestroy() {
    // The views go with this object's scene: the collection only gets its plain slots back.
    pool_.reset();
    // Runs after the pool is dropped, so a link destroyed here finds no pool in ReturnView and its
    // view is left alone.
    Unbind();
}

void ItemCollectionView::SortCollection() {
    if (ItemCollectionBase* collection = Collection()) collection->SortCollection();
}

}  // namespace game::inventory
