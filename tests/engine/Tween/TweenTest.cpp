/*
 * Moves one body with tweens and sequences and compares its pose with values worked out by hand.
 * Time is fed in directly in exact amounts, and linear easing keeps the expected heights simple
 * fractions. A tween does not move in the frame that made it, so the helper begins a new frame
 * before it advances the tweens.
 */
#include "engine/Tween/Tween.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::IsNear;

class TweenTest : public Testing::EngineTest {
protected:
    /// A frame whose tweens move by these times.
    void Advance(float seconds, float unscaledSeconds) {
        // The frame itself lasts no time, so the tweens move by the given seconds and nothing
        // else; without a new frame, a tween just made would stand still.
        Step(1, 0);
        Tweens::Advance(seconds, unscaledSeconds);
    }
    void Advance(float seconds) { Advance(seconds, seconds); }

    Tween RiseTo(float height, float seconds) { return Tweens::MoveY(body, height, seconds).SetEase(Ease::Linear); }
    float Height() const { return body.Position().y; }

    Transform& body = SceneObject::Create("body").GetTransform();
    int completions = 0;
};

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheValueIsByThen) {
    RiseTo(10, 1);
    RiseTo(0, 1).SetDelay(2).OnComplete([&] { ++completions; });
    Advance(1.5f);
    EXPECT_EQ(Height(), 10);
    Advance(0.75f);
    // The second tween began at 2 s from the height of 10 reached by then, and a quarter of its
    // way down is 7.5. A start value taken when it was made would have been 0.
    EXPECT_FLOAT_EQ(Height(), 7.5f);
    Advance(5);
    Advance(5);
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenFirstMovesInTheFrameAfterTheOneThatMadeIt) {
    Tweens::Value(&body, 4.0f, 10.0f, 1, [this](float height) {
        body.SetPosition({0, height, 0});
    }).SetEase(Ease::Linear);
    // This advance falls in the frame that made the tween, so the height stays at its start value
    // of 4; half of the way to 10 is then 7.
    Tweens::Advance(0.5f, 0.5f);
    EXPECT_EQ(Height(), 4);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Height(), 7);

    // Made after the frame's tweens have moved, as in a late update: the next frame moves it, and no later one.
    Tweens::Kill(&body);
    RiseTo(0, 1);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Height(), 3.5f);
}

TEST_F(TweenTest, LoopsFromAndUnscaledTime) {
    // From swaps the ends, so the body jumps to 4 and heads for its former height of 0. The second
    // loop runs back up: after 1.25 s it is a quarter of the way, at 1.
    const Tween tween = RiseTo(4, 1).From().SetLoops(2, LoopType::Yoyo).SetUnscaled();
    EXPECT_EQ(Height(), 4);
    Advance(0, 1.25f);
    EXPECT_FLOAT_EQ(Height(), 1);
    Advance(0, 1);
    EXPECT_EQ(Height(), 4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndIsSafeFromACallback) {
    RiseTo(10, 1).OnComplete([&] { ++completions; });
    Advance(0.5f);
    Tweens::Kill(&body);
    Advance(1);
    EXPECT_EQ(Height(), 5);

    RiseTo(8, 1).SetId("rise").OnComplete([&] {
        ++completions;
        // Runs while the tween "rise" is itself being completed by Kill, and must not complete it
        // a second time. The tween made on the next line is new and has to survive.
        Tweens::KillAll(true);
        RiseTo(0, 1).OnComplete([&] { ++completions; });
    });
    Tweens::Kill("rise", true);
    EXPECT_EQ(Height(), 8);
    EXPECT_TRUE(Tweens::IsTweening(&body));

    body.GetSceneObject().Destroy();
    Step();
    Advance(2);
    // The only completion counted is that of "rise": the tween made in its callback ended with its
    // destroyed target.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndSkipsNoneInALongFrame) {
    // One round lasts 3 s: rise and scaling together, a pause, then the second rise. At 2.5 s the
    // body is halfway from 2 to 6, and at 3.5 s the second round has brought it from 0 halfway to
    // 2.
    TweenSequence(&body)
        .Append(RiseTo(2, 1))
        .Join(Tweens::Scale(body, Vec3(3), 1))
        .AppendInterval(1)
        .Append(RiseTo(6, 1))
        .AppendCallback([&] { ++completions; })
        .SetLoops(2);
    Advance(2.5f);
    EXPECT_FLOAT_EQ(Height(), 4);
    EXPECT_EQ(body.LocalScale(), Vec3(3));
    Advance(1);
    EXPECT_NEAR(Height(), 1, 1e-4);
    EXPECT_EQ(completions, 1);
    // One long advance runs past the end, yet the callback of the second round is still called,
    // and just once.
    Advance(9);
    EXPECT_EQ(Height(), 6);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints) {
    Tweens::Jump(body, {4, 0, 0}, 2, 1, 1);
    Advance(0.5f);
    // Halfway through a single jump the body is at half the distance and at the full jump height
    // of 2.
    EXPECT_THAT(body.Position(), IsNear(Vec3(2, 2, 0)));
    Advance(0.5f);
    Tweens::Path(body, {{5, 0, 1}, {6, 0, 0}}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    // Both legs of the path are equally long, so at linear pace half the time ends exactly on the
    // first point.
    EXPECT_THAT(body.Position(), IsNear(Vec3(5, 0, 1)));
    Advance(0.5f);
    EXPECT_THAT(body.Position(), IsNear(Vec3(6, 0, 0)));
}

} // namespace
