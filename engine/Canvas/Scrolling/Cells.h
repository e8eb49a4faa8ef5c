#pragma once

#include <vector>

#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Behaviour.h"

namespace Engine {

/// The part of a `ListCell` that does not depend on its item.
class RecycledCell : public Behaviour {
public:
    /// Its item's place in the list. It is negative until the cell has one, and is set before the cell is enabled.
    int Index() const { return index; }

    /// Where it is in the view, from 0 at the start to 1 at the end. In a carousel the cell places itself by this.
    virtual void UpdatePosition(float /*position*/) {}

protected:
    using Behaviour::Behaviour;

private:
    friend class CellRecycler;

    int index = -1;
};

/// On the root of a cell's template. It is filled whenever it is given an item, and when the items change.
template <class Item>
class ListCell : public RecycledCell {
public:
    virtual void UpdateContent(const Item& item) = 0;

    ENGINE_GENERIC(ListCell, RecycledCell) {}
};

/// Keeps one cell for each item that is in view, and reuses those that leave it.
class CellRecycler {
public:
    virtual int ItemCount() const = 0;

    /// The cell that shows that item; null when it is out of view.
    RecycledCell* CellAt(int index) const;

protected:
    ~CellRecycler() = default;

    /// What each cell is a copy of.
    virtual SceneObject& CellTemplate() const = 0;

    virtual void Fill(RecycledCell& cell) = 0;
    virtual void Position(RecycledCell& cell) = 0;

    /// Shows and positions the items from `first` to `last` that exist. `refill` also fills those already on show.
    void ShowCells(RectTransform& parent, int first, int last, bool refill);

private:
    RecycledCell& SpareCell(RectTransform& parent);

    std::vector<Ref<RecycledCell>> cells;
};

/// Gives a view its items. See `RecyclingList` and `Carousel`.
template <class Item, class View>
class ViewOfItems : public View {
public:
    const std::vector<Item>& Items() const { return items; }
    int ItemCount() const override { return static_cast<int>(items.size()); }

    /// Refills the cells in view, at once, and stays where it is as far as the new items allow.
    void UpdateData(std::vector<Item> newItems) {
        items = std::move(newItems);
        this->Refresh();
    }

    ENGINE_GENERIC(ViewOfItems, View) {}

private:
    void Fill(RecycledCell& cell) override {
        // A copy, since filling a cell may bring new items.
        dynamic_cast<ListCell<Item>&>(cell).UpdateContent(Item(items.at(cell.Index())));
    }

    std::vector<Item> items;
};

} // namespace Engine
