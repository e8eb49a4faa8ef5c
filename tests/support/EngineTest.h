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
