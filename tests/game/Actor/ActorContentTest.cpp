#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

class ActorContentTest : public Testing::ArenaTest {};

TEST_F(ActorContentTest, SettingsThatWouldHangAnActorAreRejected) {
    const auto figure = [](const std::string& states) {
        return "{Animator: {controller: {base: clips/controllers/hero, states: " + states +
               "}}, AnimatorEventListener: {}}";
    };
    const auto attack = [](const std::string& config) { return "{type: ProbeSkill, damageConfig: " + config + "}"; };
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
        EXPECT_THAT(Mistakes(), testing::Contains(testing::HasSubstr(complaint))) << entry;
    }
}

// An attack whose state the fighter's controller lacks would only show in play, and only once it comes up.
TEST_F(ActorContentTest, ASkillNeedsItsStatesInTheControllerOfWhoeverCarriesIt) {
    const std::string lacking = "a state that the animator controller ";
    const std::pair<std::string, std::string> cases[] = {
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, skillCombos: {skillName: w, skills: whirl}}",
         "test.yaml:2: test/whirl plays 'whirl', " + lacking + "clips/enemies/goblins/brandishing does not have"},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider, specialSkills: {id: AfterSpawn, skill: whirl}}",
         "test.yaml:2: test/whirl plays 'whirl', " + lacking + "clips/enemies/goblins/brandishing does not have"},
        {"{base: enemies/kit/detail, aiTemplate: enemies/raider,\n  skillCombos: {skillName: w, skills: "
         "[enemies/moves/slash, sprint]}}",
         "test.yaml:3: test/sprint plays 'dash', " + lacking + "clips/enemies/goblins/brandishing does not have"},
        {"{base: pets/kit/config, title: Cub, petTemplate: pets/wolf, skills: [pets/wolf/bite, whirl]}",
         "test.yaml:2: test/whirl plays 'whirl', " + lacking + "clips/pets/wolf does not have"},
        {"{base: items/weapons/sword, with: {name: worn_sword}, normalCombo: [skills/sword/cut, whirl]}",
         "test.yaml:2: test/whirl plays 'whirl', " + lacking + "clips/controllers/hero does not have"},
    };
    for (const auto& [entry, complaint] : cases) {
        Load("whirl: {base: skills/base/enemy_melee, animation: whirl}\nentry: " + entry +
             "\nsprint: {type: AIChaseSkill, chaseAnim: dash}\n");
        EXPECT_THAT(Mistakes(), testing::Contains(complaint)) << entry;
    }
}

} // namespace
} // namespace Quorvane2
