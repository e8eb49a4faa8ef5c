/*
 * Shows a long list through a few pooled views. FillData measures the rows, sizes the content and
 * then creates the views, in that order, as the later steps read what the measuring stored. From
 * then on Tick compares the content's position with the top row and hands views that leave the
 * window to rows that enter it. CreateViews and UpdateVertical must agree that row r sits in view
 * r modulo the view count. Disabling empties the list, so FillData has to run again afterwards.
 */
#include "framework/UI/Layouts/Scroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Scrolling/ScrollView.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline UI {

ENGINE_TYPE(ScrollerItemView, BaseMono) {
    FIELD(ItemIndex);
}

ENGINE_TYPE(Scroller, BaseMono) {
    FIELD(scroll).Required();
    FIELD(itemTemplate).Required();
    FIELD(topPadding);
    FIELD(bottomPadding);
    FIELD(itemSpacing);
    METHOD(Clear);
}

namespace {

constexpr float ScrollSeconds = 0.2f;

} // namespace

RectTransform& ScrollerItemView::Rect() {
    if (!rect) rect = &RectTransform::Of(*this);
    return *rect;
}

void Scroller::Initialize() {
    BaseMono::Initialize();
    Init();
}

void Scroller::Init() {
    // FillData may come before Initialize; the flag keeps the later call from wiping the rows.
    if (_initialized) return;
    _initialized = true;
    _items.clear();
    _views.clear();
    Clear();
}

void Scroller::FillData(IScrollerDataProvider* provider, bool keepContentPosition) {
    Init();
    const int count = provider ? provider->GetItemCount() : 0;
    if (count <= 0) {
        Clear();
        return;
    }
    _dataProvider = provider;
    CalcSizesPositions(count);
    InitContentSizeAndPos(keepContentPosition);
    CreateViews(keepContentPosition);
}

void Scroller::Clear() {
    _totalHeight = 0;
    _minItemHeight = 0;
    _previousTopItemIndex = 0;
    _items.clear();
    // Each view gets index -1 before it returns to the pool, since FirstRowKept reads any other
    // index as a row still shown.
    for (auto view = _views.rbegin(); view != _views.rend(); ++view) {
        if (!*view) continue;
        (*view)->ItemIndex = -1;
        GetPools().Despawn(Ref<SceneObject>(&(*view)->GetSceneObject()));
    }
    _views.clear();
}

