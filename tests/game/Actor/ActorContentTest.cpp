/*
 * Loads small pieces of faulty content and checks the complaints that Mistakes() then lists. The
 * first two tests run a table of entries, loading each one under the key "entry" beside what it
 * refers to, while the last loads one text in which several carriers share a skill. Complaints
 * about states and clips begin with a file and a line, so the layout of the loaded text is part of
 * what is tested. Adding, removing or wrapping a line there shifts the numbers in the expected
 * messages.
 */
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

class ActorContentTest : public Testing::ArenaTest {};

TEST_F(ActorContentTest, SettingsThatWouldHangAnActorAreRejected) {
    // Wraps the states in an otherwise complete animator on the hero's controller, so that a case
    // spells out just the states it gets wrong.
    const auto figure = [](const std::string& states) {
        return "{Animator: {controller: {base: clips/controllers/hero, states: " + states +
               "}}, AnimatorEventListener: {}}";
    };
    const auto attack = [](const std::string& config) { return "{type: ProbeSkill, damageConfig: " + config + "}"; };
    // Pairs an entry with a fragment of its complaint. The animator cases show the rule about
    // endings: sword_1 followed by sword_1 never gets back to locomotion, and neither does rise
    // followed by die.
    const std::pair<std::string, std::string> cases[] = {
        {figure("{locomotion: {behaviours: []}}"), "needs an EnterLocomotionStateEventListener"},
        {figure("{appear: {next: remove}}"), "'appear' must lead to 'locomotion'"},
        {figure("{rise: {next: die}}"), "'rise' must lead to 'locomotion'"},
        {figure("{sword_1: {next: sword_1}}"), "'sword_1' must lead to 'locomotion'"},
        {attack("{damageForceData: {type: Pull}}"), "duration must be above 0"},
        {attack("{statusDamageEffectDatas: [{type: Burn}]}"), "tickInterval must be above 0"},
        {attack("{slowValue: 1.5}"), "slowValue must not be above 1"},
        {"{type: WeaponData, isUniversalClass: true}", "infiniteCombo must be set"},
        {"{base: heroes/hero/roll, dashSpeed: 0}", "dashSpeed must be above 0"},
        {"{base: actors/teams/heroes, hitBoxLayer: [Hitbox_1, Wall]}", "must be exactly one layer"},
        {"{base: arena/dummy, ActorNavmeshAgentMovement: remove}", "needs a movement component"},
        {"{base: arena/dummy, children: {Extra: {WeaponAttachSlot: Bow}}}", "two attach slots of one type"},
    };
    for (const auto& [entry, complaint] : cases) {
        Load("entry: " + entry);
        // A fragment found in one of the mistakes is enough, so an entry may draw other complaints
        // too. The entry is printed on failure because the cases share this line.
        EXPECT_THAT(Mistakes(), testing::Contains(testing::HasSubstr(complaint))) << entry;
    }
}

