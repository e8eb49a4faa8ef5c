/*
 * Runs the random image component against a small HTTP server on the loopback, from the request it
 * sends to the texture and tint it ends with. Show builds the panel and starts the request, and
 * AwaitTint then steps frames of zero length until the tint changes. The server answers from its
 * own side, so the first test holds the answer back until the waiting state has been checked.
 */
#include "framework/Common/Previews.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Render/Texture.h"
#include "engine/Text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Loopback.h"
#include "tests/support/Waits.h"

namespace Testing {
using namespace Velmora;

class RandomImageTest : public EngineTest {
protected:
    RandomImageTest() { settings.offline = false; }

    RawImage& Show(const std::string& baseAddress) {
        Load(
            fmt::format("panel: {{RectTransform: {{size: [64, 32]}}, RawImage: {{}}, RandomImage: {{initOnStart: true, "
                        "baseAddress: '{}'}}}}",
                        baseAddress));
        // The clock must stand at 1.5 before the image starts, because that time becomes the seed
        // in the address: seed/1.5, followed by the panel's size, 64/32.
        StepSeconds(1.5);
        RawImage& image = Spawn<RawImage>("panel");
        // A frame of zero length lets the component start without moving the clock away from the
        // expected seed.
        Step(1, 0);
        return image;
    }

    /// Polls the request while the engine's clock stands still, for as long as the answer takes on a busy machine.
    void AwaitTint(const RawImage& image, Color tint) {
        AwaitReal([&] { return image.GetColor() == tint; }, "the picture's answer to lift the tint",
                  [this] { Step(1, 0); });
    }

    static std::string Png(Vec2Int size) {
        // Named by the process, since several runs of the tests may share the folder.
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("random-image-test-{}.png", getpid());
        Picture(size, {10, 200, 30, 255}).SavePng(path);
        std::stringstream bytes;
        // The temporary stream closes at the end of this statement, before the file is removed.
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        std::filesystem::remove(path);
        return bytes.str();
    }
};

TEST_F(RandomImageTest, AsksForAPictureOfItsSizeAndShowsItOnceItCame) {
    // These locals are declared before the server because its handler refers to them. Locals are
    // destroyed in reverse order, so they outlive it.
    std::mutex guard;
    std::string request;
    std::atomic<bool> answering = false;
    const std::string png = Png({64, 32});
    LoopbackServer server(LoopbackServer::Protocol::Http, [&](const std::string& asked) {
        // Without this wait the picture could arrive before the black tint is checked.
        AwaitReal([&] { return answering.load(); }, "the test to let the server answer");
        const std::scoped_lock lock(guard);
        request = asked;
        return png; // NOLINT(performance-no-automatic-move): each request gets the same bytes
    });
    RawImage& image = Show(server.Url() + "pictures");
    // The trailing space ends the path, so a height such as 320 would not match.
    const std::string expected = "GET /pictures/seed/1.5/64/32 ";
    EXPECT_EQ(image.GetColor(), Color::Black());
    answering = true;

    AwaitTint(image, Color::White());
    EXPECT_EQ(image.GetColor(), Color::White());
    const std::scoped_lock lock(guard);
    EXPECT_THAT(request, testing::StartsWith(expected)) << request;
    ASSERT_NE(image.GetTexture(), nullptr);
    EXPECT_EQ(image.GetTexture()->Size(), Vec2Int(64, 32));
}

TEST_F(RandomImageTest, AFailedOrUnreadableDownloadStillLiftsTheTintAndLeavesNoTexture) {
    // The temporary server is gone after this statement, and its port number is left with nobody
    // to answer.
    const int closedPort = LoopbackServer(LoopbackServer::Protocol::Http, [](auto&) { return ""; }).Port();
    RawImage& unanswered = Show(fmt::format("http://127.0.0.1:{}", closedPort));
    AwaitTint(unanswered, Color::White());
    EXPECT_EQ(unanswered.GetColor(), Color::White());
    EXPECT_EQ(unanswered.GetTexture(), nullptr);

    LoopbackServer garbage(LoopbackServer::Protocol::Http, [](auto&) { return "not a picture"; });
    RawImage& unreadable = Show(garbage.Url());
    AwaitTint(unreadable, Color::White());
    EXPECT_EQ(unreadable.GetTexture(), nullptr);
    // Both downloads leave the image white and without a texture, yet the two together log a
    // single error.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

} // namespace Testing
