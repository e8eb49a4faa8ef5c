// Every shipped boss, fought from its entrance to its death and once more from the pools; then each one's own trick.

#include <map>
#include <set>

#include "framework/Events/Events.h"
#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"
#include "game/Actor/Enemy/Specifics/AIHighGuard.h"
#include "game/Actor/Enemy/Specifics/AIIllusion.h"
#include "game/Actor/Enemy/Specifics/AIKraken.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Collection/Collections.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Items/EquipmentManager.h"
#include "game/Skills/Enemy/TrapSkills.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Variables/RunVariables.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tools/autoplay/Pilot.h"

namespace Quorvane2 {
namespace {

using testing::IsEmpty;

class BossRoom : public BaseRoom {
public:
    bool IsClear() const override { return false; }
    void SetIsClear(bool) override {}

    // Called through the StringEventListener that SetUp loads next to the room. The title stays
    // until the next call or until Begin clears it, so a second fight cannot pass on the title of
    // the first.
    void OnShowBossHp(const std::string& shown) { title = shown; }
    std::string title;

protected:
    Routine IELoop() override { co_return; }
};
ENGINE_TYPE(BossRoom, BaseRoom) {
    METHOD(OnShowBossHp);
}

class BossTest : public Testing::ArenaTest {
protected:
    // The order matters: BeforeTheHero has to change the run and the profile while there is no
    // hero yet, since the hero is spawned from them right afterwards. The room is entered in the
    // run's state last, but before any boss comes in.
    void SetUp() override {
        ArenaTest::SetUp();
        Load(
            "room: {BossRoom: {player: variables/player}, "
            "StringEventListener: {event: enemies/kit/show_boss_hp, response: BossRoom.OnShowBossHp}}");
        BeforeTheHero();
        SpawnHero();
        room = Spawn<BossRoom>("room");
        Get<RoomVariable>("run/state/room").SetValue(room);
    }

    virtual void BeforeTheHero() {}

    // The config is a path below "bosses/", so "kraken/foot" works as well as "baron/config".
    // Unlike the tests that call SpawnEnemy directly, this asks for the entrance animation and for
    // loot.
    AIEnemy& Enter(const std::string& config, const Vec3& position = {0, 0, 4}) {
        return SpawnEnemy("bosses/" + config, {.position = position, .appearAnim = true, .canDrop = true});
    }

    // Skips the enemy's own choice of combo: the one at this index is set first and the attack is
    // triggered after. An index out of range throws instead of playing something else.
    static void Play(AIEnemy& enemy, int combo) {
        enemy.SetCurrentSkillCombo(enemy.SkillCombos().at(combo));
        enemy.TriggerAttack();
    }

    // The blow comes from the hero, so where he stands counts, and the target's own rules may
    // still change the amount: the baron turns 100 into 70 or 130.
    void Wound(AIEnemy& enemy, float damage) { Strike(Hero(), enemy, RawDamage(damage)); }
    static std::vector<AIEnemy*> Enemies() { return FindObjectsOfType<AIEnemy>(); }

