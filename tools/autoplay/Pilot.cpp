#include "tools/autoplay/Pilot.h"

#include <array>

#include "engine/Content/Content.h"
#include "engine/Input/Input.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Scene.h"
#include "game/GamePlay/Chests/ChestInteractables.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/Skills/Skill.h"
#include "tools/autoplay/Session.h"

namespace Autoplay {

using namespace Quorvane2;

namespace {

// Metres.
constexpr float Reach = 1.6f;
constexpr float FightWithin = 11;
constexpr float DetourForChest = 22;
constexpr float ShootBeyond = 6;
constexpr float ShootFrom = 10;
constexpr float DodgeWithin = 3.5f;
constexpr float KeepClear = 1;
constexpr float Anywhere = 1000;

constexpr float HealBelow = 0.45f;
constexpr int FramesBetweenPresses = 10;

/// None where walking does not get there, or no nearer than `shortBy`; what is left over then counts too.
std::optional<float> WalkingDistance(const Vec3& from, const Vec3& to, float shortBy = 0) {
    const NavMeshPath path = NavMesh::CalculatePath(from, to);
    if (path.status == NavMeshPathStatus::Invalid || path.corners.empty()) return {};
    const float left = path.status == NavMeshPathStatus::Complete ? 0 : Length(Flat(to - path.corners.back()));
    if (left > shortBy) return {};
    float length = left;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner)
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    return length;
}

/// Null when none is within a walk of `limit`, or of `shortBy` from where walking ends.
template <class T>
const T* NearestOnFoot(const Vec3& from, const std::vector<T*>& things, float limit, float shortBy = 0) {
    const T* nearest = nullptr;
    for (const T* thing : things) {
        const Vec3 place = thing->GetTransform().Position();
        if (Distance(from, place) >= limit) continue;
        if (const float walk = WalkingDistance(from, place, shortBy).value_or(limit); walk < limit) {
            limit = walk;
            nearest = thing;
        }
    }
    return nearest;
}

std::vector<BaseChestInteractable*> ShutChests() {
    std::vector<BaseChestInteractable*> chests = FindObjectsOfType<BaseChestInteractable>();
    std::erase_if(chests, [](const BaseChestInteractable* chest) { return !chest->Interactable(); });
    return chests;
}

} // namespace

void Pilot::Play(Player& hero, const std::vector<AIEnemy*>& enemies, const std::vector<Vec3>& goals) {
    LetGo();
    ++frame;
    isCharging = false;
    // A group's master stands still among its fighters and takes no blow: only they are fought.
    std::vector<AIEnemy*> foes = enemies;
    std::erase_if(foes, [](const AIEnemy* enemy) { return !enemy->CanBeTarget(); });
    Decide(hero, foes, goals);
    if (!isCharging) EndCharge();
}

void Pilot::Decide(Player& hero, const std::vector<AIEnemy*>& enemies, const std::vector<Vec3>& goals) {
    if (hero.HpRatio() < HealBelow && hero.SkillHealAvailable()) Mash("screen/heal");
    if (Content::Get<InteractableManager>("heroes/controls/interactables").IsInteracting()) Mash("screen/attack");
    if (Dodge(hero, enemies)) return;

    const Vec3 here = hero.Position();
    // A foe who stands beyond the end of the walkable ground, at an edge or over a rail, is fought from that end.
    const float shortBy = hero.CanUseRangedWeapon() ? ShootFrom : Reach + KeepClear;
    if (const AIEnemy* enemy = NearestOnFoot(here, enemies, FightWithin, shortBy)) return Fight(hero, *enemy);
    if (const auto* chest = NearestOnFoot(here, ShutChests(), DetourForChest)) {
        WalkTo(hero, chest->GetTransform().Position());
        return;
    }

    const bool hasArrived = goals.empty() || Distance(here, goals.front()) < Reach;
    if (const AIEnemy* straggler = hasArrived ? NearestOnFoot(here, enemies, Anywhere, shortBy) : nullptr)
        return Fight(hero, *straggler);
    if (!goals.empty()) WalkTo(hero, goals.front());
}

void Pilot::Learn(Player& hero, const std::vector<AIEnemy*>& enemies, const std::vector<Vec3>& goals) {
    constexpr int FramesBetweenLifts = 60;
    LetGo();
    ++frame;
    // Now and then the finger comes off J for a frame: a key held while a lesson or a popup kept it from its button
    // waits to be pressed again.
    isHoldingAttackKey = frame % FramesBetweenLifts != 0;
    Input::SetKey("J", isHoldingAttackKey);
    const Vec3 here = hero.Position();
    // A foe's marker stays where he was at the last kill, so one who has reached it looks for him.
    if (!goals.empty() && Distance(here, goals.front()) >= Reach) {
        WalkTo(hero, goals.front());
    } else if (const AIEnemy* enemy = NearestOnFoot(here, enemies, FightWithin, Reach + KeepClear)) {
        WalkTo(hero, enemy->Position());
    }
}

void Pilot::Rest() {
    LetGo();
    EndCharge();
    if (std::exchange(isHoldingAttackKey, false)) Input::SetKey("J", false);
}

void Pilot::LetGo() {
    Input::SetControl("screen/move", Vec2(0));
    for (const std::string& control : std::exchange(held, {})) Input::SetControl(control, 0.0f);
}

void Pilot::EndCharge() {
    if (std::exchange(chargedFrames, 0) > 0) Input::SetControl("screen/attack", 0.0f);
}

