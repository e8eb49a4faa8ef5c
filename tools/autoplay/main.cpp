// Plays the shipped game as a player would, offline and as fast as it can, and prints a JSON line for each mission.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "app/CommandLine.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentSource.h"
#include "engine/Core/Device.h"
#include "engine/Core/HeapPolicy.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/Utils/GameConstants.h"
#include "tools/autoplay/Career.h"
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Preparation.h"

using namespace Autoplay;
using namespace Quorvane2;

namespace {

// What the command line fills in. An empty data folder asks for a scratch one, an empty screenshot
// folder for no pictures, and 0 monkey frames for no monkey.
struct AutoplayOptions {
    std::filesystem::path contentFolder = Device::FindContentFolder();
    std::filesystem::path dataFolder;
    std::filesystem::path screenshotFolder;
    std::uint64_t seed = 1;
    // Kept as text, since a mission may be given by its number or by its config's name.
    std::vector<std::string> missions{"0", "1"};
    int threat = 0;
    int difficulty = 0;
    int repeat = 1;
    bool campaign = false;
    bool learner = false;
    int monkeyFrames = 0;
    bool draw = false;
    bool window = false;
    bool sitting = false;
    std::optional<int> quality;
    Preparation save;
};

/// An empty folder that is gone when this process is, however it ends: a second process that the game cannot see
/// waits for this one's end and then removes it.
class ScratchFolder {
public:
    ScratchFolder() {
        // Replaces the six X's at the end of the path in place, so from here on the path names the
        // real folder.
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
        int ends[2];
        // Closed on exec, as a program started from here would otherwise inherit the writing end
        // and keep the sweeper waiting after the game is gone.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        sweeper = fork();
        // The child does not return from this call; what follows is for the parent alone.
        if (sweeper == 0) SweepAfterParent(ends[0], ends[1]);
        close(ends[0]);
        // Held open and never written to. The system closes it when the process ends, even by a
        // crash or a kill, and that is the sweeper's signal.
        lifeline = ends[1];
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // Removed here first, so the sweeper usually finds nothing left to do, which is no error
        // for remove_all.
        std::filesystem::remove_all(path, ignored);
        // Has to come before the wait: the sweeper reads until this end is closed, so the other
        // way round both would wait for ever.
        close(lifeline);
        // After a failed fork this is -1, with which waitpid would wait for any child at all.
        if (sweeper > 0) waitpid(sweeper, nullptr, 0);
    }

    const std::string& Path() const { return path; }

private:
    /// In the second process: in a session of its own, so that the terminal's Ctrl-C leaves it be.
    [[noreturn]] void SweepAfterParent(int listening, int ownEnd) const {
        // The fork copied the writing end as well. While this copy is open the read below could
        // not come to its end.
        close(ownEnd);
        setsid();
        const int nowhere = open("/dev/null", O_RDWR);
        // Lets go of the inherited streams, so that whoever reads the game's output through a pipe
        // does not have to wait for this process too.
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
        // Nothing is ever written: the read ends when the last writer, the game, is gone.
        char ignored = 0;
        // Stays at 0 when the pipe has ended. A read that a signal interrupts is begun again, or
        // the folder would go while the game still uses it.
        ssize_t got = 0;
        do got = read(listening, &ignored, 1);
        while (got < 0 && errno == EINTR);
        std::error_code failed;
        std::filesystem::remove_all(path, failed);
        // Leaves without running the exit handlers or flushing the output buffers, which are
        // copies of the parent's and would be printed twice.
        _exit(failed ? 1 : 0);
    }

