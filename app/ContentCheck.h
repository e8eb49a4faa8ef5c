#pragma once

// The game names what is wrong with its content before it plays what it can of it.

#include <string>

#include "engine/Content/Content.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"

/// Checks the content as `quorvane-check` does and logs each mistake as an error. A check must be the first use of
/// the content, so it runs in an engine of its own, which ends before the game's begins.
inline void LogContentMistakes(const Engine::RuntimeSettings& game) {
    const Engine::Runtime checker({.content = game.content, .seed = game.seed});
    for (const std::string& mistake : Engine::Content::Check()) Engine::Log::Write(Engine::LogLevel::Error, mistake);
}
