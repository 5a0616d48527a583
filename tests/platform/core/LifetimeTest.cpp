/*
 * Checks how long objects live and what still runs once they are disposed or freed: listeners,
 * timers, clock calls, guarded callbacks and background jobs. Node counts what it hears and how
 * often it is disposed, and the fixture's notes record which callbacks ran, and in what order.
 * Time moves when a test steps or advances the runtime, and unreferenced objects are freed at the
 * end of such a frame.
 */
#include "platform/core/EventDispatcher.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace velkaro {
namespace {

using testing::ElementsAre;

constexpr const char* PING = "ping";

class Node : public EventDispatcher {
public:
    explicit Node(Node* parent = nullptr) : _parent(parent) {}

    void hear() { ++heard; }

    int heard = 0;
    int disposals = 0;

private:
    // A disposed node has no parent to bubble to, so an event that still reaches the parent had
    // its path settled before the disposal.
    EventDispatcher* bubblingParent() const override { return isDisposed() ? nullptr : _parent.get(); }
    void onDispose() override { ++disposals; }

    Weak<Node> _parent;
};

class Lifetime : public testing::Test {
protected:
    Callback<> note(const std::string& word) {
        return [this, word] { notes.push_back(word); };
    }

    TestRuntime test;
    std::vector<std::string> notes;
};

TEST_F(Lifetime, FreeingWaitsForTheEndOfTheFrameAndChecksAgain) {
    const auto before = Object::liveCount();
    // The Ref from make is gone after this statement, yet the object can be used until the frame
    // ends. By then one has a Ref again and one is kept until disposed, so the first alone is
    // freed.
    const Weak<Node> dropped = make<Node>();
    const Weak<Node> rescued = make<Node>();
    const Weak<Node> kept = make<Node>();
    dropped->hear();
    const Ref<Node> rescuer = rescued.lock();
    kept->keepUntilDisposed();

    runtime().deactivate();
    runtime().step();
    EXPECT_FALSE(dropped);
    EXPECT_THROW(dropped->hear(), std::logic_error);
    EXPECT_TRUE(rescued && kept);

    // The second call must not run the hook again.
    kept->dispose();
    kept->dispose();
    EXPECT_EQ(kept->disposals, 1);
    runtime().step();
    EXPECT_EQ(Object::liveCount(), before + 1);
}

TEST_F(Lifetime, ASenderDisposedInItsOwnListenerStillReachesEveryone) {
    const auto parent = make<Node>();
    auto sender = make<Node>(parent.get());
    sender->addEventListener(PING, parent, [&] { disposeAndClear(sender); });
    sender->addEventListener(PING, parent, note("later listener"));
    parent->addEventListener(PING, parent, [&](Event& event) {
        notes.push_back(event.targetAs<Node>()->isDisposed() ? event.data().as<std::string>() : "alive");
    });
    sender->dispatchEventWith(PING, true, "bubbled");
    EXPECT_THAT(notes, ElementsAre("later listener", "bubbled"));
}

TEST_F(Lifetime, ADispatchWalksTheListenersAsTheyStood) {
    const auto sender = make<Node>();
    const auto removed = make<Node>();
    const auto disposed = make<Node>();
    const auto added = make<Node>();
    // What the first listener changes shows in part during the same dispatch: the added one waits
    // for the next, the removed one is still called once, but the disposed one is skipped at once.
    sender->addEventListener(PING, sender, [&] {
        sender->addEventListener(PING, added.get(), &Node::hear);
        sender->removeEventListener(PING, removed.get(), &Node::hear);
        disposed->dispose();
    });
    sender->addEventListener(PING, removed.get(), &Node::hear);
    sender->addEventListener(PING, disposed.get(), &Node::hear);
    for (int round = 0; round < 3; ++round)
        sender->dispatchEventWith(PING);

    EXPECT_EQ(added->heard, 2) << "added three times, it is there once, from the second dispatch on";
    EXPECT_EQ(removed->heard, 1);
    EXPECT_EQ(disposed->heard, 0);
}

TEST_F(Lifetime, PropagationStopsAfterTheObjectOrAtOnce) {
    const auto parent = make<Node>();
    const auto child = make<Node>(parent.get());
    child->addEventListener(PING, child, [](Event& event) {
        // With false, the child's second listener still hears the event and the parent does not;
        // with true, neither does. Hence one and zero below.
        event.data().as<bool>() ? event.stopImmediatePropagation() : event.stopPropagation();
    });
    child->addEventListener(PING, child.get(), &Node::hear);
    parent->addEventListener(PING, parent.get(), &Node::hear);
    child->dispatchEventWith(PING, true, false);
    child->dispatchEventWith(PING, true, true);
    EXPECT_EQ(child->heard, 1);
    EXPECT_EQ(parent->heard, 0);
}

TEST_F(Lifetime, WhatAnOwnerStartedEndsWithIt) {
    const auto disposed = make<Node>();
    auto freed = make<Node>();
    const ErrorCallback lateReply = freed->guard(note("guard of the freed"));
    Timer::once(freed, 10, note("timer of the freed"));
    runtime().post(disposed->guard(note("guard")));
    Timer::repeating(disposed, 10, note("timer"));
    frameClock().repeatCall(disposed.get(), 0.01, note("call"));
    // No Ref to this node outlives the statement, yet its call comes, because the clock holds the
    // owner. The timer of the freed node above does not keep its owner in that way.
    frameClock().delayCall(make<Node>().get(), 0.5, note("call whose owner only the clock holds"));

    disposed->dispose();
    freed = nullptr;
    test.advance(1);
    lateReply("911");
    EXPECT_THAT(notes, ElementsAre("call whose owner only the clock holds"));
}

TEST_F(Lifetime, ConstructReachesTheDerivedHookAndAFailedOneDisposes) {
    struct Base : Node {
        virtual void build() = 0;
        // During Base's constructor a virtual call could not reach Derived::build; construct runs
        // when the object is complete.
        void construct() override { build(); }
    };
    struct Derived : Base {
        // The witness is set before anything can fail, so the test can look at an object that make
        // did not return.
        Derived(Weak<Node>& witness, bool fails) : fails(fails) { witness = Ref(this); }
        void build() override {
            hear();
            if (fails)
                throw std::runtime_error("no");
        }
        bool fails;
    };
    Weak<Node> witness;
    EXPECT_EQ(make<Derived>(witness, false)->heard, 1);
    EXPECT_THROW(make<Derived>(witness, true), std::runtime_error);
    EXPECT_EQ(witness->disposals, 1);
}

TEST_F(Lifetime, AnExceptionInACallbackIsReportedAndTheFrameGoesOn) {
    const Callback<> fail = [] { Ref<Node>()->hear(); };
    frameClock().delayCall(nullptr, 0.1, fail);
    frameClock().delayCall(nullptr, 0.1, note("call"));
    Timer::once(nullptr, 100, fail);
    Timer::once(nullptr, 100, note("timer"));
    runtime().post(fail);
    // The completion runs although the job threw. With the three uses of fail, that makes four
    // errors.
    runtime().runInBackground([] { throw std::runtime_error("on a worker"); }, note("job"));
    test.advance(0.2);
    EXPECT_THAT(notes, ElementsAre("job", "call", "timer"));
    EXPECT_EQ(test.takeUncaughtErrors().size(), 4U);
}

TEST_F(Lifetime, ACallbackTakesAPrefixAndMayReplaceItself) {
    Callback<std::string, int> callback;
    callback("nobody listens", 0);
    // It takes the first of two arguments and leaves out the second. Its captured word is read
    // after the callback has replaced itself, so the running function must outlive the assignment.
    callback = [&, word = std::string(100, 'x')](const std::string& first) {
        callback = note("second");
        notes.push_back(first + word.back());
    };
    callback("first", 1);
    callback("unused", 2);
    EXPECT_THAT(notes, ElementsAre("firstx", "second"));
    EXPECT_FALSE(ErrorCallback(Callback<>()));
}

TEST_F(Lifetime, AValueIsReadOnlyAsWhatItHolds) {
    const auto node = make<Node>();
    // Numbers convert into each other, with the fraction cut, but text is not parsed into a
    // number.
    EXPECT_EQ(Value(3.9).as<int>(), 3);
    EXPECT_EQ(Value(3).as<double>(), 3);
    EXPECT_EQ(Value(Ref<Object>(node)).as<Ref<Node>>(), node);
    EXPECT_TRUE(Value(std::optional<int>()).isNone());
    EXPECT_FALSE(Value(Ref<Node>()).as<Ref<Node>>());
    EXPECT_THROW(Value("3").as<int>(), std::logic_error);
    EXPECT_THROW(Value(make<Object>()).as<Ref<Node>>(), std::logic_error);
}

} // namespace
} // namespace velkaro
