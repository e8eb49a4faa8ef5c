/*
 * Plays a Sequence on a small stage and checks what its tracks, cues and signals do to the objects
 * there. The constructor loads the content and spawns the stage without playing it, so a test
 * picks the sequence and the moment to start. Tracks move the doors and the lamp, cues pose the
 * actor, and signals reach StageLamp::Note through the reactions, leaving a record of their order.
 */
#include "engine/Animation/Sequencer.h"

#include "engine/Reflection/Describe.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

class StageLamp : public Component {
public:
    void Note(int number) { notes.push_back(number); }
    void SetPower(float value) { watts = value * 100; }

    Color tint;
    float watts = 0;
    std::vector<int> notes;
};

// The power track has no field of that name; it sets its value through SetPower. watts is not
// registered, so only the tests read it.
ENGINE_TYPE(StageLamp, Component) {
    FIELD(tint);
    METHOD(Note);
    METHOD(SetPower);
}

class SequencerTest : public Testing::EngineTest {
protected:
    SequencerTest() {
        Load(R"(
body: {type: ModelAsset, parts: {hand: {}}}
low: {type: AnimationClip, rig: body}
high: {base: low, stance: {move: {hand: [0, 2, 0]}}}
show:
  type: Sequence
  length: 2
  tracks:
    - {on: Door, property: position, keys: [[0, 0], [2, [4, 0, 0]]]}
    - {on: Wing/Door, property: active, keys: [[0, true], [1.5, false]]}
    - {property: StageLamp.tint, keys: [[0, "#000000"], [2, "#ff0000", InQuad]]}
    - {property: StageLamp.power, keys: [[0, 0], [2, 1]]}
  cues: [{on: Actor, clip: low}, {time: 0.5, on: Actor, clip: high, fade: 1}]
  signals: [{time: 0, name: first}, {time: 0.5, name: second}, {time: 2, name: last}]
round: {base: show, loop: true}
handover: {type: Sequence, length: 1, signals: [{time: 0.1, name: swap}, {time: 0.2, name: last}]}
stage:
  StageLamp: {}
  Sequencer:
    sequence: show
    reactions:
      first: {on: ".:StageLamp", call: Note, arg: 1}
      second: {on: ".:StageLamp", call: Note, arg: 2}
      last: {on: ".:StageLamp", call: Note, arg: 3}
      swap: {on: ".:Sequencer", call: Play, arg: show}
  children:
    Wing: {children: {Door: {}}}
    Actor: {Model: body, children: {Hand: {PartFollower: hand}}}
frozen: {base: stage, Sequencer: {unscaledTime: true, playOnEnable: true}}
)");
        sequencer = &Spawn<Sequencer>("stage");
        lamp = sequencer->GetComponent<StageLamp>();
    }

    Transform& Find(const std::string& name) const { return *sequencer->GetTransform().FindDescendant(name); }

    Sequencer* sequencer;
    StageLamp* lamp;
};

TEST_F(SequencerTest, PlaysToItsEndAndLeavesThingsThere) {
    sequencer->Play();
    // 3 s in all, a second more than the sequence lasts.
    Step(10, 0.3);
    EXPECT_THAT(lamp->notes, ElementsAre(1, 2, 3));
    EXPECT_FALSE(sequencer->IsPlaying());
    EXPECT_THAT(Find("Door").LocalPosition(), IsNear({4, 0, 0}));
    EXPECT_FALSE(Find("Door").GetSceneObject().ActiveSelf());
}

TEST_F(SequencerTest, AJumpShowsThatTimeAndPassesOverSignals) {
    sequencer->Play();
    sequencer->SetTime(1);
    // At 1 s of 2 the door is halfway to 4. The actor's second clip, begun at 0.5 s with a fade of
    // 1 s, has half its weight, so the hand is at 1 of 2.
    EXPECT_THAT(Find("Door").LocalPosition(), IsNear({2, 0, 0}));
    EXPECT_TRUE(Find("Door").GetSceneObject().ActiveSelf());
    EXPECT_THAT(Find("Hand").LocalPosition(), IsNear({0, 1, 0}));
    // InQuad squares the half: 0.25.
    EXPECT_FLOAT_EQ(lamp->tint.r, 0.25f);
    EXPECT_FLOAT_EQ(lamp->watts, 50);

    StepSeconds(2);
    // The signals at 0 and 0.5 s lie behind the jump, so only the last is heard.
    EXPECT_THAT(lamp->notes, ElementsAre(3));
}

TEST_F(SequencerTest, ALoopSignalsOnEveryLap) {
    sequencer->Play(Get<Sequence>("round"));
    Step(14, 0.3);
    // 14 steps of 0.3 s make 4.2 s: two laps of 2 s and the start of a third.
    EXPECT_THAT(lamp->notes, ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

TEST_F(SequencerTest, AReactionMaySwapTheSequence) {
    sequencer->Play(Get<Sequence>("handover"));
    Step(2, 0.3);
    // The first step covers both signals of the handover, but the swap at 0.1 s discards the one
    // at 0.2 s. The 1 is the first signal of the show.
    EXPECT_THAT(lamp->notes, ElementsAre(1));
    EXPECT_EQ(sequencer->GetSequence()->Name(), "show");
}

TEST_F(SequencerTest, OnlyAnUnscaledOneRunsWhileTheGameIsFrozen) {
    Time::SetScale(0);
    sequencer->Play();
    const Sequencer& unscaled = Spawn<Sequencer>("frozen");
    // One second of real time passes while the game's own time stands still.
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(sequencer->CurrentTime(), 0);
    EXPECT_FLOAT_EQ(unscaled.CurrentTime(), 1);
}

} // namespace
} // namespace Engine
