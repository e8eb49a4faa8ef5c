#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/Content.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"

namespace Testing {

/// A fresh headless engine with the shipped content, an empty data folder, seeded dice and a calendar clock that
/// starts at noon UTC on Wednesday 15 January 2025. Tests get it through `EngineTest`; benchmarks make one themselves.
class Sandbox {
public:
    static constexpr double StartUtc = 1736942400;
    static constexpr double FrameSeconds = 1.0 / 60;

    Sandbox();
    virtual ~Sandbox();

    /// The keys of the shipped entries named `<folder>/<key>/<entry>`, such as the kinds of enemy, abstract ones left
    /// out. It reads only the files, so that a test can list its cases before any engine has started.
    static std::vector<std::string> ShippedKeys(std::string_view folder, std::string_view entry);

    /// Starts the engine afresh with one more content file. Its entries are named "test/<key>", or by `path`, which
    /// may be that of a shipped file to override its entries.
    void Load(const std::string& yaml, const std::string& path = "test.yaml");

    /// Quits and starts again on the same data folder, as the player would.
    void Restart();

    /// The entry of that name; a name without a slash is one of "test.yaml".
    template <class T>
    T& Get(const std::string& name) {
        return Engine::Content::Get<T>(FullName(name));
    }

    /// Instantiates the template of that name.
    template <class T = Engine::SceneObject>
    T& Spawn(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::Instantiate(Get<T>(name), parent);
    }

    Engine::Scene& LoadScene(const std::string& name);

    void Step(int frames = 1, double secondsEach = FrameSeconds);
    void StepSeconds(double seconds);

    /// Steps until `done`, for at most `seconds`. Returns whether it came true.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10);

    /// The mistakes in "test.yaml" and in what it refers to. Call it before anything else uses that content.
    std::vector<std::string> Mistakes();

    /// The errors logged so far, which thereby count as expected.
    std::vector<std::string> TakeErrors();

    /// Every line logged so far, at any level.
    std::vector<std::string> LogLines();

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    /// The next start uses this data folder, as another install on the machine would. The test removes it.
    void UseDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

protected:
    /// Takes the orderly quit, and leaves no engine running.
    void Quit() { runtime.reset(); }

    /// What the next start uses. The content and the data folder are filled in.
    Engine::RuntimeSettings settings{.seed = 1};

private:
    static std::string FullName(const std::string& name);

    std::filesystem::path ownFolder;
    std::filesystem::path dataFolder;
    std::map<std::string, std::string> files;
    std::optional<Engine::Runtime> runtime;

    std::mutex logMutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Engine::Log::Sink previousSink;
};

} // namespace Testing