// An attack whose state the fighter's controller lacks would only show in play, and only once it comes up. It is
// named where the state is written, which may be in another file than the carrier, or in a base.
TEST_F(ActorContentTest, ASkillNeedsItsStatesInTheControllerOfWhoeverCarriesIt) {
    // Loaded once under its own name and then used by the cases through the prefix "kit/", while
    // the loop loads the other text anew for each case. Its lines are counted in the messages:
    // whirl is 1, spinning 2 and late_cut 3.
    Load(
        "whirl: {base: skills/base/enemy_melee, animation: whirl}\n"
        "spinning: {abstract: true, base: skills/base/enemy_melee, animation: whirl}\n"
        "late_cut: {base: skills/sword/cut, clip: clips/sword/sword_2}\n",
        "kit.yaml");
    const std::string lacking = "' is not a state of the animator controller ";
    const std::string given = ", which test.yaml:6 gives this skill";
    const std::pair<std::string, std::string> cases[] = {
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: whirl}}",
         "test.yaml:1: 'whirl" + lacking + "clips/enemies/goblins/brandishing" + given},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, specialSkills: {id: AfterSpawn, skill: whirl}}",
         "test.yaml:1: 'whirl" + lacking + "clips/enemies/goblins/brandishing" + given},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: kit/whirl}}",
         "kit.yaml:1: 'whirl" + lacking + "clips/enemies/goblins/brandishing" + given},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: spun}}",
         "test.yaml:3: 'whirl" + lacking + "clips/enemies/goblins/brandishing" + given + ", in the base at kit.yaml:2"},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider,\n  skillCombos: {skillName: w, skills: "
         "[enemies/moves/slash, sprint]}}",
         "test.yaml:2: 'dash" + lacking + "clips/enemies/goblins/brandishing, which test.yaml:7 gives this skill"},
        {"{base: pets/kit/config, title: Cub, petTemplate: pets/wolf, skills: [pets/wolf/bite, whirl]}",
         "test.yaml:1: 'whirl" + lacking + "clips/pets/wolf" + given},
        {"{base: items/weapons/sword, with: {name: worn_sword}, normalCombo: [skills/sword/cut, whirl]}",
         "test.yaml:1: 'whirl" + lacking + "clips/controllers/hero" + given},
        // A swing timed by another swing's clip would land its hits at that one's moments.
        {"{base: items/weapons/sword, with: {name: worn_sword}, normalCombo: [skills/sword/cut, kit/late_cut]}",
         "kit.yaml:3: clip clips/sword/sword_2 is not the clip clips/sword/sword_1 that the state 'sword_1' plays in "
         "the animator controller clips/controllers/hero" +
             given},
        // Each weapon puts its controller in place of the hero's, so the hero's roll must be in that one too.
        {"{base: heroes/huntress/class, id: test_class, characterTemplateRef: test/hero, defaultWeapon: blade}",
         "test.yaml:4: 'roll" + lacking +
             "clips/enemies/goblins/brandishing, which the weapon at test.yaml:5 gives "
             "test/hero"},
    };
    for (const auto& [entry, complaint] : cases) {
        // Keep these definitions one to a line and in this order, with the entry last. A case uses
        // just some of them, but all are loaded so that the line numbers are the same for each
        // case.
        Load(
            "whirl: {base: skills/base/enemy_melee, animation: whirl}\n"
            "sprint: {type: AIChaseSkill, chaseAnim: dash}\n"
            "spun: {base: kit/spinning}\n"
            "hero: {base: heroes/huntress, Huntress: {rollSkill: {base: heroes/hero/roll, animationDash: roll}}}\n"
            "blade: {base: items/weapons/sword, with: {name: worn_sword}, animatorOverride: "
            "clips/enemies/goblins/brandishing}\n"
            "entry: " +
            entry + "\n");
        // Without HasSubstr the whole message has to match, including both places and the
        // controller's name.
        EXPECT_THAT(Mistakes(), testing::Contains(complaint)) << entry;
    }
}

// The skill's line is the one to mend, so it is named once for each controller that lacks the state, however many
// carry it there.
TEST_F(ActorContentTest, AStateThatAControllerLacksIsNamedOnceForManyCarriers) {
    Load(
        "whirl: {base: skills/base/enemy_melee, animation: whirl}\n"
        "raider: {base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: whirl}}\n"
        "brute: {base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: whirl}}\n"
        "cub: {base: pets/kit/config, title: Cub, petTemplate: pets/wolf, skills: whirl}\n");
    // Keeps just the mistakes placed at the skill's own line, so a complaint about another line
    // can't upset the exact comparison below.
    std::vector<std::string> atTheSkill;
    std::ranges::copy_if(Mistakes(), std::back_inserter(atTheSkill),
                         [](const std::string& mistake) { return mistake.starts_with("test.yaml:1:"); });
    const std::string lacking = "test.yaml:1: 'whirl' is not a state of the animator controller ";
    EXPECT_THAT(atTheSkill,
                testing::ElementsAre(lacking + "clips/enemies/goblins/brandishing, which test.yaml:3 gives this skill",
                                     lacking + "clips/pets/wolf, which test.yaml:4 gives this skill"));
}

} // namespace
} // namespace Quorvane2
