/*
 * Checks the fair picker from outside: weighted candidates go into PickFair with a least and a
 * most count, and the picked entries or an error come back. The expected values follow from a
 * quotient of chances plus an accumulated increment, over the divisor, compared with a random
 * draw. That increment lives in the candidates, so a second call on the same list continues from
 * the first, and several tests depend on it. The rest covers the manager's single instance, its
 * one-time warning, candidate ordering and a plain chance counter.
 */
#include "fairrandom/manager.h"

#include <gtest/gtest.h>

#include "fairrandom/random_test.h"
#include "helpers/engine_fixture.h"
#include "platform/core/random.h"

using namespace Platform;
using FairRandom::Data;
using FairRandom::Manager;

namespace {

// Filled by position in the braces below. {"D", 4, 4, 1} starts at quotient 4 / 4 = 1, and one
// missed turn lifts it to (4 + 1) / 4 = 1.25.
struct Candidate {
    const char* id;
    float chances, divisor, increment;
};

class FairRandomTest : public TestSupport::EngineFixture {
protected:
    // Made before the test body runs, so this is the first manager in the world and the one that
    // Instance() returns.
    FairRandomTest() { manager = &world().CreateObject("Picker").AddComponent<Manager>(); }

    // Each call creates new objects, so increments gathered by an earlier list never leak into the
    // next one.
    std::vector<Ref<Data>> List(std::initializer_list<Candidate> candidates) {
        std::vector<Ref<Data>> list;
        for (const Candidate& c : candidates)
            list.emplace_back(&world().CreateObject(c.id).AddComponent<Data>([&](Data& d) {
                d.ID = c.id;
                d.Chances = c.chances;
                d.Divisor = c.divisor;
                d.Increment = c.increment;
            }));
        return list;
    }
    // Keeps the order of picking, so the comparisons check sequence as well as membership.
    static std::vector<std::string> Ids(const FairRandom::PickResult& r) {
        std::vector<std::string> ids;
        for (const Data* d : r.picked) ids.push_back(d->ID);
        return ids;
    }

