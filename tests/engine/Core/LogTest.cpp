/*
 * Logs text through Log::Info and compares the last line the fixture holds with what should come
 * out: bytes that are not UTF-8 are written as escapes, and a line longer than Log::LongestLine is
 * cut, with a note of how much is gone.
 */
#include "engine/Core/Log.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;

class LogTest : public Testing::EngineTest {
protected:
    std::string Written(const std::string& line) {
        Log::Info("{}", line);
        return LogLines().back();
    }
};

TEST_F(LogTest, WhatIsNotUtf8IsEscapedAndTheRestIsKept) {
    struct Case {
        std::string line, logged;
    };
    const std::vector<Case> cases{
        {"plain\ttext", "plain\ttext"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x89", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x89"},
        {"Test.\xff\xfe", "Test.\\xff\\xfe"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},            // a character that ends too soon
        {"long \xc0\xaf", "long \\xc0\\xaf"},          // an overlong slash
        {"half \xed\xa0\x80", "half \\xed\\xa0\\x80"}, // a surrogate
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [line, logged] : cases) EXPECT_EQ(Written(line), logged);
}

TEST_F(LogTest, ALongLineIsCutOnACharacterAndSaysHowMuchIsLeftOut) {
    EXPECT_EQ(Written(std::string(Log::LongestLine, 'a')), std::string(Log::LongestLine, 'a'));

    const std::string name(40 << 20, 'n');
    // The 6 is the length of "Hello ", which uses up part of the limit too.
    const std::size_t leftOut = 6 + name.size() - Log::LongestLine;
    EXPECT_EQ(Written("Hello " + name),
              "Hello " + name.substr(0, Log::LongestLine - 6) + fmt::format("... ({} bytes more)", leftOut));

    // The limit falls one byte into the first three-byte sign, which is kept whole: LongestLine +
    // 2 of the LongestLine + 5 bytes are written, leaving 3.
    const std::string euros = std::string(Log::LongestLine - 1, 'a') + "\xe2\x82\xac\xe2\x82\xac";
    EXPECT_EQ(Written(euros), euros.substr(0, Log::LongestLine + 2) + "... (3 bytes more)");
}

} // namespace
