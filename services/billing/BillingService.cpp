/*
 * Sells through one current behaviour, behaviour_, a plain pointer to the main or the fallback
 * behaviour, both owned by the service. Inject chooses and fills them, Initialize connects the
 * main one or, where allowed, the fallback, and a reported connect starts a search for paid orders
 * not yet delivered. Those wait in undelivered_ until TakeUndelivered moves them to
 * awaitingConfirm_, where ConfirmPurchase finds them once the grant is saved. Coroutines that use
 * members after an await copy the shared living_ flag first and check it on resuming, because the
 * service may be destroyed meanwhile.
 */
#include "services/billing/BillingService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/billing/BillingBehaviours.h"
#include "services/billing/BillingServiceSettings.h"
#include "services/billing/UnavailableBillingBehaviour.h"
#include "services/billing/store/EngineBillingBehaviour.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

std::string Tagged(std::string_view text) { return std::string(BillingService::kTag) + std::string(text); }

// The id the behaviour is named by, else its class.
std::string DisplayName(const BillingBehaviourBase& behaviour) {
    if (!behaviour.BehaviourId().empty()) return std::string(behaviour.BehaviourId());
    return std::string(behaviour.GetTypeInfo().shortName);
}

std::string ClassName(const BillingBehaviourBase& behaviour) { return std::string(behaviour.GetTypeInfo().shortName); }

// No text, empty text and text of nothing but white space all count as blank; all_of is true for
// an empty range. The character is taken as unsigned because isspace is undefined for negative
// values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

float ToFloat(const platform::Decimal& value) { return static_cast<float>(value.ToDouble()); }

