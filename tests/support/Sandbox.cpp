/*
 * Owns one engine at a time and runs it frame by frame. Its content is the shipped folder, read
 * once and shared by the sandboxes of the process, together with the texts given to Load, which
 * restarts the engine to bring them in. The log sink outlasts those restarts, and a mutex guards
 * the two lists that it fills.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <system_error>

#include "engine/Content/ContentSource.h"
#include "engine/Core/Device.h"
#include "engine/Core/Frame.h"

namespace Testing {

using namespace Engine;

namespace {

const std::shared_ptr<const ContentSource>& ShippedContent() {
    static const auto content = ContentSource::FromFolder(Device::FindContentFolder());
    return content;
}

bool IsAbstract(const ContentNode& entry) {
    const ContentNode* flag = entry.Find("abstract");
    return flag && flag->AsBool();
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X in place, so the path holds the real folder name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    return path;
}

} // namespace

Sandbox::Sandbox() : ownFolder(MakeTemporaryFolder()), dataFolder(ownFolder) {
    // Installed before the first start, so that lines logged while the engine starts are kept too.
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line, const Object*) {
        const std::scoped_lock lock(logMutex);
        lines.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Restart();
}

Sandbox::~Sandbox() {
    // The engine quits while the sink still stands, so its last lines are caught. Only the
    // sandbox's own folder is removed, not one given to UseDataFolder.
    Quit();
    Log::SetSink(std::move(previousSink));
    std::error_code ignored;
    std::filesystem::remove_all(ownFolder, ignored);
}

void Sandbox::Load(const std::string& yaml, const std::string& path) {
    // Texts under different paths add up over several calls; the same path replaces the earlier
    // text.
    files[path] = yaml;
    Restart();
}

void Sandbox::Restart() {
    Quit();
    settings.content = {ShippedContent(), ContentSource::FromText(files)};
    settings.dataFolder = dataFolder;
    runtime.emplace(settings);
    // Each start sets the clock back, so a day set by a test does not outlive a restart.
    Time::SetDeviceUtc(StartUtc);
}

Scene& Sandbox::LoadScene(const std::string& name) {
    return Scenes::Load(Get<SceneAsset>(name));
}

void Sandbox::Step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) Frame::Run(secondsEach);
}

void Sandbox::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.6 seconds give 36, while anything under half a frame gives none.
    Step(RoundToInt(seconds / FrameSeconds));
}

bool Sandbox::StepUntil(const std::function<bool()>& done, double seconds) {
    // Looks before the first step and again after the last: 10 seconds allow 600 steps and 601
    // looks.
    for (int frames = RoundToInt(seconds / FrameSeconds); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

std::vector<std::string> Sandbox::Mistakes() {
    return Content::Check("test/");
}

std::vector<std::string> Sandbox::TakeErrors() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> Sandbox::LogLines() {
    const std::scoped_lock lock(logMutex);
    return lines;
}

std::vector<std::string> Sandbox::ShippedKeys(std::string_view folder, std::string_view entry) {
    const std::string start = fmt::format("{}/", folder), end = fmt::format("/{}", entry);
    std::vector<std::string> keys;
    for (const auto& [name, node] : ShippedContent()->GetEntries()) {
        // The length test demands a key between the two slashes. For folder "enemies" and entry
        // "config", "enemies/config" has 14 characters against 8 + 7 and is skipped, while
        // "enemies/wolf/config" yields "wolf".
        if (!name.starts_with(start) || !name.ends_with(end) || name.size() <= start.size() + end.size()) continue;
        const std::string key = name.substr(start.size(), name.size() - start.size() - end.size());
        if (key.find('/') == std::string::npos && !IsAbstract(*node)) keys.push_back(key);
    }
    return keys;
}

std::string Sandbox::FullName(const std::string& name) {
    return name.find('/') == std::string::npos ? "test/" + name : name;
}

} // namespace Testing
