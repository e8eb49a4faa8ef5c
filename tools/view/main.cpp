// Draws any scene, template or mesh of the content into a PNG, with no display.

#include <array>
#include <set>

#include "app/CommandLine.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentSource.h"
#include "engine/Core/Device.h"
#include "engine/Core/Frame.h"
#include "engine/Core/HeapPolicy.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Screen.h"
#include "framework/Variables/Variables.h"
#include "tools/view/Item.h"
#include "tools/view/Room.h"
#include "tools/view/Stage.h"

using namespace Engine;

namespace {

// The initial values hold for every option that is not given. DeclareOptions binds the options to
// these fields by reference, so the object has to outlive the parsing.
struct ViewOptions {
    std::vector<std::string> names;
    std::filesystem::path output = "view.png";
    std::filesystem::path contentFolder = Device::FindContentFolder();
    std::filesystem::path extraFile;
    Vec2Int size{1280, 720};
    int frames = 2;
    int shots = 1;
    int every = 6;
    int quality = 2;
    Viewer::Framing framing;
};

// The point stays empty unless the option is given, which is how FrameStage tells a chosen value
// from one it must work out. The callback keeps a reference to the point, and the delimiter splits
// "1,2,3" into the three numbers.
void DeclarePoint(CLI::App& program, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    const auto read = [&point](const std::array<float, 3>& given) { point = Vec3(given[0], given[1], given[2]); };
    program.add_option_function<std::array<float, 3>>(name, read, help)->delimiter(',')->option_text("X,Y,Z");
}

void DeclareOptions(CLI::App& program, ViewOptions& options) {
    program
        .add_option("names", options.names, "Scenes, templates, meshes, items or levels; \"props/\" means all below it")
        ->required();
    program.add_option("-o,--output", options.output, "The picture to write (view.png)");
    program.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    program.add_option("--yaml", options.extraFile, "One more content file; its entries are named view/<key>")
        ->check(CLI::ExistingFile);
    AddSizeOption(program, options.size, "Of one shot (1280x720)");
    program.add_option("--frames", options.frames, "Frames to run first, 60 to a second")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--shots", options.shots, "Makes a sheet of this many shots")->check(CLI::Range(1, 64));
    program.add_option("--every", options.every, "Frames between two shots (6)")->check(CLI::PositiveNumber);
    program.add_option("--quality", options.quality, "The quality level (2)")->check(CLI::Range(0, 2));
    DeclarePoint(program, "--camera", options.framing.camera, "Where the camera stands");
    DeclarePoint(program, "--target", options.framing.target, "What it looks at");
    program.add_option("--distance", options.framing.distance, "How far from the target it stands");
    program.add_option("--pitch", options.framing.pitch, "Degrees that it looks down");
    program.add_option("--yaw", options.framing.yaw,
                       "0 looks along +z as the game does; 180 looks a figure in the face");
    program.add_option("--fov", options.framing.fieldOfView, "Its field of view")->check(CLI::Range(1, 179));
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Run(Viewer::FrameSeconds);
}

// The grid is as near to a square as the count allows. Five shots give 3 columns and (5 + 2) / 3 =
// 2 rows, and the sixth cell stays black.
Picture TakeShots(const ViewOptions& options) {
    const int columns = CeilToInt(std::sqrt(options.shots));
    const int rows = (options.shots + columns - 1) / columns;
    Picture sheet(options.size * Vec2Int(columns, rows), Color::Black());
    for (int index = 0; index < options.shots; ++index) {
        // No frames run before the first shot, as Draw has already run the ones asked for. Five
        // shots at the default spacing thus span 24 frames.
        if (index > 0) RunFrames(options.every);
        const Picture shot = Graphics::Capture();
        // Rows are filled from the highest y downwards. On a sheet of 3 by 2, shot 0 goes to cell
        // (0, 1) and shot 4 to cell (1, 0).
        const Vec2Int corner = shot.size * Vec2Int(index % columns, rows - 1 - index / columns);
        // Copied line by line, because the lines of one shot do not follow each other directly in
        // a wider sheet.
        for (int y = 0; y < shot.size.y; ++y)
            std::copy_n(&shot.At(0, y), shot.size.x, &sheet.At(corner.x, corner.y + y));
    }
    return sheet;
}

/// Counts the errors logged while it lives, and prints every line as the log would.
class ErrorCount {
public:
    // SetSink hands back the sink that was in place, which the destructor restores. The new sink
    // holds `this`, so the object must stay where it is for as long as it is installed.
    ErrorCount()
        : previous(Log::SetSink([this](LogLevel level, std::string_view line, const Object* context) {
              if (level == LogLevel::Error) errors.emplace(line);
              const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
              const std::string about = context ? fmt::format(" [{}]", context->ToString()) : "";
              fmt::print(stderr, "{}{}{}\n", prefix, line, about);
          })) {}
    // A copy would restore the old sink when it died, while the original still counted on hearing
    // the log.
    ErrorCount(const ErrorCount&) = delete;
    ~ErrorCount() { Log::SetSink(std::move(previous)); }

