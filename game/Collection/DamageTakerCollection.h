#pragma once

#include <vector>

#include "framework/Collections/BaseCollection.h"
#include "game/Combat/IDamageTaker.h"

namespace Quorvane2::inline Collections {

/// The members of a team, or the breakables of a level. Its searches go from the last member to the first, pass over
/// those that cannot be targeted or are in `exclude`, and measure on the ground plane. Each gives null for none.
class DamageTakerCollection : public BaseCollection<Ref<IDamageTaker>> {
public:
    /// Of equals, the earliest in the list. `minSqrRange` gets its squared distance, or the squared range for none.
    IDamageTaker* GetNearest(const Vec3& pos, float range, const DamageTakerSet* exclude = nullptr,
                             float* minSqrRange = nullptr) const;

    /// Of equals, the latest in the list; never one that stands on `pos`.
    IDamageTaker* GetFarthest(const Vec3& pos, float range, const DamageTakerSet* exclude = nullptr) const;

    /// From those strictly within range. A range of 0 or less is no limit.
    IDamageTaker* GetRandom(const Vec3& pos, float range, const DamageTakerSet* exclude = nullptr) const;

    std::vector<IDamageTaker*> GetInRadius(const Vec3& pos, float range) const;

    /// `visit` takes an `IDamageTaker&`, and may not change the list.
    template <class Visit>
    void ForEachTarget(Visit visit, const DamageTakerSet* exclude = nullptr) const {
        for (auto each = list.rbegin(); each != list.rend(); ++each) {
            IDamageTaker* member = each->Get();
            if (member && member->CanBeTarget() && !(exclude && exclude->contains(*each))) visit(*member);
        }
    }
};

} // namespace Quorvane2::inline Collections
