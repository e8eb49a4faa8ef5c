// quorvane-check: loads all content and prints every mistake in it.

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentSource.h"
#include "engine/Core/Device.h"
#include "engine/Core/HeapPolicy.h"
#include "engine/Core/Runtime.h"

using namespace Engine;

// Exits with 0 when the content has no mistakes, 1 when it has some or an exception ends the run,
// and 2 when the command line cannot be parsed.
int main(int argc, char** argv) try {
    Engine::HeapPolicy::Set();
    std::filesystem::path folder = Device::FindContentFolder();
    bool listUnused = false;

    CLI::App options("Loads all content and prints each mistake as file:line: message.", "quorvane-check");
    options.add_option("--content", folder, "The content folder")->check(CLI::ExistingDirectory);
    options.add_flag("--unused", listUnused, "List the behaviours and assets that no content uses");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too; its exit code is 0, which is passed on as success.
        return options.exit(error) == 0 ? 0 : 2;
    }

    // Built after parsing, since --content may have changed the folder.
    const Runtime runtime({.content = {ContentSource::FromFolder(folder)}, .seed = 1});
    const std::vector<std::string> mistakes = Content::Check();
    for (const std::string& mistake : mistakes) fmt::print("{}\n", mistake);
    if (listUnused) {
        for (const std::string& type : Content::UnusedTypes()) fmt::print("{}\n", type);
    }
    // The unused names are only information and leave the exit code as it is.
    return mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
