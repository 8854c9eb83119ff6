/*
 * Checks how the world delivers named messages to component handlers, either to one object or to
 * the carriers of a tag. Handlers write what they received to the journal, while a trace sink
 * records each delivery or drop with its reason, and the tests compare the two. Names and
 * arguments given as plain values are matched at run time, where a mismatch is a traced drop. The
 * named constants near the end tie a message to its argument kind, so there a mismatch is refused
 * by the compiler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneHarness.h"

namespace engine::scene_test {
namespace {

// A record sent as a message argument. Handlers get the typed object, while the traces show the
// text from Describe.
struct Destination : Record {
  explicit Destination(std::string to) : screen(std::move(to)) {}
  std::string screen;
  std::string Describe() const override { return "to " + screen; }
};

// Takes one message of every kind a handler may take and writes what it got to the journal.
class Receiver : public Component {
 public:
  static void Describe(TypeBuilder<Receiver>& b) {
    b.Handler("Ping", &Receiver::Ping)
        .Handler("SetCount", &Receiver::SetCount)
        .Handler("SetSpeed", &Receiver::SetSpeed)
        .Handler("SetLabel", &Receiver::SetLabel)
        .Handler("SetOpen", &Receiver::SetOpen)
        .Handler("GoTo", &Receiver::GoTo);
  }
  void Ping() { Write("Ping"); }
  void SetCount(int n) { Write("SetCount " + std::to_string(n)); }
  // Goes through Arg so that 0.25 is written as "0.25"; std::to_string would give "0.250000".
  void SetSpeed(float s) { Write("SetSpeed " + Arg(s).Describe()); }
  void SetLabel(const std::string& s) { Write("SetLabel " + s); }
  void SetOpen(bool open) { Write(open ? "SetOpen true" : "SetOpen false"); }
  void GoTo(const Destination& d) { Write("GoTo " + d.screen); }

 private:
  void Write(const std::string& what) { world().log().Info(gameObject().name() + " " + what); }
};

// A second component with a handler of the same name, to show the order of delivery.
class Echo : public Component {
 public:
  static void Describe(TypeBuilder<Echo>& b) { b.Handler("Ping", &Echo::Ping); }
  void Ping() { world().log().Info(gameObject().name() + " Echo"); }
};

class MessageTest : public ::testing::Test {
 protected:
  MessageTest() {
    harness.registry.Register<Receiver>("Receiver");
    harness.registry.Register<Echo>("Echo");
    // The tags, names and reasons are copied into strings of the test's own, so the entries can be
    // read after the send has finished. A null dropReason, as on a delivered message, is turned
    // into an empty string first, since a std::string must not be built from null.
    world().SetTraceSink([this](const MessageTrace& t) {
      traces.push_back(Seen{t.receiver, std::string(t.receiverTag), std::string(t.message),
                            t.arg.Describe(), t.delivered,
                            t.dropReason ? std::string(t.dropReason) : std::string()});
    });
  }

  // The returned pointer does not own the object; it is used after the local handle is gone, while
  // the world still has the object.
  GameObject* MakeReceiver(const std::string& name, const std::string& tag) {
    auto object = world().CreateObject(name);
    object->SetTag(tag);
    world().AddComponent<Receiver>(*object);
    return object.get();
  }
  World& world() { return harness.world; }

  struct Seen {
    // Null when no active object carried the tag.
    const GameObject* receiver;
    std::string tag;
    std::string message;
    std::string arg;
    bool delivered;
    std::string reason;
  };
  SceneHarness harness;
  std::vector<Seen> traces;
};

struct DeliveryCase {
  const char* message;
  Arg arg;
  const char* handled;  // what the handler wrote, or nullptr when the message is dropped
  const char* reason;   // why it was dropped
};

TEST_F(MessageTest, HandlersTakeTheArgumentsTheyDeclareAndDropTheRest) {
  // Conversion goes one way only: an int is taken by a float handler, but 1.5 is refused by an int
  // handler and 1 by a bool handler. Names are compared with case, so "ping" finds no handler
  // though "Ping" does.
  const DeliveryCase cases[] = {
      {"Ping", {}, "Ping", nullptr},
      {"Ping", Arg(42), "Ping", nullptr},  // no parameter: any argument is fine
      {"SetCount", Arg(3), "SetCount 3", nullptr},
      {"SetSpeed", Arg(0.25f), "SetSpeed 0.25", nullptr},
      {"SetSpeed", Arg(2), "SetSpeed 2", nullptr},  // an int is taken by a float handler
      {"SetLabel", Arg("open"), "SetLabel open", nullptr},
      {"SetOpen", Arg(true), "SetOpen true", nullptr},
      {"GoTo", Arg(Destination("Door")), "GoTo Door", nullptr},
      {"SetCount", Arg(1.5f), nullptr, "argument of the wrong kind"},
      {"SetCount", {}, nullptr, "argument of the wrong kind"},
      {"SetSpeed", Arg("fast"), nullptr, "argument of the wrong kind"},
      {"SetOpen", Arg(1), nullptr, "argument of the wrong kind"},
      {"GoTo", Arg("Door"), nullptr, "argument of the wrong kind"},
      {"NeverHandledAnywhere", Arg(1), nullptr, "no handler"},
      {"ping", {}, nullptr, "no handler"},
  };
  GameObject* safe = MakeReceiver("Safe", "Safe");
  for (const DeliveryCase& c : cases) {
    SCOPED_TRACE(std::string(c.message) + "(" + c.arg.Describe() + ")");
    // Both records are emptied for each row, so the single trace and the single journal line
    // belong to this send.
    traces.clear();
    harness.TakeJournal();
    world().SendToTag("Safe", c.message, c.arg);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].receiver, safe);
    EXPECT_EQ(traces[0].tag, "Safe");
    EXPECT_EQ(traces[0].message, c.message);
    EXPECT_EQ(traces[0].arg, c.arg.Describe());
    EXPECT_EQ(traces[0].delivered, c.handled != nullptr);
    // The null reason of a delivered row is replaced here because comparing a std::string with a
    // null pointer is undefined.
    EXPECT_EQ(traces[0].reason, c.reason ? c.reason : "");
    EXPECT_EQ(harness.TakeJournal(),
              c.handled ? std::vector<std::string>{std::string("Safe ") + c.handled}
                        : std::vector<std::string>{});
  }
  // Dropped messages appear in the traces only; they do not count as problems for the harness.
  EXPECT_TRUE(harness.problems.empty());
}

TEST_F(MessageTest, EveryComponentOfTheObjectGetsTheMessageInOrder) {
  auto object = world().CreateObject("Desk");
  world().AddComponent<Echo>(*object);
  world().AddComponent<Receiver>(*object);
  // The second Echo sits after the Receiver, so the journal shows that delivery follows the order
  // in which components were added and does not stop at the first handler, nor group components by
  // type.
  world().AddComponent<Echo>(*object);
  world().Send(object.get(), "Ping");
  EXPECT_EQ(harness.TakeJournal(),
            (std::vector<std::string>{"Desk Echo", "Desk Ping", "Desk Echo"}));
}

TEST_F(MessageTest, TagMessagesGoToActiveCarriersOnly) {
  // Made before the other two, so it would be the first match if hidden objects were counted.
  // SendToTag must pass over it and stop at Left, while SendToAllTagged goes on to Right.
  GameObject* hidden = MakeReceiver("Hidden", "Lamp");
  hidden->SetActive(false);
  MakeReceiver("Left", "Lamp");
  MakeReceiver("Right", "Lamp");

  world().SendToTag("Lamp", "Ping");
  EXPECT_EQ(harness.TakeJournal(), (std::vector<std::string>{"Left Ping"}));
  world().SendToAllTagged("Lamp", "Ping");
  EXPECT_EQ(harness.TakeJournal(), (std::vector<std::string>{"Left Ping", "Right Ping"}));

  traces.clear();
  // With no carrier there is nobody to deliver to, but each send still leaves one trace, with the
  // tag and argument that were asked for.
  world().SendToTag("Ghost", "Ping", Arg(5));
  world().SendToAllTagged("Ghost", "Ping");
  ASSERT_EQ(traces.size(), 2u);
  for (const Seen& t : traces) {
    EXPECT_EQ(t.receiver, nullptr);
    EXPECT_EQ(t.tag, "Ghost");
    EXPECT_FALSE(t.delivered);
    EXPECT_EQ(t.reason, "no active object carries the tag");
  }
  EXPECT_EQ(traces[0].arg, "5");
  EXPECT_TRUE(harness.TakeJournal().empty());
}

// Destroys the other carriers of its tag when it takes a message.
class Exploder : public Component {
 public:
  static void Describe(TypeBuilder<Exploder>& b) { b.Handler("Ping", &Exploder::Ping); }
  void Ping() {
    world().log().Info(gameObject().name() + " Ping");
    // The search returns its own list of carriers, and the component's own object is skipped so
    // that it survives its handler.
    for (GameObject* o : world().FindAllWithTag("Mine"))
      if (o != &gameObject()) world().Destroy(o);
  }
};

TEST_F(MessageTest, CarrierDestroyedByAnEarlierHandlerGetsNothing) {
  harness.registry.Register<Exploder>("Exploder");
  for (const char* name : {"First", "Second", "Third"}) {
    auto object = world().CreateObject(name);
    object->SetTag("Mine");
    world().AddComponent<Exploder>(*object);
  }
  // The handler of First destroys Second and Third while the same send is still under way. Had
  // either received the message, its "Ping" would be in the journal.
  world().SendToAllTagged("Mine", "Ping");
  EXPECT_EQ(harness.TakeJournal(), (std::vector<std::string>{"First Ping"}));
  // The frame carries out the destruction, after which First is the only root left.
  harness.RunFrames(1);
  EXPECT_EQ(world().roots().size(), 1u);
}

// Named constants carry the argument kind: these compile, and a wrong kind would not.
namespace names {
inline constexpr Tag Door{"Door"};
inline constexpr Msg<> Ping{"Ping"};
inline constexpr Msg<int> SetCount{"SetCount"};
inline constexpr Msg<std::string> SetLabel{"SetLabel"};
inline constexpr Msg<Destination> GoTo{"GoTo"};
}  // namespace names

// Handles two of the four named messages, so SetLabel and GoTo reach only the Receiver on the same
// object.
class NamedReceiver : public Component {
 public:
  static void Describe(TypeBuilder<NamedReceiver>& b) {
    b.Handler(names::SetCount, &NamedReceiver::SetCount).Handler(names::Ping, &NamedReceiver::Ping);
  }
  void SetCount(int n) { world().log().Info("named SetCount " + std::to_string(n)); }
  void Ping() { world().log().Info("named Ping"); }
};

// The kind must match closely: a bool is not accepted for an int, although C++ itself would
// convert it.
static_assert(ArgOf<int, int> && !ArgOf<bool, int> && !ArgOf<const char*, int>);
// A string literal such as "ab", an array of three chars, is accepted where a std::string is
// declared.
static_assert(ArgOf<const char (&)[3], std::string> && !ArgOf<int, std::string>);

// A message sent with an argument of another kind, or without the one it takes, does not
// compile; nor does a handler of another kind.
template <class M, class... A>
concept SendableToDoor = requires(const Component& c, M m, A... a) {
  // A refused call makes the concept false instead of stopping the build, which is what lets the
  // asserts below check for calls that must not compile.
  c.SendToTag(names::Door, m, a...);
};
static_assert(SendableToDoor<Msg<int>, int> && SendableToDoor<Msg<>>);
static_assert(!SendableToDoor<Msg<int>, const char*> && !SendableToDoor<Msg<int>, std::string>);
// Stricter than ordinary C++, where a float would be narrowed to an int without an error.
static_assert(!SendableToDoor<Msg<int>, float> && !SendableToDoor<Msg<std::string>, int>);
static_assert(!SendableToDoor<Msg<int>> && !SendableToDoor<Msg<>, int>);
static_assert(HandlerOf<void (NamedReceiver::*)(int), int> &&
              HandlerOf<void (NamedReceiver::*)(const std::string&), std::string> &&
              HandlerOf<void (NamedReceiver::*)(), NoArg>);
// A handler without a parameter is refused for Msg<int>, although the same pairing by plain name
// is delivered at run time, as with "Ping" and 42 in the table above.
static_assert(!HandlerOf<void (NamedReceiver::*)(std::string), int> &&
              !HandlerOf<void (NamedReceiver::*)(), int> &&
              !HandlerOf<void (NamedReceiver::*)(int), NoArg>);

TEST_F(MessageTest, NamedConstantsReachTheSameHandlersAsNames) {
  harness.registry.Register<NamedReceiver>("NamedReceiver");
  GameObject* door = MakeReceiver("door", "Door");
  // Added after the Receiver, so where both handle a message the "door" line comes before the
  // "named" one.
  world().AddComponent<NamedReceiver>(*door);
  // Held as a plain Component to show that the typed sends belong to the base class. The door
  // sends to itself here, by tag and then directly.
  Component& sender = *door->GetComponent<Receiver>();
  sender.SendToTag(names::Door, names::SetCount, 3);
  sender.SendToTag(names::Door, names::SetLabel, "open");
  sender.SendToAllTagged(names::Door, names::Ping);
  sender.SendTo(door, names::GoTo, Destination("hall"));
  EXPECT_EQ(harness.TakeJournal(),
            (std::vector<std::string>{"door SetCount 3", "named SetCount 3", "door SetLabel open",
                                      "door Ping", "named Ping", "door GoTo hall"}));
}

}  // namespace
}  // namespace engine::scene_test
