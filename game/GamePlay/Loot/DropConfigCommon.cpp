/*
 * Turns a list of reward lines into pickups scattered around a point. Drop asks the current room
 * for landing points, then sends each line through DropLine, whose cases spawn the pickups and may
 * attach the toast that a PickupItem raises when it is collected. Progress through the lines
 * travels in one Scattering, so a line that spawns something takes the next point. Equipment and
 * gems also consult the run's mission buffs. Those buffs hold counts that outlast the call, so one
 * drop can change the odds or the limits for later ones.
 */
#include "game/GamePlay/Loot/DropConfigCommon.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Localization.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Loot/DropPlaceholder.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Helper/RewardFx.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/EquipmentRarityUIData.h"
#include "game/Items/GemData.h"
#include "game/Items/GemGroups.h"
#include "game/Tutorial/TutorialFeature.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline GamePlay {

namespace {

constexpr float WideScatter = 3;
constexpr float NarrowScatter = 1;
constexpr int SoulsPerPickup = 5;

constexpr int ClassWeight = 1000;
constexpr int UniversalWeight = 1500;
constexpr int FavouredClassWeight = 4;

/// The running mission's buffs of one kind, in order.
template <class Buff>
std::vector<Buff*> MissionBuffsOf(const RunData& run) {
    std::vector<Buff*> found;
    run.IterateMissionBuffs([&](MissionBuff& buff, int) {
        // The cast accepts subclasses too, so asking for MissionBuff itself yields the buffs of
        // both constraint kinds and the bonuses together, still in mission order.
        if (auto* wanted = dynamic_cast<Buff*>(&buff)) found.push_back(wanted);
    });
    return found;
}

} // namespace

ENGINE_TYPE(DropConfigCommon, BaseSO) {
    FIELD(runData).Default("profile/run");
    FIELD(playSO).Default("profile/player");
    FIELD(equipmentManager).Required();
    FIELD(equipmentRarityUIData).Required();
    FIELD(room).Required();
    FIELD(equipmentTemplate).Required();
    FIELD(soulTemplate).Required();
    FIELD(appleTemplate).Required();
    FIELD(strengthPotionTemplate).Required();
    FIELD(arrowBundleTemplate).Required();
    FIELD(premiumCurrencyTemplate).Required();
    FIELD(gemTemplate).Required();
    FIELD(notificationEvent).Required();
    FIELD(gemGroupManager).Required();
    FIELD(missionConfigManager).Required();
    FIELD(tutFeature).Required();
    FIELD(iconSoul);
    FIELD(iconBloodGem);
    FIELD(iconArrowBundle);
    FIELD(soulDropMax).AtLeast(0);
}

void DropConfigCommon::Drop(const std::vector<RewardConfig>& rewards, const Vec3& pos, int count,
                            DropSource dropSource) {
    if (rewards.empty() || tutFeature->value.disableDrop) return;

    Scattering drop{.from = pos, .count = count, .source = dropSource};
    const Ref<BaseRoom> current = room->Value();
    // Without a room or a placeholder the point list stays empty, and NextPoint then answers with
    // pos for every line.
    if (const DropPlaceholder* placeholder = current ? current->GetDropPlaceholder() : nullptr) {
        drop.points = placeholder->NewGetDropPosition(pos, static_cast<int>(rewards.size()));
    }
    for (const RewardConfig& line : rewards) {
        // A line that yields no pickups takes no landing point, so the next line gets it.
        for (const Ref<PickupItem>& pickup : DropLine(line, drop)) {
            // The override stays in force for later calls until it is set again. Its initial -1
            // gives each pickup its own range.
            pickup->SetRadius(_overrideRadius);
            pickup->UnbindIdentity(); // A reused pickup comes back with the identity of its last line.
            pickup->SetIdentity(line.dropIdentity);
            pickup->BindVariable();
        }
    }
}

Vec3 DropConfigCommon::GetDropPosition(const std::vector<Vec3>& dropPositions, int& index, const Vec3& defaultPos) {
    // The index moves on even past the last point, where ClampedRow keeps to the last one. With no
    // points it is left as it was.
    return dropPositions.empty() ? defaultPos : ClampedRow(dropPositions, index++);
}