    std::string path = std::filesystem::temp_directory_path() / "quorvane-autoplay-XXXXXX";
    pid_t sweeper = -1;
    int lifeline = -1;
};

// Binds each option to its field, so the fields' defaults stand for whatever is not given. The
// ranges are checked while parsing. An exclusion works in both directions, whichever option it is
// declared on, and get_option finds only what has been added above it.
void DeclareOptions(CLI::App& program, AutoplayOptions& options) {
    constexpr int Threats = GameConstants::ThreatPerDifficulty;
    // The indices run through all threats of one difficulty after another: 30 indices with 10
    // threats each, for example, would be 3 difficulties, and the option would take 0 to 2.
    constexpr int Difficulties = GameConstants::TrueDifficultyIndicesCount / Threats;
    program.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: nowhere)")
        ->option_text("DIR");
    program.add_option("--content", options.contentFolder, "The content folder (default: the game's own)")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    program.add_option("--seed", options.seed, "Of the game's dice, and of the monkey's (1)");
    program
        .add_option("--missions", options.missions,
                    "Their indices, or their configs' names (missions/trials/first), in order (0,1)")
        ->delimiter(',');
    program.add_option("--class", options.save.heroClass, "The hero's class")->option_text("NAME");
    program.add_option("--threat", options.threat, "Of each mission (0)")->check(CLI::Range(0, Threats - 1));
    program.add_option("--difficulty", options.difficulty, "Of each mission (0)")
        ->check(CLI::Range(0, Difficulties - 1));
    program.add_option("--level", options.save.level, "Starts at this level, with gear to match and all missions open")
        ->check(CLI::Range(1, 80));
    program.add_option("--repeat", options.repeat, "Plays the list this often (1)")->check(CLI::PositiveNumber);
    auto* campaign = program.add_flag(
        "--campaign", options.campaign,
        "Plays the campaign to its last mission, from a new save unless --data-dir holds one: the lessons, better "
        "gear from the bag and the trader, gems and talents between missions, and a replay when one is lost; it "
        "gives up after 30 runs");
    auto* learner = program.add_flag(
        "--learner", options.learner,
        "Plays the missions as a new player would: does what each lesson asks, and otherwise walks to the marker "
        "holding J");
    auto* monkey =
        program
            .add_option(
                "--monkey", options.monkeyFrames,
                "Taps, drags and presses keys at random for so many frames, by the seed; with --level it starts "
                "at the home base")
            ->option_text("FRAMES")
            ->check(CLI::PositiveNumber);
    // These describe a list of missions, which neither the campaign nor the monkey plays.
    for (const char* chosen : {"--missions", "--repeat", "--threat"}) {
        program.get_option(chosen)->excludes(campaign)->excludes(monkey);
    }
    // The monkey is not excluded here, as a level decides where it starts.
    program.get_option("--level")->excludes(campaign);
    program.get_option("--campaign")->excludes(monkey);
    learner->excludes(campaign)->excludes(monkey);
    program.add_option("--screenshots", options.screenshotFolder, "Saves each screen, and a frame every few seconds")
        ->option_text("DIR");
    auto* sitting = program.add_flag(
        "--sitting", options.sitting,
        "From a new save, as a player's first sitting: wins the opening and the next mission, following the lessons, "
        "claims the quests, goes into the third mission and leaves it by the pause menu, and opens the map; prints "
        "the memory at each return to the camp");
    for (const char* chosen : {"--missions", "--repeat", "--threat", "--level", "--campaign", "--monkey"}) {
        program.get_option(chosen)->excludes(sitting);
    }
    program.add_flag("--window", options.window,
                     "Plays in a window on the display at 1280x720, with sound, showing each frame as the game does");
    program.add_flag("--draw", options.draw,
                     "Draws and reads back every frame at 1280x720; the frame times then hold it");
    program
        .add_option("--quality", options.quality, "Plays at this graphics quality, not the one picked for the machine")
        ->check(CLI::Range(0, 2));
}

constexpr int MostCampaignRuns = 30;
// In frames, so it is game time and not real time: 60 seconds at 60 frames are 3600.
constexpr int LongestUntouchableFrames = 60 * Session::FramesPerSecond;

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Into a pipe or a file the output is buffered in blocks. Flushed at once, the lines of
    // finished missions survive a later crash.
    std::fflush(stdout);
}

/// A name keeps a test on its mission when another is numbered before it.
int MissionIndex(const std::string& mission) {
    // Digits only: "12" is an index, while "missions/trials/first", "-1" and an empty text are
    // looked up as names. Digits too large for an int make stoi throw.
    const bool isNumber =
        !mission.empty() && std::ranges::all_of(mission, [](char each) { return each >= '0' && each <= '9'; });
    return isNumber ? std::stoi(mission) : Content::Get<MissionConfigData>(mission).MissionIndex();
}

// Plays the list in order, and the whole of it again for each repeat: 0,1 with a repeat of 2 gives
// 0, 1, 0, 1. One Campaign serves all the rounds. A lost mission does not end the list, but a
// stuck one does, after its report is printed.
void PlayList(Session& session, const AutoplayOptions& options) {
    Campaign campaign(session);
    if (options.learner) campaign.PlayAsLearner();
    for (int round = 0; round < options.repeat; ++round) {
        for (const std::string& mission : options.missions) {
            const Report report = campaign.Play({MissionIndex(mission), options.threat, options.difficulty});
            Print(report.ToJson());
            if (report.result == Result::Stuck) throw std::runtime_error("The player is stuck.");
        }
    }
}

// Hands each report to the callback as the career goes along, then prints the totals. Failures are
// thrown only after that, so a failed campaign has its summary line as well.
void PlayCampaign(Session& session, const AutoplayOptions& options) {
    Career career(session);
    bool isStuck = false;
    const Career::Outcome outcome = career.PlayThrough(MostCampaignRuns, options.difficulty, [&](const Report& report) {
        Print(report.ToJson());
        // Remembered rather than thrown, and kept even if later runs go well.
        isStuck = isStuck || report.result == Result::Stuck;
    });
    Print(fmt::format(R"({{"campaign": "{}", "runs": {}, "won": {}, "lost": {}, "level": {}, "power": {}}})",
                      outcome.isFinished ? "finished" : "unfinished", outcome.runs, outcome.won, outcome.lost,
                      Career::HeroLevel(), Career::GearPower()));
    if (isStuck) throw std::runtime_error("The player is stuck.");
    if (!outcome.isFinished)
        throw std::runtime_error(fmt::format("The campaign is not over after {} runs.", outcome.runs));
}

