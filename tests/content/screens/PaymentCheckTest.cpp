#include "engine/ui/Button.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "support/Payments.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

class PaymentCheckTest : public StrongholdTest {
protected:
    void SetUp() override {
        Start();
        Build(BuildingType::Barack);
        Upgrade(BuildingType::Barack);
        game->Step(30);
    }

    static GameEntity barracks() { return The(BuildingType::Barack); }
    static ProductionButtonController& Producer(int index) {
        return *ControllerOf(barracks()).productionButtons().at(static_cast<std::size_t>(index));
    }
    static Errand HoldOn(int index) {
        return {.building = barracks(), .button = Producer(index).object().Get<Button>(), .held = true};
    }

    // Watches a hold on the production button as the player makes it: the finger goes down, and the hold acts some
    // frames later.
    PaymentReport Hold(int index) {
        PaymentCheck check(*game);
        const Errand errand = HoldOn(index);
        game->renderer().setKeepsRecord(true);
        check.Pressing(errand);
        for (int frame = 0; frame < 10; ++frame) {
            game->Step();
            check.Stepped(errand);
        }
        Producer(index).Press();
        for (int frame = 0; frame < 5; ++frame) {
            game->Step();
            check.Stepped(errand);
        }
        check.Done(errand);
        return check.TakeReport();
    }
};

// A hold that starts a unit pays what its button showed; the repeat of another unit that waited for its payment, and is
// paid while the finger is still down, is none of the hold's doing.
TEST_F(PaymentCheckTest, HoldsAHoldOnlyToTheProductionThatItStarts) {
    const PaymentReport idle = Hold(1);
    EXPECT_EQ(idle.compared, 1);
    EXPECT_EQ(idle.wrong, 0) << testing::PrintToString(idle.findings);

    // A second hold ends the repeat once its unit is made.
    Producer(1).Press();
    game->RunUntil([] { return !barracks().hasSoldierProduction(); }, 60, "the unit made");
    stock() = {};
    Producer(0).Press();
    game->Step();
    ASSERT_TRUE(barracks().hasSoldierProduction() && barracks().soldierProduction().paused);
    // The stock is there for it as the finger goes down, and the hold acts only later.
    stock() = kPlenty;
    const PaymentReport amid = Hold(1);
    EXPECT_EQ(amid.wrong, 0) << testing::PrintToString(amid.findings);
}

}  // namespace
}  // namespace support
