#pragma once

#include <gmock/gmock.h>

#include "engine/Math/Vectors.h"
#include "tests/support/Sandbox.h"

namespace Testing {

/// The fixture of every test that needs an engine. An error in the log that the test has not taken fails it.
class EngineTest : public testing::Test, public Sandbox {
public:
    ~EngineTest() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected errors in the log";
    }
};

/// `text` damaged as a file can be, in the way that `attempt` picks of three: cut short, one byte changed to one of
/// `noise`, or a run of bytes lost.
inline std::string Damaged(std::string text, Engine::RandomSource& random, int attempt, std::string_view noise) {
    const int at = random.Range(0, static_cast<int>(text.size()));
    if (attempt % 3 == 0) text.resize(at);
    if (attempt % 3 == 1) text[at] = noise[random.Range(0, static_cast<int>(noise.size()))];
    if (attempt % 3 == 2) text.erase(at, random.Range(1, 30));
    return text;
}

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return Engine::Distance(arg, expected) <= tolerance;
}

inline auto IsNear(const Engine::Vec3& expected) {
    return IsNear(expected, 1e-3f);
}

} // namespace Testing

namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ")";
}

inline void PrintTo(const vec3& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}

} // namespace glm
