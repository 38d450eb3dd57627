/*
 * Keeps a list of running spreads and advances them together once per fixed step. RunSpread checks
 * its inputs and queues a context; FixedUpdate then counts down the spread's time, moves its
 * flying items, spawns at most one new item and releases the spread once it is complete. Stopping
 * only changes the state and ends items, so a context leaves the list in FixedUpdate alone. Items
 * pass from SpawnItem through MoveItems to EndPath, with caller hooks at each end of the path.
 * Finished contexts and item lists go to static pools for reuse by later spreads.
 */
#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "toolkit/spread/SpreadData.h"
#include "toolkit/spread/SpreadItem.h"
#include "toolkit/spread/SpreadSettings.h"

namespace Quarn::ItemsSpread {

// Flies streams of reward items from a spawn point to a target along curves, in the fixed step.
// A concrete spread fixes the currency enumeration and the item-set asset.
template <class TEnumCurrency, class TSpreadItemsSO>
class ItemsSpreadBase : public engine::Behaviour {
public:
    using Settings = Data::SpreadSettings<TSpreadItemsSO>;
    using SettingsPtr = std::shared_ptr<Settings>;
    using PreCreateHook = std::function<Data::ItemPreCreateData(Data::ItemPreCreateData)>;
    using PathStartHook = std::function<Data::ItemOnPathStartData(Data::ItemOnPathStartData)>;
    using PathEndHook = std::function<Data::ItemOnPathEndData(Data::ItemOnPathEndData)>;

    // State of one spread from RunSpread to Release. The list holds it by unique_ptr, so a
    // reference to it stays valid when a hook starts another spread and the vector reallocates.
    struct SpreadContext {
        std::uint64_t spreadID = 0;
        Data::SpreadState spreadState = Data::SpreadState::Running;
        std::any itemContext;
        float spreadEndTimeLeft = 0;
        float nextSpawnTimeLeft = 0;
        TEnumCurrency currencyType{};
        engine::Ptr<TSpreadItemsSO> itemsTemplatesSO;
        Data::OverrideSettings overrideSettings;
        SettingsPtr settings;
        std::unique_ptr<std::vector<engine::Ptr<SpreadItem>>> itemsList;
        engine::Ptr<engine::Transform> endTransform;
        PreCreateHook OnPreCreate;
        PathStartHook OnPathStart;
        PathEndHook OnPathEnd;

        // Assigning a fresh value drops the hooks, the caller's context and the pointers in one
        // go. It would also destroy itemsList, so Release moves that out first.
        void Reset() { *this = SpreadContext{}; }
    };

    // The default settings exist from construction, so Fields has an object to fill and RunSpread
    // works without settings of its own.
    ItemsSpreadBase() : defaultSpreadSetting(std::make_shared<Settings>()) {}

