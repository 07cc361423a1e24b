/*
 * Checks in which order the handler lists Event and Callbacks call their entries, and with which
 * argument.
 */
#include <gtest/gtest.h>

#include "host/callbacks.h"
#include "host/event.h"

namespace {

TEST(EventTest, HandlersRunInOrderAndChangesDuringInvokeWaitForTheNext) {
    host::Event<int> event;
    std::vector<std::string> calls;
    host::Event<int>::Token second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Runs while the second handler is still waiting for its turn: it is called for 1 and gone
        // for 2. The handler added here likewise first runs for 2.
        event.Remove(second);
        event.Add([&](int) { calls.push_back("late"); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "late"}));
}

TEST(CallbacksTest, FixedArgumentEntriesIgnoreTheInvokedOne) {
    host::Callbacks<int> callbacks;
    std::vector<int> seen;
    callbacks.Add([&](int v) { seen.push_back(v); });
    // Drops the invoked 3 and records its own 7.
    callbacks.Add([&](int) { seen.push_back(7); });
    callbacks.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 7}));
    host::Callbacks<> none;
    int count = 0;
    none.Add([&] { ++count; });
    none.Invoke();
    EXPECT_EQ(count, 1);
}

}  // namespace
