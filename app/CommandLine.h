#pragma once

// What the game and the tools that draw have in common on the command line.

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "engine/Platform/Window.h"

inline void AddSizeOption(CLI::App& program, Engine::Vec2Int& size, const std::string& help) {
    const auto read = [&size](const std::string& text) {
        const std::optional<Engine::Vec2Int> given = Engine::ParseWindowSize(text);
        if (!given) throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
        size = *given;
    };
    program.add_option_function<std::string>("--size", read, help)->option_text("WxH");
}

/// Prints a failure and returns its exit code. A `main` also catches with it what fails before the options are read.
inline int ReportFailure(const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

/// Reads the options and calls `work`. Returns the exit code: 2 for a bad option, 1 for a failure, which it prints.
template <class Work>
int RunProgram(CLI::App& program, int argc, char** argv, Work&& work) {
    try {
        program.parse(argc, argv);
        work();
        return 0;
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        return ReportFailure(error);
    }
}
