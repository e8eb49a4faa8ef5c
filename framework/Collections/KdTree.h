#pragma once

#include <functional>
#include <vector>

#include "engine/Math/Vectors.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Collections {

/// Only an `Object` may implement it.
class IPosition {
public:
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(const Vec3& position) = 0;

protected:
    ~IPosition() = default;
};

/// The part of a `KdTreeCollection` that does not depend on its items. They are sorted when they are added and when
/// the tree is rebuilt, so a search can miss one that has moved since.
class KdTree : public BaseSO {
public:
    int Count() const { return static_cast<int>(nodes.size()); }
    bool IsReadOnly() const { return false; }

    /// Counts in the order of adding. Throws `std::out_of_range`.
    void RemoveAt(int index);
    void Clear() { nodes.clear(); }

    void UpdatePositions();

    /// Rebuilds at most `rate` times a second.
    void UpdatePositions(float rate);

    /// Running averages over the searches: of the nodes visited, and of the depth of the one found.
    float AverageSearchLength() const { return averageSearchLength; }
    float AverageSearchDeep() const { return averageSearchDeep; }

    void OnAssetLoaded() override;

protected:
    KdTree() = default;

    IPosition& ItemAt(int index) const { return *nodes.at(index).component; }
    void Insert(Ref<IPosition> item);
    void RemoveWhere(const std::function<bool(IPosition&)>& match);

    /// Null when the tree is empty, or no distance is a number.
    IPosition* Closest(const Vec3& position);

    /// The indices that the last search visited, in order.
    const std::vector<int>& Visited() const { return open; }

private:
    DESCRIBED(KdTree);

    static constexpr int NoNode = -1;

    struct KdNode {
        Ref<IPosition> component;
        int level = 0;
        int left = NoNode;
        int right = NoNode;
    };

    void Link(int index);
    float SqrDistance(const Vec3& a, const Vec3& b) const;
    float GetSplitValue(int level, const Vec3& position) const;

    bool just2D = false;
    bool clearOnPlay = false;

    std::vector<KdNode> nodes; ///< In the order of adding; the first is the root.
    std::vector<int> open;
    float lastUpdate = -1;
    float averageSearchLength = 0;
    float averageSearchDeep = 0;
};

} // namespace Velmora::inline Collections
