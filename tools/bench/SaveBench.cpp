#include <benchmark/benchmark.h>

#include "game/Items/EquipmentManager.h"
#include "game/Items/GemGroups.h"
#include "tests/support/Profile.h"

namespace {

using namespace Quorvane2;

/// What the main thread pays for a write request, with a full inventory of unique items and 100 stacks of gems.
void SaveSnapshot(benchmark::State& state) {
    Testing::Sandbox sandbox;
    PlayPersistentDataSO& profile = Testing::LoadProfile();
    const EquipmentManager& maker = profile.GetEquipmentManager();
    const auto& gems = profile.GetGemGroupManager().AllGems();
    while (!profile.CheckInventoryFull(1)) {
        const auto item = maker.GenerateNewEquipmentData(*maker.GetRandomEquipmentData(), EquipmentRank::Unique, 40);
        while (item->CanAttachGem()) item->AddGemToEquipment(gems.front()->GemPassive());
        profile.ReceiveNewEquipments({item}, false);
    }
    for (std::size_t stack = 0; stack < 100; ++stack) profile.AddGemSlot(*gems[stack % gems.size()], 25);
    profile.StoreGems();

    for (auto _ : state) profile.Save(true);
    state.counters["items"] = profile.UsedSlot();
}
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
