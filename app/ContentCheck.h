#pragma once

// The game names what is wrong with its content before it plays what it can of it.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/Content/Content.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"

/// Checks the content as `quorvane-check` does and logs each mistake as an error. A check must be the first use of
/// the content, so it runs in an engine of its own, which ends before the game's begins.
inline void LogContentMistakes(const Engine::RuntimeSettings& game) {
    const Engine::Runtime checker({.content = game.content, .seed = game.seed});
    for (const std::string& mistake : Engine::Content::Check()) Engine::Log::Write(Engine::LogLevel::Error, mistake);
}

/// The same check in a process of its own, so that the window opens as soon as it would without it: the check reads
/// all the content, which takes as long again as the game's start. Called before the game starts any thread.
inline void LogContentMistakesAside(const Engine::RuntimeSettings& game) {
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return LogContentMistakes(game); // no process to spare: the start waits for the check instead
    if (child == 0) {
        LogContentMistakes(game);
        std::fflush(stderr);
        _exit(0);
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