    // The spread's id; 0 when refused.
    virtual std::uint64_t RunSpread(engine::Ptr<engine::Transform> endPoint, TEnumCurrency currencyType,
                                    SettingsPtr spreadSettings = nullptr,
                                    Data::OverrideSettings overrideSettings = {}, std::any itemContext = {},
                                    PreCreateHook OnPreCreate = {}, PathStartHook OnPathStart = {},
                                    PathEndHook OnPathEnd = {}) {
        if (!endPoint) {
            engine::Debug::Log("ItemsSpreadBase - Can't start spread because endPoint Transform is null.");
            return 0;
        }
        // Settings are shared, not copied: a change made to them during a spread shows in its next
        // step, also for items already in flight.
        SettingsPtr settings = spreadSettings ? std::move(spreadSettings) : defaultSpreadSetting;
        if (!settings) {
            engine::Debug::Log(
                "ItemsSpreadBase - Can't start spread because spread setting is null. You should check the "
                "default "
                "settings in the inspector or your reference to SpreadSetting in the input arguments "
                "RunSpread "
                "method.");
            return 0;
        }
        // With useCustomItemsList set, an empty spreadItemsSO refuses the spread; it does not fall
        // back to the default set.
        engine::Ptr<TSpreadItemsSO> itemSet =
            settings->useCustomItemsList ? settings->spreadItemsSO : defaultSpreadItemsSO;
        if (!itemSet) {
            engine::Debug::Log(
                "ItemsSpreadBase - Can't start spread because defaut or overridden SpreadItemsSO is null. "
                "You should "
                "check insprector.");
            return 0;
        }
        // GetItemTemplate looks in a map that Init fills, so this has to come before the first
        // spawn. Repeated calls return at once.
        itemSet->Init();

        std::unique_ptr<SpreadContext> ctx = TakeContext();
        ctx->overrideSettings = overrideSettings;
        // Incrementing first makes the first id 1 and leaves 0 free to mean refused. The counter
        // belongs to this component, so two components can hand out the same id.
        ctx->spreadID = ++nextSpreadID;
        ctx->spreadState = Data::SpreadState::Running;
        // This time only runs down when the settings have useFixedSpreadDuration; otherwise the
        // spread goes on until it is stopped or its target is gone.
        ctx->spreadEndTimeLeft = overrideSettings.overrideSpreadLifetime ? overrideSettings.spreadLifetime
                                                                         : settings->spreadDuration;
        // Zero makes the first item due in the first step that is not paused, without an initial
        // delay.
        ctx->nextSpawnTimeLeft = 0;
        ctx->itemContext = std::move(itemContext);
        ctx->currencyType = currencyType;
        ctx->itemsTemplatesSO = itemSet;
        ctx->settings = std::move(settings);
        ctx->endTransform = endPoint;
        ctx->itemsList = TakeItemsList();
        ctx->OnPreCreate = std::move(OnPreCreate);
        ctx->OnPathStart = std::move(OnPathStart);
        ctx->OnPathEnd = std::move(OnPathEnd);
        // Copied now because ctx is empty after the move into the list.
        const std::uint64_t id = ctx->spreadID;
        spreadsList.push_back(std::move(ctx));
        return id;
    }

    // False when no running spread has the id.
    virtual bool StopSpread(std::uint64_t id, bool waitForItemsDone) {
        // A spread that is already waiting for its items still matches, so a second call with
        // waitForItemsDone false cuts the wait short. Returning straight after DisableSpread
        // matters: its hooks may start spreads, which can invalidate the loop's iterators.
        for (auto& ctx : spreadsList) {
            if (ctx->spreadID == id) {
                DisableSpread(*ctx, waitForItemsDone);
                return true;
            }
        }
        return false;
    }

    virtual void StopAllSpreads(bool waitForItemsDone) {
        for (auto& ctx : spreadsList)
            DisableSpread(*ctx, waitForItemsDone);
    }

