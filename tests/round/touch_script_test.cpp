// The touch dispatcher: phases to events, order of fingers, and the
// subscription rules while a dispatch is running.
#include "round/touch_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

using SendObject = TouchScript::SendObject;

// One received event with its values copied out. The defaulted equality compares all four fields,
// so a whole run of events can be checked against a list at once.
struct Seen {
  std::string who, kind;
  Vec2 pos;
  int finger;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// A subscriber that follows the game contract: subscribe while active.
class Follower : public ComponentOf<Follower> {
 public:
  std::string who;
  // Used without a null check when an event arrives, so it has to be set before the first touch is
  // dispatched, as the fixture's helper does.
  std::vector<Seen>* log = nullptr;
  bool hideOnBegin = false;

  void OnTouchBegin(const SendObject& e) {
    record("begin", e);
    // Hiding the object runs its disable hook, which unsubscribes it while the dispatch is still
    // going on; the event is recorded first so that it is not lost.
    if (hideOnBegin) object().setActive(false);
  }
  void OnTouchMove(const SendObject& e) { record("move", e); }
  void OnTouchEnd(const SendObject& e) { record("end", e); }

 protected:
  void onEnable() override { TouchScript::subscribeAll(this); }
  void onDisable() override { TouchScript::unsubscribeAll(this); }

 private:
  // Copies position and finger at once, because the event object is shared by the touches of a
  // frame and its content changes from one touch to the next.
  void record(const char* kind, const SendObject& e) { log->push_back({who, kind, e.position, e.fingerId}); }
};

struct TouchScriptTest : ::testing::Test {
  EngineRunner rt;
  Engine& e = rt.engine();
  std::vector<Seen> seen;

  TouchScriptTest() {
    // The event lists are static and outlive any one engine, so subscribers from an earlier test
    // must be dropped first.
    resetProcessState();
    e.create("Touch").add<TouchScript>();
  }
  // This body runs before the members are destroyed, so the lists are reset while the engine still
  // exists.
  ~TouchScriptTest() override { resetProcessState(); }

  Follower& follower(const std::string& who) {
    auto& f = e.create(who).add<Follower>();
    f.who = who;
    f.log = &seen;
    return f;
  }
  // Touches are fed in with the origin at the top left, while events carry engine coordinates;
  // expected positions go through the same conversion.
  Vec2 at(Vec2 topLeft) const { return rt.toEngine(topLeft); }
};

TEST_F(TouchScriptTest, AHeldFingerBeginsOnceMovesOnlyWhenItMovesAndEndsOnce) {
  follower("A");
  rt.down(3, {100, 100});
  rt.step();
  rt.step();  // held still
  rt.step();
  rt.move(3, {150, 120});
  rt.step();
  rt.step();  // still again
  rt.up(3, {150, 120});
  rt.step();
  // One frame more after the lift, to show that the end is not sent twice.
  rt.step();
  EXPECT_EQ(seen, (std::vector<Seen>{{"A", "begin", at({100, 100}), 3},
                                     {"A", "move", at({150, 120}), 3},
                                     {"A", "end", at({150, 120}), 3}}));
}

TEST_F(TouchScriptTest, ACancelledTouchEndsLikeALiftedFinger) {
  follower("A");
  rt.down(1, {10, 20});
  rt.step();
  rt.cancel(1);
  rt.step();
  ASSERT_EQ(seen.size(), 2u);
  // The cancel call gives no position, so the end carries the last known one.
  EXPECT_EQ(seen[1], (Seen{"A", "end", at({10, 20}), 1}));
}

TEST_F(TouchScriptTest, FingersBeganInOneFrameArriveInPlatformOrderWithTheirOwnData) {
  follower("A");
  follower("B");
  // Finger 7 goes down before finger 2, so the expected order follows arrival and not the id. Each
  // touch reaches both subscribers before the next touch is handled.
  rt.down(7, {300, 400});
  rt.down(2, {900, 50});
  rt.step();
  EXPECT_EQ(seen, (std::vector<Seen>{{"A", "begin", at({300, 400}), 7},
                                     {"B", "begin", at({300, 400}), 7},
                                     {"A", "begin", at({900, 50}), 2},
                                     {"B", "begin", at({900, 50}), 2}}));
}

TEST_F(TouchScriptTest, ASubscriberThatHidesItselfMissesTheNextTouchButTheDispatchGoesOn) {
  follower("A").hideOnBegin = true;
  follower("B");
  rt.down(0, {1, 1});
  rt.down(1, {2, 2});
  rt.step();
  std::vector<std::string> order;
  for (auto& s : seen) order.push_back(s.who + std::to_string(s.finger));
  // Touch 0 reaches A, which hides itself, and then B; touch 1 finds only B left. Had the removal
  // upset the running dispatch, B0 would be missing.
  EXPECT_EQ(order, (std::vector<std::string>{"A0", "B0", "B1"}));
  EXPECT_EQ(TouchScript::OnTouchBegin.size(), 1u);
}

// A subscriber that joins another event list while a dispatch is running.
struct Joiner {
  std::vector<std::string>* log;
  void first(const SendObject&) {
    log->push_back("first");
    // Each call subscribes once more. Touch 0 adds the first "late"; touch 1 runs "first" again
    // and adds another, but calls only the one that was there when its dispatch began, hence a
    // single "late".
    TouchScript::OnTouchBegin.subscribe({this, &Joiner::late});
  }
  void late(const SendObject&) { log->push_back("late"); }
};

TEST_F(TouchScriptTest, ASubscriptionMadeDuringADispatchAppliesFromTheNextDispatch) {
  std::vector<std::string> log;
  Joiner j{&log};
  TouchScript::OnTouchBegin.subscribe({&j, &Joiner::first});
  rt.down(0, {1, 1});
  rt.down(1, {2, 2});
  rt.step();
  // Touch 0's dispatch does not see "late"; touch 1's does.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(TouchScriptTest, HandlersAreEqualBySubscriberAndMethod) {
  std::vector<std::string> log;
  Joiner a{&log}, b{&log};
  auto& ev = TouchScript::OnTouchMove;
  ev.subscribe({&a, &Joiner::late});
  ev.subscribe({&a, &Joiner::first});
  ev.subscribe({&b, &Joiner::late});

  ev.unsubscribe({&a, &Joiner::late});  // a fresh handler object, equal by value
  // Only the pair of a and late is removed; b with the same method and a with the other method
  // both stay.
  EXPECT_EQ(ev.size(), 2u);
  ev.unsubscribe({&a, &Joiner::late});   // twice: nothing left to remove
  // b is in the list, but with another method, so this pair matches nothing and the size stays at
  // 2.
  ev.unsubscribe({&b, &Joiner::first});  // never subscribed
  EXPECT_EQ(ev.size(), 2u);

  // What remains is a.first then b.late, in subscription order.
  log.clear();
  TouchScript::OnTouchBegin.clear();
  // While this runs, a's handler adds itself to the begin list, not to the move list being raised,
  // so the "late" in the log comes from b.
  ev.raise({Vec2{}, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(TouchScriptTest, TouchesWithoutSubscribersAreDroppedAndTheFrameGoesOn) {
  std::vector<std::string> log;
  Joiner j{&log};
  TouchScript::OnTouchEnd.subscribe({&j, &Joiner::late});
  // The begin list is empty here, so both touches pass unnoticed, yet each lift must still arrive
  // two frames' work later.
  rt.down(0, {5, 5});  // a begin with nobody listening
  rt.down(1, {6, 6});
  rt.step();
  rt.up(0, {5, 5});
  rt.up(1, {6, 6});
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"late", "late"}));
}

}  // namespace
}  // namespace wumbly

