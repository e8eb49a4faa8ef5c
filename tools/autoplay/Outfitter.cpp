#include "tools/autoplay/Outfitter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ranges>

#include "engine/Canvas/Scrolling/RecyclingList.h"
#include "engine/Text/Localization.h"
#include "tests/support/Touch.h"

namespace Autoplay {

using namespace Engine;

namespace {

// For a screen to settle after a tap, and for a draw from the treasure to play out.
constexpr float AnimationSeconds = 0.5f;
constexpr float DrawSeconds = 3;

// A finger's scroll of a list, and how many a walk through one may take before it gives up.
constexpr int ScrollFrames = 20;
constexpr int MostScrolls = 40;

// What one visit does at most, so that a screen that never says no cannot hold it for ever.
constexpr int MostSockets = 4;
constexpr int MostDraws = 10;
constexpr int MostPurchases = 6;

constexpr int ArtifactSlots = 3;
/// How many times better than nothing any item is, so that an empty slot is filled before others are bettered.
constexpr float EmptySlotGain = 1000;

/// The tab of the bag for each kind of slot, and the term that names the kind on an item.
struct Kind {
    std::string_view tab;
    std::string_view term;
};
constexpr std::array Kinds{Kind{"Melee", "DefaultWeapon"}, Kind{"Ranged", "RangeWeapon"}, Kind{"Armor", "Armor"}};

bool IsShown(std::string_view path) {
    try {
        return Testing::FindWidget(path).GetSceneObject().ActiveInHierarchy();
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The first number of a label such as "+12.5%"; none when it has none.
std::optional<float> NumberIn(const std::string& text) {
    const auto start = text.find_first_of("0123456789");
    if (start == std::string::npos) return {};
    float value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

/// Every whole number of a label such as "Inventory (30/60)".
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (auto start = text.find_first_of("0123456789"); start != std::string::npos;) {
        int value = 0;
        const auto end = std::from_chars(text.data() + start, text.data() + text.size(), value).ptr;
        numbers.push_back(value);
        start = text.find_first_of("0123456789", static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

int PlaceInRow(const Transform& cell) {
    const std::vector<Transform*>& row = cell.Parent()->Children();
    return static_cast<int>(std::ranges::find(row, &cell) - row.begin());
}

RecyclingView& CarriedList() {
    return *Testing::FindWidget("Carried/List/View").GetComponent<RecyclingView>();
}

Rect ViewOf(const RecyclingView& list) {
    return list.Viewport().ScreenRect();
}

bool IsInView(const RecyclingView& list, const RectTransform& row) {
    const Rect view = ViewOf(list);
    const Rect place = row.ScreenRect();
    return place.y >= view.y - 1 && place.y + place.height <= view.y + view.height + 1;
}

} // namespace

void Outfitter::Strengthen() {
    BackHome();
    DrawTreasure();
    WearTheBest();
    Trade();
    SetGems();
    LearnTalents();
}

void Outfitter::DrawTreasure() {
    if (!Press("Menu/Gacha")) return;
    for (int draw = 0; draw < MostDraws && Press("Draws/One"); ++draw) {
        // A refusal, for want of tickets or of room in the bag, ends the visit. Crystals would buy a missing ticket,
        // but they are kept for coming back to life in a mission.
        if (Press("Buttons/Confirm")) break;
        if (IsShown("Buttons/Buy")) {
            Press("Window/Close");
            break;
        }
        session.Wait(DrawSeconds);
        if (!Press("Result/Collect")) break;
    }
    session.Screenshot("treasure");
    BackHome();
}

void Outfitter::WearTheBest() {
    if (!Press("Menu/Inventory")) return;
    SellWhatItCannotWear();
    for (const Kind& kind : Kinds) WearTheBest(kind.tab);
    WearArtifacts();
    BackHome();
}

void Outfitter::SellWhatItCannotWear() {
    // Like a player whose bag fills up, it makes room by selling what is meant for another class.
    const std::vector<int> count = NumbersIn(Testing::TextOf("Carried/Count"));
    if (count.size() < 2 || 2 * count[0] <= count[1]) return;
    Press("Kinds/All");
    auto& list = CarriedList();
    std::vector<Place> unwanted;
    ForEachCell(list, [&](RectTransform& cell) {
        if (Show(cell) && IsForAnotherClass()) unwanted.push_back(PlaceOf(cell));
        return false;
    });
    // From the last, so that the places of the others do not move.
    for (const Place& place : std::views::reverse(unwanted)) {
        ActAt(list, place, [&](RectTransform& cell) {
            return Show(cell) && IsForAnotherClass() && Press("Actions/Sell") && Press("Buttons/Sell");
        });
    }
    session.Screenshot("sold");
}

bool Outfitter::IsForAnotherClass() {
    // The equip button is hidden for such an item, and for a bow while both hands hold the weapon.
    return !IsShown("Actions/Equip") && !IsShown("HandsFull");
}

void Outfitter::WearArtifacts() {
    Press("Kinds/Artifacts");
    auto& list = CarriedList();
    for (int slot = 0; slot < ArtifactSlots && HasAnEmptyArtifactSlot(); ++slot) {
        std::optional<float> best;
        const std::optional<Place> choice = BestCell(
            list, [&](RectTransform& cell) { return Show(cell) && CanEquip() ? ShownLevel() : std::nullopt; }, best);
        const bool isWorn = choice && ActAt(list, *choice, [&](RectTransform& cell) {
                                return Show(cell) && CanEquip() && Press("Actions/Equip");
                            });
        if (!isWorn) break;
    }
    session.Screenshot("inventory_artifacts");
}

bool Outfitter::HasAnEmptyArtifactSlot() {
    for (int slot = 1; slot <= ArtifactSlots; ++slot) {
        if (!IsShown(fmt::format("Slots/Artifact{}/Cell/Item", slot))) return true;
    }
    return false;
}

void Outfitter::WearTheBest(std::string_view kind) {
    Press(fmt::format("Kinds/{}", kind));
    std::optional<float> best;
    if (ShowWorn(kind)) best = ShownValue();

    auto& list = CarriedList();
    const std::optional<Place> choice =
        BestCell(list, [&](RectTransform& cell) { return Show(cell) ? WearableValue() : std::nullopt; }, best);
    const bool isWorn = !choice || ActAt(list, *choice, [&](RectTransform& cell) {
        return Show(cell) && WearableValue() && Press("Actions/Equip");
    });
    if (isWorn && best) {
        worn[kind] = *best;
    } else {
        worn.erase(kind);
    }
    session.Screenshot(fmt::format("inventory_{}", kind));
}

void Outfitter::Trade() {
    if (!Press("Menu/Shop")) return;
    int bought = 0;
    while (bought < MostPurchases && BuyTheBestOffer()) ++bought;
    session.Screenshot("trader");
    BackHome();
    if (bought > 0) WearTheBest();
}

bool Outfitter::BuyTheBestOffer() {
    auto& stock = *Testing::FindWidget("Stock/View").GetComponent<RecyclingView>();
    const float souls = NumberIn(Testing::TextOf("Window/Wallet/Souls/Amount")).value_or(0);
    std::optional<Offer> best;
    ForEachCell(stock, [&](RectTransform& cell) {
        const std::optional<Offer> offer = OfferOf(cell, souls);
        if (offer && offer->gain > 1 && (!best || offer->gain > best->gain)) best = offer;
        return false;
    });
    if (!best) return false;
    const bool isBought =
        ActAt(stock, best->place, [&](RectTransform& cell) { return Press(cell) && Press("Detail/Buy"); });
    if (isBought) worn[best->kind] = best->value;
    return isBought;
}

std::optional<Outfitter::Offer> Outfitter::OfferOf(const RectTransform& cell, float souls) {
    // An artifact shows no main number.
    if (!Press(cell) || !Testing::CanTouch("Detail/Buy") || !IsShown("Main/Value")) return {};
    const std::optional<float> value = NumberIn(Testing::TextOf("Main/Value"));
    const std::optional<float> price = NumberIn(Testing::TextOf("Detail/Buy/Price"));
    const std::string shownKind = Testing::TextOf("Kinds/Slot");
    const auto kind =
        std::ranges::find_if(Kinds, [&](const Kind& each) { return Localization::Translate(each.term) == shownKind; });
    if (!value || !price || *price > souls || kind == Kinds.end()) return {};
    const auto wornValue = worn.find(kind->tab);
    // An empty slot is beaten by anything.
    const float gain = wornValue == worn.end() ? EmptySlotGain : *value / std::max(wornValue->second, 1.0f);
    return Offer{PlaceOf(cell), kind->tab, *value, gain};
}

bool Outfitter::Show(const RectTransform& item) {
    // A tap on the item that is shown already closes the panel.
    return Press(item) && (IsShown("Shown/Heading") || Press(item)) && IsShown("Shown/Heading");
}

bool Outfitter::ShowWorn(std::string_view kind) {
    // An empty slot would leave the panel as it was.
    const std::string worn = fmt::format("Slots/{}/Cell", kind);
    return IsShown(worn + "/Item") && Show(Testing::FindWidget(worn));
}

Outfitter::Place Outfitter::PlaceOf(const RectTransform& cell) {
    return {cell.GetSceneObject().GetComponentInParent<RecycledCell>()->Index(), PlaceInRow(cell.GetTransform())};
}

bool Outfitter::CanEquip() {
    return Testing::CanTouch("Actions/Equip") && Testing::TextOf("Actions/Equip") == Localization::Translate("Equip");
}

std::optional<float> Outfitter::WearableValue() {
    if (!CanEquip() || IsShown("Summary/Stat/Down")) return {};
    return ShownValue();
}

std::optional<float> Outfitter::ShownLevel() {
    constexpr std::string_view Level = "Shown/Heading/Level";
    return IsShown(Level) ? NumberIn(Testing::TextOf(Level)) : std::nullopt;
}

std::optional<float> Outfitter::ShownValue() {
    constexpr std::string_view Value = "Summary/Stat/StatValue";
    return IsShown(Value) ? NumberIn(Testing::TextOf(Value)) : std::nullopt;
}

bool Outfitter::ForEachCell(RecyclingView& list, const CellVisit& visit) {
    // A list of one kind holds its items first, and the empty cells of the bag after them.
    for (int row = 0, scrolls = 0; row < list.ItemCount() && scrolls < MostScrolls;) {
        const RecycledCell* shown = list.CellAt(row);
        if (!shown || !IsInView(list, RectTransform::Of(*shown))) {
            ScrollBy(list, DistanceToView(list, row));
            ++scrolls;
            continue;
        }
        for (Transform* cell : std::vector(shown->GetTransform().Children())) {
            const Transform* item = cell->Find("Item");
            if (!cell->GetSceneObject().ActiveInHierarchy()) continue;
            if (!item || !item->GetSceneObject().ActiveInHierarchy()) return false;
            if (visit(RectTransform::Of(*cell))) return true;
        }
        ++row;
    }
    return false;
}

std::optional<Outfitter::Place> Outfitter::BestCell(RecyclingView& list, const CellValue& valueOf,
                                                    std::optional<float>& best) {
    std::optional<Place> choice;
    ForEachCell(list, [&](RectTransform& cell) {
        const std::optional<float> value = valueOf(cell);
        if (value && (!best || *value > *best)) {
            best = value;
            choice = PlaceOf(cell);
        }
        return false;
    });
    return choice;
}

bool Outfitter::ActAt(RecyclingView& list, Place place, const CellVisit& act) {
    return ForEachCell(list, [&](RectTransform& cell) { return PlaceOf(cell) == place && act(cell); });
}

float Outfitter::DistanceToView(const RecyclingView& list, int row) {
    const Rect view = ViewOf(list);
    if (const RecycledCell* shown = list.CellAt(row))
        return view.Center().y - RectTransform::Of(*shown).ScreenRect().Center().y;
    // Out of view altogether: towards it by half a view.
    for (int other = 0; other < list.ItemCount(); ++other) {
        if (list.CellAt(other)) return other > row ? -view.height / 2 : view.height / 2;
    }
    return 0;
}

void Outfitter::ScrollBy(RecyclingView& list, float pixels) {
    constexpr float StillSeconds = 0.2f;
    const Vec2 from = ViewOf(list).Center() - Vec2(0, pixels / 2);
    session.Drag(from, from + Vec2(0, pixels), ScrollFrames, StillSeconds);
    session.Wait(AnimationSeconds);
}

void Outfitter::SetGems() {
    if (!Press("Menu/Inventory")) return;
    for (const Kind& kind : Kinds) {
        if (!ShowWorn(kind.tab)) continue;
        // The sockets open the gem screen at the item shown.
        if (!IsShown("Sockets/Socket1") || !Press("Shown/Sockets")) continue;
        for (int socket = 0; socket < MostSockets; ++socket) {
            if (!PickAGem() || !Press("Set")) break;
        }
        session.Screenshot("gems");
        Press("Window/Back");
    }
    BackHome();
}

bool Outfitter::PickAGem() {
    auto& bag = *Testing::FindWidget("GemBag/List/View").GetComponent<RecyclingView>();
    const RecycledCell* row = bag.CellAt(0);
    const Transform* gem = row ? row->GetTransform().Find("Gem1") : nullptr;
    return gem && gem->GetSceneObject().ActiveInHierarchy() && Press(RectTransform::Of(*gem));
}

void Outfitter::LearnTalents() {
    if (!IsShown("Talents/Badge") || !Press("Menu/Talents")) return;
    const Transform& tiers = Testing::FindWidget("Tiers/View/Content").GetTransform();
    for (const Transform* tier : std::vector(tiers.Children())) {
        if (!tier->GetSceneObject().ActiveInHierarchy()) continue;
        for (int slot = 1; slot <= 3; ++slot) {
            const Transform* talent = tier->Find(fmt::format("Talent{}", slot));
            if (talent && Press(RectTransform::Of(*talent)) && Press("Detail/Learn")) break;
        }
    }
    session.Screenshot("talents");
    BackHome();
}

bool Outfitter::Press(std::string_view path) {
    session.AnswerSaveNotice(); // a purchase's save may fail and say so over the screen
    if (!session.TryTap(path)) return false;
    session.Wait(AnimationSeconds);
    return true;
}

bool Outfitter::Press(const RectTransform& widget) {
    session.AnswerSaveNotice();
    if (!session.TryTap(widget)) return false;
    session.Wait(AnimationSeconds);
    return true;
}

void Outfitter::BackHome() {
    for (int tries = 0; tries < 5 && !Testing::CanTouch("Menu/Inventory"); ++tries) {
        if (!Press("Window/Back")) Press("Buttons/Ok");
    }
}

} // namespace Autoplay
