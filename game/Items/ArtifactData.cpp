/*
 * Gives each artifact its own run-time copy of a skill and passes the item's level, rank, stat and
 * owner on to it.
 */
#include "game/Items/ArtifactData.h"

#include "engine/Reflection/Describe.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(ArtifactData, EquipmentData) {
    FIELD(skill);
}

ENGINE_TYPE(PebbleArtifactData, ArtifactData) {
    FIELD(pebbleLimited);
}

std::string ArtifactData::GetDesc() const {
    return runtimeSkill ? runtimeSkill->GetDesc() : "";
}

void ArtifactData::SetupSkill(const Skill* source) {
    runtimeSkill = source ? source->CreateCopy<Skill>() : nullptr;
    if (!runtimeSkill) return;
    runtimeSkill->Initialize();
    runtimeSkill->SetPowerAndRank(Level(), Rank(), GetBaseStat());
    // No owner is known here; OnAttach passes the real one later.
    runtimeSkill->Attach(nullptr);
}

void ArtifactData::OnCopiedFrom(const BaseSO& source) {
    EquipmentData::OnCopiedFrom(source);
    SetupSkill(skill.Get());
}

void ArtifactData::OnChanged() {
    if (runtimeSkill) runtimeSkill->SetPowerAndRank(Level(), Rank(), GetBaseStat());
}

void ArtifactData::OnAttach() {
    if (!Owner()) return;
    // The rebuild has to precede the Attach below, or the owner would go to the copy being
    // replaced.
    if (TakeNewOwner()) SetupSkill(skill.Get());
    if (runtimeSkill) runtimeSkill->Attach(Owner());
}

void ArtifactData::OnDetach() {
    if (runtimeSkill) runtimeSkill->Detach();
}

} // namespace Quorvane2::inline Items