    void FixedUpdate() override {
        const float dt = engine::Time::fixedDeltaTime();
        // Hooks may start or stop spreads, so the count is re-read on every pass.
        for (std::size_t i = 0; i < spreadsList.size(); ++i) {
            SpreadContext& ctx = *spreadsList[i];
            // Pausing freezes timers, flights and spawning, but a spread stopped meanwhile is
            // still released below.
            if (!isPaused) {
                // When the time is up the spread only stops spawning; items in the air finish
                // their flight.
                if (ctx.settings->useFixedSpreadDuration && ctx.spreadState == Data::SpreadState::Running) {
                    ctx.spreadEndTimeLeft -= dt;
                    if (ctx.spreadEndTimeLeft <= 0) DisableSpread(ctx, true);
                }
                if (ctx.spreadState != Data::SpreadState::Complete) {
                    // Items cannot fly to a target that is gone: the spread ends with them.
                    if (!ctx.endTransform)
                        DisableSpread(ctx, false);
                    else {
                        MoveItems(ctx, dt);
                        // The state is tested again because an end hook run by MoveItems may have
                        // stopped the spread. Spawning after moving also means a new item gets its
                        // first advance in the next step.
                        if (ctx.spreadState == Data::SpreadState::Running) SpawnItem(ctx, dt);
                    }
                }
            }
            if (ctx.spreadState == Data::SpreadState::WaitForItemsDone && ctx.itemsList->empty())
                ctx.spreadState = Data::SpreadState::Complete;
            if (ctx.spreadState == Data::SpreadState::Complete) {
                Release(std::move(spreadsList[i]));
                spreadsList.erase(spreadsList.begin() + static_cast<std::ptrdiff_t>(i));
                // The next context has slid into this slot. For i = 0 the unsigned index wraps
                // round and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }

    // Stopped spreads stay visible here until the next FixedUpdate releases them.
    const std::vector<std::unique_ptr<SpreadContext>>& spreads() const { return spreadsList; }

    // Where items come from; the default reuses returned items per template.
    void SetItemSource(std::shared_ptr<SpreadItemSource> source) { _itemSource = std::move(source); }

    engine::Ptr<engine::Transform> defaultSpawnTransform;
    engine::Ptr<TSpreadItemsSO> defaultSpreadItemsSO;
    SettingsPtr defaultSpreadSetting;

    template <class V>
    void Fields(V& v) {
        v("defaultSpawnTransform", defaultSpawnTransform);
        v("defaultSpreadItemsSO", defaultSpreadItemsSO);
        if (defaultSpreadSetting) v("defaultSpreadSetting", *defaultSpreadSetting);
    }

protected:
    // An item's end-of-path effect; subclasses may route effects elsewhere.
    virtual void SpawnEffect(const SpreadItem::ParticleContainer& fx, const engine::Vector3& position,
                             float scaleMult) {
        fx.Spawn(position, scaleMult);
    }

    // Not set in this class; it is there for subclasses to hold all their spreads.
    bool isPaused = false;
    std::uint64_t nextSpreadID = 0;
    std::vector<std::unique_ptr<SpreadContext>> spreadsList;

private:
    // A function-local static in a class template: all components with the same two type arguments
    // share one queue. New contexts are made only when it is empty, so it never holds more than
    // the peak number of spreads alive at once.
    static std::deque<std::unique_ptr<SpreadContext>>& ContextsList() {
        static std::deque<std::unique_ptr<SpreadContext>> queue;
        return queue;
    }
    static std::deque<std::unique_ptr<std::vector<engine::Ptr<SpreadItem>>>>& ItemsListsPool() {
        static std::deque<std::unique_ptr<std::vector<engine::Ptr<SpreadItem>>>> queue;
        return queue;
    }

    std::unique_ptr<SpreadContext> TakeContext() {
        auto& queue = ContextsList();
        if (queue.empty()) return std::make_unique<SpreadContext>();
        auto ctx = std::move(queue.front());
        queue.pop_front();
        return ctx;
    }
    std::unique_ptr<std::vector<engine::Ptr<SpreadItem>>> TakeItemsList() {
        auto& queue = ItemsListsPool();
        if (queue.empty()) return std::make_unique<std::vector<engine::Ptr<SpreadItem>>>();
        auto list = std::move(queue.front());
        queue.pop_front();
        return list;
    }

    // The list is normally empty by now. An item pushed after its own pre-create hook stopped the
    // spread is still in it, and goes back to the source here without an end hook.
    void Release(std::unique_ptr<SpreadContext> ctx) {
        for (const auto& item : *ctx->itemsList)
            ReturnItem(item);
        // clear() keeps the vector's capacity, so a reused list seldom has to allocate.
        ctx->itemsList->clear();
        ItemsListsPool().push_back(std::move(ctx->itemsList));
        // The hooks and the caller's context must not outlive the spread.
        ctx->Reset();
        ContextsList().push_back(std::move(ctx));
    }

    // Waiting moves only a Running spread on, so it cannot revive a Complete one. Without waiting,
    // each item in flight ends at once: its end hook runs, but no end effect is made.
    void DisableSpread(SpreadContext& ctx, bool waitForItemsDone) {
        if (waitForItemsDone) {
            if (ctx.spreadState == Data::SpreadState::Running)
                ctx.spreadState = Data::SpreadState::WaitForItemsDone;
            return;
        }
        ctx.spreadState = Data::SpreadState::Complete;
        auto& items = *ctx.itemsList;
        while (!items.empty()) {
            const engine::Ptr<SpreadItem> item = items.front();
            // The item leaves the list before its hook runs, so a hook that stops the same spread
            // again cannot end it twice.
            items.erase(items.begin());
            EndPath(ctx, item, false);
        }
    }

    float FlyDuration(const SpreadContext& ctx) const {
        return ctx.overrideSettings.overrideItemFlyDuration ? ctx.overrideSettings.itemFlyDuration
                                                            : ctx.settings->itemFlyDuration;
    }

    // Advances each flight by its share of the fly duration. The finish test comes before the
    // advance, so an item that reaches t = 1 is first placed at the end of its path and ends one
    // step later. With a duration of 1 and steps of 0.25 it is moved four times and ended in the
    // fifth step.
    void MoveItems(SpreadContext& ctx, float dt) {
        const float d = FlyDuration(ctx);
        auto& items = *ctx.itemsList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::Ptr<SpreadItem> item = items[i];
            if (!item || item->t >= 1 || item->forceDoneInNextUpdate) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
                EndPath(ctx, item, true);
                continue;
            }
            item->t += dt / d;
            Place(ctx, *item);
        }
    }

    // Computes the pose from t instead of adding to the last position, so the item follows a
    // moving target. From (0,0,0) to (10,0,0) with t = 0.25 and no speed curve, x is 2.5.
    void Place(const SpreadContext& ctx, SpreadItem& item) const {
        const Settings& s = *ctx.settings;
        const float a = s.speedCurve.length() > 0 ? s.speedCurve.Evaluate(item.t) : item.t;
        // Only the travel between the two points is clamped. A speed curve that reaches 1.2 holds
        // the item at the target while the offset and scale curves are still sampled at 1.2.
        const float b = engine::Mathf::Clamp01(a);
        // A hook may have removed the target since this step's check; the item then stays around
        // its start point.
        const engine::Vector3 target = ctx.endTransform ? ctx.endTransform->position() : item.startPoint;
        engine::Vector3 pos = item.startPoint + b * (target - item.startPoint);
        // Offsets are added on top of the straight path, so a curve that does not end at 0 leaves
        // the item beside the target by that amount.
        if (s.useYOffsetOverTime) pos.y += s.yOffsetOverTime.Evaluate(a);
        if (s.useDirSpread) pos += item.startDir * s.DirSpreadPowerOverTime.Evaluate(a);
        engine::Transform& tr = item.transform();
        tr.SetPosition(pos);
        if (s.useScaleOverTime) tr.SetLocalScale(engine::Vec3::one * s.scaleOverTime.Evaluate(a));
        // Unlike position and scale, the turn accumulates: the amount is per call, not per second.
        if (s.useRotateOverTime)
            tr.Rotate(item.rotateDir * (item.rotateSpeed * s.rotationPowerOverTime.Evaluate(a)));
    }

    // Hook data decides what is made: OnPreCreate may swap the template, set the currency and
    // amount, or cancel, before an item is taken from the source.
    void SpawnItem(SpreadContext& ctx, float dt) {
        ctx.nextSpawnTimeLeft -= dt;
        if (ctx.nextSpawnTimeLeft > 0) return;
        const Data::OverrideSettings& o = ctx.overrideSettings;
        const Settings& s = *ctx.settings;
        const engine::Ptr<engine::Transform> spawnPoint =
            o.overrideSpawnPoint ? o.spawnPoint : defaultSpawnTransform;
        // Adding to the remainder instead of overwriting it keeps the average rate. With a step of
        // 0.02 and a delay of 0.05, the first spawn leaves 0.03, and the next comes three steps
        // later at -0.01, leaving 0.04. It is done before the checks, so a failing spawn waits a
        // full delay before trying again.
        ctx.nextSpawnTimeLeft += o.overrideSpawnDelay ? engine::Random::Range(o.spawnDelay.x, o.spawnDelay.y)
                                                      : s.GetNextSpawnTime();
        if (!spawnPoint) {
            engine::Debug::Log("ItemsSpreadBase - spawnTransform is null");
            return;
        }
        if (!ctx.itemsTemplatesSO) {
            engine::Debug::Log("ItemsSpreadBase - itemsPrefabsSO is null");
            return;
        }
        Data::ItemPreCreateData pre;
        pre.template_ = ctx.itemsTemplatesSO->GetItemTemplate(ctx.currencyType);
        pre.spreadID = ctx.spreadID;
        pre.currencyType = static_cast<int>(ctx.currencyType);
        pre.currencyAmount = 0;
        pre.context = ctx.itemContext;
        if (ctx.OnPreCreate) pre = ctx.OnPreCreate(std::move(pre));
        // Tested after the hook, so the hook can supply a template for a currency that has none in
        // the set.
        if (!pre.template_) {
            engine::Debug::Log("ItemsSpreadBase - prefab of type {0} is null",
                               static_cast<int>(ctx.currencyType));
            return;
        }
        if (pre.cancelSpawn) return;

        if (!_itemSource) _itemSource = std::make_shared<SpreadItemSource>();
        const engine::Ptr<SpreadItem> item = _itemSource->Take(pre.template_);
        if (!item) return;

        const float h = engine::Random::Range(s.horizontalSpreadRange.x, s.horizontalSpreadRange.y);
        const float v = engine::Random::Range(s.verticalSpreadRange.x, s.verticalSpreadRange.y);
        // Turns the spawn point's forward about the world's up axis first, then tilts it about the
        // spawn point's own right axis. The result only shows when useDirSpread is set.
        const engine::Quaternion turn = engine::Euler(engine::Vec3::up * h);
        const engine::Quaternion tilt = engine::Euler(spawnPoint->right() * v);
        item->spreadID = ctx.spreadID;
        item->startPoint = spawnPoint->position();
        item->endTransform = ctx.endTransform;
        item->startDir = tilt * (turn * spawnPoint->forward());
        item->rotateSpeed = engine::Random::Range(s.rotateSpeedRange.x, s.rotateSpeedRange.y);
        item->context = pre.context;
        item->currencyType = pre.currencyType;
        item->currencyAmount = pre.currencyAmount;
        if (!s.useRotateOverTime) item->RestoreScale();

        ctx.itemsList->push_back(item);
        // Must come before the start effect, which takes its position from the item's transform.
        Place(ctx, *item);

        Data::ItemOnPathStartData start{item, s.onStartSpawnFX, s.onStartFXScaleMult};
        if (ctx.OnPathStart) start = ctx.OnPathStart(start);
        if (start.isSpawnParticle && start.item)
            SpawnEffect(start.item->startPathFX, start.item->transform().position(), start.particleScaleMult);
    }

    // The hook may change the effect's item, switch and scale, but the original item is what goes
    // back to the source. It goes back last, since the effect reads its transform and container.
    void EndPath(const SpreadContext& ctx, const engine::Ptr<SpreadItem>& item, bool allowEndEffect) {
        if (!item) return;
        const Settings& s = *ctx.settings;
        Data::ItemOnPathEndData end{item, s.onEndSpawnFX, s.onEndFXScaleMult};
        if (ctx.OnPathEnd) end = ctx.OnPathEnd(end);
        if (end.isSpawnParticle && allowEndEffect && end.item)
            SpawnEffect(end.item->endPathFX, end.item->transform().position(), end.particleScaleMult);
        ReturnItem(item);
    }

    void ReturnItem(const engine::Ptr<SpreadItem>& item) {
        if (!item) return;
        if (!_itemSource) _itemSource = std::make_shared<SpreadItemSource>();
        _itemSource->Return(item);
    }

    std::shared_ptr<SpreadItemSource> _itemSource;
};

}  // namespace Quarn::ItemsSpread