    // Declared before `previous`, since members are initialised in that order: the set has to
    // exist before the sink that fills it is installed. As a multiset it counts an error as often
    // as it is logged, and its texts let View recognise a mistake that was already printed.
    std::multiset<std::string> errors;

private:
    Log::Sink previous;
};

/// Writes the picture. Returns the names of the entries that went into it.
std::vector<std::string> Draw(const ViewOptions& options, const RuntimeSettings& settings) {
    // Declared before the runtime and so destroyed after it. Its size of 1 by 1 has no bearing on
    // the picture, whose size is set on the Screen below.
    Window window({.size = {1, 1}, .offscreen = true});
    const Runtime runtime(settings);
    window.Attach();
    Screen::SetSize(options.size);
    Graphics::SetQualityLevel(options.quality);
    // What the game switches with its chosen level follows as well.
    if (auto* chosen = Content::Find<Velmora::IntegerVariable>("settings/graphics/level"))
        chosen->SetValue(options.quality);
    Viewer::PrepareGame();

    Viewer::SetStage(options.names);
    // Has to follow SetStage, because it searches the loaded objects for the room's launcher.
    // FrameStage comes after both, so that it measures the room with what the mission has brought
    // into it.
    Viewer::PlayMission(options.names);
    Viewer::FrameStage(options.framing);
    RunFrames(options.frames);
    TakeShots(options).SavePng(options.output);
    const DrawStatistics cost = Graphics::Statistics();
    fmt::print("{}: {} draw calls, {} triangles with shadows\n", options.output.string(), cost.drawCalls,
               cost.triangles);
    // Read while the runtime still lives; the returned names outlast it and tell View what to
    // check.
    return Content::LoadedNames();
}

void View(const ViewOptions& options) {
    // Installed before anything else, so that errors logged while the engine starts are counted as
    // well.
    ErrorCount log;
    RuntimeSettings settings{
        .content = {ContentSource::FromFolder(options.contentFolder), ContentSource::FromText(Viewer::OwnContent())},
        .seed = 1};
    if (!options.extraFile.empty()) {
        // The name given here, not that of the file on disk, makes the prefix of the entries: a
        // key `tree` becomes view/tree. It is added to the shared settings, so the checker below
        // knows the entries too.
        settings.content.push_back(ContentSource::FromText({{"view.yaml", Disk().Read(options.extraFile)}}));
    }
    // The runtime inside Draw has ended when this returns, so the two engines never exist side by
    // side.
    const std::vector<std::string> drawn = Draw(options, settings);

    // A check has to be the first use of the content, so a fresh engine checks what was drawn.
    const Runtime checker(settings);
    std::size_t errors = log.errors.size();
    for (const std::string& mistake : Content::Check(drawn)) {
        // A mistake that came up while drawing was printed and counted then, so it is not reported
        // twice.
        if (log.errors.contains(mistake)) continue;
        fmt::print(stderr, "error: {}\n", mistake);
        ++errors;
    }
    // The picture is still written, but a mistake in the content must not pass for a clean view.
    if (errors > 0)
        throw std::runtime_error(fmt::format("{} {} found", errors, errors == 1 ? "error was" : "errors were"));
}

} // namespace

// The try block spans the whole function, so an exception from setting up the options is reported
// as well.
int main(int argc, char** argv) try {
    Engine::HeapPolicy::Set();
    CLI::App program("Draws content into a picture.", "quorvane-view");
    ViewOptions options;
    DeclareOptions(program, options);
    return RunProgram(program, argc, argv, [&] { View(options); });
} catch (const std::exception& error) {
    return ReportFailure(error);
}
