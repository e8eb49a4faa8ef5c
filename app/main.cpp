/*
 * Starts the game: reads the command line into one Options value, settles which folders to use,
 * and runs the window until it closes. `main` declares the options, RunProgram parses them, and
 * Play runs only after that, so it sees them filled in. The order inside Play matters: the content
 * check forks before the engine is set up, and the first scene loads once the window, runtime and
 * sound exist.
 */
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentSource.h"
#include "engine/Core/Device.h"
#include "engine/Core/HeapPolicy.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Platform/Window.h"
#include "engine/Scene/Scene.h"

using namespace Engine;

namespace {

struct Options {
    WindowSettings window{.title = "Quorvane"};
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::filesystem::path backendFolder;
    bool offline = false;
    bool verbose = false;
};

void DeclareOptions(CLI::App& program, Options& options) {
    program.set_version_flag("--version", "Quorvane " QUORVANE_VERSION, "Print the version and exit");
    AddSizeOption(program, options.window.size, "The size of the window");
    program.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    program.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: the XDG data folder)")
        ->option_text("DIR");
    program.add_option("--content", options.contentFolder, "The content folder (default: the game's own)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    program
        .add_option("--backend-dir", options.backendFolder,
                    "Where the local online services keep accounts; installs that share it share a cloud "
                    "(default: backend in the data folder)")
        ->option_text("DIR");
    program.add_flag("--offline", options.offline, "Play as if there were no network");
    program.add_flag("--verbose", options.verbose, "Also write how the game goes, step by step, to standard error");
}

void Play(const Options& options) {
    Log::SetVerbose(options.verbose);
    // An empty path stands for an option that was not given, so a named folder wins over the
    // search.
    const auto contentFolder = options.contentFolder.empty() ? Device::FindContentFolder() : options.contentFolder;
    if (contentFolder.empty()) throw std::runtime_error("The game's content was not found; name it with --content.");

    const RuntimeSettings settings{
        .content = {ContentSource::FromFolder(contentFolder)},
        .dataFolder = options.dataFolder.empty() ? Device::DefaultDataFolder() : options.dataFolder,
        .backendFolder = options.backendFolder,
        .offline = options.offline,
        .headless = false};
    // A fork copies only the calling thread, and a lock held by another would stay locked in the
    // child, so this comes ahead of the window, the runtime and the sound.
    LogContentMistakesAside(settings);

    // Locals are destroyed in reverse order: the sound ends first, then the runtime, while the
    // window still exists.
    Window window(options.window);
    const Runtime runtime(settings);
    const AudioDevice loudspeakers;
    window.Attach();
    Scenes::Load(Content::Get<SceneAsset>("scenes/first"));
    window.Run();
}

} // namespace

int main(int argc, char** argv) try {
    Engine::HeapPolicy::Set();
    CLI::App program("Quorvane, an action role-playing game.", "quorvane");
    Options options;
    DeclareOptions(program, options);
    // The parser writes into `options` through references, so it has to outlive this call.
    return RunProgram(program, argc, argv, [&] { Play(options); });
} catch (const std::exception& error) {
    return ReportFailure(error);
}
