// Random subscribe, unsubscribe, destroy and publish, at the top and from inside
// handlers, checked against a plain model of the bus's rules:
// - a publish serves the lists of every registered type the event is assignable
//   to, in the order the types were first subscribed to, each in subscription order;
// - it works on the registrations present when it starts: one added during it is
//   not served, one cleared during it is still served if its target lives;
// - a registration whose target is destroyed is never called;
// - an inner publish is served completely before the outer one goes on;
// - a duplicate live registration is refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "platform/runtime/Errors.h"

namespace busproperty {

using framework::EventManager;
using framework::IEvent;

struct Numbered {
    int seq = 0;
};
struct Root : IEvent, Numbered {
    HF_EVENT_BODY(Root)
};
struct Leaf : Root {
    HF_EVENT_BODY(Leaf)
};
struct Side : IEvent, Numbered {
    HF_EVENT_BODY(Side)
};
HF_TYPE(Root, "Tests.EventsProperty.Root", HF_BASES(IEvent))
HF_TYPE(Leaf, "Tests.EventsProperty.Leaf", HF_BASES(Root))
HF_TYPE(Side, "Tests.EventsProperty.Side", HF_BASES(IEvent))

// Types a handler is registered under and events published.
enum TypeId { kIEvent, kRoot, kLeaf, kSide, kTypeCount };
constexpr bool kAssignable[kTypeCount][kTypeCount] = {
    // to:  IEvent Root   Leaf   Side       from:
    {true, false, false, false},  // IEvent (never published)
    {true, true, false, false},   // Root
    {true, true, true, false},    // Leaf
    {true, false, false, true},   // Side
};
constexpr TypeId kPublished[] = {kRoot, kLeaf, kSide};

enum MethodId { kOnRoot, kOnLeaf, kOnAny, kOnSide };
// The (type, method) pairs the bus accepts.
struct HandlerKind {
    TypeId type;
    MethodId method;
};
constexpr HandlerKind kHandlers[] = {{kRoot, kOnRoot}, {kLeaf, kOnRoot}, {kLeaf, kOnLeaf}, {kIEvent, kOnAny},
                                     {kSide, kOnAny},  {kSide, kOnSide}, {kRoot, kOnAny}};
constexpr int kHandlerCount = static_cast<int>(std::size(kHandlers));

// Fresh starts a new bus (and model), so types keep joining after publishes.
enum class Op { None, Subscribe, Unsubscribe, Destroy, Spawn, Publish, Fresh };
struct Action {
    Op op = Op::None;
    unsigned target = 0;  // taken modulo the number of targets so far
    int handler = 0;
    int event = 0;
};

// What a handler call writes, on both sides.
std::string Call(int target, int method, int seq) {
    return "t" + std::to_string(target) + ".m" + std::to_string(method) + "@" + std::to_string(seq);
}

constexpr int kMaxDepth = 3;

// The scripts both sides follow: top-level actions, and the action of the k-th
// handler call.
struct Script {
    std::vector<Action> top;
    std::vector<Action> nested;
    int initialTargets = 0;
};

Script MakeScript(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto action = [&](bool top) {
        Action a;
        int roll = pick(100);
        if (top) {
            a.op = roll < 40 ? Op::Subscribe : roll < 55 ? Op::Unsubscribe : roll < 62 ? Op::Destroy
                 : roll < 70 ? Op::Spawn : Op::Publish;
        } else {
            a.op = roll < 60 ? Op::None : roll < 78 ? Op::Subscribe : roll < 92 ? Op::Unsubscribe
                 : roll < 95 ? Op::Destroy : Op::Publish;
        }
        a.target = static_cast<unsigned>(rng());
        a.handler = pick(kHandlerCount);
        a.event = pick(static_cast<int>(std::size(kPublished)));
        return a;
    };
    Script script;
    script.initialTargets = 6;
    for (int i = 0; i < 3000; ++i) {
        script.top.push_back(action(true));
        if (i % 150 == 149) script.top.push_back(Action{Op::Fresh});
    }
    for (int i = 0; i < 4096; ++i) script.nested.push_back(action(false));
    return script;
}

// The reference model.
class Model {
public:
    explicit Model(const Script& script) : script_(script), alive_(static_cast<std::size_t>(script.initialTargets), true) {}

