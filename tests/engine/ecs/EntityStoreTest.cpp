/*
 * Exercises the entity store with two kinds that hold data and two that are flags, all declared in
 * the one list TEST_KINDS. Thing gets its typed operations from that list's kinds, and the context
 * creates the entities and hands out groups that follow a matcher. The tests cover stale handles,
 * the reuse of records, the order of groups and changes during a walk, and a reactive system that
 * gathers additions between its runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ecs/Error.h"
#include "engine/ecs/Kinds.h"
#include "engine/ecs/ReactiveSystem.h"

namespace engine::ecs {
namespace {

struct Number {
    int value = 0;
};

// Tells of each value it takes on, as a building tells its scene object of its level.
struct Gauge {
    std::vector<int>* told = nullptr;
    int value = 0;

    void Assign(std::vector<int>* newTold, int newValue) {
        told = newTold;
        // Compares with whatever the record held last, even for another entity, since a record
        // keeps its value in the pool.
        if (newValue == value) return;
        value = newValue;
        told->push_back(value);
    }
};

#define TEST_KINDS(DATA, FLAG) DATA(Number, number) FLAG(Red) FLAG(Blue) DATA(Gauge, gauge)

struct Lookup {
    ECS_LOOKUP(TEST_KINDS)
};

struct Thing : Entity {
    using Entity::Entity;

    ECS_DATA_OPERATIONS(Lookup, Number, Number, number)
    ECS_FLAG_OPERATIONS(Lookup, Red)
    ECS_FLAG_OPERATIONS(Lookup, Blue)
    ECS_DATA_OPERATIONS(Lookup, Gauge, Gauge, gauge)
};

constexpr Matcher Numbered = Matchers::AllOf(Lookup::Number);

class EntityStoreTest : public testing::Test {
protected:
    Thing Make(int value) {
        const Thing thing = context.CreateEntity();
        thing.AddNumber(value);
        return thing;
    }

    std::vector<int> Values(Matcher matcher = Numbered) {
        std::vector<int> values;
        // Keeps the order of the group, so the tests that compare these values check the order as
        // well.
        for (Thing thing : context.GetGroup(matcher)) values.push_back(thing.number().value);
        return values;
    }

    // The kinds stand in the order of TEST_KINDS. Keep both lists alike when a kind is added.
    Context<Thing> context{"Test", {KindInfo::Of<Number>("Number"), {"Red"}, {"Blue"}, KindInfo::Of<Gauge>("Gauge")}};
};

TEST_F(EntityStoreTest, AHandleReadsAsNoneOnceItsSlotIsReused) {
    const Thing old = Make(1);
    old.Destroy();
    const Thing successor = Make(2);

    EXPECT_FALSE(old);
    EXPECT_NE(old, successor);
    EXPECT_FALSE(old.hasNumber());
    EXPECT_THROW(old.number(), Error);
    EXPECT_THROW(old.setRed(true), Error);
    // Unlike a read or a write, destroying through a stale handle is no error, and it must not hit
    // the successor.
    old.Destroy();
    EXPECT_EQ(successor.number().value, 2);
}

TEST_F(EntityStoreTest, MisuseIsAnErrorAndChangesNothing) {
    const Thing thing = Make(1);
    EXPECT_THROW(thing.AddNumber(2), Error);
    EXPECT_EQ(thing.number().value, 1);
    thing.RemoveNumber();
    EXPECT_THROW(thing.RemoveNumber(), Error);

    Make(3);
    Make(4);
    // The first entity has lost its number, so two remain in the group, one too many for a single
    // entity.
    EXPECT_THROW(context.GetGroup(Numbered).GetSingleEntity(), Error);
}

TEST_F(EntityStoreTest, ARecordWithItsOwnAssignComparesWithTheValueThatItStillHolds) {
    std::vector<int> told;
    const Thing thing = context.CreateEntity();
    thing.AddGauge(&told, 0);      // as a new record does
    thing.ReplaceGauge(&told, 3);  // a new record holds 0
    thing.ReplaceGauge(&told, 3);  // the first record, back from the pool, still holds 0
    thing.RemoveGauge();

    const Thing other = context.CreateEntity();
    other.AddGauge(&told, 3);  // the record back from the pool still holds 3
    other.RemoveGauge();
    // Replacing what an entity does not have adds it. Both pooled records hold 3 by now, so 4 is
    // told whichever of them comes back.
    other.ReplaceGauge(&told, 4);
    EXPECT_EQ(told, (std::vector{3, 3, 4}));
    EXPECT_EQ(other.gauge().value, 4);
}

TEST_F(EntityStoreTest, AReplaceTakesARecordOfItsOwnAndPoolsTheOneThatItReplaces) {
    const Thing thing = Make(1);
    const Number* first = &thing.number();
    thing.ReplaceNumber(2);
    // Only addresses are compared from here on: the record behind the old pointer is in the pool
    // and soon holds the value of another entity.
    EXPECT_NE(&thing.number(), first);
    EXPECT_EQ(&Make(3).number(), first);
    EXPECT_EQ(Values(), (std::vector{2, 3}));

    const Number* second = &thing.number();
    thing.Destroy();
    // The failed replace must not use up the pooled record, which the next entity is expected to
    // get.
    EXPECT_THROW(thing.ReplaceNumber(4), Error);
    EXPECT_EQ(&Make(5).number(), second);
    EXPECT_EQ(Values(), (std::vector{3, 5}));
}

TEST_F(EntityStoreTest, GroupsFollowAllAnyAndNone) {
    Make(1);
    Make(2).setRed(true);
    const Thing both = Make(3);
    both.setRed(true);
    both.setBlue(true);
    const Matcher notBlue = Numbered.NoneOf(Lookup::Blue);

    EXPECT_EQ(Values(Numbered.AnyOf(Lookup::Red, Lookup::Blue)), (std::vector{2, 3}));
    EXPECT_EQ(Values(Numbered.AllOf(Lookup::Red, Lookup::Blue)), (std::vector{3}));
    EXPECT_EQ(Values(notBlue), (std::vector{1, 2}));
    both.setBlue(false);
    // Losing the flag brings the entity back into a group that it had left, at the end.
    EXPECT_EQ(Values(notBlue), (std::vector{1, 2, 3}));
}

TEST_F(EntityStoreTest, AGroupKeepsItsOrderAndMayChangeWhileItIsWalked) {
    const std::vector things{Make(1), Make(2), Make(3), Make(4)};
    std::vector<int> visited;
    // The walk has its own view of the group. At 2 it destroys 2 and 3 and adds 5, then goes on to
    // 4: it skips the dead 3 and does not reach the new 5, while a walk begun meanwhile sees 1, 4
    // and 5.
    for (Thing thing : context.GetGroup(Numbered)) {
        visited.push_back(thing.number().value);
        if (thing != things[1]) continue;
        thing.Destroy();
        things[2].Destroy();
        Make(5);
        EXPECT_EQ(Values(), (std::vector{1, 4, 5}));
    }
    EXPECT_EQ(visited, (std::vector{1, 2, 4}));

    things[0].RemoveNumber();
    // Leaving the group costs an entity its place: it was first and comes back last.
    things[0].ReplaceNumber(6);
    EXPECT_EQ(Values(), (std::vector{4, 5, 6}));
}

TEST_F(EntityStoreTest, GroupsSurviveAReset) {
    // Taken before the reset, to show that a group held by others empties, fills again and is
    // still the one that the context returns.
    const auto group = context.GetGroup(Numbered);
    Make(1);
    Make(2);
    context.Reset();
    EXPECT_TRUE(group.empty());
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(Make(3).creationIndex(), 0);
    EXPECT_EQ(group.GetSingleEntity().number().value, 3);
    EXPECT_EQ(group, context.GetGroup(Numbered));
}

class OddRecorder : public ReactiveSystem<Thing> {
public:
    explicit OddRecorder(Context<Thing>& context) : ReactiveSystem(context, Numbered) {}

    std::vector<std::vector<int>> runs;

private:
    bool Filter(Thing thing) const override { return thing.number().value % 2 == 1; }

    void Execute(std::span<const Thing> things) override {
        runs.emplace_back();
        for (Thing thing : things) runs.back().push_back(thing.number().value);
    }
};

TEST_F(EntityStoreTest, AReactiveSystemGetsEachLivingAdditionOnce) {
    std::optional<OddRecorder> recorder(context);
    // The Execute of OddRecorder that takes things is private and hides the one without arguments,
    // which is therefore called through the base.
    System& system = *recorder;
    Make(1).ReplaceNumber(7);
    Make(2);
    Make(3).Destroy();
    Make(5);
    system.Execute();
    system.Execute();
    // The 1 was replaced before the run, so its entity comes once, as 7. Filter drops 2, and 3 is
    // dead by then. The second run finds nothing new and does not call Execute with an empty list.
    EXPECT_EQ(recorder->runs, (std::vector<std::vector<int>>{{7, 5}}));

    recorder.reset();
    Make(9);  // would reach the dead collector, had it not unsubscribed
}

}  // namespace
}  // namespace engine::ecs
