/*
 * Checks list collections built from asset text, then a spatial tree that extends them. The list
 * tests record change events and provoke range errors and changes during a walk. The tree tests
 * compare its answers with a plain search over copied positions, and move a marker to show that
 * the tree answers from the positions of its last rebuild until UpdatePositions makes a new one.
 */
#include "framework/Collections/Collections.h"

#include "framework/Collections/KdTreeCollection.h"
#include "framework/Utils/SimpleMath.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

struct Marker : Object, IPosition {
    explicit Marker(const Vec3& at) : place(at) {}
    Vec3 Position() const override { return place; }
    void SetPosition(const Vec3& position) override { place = position; }

    Vec3 place;
};

class MarkerTree : public KdTreeCollection<Marker> {};
VELMORA_CLOSING(MarkerTree);

class CollectionsTest : public Testing::EngineTest {
protected:
    CollectionsTest() {
        // authored lists the same item twice and keeps both, as duplicates are allowed. registry
        // leaves out clearOnPlay and starts empty.
        Load(R"(
one: {type: Identity}
authored: {type: IdentityCollection, clearOnPlay: false, list: [one, one]}
registry: {type: IdentityCollection, list: [one]}
points: {type: Vector3Collection}
solid: {type: MarkerTree}
flat: {type: MarkerTree, just2D: true}
)");
    }

    const Vec3 a{1}, b{2}, c{3};
};

TEST_F(CollectionsTest, AuthoredItemsStayOnlyWithoutClearOnPlay) {
    EXPECT_EQ(Get<IdentityCollection>("authored").ToString(), "Collection<Velmora.Core.Identity>(2)");
    EXPECT_EQ(Get<IdentityCollection>("registry").Count(), 0);
}

TEST_F(CollectionsTest, NotifiesAfterEveryChangeButAnAssignment) {
    auto& points = Get<Vector3Collection>("points");
    std::vector<int> countsSeen;
    points.OnChangedEvent.Add(nullptr, [&] { countsSeen.push_back(points.Count()); });
    points.Clear();
    points.ClearAndAddRange({a, b, a});
    points.Remove(c);
    points.Remove(a);
    points.Set(0, c);
    points.Insert(2, b);
    EXPECT_THROW(points.Insert(4, a), std::out_of_range);
    EXPECT_THROW(points.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(points[3], std::out_of_range);
    // Clear gives 0, ClearAndAddRange gives 0 and then 3, removing the absent c still gives 3,
    // removing a gives 2 and Insert gives 3. Set and the throwing calls add nothing.
    EXPECT_THAT(countsSeen, testing::ElementsAre(0, 0, 3, 3, 2, 3));
    // Remove takes the first a of [a, b, a], Set turns [b, a] into [c, a], and inserting at 2,
    // equal to the count, appends.
    EXPECT_THAT(points.ToArray(), testing::ElementsAre(c, a, b));
}

TEST_F(CollectionsTest, AWalkFailsOnceTheListHasChanged) {
    auto& points = Get<Vector3Collection>("points");
    points.AddRange({a, b});
    // The first removal succeeds and the walk throws when it goes on, which leaves one of the two
    // points.
    EXPECT_THROW(for (const Vec3& point : points) points.Remove(point), std::logic_error);
    EXPECT_EQ(points.Count(), 1);
}

TEST_F(CollectionsTest, TreeFindsWhatAFullSearchFindsWithFewerVisits) {
    for (const bool just2D : {false, true}) {
        auto& tree = Get<MarkerTree>(just2D ? "flat" : "solid");
        for (int made = 0; made < 400; ++made) tree.Add(New<Marker>(SimpleMath::RandomVector3(false)));
        // Removing items both in bulk and by index checks that searches follow the list after it
        // shrinks.
        tree.RemoveAll([](Marker& marker) { return marker.place.x > 0.5f; });
        tree.RemoveAt(0);
        std::vector<Vec3> places;
        for (const Marker& marker : tree) places.push_back(marker.place);

        for (int search = 0; search < 200; ++search) {
            const Vec3 point = SimpleMath::RandomVector3(false);
            // Addresses are compared, so the tree must find the very marker that the plain search
            // picks, not just one at a similar distance.
            ASSERT_EQ(tree.FindClosest(point), &tree[SimpleMath::GetNearestIndex(point, 9, places, !just2D)]);
        }
        EXPECT_THAT(tree.AverageSearchLength(), testing::AllOf(testing::Gt(1), testing::Lt(tree.Count() / 3)));
        EXPECT_EQ(tree.FindClosest(Vec3(NAN)), nullptr);
    }
}

TEST_F(CollectionsTest, TreeSeesMovesOnlyAfterARebuildWhichIsRateLimited) {
    auto& tree = Get<MarkerTree>("flat");
    EXPECT_EQ(tree.FindClosest(a), nullptr);
    tree.AddAll({New<Marker>(Vec3(0)), New<Marker>(Vec3(1, 0, 0)), New<Marker>(Vec3(-5, 0, 0))});
    tree.UpdatePositions(2);
    const Vec3 target(9, 0, 0);
    tree[2].SetPosition(target);

    StepSeconds(0.3);
    // With a rate of 2, a rebuild is due after 0.5 s. At 0.3 s the call is skipped, so the tree
    // still has the third marker at -5 and the one at 1 is closest to 9. At 0.6 s the move is
    // seen.
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest(target), &tree[1]);
    StepSeconds(0.3);
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest(target), &tree[2]);
    EXPECT_EQ(tree.FindClose(target), tree.ToList());
    EXPECT_THROW(tree[3], std::out_of_range);
}

} // namespace
} // namespace Velmora