    void Run(const Action& a) { Perform(a); }
    int Calls() const { return calls_; }
    // Types that joined after a publish on the same bus.
    int LateJoins() const { return lateJoins_; }

    int Count(TypeId type) const {
        int count = 0;
        for (const auto& reg : lists_[type])
            if (!reg->cleared && alive_[static_cast<std::size_t>(reg->target)]) ++count;
        return count;
    }

    std::vector<std::string> journal;

private:
    struct Reg {
        int target;
        int handler;
        bool cleared = false;
    };

    void Perform(const Action& a) {
        int targets = static_cast<int>(alive_.size());
        int t = static_cast<int>(a.target % static_cast<unsigned>(targets));
        switch (a.op) {
            case Op::None:
                break;
            case Op::Subscribe: {
                if (!alive_[static_cast<std::size_t>(t)]) break;
                TypeId type = kHandlers[a.handler].type;
                Join(type);
                for (const auto& reg : lists_[type])
                    if (!reg->cleared && reg->target == t && reg->handler == a.handler) {
                        journal.push_back("dup");
                        return;
                    }
                lists_[type].push_back(std::make_shared<Reg>(Reg{t, a.handler}));
                break;
            }
            case Op::Unsubscribe: {
                if (!alive_[static_cast<std::size_t>(t)]) break;
                for (const auto& reg : lists_[kHandlers[a.handler].type])
                    if (!reg->cleared && reg->target == t && reg->handler == a.handler) {
                        reg->cleared = true;
                        break;
                    }
                break;
            }
            case Op::Destroy:
                alive_[static_cast<std::size_t>(t)] = false;
                break;
            case Op::Spawn:
                alive_.push_back(true);
                break;
            case Op::Publish:
                Publish(kPublished[a.event]);
                break;
            case Op::Fresh:
                order_.clear();
                for (auto& list : lists_) list.clear();
                published_ = false;
                break;
        }
    }

    void Join(TypeId type) {
        for (TypeId known : order_)
            if (known == type) return;
        order_.push_back(type);
        if (published_) ++lateJoins_;
    }

    void Publish(TypeId event) {
        int seq = nextSeq_++;
        published_ = true;
        std::vector<std::shared_ptr<Reg>> snapshot;
        for (TypeId type : order_)
            if (kAssignable[event][type])
                for (const auto& reg : lists_[type])
                    if (!reg->cleared) snapshot.push_back(reg);
        for (const auto& reg : snapshot) {
            if (!alive_[static_cast<std::size_t>(reg->target)]) continue;
            journal.push_back(Call(reg->target, kHandlers[reg->handler].method, seq));
            const Action& next = script_.nested[static_cast<std::size_t>(calls_++) % script_.nested.size()];
            if (next.op == Op::Publish && depth_ >= kMaxDepth) continue;
            ++depth_;
            Perform(next);
            --depth_;
        }
    }

    const Script& script_;
    std::vector<bool> alive_;
    std::vector<TypeId> order_;
    std::vector<std::shared_ptr<Reg>> lists_[kTypeCount];
    int nextSeq_ = 0;
    int calls_ = 0;
    int depth_ = 0;
    bool published_ = false;
    int lateJoins_ = 0;
};

// The bus under test, driven by the same script.
class Real;

class Probe : public platform::Object {
public:
    Probe(int id, Real& real) : id_(id), real_(real) {}
    void OnRoot(const Root& e);
    void OnLeaf(const Leaf& e);
    void OnAny(const IEvent& e);
    void OnSide(const Side& e);

private:
    int id_;
    Real& real_;
};

class Real {
public:
    explicit Real(const Script& script) : script_(script), bus_(std::make_unique<EventManager>()) {
        for (int i = 0; i < script.initialTargets; ++i) Spawn();
    }

    void Run(const Action& a) { Perform(a); }

    // Called by a probe; the probe may be destroyed here, so it does nothing after.
    void Called(int target, MethodId method, const IEvent& e) {
        journal.push_back(Call(target, method, dynamic_cast<const Numbered&>(e).seq));
        const Action& next = script_.nested[static_cast<std::size_t>(calls_++) % script_.nested.size()];
        if (next.op == Op::Publish && depth_ >= kMaxDepth) return;
        ++depth_;
        Perform(next);
        --depth_;
    }

