/*
 * Checks models from the shapes written in content to the mesh, the pose and the objects that
 * follow the parts. MeshOf builds a single-entry asset for the tests of geometry, while Figure
 * supplies a small body with mirrored arms, a clip and two followers for the tests of posing.
 * Expected positions are worked out by hand from the part tree, and expected volumes from the
 * formulas for the solids. The last test feeds in faulty entries and looks for the message and
 * line of each.
 */
#include "engine/Animation/Model.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/ModelAsset.h"
#include "engine/Animation/NameId.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Testing::IsNear;

class ModelTest : public Testing::EngineTest {
protected:
    // Loads the shapes as the asset "thing", replacing what an earlier call loaded under that
    // name. `more` goes inside the asset's braces, so it has to start with a comma.
    const Mesh& MeshOf(const std::string& shapes, const std::string& more = "") {
        Load("thing: {type: ModelAsset, colors: {grey: '#c8c8c8'}, shapes: [" + shapes + "]" + more + "}");
        return Get<ModelAsset>("thing");
    }
};

/// Right only for a closed surface whose triangles all face outward. Taken from well away, so that a hole shows.
float VolumeOf(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto at = [&](int corner) {
            return mesh.vertices[mesh.indices[index + corner]].position + Vec3(3, 4, 5);
        };
        // Signed volume of the tetrahedron between this triangle and the point (-3, -4, -5).
        // Triangles facing the other way subtract, and over a closed surface the choice of point
        // cancels out.
        volume += Dot(at(0), Cross(at(1), at(2))) / 6;
    }
    return volume;
}

constexpr auto Figure = R"(
body:
  type: ModelAsset
  parts:
    trunk: {at: [0, 1, 0]}
    arm: {parent: trunk, at: [1, 0, 0], mirror: true}
    hand:
      parent: arm
      at: [0, -1, 0]
      shapes: [{box: 0.2, color: "#ffffff"}, {box: 0.2, at: [0.5, 0, 0], side: Left, color: "#ff0000"}]
spread:
  type: AnimationClip
  rig: body
  keys: [{frame: 30, ease: Linear, turn: {arm: [0, 0, 90]}, move: {trunk: [0, 0, 2]}}]
figure:
  position: [10, 0, 0]
  Model: body
  children:
    Right: {PartFollower: handR}
    Left: {PartFollower: {part: handL, offset: [0, -1, 0]}}
puppet: {base: figure, Model: {mesh: body, partObjects: true}}
)";

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
    // Sizes are full widths, so "cylinder: 2" has radius 1 and height 2, giving 2 Pi. Sixty-four
    // flat sides lose about 0.2 percent of the round area, within the 1 percent allowed below.
    const std::vector<std::pair<std::string, float>> cases{
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.2", 7.563f},
        {"box: 2, taper: 0", 8.0f / 3},
        {"cylinder: 2, sides: 64", 2 * Pi},
        {"cylinder: 2, sides: 64, profile: [0, 1, 0]", 2 * Pi / 3},
        {"cone: [2, 3, 2], sides: 64", Pi},
        {"sphere: 2, sides: 64", 4 * Pi / 3},
        {"dome: [2, 1, 2], sides: 64", 2 * Pi / 3},
        {"box: [1, 8, 1], bend: -30", 7.93f},
        {"box: 2, rough: 0.005", 8},
        {"box: 1, at: [2, 0, 0], turn: [10, 20, 30], mirror: true", 2},
        {"box: 1, at: [0, 0, 3], ring: 5", 5},
    };
    for (const auto& [shape, volume] : cases) {
        const MeshData& mesh = MeshOf("{color: grey, " + shape + "}").Data();
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01f) << shape;
        for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
            const auto at = [&](int corner) { return mesh.vertices[mesh.indices[index + corner]]; };
            // The winding of the triangle and the stored normal must agree on which side is out.
            const Vec3 facing = Cross(at(1).position - at(0).position, at(2).position - at(0).position);
            ASSERT_GT(Dot(facing, at(0).normal), 0) << shape;
        }
    }
}

