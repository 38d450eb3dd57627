/*
 * Declares the event data and the listener that animate material floats on groups of renderers. An
 * event names effects by index and, for each, the renderer groups to act on and how. The listener
 * resolves those against its own lists, keeps one record per renderer, and holds the active runs
 * that Update steps. Records live as long as the listener's tables, and groups, lookup map and
 * runs refer to them by plain pointer.
 */
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

struct ModelMatEventContainer : LESContainerBase {
    // The numbers are not curve positions: Set0 has the value 2 but applies the curve at t = 0,
    // and Play01 has the value 0 but plays the whole curve.
    ENGINE_NESTED_ENUM(PlayType, int, Play01 = 0, Set1 = 1, Set0 = 2)

    struct IdToListData {
        // A value n above 0 selects rendererGroups[n - 1].
        int groupId = 0;  // 0: the main list
        PlayType playType = PlayType::Play01;
        template <class V>
        void Fields(V& v) {
            v("groupId", groupId);
            v("playType", playType);
        }
    };
    struct IdToEffectData {
        // Index into the listener's effectsList; one out of range is logged and starts nothing.
        int effectId = 0;
        // A new entry begins with one target, which plays the effect on the main list.
        std::vector<IdToListData> renderersListIds{IdToListData{}};
        // Editor picker of effect names.
        std::function<std::vector<std::string>()> getEffectsFunc;
        // Gives an empty list when no source of names has been set.
        std::vector<std::string> GetEffectsEnumerable() const {
            return getEffectsFunc ? getEffectsFunc() : std::vector<std::string>{};
        }
        template <class V>
        void Fields(V& v) {
            v("effectId", effectId);
            v("renderersListIds", renderersListIds);
        }
    };

    std::vector<IdToEffectData> effectsList;

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("effectsList", effectsList);
    }
};

// Drives one float property of the materials of chosen renderers along a curve on local events
// (flash, fade, dissolve). The newest run on a property of a renderer owns it; older runs give way.
class LES_MaterialProperty : public LESListenerBase<ModelMatEventContainer> {
public:
    using PlayType = ModelMatEventContainer::PlayType;
    // Stays below the largest int so that adding 1 to the last id cannot overflow before the
    // modulo is taken.
    static constexpr int MaxCoroutineIDs = std::numeric_limits<int>::max() - 100;

    struct MaterialPropertyEffect {
        std::string effectName;
        std::string matPropertyName;
        engine::AnimationCurve floatCurve;  // value over seconds
        // Time of the curve's last key in seconds, worked out by Init and so not among the editor
        // fields.
        float Duration = 0;
        int PropertyHashID = 0;

        void Init();
        // The value at normalised time t; a curve without keys gives 0, never a NaN.
        float ValueAt(float t) const;

        template <class V>
        void Fields(V& v) {
            v("effectName", effectName);
            v("matPropertyName", matPropertyName);
            v("floatCurve", floatCurve);
        }
    };
    struct RenderersPack {
        std::string groupName;
        std::vector<engine::Ptr<engine::Renderer>> renderersList;
        template <class V>
        void Fields(V& v) {
            v("groupName", groupName);
            v("renderersList", renderersList);
        }
    };
    // One renderer's own material instances and which run owns each property on it.
    class CustomRenderer {
    public:
        // The materials are fetched once, here; SetFloat goes on writing to that set even if the
        // renderer is given others later.
        explicit CustomRenderer(engine::Renderer& renderer);
        void SetFloat(int propertyId, float value);
        // Replaces any earlier owner without telling it; the older run finds out when it compares
        // ids. The entry stays after a run ends, until another run or a reset changes it.
        void SetCoroutineOwner(int propertyId, int runId) { propertyToCoOwner[propertyId] = runId; }
        int OwnerOf(int propertyId) const {
            auto it = propertyToCoOwner.find(propertyId);
            // A property that no run has claimed reads as -1, the same as one that was reset.
            return it == propertyToCoOwner.end() ? -1 : it->second;
        }
        void UpdateWriteAllowByTag() { _writeAllow = true; }
        void SetAllowWriteTag(bool) {}
        const engine::Ptr<engine::Renderer>& renderer() const { return _renderer; }
        const std::unordered_map<int, int>& Owners() const { return propertyToCoOwner; }

    private:
        engine::Ptr<engine::Renderer> _renderer;
        std::vector<engine::Ptr<engine::Material>> materials;
        std::unordered_map<int, int> propertyToCoOwner;
        bool _writeAllow = true;
    };
    using CRendererList = std::vector<CustomRenderer*>;

    // Only the first call does the work, so effects, names and groups edited afterwards are not
    // picked up.
    void Init();
    // The list is kept by address for the length of the run, so do not pass a temporary.
    void RunEffect(const CRendererList& group, int effectId, bool updateWriteAllow);
    void RunEffect(engine::Renderer& renderer, int effectId, bool updateWriteAllow);
    // Materials keep the last value written and the owner entries remain; ResetCustomRenderers is
    // what sets the values to 0.
    void StopAllEffects() { activeEffects.clear(); }
    void ResetCustomRenderers();
    void SerRendererWriteAllow(engine::Renderer& renderer, bool isAllow, bool instantSet);

    void OnLocalEventRecieved(ModelMatEventContainer& container) override;

    void Awake() override { Init(); }
    void Update() override;
    // Runs are dropped, not paused: enabling the object again does not continue them.
    void OnDisable() override { StopAllEffects(); }

    int ActiveEffectsCount() const { return static_cast<int>(activeEffects.size()); }
    const std::vector<std::string>& EffectsNames() const { return effectsNames; }
    int GetNextCoroutineID();
    // Unlike RecordFor this never creates a record, so it gives null for a renderer not yet seen.
    const CustomRenderer* RecordOf(const engine::Renderer& renderer) const;

    template <class V>
    void Fields(V& v) {
        LESListenerBase::Fields(v);
        v("effectsList", effectsList);
        v("renderersList", renderersList);
        v("rendererGroups", rendererGroups);
    }

    std::vector<MaterialPropertyEffect> effectsList;
    std::vector<engine::Ptr<engine::Renderer>> renderersList;
    std::vector<RenderersPack> rendererGroups;

private:
    // One run in progress. Exactly one of the two pointers is set, cRenderer for a single renderer
    // or cRenderers for a group, and Write chooses its path by that.
    struct DoEffectContainer {
        float t = 0;
        int coroutineId = 0;
        CustomRenderer* cRenderer = nullptr;
        const CRendererList* cRenderers = nullptr;
        // Index into effectsList, checked only when the run starts, so the list must not shrink
        // while runs are active.
        int effect = 0;
    };

    CustomRenderer& RecordFor(engine::Renderer& renderer);
    bool EffectIdValid(int effectId) const;
    void SetAt(const CRendererList& group, int effectId, float t);
    // False when the run no longer owns any of its renderers.
    bool Write(const DoEffectContainer& run, float value);

    bool isInited = false;
    int m_nextCoroutineID = 0;
    std::vector<std::string> effectsNames;
    // Sole owner of the records; the two maps below only point to them.
    std::vector<std::unique_ptr<CustomRenderer>> allCustomRenderers;
    std::unordered_map<engine::ObjectHandle, CustomRenderer*> redererToCustomRenderer;
    std::unordered_map<int, CRendererList> groupToCRenderers;
    std::vector<DoEffectContainer> activeEffects;
};

}  // namespace Quarn::Events::Components
