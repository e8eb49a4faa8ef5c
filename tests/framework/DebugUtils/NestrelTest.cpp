/*
 * Checks what Nestrel logs and which lines it draws. LinkListener puts itself in front of the log
 * sink to note the linked object, and Drawn collects the lines that a callback sends through
 * OnDebugLine.
 */
#include "framework/DebugUtils/Nestrel.h"

#include "framework/DebugUtils/NestrelDrawing.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using Testing::IsNear;

/// Hears the object that each line is linked to, and passes the line on.
class LinkListener {
public:
    LinkListener() {
        // SetSink hands back the sink that was in place; it is kept so that lines still reach it
        // and the destructor can restore it.
        passOn = Log::SetSink([this](LogLevel level, std::string_view line, const Object* context) {
            linked.push_back(context ? context->ToString() : "");
            passOn(level, line, context);
        });
    }
    ~LinkListener() { Log::SetSink(std::move(passOn)); }
    // The installed sink captures this, so a copy would leave two destructors restoring the sink.
    LinkListener(const LinkListener&) = delete;
    LinkListener& operator=(const LinkListener&) = delete;

    std::vector<std::string> linked;

private:
    Log::Sink passOn;
};

class NestrelTest : public Testing::EngineTest {
protected:
    std::vector<DebugLine> Drawn(const std::function<void()>& draw) {
        std::vector<DebugLine> drawn;
        Nestrel::OnDebugLine().Add(nullptr, [&](const DebugLine& line) { drawn.push_back(line); });
        draw();
        Nestrel::OnDebugLine().Clear();
        return drawn;
    }
};

TEST_F(NestrelTest, JoinsAndFormatsValuesAndLinksTheObjectBesideTheText) {
    const LinkListener listener;
    Nestrel::Log("", "x");
    // A null value prints as nothing but keeps its separator.
    Nestrel::Log("p", nullptr, 0.5f);
    Nestrel::LogFormat("", 5);
    // Inserted text is not formatted again, so the argument {1} stays as it is.
    Nestrel::LogFormat("{0}-{1}", "{1}", "b");
    Nestrel::LogError(SceneObject::Create("Gate"), "[Door]", "stuck");
    Nestrel::Log(SceneObject::Create("Lamp"), "lit");
    EXPECT_THAT(LogLines(), testing::ElementsAre("x", "p, , 0.5", "5", "{1}-b", "[Door], stuck", "lit"));
    EXPECT_THAT(listener.linked, testing::ElementsAre("", "", "", "", "Gate", "Lamp"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(NestrelTest, DrawsOutlines) {
    const Vec3 center(1, 2, 3);
    const auto arrow = Drawn([] { Nestrel::DrawArrow({}, {2, 0, 0}, Color::Black(), 1, 90); });
    ASSERT_EQ(arrow.size(), 3u);
    EXPECT_THAT(arrow[1].to, IsNear(Vec3(2, 0, 1)));
    EXPECT_THAT(arrow[2].to, IsNear(Vec3(2, 0, -1)));

    EXPECT_EQ(Drawn([&] { Nestrel::DrawCircle(center, 1, {}, 1); }).size(), 63u);
    EXPECT_THAT(Drawn([] { Nestrel::DrawCircleGizmo({}, 2, 4); }).at(0).to, IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(Drawn([] { Nestrel::DrawRectangleGizmo({}, {1, 5, 2}, 90); }).at(0).from, IsNear(Vec3(2, 0, 1)));

    EXPECT_TRUE(Drawn([] { Nestrel::DrawArcGizmo({}, 1, 0, 90, 0, false); }).empty());
    const auto arc = Drawn([] { Nestrel::DrawArcGizmo({}, 1, 90, 0, 3, false); });
    // 90 degrees in three segments make steps of 30, with cos 30 = 0.866 and sin 30 = 0.5; two
    // more lines complete the five.
    ASSERT_EQ(arc.size(), 5u);
    EXPECT_THAT(arc[2].to, IsNear(Vec3(0.866f, 0, 0.5f)));

    // The count is held between 4 and 40: 50 gives 2 * 40 * 80 = 6400 lines and 0 gives 64.
    EXPECT_EQ(Drawn([&] { Nestrel::DrawWireSphere(center, 2, {}, 1, 50); }).size(), 2u * 40 * 80);
    const auto sphere = Drawn([&] { Nestrel::DrawWireSphere(center, 2, {}, 1, 0); });
    EXPECT_EQ(sphere.size(), 2u * 4 * 8);
    for (const DebugLine& line : sphere) EXPECT_NEAR(Distance(line.to, center), 2, 1e-4);
}

} // namespace
} // namespace Velmora
