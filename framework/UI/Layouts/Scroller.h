#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/Core/BaseMono.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Velmora::inline UI {

class ScrollerItemView;

/// What a `Scroller` shows: the owner of a list, an object, implements it.
class IScrollerDataProvider {
public:
    virtual int GetItemCount() = 0;
    /// In interface units; more than 0.
    virtual int GetItemHeight(int index) = 0;
    /// Fills the view with the row of its `ItemIndex`.
    virtual void FillItem(ScrollerItemView& view) = 0;
    virtual ScrollerItemView* GetRowByIndex(int index) = 0;

protected:
    ~IScrollerDataProvider() = default;
};

/// Where one row lies in the content.
struct ScrollerItemRectData {
    float Height = 0;
    float Position = 0; ///< Its top edge below the content's top, so never above 0.
};

/// The view of one row. A scroller adds one to a row template that has none.
class ScrollerItemView : public BaseMono {
public:
    int ItemIndex = -1; ///< The row it shows; -1 for none.

    RectTransform& Rect();

private:
    DESCRIBED(ScrollerItemView);

    Ref<RectTransform> rect;
};

/// A long vertical list of rows of many heights that keeps only as many views as fit in its viewport, plus two, and
/// moves and refills them as the list scrolls. View k of the window shows row k modulo the number of views.
class Scroller : public BaseMono {
public:
    Scroller() { tick = true; }

    void Initialize() override;
    void Init();

    /// Shows the provider's rows; keeping the content's position moves the window only as far as the rows require.
    void FillData(IScrollerDataProvider* provider, bool keepContentPosition);
    void Clear();

    /// Eases the list to that row in 0.2 s of real time; `onCompleted` runs at the end, or at once without rows.
    void ScrollTo(int index, std::function<void()> onCompleted = {});
    void ScrollToLast(std::function<void()> onCompleted = {});

    ScrollerItemView* GetRowByIndex(int index) const;

    void Tick() override;
    void DoDisable() override;

    float TotalHeight() const { return _totalHeight; }
    int ViewCount() const { return static_cast<int>(_views.size()); }
    const ScrollerItemRectData& Row(int index) const { return _items.at(index); }
    int TopItemIndex() const { return _previousTopItemIndex; }

private:
    DESCRIBED(Scroller);

    int RowCount() const { return static_cast<int>(_items.size()); }
    bool IsRow(int index) const { return index >= 0 && index < RowCount(); }
    RectTransform& Content() const;
    RectTransform& Viewport() const;

    void CalcSizesPositions(int count);
    void InitContentSizeAndPos(bool keepContentPosition);
    void CreateViews(bool keepContentPosition);
    int FirstRowKept(int viewCount);
    void UpdateVertical();
    void ShowRow(ScrollerItemView& view, int row);

    Ref<ScrollView> scroll;
    Ref<SceneObject> itemTemplate;
    float topPadding = 0;
    float bottomPadding = 0;
    float itemSpacing = 0;

    Ref<IScrollerDataProvider> _dataProvider;
    std::map<int, ScrollerItemRectData> _items;
    std::vector<Ref<ScrollerItemView>> _views;
    float _totalHeight = 0;
    float _minItemHeight = 0;
    int _previousTopItemIndex = 0;
    bool _initialized = false;
};

} // namespace Velmora::inline UI
