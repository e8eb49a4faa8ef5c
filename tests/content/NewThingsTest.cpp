/*
 * Each case edits shipped content texts as a designer would, once with a mistake and once rightly,
 * and asks the content check what it says of both. The check must give exactly the messages
 * expected for the wrong form and none for the right one. Two functions build the lists of cases
 * from string replacements, and two tests hand those lists to the fixture. Loading changes content
 * that the next check sees too, so each check first reloads every path named in its whole list.
 * Expected line numbers are mostly looked up in the edited text itself, so they follow the shipped
 * files as those grow.
 */
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/Core/Device.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShippedContent.h"

namespace {

using Testing::LineOf;
using Testing::Replaced;
using Testing::Shipped;

/// Files as a designer leaves them, by path; the rest ships as it is.
using Edits = std::map<std::string, std::string>;

// A designer's mistake, and the same change made rightly. Each mistake is named at the line to mend.
struct NewThing {
    // Printed when an expectation of the case fails; the right form's failure adds ", made
    // rightly" to it.
    std::string what;
    // Whole texts, not differences: a path here replaces all of that file, and may name a file
    // that the case adds.
    Edits wrong;
    // Whole messages, place included, compared word for word. Their order is free but their number
    // is not: a message that comes twice would have to stand here twice.
    std::vector<std::string> mistakes;
    // Need not name the paths of `wrong`. A path that stands only in `wrong` goes back to its
    // shipped text for this check.
    Edits right;
};

// Neither check relies on what the one before it left loaded, so a case may be added, moved or
// removed without upsetting its neighbours, as long as every path it edits stands in its own
// `wrong` or `right`.
class NewThingsTest : public Testing::EngineTest {
protected:
    /// Each file that any case touches is loaded as this case leaves it, or as it ships.
    std::vector<std::string> CheckWith(const Edits& edits, const std::vector<NewThing>& cases) {
        // Goes through all the cases and not just the one under test, to undo the others. After
        // the sword in the list of bows, for instance, the gem cases edit no items/equipment.yaml,
        // and this loop loads the shipped one over the misplaced list. A path that several cases
        // share is loaded several times, each time with the same text.
        for (const NewThing& thing : cases) {
            // Both maps are walked since a path may stand in only one: the unlisted frost_brand
            // touches items/equipment.yaml only in its right form. The text always comes from
            // `edits`, never from the case being walked.
            for (const auto& [path, unused] : thing.wrong) Load(EditedOrShipped(edits, path), path);
            for (const auto& [path, unused] : thing.right) Load(EditedOrShipped(edits, path), path);
        }
        // Asked once, after the last load, so that files which refer to each other are judged
        // together, such as a weapon and the list that should name it.
        return Engine::Content::Check();
    }