TEST_F(ModelTest, DarkensCreasesAndDropsWhatCannotBeSeen) {
    const MeshData& post = MeshOf("{box: [4, 1, 4], color: grey}, {box: 1, at: [0, 0.99, 0], color: grey}").Data();
    // The small box spans y 0.49 to 1.49 and the base ends at 0.5. The small box's bottom is
    // buried, so it loses two of its 12 triangles.
    EXPECT_EQ(post.indices.size(), (12 + 10) * 3u);
    for (const MeshVertex& vertex : post.vertices) {
        const bool inCrease = std::abs(vertex.position.y - 0.49f) < 1e-3f;
        // Grey is 200 (c8) in each channel, so a lower green means darkening, which only the
        // buried edge at y 0.49 may have.
        EXPECT_EQ(vertex.color.g < 200, inCrease) << vertex.position.y;
    }
    // Grounded, the box stands on y 0 and loses the face beneath it.
    EXPECT_EQ(MeshOf("{box: 1, at: [0, 0.5, 0], color: grey}", ", grounded: true").Data().indices.size(), 10 * 3u);
}

TEST_F(ModelTest, FollowersAndSkinMoveWithMirroredParts) {
    Load(Figure);
    Model& model = Spawn<Model>("figure");
    const Transform &right = *model.GetTransform().Find("Right"), &left = *model.GetTransform().Find("Left");
    // Trunk (0, 1, 0), arm (1, 0, 0) and hand (0, -1, 0) add up to (1, 0, 0), and the figure
    // stands at x 10. The left side mirrors x, and its follower's offset then lowers it by 1.
    EXPECT_THAT(right.Position(), IsNear({11, 0, 0}));
    EXPECT_THAT(left.Position(), IsNear({9, -1, 0}));
    // Three boxes: one for each hand, and the red one on the left hand only.
    EXPECT_EQ(model.BakeMesh().indices.size(), 3 * 12 * 3u);

    // The clip's key is at 1 s and it does not loop, so time 5 holds the last pose.
    model.SetPose(Get<AnimationClip>("spread"), 5);
    // The arm's 90 degree turn swings the hand from below it to (1, 0, 0) beside it: x is 10 + 1 +
    // 1, y stays at the trunk's 1, and z comes from the trunk's move.
    EXPECT_THAT(right.Position(), IsNear({12, 1, 2}));
    EXPECT_THAT(right.Up(), IsNear(Axis::Left));
    EXPECT_THAT(left.Position(), IsNear({7, 1, 2}));
    for (const MeshVertex& vertex : model.BakeMesh().vertices) {
        // Baked vertices are in the model's own space, without the figure's x of 10. The red box's
        // offset of 0.5 is mirrored to -0.5, which the mirrored turn points upward, hence 1.5.
        const Vec3 centre = vertex.color.g == 0 ? Vec3(-2, 1.5f, 2) : Vec3(2 * Sign(vertex.position.x), 1, 2);
        // A corner of a 0.2 box lies 0.173 from its centre, just inside the tolerance.
        ASSERT_THAT(vertex.position, IsNear(centre, 0.18f));
    }
}

TEST_F(ModelTest, PartObjectsShowThePoseAndCanSetIt) {
    Load(Figure);
    Model& model = Spawn<Model>("puppet");
    model.SetPose(Get<AnimationClip>("spread"), 1);
    EXPECT_THAT(model.GetTransform().Find("trunk/armR/handR")->Position(), IsNear({12, 1, 2}));

    model.GetTransform().Find("trunk")->SetLocalPosition({0, 50, 0});
    // The baked mesh must use the trunk as moved by hand, not the pose set before. The hands hang
    // level with the trunk, and the red box reaches only 0.6 higher.
    for (const MeshVertex& vertex : model.BakeMesh().vertices) ASSERT_NEAR(vertex.position.y, 50, 1);
}

