/*
 * Drops reward lines into a running yard, walks the hero over the pickups, and checks what reaches
 * the toasts, the run and the saved profile. Dropped pickups go into one shared list, which the
 * fixture's helpers read, so a test can tell the new pickups from those already lying there. Tests
 * start with Play or Load, and those that check the save call Restart and Boot first, so that the
 * values are read back rather than remembered. Chests are covered the same way: a config spawns
 * one, the hero steps near, and loot joins the same list.
 */
#include "framework/ObjectPooling/Pools.h"
#include "game/GamePlay/Chests/ChestConfig.h"
#include "game/GamePlay/Chests/ChestInteractables.h"
#include "game/GamePlay/Chests/ChestManager.h"
#include "game/GamePlay/Loot/DropConfigCommon.h"
#include "game/GamePlay/Loot/DropPlaceholder.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/Items/EquipmentData.h"
#include "game/Tutorial/TutorialFeature.h"
#include "tests/support/Profile.h"
#include "tests/support/YardTest.h"

namespace {

using namespace Quorvane2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LootTest : public Testing::YardTest {
protected:
    // Out of the hero's reach where Play leaves him, so drops lie here until a test moves him onto
    // them.
    static constexpr Vec3 FarAway{0, 0, 6};

    // This is the live list, not a copy: it shrinks as pickups are collected, so a loop that moves
    // the hero must go over a copy.
    std::vector<Ref<PickupItem>>& Lying() { return Get<PickupCollection>("loot/pickups/all").List(); }

    /// The pickups that the lines add.
    std::vector<Ref<PickupItem>> Drop(const std::vector<RewardConfig>& lines, int count = 1,
                                      DropSource source = DropSource::Normal) {
        // New pickups are appended, so the old size marks where they begin: with 5 lying and 6
        // added, the last 6 are returned. The result holds its own references and stays usable
        // after the list shrinks.
        const auto before = std::ssize(Lying());
        Get<DropConfigCommon>("loot/executor").Drop(lines, FarAway, count, source);
        return {Lying().begin() + before, Lying().end()};
    }

    static std::vector<float> Values(const std::vector<Ref<PickupItem>>& pickups) {
        std::vector<float> values;
        values.reserve(pickups.size());
        for (const auto& pickup : pickups) values.push_back(pickup->Value());
        return values;
    }

    // Names a fixed item, unlike the bare {Equipment, rank} lines elsewhere. The rank travels as
    // the line's float value and the level in value2.
    RewardConfig LineOf(const char* item, EquipmentRank rank, float level = 1) {
        RewardConfig line(RewardType::Equipment, static_cast<float>(rank), 1, 1, Get<EquipmentData>(item));
        line.value2 = level;
        return line;
    }

    // An ASSERT in a helper leaves just the helper, so a test carries on after a failure here,
    // though it is still marked as failed.
    void GatherAll() {
        StepSeconds(1.1);
        // Standing at one pickup can collect it and its neighbours, which changes the list; hence
        // the copy, and the check that skips pickups already taken.
        for (const Ref<PickupItem>& pickup : std::vector(Lying())) {
            if (pickup->IsActiveAndEnabled()) StandAt(pickup->GetTransform().Position());
        }
        ASSERT_TRUE(StepUntil([&] { return Lying().empty(); }, 2));
    }

    int Souls() { return PlayerProfile().GetCurrency(CurrencyType::SoulFragment); }
    const std::vector<Ref<BaseChestInteractable>>& Chests() {
        return Get<ChestManager>("loot/chests/manager").ChestList();
    }
};

TEST_F(LootTest, LinesAreSplitIntoPickupsThatAreEachListedOnce) {
    Play({});
    // 23 souls make five pickups: 23 / 5 gives 4 each, and the last also takes the remainder, 4 +
    // 3 = 7. 63 make six: 10 each, and 10 + 3 = 13 at the end.
    EXPECT_THAT(Values(Drop({{RewardType::Soul, 23}})), ElementsAre(4, 4, 4, 4, 7));
    EXPECT_THAT(Values(Drop({{RewardType::Soul, 63}})), ElementsAre(10, 10, 10, 10, 10, 13));
    // EXP leaves nothing on the ground, so the three pickups are all apples, 6 / 3 = 2 each.
    EXPECT_THAT(Values(Drop({{RewardType::EXP, 50}, {RewardType::Apple, 6}}, 3)), ElementsAre(2, 2, 2));
    GatherAll();

    // The same 23 souls that made five pickups above now make none.
    Get<TutorialFeature>("profile/tutorial_feature").value.disableDrop = true;
    EXPECT_THAT(Drop({{RewardType::Soul, 23}}), IsEmpty());
}

TEST_F(LootTest, WhatIsPickedUpIsAnnouncedAndReachesTheSave) {
    Play({});
    const auto toasts =
        New<Testing::Overhearing<NotificationEvent::Payload>>(Get<NotificationEvent>("events/notification"));
    const int souls = Souls();
    const int crystals = PlayerProfile().PremiumCurrency();
    const int items = PlayerProfile().UsedSlot();
    const float arrows = CurrentRun().ArrowBundle();
    // The fractions matter: 2.5 crystals are announced and credited as 2, while 3.7 arrows are
    // announced as x3 but the run gains the full 3.7.
    Drop({{RewardType::Soul, 4},
          {RewardType::PremiumCurrency, 2.5f},
          {RewardType::ArrowBundle, 3.7f},
          {RewardType::Gem, static_cast<float>(GemTier::Tier3)},
          {RewardType::Equipment, static_cast<float>(EquipmentRank::Epic)}});
    StepSeconds(2);
    EXPECT_THAT(Lying(), SizeIs(5)) << "they wait while the hero is far away";
    GatherAll();

    std::vector<std::string> texts;
    for (const auto& toast : toasts->heard) texts.push_back(toast->text2);
    EXPECT_THAT(texts, testing::UnorderedElementsAre("x4", "x2", "x3", "x1", "x1"));
    // Arrows belong to the run, so they are compared before the restart; the checks after it read
    // the profile.
    EXPECT_FLOAT_EQ(CurrentRun().ArrowBundle(), arrows + 3.7f);

    Restart();
    Boot();
    EXPECT_EQ(Souls(), souls + 4);
    EXPECT_EQ(PlayerProfile().PremiumCurrency(), crystals + 2);
    EXPECT_EQ(PlayerProfile().UsedSlot(), items + 1);
    ASSERT_THAT(PlayerProfile().GemsBag(), SizeIs(1));
    EXPECT_EQ(PlayerProfile().GemsBag()[0]->Tier(), GemTier::Tier3);
    EXPECT_EQ(PlayerProfile().GemsBag()[0]->Stack(), 1);
}

TEST_F(LootTest, ArrowsDropWhetherOrNotTheHeroHoldsABow) {
    Play({});
    // Armed has to come first: the second pass takes the bow away and nothing gives it back. The
    // ASSERT also proves that the hero began with one.
    for (const bool armed : {true, false}) {
        if (!armed)
            PlayerProfile().UnEquipEquipment(PlayerProfile().GetEquippedEquipment(SlotIndex::RangeWeapon), false);
        ASSERT_EQ(PlayerProfile().GetEquippedEquipment(SlotIndex::RangeWeapon) != nullptr, armed);
        const auto found = Drop({{RewardType::ArrowBundle, 1}});
        ASSERT_THAT(found, SizeIs(1)) << armed;
        EXPECT_EQ(found[0]->Type(), RewardType::ArrowBundle);
    }
}

TEST_F(LootTest, AFullInventoryLeavesEquipmentLyingUntilTheRoomIsCleared) {
    Play({});
    // Ends when no slot is left, so it relies on each sword taking a slot of its own.
    while (PlayerProfile().RemainSlot() > 0) {
        PlayerProfile().ReceiveNewEquipments({Testing::MakeItem("items/weapons/wayfarer_sword")}, false);
    }
    const auto item = Drop({{RewardType::Equipment, 0}}).at(0);
    StepSeconds(1.1);
    StandAt(item->GetTransform().Position());
    StepSeconds(1);
    EXPECT_THAT(Lying(), SizeIs(1));

    // The hero leaves the pickup before the room is cleared, so its collection can be put down to
    // the clearing and not to his standing on it.
    StandAt({0, 0, -6});
    Hero().OnRoomClear();
    EXPECT_TRUE(StepUntil([&] { return Lying().empty(); }, 2));
}

// Both lines ask for Unique. The sword keeps it, the artifact comes out Rare, and the pickup's
// visible child follows the final rank, not the line's.
TEST_F(LootTest, EquipmentKeepsItsLinesRankAndLevelButNoArtifactIsUnique) {
    Play({});
    const auto pickups = Drop({LineOf("items/weapons/dawnbreaker", EquipmentRank::Unique, 7),
                               LineOf("items/artifacts/wolf_horn", EquipmentRank::Unique)});
    ASSERT_THAT(pickups, SizeIs(2));
    const auto sword = pickups[0]->GetData().As<EquipmentData>();
    EXPECT_EQ(sword->Rank(), EquipmentRank::Unique);
    EXPECT_EQ(sword->Level(), 7);
    EXPECT_EQ(pickups[1]->GetData().As<EquipmentData>()->Rank(), EquipmentRank::Rare);
    EXPECT_TRUE(pickups[1]->GetTransform().Find("Rare")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(pickups[1]->GetTransform().Find("Unique")->GetSceneObject().ActiveSelf());
}

TEST_F(LootTest, AMissionLimitsOneSourceAndTurnsDropsTowardsTheHerosClass) {
    Play({.buffs = R"([{type: MissionDropSourceConstraint, maxDrop: 2, dropSource: Boss},
                      {type: MissionDropClassConstraint, maxCount: 1}])"});
    const RewardConfig any(RewardType::Equipment, 0);
    EXPECT_THAT(Drop({any}), SizeIs(1));
    // The cap of 2 cuts three pieces of equipment to two and leaves the gem alone: 2 + 1 = 3.
    EXPECT_THAT(Drop({any, any, any, {RewardType::Gem, 0}}, 1, DropSource::Boss), SizeIs(3));

    int forOthers = 0;
    // Sixty lines give the allowance of one every chance to be used up. The count goes over the
    // whole list, since the earlier drops draw on the same allowance; the gem among them is not
    // equipment and is skipped.
    Drop(std::vector(60, any));
    for (const Ref<PickupItem>& pickup : Lying()) {
        const auto item = pickup->GetData().As<EquipmentData>();
        if (item && !item->CheckEquipForClass(CharacterClass::VezaRozudora)) ++forOthers;
    }
    EXPECT_EQ(forOthers, 1);
}

TEST_F(LootTest, APickupSignalsItsLinesIdentityAndIsReusedWithoutIt) {
    Play({.entries = "relic: {type: Identity}"});
    const auto signals = New<Testing::Overhearing<Ref<Identity>>>(Get<IdentityEvent>("run/events/signal"));
    RewardConfig marked(RewardType::Apple, 1);
    marked.dropIdentity = Get<Identity>("relic");
    const auto first = Drop({marked}).at(0);
    EXPECT_EQ(marked.dropIdentity->Value(), first);
    GatherAll();

    // Without proof that the pool returned the same pickup, the next check would say nothing about
    // a stale identity.
    ASSERT_EQ(Drop({{RewardType::Apple, 1}}).at(0), first);
    EXPECT_FALSE(marked.dropIdentity->Value());
    GatherAll();
    EXPECT_THAT(signals->heard, ElementsAre(marked.dropIdentity));
}

TEST_F(LootTest, AChestIsLootedOnceAtEachThreat) {
    Play({.entries = "chest: {base: loot/chests/config, id: yard_chest, spawnPosition: [0, 0, 4]}"});
    const auto opened = New<Testing::Overhearing<int>>(Get<IntegerEvent>("loot/chests/collected"));
    Get<ChestConfig>("chest").TrySpawn();
    // Held by its own reference, because the chest leaves the list as soon as it is opened while
    // its object lasts a little longer.
    const Ref<BaseChestInteractable> chest = Chests().at(0);
    StepSeconds(1);
    StandAt({0, 0, 3});
    EXPECT_THAT(Lying(),
                Contains(testing::ResultOf([](const auto& pickup) { return pickup->Type(); }, RewardType::Equipment)));
    EXPECT_THAT(Chests(), IsEmpty());
    EXPECT_TRUE(StepUntil([&] { return !chest; }, 3));
    EXPECT_THAT(opened->heard, ElementsAre(1));

    Restart();
    Boot();
    // The threat doubles as the expected count: 0 chests at threat 0, where it was already looted,
    // and 1 at threat 1, where it was not.
    for (const int threat : {0, 1}) {
        StartMission("test/config", threat);
        Get<ChestConfig>("chest").TrySpawn();
        EXPECT_THAT(Chests(), SizeIs(threat));
    }
}

TEST_F(LootTest, AReusedLootSpotOpensAgainAndOnlyForItsNewOwner) {
    Play({.entries = R"(
spot: {base: loot/chests/config, id: a, isSave: false, chestTemplate: loot/chests/spot, spawnPosition: [0, 0, 4]}
missed: {base: spot, id: b, isSave: true})"});
    Get<ChestConfig>("missed").TrySpawn();
    const Ref<BaseChestInteractable> spot = Chests().at(0);
    // The chest of "missed" goes back to the pool unopened, so that "spot" gets the same object,
    // which the ASSERT in the loop confirms.
    Get<Pools>("shared/pools").Despawn(spot->GetSceneObject());

    // With isSave false the same config can spawn again after it was looted, so both rounds must
    // yield loot. The hero steps away first, or the new chest would appear beside him.
    for (int round = 0; round < 2; ++round) {
        StandAt({0, 0, -6});
        Get<ChestConfig>("spot").TrySpawn();
        Step(2);
        ASSERT_TRUE(spot->IsActiveAndEnabled());
        StandAt({0, 0, 3});
        EXPECT_THAT(Lying(), testing::Not(IsEmpty()));
        StepSeconds(2.1);
        EXPECT_FALSE(spot->IsActiveAndEnabled());
        GatherAll();
    }
    // A chest that still answered to its former owner would have marked "missed" as collected, and
    // that config does save.
    EXPECT_THAT(Get<ChestConfig>("missed").Value()->collected, testing::Not(Contains(true)));
}

TEST_F(LootTest, DropPointsFallBackToTheOriginAndHandPlacedOnesComeNearestFirst) {
    Load("room: {DropPlaceholder: {positions: [[5, 0, 0], [0.5, 0, 0], [3, 0, 0], [2, 0, 0]]}}");
    const auto& placeholder = Spawn<DropPlaceholder>("room");
    EXPECT_THAT(placeholder.NewGetDropPosition(FarAway, 2), ElementsAre(FarAway, FarAway));
    // 0.5 is passed over although it is the nearest, and 3 is taken by the point given last, whose
    // height of 9 does not matter. That leaves 2 and 5, nearest first, and the last one repeats to
    // fill the third place.
    EXPECT_THAT(placeholder.GetDropPosition({}, 3, {{3, 9, 0}}),
                ElementsAre(Vec3(2, 0, 0), Vec3(5, 0, 0), Vec3(5, 0, 0)));
}

} // namespace
