// The test binary runs with the game's heap, so that what its tests see of memory is what the game would.

#include <gmock/gmock.h>

#include "engine/Core/HeapPolicy.h"

int main(int argc, char** argv) {
    Engine::HeapPolicy::Set();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