TEST_F(ModelTest, KeysHoldWhatTheyDoNotNameAndAGaitIsMirroredAndJoined) {
    Load(std::string(Figure) + R"(
gait:
  type: AnimationClip
  rig: body
  frames: 120
  loop: true
  mirrorSecondHalf: true
  stance: {move: {trunk: [0, 1, 0]}}
  held: {move: {handR: [0, 0, 7]}}
  poses: {reach: {move: {armR: [1, 0, 4]}}}
  keys:
    - {frame: 0, from: reach}
    - {frame: 30, move: {trunk: [3, 0, 0]}}
    - {frame: 45, from: stance}
)");
    // The lap is 4 s and its second half mirrors the first: the trunk's x of 3 at 1 s is -3 at 3 s
    // and 3 again at 5 s. At 3.75 s armR is halfway from its mirrored rest at 3.5 s to the reach
    // that opens the next lap. The held handR is not mirrored, and an unknown part gives zero.
    const std::vector<std::tuple<const char*, float, Vec3>> cases{
        {"trunk", 0, {0, 1, 0}},    {"armR", 1, {1, 0, 4}},  {"armR", 1.5f, {}},           {"trunk", 1, {3, 0, 0}},
        {"trunk", 3, {-3, 0, 0}},   {"armL", 2, {-1, 0, 4}}, {"armR", 3.75f, {0.5, 0, 2}}, {"trunk", 5, {3, 0, 0}},
        {"handR", 2.5f, {0, 0, 7}}, {"handL", 2.5f, {}},     {"stranger", 1, {}},
    };
    for (const auto& [part, time, move] : cases) {
        EXPECT_THAT(Get<AnimationClip>("gait").Sample(NameId(part), time).position, IsNear(move)) << part << time;
    }
}

TEST_F(ModelTest, MistakesAreReportedOnTheirLines) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{type: ModelAsset, shapes: [{box: 1, color: puce}]}", "no colour 'puce'"},
        {"{type: ModelAsset, shapes: [{box: 1, cone: 1, color: '#ffffff'}]}", "exactly one of"},
        {"{type: ModelAsset, shapes: [{box: [1, 0, 1], color: '#ffffff'}]}", "above 0"},
        {"{type: ModelAsset, parts: {a: {parent: b}}}", "no part 'b'"},
        {"{type: ModelAsset, parts: {a: {parent: b}, b: {parent: a}}}", "do not lead up"},
        {"{type: AnimationClip, rig: body, keys: [{frame: 1, turn: {tail: 0}}]}", "no part 'tail'"},
        {"{type: AnimationClip, keys: [{frame: 2}, {frame: 1}]}", "in order"},
        {"{type: AnimationClip, keys: [{frame: 1, from: kneeling}]}", "no pose 'kneeling'"},
        {"{type: AnimationClip, events: [{frame: 31, calls: Stop}]}", "outside the clip"},
        {"{type: AnimationClip, events: [{frame: 1, calls: OnTypo}]}", "method 'OnTypo'"},
        {"{type: AnimatorController, states: {a: {clip: spread, next: b}}}", "no state 'b'"},
        {"{type: AnimatorController, states: {a: {speed: 2}}}", "either a clip or a blend"},
        {"{Model: body, children: {Hat: {PartFollower: head}}}", "no part 'head'"},
        {"{type: Sequence, length: 1, tracks: [{property: Animator.pace, keys: []}]}", "no field 'pace'"},
        {"{Sequencer: {sequence: {type: Sequence, length: 1, cues: [{on: Hero, clip: spread}]}}}", "at 'Hero'"},
    };
    for (const auto& [entry, message] : cases) {
        Load("\nwrong: " + entry + Figure);
        EXPECT_THAT(Mistakes(), Contains(AllOf(HasSubstr("test.yaml:2:"), HasSubstr(message)))) << entry;
    }
}

} // namespace
} // namespace Engine
