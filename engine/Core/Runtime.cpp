/*
 * Starts and ends a run, and holds the settings that the rest of the engine reads through
 * `Settings`, which gives defaults when nothing runs.
 */
#include "engine/Core/Runtime.h"

#include <stdexcept>

#include "engine/Core/Frame.h"
#include "engine/Core/Random.h"
#include "engine/Core/Service.h"
#include "engine/Scene/Scene.h"

namespace Engine {

namespace {

const RuntimeSettings* runningSettings = nullptr;

void ReleaseEverything() {
    ReleaseServices();
    Lifetime::FreeAll();
    // Freeing objects can run code that asks for a service and so makes it anew; this pass removes
    // those.
    ReleaseServices();
}

} // namespace

Runtime::Runtime(RuntimeSettings given) : settings(std::move(given)) {
    if (runningSettings) throw std::logic_error("an engine is running already");
    if (!settings.dataFolder.empty()) lock.emplace(settings.dataFolder);
    ReleaseEverything(); // of what was used while no engine ran
    runningSettings = &settings;
    if (settings.seed) {
        EngineRandom().Seed(*settings.seed);
        // The complement gives the second source a different sequence from the same seed.
        SystemRandom().Seed(~*settings.seed);
    }
}

Runtime::~Runtime() {
    Frame::OnQuit().InvokeGuarded();
    for (Scene* scene : Scenes::All()) Scenes::Unload(*scene);
    Frame::On(Phase::Sweep).InvokeGuarded();
    Lifetime::FreeDoomed();
    ReleaseEverything();
    // Cleared last, so that quit callbacks and destructors still see this run's settings.
    runningSettings = nullptr;
}

const RuntimeSettings& Runtime::Settings() {
    static const RuntimeSettings none;
    return runningSettings ? *runningSettings : none;
}

} // namespace Engine
