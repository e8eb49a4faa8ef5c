#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "tools/autoplay/Session.h"

namespace Engine {
class RecyclingView;
}

namespace Autoplay {

/// Makes the hero stronger between missions, through the screens of the home base and by what they show: it draws
/// from its class's treasure, wears the best gear that it carries, buys from the trader what beats it, sets its gems,
/// and learns the talents that its levels have opened.
class Outfitter {
public:
    explicit Outfitter(Session& sitting) : session(sitting) {}

    /// From the home screen, and back to it.
    void Strengthen();

private:
    /// Where a cell of a list is: its row, and its place in the row.
    using Place = std::pair<int, int>;
    /// Stops a walk through a list when it returns true.
    using CellVisit = std::function<bool(Engine::RectTransform&)>;
    /// What a cell is worth; none for one that does not count.
    using CellValue = std::function<std::optional<float>(Engine::RectTransform&)>;

    /// Spends its tickets on the treasure of the hero's class.
    void DrawTreasure();
    void WearTheBest();
    void WearTheBest(std::string_view kind);
    void SellWhatItCannotWear();
    /// Fills the empty artifact slots with the artifacts of the highest level that the hero can use.
    void WearArtifacts();
    static bool HasAnEmptyArtifactSlot();
    /// Buys, with its souls, the offers of the trader that beat most what is worn in their slot.
    void Trade();
    /// Buys the trader's offer that strengthens the hero most and that the souls pay for; false when there is none.
    bool BuyTheBestOffer();
    struct Offer {
        Place place;
        std::string_view kind;
        float value = 0;
        float gain = 0; ///< How many times stronger than what is worn.
    };
    /// Taps an offer of the trader to see it; none when the souls do not pay for it or it has no main number.
    std::optional<Offer> OfferOf(const Engine::RectTransform& cell, float souls);
    /// Fills the empty sockets of the gear worn with the first gems of the bag.
    void SetGems();
    bool PickAGem();
    void LearnTalents();

    /// Taps an item until the detail panel shows it.
    bool Show(const Engine::RectTransform& item);
    /// The same for what is worn in that slot; false for an empty slot.
    bool ShowWorn(std::string_view kind);
    static Place PlaceOf(const Engine::RectTransform& cell);
    /// Whether the item in the detail panel is for this hero, is not worn, and has room to be worn.
    static bool CanEquip();
    static bool IsForAnotherClass();
    static std::optional<float> ShownLevel();
    /// The main number of the item shown in the detail panel, when the hero could wear it with no penalty.
    std::optional<float> WearableValue();
    /// The main number of the item in the detail panel.
    static std::optional<float> ShownValue();
    /// Calls `visit` for every cell of the list with an item in it, scrolling as a finger would; it stops early when
    /// `visit` returns true, with that cell in view.
    bool ForEachCell(Engine::RecyclingView& list, const CellVisit& visit);
    /// The place of the cell worth most, when it is worth more than `best`, which is raised to it.
    std::optional<Place> BestCell(Engine::RecyclingView& list, const CellValue& valueOf, std::optional<float>& best);
    /// Calls `act` on the cell at that place, in view; false when it is gone or `act` fails.
    bool ActAt(Engine::RecyclingView& list, Place place, const CellVisit& act);
    void ScrollBy(Engine::RecyclingView& list, float pixels);
    /// How far a finger should move the list to bring that row to the middle of its view.
    static float DistanceToView(const Engine::RecyclingView& list, int row);

    bool Press(std::string_view path);
    bool Press(const Engine::RectTransform& widget);
    void BackHome();

    Session& session;
    /// The main number of what is worn, by kind of slot, as the bag showed it; none for an empty slot.
    std::map<std::string_view, float> worn;
};

} // namespace Autoplay
