#pragma once

#include "tests/support/Arena.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// The fixture of every test that needs fighters.
class ArenaTest : public EngineTest, public Arena {
public:
    ArenaTest() : Arena(static_cast<Sandbox&>(*this)) {}
};

} // namespace Testing
