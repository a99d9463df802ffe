/*
 * Checks how a delegate binds a target object and a method, how it calls and compares them, and
 * what is left of it once the target dies. Counter and LoudCounter serve as targets whose totals
 * show which method ran, and freeTotal does the same for a plain function. Targets that must die
 * in mid-test are held in a unique_ptr and reset, so the same weak reference or delegate is
 * examined before and after the death.
 */
#include "platform/runtime/Delegate.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/WeakRef.h"

namespace {

using platform::Delegate;

class Counter : public platform::Object {
public:
    void Add(int n) { total += n; }
    void Subtract(int n) { total -= n; }
    int Peek(int n) const { return total + n; }
    // The factor 100 here, against 1000 in the override, lets the total tell which body ran:
    // Hook(1) leaves 100 or 1000.
    virtual void Hook(int n) { total += 100 * n; }
    int total = 0;
};

class LoudCounter : public Counter {
public:
    void Hook(int n) override { total += 1000 * n; }
};

// Shared by the whole process, so a test that reads it must set it to zero first.
int freeTotal = 0;
void FreeAdd(int n) {
    freeTotal += n;
}
void FreeOther(int) {}

TEST(WeakRefTest, ReadsEmptyOnceItsTargetDies) {
    auto counter = std::make_unique<Counter>();
    platform::WeakRef<Counter> ref(counter.get());
    // A reference converted to the base class must track the same object, so one reset empties
    // both.
    platform::WeakRef<platform::Object> base = ref;
    ASSERT_EQ(ref.Get(), counter.get());
    EXPECT_TRUE(static_cast<bool>(base));
    // Saved before the reset, because counter.get() returns null afterwards.
    const void* address = counter.get();
    counter.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(ref));
    EXPECT_TRUE(base.Expired());
    EXPECT_EQ(ref.Address(), address);  // still matchable after death
    EXPECT_FALSE(static_cast<bool>(platform::WeakRef<Counter>()));
}

TEST(DelegateTest, CallsTheBoundMethod) {
    Counter c;
    Delegate<void(int)> add(&c, &Counter::Add);
    Delegate<int(int)> peek(c, &Counter::Peek);
    add(5);
    EXPECT_EQ(c.total, 5);
    EXPECT_EQ(peek(1), 6);
    EXPECT_TRUE(add.HasTarget());
    EXPECT_EQ(add.Target(), &c);
}

TEST(DelegateTest, VirtualMethodsDispatchOnTheTarget) {
    LoudCounter loud;
    // Bound through the base class's method pointer, yet the call must reach the override, so the
    // total is 1000 and not 100.
    Delegate<void(int)> hook(&loud, &Counter::Hook);
    hook(1);
    EXPECT_EQ(loud.total, 1000);
}

TEST(DelegateTest, EqualityIsSameTargetAndSameMethod) {
    Counter a;
    Counter b;
    LoudCounter loud;
    using D = Delegate<void(int)>;
    struct Case {
        const char* name;
        D left;
        D right;
        bool equal;
    };
    // Naming Hook through the derived class makes a different method for comparison, even though
    // both delegates would run the same override on loud.
    const Case cases[] = {
        {"same target, same method", D(&a, &Counter::Add), D(&a, &Counter::Add), true},
        {"same target, other method", D(&a, &Counter::Add), D(&a, &Counter::Subtract), false},
        {"other target, same method", D(&a, &Counter::Add), D(&b, &Counter::Add), false},
        {"virtual, same target", D(&loud, &Counter::Hook), D(&loud, &Counter::Hook), true},
        {"virtual named through the derived class", D(&loud, &LoudCounter::Hook), D(&loud, &Counter::Hook), false},
        {"free function, same", D::FromFunction(&FreeAdd), D::FromFunction(&FreeAdd), true},
        {"free function, other", D::FromFunction(&FreeAdd), D::FromFunction(&FreeOther), false},
        {"free function against member", D::FromFunction(&FreeAdd), D(&a, &Counter::Add), false},
        {"unset against unset", D(), D(), true},
        {"unset against member", D(), D(&a, &Counter::Add), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        // Equality must be symmetric, so each pair is compared both ways round.
        EXPECT_EQ(c.right == c.left, c.equal) << c.name << " (swapped)";
    }
}

TEST(DelegateTest, DeadTargetReadsAsDeadButStillMatches) {
    auto counter = std::make_unique<Counter>();
    Delegate<void(int)> add(counter.get(), &Counter::Add);
    Delegate<void(int)> same(counter.get(), &Counter::Add);
    EXPECT_TRUE(add.IsAlive());
    counter.reset();
    EXPECT_FALSE(add.IsAlive());
    EXPECT_EQ(add.Target(), nullptr);
    // Both delegates lost the same target and still compare equal, although Target() now returns
    // null.
    EXPECT_TRUE(add == same);
    EXPECT_THROW(add(1), platform::NullReferenceError);
}

TEST(DelegateTest, FreeFunctionFormHasNoTarget) {
    auto d = Delegate<void(int)>::FromFunction(&FreeAdd);
    freeTotal = 0;
    d(3);
    EXPECT_EQ(freeTotal, 3);
    EXPECT_FALSE(d.HasTarget());
    // There is no target that could die, so a bound free function counts as alive, while an unset
    // delegate does not.
    EXPECT_TRUE(d.IsAlive());
    EXPECT_EQ(d.TargetAddress(), nullptr);
}

TEST(DelegateTest, UnsetDelegateRefusesCalls) {
    Delegate<void(int)> none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_FALSE(none.IsAlive());
    EXPECT_THROW(none(1), platform::NullReferenceError);
    Counter* missing = nullptr;
    // A null target is refused when the delegate is built, not when it is first called, and with
    // another error type than calling an unset one.
    EXPECT_THROW((Delegate<void(int)>(missing, &Counter::Add)), platform::ArgumentError);
}

}  // namespace
