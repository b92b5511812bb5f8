/*
 * Drives a StateMachine with scripted states and checks which state ends up current and in what
 * order Enter, Update and Exit run. The states append to one log vector, so a single comparison
 * shows the order across all of them. The log is declared before the machine and the states, so it
 * outlives everything that writes to it.
 */
#include "_Module/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

struct Probe : LogicState {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onEnter;
    std::function<void()> onUpdate;
    // When false, Enter leaves STATE_NAME unset, and GetStateName then reports nullopt.
    bool named = true;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Enter() override {
        if (named) STATE_NAME = name;
        log->push_back("enter " + name);
        if (onEnter) onEnter();
    }
    void Update() override {
        log->push_back("update " + name);
        if (onUpdate) onUpdate();
    }
    void Exit() override { log->push_back("exit " + name); }
};

}  // namespace

TEST(StateMachine, NestedChangeInsideEnterLeavesTheLastStateCurrent) {
    std::vector<std::string> log;
    StateMachine sm;
    auto a = std::make_shared<Probe>("A", &log);
    auto b = std::make_shared<Probe>("B", &log);
    auto c = std::make_shared<Probe>("C", &log);
    // b asks for c while b is still entering. b must still get its exit before c enters, and the
    // outer ChangeState(b) must not make b current again.
    b->onEnter = [&] { sm.ChangeState(c); };
    sm.Init(a);
    sm.ChangeState(b);
    EXPECT_EQ(sm.GetStateName(), "C");
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter C"}));
}

TEST(StateMachine, NullIsIgnoredAndSameStateReenters) {
    std::vector<std::string> log;
    StateMachine sm;
    auto a = std::make_shared<Probe>("A", &log);
    sm.Init(nullptr);
    EXPECT_EQ(sm.GetStateName(), std::nullopt);
    sm.Update();  // no state: nothing
    sm.Init(a);
    sm.ChangeState(nullptr);
    EXPECT_EQ(sm.GetCurrentState(), a.get());
    sm.ChangeState(a);
    // The null change leaves no trace, while a change to the current state runs its exit and enter
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
}

TEST(StateMachine, ClearExitsAndUnnamedStatesGiveNothing) {
    std::vector<std::string> log;
    StateMachine sm;
    auto a = std::make_shared<Probe>("A", &log);
    a->named = false;
    sm.Init(a);
    EXPECT_EQ(sm.GetStateName(), std::nullopt);
    sm.Clear();
    EXPECT_EQ(sm.GetCurrentState(), nullptr);
    EXPECT_EQ(sm.GetStateName(), std::nullopt);
    EXPECT_EQ(log.back(), "exit A");
    sm.Update();
    // The enter and the exit only: the Update after Clear reached no state.
    EXPECT_EQ(log.size(), 2u);
}

TEST(StateMachine, StateReplacedDuringItsOwnUpdateStaysAliveUntilItReturns) {
    std::vector<std::string> log;
    StateMachine sm;
    std::weak_ptr<Probe> weakA;
    {
        auto a = std::make_shared<Probe>("A", &log);
        weakA = a;
        // Captures a raw pointer because a shared_ptr held by a's own callback would keep a alive
        // for good, and weakA could not expire.
        a->onUpdate = [&, raw = a.get()] {
            sm.ChangeState(std::make_shared<Probe>("B", &log));
            raw->log->push_back("still alive " + raw->name);  // touches the replaced state
        };
        sm.Init(a);
    }
    sm.Update();
    EXPECT_EQ(log.back(), "still alive A");
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(sm.GetStateName(), "B");
}
