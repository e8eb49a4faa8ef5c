/*
 * Drives the game through its own widgets: waits for the first room, picks a mission on the map,
 * lets a Pilot play it frame by frame, and taps the way home. Play and Visit share Enter, which
 * either finds the wanted mission already running or goes through ChooseOnMap. Waits for a state
 * go through Await, which polls a condition once a frame until PatienceFrames run out; Tap is an
 * Await whose condition does the tapping. The run data in profile/run tells a mission from the
 * home base. A lesson may shade the screen, so Tap, PlayToTheEnd and FinishLessons call
 * AnswerLesson as they go.
 */
#include "tools/autoplay/Campaign.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Scrolling/ScrollView.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Run/RunMonitor.h"
#include "game/UI/Blockers/Blocker.h"
#include "game/UI/Home/MissionSelectPopup.h"
#include "tests/support/Profile.h"
#include "tests/support/Touch.h"
#include "tools/autoplay/Pilot.h"

namespace Autoplay {

using namespace Quorvane2;

namespace {

// Ninety seconds of game time. Await counts them from its start, PlayToTheEnd from the last
// progress.
constexpr int PatienceFrames = 90 * Session::FramesPerSecond;
constexpr int FramesBetweenScreenshots = 4 * Session::FramesPerSecond;
constexpr int FramesBetweenGlances = 15;
constexpr float ScreenSettleSeconds = 1;
// Counted in calls of AnswerLesson, not in frames: at one call per FramesBetweenGlances it comes
// to twenty seconds.
constexpr int GlancesBeforePassingALesson = 20 * Session::FramesPerSecond / FramesBetweenGlances;

const RunData& CurrentRun() {
    return Content::Get<RunData>("profile/run");
}

// False too while there is no RunMonitor at all, so it can be polled while scenes change.
bool IsRoomPlayed() {
    const RunMonitor* monitor = FindObjectOfType<RunMonitor>();
    return monitor && monitor->IsPlaying();
}

// The search also returns enemies that have died but still have their object, so those are dropped
// here.
std::vector<AIEnemy*> LivingEnemies() {
    std::vector<AIEnemy*> enemies = FindObjectsOfType<AIEnemy>();
    std::erase_if(enemies, [](const AIEnemy* enemy) { return !enemy->Alive(); });
    return enemies;
}

/// Where the hero and the foes left stand, for whoever looks into a run that went nowhere.
void TellWhereItIsStuck(const Player& hero) {
    fmt::print(stderr, "No progress at ({:.1f}, {:.1f}).\n", hero.Position().x, hero.Position().z);
    for (const AIEnemy* enemy : LivingEnemies()) {
        fmt::print(stderr, "  {} at ({:.1f}, {:.1f}){}\n", enemy->GetSceneObject().Name(), enemy->Position().x,
                   enemy->Position().z, enemy->CanBeTarget() ? "" : ", untouchable");
    }
}

// The shade is a child of the blocker, and it counts only while it and its parents are active.
bool IsShade() {
    const SceneObject* blocker = FindObjectOfType<Blocker>() ? &FindObjectOfType<Blocker>()->GetSceneObject() : nullptr;
    const Transform* shade = blocker ? blocker->GetTransform().Find("Shade") : nullptr;
    return shade && shade->GetSceneObject().ActiveInHierarchy();
}

/// The controls that a lesson has lifted above its shade.
std::vector<RectTransform*> LitTargets() {
    std::vector<RectTransform*> lit;
    for (BlockerForceShowTarget* target : FindObjectsOfType<BlockerForceShowTarget>()) {
        // A target counts as lit only while its object carries a Canvas of its own; the others are
        // passed over.
        if (target->GetSceneObject().GetComponent<Canvas>()) lit.push_back(&RectTransform::Of(*target));
    }
    return lit;
}

// Looks the pin up by the index in its mission data, since its object may have any name. The pins
// must exist already, so the map has to be open; otherwise this throws as for an unknown mission.
std::string PinOf(int missionIndex) {
    for (const MissionSelectButton* pin : FindObjectsOfType<MissionSelectButton>()) {
        if (pin->GetMissionConfigData().MissionIndex() == missionIndex) return "Island/" + pin->GetSceneObject().Name();
    }
    throw std::runtime_error(fmt::format("There is no mission {} on the map.", missionIndex));
}

// The widget must lie inside a ScrollView, because the lookup is used without a null check.
Rect ViewAround(const RectTransform& place) {
    return place.GetComponentInParent<ScrollView>()->GetComponent<RectTransform>()->ScreenRect();
}

/// How far to slide the map for the pin to come to the middle of its view, by at most less than half the view.
Vec2 SlideTowards(const RectTransform& place) {
    const Rect view = ViewAround(place);
    // The limit keeps a drag that starts at the middle of the view within its width. With a view
    // 1000 wide and a pin 700 to the right of the middle, the offset is -700 and this slide is cut
    // to -400; the rest is left to the next one.
    const float reach = view.width * 0.4f;
    const Vec2 offset = view.Center() - place.ScreenRect().Center();
    return {std::clamp(offset.x, -reach, reach), std::clamp(offset.y, -reach, reach)};
}

} // namespace

Campaign::Campaign(Session& sitting) : session(sitting) {
    Scenes::Load(Content::Get<SceneAsset>("scenes/first"));
}

// Enter, PlayToTheEnd and GoHome follow each other, and a failure to get home turns even a won
// mission into Stuck. If Enter fails, the result stays as Report initialises it.
Report Campaign::Play(const MissionChoice& choice) {
    Report report{.mission = choice.index};
    if (Enter(choice)) {
        report.threat = CurrentRun().selectedThreat;
        // Takes the loading frames out first, so that the frameMs taken after the mission holds
        // only the frames of play.
        const std::vector<float> loading = session.TakeFrameTimes();
        report.loadMs = std::accumulate(loading.begin(), loading.end(), 0.0f);
        report.result = PlayToTheEnd(report);
        report.frameMs = session.TakeFrameTimes();
    }
    // A won mission is left by its exit button, a lost one by giving up. A stuck run stays where
    // it is, so that the screenshot shows it there.
    if (report.result != Result::Stuck && !GoHome(report.result == Result::Won ? "Safe/Leave" : "Buttons/GiveUp"))
        report.result = Result::Stuck;
    if (report.result == Result::Stuck) session.Screenshot("stuck");
    // The session counts errors over its whole life. The exchange remembers the new total, so a
    // report gets only what was added since the one before: totals of 3 and then 5 give 3 and 2.
    report.errors = session.Errors() - std::exchange(errorsReported, session.Errors());
    return report;
}

bool Campaign::Visit(const MissionChoice& choice, float seconds) {
    if (!Enter(choice)) return false;
    session.Wait(seconds);
    // Tries the buttons in the order in which the pause menu leads out, with at most one tap a
    // frame. The condition is read after the tap, and needs both the end of combat and a playing
    // room, so the loading in between does not pass for home.
    return Await("the home base after leaving", [&] {
        for (const char* button : {"Safe/Pause", "Buttons/Home", "Buttons/Confirm", "Buttons/GiveUp"}) {
            if (session.TryTap(button)) break;
        }
        return !CurrentRun().IsCombat() && IsRoomPlayed();
    });
}

bool Campaign::ClaimQuests() {
    if (!Tap("Today/Quests")) return false;
    session.Wait(ScreenSettleSeconds);
    // Tried once and not awaited, since there may be nothing to claim; that is no failure.
    session.TryTap("ClaimAll");
    session.Wait(ScreenSettleSeconds);
    session.Screenshot("quests");
    return Tap("Window/Back");
}

bool Campaign::LookAtMap(float seconds) {
    if (!Tap("Play/Adventure")) return false;
    session.Wait(seconds);
    session.Screenshot("map");
    return Tap("Safe/Back");
}

// Ends with the mission's room being played, or returns false after a wait in vain. Throws when
// the save cannot give what was asked for.
bool Campaign::Enter(const MissionChoice& choice) {
    if (!Await("the first room", IsRoomPlayed)) return false;
    // A game that opens in a mission has no map to choose from, so only that same mission will do.
    // Its threat and difficulty are taken as they are.
    if (CurrentRun().IsCombat()) {
        if (CurrentRun().Mission() == choice.index) return true;
        throw std::runtime_error("A new player starts in mission 0: list it first, or give --level.");
    }
    if (!ChooseOnMap(choice)) return false;
    // Drops the frame times of the menus, so that the loading time in the report starts at the tap
    // on Start.
    session.TakeFrameTimes();
    if (!Tap("Info/Start") || !Await("the mission", [] { return CurrentRun().IsCombat() && IsRoomPlayed(); }))
        return false;
    // Without a wanted threat the selected one is compared with itself and passes. The difficulty
    // is compared in either case.
    if (CurrentRun().selectedThreat == choice.threat.value_or(CurrentRun().selectedThreat) &&
        CurrentRun().selectedDifficulty == choice.difficulty)
        return true;
    throw std::runtime_error("That threat or difficulty is not open in this save: give --level.");
}

bool Campaign::ChooseOnMap(const MissionChoice& choice) {
    session.Wait(ScreenSettleSeconds);
    session.Screenshot("home");
    if (!Tap("Play/Adventure")) return false;
    session.Wait(ScreenSettleSeconds);
    // PinOf runs after the map has had time to open, because it searches the pins that are there.
    if (!Tap(RevealOnMap(PinOf(choice.index)))) return false;
    // The choice counts from 0 and the widgets from 1, so difficulty 1 taps Choice2. The results
    // of these taps are not passed on: Enter compares the selection once the mission has begun.
    if (CurrentRun().selectedDifficulty != choice.difficulty && Tap("Difficulty/Current"))
        Tap(fmt::format("List/Choice{}", choice.difficulty + 1));
    if (choice.threat) session.TryTap(fmt::format("Threats/Threat{}", *choice.threat + 1));
    session.Screenshot("map");
    return true;
}

std::string Campaign::RevealOnMap(std::string pin) {
    // The map scrolls to the newest mission, so an older pin may lie beyond its edge until it is dragged in.
    for (int slide = 0; slide < 6 && !Testing::CanTouch(pin); ++slide) {
        // The place is measured again for each slide, since the last one moved it. After six
        // slides the pin is returned even if it is still out of reach, and the Tap that follows
        // waits for it in vain.
        const RectTransform& place = Testing::FindWidget(pin);
        const Vec2 from = ViewAround(place).Center();
        session.Drag(from, from + SlideTowards(place));
        session.Wait(ScreenSettleSeconds / 2);
    }
    return pin;
}

// Steps the game until the exit can be touched, the hero is dead with no revival on offer, or
// PatienceFrames pass without progress. Sums up kills, deaths and the lowest health in the report
// on the way.
Result Campaign::PlayToTheEnd(Report& report) {
    const Ref<Player> hero = FindObjectOfType<Player>();
    const Ref<MissionManager> mission = FindObjectOfType<MissionManager>();
    // Listens from before the first step, so kills in the opening frames count as well.
    const auto slain = New<Testing::Overhearing<ActorData>>(Content::Get<ActorEvent>("actors/events/enemy_died"));
    Pilot pilot;
    int progress = 0;
    bool wasAlive = true;

    for (int frame = 0, idleFrames = 0; idleFrames < PatienceFrames; ++frame, ++idleFrames) {
        // The pilot lets go of the controls while the hero is dead or the mission is over, when
        // there is nothing left to steer for.
        if (hero->Alive() && !mission->IsCompleted()) {
            if (isLearner) {
                pilot.Learn(*hero, LivingEnemies(), mission->CurrentTask().GetFocusPoints());
            } else {
                pilot.Play(*hero, LivingEnemies(), mission->CurrentTask().GetFocusPoints());
            }
        } else {
            pilot.Rest();
        }
        session.Step();

        report.kills = static_cast<int>(slain->heard.size());
        // Counts only the frame in which the hero goes from alive to dead. A revival sets wasAlive
        // again, so a second fall counts too.
        report.deaths += std::exchange(wasAlive, hero->Alive()) && !hero->Alive();
        report.lowestHp = std::min(report.lowestHp, hero->Hp());
        for (const float value : {hero->Position().x, hero->Position().z, hero->Hp()}) report.Hash(value);
        const auto& tasks = mission->MissionTasks();
        const auto task =
            std::ranges::find_if(tasks, [](const Ref<MissionTask>& each) { return each->IsInProgress(); });
        // Kills plus the place of the task in progress: 5 kills during the third task give 7. With
        // no task in progress, find_if returns the end and the full number of tasks is added.
        const int reached = report.kills + static_cast<int>(task - tasks.begin());
        // A change in either direction starts the patience anew.
        if (std::exchange(progress, reached) != reached) idleFrames = 0;

        // Half an interval late, so the first picture comes two seconds into play and not on its
        // first frame.
        if (frame % FramesBetweenScreenshots == FramesBetweenScreenshots / 2) session.Screenshot("mission");
        // What follows looks at widgets, which is done on one frame in FramesBetweenGlances.
        if (frame % FramesBetweenGlances != 0) continue;
        session.AnswerSaveNotice();
        AnswerLesson();
        if (Testing::CanTouch("Safe/Leave")) return Result::Won;
        // A revival comes before giving up, so a mission with deaths can still be won. It is lost
        // only when Revive takes no tap and GiveUp can be touched.
        if (!hero->Alive() && !session.TryTap("Buttons/Revive") && Testing::CanTouch("Buttons/GiveUp"))
            return Result::Lost;
    }
    TellWhereItIsStuck(*hero);
    return Result::Stuck;
}

bool Campaign::GoHome(std::string_view button) {
    session.Wait(ScreenSettleSeconds);
    session.Screenshot("result");
    // A mission that ends with gear shows it before the way home. A hero who falls while the victory is shown is
    // revived, as a player would, and leaves again.
    return Await("the home base", [&] {
        // Lessons are passed over here even when the campaign follows them elsewhere.
        SkipLesson();
        session.TryTap("Buttons/Revive");
        session.TryTap(button);
        session.TryTap("Buttons/Leave");
        return !CurrentRun().IsCombat() && IsRoomPlayed();
    });
}

// The condition is tested before the step, so one that holds already costs no frame. It is called
// again on each frame and may act on the game itself, as those of Tap and GoHome do.
bool Campaign::Await(std::string_view what, const std::function<bool()>& done) {
    for (int frame = 1; frame <= PatienceFrames; ++frame) {
        session.AnswerSaveNotice();
        if (done()) return true;
        session.Step();
        if (frame % FramesBetweenScreenshots == 0) session.Screenshot("waiting");
    }
    fmt::print(stderr, "Waited in vain for {}.\n", what);
    return false;
}

// True as soon as a tap lands, not when its effect shows; callers wait for the next screen
// themselves.
bool Campaign::Tap(std::string_view path) {
    return Await(path, [&] {
        AnswerLesson();
        return session.TryTap(path);
    });
}

bool Campaign::IsAtHome() {
    return Await("a room", IsRoomPlayed) && !CurrentRun().IsCombat();
}

bool Campaign::FinishLessons() {
    for (int frame = 0; frame < PatienceFrames; frame += FramesBetweenGlances) {
        // Waits before it looks, so a lesson that is just about to open is not missed. The cast
        // keeps the division from being one of whole numbers.
        session.Wait(static_cast<float>(FramesBetweenGlances) / Session::FramesPerSecond);
        session.AnswerSaveNotice();
        if (!IsShade()) return true;
        AnswerLesson();
    }
    fmt::print(stderr, "A lesson is still under way.\n");
    return false;
}

void Campaign::AnswerLesson() {
    if (!followsLessons) return SkipLesson();
    const std::vector<RectTransform*> lit = LitTargets();
    // Kept as plain addresses that are only compared, since the widgets may be gone by the next
    // glance.
    const std::vector<const void*> pointed(lit.begin(), lit.end());
    // A lesson that lights other targets has moved on, so its patience starts again; the same goes
    // for a screen without a shade.
    if (!IsShade() || std::exchange(litTargets, pointed) != pointed) glancesAtLesson = 0;
    if (!IsShade()) return;
    for (const RectTransform* target : lit) {
        // One tap per glance, on the first target that takes it.
        if (session.TryTap(*target)) return;
    }
    // A lesson whose target cannot be reached, or does not move on when it is used, would hold the player up.
    if (++glancesAtLesson < GlancesBeforePassingALesson) return;
    fmt::print(stderr, "frame {}: a lesson went on for too long, so it was passed over.\n", session.Frames());
    glancesAtLesson = 0;
    SkipLesson();
}

void Campaign::SkipLesson() {
    // Like a player who has seen enough, it taps beside what a lesson points at.
    session.TryTap("TutorialBlocker/Shade");
}

} // namespace Autoplay
