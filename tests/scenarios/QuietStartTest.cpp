#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Engine;

/// What the process writes to standard error while it lives, with the log's lines there rather than in the test's
/// sink.
class StandardError {
public:
    StandardError() : file(std::tmpfile()), saved(dup(fileno(stderr))), sink(Log::SetSink({})) {
        std::fflush(stderr);
        dup2(fileno(file), fileno(stderr));
    }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;
    ~StandardError() {
        Restore();
        std::fclose(file);
    }

    std::string Take() {
        Restore();
        std::rewind(file);
        std::string text;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, fileno(stderr));
        close(saved);
        saved = -1;
        Log::SetSink(std::move(sink));
    }

    std::FILE* file;
    int saved;
    Log::Sink sink;
};

class QuietStartTest : public Testing::GameTest {
protected:
    /// Standard error from the start until the opening mission is played.
    std::string StartWritten() {
        StandardError written;
        Boot();
        Step(60);
        return written.Take();
    }
};

TEST_F(QuietStartTest, AStartWritesNothingToStandardErrorUnlessAskedHowItGoes) {
    EXPECT_EQ(StartWritten(), "");

    Restart();
    Log::SetVerbose(true);
    const std::string told = StartWritten();
    Log::SetVerbose(false);
    EXPECT_THAT(told, testing::HasSubstr("[Loader] loader is completed!"));
    EXPECT_THAT(told, testing::HasSubstr("[RUN] mission 0 is ready"));
}

} // namespace