DropConfigCommon::Pickups DropConfigCommon::DropLine(const RewardConfig& line, Scattering& drop) {
    const float amount = line.Value();
    // An amount of 0 is announced as "x1", an amount of 3 as "x3". Only the toast uses this
    // number; Spawn gets the amount itself.
    const int shown = amount == 0 ? 1 : ToInt(amount);
    switch (line.type) {
    case RewardType::Equipment: return DropEquipment(line, drop);
    case RewardType::Gem: return DropGem(line, amount, drop);
    case RewardType::Soul: return DropSouls(amount, drop);
    case RewardType::Apple: return Spawn(appleTemplate, WideScatter, amount, drop.count, drop);
    case RewardType::StrengthPotion: return Spawn(strengthPotionTemplate, NarrowScatter, amount, drop.count, drop);
    case RewardType::ArrowBundle:
        return WithToast(Spawn(arrowBundleTemplate, NarrowScatter, amount, drop.count, drop),
                         Localization::Translate("Ammo Bundle"), shown, iconArrowBundle);
    case RewardType::PremiumCurrency:
        return WithToast(Spawn(premiumCurrencyTemplate, WideScatter, amount, drop.count, drop),
                         Localization::Translate("Blood Gem"), shown, iconBloodGem);
    default: return {};
    }
}

DropConfigCommon::Pickups DropConfigCommon::DropEquipment(const RewardConfig& line, Scattering& drop) {
    const Ref<EquipmentData> item = MakeEquipment(line);
    // The item is made first because PassesSourceLimits counts as it checks: a line that yields no
    // item must not use up a mission's limit.
    if (!item || !PassesSourceLimits(line.type, drop.source)) return {};

    const Pickups pickups = Spawn(equipmentTemplate, 0, 1, 1, drop);
    // Relies on Spawn returning at least one pickup for a count of 1.
    PickupItem& pickup = *pickups.front();
    if (const auto* look = equipmentRarityUIData->GetEquipmentDataByRank(item->Rank())) {
        pickup.SetSprite(look->background, 0);
    }
    pickup.SetSprite(item->Icon(), 1);
    pickup.ShowRank(item->Rank());
    pickup.SetData(item);
    // Reached only for an item that really drops, so a withheld one does not bring the class
    // constraint closer.
    CountIfForOtherClass(*item);
    return WithToast(pickups, item->GetTitle(), 1, item->Icon());
}

DropConfigCommon::Pickups DropConfigCommon::DropGem(const RewardConfig& line, float amount, Scattering& drop) {
    Ref<GemData> gem = line.customData.As<GemData>();
    if (!gem) gem = line.data.As<GemData>();
    // Here the line's value is a tier and not a quantity: a value of 2 asks for a random gem of
    // the tier numbered 2. That is why the pickup below is spawned with an amount of 1.
    if (!gem) gem = gemGroupManager->GetRandomGemOfTier(static_cast<GemTier>(ToInt(amount)));
    if (!PassesSourceLimits(line.type, drop.source) || !gem) return {};

    const Ref<PickupItem> own = gem->PickupTemplate() ? gem->PickupTemplate()->GetComponent<PickupItem>() : nullptr;
    const Pickups pickups = Spawn(own ? own : gemTemplate, 0, 1, 1, drop);
    PickupItem& pickup = *pickups.front();
    pickup.SetData(gem);
    // Grant chooses by type, and a gem's own template may carry another one. Under Equipment, for
    // example, the gem would fail the cast there and nothing would be granted.
    pickup.SetType(RewardType::Gem);
    pickup.SetSprite(gem->Icon(), 0);
    return WithToast(pickups, gem->GetTitle(), 1, gem->Icon());
}

DropConfigCommon::Pickups DropConfigCommon::DropSouls(float amount, Scattering& drop) {
    const Pickups souls = FxHelper::SpawnPickupMulti(*pools, drop.from, drop.NextPoint(), WideScatter, false, amount,
                                                     soulTemplate, Ref<Feedback>(), soulDropMax, SoulsPerPickup);
    for (const Ref<PickupItem>& soul : souls) {
        // Each soul pickup gets a toast of its own, since each announces just the part of the
        // amount that it carries.
        WithToast({soul}, Localization::Translate("Soul"), ToInt(soul->Value()), iconSoul);
    }
    return souls;
}

DropConfigCommon::Pickups DropConfigCommon::Spawn(const Ref<PickupItem>& pickupTemplate, float offset, float amount,
                                                  int count, Scattering& drop) {
    return FxHelper::SpawnPickupMulti(*pools, drop.from, drop.NextPoint(), offset, false, amount, count, pickupTemplate,
                                      Ref<Feedback>());
}

DropConfigCommon::Pickups DropConfigCommon::WithToast(Pickups pickups, const std::string& title, int amount,
                                                      const Ref<Sprite>& icon) const {
    // All pickups of the call share this one toast. It is only stored here and is raised when a
    // pickup is collected.
    const auto toast = New<NotificationData>(title, fmt::format("x{}", amount), nullptr, icon);
    for (const Ref<PickupItem>& pickup : pickups) pickup->SetNotiData(notificationEvent, toast);
    return pickups;
}

