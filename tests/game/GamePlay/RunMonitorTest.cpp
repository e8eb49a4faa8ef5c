/*
 * Switches to another account's save during play and checks that the home room is built anew and
 * the profile is read again from that save.
 */
#include "engine/Level/Terrain.h"
#include "engine/Reflection/ObjectCopier.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/Events.h"
#include "tests/support/GameTest.h"

namespace Quorvane2 {
namespace {

class RunMonitorTest : public Testing::GameTest {};

TEST_F(RunMonitorTest, AnotherAccountsSaveIsTakenUpAndTheRoomIsPlayedAfresh) {
    BootToHome();
    const int gems = PlayerProfile().PremiumCurrency();
    const std::size_t bag = PlayerProfile().GemsBag().size();
    // Copied before the currency and the gem are added, so both must be gone after the switch.
    const Ref<PersistentData> otherSave = Clone(GameData::Contents());
    PlayerProfile().AddCurrency(CurrencyType::PremiumCurrency, 40, "test", true);
    PlayerProfile().ReceiveNewGem("topaz_4", 7, true);
    // Held weakly, so that it empties once the room is destroyed; the new room has the same path,
    // which alone would prove nothing.
    const Weak<Terrain> oldRoom(&Only<Terrain>());

    GameData::Override(otherSave);
    Get<Event>("services/backend/account_switched").Raise();
    WaitForRoom("missions/home/config");
    EXPECT_FALSE(oldRoom) << "the room was left and entered again";
    EXPECT_EQ(PlayerProfile().PremiumCurrency(), gems);
    EXPECT_EQ(PlayerProfile().GemsBag().size(), bag) << "what the profile holds in memory was read again";
}

} // namespace
} // namespace Quorvane2