void Scroller::ScrollTo(int index, std::function<void()> onCompleted) {
    if (!_initialized || _items.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // ViewCount is the rows that fit plus 2, so this is about the last row that can be at the top:
    // with 20 rows and 7 views it is 15, and a request for 19 ends there.
    const int last = std::max(0, RowCount() + 2 - ViewCount());
    index = std::min(std::clamp(index, 0, last), RowCount() - 1);
    float y = std::abs(_items.at(index).Position);
    // Row 0 goes to the content's very top, and rows before `last` keep one gap above them: with a
    // top padding of 10, rows of 100 and gaps of 5, row 3 lies at 325 and y becomes 320.
    if (index == 0) {
        y -= topPadding;
    } else if (index == last) {
        y += bottomPadding + itemSpacing;
    } else {
        y -= itemSpacing;
    }
    // Neither the scroll's own movement nor an earlier tween may pull against the new one.
    scroll->StopMovement();
    Tweens::Kill(this);
    Tweens::AnchoredY(Content(), y, ScrollSeconds).SetUnscaled().SetTarget(this).OnComplete([onCompleted] {
        if (onCompleted) onCompleted();
    });
}

void Scroller::ScrollToLast(std::function<void()> onCompleted) {
    ScrollTo(RowCount() - 1, std::move(onCompleted));
}

// A row outside the window has no view and gives null.
ScrollerItemView* Scroller::GetRowByIndex(int index) const {
    for (const Ref<ScrollerItemView>& view : _views) {
        if (view && view->ItemIndex == index) return view.Get();
    }
    return nullptr;
}

void Scroller::Tick() {
    if (_initialized) UpdateVertical();
}

void Scroller::DoDisable() {
    BaseMono::DoDisable();
    Tweens::Kill(this);
    Clear();
}

RectTransform& Scroller::Content() const {
    return scroll->GetContent();
}

RectTransform& Scroller::Viewport() const {
    return scroll->Viewport();
}

void Scroller::CalcSizesPositions(int count) {
    _items.clear();
    if (count == 0) return;
    _minItemHeight = std::numeric_limits<float>::infinity();
    _totalHeight = topPadding;
    for (int row = 0; row < count; ++row) {
        const auto height = static_cast<float>(_dataProvider->GetItemHeight(row));
        // Positions run down from 0: with a top padding of 10, heights of 100 and 50 and gaps of
        // 5, the rows lie at -10 and -115.
        _items[row] = {height, -_totalHeight};
        _minItemHeight = std::min(_minItemHeight, height);
        _totalHeight += height;
        if (row != count - 1) _totalHeight += itemSpacing;
    }
    _totalHeight += bottomPadding;
}

void Scroller::InitContentSizeAndPos(bool keepContentPosition) {
    RectTransform& content = Content();
    content.SetHeight(_totalHeight);
    float y = content.AnchoredPosition().y;
    const float viewBottom = Viewport().AnchoredPosition().y - Viewport().Height();
    if (y + _totalHeight < viewBottom) y -= viewBottom - (y + _totalHeight);
    content.SetAnchoredPosition({content.AnchoredPosition().x, keepContentPosition && y >= 0 ? y : 0.0f});
}

void Scroller::CreateViews(bool keepContentPosition) {
    if (_items.empty()) return;
    // Divides by the smallest height, so that the views suffice even where small rows gather: 500
    // / 100 + 2 = 7.
    const int wanted = RoundToInt(Viewport().Height() / _minItemHeight) + 2;
    while (std::ssize(_views) < wanted) {
        SceneObject& spawned = GetPools().Spawn(*itemTemplate, &Content());
        Transform& transform = spawned.GetTransform();
        transform.SetLocalPosition(Vec3(0));
        transform.SetLocalRotation(Quat(1, 0, 0, 0));
        transform.SetLocalScale(Vec3(1));
        RectTransform& rect = RectTransform::Of(transform);
        // Pivot and anchors at the top make the anchored y equal to the row's Position, while the
        // width follows the content.
        rect.SetPivot({0.5f, 1});
        rect.SetAnchors({{0, 1}, {1, 1}});
        rect.SetOffsets(Vec2(0), Vec2(0));
        ScrollerItemView* view = spawned.GetComponent<ScrollerItemView>();
        if (!view)
            view = &spawned.AddComponent<ScrollerItemView>([](ScrollerItemView& added) { added.ItemIndex = -1; });
        _views.emplace_back(view);
    }
    while (std::ssize(_views) > wanted) {
        _views.back()->ItemIndex = -1;
        GetPools().Despawn(Ref<SceneObject>(&_views.back()->GetSceneObject()));
        _views.pop_back();
    }
    int first = 0;
    if (keepContentPosition) {
        first = FirstRowKept(wanted);
    } else {
        _previousTopItemIndex = 0;
    }
    // A run of `wanted` rows hits each view once: with 7 views from row 10, rows 10 to 13 take
    // views 3 to 6, and rows 14 to 16 take views 0 to 2.
    for (int offset = 0; offset < wanted; ++offset) {
        const int row = first + offset;
        ScrollerItemView& view = *_views[row % wanted];
        if (IsRow(row)) {
            view.GetSceneObject().SetActive(true);
            view.Rect().SetAnchoredPosition({0, view.Rect().AnchoredPosition().y});
            ShowRow(view, row);
        } else {
            view.GetSceneObject().SetActive(false);
            view.ItemIndex = -1;
        }
    }
}

// Finds the window's first row after the data changed, and may lower the top index. The sorting
// and the new indices serve this search alone; CreateViews then gives each view its row afresh.
int Scroller::FirstRowKept(int viewCount) {
    std::stable_sort(_views.begin(), _views.end(), [](const Ref<ScrollerItemView>& a, const Ref<ScrollerItemView>& b) {
        return a->ItemIndex < b->ItemIndex;
    });
    for (const Ref<ScrollerItemView>& view : _views) {
        if (view->ItemIndex == -1) continue;
        // Near the end of a list some views stay above the top row, having no row to move to. With
        // 10 rows, 7 views and top 5 they show 3 to 9; once the list has grown to 20, rows 3 and 4
        // become 10 and 11.
        if (view->ItemIndex >= _previousTopItemIndex || view->ItemIndex + viewCount >= RowCount()) break;
        view->ItemIndex += viewCount;
    }
    // With no view showing a row, the window starts where the top row was.
    int first = _previousTopItemIndex;
    bool found = false;
    for (const Ref<ScrollerItemView>& view : _views) {
        if (view->ItemIndex == -1) continue;
        first = found ? std::min(first, view->ItemIndex) : view->ItemIndex;
        found = true;
    }
    // Pulls back a window that runs past the end: from 3, with 7 views and 8 rows, to 1. With
    // fewer rows than views it drops below 0, hence the max at the end.
    if (first + viewCount - 1 >= RowCount()) {
        const int back = first + viewCount - RowCount();
        first -= back;
        _previousTopItemIndex -= back;
    }
    if (_previousTopItemIndex < 0) _previousTopItemIndex = 0;
    return std::max(first, 0);
}

void Scroller::UpdateVertical() {
    if (_items.empty()) return;
    const float y = Content().AnchoredPosition().y;
    if (y < 0) return;
    const int viewCount = ViewCount();
    // Steps one row at a time, so a long jump passes through the rows between.
    while (IsRow(_previousTopItemIndex)) {
        const int top = _previousTopItemIndex;
        const float topEdge = std::abs(_items.at(top).Position);
        const float bottomEdge = topEdge + _items.at(top).Height;
        // The next row's top edge equals this limit, so the two conditions cannot flip back and
        // forth.
        if (y > bottomEdge + itemSpacing) {
            const int entering = top + viewCount;
            // Rows `top` and `top + viewCount` share a view: with 7 views, view 3 goes from row 3
            // to row 10. Near the end no row enters, yet the top index still advances.
            if (IsRow(entering)) ShowRow(*_views[top % viewCount], entering);
            _previousTopItemIndex = top + 1;
        } else if (y < topEdge) {
            const int entering = top - 1;
            if (entering < 0) return;
            ShowRow(*_views[entering % viewCount], entering);
            _previousTopItemIndex = entering;
        } else {
            return;
        }
    }
}

void Scroller::ShowRow(ScrollerItemView& view, int row) {
    RectTransform& rect = view.Rect();
    const ScrollerItemRectData& data = _items.at(row);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, data.Position});
    rect.SetHeight(data.Height);
    // Must be set before FillItem, which takes the row from it.
    view.ItemIndex = row;
    _dataProvider->FillItem(view);
}

} // namespace Velmora::inline UI