// The behaviour's connect, or a failure once `timeout` has passed first. The
// connect is not cancelled: a late answer still updates the behaviour.
platform::Task<ValueResult<bool>> ConnectWithin(BillingBehaviourBase& behaviour, std::chrono::milliseconds timeout) {
    platform::Task<ValueResult<bool>> connect = behaviour.Connect();
    // A timeout of zero or less waits without limit, and a connect that has already finished needs
    // no timer.
    if (timeout.count() <= 0 || connect.IsCompleted()) co_return co_await connect;

    using State = platform::detail::TaskState<ValueResult<bool>>;
    // The connect and the timer race to complete this source; the first answer wins and the later
    // TrySet call changes nothing.
    platform::TaskCompletionSource<ValueResult<bool>> first;
    // Weak, so that a connect that never ends does not keep itself alive.
    std::weak_ptr<State> connectState = connect.SharedState();
    connect.SharedState()->OnCompleted([first, connectState]() mutable {
        auto state = connectState.lock();
        if (!state) return;
        // Result throws when the connect ended with an exception, which is passed on to the
        // coroutine awaiting the source instead of escaping from this callback.
        try {
            first.TrySetResult(platform::Task<ValueResult<bool>>(state).Result());
        } catch (...) {
            first.TrySetException(std::current_exception());
        }
    });
    platform::CancellationTokenSource stopTimer;
    // The cap keeps the value within int: 3,000,000,000 ms would not fit, so the timer is given
    // 1,000,000,000, about eleven and a half days.
    const auto milliseconds = static_cast<int>(std::min<long long>(timeout.count(), 1'000'000'000LL));
    platform::Task<void> timer = platform::Delay(milliseconds, stopTimer.Token());
    std::weak_ptr<platform::detail::TaskState<void>> timerState = timer.SharedState();
    timer.SharedState()->OnCompleted([first, timerState, timeout]() mutable {
        auto state = timerState.lock();
        // A timer that was stopped has completed too, but that is no timeout.
        if (!state || state->IsCanceled()) return;
        first.TrySetResult(Result::Failed.With(
            platform::Format("Connect timed out after {0} ms", static_cast<long long>(timeout.count())), false));
    });
    connect = {};  // the continuation above holds what it needs
    ValueResult<bool> result = co_await first.GetTask();
    // Once the connect has answered, the timer need not run out its remaining time.
    stopTimer.Cancel();
    co_return result;
}

} // namespace

// Counts one purchase as running from its start to End, or to the end of its
// frame when it is dropped unfinished; nothing is touched once the service is gone.
class BillingService::RunningPurchase {
public:
    // Counting up can raise the change event inside this constructor, and a listener may destroy
    // the service there; PurchaseWithPayload therefore checks the living flag right after creating
    // the object.
    explicit RunningPurchase(BillingService& service) : service_(&service), alive_(service.living_) {
        service_->ChangeRunningPurchases(1);
    }
    // A copy would count the same purchase down a second time.
    RunningPurchase(const RunningPurchase&) = delete;
    RunningPurchase& operator=(const RunningPurchase&) = delete;
    ~RunningPurchase() { End(); }
    void End() {
        if (service_ && alive_->load()) service_->ChangeRunningPurchases(-1);
        // Makes End work once: after the explicit call in PurchaseWithPayload the destructor finds
        // no service and leaves the count alone.
        service_ = nullptr;
    }

private:
    BillingService* service_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

// IsProcessPurchase is read before and after the count moves, and the event is raised only when
// its answer differs. The count stops at zero: a delta of -1 at 0 leaves 0.
void BillingService::ChangeRunningPurchases(int delta) {
    const bool before = IsProcessPurchase();
    purchasesRunning_ = std::max(0, purchasesRunning_ + delta);
    if (IsProcessPurchase() != before) onChangeProcessPurchase_.Invoke(IsProcessPurchase());
}

BillingService::BillingService()
    : connectTimeout_(std::chrono::seconds(BillingServiceSettings::kDefaultConnectTimeoutSeconds)),
      fallbackAllowed_(kBillingDevelopmentBehaviours) {}

// Suspended coroutines share this flag and outlive the service; on resuming they read false and
// leave without touching its members.
BillingService::~BillingService() { living_->store(false); }

// The event is the one of the behaviour current at the time of the call. A listener added through
// it stays with that behaviour when behaviour_ moves to another. Without a behaviour the service's
// own event is returned, so the reference is valid before Inject too.
platform::Event<const std::string&>& BillingService::OnProductPurchased() {
    return behaviour_ ? behaviour_->OnProductPurchased() : noProductPurchased_;
}

platform::Event<const std::string&, const std::string&>& BillingService::OnPurchaseMessage() {
    return behaviour_ ? behaviour_->OnPurchaseMessage() : noPurchaseMessage_;
}

platform::Event<bool>& BillingService::OnInitializedChanged() {
    return behaviour_ ? behaviour_->OnPurchaseInProgressChanged() : noInitializedChanged_;
}

platform::Event<const InAppEntityPtr&>& BillingService::OnProductUpdated() {
    return behaviour_ ? behaviour_->OnProductUpdated() : noProductUpdated_;
}

void BillingService::SetBehaviours(std::unique_ptr<BillingBehaviourBase> main,
                                   std::unique_ptr<BillingBehaviourBase> fallback) {
    main_ = std::move(main);
    fallback_ = std::move(fallback);
    // The old target may just have been destroyed by the assignments above; Inject or Initialize
    // points it at the new main behaviour.
    behaviour_ = nullptr;
    // From here on Inject keeps the given behaviours and does not make any from the configured
    // ids, even when one given here is null.
    behavioursSet_ = true;
}

void BillingService::Inject(ServicesManager& servicesManager) {
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    const ServiceSettings* entry = collection ? collection->Find<BillingService>() : nullptr;
    const auto* config = entry ? entry->GetBehaviour<BillingServiceSettings>() : nullptr;
    if (!behavioursSet_ && config) {
        main_ = MakeBillingBehaviour(config->MainBehaviour);
        fallback_ = MakeBillingBehaviour(config->FallbackBehaviour);
        // An empty id means that none was configured and passes silently; only an id that yields
        // no behaviour is worth a warning.
        if (!main_ && !config->MainBehaviour.empty())
            platform::Log::Warning(Tagged(" Behaviour '" + config->MainBehaviour + "' is not part of this build."));
        if (!fallback_ && !config->FallbackBehaviour.empty())
            platform::Log::Warning(Tagged(" Fallback behaviour '" + config->FallbackBehaviour +
                                          "' is not part of this build."));
    }
    // An override of the timeout wins over the configured seconds.
    if (config && !connectTimeoutOverride_) connectTimeout_ = std::chrono::seconds(config->ConnectTimeoutSeconds);
    // Guarantees a main behaviour from here on, so the code below and Initialize need no branch
    // for a missing store.
    if (!main_) {
        platform::Log::Warning(Tagged(" No store behaviour can serve; every purchase is refused."));
        main_ = std::make_unique<UnavailableBillingBehaviour>();
    }

    // The service's own settings are used only when they are present, not marked as default and
    // list at least one product. Otherwise the settings entry decides, and without one the product
    // table starts empty.
    const BillingSettings* settings = settings_ ? &*settings_ : nullptr;
    if (!settings || settings->isDefault || settings->GetDescriptions().empty())
        settings = entry ? entry->GetBehaviour<BillingSettings>() : nullptr;
    const std::vector<ProductDescription> descriptions =
        settings ? settings->GetDescriptions() : std::vector<ProductDescription>();

    // Loaded before a connect can start CollectUnconfirmed, which uses these ids to tell an order
    // to confirm from one to hand out.
    delivered_.Load();
    main_->Inject(&servicesManager);
    main_->SetDescriptions(descriptions);
    // Set before any connect, so that products, configured prices and events are already available
    // while the store is still unreachable.
    behaviour_ = main_.get();
    if (fallback_) {
        fallback_->Inject(&servicesManager);
        // The fallback gets the same descriptions, so a switch to it keeps the same product ids.
        fallback_->SetDescriptions(descriptions);
    }
}

platform::Task<bool> BillingService::Initialize() {
    SetState(ServiceState::Initialization);
    auto alive = living_;
    bool connected = co_await Initialize(main_.get());
    if (!alive->load()) co_return false;
    // The main behaviour stays current after a failed connect as well, which lets a later purchase
    // try it again through EnsureConnected.
    behaviour_ = main_.get();
    if (!connected && fallback_ && fallbackAllowed_) {
        const bool fallbackConnected = co_await Initialize(fallback_.get());
        if (!alive->load()) co_return false;
        if (fallbackConnected) {
            behaviour_ = fallback_.get();
            connected = true;
        }
    }
    if (!connected) {
        if (behaviour_)
            platform::Log::Warning(Tagged(" No behaviour connected; purchases are refused until " +
                                          ClassName(*behaviour_) + " connects (market " + behaviour_->Market() + ")."));
        // Not final: a purchase that manages to connect later calls ReportConnected, which sets
        // Success.
        SetState(ServiceState::Failed);
        co_return false;
    }
    ReportConnected();
    co_return true;
}

// Requires behaviour_ to be the connected behaviour. Listeners of the connected event run before
// the state is set to Success. The collection of unconfirmed orders is started without waiting, so
// a slow store does not hold up the caller.
void BillingService::ReportConnected() {
    platform::Log::Info(Tagged(" Behaviour " + ClassName(*behaviour_) + " connected with marker: " + behaviour_->Market()));
    onConnected_.Invoke();
    SetState(ServiceState::Success);
    platform::FireAndForget(CollectUnconfirmed(), "BillingService");
}

platform::Task<void> BillingService::CollectUnconfirmed() {
    // Remembered to notice a switch during the await: orders read from one behaviour must not be
    // handled as those of another.
    BillingBehaviourBase* behaviour = behaviour_;
    if (!behaviour) co_return;
    auto alive = living_;
    // Taken before the fetch, so that an order delivered during it is not mistaken for one the
    // store has let go. With A and B recorded, C added while waiting and only B reported, Forget
    // receives A, B as known and B as pending; C is in neither list.
    const std::vector<std::string> known = delivered_.Ids();
    const ValueResult<std::vector<PurchaseData>> found = co_await behaviour->FetchUnconfirmed();
    if (!alive->load() || behaviour_ != behaviour) co_return;
    if (found.IsFailed()) {
        platform::Log::Warning(Tagged(" The store's unconfirmed orders cannot be read: " + found.Error));
        co_return;
    }
    std::vector<std::string> pendingIds;
    bool added = false;
    for (const PurchaseData& record : found.Data) {
        const std::string& id = record.transactionId;
        pendingIds.push_back(id);
        if (delivered_.Contains(id)) {
            // Granted and saved in an earlier run that ended before its confirm.
            platform::Log::Info(Tagged(" Order " + id + " of " + record.ProductId() + " was delivered; confirming it"));
            behaviour->ConfirmPurchase(record);
            continue;
        }
        // Collections can overlap or repeat, for instance after a connect and again after a
        // restore, and each may report the same order. One already waiting for its grant or its
        // confirm is skipped, so it is not handed out twice.
        const auto held = [&id](const PurchaseData& other) { return other.transactionId == id; };
        if (std::any_of(undelivered_.begin(), undelivered_.end(), held) ||
            std::any_of(awaitingConfirm_.begin(), awaitingConfirm_.end(), held))
            continue;
        platform::Log::Info(Tagged(" Order " + id + " of " + record.ProductId() + " was paid and not delivered"));
        undelivered_.push_back(record);
        added = true;
    }
    delivered_.Forget(known, pendingIds);
    // Raised once after the loop, so a listener that calls TakeUndelivered gets the whole batch.
    if (added) onUndelivered_.Invoke();
}

// Belongs between saving the grant and ConfirmPurchase. If the run ends before the confirm, the
// next collection finds the id here and confirms the order without granting it again.
void BillingService::MarkDelivered(const std::string& orderId) { delivered_.Add(orderId); }

Result BillingService::ConfirmPurchase(const std::string& orderId) {
    // An empty id, or one that is not waiting, counts as success because there is nothing to
    // confirm; a second call for the same order therefore does not reach the store.
    if (orderId.empty()) return Result(true, "");
    auto it = std::find_if(awaitingConfirm_.begin(), awaitingConfirm_.end(),
                           [&orderId](const PurchaseData& record) { return record.transactionId == orderId; });
    if (it == awaitingConfirm_.end()) return Result(true, "");
    // A copy, since erasing destroys the element. The record leaves the list whatever the store
    // answers, so a confirm that fails is not repeated from here but by a later collection, if the
    // store still reports the order.
    const PurchaseData record = *it;
    awaitingConfirm_.erase(it);
    if (!behaviour_) return Result::Failed.WithError("Billing not found");
    return behaviour_->ConfirmPurchase(record);
}

// Empties the list in one step, so a second call returns only orders found since. The moved orders
// stay known in awaitingConfirm_, where the duplicate check of CollectUnconfirmed and
// ConfirmPurchase look for them.
std::vector<PurchaseData> BillingService::TakeUndelivered() {
    std::vector<PurchaseData> taken = std::exchange(undelivered_, {});
    awaitingConfirm_.insert(awaitingConfirm_.end(), taken.begin(), taken.end());
    return taken;
}

// Starts the behaviour and then connects it within the timeout, logging which step failed. It
// leaves behaviour_ and the service state alone; the caller decides on those.
platform::Task<bool> BillingService::Initialize(BillingBehaviourBase* behaviour) {
    if (!behaviour) {
        platform::Log::Error(Tagged(" behaviour: is null"));
        co_return false;
    }
    auto alive = living_;
    const std::string name = DisplayName(*behaviour);
    platform::Log::Info(Tagged(" " + name + " Initialize"));
    const bool initialized = co_await behaviour->Initialize();
    if (!alive->load()) co_return false;
    if (!initialized) {
        platform::Log::Warning(platform::Format("{0} {1} {2}: {3}", kTag, name, "isInitialized", "False"));
        co_return false;
    }
    const ValueResult<bool> connect = co_await ConnectWithin(*behaviour, connectTimeout_);
    if (!alive->load()) co_return false;
    // A failed result brings an error text, such as the timeout's; a successful one holding false,
    // handled below, means the attempt ended without a usable store.
    if (connect.IsFailed()) {
        platform::Log::Warning(Tagged(" " + name + " " + connect.Error));
        co_return false;
    }
    if (!connect.Data) {
        platform::Log::Warning(platform::Format("{0} {1} {2}: {3}", kTag, name, "isConnected", "False"));
        co_return false;
    }
    platform::Log::Info(Tagged(" " + name + " Success"));
    co_return true;
}

bool BillingService::IsConnected() const { return behaviour_ && behaviour_->IsConnected(); }

bool BillingService::IsInitialized() const { return behaviour_ && behaviour_->IsPurchaseInProgress(); }

bool BillingService::HasProduct(const std::string& id) const { return behaviour_ && behaviour_->HasProduct(id); }

InAppEntityPtr BillingService::GetProduct(const std::string& productId) const {
    return behaviour_ ? behaviour_->GetProduct(productId) : nullptr;
}

// Goes through the virtual TryGetProduct, so a behaviour that overrides it decides the answer,
// while GetProduct reads the table directly.
InAppEntityPtr BillingService::FindProduct(const std::string& productId) const {
    InAppEntityPtr entity;
    if (behaviour_) behaviour_->TryGetProduct(productId, entity);
    return entity;
}

std::vector<InAppEntityPtr> BillingService::Products() const {
    return behaviour_ ? behaviour_->Products() : std::vector<InAppEntityPtr>();
}

std::optional<SubscriptionEntity> BillingService::GetSubscription(const std::string& productId) const {
    SubscriptionEntity subscription;
    if (behaviour_ && behaviour_->TryGetSubscription(productId, subscription)) return subscription;
    return std::nullopt;
}

bool BillingService::IsTypeSupported(InAppType type) const { return behaviour_ && behaviour_->IsTypeSupported(type); }

// Prefers the entry that came with the purchase and looks the id up only when that is null. An
// unknown product gives 0 and an empty currency.
std::pair<float, std::string> BillingService::PriceOf(const std::string& productId, const InAppEntityPtr& entry) const {
    InAppEntityPtr source = entry ? entry : FindProduct(productId);
    if (!source) return {0.0f, std::string()};
    return {ToFloat(source->Price), source->CurrencyCode};
}

platform::Task<bool> BillingService::EnsureConnected(BillingBehaviourBase& behaviour) {
    if (behaviour.IsConnected()) co_return true;
    auto alive = living_;
    const ValueResult<bool> connect = co_await ConnectWithin(behaviour, connectTimeout_);
    if (!alive->load()) co_return false;
    // The behaviour's own flag must agree with the answer before a purchase may go on.
    if (connect.IsFailed() || !connect.Data || !behaviour.IsConnected()) co_return false;
    // Reported only if this behaviour is still the current one, since ReportConnected describes
    // behaviour_.
    if (behaviour_ == &behaviour) ReportConnected();
    co_return true;
}

platform::Task<ValueResult<PurchaseData>> BillingService::Purchase(std::string productId) {
    // Nothing of this object is touched after the await.
    BillingPurchaseResult result = co_await PurchaseWithPayload(std::move(productId), std::nullopt);
    co_return result.First();
}

// Connects if needed, buys, then raises the completed event and the status event in that order.
// Listeners run inside this coroutine and may destroy the service, hence the check of the living
// flag after each step that can call them.
platform::Task<BillingPurchaseResult> BillingService::PurchaseWithPayload(std::string productId,
                                                                          std::optional<std::string> payload) {
    platform::Log::Info(Tagged(" Purchase " + productId + (payload ? " payload " + *payload : std::string())));
    auto alive = living_;
    BillingBehaviourBase* behaviour = behaviour_;
    BillingPurchaseResult result;
    RunningPurchase running(*this);
    if (!alive->load()) co_return result;
    if (behaviour && co_await EnsureConnected(*behaviour)) {
        if (!alive->load()) co_return result;
        result = co_await behaviour->AsyncPurchase(productId, payload);
        if (!alive->load()) co_return result;
    } else {
        if (!alive->load()) co_return result;
        // Refused before the store saw it; the player hears why like any failure.
        if (behaviour) behaviour->OnPurchaseMessage().Invoke(productId, std::string(kStoreUnavailable));
        // The refusal has the same shape as a store's answer, with product and payload filled in,
        // so the code below treats both alike.
        result = Result::Failed.With(
            std::string(kStoreUnavailable),
            PurchaseData(InAppData(FindProduct(productId)), std::string(), std::string(), std::string(), payload),
            payload);
    }
    // Counted down before the result events, so their listeners no longer find this purchase among
    // the running ones.
    running.End();
    if (!alive->load()) co_return result;

    // Recorded before the completed event, so a listener that grants at once can already call
    // ConfirmPurchase for this order.
    if (result.IsSuccess && result.Data.pending) awaitingConfirm_.push_back(result.Data);
    float price = 0;
    if (!result.IsSuccess && result.Error == EngineBillingBehaviour::kReceiptNotValid) {
        // Paid, perhaps, but not by the store that signs for it: reported, never granted.
        auto [entryPrice, currency] = PriceOf(productId, result.Data.inAppData.entity);
        onPurchaseCompleted_.Invoke(PurchaseCompletedRecord(result.Data.analyticsTransactionID, entryPrice,
                                                            IsBlank(payload) ? productId : *payload, currency, false));
        if (!alive->load()) co_return result;
    }
    if (result.IsSuccess) {
        auto [entryPrice, currency] = PriceOf(productId, result.Data.inAppData.entity);
        price = entryPrice;
        // A payload with text names the purchase in the record: product "gold" with payload "gift"
        // is reported as "gift", with a blank payload as "gold".
        const std::string name = IsBlank(payload) ? productId : *payload;
        onPurchaseCompleted_.Invoke(
            PurchaseCompletedRecord(result.Data.analyticsTransactionID, price, name, currency, true));
        if (!alive->load()) co_return result;
    } else {
        // Without a completed purchase the price comes from the product table, or is 0 for an
        // unknown id.
        price = PriceOf(productId, nullptr).first;
    }
    // Sent for success and failure alike; a failure puts its error text where success has
    // "Complete".
    onPurchaseStatus_.Invoke(
        PurchaseStatusRecord(productId, result.IsSuccess ? std::string("Complete") : result.Error, "Real", price));
    co_return result;
}

void BillingService::Purchase(const InAppEntity& entity) { Purchase(entity.Id, nullptr); }

void BillingService::Purchase(std::string id, std::function<void(const PurchaseData&)> data) {
    platform::FireAndForget(PurchaseAndReport(std::move(id), std::move(data)), "BillingService");
}

// The parameters are taken by value because the caller has returned long before the purchase ends.
// The callback also runs after a failure and receives only the data, not the outcome. No member is
// used after the await.
platform::Task<void> BillingService::PurchaseAndReport(std::string id, std::function<void(const PurchaseData&)> data) {
    ValueResult<PurchaseData> result = co_await Purchase(std::move(id));
    if (data) data(result.Data);
}

void BillingService::Restore() {
    if (!behaviour_) return;
    behaviour_->Restore();
    // Does not wait for the restore to finish; it asks for what the store holds unconfirmed right
    // now.
    platform::FireAndForget(CollectUnconfirmed(), "BillingService");
}

platform::Task<ValueResult<PurchaseSequence>> BillingService::AsyncRestore() {
    if (!behaviour_) co_return Result::Failed.With(std::string("Billing not found"), PurchaseSequence());
    auto alive = living_;
    ValueResult<PurchaseSequence> restored = co_await behaviour_->AsyncRestore();
    // Here the collection follows the finished restore, and only a successful one.
    if (alive->load() && restored.IsSuccess) platform::FireAndForget(CollectUnconfirmed(), "BillingService");
    co_return restored;
}

platform::Task<ValueResult<std::string>> BillingService::GetUserBillingId() {
    if (!behaviour_) co_return Result::Failed.With(std::string("Billing not found"), std::string());
    // The billing id is an optional ability, so the behaviour is asked for the interface at run
    // time; one without it gives a failure that names its market.
    if (auto* provider = dynamic_cast<IBillingUserIdProvider*>(behaviour_)) co_return co_await provider->GetUserBillingId();
    co_return Result::Failed.With(behaviour_->Market() + " Does not provide userId", std::string());
}

bool BillingService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) {
    // The substitute that Inject puts in when no store can serve does not count as a main
    // behaviour.
    bool hasMain = main_ && !dynamic_cast<UnavailableBillingBehaviour*>(main_.get());
    // Before Inject there may be no behaviour yet, so one is made from the configured id and
    // dropped at once, just to learn whether this build has it. Behaviours given through
    // SetBehaviours rule this out.
    if (!hasMain && !behavioursSet_) {
        if (const auto* config = serviceSettings.GetBehaviour<BillingServiceSettings>())
            hasMain = MakeBillingBehaviour(config->MainBehaviour) != nullptr;
    }
    if (!hasMain) {
        errors.push_back(SettingsError{"Missing behaviour : IBillingBehaviour"});
        return false;
    }
    const auto* settings = serviceSettings.GetBehaviour<BillingSettings>();
    if (!settings) {
        errors.push_back(SettingsError{"Missing settings : BillingSettings"});
        return false;
    }
    // Descriptions that are absent get their own message, apart from a list that is present but
    // empty, which the next check catches. The method stops at the first problem, so a call adds
    // at most one error.
    if (settings->productDescriptions && !settings->productDescriptions->descriptions) {
        errors.push_back(SettingsError{"Missing descriptions : BillingSettings"});
        return false;
    }
    if (settings->GetDescriptions().empty()) {
        errors.push_back(SettingsError{"Missing settings : BillingSettings"});
        return false;
    }
    return true;
}

} // namespace services