void Pilot::Fight(Player& hero, const AIEnemy& enemy) {
    const float gap = Distance(hero.Position(), enemy.Position()) - enemy.Radius();
    const Skill* blow = hero.GetNextWeaponSkill();
    if (const auto* staff = dynamic_cast<const StaffChargeSkill*>(blow)) return Cast(hero, enemy, *staff);
    // A blow that reaches far, such as a beam, leaves the weapon's tip: a foe who stands closer is first left behind.
    if (blow && blow->Range() > ShootBeyond && gap < Reach && StepBack(hero, enemy, ShootBeyond / 2)) return;
    // Where walking gets no nearer, it faces the foe and strikes or shoots from there.
    const bool isAsNearAsItGets = !WalkTo(hero, enemy.Position()) && gap > Reach;
    if (isAsNearAsItGets) Steer(hero, enemy.Position() - hero.Position());
    const bool isInReach = gap <= (blow && blow->Range() > ShootBeyond ? ShootBeyond : Reach);
    const bool isToShoot = !isInReach && (gap > ShootBeyond || isAsNearAsItGets) && hero.CanUseRangedWeapon();
    if (isToShoot) {
        Mash("screen/attack_range");
    } else if (isInReach || isAsNearAsItGets) {
        Mash("screen/attack");
    }
    if (gap <= DodgeWithin) UseArtifacts(hero);
}

void Pilot::UseArtifacts(const Player& hero) {
    constexpr std::array Artifacts{std::pair{SlotIndex::Artifacts1, "screen/artifact1"},
                                   std::pair{SlotIndex::Artifacts2, "screen/artifact2"},
                                   std::pair{SlotIndex::Artifacts3, "screen/artifact3"}};
    for (const auto& [slot, control] : Artifacts) {
        if (hero.CheckArtifactCanUse(slot)) Mash(control);
    }
}

void Pilot::Cast(Player& hero, const AIEnemy& enemy, const StaffChargeSkill& staff) {
    const float gap = Distance(hero.Position(), enemy.Position()) - enemy.Radius();
    if (chargedFrames == 0 && gap > staff.Skill::Range() - 1) {
        if (WalkTo(hero, enemy.Position())) return;
        // As near as walking gets: the bow reaches further than the zone, which is cast towards the foe otherwise.
        Steer(hero, enemy.Position() - hero.Position());
        if (hero.CanUseRangedWeapon()) return Mash("screen/attack_range");
    }
    // The zone lands a few metres off, so one who is too close is first left behind.
    if (chargedFrames == 0 && gap < staff.MinRange() - KeepClear) {
        if (StepBack(hero, enemy, staff.MinRange())) return;
        // With a wall or the water at his back, the zone would land beyond the foe: the bow reaches him instead.
        if (hero.CanUseRangedWeapon()) return Mash("screen/attack_range");
    }
    // A staff's zone is worth holding the button for: it grows, reaches further, and heals more.
    const int full = CeilToInt(staff.ChargeTime() * Session::FramesPerSecond) + 2;
    if (chargedFrames >= full) return EndCharge();
    if (chargedFrames++ == 0) Input::SetControl("screen/attack", 1.0f);
    isCharging = true;
}

bool Pilot::StepBack(const Player& hero, const AIEnemy& enemy, float distance) {
    const Vec3 away = Normalized(Flat(hero.Position() - enemy.Position()));
    const auto room = NavMesh::SamplePosition(hero.Position() + away * distance, 1);
    if (!room || WalkingDistance(hero.Position(), *room).value_or(Anywhere) >= 2 * distance) return false;
    WalkTo(hero, *room);
    return true;
}

bool Pilot::Dodge(const Player& hero, const std::vector<AIEnemy*>& enemies) {
    if (!hero.SkillRollAvailable()) return false;
    for (const AIEnemy* enemy : enemies) {
        const Vec3 away = hero.Position() - enemy->Position();
        if (enemy->Type() != ActorType::Elite || !enemy->Attacking() || Length(away) > DodgeWithin) continue;
        Steer(hero, {away.z, 0, -away.x});
        Mash("screen/roll");
        return true;
    }
    return false;
}

bool Pilot::WalkTo(const Player& hero, const Vec3& goal) {
    const std::optional<Vec3> corner = NextCorner(hero.Position(), goal);
    if (corner) Steer(hero, (*corner - hero.Position()) * Vec3(1, 0, 1));
    return corner.has_value();
}

std::optional<Vec3> Pilot::NextCorner(const Vec3& here, const Vec3& goal) {
    constexpr float GoalMoved = 1;
    constexpr int FramesToKeepARoute = 30;
    constexpr float CornerReached = 0.1f; // any more, and a cut corner can wedge him between a post and a wall
    if (Distance(goal, route.goal) > GoalMoved || frame - route.plannedOn > FramesToKeepARoute ||
        route.next >= route.corners.size())
        route = {goal, NavMesh::CalculatePath(here, goal).corners, 0, frame};

    for (; route.next < route.corners.size(); ++route.next) {
        const Vec3& corner = route.corners[route.next];
        const Vec3 way = Flat(corner - here);
        const bool isReached = Length(way) <= CornerReached;
        // One that walked a little beyond it has passed it too, or he would turn back for it.
        const bool isPassed = route.next > 0 && Dot(way, Flat(corner - route.corners[route.next - 1])) < 0;
        if (!isReached && !isPassed) return corner;
    }
    return {};
}

void Pilot::Steer(const Player& hero, const Vec3& direction) {
    const Vec3 way = Normalized(direction);
    Input::SetControl("screen/move", Vec2(Dot(way, hero.ConvertJoystickDirection({1, 0})),
                                          Dot(way, hero.ConvertJoystickDirection({0, 1}))));
}

void Pilot::Mash(const std::string& control) {
    if (frame % FramesBetweenPresses != 0) return;
    Input::SetControl(control, 1.0f);
    held.push_back(control);
}

} // namespace Autoplay