Ref<EquipmentData> DropConfigCommon::MakeEquipment(const RewardConfig& line) const {
    if (const auto made = line.customData.As<EquipmentData>()) return made;

    Ref<EquipmentData> origin = line.data.As<EquipmentData>();
    // The meaning of value2 depends on the line: with a template in data it is the item's level,
    // without one it is the slot to draw from.
    int level = ToInt(line.value2);
    if (!origin) {
        const int slot = ToInt(line.value2);
        // A slot of 0 or less means a random one, so the slot numbered 0 cannot be asked for by
        // number.
        origin = PickTemplate(slot > 0 ? static_cast<SlotIndex>(slot) : equipmentManager->GetRandomSlot());
        if (!origin) return nullptr;
        const Vec2Int range = missionConfigManager->GetDropRange();
        // The level is at least 1, even if the mission's range reaches down to 0.
        level = std::max(CryptoRandom::Range(range.x, range.y + 1), 1);
    }

    auto rank = static_cast<EquipmentRank>(ToInt(line.value));
    // Artifacts are not generated as Unique; such a request is lowered to Rare.
    if (rank == EquipmentRank::Unique && origin->TargetSlot() == SlotIndex::Artifacts) rank = EquipmentRank::Rare;
    return equipmentManager->GenerateNewEquipmentData(*origin, rank, level, line.value3 > 0, ToInt(line.value3));
}

EquipmentData* DropConfigCommon::PickTemplate(SlotIndex slot) const {
    EquipmentData* picked = equipmentManager->RandomEquipmentBySlotIndex(slot, ClassWeights(slot));
    // The weights can rule classes out entirely, so a second draw without them gives the slot
    // another chance before the line is dropped.
    if (!picked) picked = equipmentManager->RandomEquipmentBySlotIndex(slot);
    if (!picked) Log::Warning("There is no equipment to drop for slot {}", static_cast<int>(slot));
    return picked;
}

std::vector<int> DropConfigCommon::ClassWeights(SlotIndex slot) const {
    // Class numbers serve as indices here, so the order of CharacterClass matters, and the
    // universal weight must stay last. Unmodified, universal items hold 1500 of 4500, a third of
    // the total.
    std::vector<int> weights{ClassWeight, ClassWeight, ClassWeight, UniversalWeight};
    // Both kinds of buff are handled in one pass because their order counts: a satisfied
    // constraint wipes out earlier bonuses, while later ones still multiply what it has set.
    for (const MissionBuff* buff : MissionBuffsOf<MissionBuff>(*runData)) {
        const auto* bonus = dynamic_cast<const MissionDropBuff*>(buff);
        if (bonus && std::ranges::count(bonus->equipmentTypes, slot) > 0) {
            int& weight = weights[static_cast<int>(bonus->targetClass)];
            // A bonus of 0.5 takes a class from 1000 to 1500. After a satisfied constraint it
            // would take the hero's class from 4 to 6 and leave a 0 at 0.
            weight = RoundToInt((bonus->Value() + 1) * static_cast<float>(weight));
        }
        const auto* constraint = dynamic_cast<const MissionDropClassConstraint*>(buff);
        if (constraint && constraint->Satisfied()) {
            std::ranges::fill(weights, 0);
            weights[static_cast<int>(HeroClass())] = FavouredClassWeight;
            // The hero's class now outweighs universal items by 4 to 1, and the other classes have
            // no weight.
            weights.back() = 1;
        }
    }
    return weights;
}

CharacterClass DropConfigCommon::HeroClass() const {
    return Ref(playSO->CurrentCharacterClass())->GetCharacterClass();
}

bool DropConfigCommon::PassesSourceLimits(RewardType type, DropSource source) const {
    bool passes = true;
    for (MissionDropSourceConstraint* limit : MissionBuffsOf<MissionDropSourceConstraint>(*runData)) {
        if (limit->targetType != type || limit->dropSource != source) continue;
        // With a maxDrop of 2, the first two matching drops raise the count to 1 and 2, and the
        // third is withheld. The count lives in the buff, which is why a const method can change
        // it.
        if (limit->Satisfied()) {
            passes = false;
        } else {
            limit->Increase();
        }
    }
    return passes;
}

void DropConfigCommon::CountIfForOtherClass(const EquipmentData& item) const {
    for (MissionDropClassConstraint* constraint : MissionBuffsOf<MissionDropClassConstraint>(*runData)) {
        // An item that lists no classes is not counted. The count does not fall when the hero's
        // own class drops, so a satisfied constraint stays satisfied until ResetState.
        if (!item.CharacterClasses().empty() && !item.ListsClass(HeroClass())) constraint->Increase();
    }
}

} // namespace Quorvane2::inline GamePlay
