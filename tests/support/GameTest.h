#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/Playthrough.h"

namespace Testing {

/// The fixture of every test that plays the shipped game.
class GameTest : public EngineTest, public Playthrough {
public:
    GameTest() : Playthrough(static_cast<Sandbox&>(*this)) {}
};

} // namespace Testing
