/*
 * Runs each request as a routine that spawns pooled coins and hands them through Launch, Home and
 * Land, each step started by the end of the tween before. The routine and its coins share one
 * counter, which Land raises and the routine waits on before it reports completion. Coins of all
 * requests are listed together in flyCoins, so that DoDisable can stop and return them at once.
 */
#include "framework/UI/Rewards/FlyCoinTarget.h"

#include <algorithm>
#include <memory>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline UI {

ENGINE_TYPE(FlyCoinTarget, BaseMono) {
    FIELD(rect).Required();
    FIELD(coinTemplate).Required();
    METHOD(FlyCoin);
}

namespace {

constexpr int FewestCoins = 5;
constexpr int MostCoins = 9;
constexpr float BurstRadius = 200;
constexpr float BurstSeconds = 0.3f;
constexpr float ShortestWait = 0.3f;
constexpr float LongestWait = 0.7f;
constexpr float ShortestFlight = 0.5f;
constexpr float LongestFlight = 1.0f;

} // namespace

void FlyCoinTarget::FlyCoin(Ref<FlyCoinData> data) {
    StartRoutine(IEFlyCoin(std::move(data)));
}

void FlyCoinTarget::DoDisable() {
    BaseMono::DoDisable();
    // Both kinds of tween have this component as their target, so one call ends them all. It comes
    // first, or they would go on moving coins that are back in the pool.
    Tweens::Kill(this);
    for (const Ref<SceneObject>& coin : std::exchange(flyCoins, {})) {
        if (coin) GetPools().Despawn(coin);
    }
}

Routine FlyCoinTarget::IEFlyCoin(Ref<FlyCoinData> data) {
    co_await WaitEndOfFrame();
    Transform& container = Container();
    const Vec3 local = container.InverseTransformPoint(Vec3(data->position, 0));
    const Vec3 start{local.x, local.y, 0};
    // The upper end is left out of the range, hence the + 1: 5 to 9 coins.
    const int count = dice.Range(FewestCoins, MostCoins + 1);
    // Shared ownership, since the tween callbacks and this routine each need the counter for as
    // long as they last.
    const auto landed = std::make_shared<int>(0);
    for (int index = 0; index < count; ++index) {
        SceneObject& coin = GetPools().Spawn(*coinTemplate, &container);
        flyCoins.emplace_back(&coin);
        coin.GetTransform().SetLocalScale(Vec3(1));
        coin.GetTransform().SetLocalPosition(start);
        Launch(coin, start, landed);
    }
    co_await WaitUntil([landed, count] { return *landed >= count; });
    if (data->onCompleted) data->onCompleted();
}

void FlyCoinTarget::Launch(SceneObject& coin, Vec3 start, const std::shared_ptr<int>& landed) {
    const Vec2 burst = dice.InsideUnitCircle() * BurstRadius;
    // Each coin rolls its own times, so they land apart: from 0.3 + 0.3 + 0.5 = 1.1 seconds after
    // the launch to 0.3 + 0.7 + 1.0 = 2.0.
    const float wait = dice.Range(ShortestWait, LongestWait);
    const float flight = dice.Range(ShortestFlight, LongestFlight);
    Tweens::LocalMove(coin.GetTransform(), start + Vec3(burst, 0), BurstSeconds)
        .SetEase(Ease::OutQuad)
        .SetTarget(this)
        .OnComplete([this, coin = Ref<SceneObject>(&coin), wait, flight, landed] {
            if (coin) Home(*coin, wait, flight, landed);
        });
}

void FlyCoinTarget::Home(SceneObject& coin, float wait, float flight, const std::shared_ptr<int>& landed) {
    const Vec3 from = coin.GetTransform().LocalPosition();
    const Ref<SceneObject> held(&coin);
    Tweens::Value<float>(this, 0, 1, flight,
                         [this, held, from](float share) {
                             if (!held) return;
                             Transform& moved = held->GetTransform();
                             // The target is read anew at each step, so a share of 1 ends on the
                             // display wherever it is by then. Halfway in time InQuad gives 0.25:
                             // from x 100 towards 500 the coin is at 200.
                             moved.SetLocalPosition(from + share * (TargetCentre(*moved.Parent()) - from));
                         })
        .SetEase(Ease::InQuad)
        .SetDelay(wait)
        .OnComplete([this, held, landed] {
            if (held) Land(*held, landed);
        });
}

void FlyCoinTarget::Land(SceneObject& coin, const std::shared_ptr<int>& landed) {
    // Off the list before it returns to the pool, so DoDisable cannot despawn it a second time.
    std::erase(flyCoins, Ref<SceneObject>(&coin));
    GetPools().Despawn(Ref<SceneObject>(&coin));
    ++*landed;
}

Vec3 FlyCoinTarget::TargetCentre(const Transform& container) const {
    const auto corners = rect->WorldCorners();
    const Vec3 local = container.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    return {local.x, local.y, 0};
}

Transform& FlyCoinTarget::Container() const {
    Transform* container = rect->Parent();
    // Climbs to the root and overwrites the result at each canvas, so the outermost wins; without
    // one, the parent of rect stays.
    for (Transform* above = rect.Get(); above; above = above->Parent()) {
        if (above->GetSceneObject().GetComponent<Canvas>()) container = above;
    }
    return *container;
}

} // namespace Velmora::inline UI