    Ref<BossRoom> room;
};

/// A boss fight as a player meets it: the boss picks its own combos, and the hero wears it down. What a fight must show
/// beyond its combos are its phases, named in the table at the bottom.
class BossFightTest : public BossTest,
                      public testing::WithParamInterface<std::pair<std::string, std::vector<std::string>>> {
protected:
    static constexpr double BlowSeconds = 0.5;
    static constexpr float WoundedTo = 0.3f; // below every combo's hit-point condition
    static constexpr int PhaseShown = 45;    // frames after a phase has begun

    // The listener is made once for both fights. Begin empties what it has heard, so deaths are
    // counted for each fight separately.
    void SetUp() override {
        BossTest::SetUp();
        died = New<Testing::Overhearing<ActorData>>(Get<ActorEvent>("actors/events/enemy_died"));
    }

    const std::string& Name() const { return GetParam().first; }

    /// The boss itself, or the children of a master. The kraken's feet count too.
    void Begin() {
        // The hero goes back to the origin, and the title and the deaths of an earlier fight are
        // dropped before the boss enters, so whatever the entrance announces is kept.
        Hero().Warp({});
        room->title.clear();
        died->heard.clear();
        boss = Enter(Name() + "/config");
        fighters = {boss};
        // A master's children are not there at once, hence the half second. They replace the
        // master in the list, so it is their combos that must be used, and the master itself is
        // not struck in the first stage of the fight.
        if (const auto* master = boss.As<AIMasterCore>()) {
            StepSeconds(0.5);
            fighters = master->Children();
        } else if (boss.As<AIKrakenBoss>()) {
            // The main foot must be added last, because MainFoot takes the back of the list.
            fighters.push_back(Enter("kraken/foot", {-3, 0, 0}));
            fighters.push_back(Enter("kraken/main_foot", {3, 0, 0}));
        }
        for (const Ref<AIEnemy>& fighter : fighters) {
            // The key is made of title and skill name, so two fighters that share both share one
            // entry, and it is enough that one of them uses the combo.
            for (const Ref<SkillCombo>& combo : fighter->SkillCombos()) unused.insert(Key(*fighter, *combo));
        }
    }

    static std::string Key(const AIEnemy& fighter, const SkillCombo& combo) {
        return fighter.Config().title + ": " + combo.SkillName();
    }

    /// One frame: the hero walks up to the nearest fighter, is kept alive and its wounds are counted; what each fighter
    /// does is noted.
    void Watch() {
        // Wounds are counted before the healing, which would hide them. The count is of frames in
        // which the hero was found below full health, not of blows. Healing him each frame lets
        // the fight last as long as the combos need.
        CloseIn();
        if (Hero().Hp() < Hero().MaxHp()) ++wounds;
        Hero().SetHp(Hero().MaxHp());
        for (const Ref<AIEnemy>& fighter : fighters) {
            EXPECT_TRUE(!fighter->Alive() || fighter->GetStateMachine().CurrentState()) << fighter->Config().title;
            const SkillCombo* combo = fighter->CurrentSkillCombo();
            // Merely choosing a combo is not enough: the fighter must be in its attack state and
            // have reached the last skill. A combo broken off earlier stays in the unused set.
            if (combo && IsIn<AIAttackState>(*fighter) && fighter->CurrentSkill() == combo->Skills().back().Get())
                NoteCombo(*fighter, *combo);
        }
        // Each test is called every frame, even for a phase already seen, because the one for a
        // guard being down also keeps the record that later entries and Spares rely on. Once a
        // phase is seen its frames are counted on whether or not it lasts, and the comparison with
        // PhaseShown gives one picture, not one per frame.
        const auto phases = Phases();
        for (std::size_t index = 0; index < phases.size(); ++index) {
            const auto& [phase, happens] = phases[index];
            if (happens()) seen.insert(phase);
            if (seen.contains(phase) && ++framesShown[phase] == PhaseShown)
                Testing::SaveScreenshot(fmt::format("boss_{}_phase{}", Name(), index));
        }
        const auto lying = std::ssize(Get<PickupCollection>("loot/pickups/all").List());
        // A drop is a frame in which the number of pickups grew, however many items came: 0, 0, 4,
        // 4, 3 makes one drop, and the item taken away makes none. Loot that appeared over two
        // frames would count as two.
        if (std::exchange(pickups, lying) < lying) ++drops;
    }

    void CloseIn() {
        constexpr float Near = 3;
        // A zero vector means that no target has been found yet. With targets 5 and 8 away the
        // hero walks towards the nearer one until it is within 3, then stands; with none he stands
        // too.
        Vec3 way(0);
        for (const Ref<AIEnemy>& fighter : fighters) {
            const Vec3 to = Flat(fighter->Position() - Hero().Position());
            if (fighter->CanBeTarget() && (way == Vec3(0) || Length(to) < Length(way))) way = to;
        }
        Steer(Length(way) > Near ? Vec2(Normalized(way).x, Normalized(way).z) : Vec2(0));
    }

    /// A combo counts once its last skill is under way; a picture is taken a moment later, in mid-attack.
    void NoteCombo(const AIEnemy& fighter, const SkillCombo& combo) {
        constexpr int MidAttack = 24;
        const std::string key = Key(fighter, combo);
        unused.erase(key);
        // The frames add up over repeated uses and over both fights, so a short last skill still
        // gets its picture in time, and each key gets only one.
        if (++framesShown[key] == MidAttack)
            Testing::SaveScreenshot("boss_" + Name() + "_" + fighter.Config().Name() + "_" + combo.SkillName());
    }

    /// Blows of the hero, twice a second, that bring every fighter down to a wounded state and hold it there.
    void Wear(float share, const std::function<bool(const AIEnemy&)>& spare) {
        // Acts on one frame in every half second and returns on the others. A blow takes a share
        // of the victim's maximum, at least 1: with 0.03 and 1000 hit points that is 30. It goes
        // through every enemy present, summoned ones included, so the caller's filter decides who
        // is left alone.
        if (++frame % RoundToInt(BlowSeconds / FrameSeconds) != 0) return;
        for (AIEnemy* enemy : Enemies()) {
            if (enemy->CanBeTarget() && !spare(*enemy)) Wound(*enemy, std::max(1.0f, share * enemy->MaxHp()));
        }
    }

    const AIEnemy* MainFoot() const { return boss.As<AIKrakenBoss>() ? fighters.back().Get() : nullptr; }

    bool IsFighter(const AIEnemy& enemy) const {
        return std::ranges::any_of(fighters, [&](const Ref<AIEnemy>& each) { return each.Get() == &enemy; });
    }

    /// Until every combo has been used, then to the death.
    void FightItOut() {
        // Two stages. Small blows first bring the fighters to WoundedTo and leave them there, so
        // that combos tied to low health come up too and nobody dies before the unused set is
        // empty. Then heavy blows kill whatever is present. Watch runs before Wear in both, so a
        // guard's fall is noted before its orbs could be struck.
        Begin();
        const double expBefore = Profile().CurrentCharacterClass()->Exp();
        wounds = 0;
        EXPECT_TRUE(StepUntil(
            [&] {
                Watch();
                Wear(0.03f, [&](const AIEnemy& enemy) {
                    // The kraken's main foot passes its blows on to the body.
                    const AIEnemy& body = &enemy == MainFoot() ? *boss : enemy;
                    // Judged by its own hit points the main foot would be struck without end,
                    // since they do not fall; the body's share tells when to stop. Summoned
                    // enemies are spared in this stage.
                    return !IsFighter(enemy) || body.HpRatio() <= WoundedTo;
                });
                return unused.empty();
            },
            240))
            << testing::PrintToString(unused);
        EXPECT_TRUE(StepUntil(
            [&] {
                Watch();
                // A quarter of the maximum per blow: a fighter left at 30% goes to 5% and dies on
                // the next one. Helpers are now struck as well, because the stage ends only when
                // no enemy is left.
                Wear(0.25f, [&](const AIEnemy& enemy) { return Spares(enemy); });
                return Enemies().empty();
            },
            90));
        // The condition is always false, so this runs for the full three seconds and its result is
        // ignored. Watching goes on so that late loot is still counted.
        StepUntil([&] { return Watch(), false; }, 3); // what lingers, and the loot
        Steer(Vec2(0));

        for (const std::string& phase : GetParam().second) EXPECT_TRUE(seen.contains(phase)) << phase;
        EXPECT_GT(wounds, 0) << "it has not hurt the hero";
        EXPECT_EQ(room->title, boss->Config().title);
        ExpectRewardsOnce(expBefore);
        ExpectNothingLeft();
    }

    /// The boss dies once, its experience is given once, and one pile of loot drops.
    void ExpectRewardsOnce(double expBefore) {
        // The sum covers every enemy whose death was heard, helpers too, so experience paid twice
        // or not at all shows as a difference. The check that the boss is worth more than 0 keeps
        // the comparison from passing on nothing.
        double earned = 0;
        int bossDeaths = 0;
        for (const ActorData& death : died->heard) {
            bossDeaths += death.actor.Get() == boss.Get();
            if (const auto* enemy = death.actor.As<AIEnemy>()) earned += enemy->GetEnemyStat().exp;
        }
        EXPECT_EQ(bossDeaths, 1);
        EXPECT_GT(boss->GetEnemyStat().exp, 0);
        EXPECT_DOUBLE_EQ(Profile().CurrentCharacterClass()->Exp() - expBefore, earned);
        // Reading the count also resets it for the second fight.
        EXPECT_EQ(std::exchange(drops, 0), 1);
    }

    void ExpectNothingLeft() {
        EXPECT_FALSE(Get<BossVariable>("enemies/kit/boss").Value());
        EXPECT_THAT(Enemies(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<EvokerTrap>(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<AttackIndicator>(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<MaterialModifyIndicator>(), IsEmpty());
    }

    // ---- Phases

    /// The first guard to fall is left to rise again; the other's orbs are broken.
    bool Spares(const AIEnemy& enemy) {
        // Sparing ends once that guard has risen. If it falls again its orbs are struck like the
        // others, otherwise the fight might not end.
        const auto* orb = dynamic_cast<const AIHighGuardReviveOrb*>(&enemy);
        return orb && orb->ReviveTarget() == firstDown.Get() && !risen.contains(firstDown.Get());
    }

    std::vector<std::pair<std::string, std::function<bool()>>> Phases() {
        const auto any = [&](const std::function<bool(const AIEnemy&)>& test) {
            return std::ranges::any_of(Enemies(), [&](const AIEnemy* each) { return each->Alive() && test(*each); });
        };
        return {
            {"traps lie in wait", [] { return !FindObjectsOfType<EvokerTrap>().empty(); }},
            {"help comes",
             [&] { return any([&](const AIEnemy& each) { return !IsFighter(each) && &each != boss.Get(); }); }},
            {"clones stand about",
             [&] { return any([](const AIEnemy& each) { return dynamic_cast<const AIIllusionClone*>(&each); }); }},
            {"feet sink",
             [&] {
                 return any([](const AIEnemy& each) {
                     return dynamic_cast<const AIKrakenFoot*>(&each) && !each.CanBeTarget();
                 });
             }},
            {"the hero is blinded", [&] { return Hero().IsBlind(); }},
            {"a rat flees", [&] { return any([](const AIEnemy& each) { return IsIn<TwinRatsRunAwayState>(each); }); }},
            {"a guard is down", [&] { return NoteGuards(); }},
            {"a guard rises again", [&] { return !risen.empty(); }},
            {"a guard's orbs are broken",
             [&] {
                 // A guard that is knocked down has not died, so a death event from a guard is
                 // taken as the sign that it was not revived.
                 return std::ranges::any_of(died->heard,
                                            [](const ActorData& each) { return each.actor.As<AIHighGuard>(); });
             }},
        };
    }

    // Answers whether a guard is down now and also keeps the record. If A falls, then B, firstDown
    // stays A and both are in fallen; when A is found alive and out of the knockdown state, it
    // joins risen. A guard that dies while down does not, because of the Alive check.
    bool NoteGuards() {
        bool anyDown = false;
        for (const Ref<AIEnemy>& fighter : fighters) {
            auto* guard = fighter.As<AIHighGuard>();
            if (!guard) continue;
            const bool down = IsIn<AIHighGuardKnockdownState>(*guard);
            if (down && !firstDown) firstDown = guard;
            if (down) fallen.insert(guard);
            if (!down && guard->Alive() && fallen.contains(guard)) risen.insert(guard);
            anyDown |= down;
        }
        return anyDown;
    }

    Ref<AIEnemy> boss;
    std::vector<Ref<AIEnemy>> fighters;
    std::set<std::string> unused;
    std::set<std::string> seen;
    Ref<Testing::Overhearing<ActorData>> died;
    Ref<AIHighGuard> firstDown;
    std::set<const AIHighGuard*> fallen, risen;
    // Not reset between fights: loot still lying from the first one is the starting point for the
    // second, and only growth counts.
    std::ptrdiff_t pickups = 0;
    int drops = 0;
    int wounds = 0;
    int frame = 0;
    std::map<std::string, int> framesShown;
};

// The record of phases and guards is cleared by hand here. The pool hands back the same objects,
// so pointers left in fallen would make a guard count as risen before it had fallen. The last
// check compares addresses to prove that the boss was reused.
TEST_P(BossFightTest, UsesEveryComboAndPhaseHurtsTheHeroRewardsOnceAndFightsAgain) {
    FightItOut();
    const Ref<AIEnemy> first = boss;
    seen.clear();
    firstDown = {};
    fallen.clear();
    risen.clear();
    FightItOut();
    EXPECT_EQ(boss.Get(), first.Get()) << "not taken from the pool";
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossFightTest,
    testing::Values(std::pair("baron", std::vector<std::string>{}), std::pair("crusader", std::vector<std::string>{}),
                    std::pair("evoker", std::vector<std::string>{"traps lie in wait", "help comes"}),
                    std::pair("illusion", std::vector<std::string>{"clones stand about"}),
                    std::pair("kraken", std::vector<std::string>{"feet sink"}),
                    std::pair("nomad", std::vector<std::string>{"the hero is blinded"}),
                    std::pair("rats", std::vector<std::string>{"a rat flees"}),
                    std::pair("guards", std::vector<std::string>{"a guard is down", "a guard rises again",
                                                                 "a guard's orbs are broken"})),
    [](const auto& fight) { return fight.param.first; });

/// The test player of the autoplayer against each boss alone, with a hero of the level and gear that the boss's
/// gauntlet is meant for, at the gauntlet's first threat. The rats are left to the `autoplay-courts` play-through: on
/// this floor the duel with them is lost more often than won, whatever the dice and at any level the gauntlet
/// recommends, while in their own court the same player beats them.
class BossDuelTest : public BossTest, public testing::WithParamInterface<std::tuple<std::string, std::string, int>> {
protected:
    const std::string& Fight() const { return std::get<0>(GetParam()); }
    int Level() const { return std::get<2>(GetParam()); }

    // The threat is chosen after the mission has been set up on the run. Each step then gives just
    // the experience missing for the next level: with 100 needed and 30 earned it gives 70. Going
    // from level 1 to 9 takes eight steps.
    void BeforeTheHero() override {
        auto& gauntlet = Get<MissionConfigData>("missions/trials/" + std::get<1>(GetParam()));
        RunData& run = Get<RunData>("profile/run");
        run.SetupMissionConfig(&gauntlet);
        run.selectedThreat = gauntlet.GetFirstPlayableThreat();
        PlayPersistentDataSO& profile = Profile();
        for (int step = profile.CharacterClassLevel(); step < Level(); ++step)
            profile.CurrentCharacterClass()->IncreaseExp(profile.EXPToNextLevel() - profile.CurrentLevelEXP());
    }

    /// As the autoplayer dresses a hero of that level: the first item of each slot that fits, rare.
    void Outfit() {
        const EquipmentManager& catalogue = Profile().GetEquipmentManager();
        for (const SlotIndex slot : {SlotIndex::DefaultWeapon, SlotIndex::RangeWeapon, SlotIndex::Armor}) {
            for (const Ref<EquipmentData>& kind : catalogue.AllEquipments()) {
                if (kind->TargetSlot() != slot) continue;
                const Ref<EquipmentData> item = catalogue.GenerateNewEquipmentData(*kind, EquipmentRank::Rare, Level());
                Hero().EquipEquipment(slot, *item, false);
                // Equipping can be refused, for instance by an item that does not suit the hero.
                // Only an item that now belongs to him ends the search; otherwise the next kind
                // for the slot is tried.
                if (item->Owner() == &Hero()) break;
            }
        }
    }

    // Enemies can still list the dead, so they are taken out. The duel ends with the last death
    // and does not wait for the bodies to go.
    static std::vector<AIEnemy*> Living() {
        std::vector<AIEnemy*> enemies = Enemies();
        std::erase_if(enemies, [](const AIEnemy* enemy) { return !enemy->Alive(); });
        return enemies;
    }
};

TEST_P(BossDuelTest, TheTestPlayerBeatsIt) {
    Outfit();
    Hero().Warp({0, 0, -6});
    Enter(Fight() + "/config");
    // The kraken's config does not bring its feet along, so they are spawned beside it as in the
    // scripted fight.
    if (Fight() == "kraken") {
        Enter("kraken/foot", {-4, 0, 2});
        Enter("kraken/main_foot", {4, 0, 2});
    }
    Autoplay::Pilot pilot;
    EXPECT_TRUE(StepUntil(
        [&] {
            pilot.Play(Hero(), Living(), {});
            // The hero's death ends the wait as well, so StepUntil fails only when time runs out.
            // Who won is decided by the two checks after it.
            return Living().empty() || !Hero().Alive();
        },
        240));
    pilot.Rest();
    EXPECT_TRUE(Hero().Alive()) << "at level " << Level();
    EXPECT_THAT(Living(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDuelTest,
                         testing::Values(std::tuple("crusader", "first", 9), std::tuple("evoker", "first", 7),
                                         std::tuple("baron", "first", 7), std::tuple("nomad", "second", 8),
                                         std::tuple("illusion", "second", 8), std::tuple("guards", "second", 8),
                                         std::tuple("kraken", "second", 9)),
                         [](const auto& duel) { return std::get<0>(duel.param); });

TEST_F(BossTest, TheBaronIsHardInFrontAndSoftBehindAndTakesHisMenAlong) {
    AIEnemy& baron = SpawnEnemy("bosses/baron/config", {.position = {0, 0, 4}});
    const AIEnemy& raider = SpawnEnemy("enemies/raider/config", {.position = {8, 0, 0}});
    // Three places at the same distance: in front, behind, and at a right angle, where the vector
    // swaps x and z and negates one. No frame passes between the blows, so the baron cannot turn
    // towards the hero.
    const Vec3 ahead = baron.ForwardDirection() * 3.0f;
    for (const auto& [side, lost] : {std::pair(ahead, 70), {-ahead, 130}, {Vec3(ahead.z, 0, -ahead.x), 100}}) {
        Hero().Warp(baron.Position() + side);
        const float before = baron.Hp();
        Wound(baron, 100);
        EXPECT_EQ(before - baron.Hp(), lost);
    }
    baron.InstantDead({});
    EXPECT_FALSE(raider.Alive());
}

// Two combos are played to their end, one after the other, and the evoker is killed before the
// zones are read. The multiset sorts them, so the order in which the summons came does not matter.
TEST_F(BossTest, TheEvokersSummonsFollowTheirSkillsZoneAndOutliveIt) {
    AIEnemy& evoker = SpawnEnemy("bosses/evoker/config", {.position = {0, 0, 6}, .zoneIndex = 4});
    for (const int combo : {2, 3}) {
        Play(evoker, combo);
        ASSERT_TRUE(StepUntil([&] { return !IsIn<AIAttackState>(evoker); }));
    }
    evoker.InstantDead({});
    std::multiset<int> zones;
    for (const AIEnemy* summoned : Enemies()) zones.insert(summoned->ZoneIndex());
    EXPECT_THAT(zones, testing::ElementsAre(-1, -1, 4, 4));
}

TEST_F(BossTest, TrapsStrikeAfterTheirEvokerHasDied) {
    AIEnemy& evoker = SpawnEnemy("bosses/evoker/config", {.position = {0, 0, 4}});
    Step(2);
    Play(evoker, 0);
    ASSERT_TRUE(StepUntil([&] { return FindObjectsOfType<EvokerTrap>().size() == 2; }));
    evoker.InstantDead({});
    // The hero is still unhurt when the evoker dies, so the wound that follows within two seconds
    // can only come from the traps left behind.
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
    EXPECT_TRUE(StepUntil([&] { return Hero().Hp() < Hero().MaxHp(); }, 2));
}

TEST_F(BossTest, TheKrakenSuffersThroughItsFeetAndTheBlowThatEndsItCountsOnce) {
    AIEnemy& kraken = Enter("kraken/config");
    AIEnemy& main = Enter("kraken/main_foot", {3, 0, 0});
    Wound(main, 100);
    EXPECT_EQ(main.Hp(), main.MaxHp());
    // The main foot keeps its own health and passes on half: 100 becomes 50. An ordinary foot's
    // death then costs the body a tenth of its maximum, so 1000 hit points would go to 950 and
    // then to 850. The tolerance of 1 allows for rounding.
    EXPECT_EQ(kraken.MaxHp() - kraken.Hp(), 50);
    Enter("kraken/foot", {-3, 0, 0}).InstantDead({});
    EXPECT_NEAR(kraken.Hp(), kraken.MaxHp() * 0.9f - 50, 1);

    Wound(main, 1e5f); // A second die event would log an error.
    EXPECT_FALSE(kraken.Alive());
    EXPECT_FALSE(main.Alive());
}

TEST_F(BossTest, AKrakensFootDoesNotComeBackDuringTheNextSkillNorFromTheDead) {
    AIEnemy& kraken = SpawnEnemy("bosses/kraken/config");
    AIEnemy& foot = Enter("kraken/foot", {-9, 0, 0});
    // The first skill is broken off and the next starts in the same frame. The return begun by the
    // first must not lift the foot during the second: after 1.2 seconds it is still down, though
    // 1.1 seconds of idling are enough to bring it back.
    Play(kraken, 0);
    kraken.ToIdleState();
    Play(kraken, 0);
    StepSeconds(1.2);
    EXPECT_FALSE(foot.CanBeTarget());
    kraken.ToIdleState();
    StepSeconds(1.1);
    EXPECT_TRUE(foot.CanBeTarget());

    Play(kraken, 0);
    kraken.ToIdleState();
    // The foot dies while its return is still pending, and the 0.4 seconds after it carry the test
    // past the moment when it would have come up.
    StepSeconds(0.8);
    foot.InstantDead({});
    StepSeconds(0.4);
    EXPECT_TRUE(IsIn<DeadState>(foot));
}

TEST_F(BossTest, TheNomadsSandBlindsAndOpensTheWayForHisSlash) {
    AIEnemy& nomad = SpawnEnemy("bosses/nomad/config");
    const SkillWrapperCondition& slash = nomad.SkillCombos()[2]->Condition();
    Step(2);
    // The slash is refused while the hero can see. This check first makes the later one
    // meaningful: it is the blindness that opens the condition.
    EXPECT_FALSE(slash.IsMatchCondition(nomad));
    Play(nomad, 1);
    ASSERT_TRUE(StepUntil([&] { return Hero().IsBlind(); }, 4));
    EXPECT_TRUE(slash.IsMatchCondition(nomad));
}

TEST_F(BossTest, TheRatsBarIsTheSumOfTheirsAndIgnoresOverkill) {
    auto& master = dynamic_cast<AIMasterCore&>(Enter("rats/config"));
    ASSERT_TRUE(StepUntil([&] { return master.Children().size() == 2; }));
    const auto rats = master.Children();
    EXPECT_EQ(master.Hp(), rats[0]->Hp() + rats[1]->Hp());
    Wound(*rats[0], 1e5f);
    // The blow is far larger than the rat's health. Had the excess been subtracted, the sum would
    // fall below what the other rat has left.
    EXPECT_EQ(master.Hp(), rats[1]->Hp());
    Wound(*rats[1], 1e5f);
    EXPECT_THAT(Enemies(), IsEmpty());
}

TEST_F(BossTest, AGuardThatWasTakenAwayWhileDownCanBeHurtInItsNextLife) {
    AIEnemy& guard = SpawnEnemy("bosses/guards/guard");
    Wound(guard, 1e5f);
    // A blow that should kill only knocks the guard down, and while down it ignores damage. That
    // flag is what must not survive the return to the pool.
    ASSERT_TRUE(guard.IgnoreDamage());
    for (AIEnemy* enemy : Enemies()) enemy->Despawn({});
    Step(2);
    // The test proves something only if the very same object comes back, hence the comparison of
    // addresses. With the flag left over, the blow of 10 would leave the guard at full health.
    ASSERT_EQ(&SpawnEnemy("bosses/guards/guard"), &guard);
    Wound(guard, 10);
    EXPECT_EQ(guard.Hp(), guard.MaxHp() - 10);
}

} // namespace
} // namespace Quorvane2