    /// Each case's mistakes are named, and its right form passes.
    void ExpectEachNamedAndMendedRightly(const std::vector<NewThing>& cases) {
        // The expectations do not end the test, so one failing case still lets the rest be tried
        // and named in the same run.
        for (const NewThing& thing : cases) {
            // A message too many fails as surely as one missing. The cases that say "named once"
            // rest on this: a follow-on message from the same mistake would break them.
            EXPECT_THAT(CheckWith(thing.wrong, cases), testing::UnorderedElementsAreArray(thing.mistakes))
                << thing.what;
            // Shows that the messages came from the mistake and not from something that the case's
            // other edits bring along.
            EXPECT_THAT(CheckWith(thing.right, cases), testing::IsEmpty()) << thing.what << ", made rightly";
        }
    }

private:
    static std::string EditedOrShipped(const Edits& edits, const std::string& path) {
        const auto edited = edits.find(path);
        if (edited != edits.end()) return edited->second;
        // The disk is asked before Shipped is, because the list may hold paths that a case adds
        // and that do not ship. Edits come first, so a shipped file is read only when this case
        // leaves it alone.
        return std::filesystem::exists(Engine::Device::FindContentFolder() / path) ? Shipped(path) : "";
    }
};

// Both rows are looked for in the shipped level character by character, with indentation and line
// end. Whoever redraws these rows of mission 1 must change them here too.
const std::string OffTheFloorRow = "    %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n";
const std::string OnTheFloorRow = "    %%%%%%%%%%%%%%%%%%%%.m.u___u.m.%%%%%%%%%%%%%\n";

/// Mission 1 with a mark Q in its level, in the woods or on a path, and `from` changed to `to`.
std::string WithMarkQ(bool onTheFloor, const std::string& from, const std::string& to) {
    const std::string row = onTheFloor ? OnTheFloorRow : OffTheFloorRow;
    // One character gives way to one mark, ".m.u" to "Qm.u" and "%%%%%" to "%%%%Q", so the row
    // keeps its width and every other mark its column.
    const std::string marked = onTheFloor ? Replaced(row, ".m.u", "Qm.u") : Replaced(row, "%%%%%", "%%%%Q");
    return Replaced(Replaced(Shipped("missions/mission_1.yaml"), row, marked), from, to);
}

// The edited texts are made first and the list last, because a message needs the line number in
// the very text that its case loads. Taking the line from the shipped text would be wrong wherever
// an edit adds lines above it.
std::vector<NewThing> Cases() {
    const std::string weapons = Shipped("items/weapons.yaml");
    const std::string equipment = Shipped("items/equipment.yaml");
    const std::string gems = Shipped("items/gems.yaml");
    const std::string french = Shipped("terms/french/items.yaml");
    const std::string english = Shipped("terms/english/items.yaml");
    const std::string bounty = Shipped("quests/bounty.yaml");
    const std::string mission = Shipped("missions/mission_1.yaml");

    // Borrows the title and lore of the wayfarer sword, so the new weapon needs no terms of its
    // own and its only fault is that no list names it.
    const std::string brand =
        "\nfrost_brand: {base: sword, with: {name: frost_brand}, title: item_wayfarer_sword, "
        "desc2: item_wayfarer_sword_lore}\n";
    const std::string armed = weapons + brand;
    // The same line goes below a sickle here and below a bow in `misplaced`, which puts it in
    // another list. Misplaced, it earns two messages: one for the list of bows, and still the one
    // for being in no list of its own kind.
    const std::string listed = Replaced(equipment, "  - items/weapons/harvest_sickle\n",
                                        "  - items/weapons/harvest_sickle\n  - items/weapons/frost_brand\n");
    const std::string misplaced = Replaced(equipment, "  - items/weapons/thornwood_bow\n",
                                           "  - items/weapons/thornwood_bow\n  - items/weapons/frost_brand\n");

    // An abstract base holds what the five tiers share; each tier adds only its number and value.
    std::string jade =
        "\njade: {abstract: true, base: gem, with: {name: jade, color: \"#4fbf8f\", stat: DamageBonus}}\n";
    std::string jadeTerms;
    for (const char* tier : {"1", "2", "3", "4", "5"}) {
        // Doubled braces come out as single ones. Tier 3 becomes "jade_3: {base: jade, with: {n:
        // 3, value: 0.03}}". The tier is pasted behind "0.0" as text, so this works for single
        // digits only: a tier 10 would read 0.010.
        jade += fmt::format("jade_{0}: {{base: jade, with: {{n: {0}, value: 0.0{0}}}}}\n", tier);
        jadeTerms += fmt::format("  gem_jade_{0}: Jade {0}\n", tier);
    }
    const std::string jadeGroup = "    - gemsData: [jade_1, jade_2, jade_3, jade_4, jade_5]\n";
    // The match begins at the line break before `combine:`, so a blank line must stand above it in
    // the shipped file. The group then takes a line of its own at the end of the list; without the
    // blank line it would run on from the line before.
    const std::string grouped = Replaced(gems + jade, "\ncombine:", jadeGroup + "\ncombine:");
    // The terms are indented by two spaces and put at the very end, so they join whatever mapping
    // closes the file: that must be its terms.
    const std::string jadeInFrench = french + jadeTerms;
    const std::string jadeInEnglish = english + jadeTerms;
    // The new family made rightly: in its group, with its terms in both languages.
    const Edits wordedJade = {{"items/gems.yaml", grouped},
                              {"terms/english/items.yaml", jadeInEnglish},
                              {"terms/french/items.yaml", jadeInFrench}};
    const auto gemLine = [&](const std::string& text, const char* tier) {
        return fmt::format(
            "items/gems.yaml:{}: the gem 'items/gems/jade_{}' is in no list, so it never drops or "
            "reforges, and one in the bag is lost from the save: add it to the gemsData of its family "
            "in gemGroups (items/gems.yaml:3)",
            LineOf(text, fmt::format("jade_{}:", tier)), tier);
    };
    const std::string ungrouped = gems + jade;
    // With the name amber, tier 1 makes the id 'amber_1_effect', which the amber family has
    // already. The terms asked for are then gem_amber_1 and so on, which is why this case adds
    // none for jade.
    const std::string named = Replaced(grouped, "with: {name: jade,", "with: {name: amber,");

    // The raider's text under a new path is a sound enemy in itself, which leaves only the lack of
    // anything that spawns it to be named.
    const std::string stomper = Shipped("enemies/raider.yaml");
    // Puts the new kind in the bounty's pool, one of the three remedies that the message offers.
    const std::string hunted = Replaced(bounty, "    - {aiConfig: enemies/witch/config, bountyIcon: icons/skull}\n",
                                        "    - {aiConfig: enemies/witch/config, bountyIcon: icons/skull}\n"
                                        "    - {aiConfig: enemies/stomper/config, bountyIcon: icons/skull}\n");

    const std::string zoneOff = WithMarkQ(false, "  with: {at: N, radius: 1.5}", "  with: {at: Q, radius: 1.5}");
    const std::string taskFrom = "with: {text: TASK_CROSS_BROOK, at: A, radius: 5}";
    const std::string taskTo = "with: {text: TASK_CROSS_BROOK, at: Q, radius: 5}";
    // The right form makes the same change of `at` with Q on a path, so the two texts differ only
    // in where the mark lies.
    const std::string taskOff = WithMarkQ(false, taskFrom, taskTo);
    const std::string tasks = "    tasks: [./Brook, ./Meadow,";
    // The real list moves to a key named `unused`, so the text after it stays valid YAML. The
    // right form joins the two lines again, which gives back the shipped text.
    const std::string counted = Replaced(mission, tasks, "    tasks: 2\n    unused: [./Brook, ./Meadow,");

    // Runs on into the next line so that it matches the title that an icon follows, and no other
    // title of the same wording.
    const std::string passiveTitle = "    title: gem_${name}_${n}\n    icon:";
    std::vector<std::string> unworded;
    for (const char* tier : {"1", "2", "3", "4", "5"}) {
        // All five messages give the line of the abstract base `jade`, not those of the tiers, and
        // each term is expected once although the base uses it twice.
        unworded.push_back(
            fmt::format("items/gems.yaml:{}: unknown term 'gem_jade_{}', in the base at items/gems.yaml:{}",
                        LineOf(grouped, "jade: {"), tier, LineOf(grouped, passiveTitle)));
    }

    const std::string profile = Shipped("profile/missions.yaml");
    const std::string currency = "  rewards: {type: PremiumCurrency, value: 80, icon: icons/premium_currency}";
    // Turns the single reward into a list of two, as many as the panel has room for, so this text
    // is the right form of both reward cases. It has no line break at its end because the shipped
    // one stays in place.
    const std::string twoLines =
        "  rewards:\n    - {type: Equipment, data: items/artifacts/wolf_horn, value: 2, icon: icons/items/horn}\n"
        "    - {type: Gem, data: items/gems/ruby_3, value: 1, icon: icons/items/gem_3}";
    const std::string threeLines = Replaced(
        profile, currency, twoLines + "\n    - {type: PremiumCurrency, value: 80, icon: icons/premium_currency}");
    // Takes the icon from the second line only, so the message must point at the gem and not at
    // the head of the list.
    const std::string blank = Replaced(profile, currency, Replaced(twoLines, ", icon: icons/items/gem_3}", "}"));

    const std::string lore = "  item_bramble_seed_lore:";
    // Cuts from the key to just past its line break: with the key at 100 and the break at 140,
    // that is 41 characters. Taking the break along leaves no blank line behind. If French lost
    // this key, `substr` would throw, since the start would lie beyond the text.
    const std::string loreLine =
        french.substr(french.find(lore), french.find('\n', french.find(lore)) + 1 - french.find(lore));

    // Terms of their own, in a file beside items.yaml in each language.
    constexpr std::string_view ownTerms =
        "type: TermTable\nlanguage: {}\nterms:\n  item_x_lore: {}\n  item_y_lore: Ash\n";
    // The inner quotes are part of the YAML. They keep the ': ' after "north" inside the text;
    // `unquoted` is the same file without them.
    const std::string englishTerms =
        fmt::format(fmt::runtime(ownTerms), "English", "\"Forged in the north: it never warms.\"");
    const std::string unquoted = fmt::format(fmt::runtime(ownTerms), "English", "Forged in the north: it never warms.");
    const std::string frenchTerms = fmt::format(fmt::runtime(ownTerms), "French", "Cendre");

    // Mistakes that a designer made trying the pages out, each in a file of its own, and that file as it ships.
    const auto slip = [](const std::string& path, const std::string& from, const std::string& to) {
        // The text is returned beside the edits because the expected message needs it again to
        // find its line. It suits a mistake made by one replacement in one file; the others are
        // put together by hand.
        const std::string wrong = Replaced(Shipped(path), from, to);
        return std::pair{Edits{{path, wrong}}, wrong};
    };
    const auto [weak, weakText] = slip("enemies/cave_spider.yaml", "dmg: 9,", "dmg: -9,");
    // The words around a number are there to pick out one place among many like it, and must match
    // the shipped file exactly.
    const auto [soft, softText] = slip("skills/dagger.yaml", "damage: 1.5, push: 12", "damage: -1.2, push: 12");
    const auto [unnamed, unnamedText] =
        slip("terms/french/items.yaml", "item_worn_sword: Épée usée", "item_worn_sword: \"\"");
    const auto [unboxed, unboxedText] = slip("icons/account.svg", "viewBox=\"0 0 64 64\"", "viewBox=\"\"");
    const auto [grey, greyText] = slip("icons/advert.svg", "<g fill=\"#fff\"", "<g fill=\"#zzz\"");
    const auto [flat, flatText] = slip("icons/attack.svg", "width=\"64\" height", "width=\"0\" height");
    const std::string waves =
        "        spawnWaves:\n          - {zoneConfigList: first_wave}\n          - {zoneConfigList: "
        "second_wave}\n          - {zoneConfigList: third_wave}\n          - {zoneConfigList: chief}\n";
    const auto [idle, idleText] = slip("missions/mission_1.yaml", waves, "        spawnWaves: []\n");
    // The line break in front ties the match to the start of a line, so the tab really lands in
    // the indentation.
    const auto [tabbed, tabbedText] =
        slip("items/weapons.yaml", "\n  mainWeaponType: OneHanded", "\n\tmainWeaponType: OneHanded");
    // As with `counted`, the list is kept under `unused`, so that an empty `tasks` is all there is
    // to name.
    const auto [endless, endlessText] =
        slip("missions/mission_2.yaml", "    tasks: [./Graveyard,", "    tasks: []\n    unused: [./Graveyard,");
    // The number is handed to a base, whose own field is called `value`. The message speaks of
    // that field but must point at this line, where the designer wrote the number.
    const auto [unarmed, unarmedText] =
        slip("items/weapons.yaml", "with: {name: wayfarer_sword}", "with: {name: wayfarer_sword, common: -22}");
    const std::string wolfHp = "hpStats: [{rank: Common, value: 70}";
    const std::string wolfAtk = "atkStats: [{rank: Common, value: 9}";
    // Holds two mistakes at once, which shows that the first does not hide the second. The next
    // case turns -50 into 0 and still looks its lines up here, which works because that change
    // adds no line.
    const std::string feeble = Replaced(Replaced(Shipped("skills/artifacts.yaml"), wolfHp,
                                                 "hpStats: [{rank: Common, "
                                                 "value: -50}"),
                                        wolfAtk, "atkStats: [{rank: Common, value: -8}");
    // Two letters change places, so the name leads nowhere but stays close enough for the message
    // to suggest pets/wolf.yaml.
    const auto [lost, lostText] =
        slip("skills/artifacts.yaml", "petConfig: pets/wolf/config", "petConfig: pets/wlof/config");
    const auto [unpictured, unpicturedText] =
        slip("heroes/flayer/talents.yaml", "name: feast, icon: icons/heart", "name: feast, icon: icons/haert");
    // Empties the first wave and leaves those after it, hence index 0 in the message.
    const auto [nowhere, nowhereText] = slip("missions/mission_2.yaml", "spawnWaves: [{zoneConfigList: first_wave}",
                                             "spawnWaves: [{zoneConfigList: []}");
    const auto [misspelt, misspeltText] =
        slip("items/weapons.yaml", "stat: BonusDamageDot, value: 0.25", "stat: CriticalDamgeBonus, value: 0.25");
    // Makes the "path:line: " in front of a message. `part` must occur in the wrong text on the
    // line to be reported, which is why callers pass the mistake itself where they can.
    const auto at = [](const std::string& path, const std::string& text, const std::string& part) {
        return fmt::format("{}:{}: ", path, LineOf(text, part));
    };
    const auto shipped = [](const std::string& path) { return Edits{{path, Shipped(path)}}; };

    // Several cases expect fewer messages than their edit might raise: with a tab, all of
    // items/weapons.yaml is lost, yet only the tab may be named. A right form need not be the
    // shipped text either: frost_brand passes once it is listed, and also unlisted with
    // `isSavable: false`.
    return {
        {"an enemy's negative damage",
         weak,
         {at("enemies/cave_spider.yaml", weakText, "dmg: -9") + "dmg must be 0 or more, not -9"},
         shipped("enemies/cave_spider.yaml")},
        {"a skill's negative damage",
         soft,
         {at("skills/dagger.yaml", softText, "damage: -1.2") + "damage must be 0 or more, not -1.2"},
         shipped("skills/dagger.yaml")},
        {"a French term without a text",
         unnamed,
         {at("terms/french/items.yaml", unnamedText, "item_worn_sword:") +
          "the French text of 'item_worn_sword' is empty"},
         shipped("terms/french/items.yaml")},
        {"an icon's empty viewBox",
         unboxed,
         {at("icons/account.svg", unboxedText, "viewBox") +
          "the viewBox of <svg> is '', where it must be four numbers, 'x y width height', with a width and a height "
          "above 0"},
         shipped("icons/account.svg")},
        {"an icon's colour that SVG does not know",
         grey,
         {at("icons/advert.svg", greyText, "#zzz") +
          "'fill' of <g> is '#zzz', which is no colour that SVG knows: write #rgb, #rrggbb, rgb(r, g, b), a colour's "
          "name such as 'white', or 'none'"},
         shipped("icons/advert.svg")},
        {"an icon of no width",
         flat,
         {at("icons/attack.svg", flatText, "width=\"0\"") +
          "the width of <svg> is '0', where it must be a number of pixels above 0"},
         shipped("icons/attack.svg")},
        {"an arena without a wave",
         idle,
         {at("missions/mission_1.yaml", idleText, "spawnWaves: []") +
          "spawnWaves must hold at least one wave, or the arena is never won"},
         shipped("missions/mission_1.yaml")},
        {"a tab in the indentation, which loses the file, and nothing that refers into it is named again",
         tabbed,
         {at("items/weapons.yaml", tabbedText, "\tmainWeaponType") + "a tab in the indentation at line " +
          LineOf(tabbedText, "\tmainWeaponType") + ": YAML indents with spaces"},
         shipped("items/weapons.yaml")},
        {"a mission without a task",
         endless,
         {at("missions/mission_2.yaml", endlessText, "tasks: []") + "missionTasks must list at least one task"},
         shipped("missions/mission_2.yaml")},
        {"a weapon's negative damage by rank, given to its base",
         unarmed,
         {at("items/weapons.yaml", unarmedText, "common: -22") + "value must be 0 or more, not -22"},
         shipped("items/weapons.yaml")},
        {"a pet's negative health and attack, each named once",
         {{"skills/artifacts.yaml", feeble}},
         {at("skills/artifacts.yaml", feeble, "value: -50") + "value must be 0 or more, not -50",
          at("skills/artifacts.yaml", feeble, "value: -8") + "value must be 0 or more, not -8"},
         shipped("skills/artifacts.yaml")},
        {"a pet's health of nothing at a rank",
         {{"skills/artifacts.yaml", Replaced(feeble, "value: -50", "value: 0")}},
         {at("skills/artifacts.yaml", feeble, "value: -50") + "hpStats must give every rank a health above 0",
          at("skills/artifacts.yaml", feeble, "value: -8") + "value must be 0 or more, not -8"},
         shipped("skills/artifacts.yaml")},
        {"a reference into a file that does not exist, beside one of a near name",
         lost,
         {at("skills/artifacts.yaml", lostText, "pets/wlof") +
          "unknown reference 'pets/wlof/config': there is no file pets/wlof.yaml; the nearest is pets/wolf.yaml"},
         shipped("skills/artifacts.yaml")},
        {"a reference to a file that a folder does not hold",
         unpictured,
         {at("heroes/flayer/talents.yaml", unpicturedText, "icons/haert") +
          "unknown reference 'icons/haert': icons/ holds no file named 'haert'; the nearest is icons/heart.svg"},
         shipped("heroes/flayer/talents.yaml")},
        {"a wave of no zones, named once and not again for the arena that lacks a zone",
         nowhere,
         {at("missions/mission_2.yaml", nowhereText, "zoneConfigList: []") +
          "spawnWaves/0/zoneConfigList must name at least one zone, or the wave is never cleared"},
         shipped("missions/mission_2.yaml")},
        {"a misspelt stat, named once and not again for the term that would word it",
         misspelt,
         {at("items/weapons.yaml", misspeltText, "CriticalDamgeBonus") + "there is no parameter 'CriticalDamgeBonus'"},
         shipped("items/weapons.yaml")},
        {"a weapon that is in no list of items/equipment",
         {{"items/weapons.yaml", armed}},
         {"items/weapons.yaml:" + LineOf(armed, "frost_brand:") +
          ": the melee weapon 'items/weapons/frost_brand' is in no list, so it never drops or sells, and an owned one "
          "is lost from the save: add it to meleeEquipments (items/equipment.yaml:" +
          LineOf(equipment, "meleeEquipments:") + "), or give it `isSavable: false` if nobody ever owns it"},
         {{"items/weapons.yaml", armed}, {"items/equipment.yaml", listed}}},
        {"a sword in the list of bows, and then one that nobody owns, which needs no list",
         {{"items/weapons.yaml", armed}, {"items/equipment.yaml", misplaced}},
         {"items/equipment.yaml:" + LineOf(misplaced, "rangedEquipments:") +
              ": rangedEquipments must each have an id and be of the kind RangeWeapon",
          "items/weapons.yaml:" + LineOf(armed, "frost_brand:") +
              ": the melee weapon 'items/weapons/frost_brand' is in no list, so it never drops or sells, and an "
              "owned one is lost from the save: add it to meleeEquipments (items/equipment.yaml:" +
              LineOf(equipment, "meleeEquipments:") + "), or give it `isSavable: false` if nobody ever owns it"},
         {{"items/weapons.yaml", Replaced(armed, "lore}", "lore, isSavable: false}")}}},
        {"a gem family in no group of items/gems",
         {{"items/gems.yaml", ungrouped},
          {"terms/english/items.yaml", jadeInEnglish},
          {"terms/french/items.yaml", jadeInFrench}},
         {gemLine(ungrouped, "1"), gemLine(ungrouped, "2"), gemLine(ungrouped, "3"), gemLine(ungrouped, "4"),
          gemLine(ungrouped, "5")},
         wordedJade},
        {"a second gem family of a name that is taken",
         {{"items/gems.yaml", named}},
         {"items/gems.yaml:" + LineOf(named, "jade: {") +
          ": the passive id 'amber_1_effect' is also used at items/gems.yaml:" + LineOf(named, "amber: {")},
         wordedJade},
        {"a gem family in its group without its terms, which its base wants twice each",
         {{"items/gems.yaml", grouped}},
         unworded,
         wordedJade},
        {"a first-clear reward of more lines than the mission panel has",
         {{"profile/missions.yaml", threeLines}},
         {"profile/missions.yaml:" + LineOf(threeLines, "  rewards:\n") +
          ": rewards has 3 lines, where the mission panel has room for 2"},
         {{"profile/missions.yaml", Replaced(profile, currency, twoLines)}}},
        {"a first-clear reward line without the picture that the mission panel shows for it",
         {{"profile/missions.yaml", blank}},
         {"profile/missions.yaml:" + LineOf(blank, "    - {type: Gem") +
          ": this line needs an `icon`, the picture that shows it"},
         {{"profile/missions.yaml", Replaced(profile, currency, twoLines)}}},
        {"an enemy kind that nothing spawns",
         {{"enemies/stomper.yaml", stomper}},
         {"enemies/stomper.yaml:" + LineOf(stomper, "config:") +
          ": the enemy kind 'enemies/stomper/config' is in no list, so no mission meets it: add it to the enemyDatas "
          "of a zone, a summon's config or the bounty's bountyTargetsPool"},
         {{"enemies/stomper.yaml", stomper}, {"quests/bounty.yaml", hunted}}},
        {"a zone whose mark is off the floor",
         {{"missions/mission_1.yaml", zoneOff}},
         {"missions/mission_1.yaml:" + LineOf(zoneOff, "  with: {at: Q, radius: 1.5}") +
          ": missions/mission_1/bridge: (-35.0, 37.0) is off the navigation mesh"},
         {{"missions/mission_1.yaml",
           WithMarkQ(true, "  with: {at: N, radius: 1.5}", "  with: {at: Q, radius: 1.5}")}}},
        {"a task's mark off the floor, given to a base in another file",
         {{"missions/mission_1.yaml", taskOff}},
         {"missions/mission_1.yaml:" + LineOf(taskOff, taskTo) +
          ": mission_1/Level/Mission/Brook (Transform): (-35.0, 37.0) is off the navigation mesh, in the base at "
          "missions/kit.yaml:" +
          LineOf(Shipped("missions/kit.yaml"), "  AtMark: $at\n  ReachDestinationTask")},
         {{"missions/mission_1.yaml", WithMarkQ(true, taskFrom, taskTo)}}},
        {"a number where the list of tasks is wanted",
         {{"missions/mission_1.yaml", counted}},
         {"missions/mission_1.yaml:" + LineOf(counted, "tasks: 2") +
              ": expected a reference to a MissionTask, found the number 2",
          "missions/mission_1.yaml:" + LineOf(counted, "tasks: 2") + ": missionTasks must each name a task"},
         {{"missions/mission_1.yaml", Replaced(counted, "    tasks: 2\n    unused:", "    tasks:")}}},
        {"a term that French lacks",
         {{"terms/french/items.yaml", Replaced(french, loreLine, "")}},
         {"terms/english/items.yaml:" + LineOf(english, lore) +
          ": the term 'item_bramble_seed_lore' is missing from French: add it to terms/french/items.yaml"},
         {{"terms/french/items.yaml", french}}},
        {"a text with an unquoted ': ', which loses its file, but not so that each term seems missing from it",
         {{"terms/english/forge.yaml", unquoted}, {"terms/french/forge.yaml", frenchTerms}},
         {"terms/english/forge.yaml:" + LineOf(unquoted, "item_x_lore:") + ": a ': ' within a text at line " +
          LineOf(unquoted, "item_x_lore:") + ": put the text in quotes, or give the key a line of its own"},
         {{"terms/english/forge.yaml", englishTerms}, {"terms/french/forge.yaml", frenchTerms}}},
    };
}

TEST_F(NewThingsTest, WhatIsLeftOutOrWrongIsNamedWhereItIsMendedAndTheRightChangePasses) {
    // The cases are built inside the test and not as a global, so the shipped files are read only
    // after the fixture is set up.
    ExpectEachNamedAndMendedRightly(Cases());
}

/// A talent and a daily quest, each added as the pages on them say, and what a designer got wrong on the way.
std::vector<NewThing> TalentAndQuestCases() {
    const std::string talents = Shipped("heroes/huntress/talents.yaml");
    // Takes in the end of the row and its line break, so it serves both to widen the row and to
    // add another below it.
    const std::string lastTier = "classSkillTalents: [searing_crown, wildfire, second_wind]}\n";
    const std::string eagleEye =
        "\neagle_eye:\n  base: heroes/class_kit/talent\n  with: {name: eagle_eye, icon: "
        "icons/items/bow, kind: Bow, stat: RangedWeaponCriticalChanceBonus, value: 0.1}\n";
    // The talent is listed as the row's fourth and defined at the end of the file. The message is
    // sought by "eagle_eye]}", which only the list contains, not the definition.
    const std::string fourth =
        Replaced(talents, lastTier, "classSkillTalents: [searing_crown, wildfire, second_wind, eagle_eye]}\n") +
        eagleEye;
    const std::string ownTier =
        Replaced(talents, lastTier, lastTier + "    - {heroLevelToUnlock: 40, classSkillTalents: [eagle_eye]}\n") +
        eagleEye;
    // Defines no new talent, since an empty row refers to none.
    const std::string emptyTier =
        Replaced(talents, lastTier, lastTier + "    - {heroLevelToUnlock: 40, classSkillTalents: []}\n");
    const auto termed = [](const std::string& file, const std::string& terms) {
        // Adds the same lines to both languages, because a term that only one of them has would be
        // named as missing and spoil the expected list. The "{0}" in the callers' texts goes into
        // the files as it stands.
        return Edits{{"terms/english/" + file, Shipped("terms/english/" + file) + terms},
                     {"terms/french/" + file, Shipped("terms/french/" + file) + terms}};
    };
    Edits eagleInTier = termed("classes.yaml", "  talent_eagle_eye: Eagle Eye\n  talent_eagle_eye_desc: \"{0}\"\n");
    eagleInTier["heroes/huntress/talents.yaml"] = ownTier;
    // Starts from the right form with its terms and swaps one file, so the wrong form differs from
    // it only in the row that holds the talent.
    Edits eagleInFourth = eagleInTier;
    eagleInFourth["heroes/huntress/talents.yaml"] = fourth;

    const std::string daily = Shipped("quests/daily.yaml");
    const std::string lurker = "lurker: {base: kills, with: {key: lurker, amount: 80}, count: 15}\n";
    const auto constants = [&](const std::string& listed) {
        // Lists the quests and defines the lurker above `patrol`. The line break in the pattern
        // ties it to the key at the start of a line; it is put back first, and the lurker's own
        // ends its line.
        return Replaced(Replaced(daily, "constantDailyQuests: [patrol]", "constantDailyQuests: " + listed),
                        "\npatrol: {", "\n" + lurker + "patrol: {");
    };
    // The lurker takes the patrol's place, so the day grows no longer and only the missing terms
    // are named. In `crowded` it comes on top, which makes 9 quests for 8 rows.
    const std::string unworded = constants("[lurker]");
    const std::string crowded = constants("[patrol, lurker]");
    Edits worded = termed("quests.yaml", "  quest_lurker_title: Lurker\n  quest_lurker_desc: \"{0}\"\n");
    worded["quests/daily.yaml"] = unworded;
    // Brings the terms along, so that the lack of a row is the only thing left to name.
    Edits overfull = worded;
    overfull["quests/daily.yaml"] = crowded;
    Edits roomy = overfull;
    const std::string screen = Shipped("ui/quests.yaml");
    // The list of rows and the repeat count must grow together, from 8 to 9.
    roomy["ui/quests.yaml"] = Replaced(Replaced(screen, "~Row8]", "~Row8, ~Row9]"), "repeat: 8}", "repeat: 9}");
    const auto unknown = [&](const char* part) {
        // Gives two places: the quest that lacks the term and the line of its base that asks for
        // it. The line break in the pattern finds a line that ends in "_title" or "_desc".
        return fmt::format("quests/daily.yaml:{}: unknown term 'quest_lurker_{}', in the base at quests/daily.yaml:{}",
                           LineOf(unworded, "lurker: {"), part, LineOf(unworded, fmt::format("_{}\n", part)));
    };

    return {
        {"a tier of four talents, where a row has three places",
         eagleInFourth,
         {"heroes/huntress/talents.yaml:" + LineOf(fourth, "eagle_eye]}") +
          ": classSkillTalents has 4 talents, where a row of the talent screen has room for 3"},
         eagleInTier},
        {"a tier without a talent",
         {{"heroes/huntress/talents.yaml", emptyTier}},
         {"heroes/huntress/talents.yaml:" + LineOf(emptyTier, "classSkillTalents: []") +
          ": classSkillTalents must hold at least one talent"},
         eagleInTier},
        {"a daily quest without its terms",
         {{"quests/daily.yaml", unworded}},
         {unknown("title"), unknown("desc")},
         worded},
        {"a constant quest more than the quests screen has rows for",
         overfull,
         {"quests/daily.yaml:" + LineOf(crowded, "constantDailyQuests:") +
          ": a day lists up to 9 quests with the one of completing them all, where the quests screen has 8 rows "
          "(ui/quests.yaml:" +
          LineOf(screen, "questItemDisplays:") + "): add a row for each, or list fewer"},
         roomy},
    };
}

TEST_F(NewThingsTest, ATalentOrADailyQuestWrittenWronglyIsNamedWhereItIsMended) {
    // Goes through its own list, so only the files that the talent and quest cases name are
    // reloaded between these checks.
    ExpectEachNamedAndMendedRightly(TalentAndQuestCases());
}

} // namespace
