/*
 * Checks variables that live as assets and may raise events, be saved or be limited per day. The
 * fixture loads them from text with a hud of listeners, whose responses write to a journal that
 * the tests read back. Saved values pass through GameData, and Restart() shows what was really
 * stored. After a restart the tests fetch their assets again instead of using earlier references.
 */
#include "framework/Core/LimitedUseConfig.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Times/TimeUtils.h"
#include "framework/Variables/InputHandlerData.h"
#include "framework/Variables/References.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

// Holds one reference of each kind: in the fixture's text, fixed is the constant 5 and shared
// points at lives.
struct Thresholds : Asset {
    IntegerReference fixed, shared;
};

// The registered names are the keys that the loaded text uses.
ENGINE_TYPE(Thresholds, Asset) {
    FIELD(fixed);
    FIELD(shared);
}

class VariablesTest : public Testing::EngineTest {
protected:
    VariablesTest() {
        Load(R"(
lives: {type: IntegerVariable, initializeValue: 3, isRaiseEvent: true}
quiet: {type: IntegerVariable}
muted: {type: BooleanVariable, isRaiseEvent: true}
gold: {type: ShortDoubleVariable, id: gold, isSavable: true, initializeValue: 1500}
day: {type: DoubleVariable, id: day, isSavable: true}
adverts: {type: LimitedUseConfig, id: adverts, isSavable: true, maxUse: 2, initializeValue: {usedCount: 0}}
anchor: {type: TransformVariable}
limits: {type: Thresholds, fixed: 5, shared: {useVariable: true, variable: lives}}
hud:
  ResponseProbe: {}
  IntegerVariableListener: {event: quiet, response: ResponseProbe.Whole}
  IntegerConvertibleVariableListener:
    {event: lives, setOnEnable: true, initOnStart: true, convertType: String, format: "x{0}", stringResponse: ResponseProbe.Text}
  BooleanVariableListener: {event: muted, reverse: true, setOnEnable: true, response: ResponseProbe.Flag}
  TransformVariableSetter: {transformVariable: anchor}
)");
        TimeUtils::OnNotSynced();
    }
};

TEST_F(VariablesTest, ListenersGetTheCurrentValueAndEveryFlaggedSet) {
    SceneObject& hud = Spawn("hud");
    Step();
    // The first x3 and the reversed false come from setOnEnable, the second x3 from initOnStart,
    // which runs after all of the enabling.
    EXPECT_EQ(TakeJournal(), "x3 true x3");
    Get<IntegerVariable>("quiet").SetValue(1);
    // Lives already is 3: setting it raises the event all the same. Quiet lacks isRaiseEvent, so
    // its listener hears nothing.
    Get<IntegerVariable>("lives").SetValue(3);
    Get<BooleanVariable>("muted").SetValue(true);
    EXPECT_EQ(TakeJournal(), "x3 false");
    hud.SetActive(false);
    // Switching the object off does not clear the anchor.
    EXPECT_EQ(Get<TransformVariable>("anchor").Value().Get(), &hud.GetTransform());
}

TEST_F(VariablesTest, OnlySavableVariablesSurviveARestart) {
    EXPECT_EQ(Get<ShortDoubleVariable>("gold").ToString(), "1.5k");
    EXPECT_TRUE(GameData::Contents().ContainsKey("gold"));
    Get<IntegerVariable>("lives").SetValue(1);
    // Lives is not savable, so even this call writes nothing and the save time stays 0.
    Get<IntegerVariable>("lives").Save(true);
    Get<ShortDoubleVariable>("gold").SetValue(20);
    EXPECT_EQ(GameData::GetSaveTime(), 0);
    Get<ShortDoubleVariable>("gold").Save(true);

    Restart();
    Get<ShortDoubleVariable>("gold").Save(false); // never read since the start: must not put the initial value back
    EXPECT_EQ(Get<ShortDoubleVariable>("gold").Value().Value(), 20);
    EXPECT_EQ(Get<IntegerVariable>("lives").Value(), 3);
}

