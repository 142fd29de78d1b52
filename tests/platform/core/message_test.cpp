/*
 * Checks how messages sent by name find a component's operations, convert their argument and
 * travel along the object tree. Each of three nested objects carries a Receiver that writes its
 * calls as text, so a test sends a message and then compares the lists in got. Failures show up in
 * the log and not as a return value, which is why some tests count errors.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

// Writes each call with the value as it arrived after conversion, so one string checks both the
// operation and its argument.
class Receiver : public Component {
    POCKET_COMPONENT(Receiver)
public:
    std::vector<std::string> got;
    void Ping() { got.push_back("Ping"); }
    void TakeInt(int v) { got.push_back("int " + std::to_string(v)); }
    void TakeFloat(float v) { got.push_back("float " + FormatFloat(v)); }
    void TakeString(std::string v) { got.push_back("string " + v); }
    void TakeObject(ObjectRef o) { got.push_back("object " + (o ? o->name() : std::string("none"))); }
    // A coroutine: the part before co_await runs at once, the rest when the next frame resumes it.
    Routine Later(int v) {
        got.push_back("later start " + std::to_string(v));
        co_await NextFrame();
        got.push_back("later end");
    }
    // Ties the names used in messages to the methods; a message finds an operation by the name
    // given here.
    static void Describe(ClassBuilder<Receiver>& b) {
        b.Op("Ping", &Receiver::Ping);
        b.Op("TakeInt", &Receiver::TakeInt);
        b.Op("TakeFloat", &Receiver::TakeFloat);
        b.Op("TakeString", &Receiver::TakeString);
        b.Op("TakeObject", &Receiver::TakeObject);
        b.Op("Later", &Receiver::Later);
    }
};

class MessageTest : public TestSupport::EngineFixture {
protected:
    // grand -> parent -> child, each with a receiver.
    MessageTest()
        : grand(world().CreateObject("Grand")),
          parent(world().CreateObject("Parent", &grand)),
          child(world().CreateObject("Child", &parent)) {
        for (GameObject* o : {&grand, &parent, &child}) o->AddComponent<Receiver>();
    }
    // Relies on the constructor having put a Receiver on all three objects, so the lookup is not
    // checked for null.
    std::vector<std::string>& Got(GameObject& o) { return o.GetComponent<Receiver>()->got; }
    // The order matters: C++ initialises members as declared, and each object after the first is
    // created under the one before it.
    GameObject &grand, &parent, &child;
};

TEST_F(MessageTest, ArgumentsConvertToTheOperationsParameter) {
    struct Case {
        const char* op;
        Arg arg;
        const char* expected;
    };
    // A plain C++ cast from float to int is undefined outside int's range, so the out-of-range
    // rows pin down a fixed result for each such value.
    const Case cases[] = {
        {"TakeInt", Arg(2.9f), "int 2"},    // truncated toward zero
        {"TakeInt", Arg(-2.9f), "int -2"},
        // beyond the int's range: the nearest int it holds; NaN has none and gives 0
        {"TakeInt", Arg(3e9f), "int 2147483647"},
        {"TakeInt", Arg(-3e9f), "int -2147483648"},
        {"TakeInt", Arg(std::numeric_limits<float>::infinity()), "int 2147483647"},
        {"TakeInt", Arg(std::numeric_limits<float>::quiet_NaN()), "int 0"},
        {"TakeFloat", Arg(1e300), "float inf"},  // a double beyond float's range is an infinity
        {"TakeInt", Arg(5), "int 5"},
        {"TakeFloat", Arg(3), "float 3"},
        {"TakeFloat", Arg(-1.5f), "float -1.5"},
        {"Ping", Arg(1.5f), "Ping"},        // an argument the operation does not take is dropped
        {"TakeString", Arg("hi"), "string hi"},
        {"TakeInt", Arg("text"), "int 0"},  // unrelated kind: the parameter's zero
        {"TakeObject", Arg(&grand), "object Grand"},
    };
    for (const Case& c : cases) {
        Got(child).clear();
        child.SendMessage(Name(c.op), c.arg);
        // Exactly one entry means that the operation ran once, even when the argument was dropped
        // or replaced by zero.
        ASSERT_EQ(Got(child).size(), 1u) << c.op;
        EXPECT_EQ(Got(child)[0], c.expected) << c.op;
    }
    // A mismatched argument is converted silently; none of the rows above may log an error.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(MessageTest, UpwardsReachesParentsAndDownwardsReachesChildren) {
    // The sender's own components are included on the way up, so parent gets the Ping as well as
    // grand.
    parent.SendMessageUpwards(Name("Ping"));
    EXPECT_EQ(Got(parent).size(), 1u);
    EXPECT_EQ(Got(grand).size(), 1u);
    EXPECT_TRUE(Got(child).empty());
    parent.BroadcastMessage(Name("TakeInt"), Arg(4));
    EXPECT_EQ(Got(child), (std::vector<std::string>{"int 4"}));
    // Still only the earlier Ping, so the broadcast did not climb.
    EXPECT_EQ(Got(grand).size(), 1u);
}

TEST_F(MessageTest, RequiredSendWithoutReceiverWritesAnErrorAndTheSenderGoesOn) {
    child.SendMessage(Name("NoSuchOperation"), Arg(3));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "NoSuchOperation"));
    // The error gives the object's full path, which tells apart objects that share a name.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Grand/Parent/Child"));
    Log::Clear();
    // With this mode a missing operation is an accepted outcome and leaves no error behind.
    child.SendMessage(Name("NoSuchOperation"), Arg(), SendMode::DontRequireReceiver);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    child.SendMessage(Name("Ping"));
    EXPECT_EQ(Got(child).size(), 1u);
}

TEST_F(MessageTest, MessageNamingARoutineStartsIt) {
    child.SendMessage(Name("Later"), Arg(9.7f));
    // The first part has already run when SendMessage returns, with 9.7 truncated to 9.
    EXPECT_EQ(Got(child), (std::vector<std::string>{"later start 9"}));
    Frames(1);
    EXPECT_EQ(Got(child).back(), "later end");
}

TEST_F(MessageTest, InactiveObjectsReceiveNothing) {
    child.SetActive(false);
    child.SendMessage(Name("Ping"), Arg(), SendMode::DontRequireReceiver);
    EXPECT_TRUE(Got(child).empty());
}

}  // namespace