namespace wumbly {
namespace {

// Removes another subscriber while a dispatch is running.
struct Remover {
  std::vector<std::string>* log;
  // Kept by value, which is enough to remove the subscription since handlers are compared by
  // subscriber and method.
  TouchScript::OnClickEvent victim;
  void first(const TouchScript::SendObject&) {
    log->push_back("remover");
    TouchScript::OnTouchBegin.unsubscribe(victim);
  }
};

TEST_F(TouchScriptTest, AnUnsubscriptionMadeDuringADispatchAppliesFromTheNextDispatch) {
  std::vector<std::string> log;
  Joiner later{&log};
  Remover r{&log, {&later, &Joiner::late}};
  TouchScript::OnTouchBegin.subscribe({&r, &Remover::first});
  TouchScript::OnTouchBegin.subscribe({&later, &Joiner::late});
  rt.down(0, {1, 1});
  rt.down(1, {2, 2});
  rt.step();
  // Touch 0 still calls "late" although it was removed a moment before; touch 1 calls only the
  // remover, whose second removal finds nothing and does no harm.
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "late", "remover"}));
}

// Notes which list each call received and what it held during the call.
struct ListWatcher {
  // Addresses are kept only to compare identity; the finger is read during the call, since the
  // object may hold another touch afterwards.
  std::vector<const SendObject*> lists;
  std::vector<int> fingers;
  void seen(const SendObject& e) {
    lists.push_back(&e);
    fingers.push_back(e.fingerId);
  }
};

TEST_F(TouchScriptTest, AllTouchesOfAFrameShareOneEventList) {
  ListWatcher w;
  TouchScript::OnTouchBegin.subscribe({&w, &ListWatcher::seen});
  TouchScript::OnTouchMove.subscribe({&w, &ListWatcher::seen});
  rt.down(4, {1, 1});
  rt.down(5, {2, 2});
  rt.step();
  rt.move(4, {3, 3});
  rt.down(6, {9, 9});
  rt.step();
  ASSERT_EQ(w.lists.size(), 4u);
  EXPECT_EQ(w.lists[0], w.lists[1]);
  // A move and a begin go to different subscriber lists, yet in the same frame they are handed the
  // same object. Nothing is required between one frame and the next.
  EXPECT_EQ(w.lists[2], w.lists[3]);
  EXPECT_EQ(w.fingers, (std::vector<int>{4, 5, 4, 6}));
}

}  // namespace
}  // namespace wumbly
