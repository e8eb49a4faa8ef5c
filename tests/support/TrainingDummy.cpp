/*
 * Builds the dummy's state machine from the game's own states plus a bare idle one, and records
 * hits on their way to the normal damage code.
 */
#include "tests/support/TrainingDummy.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"

namespace Testing {

using namespace Quorvane2;

namespace {

// Adds no behaviour to ActorState; it only marks the state as the idle one.
class DummyIdleState : public ActorState, public IIdleState {
public:
    explicit DummyIdleState(Actor& owner) : ActorState(owner) {}
};

Ref<State> DeadStateOf(TrainingDummy& dummy) {
    switch (dummy.death) {
    case TrainingDummy::Death::FallAndExplode: return New<DeadAnimAndExplodeState>(dummy);
    case TrainingDummy::Death::Dissolve: return New<BossDeadAnimState>(dummy);
    default: return New<DeadExplodeState>(dummy);
    }
}

} // namespace

ENGINE_TYPE(TrainingDummy, Actor) {}

void TrainingDummy::InitStateMachine() {
    dealt.clear();
    hits.clear();
    // `death` is read here, so a later change has no effect until the states are built again.
    SetStates({New<AppearState>(*this, false), New<DummyIdleState>(*this), New<GetHitState>(*this),
               New<StaggerState>(*this), New<FreezeState>(*this), DeadStateOf(*this)});
    ToIdleState();
}

HitType TrainingDummy::ApplyFinalDamage(const FinalDamageData& hit) {
    // Recorded before it is applied, so a killing hit is listed too.
    hits.push_back(hit);
    return Actor::ApplyFinalDamage(hit);
}

} // namespace Testing
