/*
 * Rolls one piece of equipment when the popup is about to show, displays it and hands it to the
 * player's data in the same step, before any press. The reward travels from GetEndGameRewards
 * through MissionRewardUI to the scroll and its cells. movePreviewDefaultEvent is raised with
 * false on show and with true after dismissal, so the two raises have to stay paired.
 */
#include "game/UI/Results/EndGamePopup.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/EquipmentRarityUIData.h"
#include "game/Utils/GameFormula.h"
#include "game/Utils/Tables.h"
#include "game/Variables/PlayerVariable.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MissionRewardConfigData) {
    FIELD(rewardData);
    FIELD(count).AtLeast(0);
}

ENGINE_TYPE(MissionRewardScroll, RowScroll<MissionRewardConfigData>) {}

ENGINE_TYPE(MissionRewardCell, ListCell<MissionRewardConfigData>) {
    FIELD(bg).Required();
    FIELD(icon).Required();
    FIELD(typeIcon).Required();
    FIELD(textPower).Required();
    FIELD(equipmentRarityData).Required();
    FIELD(enchantmentPointsVisual);
    FIELD(enchantmentPoints);
}

ENGINE_TYPE(MissionRewardUI, BaseMono) {
    FIELD(rewardScroll).Required();
}

ENGINE_TYPE(EndGamePopup, BasePopup) {
    FIELD(runData).Default("profile/run");
    FIELD(missionRewardUI).Required();
    FIELD(roomVariable).Default("run/state/room");
    FIELD(movePreviewDefaultEvent);
    FIELD(btnClickClose).Required();
    FIELD(equipmentManager).Default("items/equipment");
    FIELD(playSO).Default("profile/player");
    FIELD(playerVariable).Default("variables/player");
    FIELD(delayShowClose).AtLeast(0);
    FIELD(equipmentRandom);
    METHOD(OnClickEndGame);
}

void MissionRewardScroll::UpdateData(std::vector<MissionRewardConfigData> missionRewards) {
    // The size is read before the move below, which may leave the vector empty.
    Nestrel::Log("scroll", static_cast<int>(missionRewards.size()));
    RowScroll<MissionRewardConfigData>::UpdateData(std::move(missionRewards));
}

void MissionRewardCell::UpdateContent(const MissionRewardConfigData& itemData) {
    const auto* item = itemData.rewardData.As<EquipmentData>();
    // Anything but equipment leaves the cell as it is, because no widget has been touched yet.
    if (!item) return;
    typeIcon->GetSceneObject().SetActive(true);
    textPower->GetSceneObject().SetActive(true);
    icon->SetSprite(item->Icon().Get());
    // A rank or slot without an entry keeps the sprite that the cell already has.
    if (const auto* look = equipmentRarityData->GetEquipmentDataByRank(item->Rank())) {
        bg->SetSprite(look->background.Get());
    }
    if (const auto* kind = equipmentRarityData->GetEquipmentTypeData(item->TargetSlot())) {
        typeIcon->SetSprite(kind->icon.Get());
    }
    textPower->SetText(std::to_string(item->Level()));
    if (enchantmentPointsVisual) enchantmentPointsVisual->SetActive(false);
}

void MissionRewardUI::SetUpUI(std::vector<MissionRewardConfigData> missionRewards) {
    rewardScroll->UpdateData(std::move(missionRewards));
}

std::vector<MissionRewardConfigData> EndGamePopup::GetEndGameRewards() {
    const EquipmentData* original = equipmentManager->GetRandomEquipmentData();
    // No base item means no reward, and the popup still opens with an empty list.
    if (!original) return {};
    const int levelBase = GameFormula::GetGearPower(runData->selectedThreat, playSO->GetHeroPower());
    EquipmentRank rank = RollRank();
    // Lowered before the item is made, since the generation below takes the final rank.
    if (rank == EquipmentRank::Unique && original->TargetSlot() == SlotIndex::Artifacts) rank = EquipmentRank::Rare;
    // The generator is given one more than the gear power: a power of 12 passes 13.
    const Ref<EquipmentData> item =
        equipmentManager->GenerateNewEquipmentData(*original, rank, levelBase + 1, false, 0);
    return {{item, 1}};
}

EquipmentRank EndGamePopup::RollRank() const {
    if (equipmentRandom.empty()) return EquipmentRank::Rare;
    const Player* player = playerVariable ? playerVariable->Value().Get() : nullptr;
    // With weights of 90 for Rare and 10 for Unique, a luck of 0.5 turns the 10 into 15, and the
    // chance of Unique from 10 in 100 into 15 in 105. Rounding can swallow a little luck: a weight
    // of 1 with a luck of 0.4 stays 1. Without a player the weights stand as they are.
    const EnemyRandomDropGear* row = DrawRow(equipmentRandom, [&](const EnemyRandomDropGear& gear) {
        if (!player || gear.rankTarget != EquipmentRank::Unique) return gear.weight;
        return RoundToInt(static_cast<float>(gear.weight) * (1 + player->LuckOfTheSea()));
    });
    // Weights that add up to nothing choose as an empty table does.
    return row ? row->rankTarget : EquipmentRank::Rare;
}

void EndGamePopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    std::vector<MissionRewardConfigData> rewards = GetEndGameRewards();
    // Handed over as a copy, since the loop below still needs the list. Both use the one roll,
    // because a second call could grant a different item from the one on show.
    missionRewardUI->SetUpUI(rewards);
    for (const MissionRewardConfigData& reward : rewards) {
        if (const Ref<EquipmentData> item = reward.rewardData.As<EquipmentData>()) {
            playSO->ReceiveNewEquipments({item}, true, false, CharacterClass{});
        }
    }
    if (movePreviewDefaultEvent) movePreviewDefaultEvent->Raise(false);
    btnClickClose->SetActive(true);
}

void EndGamePopup::OnClickEndGame() {
    // The room can be absent, and the popup then only closes.
    if (BaseRoom* room = roomVariable->Value().Get()) room->SetIsClear(true);
    Close();
}

void EndGamePopup::AfterDismissed() {
    BasePopup::AfterDismissed();
    if (movePreviewDefaultEvent) movePreviewDefaultEvent->Raise(true);
}

Routine EndGamePopup::IEDelayShowCloseBtn() {
    btnClickClose->SetActive(false);
    co_await WaitRealSeconds(delayShowClose);
    btnClickClose->SetActive(true);
}

} // namespace Quorvane2::inline UI