TEST_F(VariablesTest, ASavableVariableFollowsTheStoreAndItsConversions) {
    auto& day = Get<DoubleVariable>("day");
    day.SetValue(1);
    // The store holds an int here and the variable still reads it as a double. Reading goes to the
    // store each time, so the 1 set before is gone, and with the contents replaced by none the
    // value falls back to 0.
    GameData::Set("day", 7);
    EXPECT_EQ(day.Value(), 7);
    GameData::Override(nullptr);
    EXPECT_EQ(day.Value(), 0);
}

TEST_F(VariablesTest, SaveIdsMustBeSetAndUnique) {
    Load(R"(
a: {type: IntegerVariable, id: same, isSavable: true}
b: {type: FloatVariable, id: same, isSavable: true}
c: {type: FloatVariable, id: same}
d: {type: FloatVariable, isSavable: true}
limits: {type: Thresholds, shared: {useVariable: true}}
)");
    using testing::HasSubstr;
    // Exactly three mistakes: a and b share an id, d is savable without one, and shared asks for a
    // variable but names none. c repeats the id without harm, as it is not savable.
    EXPECT_THAT(Mistakes(), testing::UnorderedElementsAre(HasSubstr("same"), HasSubstr("id must be set"),
                                                          HasSubstr("useVariable")));
}

TEST_F(VariablesTest, AReferenceIsItsConstantOrItsVariable) {
    auto& limits = Get<Thresholds>("limits");
    limits.fixed.SetValue(limits.fixed.Value() + 1);
    // Writes through to lives, 3 + 1 = 4, whereas the line above changes only the constant held in
    // the asset.
    limits.shared.SetValue(limits.shared.Value() + 1);
    EXPECT_EQ(limits.fixed.ToString(), "6");
    EXPECT_EQ(Get<IntegerVariable>("lives").Value(), 4);
}

TEST_F(VariablesTest, LimitedUsesAreSavedAndComeBackOnlyOnALaterDay) {
    auto* adverts = &Get<LimitedUseConfig>("adverts");
    adverts->RefreshDay();
    // With maxUse 2 the third attempt does not run the callback and logs a line instead.
    for (int attempt = 0; attempt < 3; ++attempt) adverts->TryUse({nullptr, [] { Journal("used"); }});
    EXPECT_EQ(TakeJournal(), "used used");
    EXPECT_THAT(LogLines(), testing::Contains("adverts is cannot use anymore"));
    // Counting must not touch the initial value, which later days start from again.
    EXPECT_EQ(adverts->InitializeValue()->usedCount, 0);

    Restart();
    adverts = &Get<LimitedUseConfig>("adverts");
    for (const int days : {0, -1, 1}) {
        // Runs before the clock is moved, so each round checks the one before it: first that the
        // uses were saved, then that the same day gives none back, then that a clock set back a
        // day does not either. The later day is checked after the loop.
        EXPECT_FALSE(adverts->Usable());
        Time::SetDeviceUtc(StartUtc + days * TimeUtils::SecondOfADay);
        TimeUtils::OnNotSynced();
        adverts->RefreshDay();
    }
    EXPECT_EQ(adverts->UseRemain(), 2);
}

TEST_F(VariablesTest, ATouchDragsUnlessItBeganOverTheInterface) {
    InputHandlerData input;
    // Without a finger each query has a plain answer: false, or the zero position.
    EXPECT_FALSE(input.IsActive() || input.Down() || input.Drag());
    EXPECT_EQ(input.GetWorldPosition(5), Vec3(0));
    input.finger = Finger{.touching = true};
    EXPECT_TRUE(input.Drag());
    input.finger->startedOverInterface = true;
    EXPECT_FALSE(input.Drag());
}

} // namespace
} // namespace Velmora
