/*
 * Tests the message dispatcher and its argument lists. Listeners register methods for a message
 * type, a post runs them in turn, and each handler appends a line to one shared journal, so
 * comparing the journal checks both who ran and in what order. The dispatcher is global state,
 * which the fixture resets after each test.
 */
#include "shell/Send.h"

#include "engine/core/Log.h"
#include "shell/SendEnums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A listener whose handlers write into a shared journal; behaviours are switched per test.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    // Optional hook that lets a test change registrations or post again from inside a running
    // handler.
    std::function<void(Listener&)> onGold;

    void GoldChange(const Args&) {
        // The line is written before the hook runs, so anything a nested post journals comes after
        // it.
        journal->push_back(name + ":gold");
        if (onGold) onGold(*this);
    }
    void DiamondChange(const Args&) { journal->push_back(name + ":diamond"); }
    void UseAD(const Args& args) {
        journal->push_back(name + ":ad " + std::to_string(static_cast<int>(args.Enum<ADType>(0))) +
                           (args.Bool(1) ? " started" : " ended"));
    }
};

class SendTest : public ::testing::Test {
  protected:
    // The reset runs in the destructor body, before the listeners are destroyed, so no handler
    // bound to them is left for the next test.
    ~SendTest() override { Singletons::Reset(); }
    std::vector<std::string> journal;
    Listener a{"a", &journal, nullptr};
    Listener b{"b", &journal, nullptr};
    Listener c{"c", &journal, nullptr};
};

}  // namespace

TEST_F(SendTest, HandlersRunInRegistrationOrderWithTheirArguments) {
    // b registers before a, so the expected order can't be mistaken for an order by name.
    Send::RegisterMsg(SendType::UseAD, &b, &Listener::UseAD);
    Send::RegisterMsg(SendType::UseAD, &a, &Listener::UseAD);
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::DoubleGain, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:ad 1 started", "a:ad 1 started"}));
}

TEST_F(SendTest, EqualHandlersAreKeptOnce) {
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::GoldChange);
    // The same object and method in an already bound form must compare equal to the pair
    // registered above, so it adds no second entry.
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind(&a, &Listener::GoldChange));
    // Same object, other method; other object, same method: both distinct.
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::DiamondChange);
    Send::RegisterMsg(SendType::GoldChange, &b, &Listener::GoldChange);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:gold", "a:diamond", "b:gold"}));
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::GoldChange), 3u);
}

// A post delivers to the handlers registered when it began. In the first post a removes itself and
// b and adds c, yet b still runs and c does not; the second post reaches c alone.
TEST_F(SendTest, ChangesDuringDeliveryApplyFromTheNextPost) {
    // a unregisters itself and registers c; b was registered before and still runs.
    a.onGold = [&](Listener& self) {
        Send::UnregisterMsg(SendType::GoldChange, &self, &Listener::GoldChange);
        Send::RegisterMsg(SendType::GoldChange, &c, &Listener::GoldChange);
        // Removing b now does not stop this delivery from reaching it.
        Send::UnregisterMsg(SendType::GoldChange, &b, &Listener::GoldChange);
    };
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::GoldChange);
    Send::RegisterMsg(SendType::GoldChange, &b, &Listener::GoldChange);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:gold", "b:gold"}));
    journal.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:gold"}));
}

TEST_F(SendTest, NestedPostsAreDeliveredDepthFirst) {
    // The inner post finishes before the outer one moves on, so c's line lands between those of a
    // and b.
    a.onGold = [](Listener&) { Send::SendMsg(SendType::DiamondChange); };
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::GoldChange);
    Send::RegisterMsg(SendType::GoldChange, &b, &Listener::GoldChange);
    Send::RegisterMsg(SendType::DiamondChange, &c, &Listener::DiamondChange);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:gold", "c:diamond", "b:gold"}));
}

TEST_F(SendTest, NoHandlersAndUnknownHandlersAreNoOps) {
    Send::SendMsg(SendType::ResetWorld);
    // Removing a handler that was never registered must do nothing.
    Send::UnregisterMsg(SendType::ResetWorld, &a, &Listener::GoldChange);
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::GoldChange);
    Send::UnregisterMsg(SendType::GoldChange, &a, &Listener::GoldChange);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Send::Instance().HandlerCount(SendType::GoldChange), 0u);
}

TEST(Args, EmptyListsAndTypedReads) {
    EXPECT_EQ(Args::Empty().Count(), 0u);
    int target = 5;
    // Each value keeps its own type and is read back by position from 0. The 1 << 40 does not fit
    // in 32 bits, so a narrowed read would show.
    Args args = Args::Of(3, 2.5, 1.5f, true, "text", engine::Vec3(1, 2, 3), &target,
                         std::int64_t{1} << 40, DarkType::Battle);
    EXPECT_EQ(args.Int(0), 3);
    EXPECT_EQ(args.Double(1), 2.5);
    EXPECT_EQ(args.Float(2), 1.5f);
    EXPECT_TRUE(args.Bool(3));
    EXPECT_EQ(args.String(4), "text");
    EXPECT_EQ(args.Vec3(5).z, 3.0f);
    EXPECT_EQ(args.Object<int>(6), &target);
    EXPECT_EQ(args.Int64(7), std::int64_t{1} << 40);
    EXPECT_EQ(args.Enum<DarkType>(8), DarkType::Battle);
    // A read of the wrong kind, or past the end, is an error line and a zero value.
    engine::LogCapture log;
    // Position 1 holds the double 2.5; it is not converted to 2 but refused, giving 0.
    EXPECT_EQ(args.Int(1), 0);
    EXPECT_EQ(args.Int(99), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