    int Count(TypeId type) const {
        switch (type) {
            case kIEvent: return bus_->SubscriberCount<IEvent>();
            case kRoot: return bus_->SubscriberCount<Root>();
            case kLeaf: return bus_->SubscriberCount<Leaf>();
            default: return bus_->SubscriberCount<Side>();
        }
    }

    std::vector<std::string> journal;

private:
    void Spawn() { probes_.push_back(std::make_unique<Probe>(static_cast<int>(probes_.size()), *this)); }

    template <class F>
    void WithHandler(int handler, Probe& p, F&& f) {
        switch (handler) {
            case 0: f.template operator()<Root>(&p, &Probe::OnRoot); break;
            case 1: f.template operator()<Leaf>(&p, &Probe::OnRoot); break;
            case 2: f.template operator()<Leaf>(&p, &Probe::OnLeaf); break;
            case 3: f.template operator()<IEvent>(&p, &Probe::OnAny); break;
            case 4: f.template operator()<Side>(&p, &Probe::OnAny); break;
            case 5: f.template operator()<Side>(&p, &Probe::OnSide); break;
            default: f.template operator()<Root>(&p, &Probe::OnAny); break;
        }
    }

    void Perform(const Action& a) {
        unsigned targets = static_cast<unsigned>(probes_.size());
        Probe* p = probes_[a.target % targets].get();
        switch (a.op) {
            case Op::None:
                break;
            case Op::Subscribe:
                if (!p) break;
                try {
                    WithHandler(a.handler, *p, [&]<class T>(Probe* target, auto method) {
                        bus_->Subscribe<T>(target, method);
                    });
                } catch (const platform::InvalidOperationError&) {
                    journal.push_back("dup");
                }
                break;
            case Op::Unsubscribe:
                if (!p) break;
                WithHandler(a.handler, *p, [&]<class T>(Probe* target, auto method) {
                    bus_->Unsubscribe<T>(target, method);
                });
                break;
            case Op::Destroy:
                probes_[a.target % targets].reset();
                break;
            case Op::Spawn:
                Spawn();
                break;
            case Op::Publish:
                Publish(kPublished[a.event]);
                break;
            case Op::Fresh:
                bus_ = std::make_unique<EventManager>();
                break;
        }
    }

    void Publish(TypeId event) {
        int seq = nextSeq_++;
        if (event == kRoot) {
            Root e;
            e.seq = seq;
            bus_->Publish(e);
        } else if (event == kLeaf) {
            Leaf e;
            e.seq = seq;
            bus_->Publish(e);
        } else {
            Side e;
            e.seq = seq;
            bus_->Publish(e);
        }
    }

    const Script& script_;
    std::unique_ptr<EventManager> bus_;
    std::vector<std::unique_ptr<Probe>> probes_;
    int nextSeq_ = 0;
    int calls_ = 0;
    int depth_ = 0;
};

void Probe::OnRoot(const Root& e) { real_.Called(id_, kOnRoot, e); }
void Probe::OnLeaf(const Leaf& e) { real_.Called(id_, kOnLeaf, e); }
void Probe::OnAny(const IEvent& e) { real_.Called(id_, kOnAny, e); }
void Probe::OnSide(const Side& e) { real_.Called(id_, kOnSide, e); }

class EventManagerProperty : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(EventManagerProperty, RandomChangesFromInsideHandlersFollowTheRules) {
    const Script script = MakeScript(GetParam());
    Model model(script);
    Real real(script);
    for (std::size_t i = 0; i < script.top.size(); ++i) {
        model.Run(script.top[i]);
        real.Run(script.top[i]);
        ASSERT_EQ(real.journal, model.journal) << "after top-level action " << i;
        real.journal.clear();
        model.journal.clear();
        for (TypeId type : {kIEvent, kRoot, kLeaf, kSide})
            ASSERT_EQ(real.Count(type), model.Count(type)) << "type " << type << " after top-level action " << i;
    }
    // The run must have reached the handlers often enough to mean something.
    EXPECT_GT(model.Calls(), 5000);
    EXPECT_GT(model.LateJoins(), 10);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, EventManagerProperty, ::testing::Values(1u, 7u, 2026u));

}  // namespace busproperty