void PlayMonkey(Session& session, const AutoplayOptions& options) {
    Monkey monkey(session, options.seed);
    monkey.ReportFatalSignals();
    monkey.Play(options.monkeyFrames);
    Print(monkey.ToJson());
    // Exactly 3600 frames still pass. The seed is in the message so that the same run can be asked
    // for again.
    if (monkey.Counts().longestUntouchable > LongestUntouchableFrames) {
        throw std::runtime_error(fmt::format("Nothing answered a touch for {} frames (seed {}).",
                                             monkey.Counts().longestUntouchable, options.seed));
    }
}

/// The resident memory now and at its peak, for the bench of a sitting in a window.
void PrintMemory(std::string_view moment) {
    Print(fmt::format(R"({{"sitting": "{}", "resident_mb": {:.1f}, "peak_mb": {:.1f}}})", moment,
                      Device::ResidentMegabytes(), PeakMegabytes()));
}

// Follows one fixed course and prints the memory at each stop, so that the figures of two runs can
// be set side by side. Each step relies on the one before it having ended in the camp, and the
// first that fails ends the sitting with an exception.
void PlaySitting(Session& session) {
    constexpr float SettleSeconds = 5;
    constexpr int MissionsWon = 2;
    Career career(session);
    Campaign& campaign = career.GetCampaign();
    const auto backInTheCamp = [&](std::string_view after) {
        // The lessons are not tried unless the hero is at home, as the second test runs only if
        // the first holds.
        if (!campaign.IsAtHome() || !campaign.FinishLessons()) throw std::runtime_error("The camp was never reached.");
        // Gives the camp 300 frames to settle before the memory is read.
        session.Wait(SettleSeconds);
        PrintMemory(fmt::format("back in the camp after {}", after));
    };
    const Career::Outcome outcome = career.PlayThrough(MissionsWon, 0, [&](const Report& report) {
        Print(report.ToJson());
        backInTheCamp(fmt::format("mission {}", report.mission));
    });
    // The number of runs equals the number of wins asked for, so a single loss is enough to fail.
    if (outcome.won != MissionsWon) throw std::runtime_error("The first two missions were not both won.");
    if (!campaign.ClaimQuests()) throw std::runtime_error("The quests could not be claimed.");
    PrintMemory("with the quests claimed");
    constexpr float StandingSeconds = 20;
    if (!campaign.Visit({2}, StandingSeconds)) throw std::runtime_error("Mission 2 was not left for the camp.");
    backInTheCamp("mission 2, left");
    if (!campaign.LookAtMap(SettleSeconds)) throw std::runtime_error("The map could not be looked at.");
    backInTheCamp("the map");
}

// Sets up the folder, the save and the engine, and then plays in one mode. The order of the
// declarations matters, because they are destroyed in reverse: the scratch folder is removed last,
// after the session's engine is done with it, and the window outlives the session that shows its
// frames in it.
void Play(const AutoplayOptions& options) {
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty()) scratch.emplace();
    std::optional<Window> window;
    if (options.window) window.emplace(WindowSettings{.title = "Quorvane"});
    const RuntimeSettings settings{.content = {ContentSource::FromFolder(options.contentFolder)},
                                   .dataFolder = scratch ? std::filesystem::path(scratch->Path()) : options.dataFolder,
                                   .headless = !window,
                                   .seed = options.seed};
    // Runs an engine of its own on the same data folder, so it has to be finished before the
    // session starts another.
    PrepareSave(settings, options.save);

    Session session(settings, options.screenshotFolder);
    std::optional<AudioDevice> loudspeakers;
    if (window) {
        // Made after the session, and so closed before its engine goes down.
        loudspeakers.emplace();
        window->Attach();
        session.ShowIn(*window);
    }
    if (options.draw) session.DrawEveryFrame();
    if (options.quality) session.ForceQuality(*options.quality);
    // The exclusions among the options let at most one of these modes be chosen; the list is what
    // remains when none is.
    if (options.sitting) {
        PlaySitting(session);
    } else if (options.campaign) {
        PlayCampaign(session, options);
    } else if (options.monkeyFrames > 0) {
        PlayMonkey(session, options);
    } else {
        PlayList(session, options);
    }
    // A run that reached its end still fails if it logged errors. Those that the session was told
    // to expect are counted apart and do not matter here.
    if (session.Errors() > 0)
        throw std::runtime_error(fmt::format("There were errors in the log (seed {}).", options.seed));
}

} // namespace

// The try block spans the whole function, so an exception from filling in the default options,
// which looks for the content folder, is reported like one from the game.
int main(int argc, char** argv) try {
    // Comes before the parser and the options make their first allocations.
    Engine::HeapPolicy::Set();
    CLI::App program("Plays the game by itself.", "quorvane-autoplay");
    AutoplayOptions options;
    DeclareOptions(program, options);
    return RunProgram(program, argc, argv, [&] { Play(options); });
} catch (const std::exception& error) {
    return ReportFailure(error);
}