    Manager* manager;
};

TEST_F(FairRandomTest, APassedOverCandidateCatchesUpAndIsPickedInTheNextCall) {
    auto list = List({{"A", 1, 1, 0}, {"B", 0, 1, 0.5f}});
    FairRandom::PickResult first = manager->PickFair(list, 1, 1);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(Ids(first), std::vector<std::string>{"A"});
    // Being picked brings the quotient from 1 down to 0. With an increment of 0, A cannot rise
    // again, which leaves B as the only possible pick in the next call.
    EXPECT_FLOAT_EQ(list[0]->GetQuotient(), 0);
    EXPECT_FLOAT_EQ(list[1]->GetQuotient(), 0.5f);  // passed over: the pass was full
    // Whatever the draw, B comes next: in the first pass (draw at most 0.5) or, risen to 1, in a second.
    EXPECT_EQ(Ids(manager->PickFair(list, 1, 1)), std::vector<std::string>{"B"});
}

TEST_F(FairRandomTest, APassPicksInListOrderUntilFullAndTheRestGainTheirIncrement) {
    // All four candidates start at quotient 1 and gain 0.25 for a missed turn, since each
    // increment is a quarter of its divisor. D is last in the list, so its quotient shows whether
    // the pass filled up before reaching it: 1.25 if so, 0 if it was picked.
    const struct {
        const char* name;
        unsigned min, max;
        std::vector<std::string> picked;
        float lastQuotient;
    } cases[] = {
        {"max 1: the first of equals", 0, 1, {"A"}, 1.25f},
        {"min 2 max 3: one pass picks three", 2, 3, {"A", "B", "C"}, 1.25f},
        {"max 4: all four", 4, 4, {"A", "B", "C", "D"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = List({{"A", 1, 1, 0.25f}, {"B", 2, 2, 0.5f}, {"C", 3, 3, 0.75f}, {"D", 4, 4, 1}});
        FairRandom::PickResult r = manager->PickFair(list, c.min, c.max);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(Ids(r), c.picked);
        EXPECT_FLOAT_EQ(list[3]->GetQuotient(), c.lastQuotient);
    }
}

TEST_F(FairRandomTest, AQuotientEqualToTheDrawIsAPick) {
    // Seeding twice with the same number makes PickFair draw the very value read here. Dividing by
    // 1 keeps the float exact, so this is a true tie.
    Random::Seed(7);
    const float draw = Random::Value();
    Random::Seed(7);
    auto list = List({{"Tie", draw, 1, 0}});
    // The least is 0, so a miss would return an empty pick. With a least of 1, later passes could
    // pick the candidate on another draw and hide a wrong comparison.
    EXPECT_EQ(Ids(manager->PickFair(list, 0, 1)), std::vector<std::string>{"Tie"});
}

TEST_F(FairRandomTest, AZeroDivisorFailsNamingTheCandidateAndEarlierAdjustmentsStay) {
    auto list = List({{"A", 0, 1, 0.5f}, {"Broken", 1, 0, 0}, {"C", 0, 1, 0.5f}});
    FairRandom::PickResult r = manager->PickFair(list, 1, 1);
    EXPECT_EQ(r.error, "Divisor for item Broken is invalid");
    EXPECT_TRUE(r.picked.empty());
    // A was handled before the broken entry and keeps its raised increment, while C after it was
    // never reached. A failed call is therefore not rolled back.
    EXPECT_FLOAT_EQ(list[0]->_currentIncrement, 0.5f);
    EXPECT_FLOAT_EQ(list[2]->_currentIncrement, 0);
}

TEST_F(FairRandomTest, AMinimumThatCannotBeMetFailsInsteadOfLoopingForEver) {
    // One case for each way to fall short: contradictory bounds, an empty list, quotients stuck at
    // 0 once A is used up, and a rise of 1e-12 a pass, which reaches only about 1e-8 after 10000
    // passes.
    const struct {
        const char* name;
        std::vector<Candidate> list;
        unsigned min, max;
        const char* error;
    } cases[] = {
        {"least above most", {{"A", 1, 1, 0}}, 2, 1, "Cannot pick 2 to 1 entries: the least is above the most"},
        {"no candidates", {}, 1, 1, "Cannot pick 1 to 1 entries: 0 of 1 to 1 entries picked and no candidate"},
        {"quotients that never rise", {{"A", 1, 1, 0}, {"B", 0, 1, 0}}, 2, 2,
         "Cannot pick 2 to 2 entries: 1 of 2 to 2 entries picked and no candidate"},
        {"a rise too slow to matter", {{"A", 0, 1, 1e-12f}}, 1, 1, "after 10000 passes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Ref<Data>> list;
        // List takes a braced list and the case holds a vector, so the candidates are built one at
        // a time.
        for (const Candidate& k : c.list) list.push_back(List({k})[0]);
        FairRandom::PickResult r = manager->PickFair(list, c.min, c.max);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Holds for the third case too, where one entry had already been picked before the
        // failure.
        EXPECT_TRUE(r.picked.empty());
    }
}

TEST_F(FairRandomTest, EmptyEntriesAreSkippedWithOneWarningInTheManagersLife) {
    auto list = List({{"A", 0, 1, 0.5f}});
    // The list now has both kinds of empty entry: a reference never set, and below it one whose
    // object is destroyed.
    list.insert(list.begin(), Ref<Data>());
    GameObject& gone = world().CreateObject("Gone");
    list.emplace_back(&gone.AddComponent<Data>());
    world().Destroy(gone);
    // Lets the destruction take effect before the list is used.
    Frames(1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager->PickFair(list, 1, 1).ok());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "FairRandom : One ore more items in list are null"));
    EXPECT_TRUE(manager->HasShownWarning);
}

TEST_F(FairRandomTest, ASecondManagerWarnsAndTheFirstStaysUntilItIsDestroyed) {
    Manager& second = world().CreateObject("Second").AddComponent<Manager>();
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "An instance of FairRandomManager already exists"));
    EXPECT_EQ(Manager::Instance(), manager);
    world().Destroy(manager->gameObject());
    Frames(1);
    // The second manager is still alive here but does not take over. The place stays empty until a
    // new manager is created.
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& third = world().CreateObject("Third").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &third);
    (void)second;
}

TEST_F(FairRandomTest, CompareToOrdersByTheBaseQuotientOnly) {
    auto list = List({{"Low", 1, 4, 0}, {"High", 1, 2, 0}, {"Broken", 1, 0, 0}});
    // Would lift Low from 0.25 to (1 + 10) / 4 = 2.75, above High's 0.5, if the comparison counted
    // increments.
    list[0]->_currentIncrement = 10;
    EXPECT_LT(list[0]->CompareTo(*list[1]), 0);
    EXPECT_GT(list[1]->CompareTo(*list[0]), 0);
    // A candidate without a valid quotient compares as equal, and the problem is reported in the
    // log.
    EXPECT_EQ(list[0]->CompareTo(*list[2]), 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Divisor for item Broken is invalid"));
}

TEST_F(FairRandomTest, RandomTestCountsHitsOfPlainChance) {
    FairRandom::RandomTest& test = world().CreateObject("Test").AddComponent<FairRandom::RandomTest>();
    test.Select();
    // Wide bounds, because the count depends on random draws.
    EXPECT_GT(test.count, 3);
    EXPECT_LT(test.count, 30);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "count = " + std::to_string(test.count) + " in 100 times"));
    test.happenRate = 1;
    test.times = 7;
    test.Select();
    // The first run counted at least 4, so exactly 7 also shows that Select starts its count
    // afresh.
    EXPECT_EQ(test.count, 7);
}

}  // namespace
