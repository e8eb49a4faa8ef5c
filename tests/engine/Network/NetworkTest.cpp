/*
 * Checks HTTP transfers against local loopback servers, and the JSON, Base64 and gzip codecs
 * against known texts and damaged input. The HTTP tests go through Fetch, which drives a transfer
 * by polling it until it has an answer, a time-out or a failure to report.
 */
#include <gmock/gmock.h>

#include "engine/Network/Encodings.h"
#include "engine/Network/Http.h"
#include "engine/Network/Json.h"
#include "tests/support/Loopback.h"
#include "tests/support/Waits.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Testing::LoopbackServer;

// Polls in real time, as the server answers outside the engine's clock. If the wait gives up, the
// result is an empty response; otherwise the answer is copied out before the transfer goes out of
// scope.
HttpResponse Fetch(const HttpRequest& request) {
    HttpTransfer transfer(request);
    if (!Testing::AwaitReal([&] { return transfer.Poll() != nullptr; }, "the answer to " + request.url)) return {};
    return *transfer.Poll();
}

TEST(HttpTest, PostsItsBodyAndHeaders) {
    const LoopbackServer echo(LoopbackServer::Protocol::Http, [](const std::string& request) { return request; });
    // The length is given because the zero byte would otherwise end the string after "a". The
    // server sends the request back as its answer, so the response shows what went over the wire.
    const std::string body("a\0b", 3);
    const HttpResponse response = Fetch({.url = echo.Url() + "save", .body = body, .headers = {"X-Ticket: 7"}});
    EXPECT_EQ(response.outcome, HttpResponse::Outcome::Answered);
    EXPECT_EQ(response.status, 200);
    EXPECT_THAT(response.body, testing::AllOf(testing::StartsWith("POST /save "), testing::HasSubstr("X-Ticket: 7"),
                                              testing::EndsWith(body)));
}

TEST(HttpTest, GivesUpOnSilenceFloodsAndOtherProtocols) {
    const LoopbackServer silent(LoopbackServer::Protocol::Http, [](const std::string&) { return std::nullopt; });
    const LoopbackServer flood(LoopbackServer::Protocol::Http,
                               [](const std::string&) { return std::string(2000, 'x'); });
    EXPECT_EQ(Fetch({.url = silent.Url(), .timeout = 50ms}).outcome, HttpResponse::Outcome::TimedOut);
    // The answer has 2000 bytes, one more than allowed.
    EXPECT_EQ(Fetch({.url = flood.Url(), .maxResponseBytes = 1999}).error, "The answer is too long");
    EXPECT_EQ(Fetch({.url = "file:///dev/null"}).outcome, HttpResponse::Outcome::Failed);
}

TEST(JsonTest, ReadsWhatItWritesAndRefusesTheRest) {
    // The last number is 2^53 + 1, which a double cannot hold, so an equal text proves that
    // integers are not kept as doubles.
    const std::string text = R"({"a":[1,-2.5,true,null],"b":{"c":"é\n"},"n":9007199254740993})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(*json.Find("b"), Json(Json::Members{{"c", "é\n"}}));
    EXPECT_EQ(json.Find("a")->Find("b"), nullptr);
    // This is 2^64 - 1, beyond a signed 64-bit integer, and it must still be readable as a double.
    EXPECT_TRUE(Json::Parse("18446744073709551615").TryGet<double>());
    EXPECT_NO_THROW(Json("\xff").ToString());

    // A parser that recurses without a limit would run out of stack here instead of throwing.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& bad : {std::string(), std::string("{"), std::string("1 2"), std::string("1e999"), deep}) {
        EXPECT_THROW(Json::Parse(bad), std::runtime_error) << bad.substr(0, 10);
    }
}

TEST(EncodingsTest, Base64) {
    // The last case covers both characters outside letters and digits, '/' and '+', and a zero
    // byte at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xef\0", 3), "/+8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v=", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(EncodingsTest, GzipRefusesDamageAndBombs) {
    const std::string bytes(100'000, 'q');
    std::string packed = Gzip::Compress(bytes);
    EXPECT_THAT(packed, testing::StartsWith("\x1f\x8b"));
    EXPECT_EQ(Gzip::Decompress(packed, bytes.size()), bytes);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(""), 0), "");
    // One byte less than the real size is refused, so a small file cannot unpack past the caller's
    // limit.
    EXPECT_FALSE(Gzip::Decompress(packed, bytes.size() - 1));
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1), bytes.size()));
    // A gzip stream ends with a four-byte checksum and a four-byte length. The sixth byte from the
    // end lies in the checksum, so the data unpack well but no longer match it.
    packed[packed.size() - 6] ^= 1;
    EXPECT_FALSE(Gzip::Decompress(packed, bytes.size()));
}

} // namespace
} // namespace Engine
