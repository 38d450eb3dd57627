/*
 * Turns local events into timed writes of material floats. Init resolves curve lengths, property
 * ids and renderer groups, and must come before any effect is run. An event then either sets a
 * value at once or queues a run, which Update steps each frame until its time is up or it has lost
 * all its renderers. Runs and renderers are tied by run ids: starting a run stamps its id on the
 * property of each target, and Write checks that stamp before it touches a material.
 */
#include "toolkit/effects/LES_MaterialProperty.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "toolkit/math/AnimationCurveEx.h"

namespace Quarn::Events::Components {

// Has to run again if the curve or property name changes, since both results are cached.
void LES_MaterialProperty::MaterialPropertyEffect::Init() {
    Duration = Extentions::AnimationCurveEx::GetMaxTime(floatCurve);
    PropertyHashID = engine::Shader::PropertyToID(matPropertyName);
}

float LES_MaterialProperty::MaterialPropertyEffect::ValueAt(float t) const {
    if (floatCurve.length() == 0) return 0;
    // Maps normalised time to curve seconds: with Duration 0.5, t = 0.4 reads the curve at 0.2.
    // Without a positive length, t is ignored and the curve is read at its last key.
    return floatCurve.Evaluate(Duration > 0 ? Duration * t : Duration);
}

LES_MaterialProperty::CustomRenderer::CustomRenderer(engine::Renderer& renderer)
    : _renderer(&renderer), materials(renderer.materials()) {}

void LES_MaterialProperty::CustomRenderer::SetFloat(int propertyId, float value) {
    for (const auto& m : materials)
        if (engine::Material* material = m.get()) material->SetFloat(propertyId, value);
}

LES_MaterialProperty::CustomRenderer& LES_MaterialProperty::RecordFor(engine::Renderer& renderer) {
    if (auto it = redererToCustomRenderer.find(renderer.handle()); it != redererToCustomRenderer.end())
        return *it->second;
    // Each record is allocated on its own, so the raw pointers held by the map, the groups and the
    // runs stay valid when this vector grows.
    allCustomRenderers.push_back(std::make_unique<CustomRenderer>(renderer));
    CustomRenderer& made = *allCustomRenderers.back();
    redererToCustomRenderer.emplace(renderer.handle(), &made);
    return made;
}

const LES_MaterialProperty::CustomRenderer* LES_MaterialProperty::RecordOf(
    const engine::Renderer& renderer) const {
    auto it = redererToCustomRenderer.find(renderer.handle());
    return it == redererToCustomRenderer.end() ? nullptr : it->second;
}

void LES_MaterialProperty::Init() {
    if (isInited) return;
    isInited = true;
    effectsNames.resize(effectsList.size());
    for (std::size_t i = 0; i < effectsList.size(); ++i)
        effectsNames[i] = effectsList[i].effectName;
    // The group lists and the map point into allCustomRenderers, so they are emptied before the
    // records are freed.
    groupToCRenderers.clear();
    redererToCustomRenderer.clear();
    allCustomRenderers.clear();
    auto records = [this](const std::vector<engine::Ptr<engine::Renderer>>& list) {
        CRendererList out;
        // A renderer listed in several groups gets the same record in each, so a run started
        // through one group can take a property from a run started through another.
        for (const auto& r : list)
            if (engine::Renderer* renderer = r.get())
                out.push_back(&RecordFor(*renderer));  // holes are skipped
        return out;
    };
    groupToCRenderers[0] = records(renderersList);
    // Key 0 is the main list and pack k sits at k + 1, so two packs give the keys 0, 1 and 2.
    for (std::size_t k = 0; k < rendererGroups.size(); ++k)
        groupToCRenderers[static_cast<int>(k) + 1] = records(rendererGroups[k].renderersList);
    for (MaterialPropertyEffect& e : effectsList)
        e.Init();
    activeEffects.reserve(8);
}

int LES_MaterialProperty::GetNextCoroutineID() {
    const int id = m_nextCoroutineID;
    // Ids run from 0 to MaxCoroutineIDs - 1 and then start over, so they are never negative and
    // cannot match the -1 that stands for no owner.
    m_nextCoroutineID = (m_nextCoroutineID + 1) % MaxCoroutineIDs;
    return id;
}

bool LES_MaterialProperty::EffectIdValid(int effectId) const {
    if (effectId >= 0 && effectId < static_cast<int>(effectsList.size())) return true;
    engine::Debug::LogWarning("Can't start effect with {0}", effectId);
    return false;
}

void LES_MaterialProperty::OnLocalEventRecieved(ModelMatEventContainer& container) {
    // Returns at once when already done, so an event is handled whether or not Awake has run.
    Init();
    for (const auto& effect : container.effectsList) {
        for (const auto& list : effect.renderersListIds) {
            auto it = groupToCRenderers.find(list.groupId);
            // An unknown group skips only this entry; the remaining lists and effects still run.
            if (it == groupToCRenderers.end()) {
                engine::Debug::LogWarning(
                    "Something went wrong. While execute event in ModelMaterialComponent");
                continue;
            }
            switch (list.playType) {
                case PlayType::Play01:
                    RunEffect(it->second, effect.effectId, true);
                    break;
                case PlayType::Set1:
                    SetAt(it->second, effect.effectId, 1);
                    break;
                case PlayType::Set0:
                    SetAt(it->second, effect.effectId, 0);
                    break;
            }
        }
    }
}

void LES_MaterialProperty::SetAt(const CRendererList& group, int effectId, float t) {
    if (!EffectIdValid(effectId)) return;
    const MaterialPropertyEffect& effect = effectsList[static_cast<std::size_t>(effectId)];
    const float value = effect.ValueAt(t);
    // No ownership taken: a run owning the property overwrites this on its next step.
    for (CustomRenderer* r : group)
        r->SetFloat(effect.PropertyHashID, value);
}

void LES_MaterialProperty::RunEffect(const CRendererList& group, int effectId, bool /*updateWriteAllow*/) {
    if (!EffectIdValid(effectId)) return;
    const int runId = GetNextCoroutineID();
    const int property = effectsList[static_cast<std::size_t>(effectId)].PropertyHashID;
    // Older runs of this property lose these renderers here, but are only removed when Update next
    // finds that they own nothing.
    for (CustomRenderer* r : group)
        r->SetCoroutineOwner(property, runId);
    // The run keeps the address of the group, so the list must outlive it. Lists in
    // groupToCRenderers do, as map values stay in place when other keys are added. Nothing is
    // written until Update.
    activeEffects.push_back({0, runId, nullptr, &group, effectId});
}

void LES_MaterialProperty::RunEffect(engine::Renderer& renderer, int effectId, bool /*updateWriteAllow*/) {
    if (!EffectIdValid(effectId)) return;
    CustomRenderer& record = RecordFor(renderer);
    const int runId = GetNextCoroutineID();
    record.SetCoroutineOwner(effectsList[static_cast<std::size_t>(effectId)].PropertyHashID, runId);
    activeEffects.push_back({0, runId, &record, nullptr, effectId});
}

void LES_MaterialProperty::ResetCustomRenderers() {
    for (const auto& record : allCustomRenderers) {
        std::vector<int> seen;
        seen.reserve(record->Owners().size());
        // The keys are copied first so that the loop below does not walk the map while
        // SetCoroutineOwner writes to it. Properties touched only by SetAt have no owner entry and
        // are left alone.
        for (const auto& [property, owner] : record->Owners())
            seen.push_back(property);
        for (int property : seen) {
            // No run has the id -1, so runs still active on this property fail their next Write
            // and cannot undo the 0.
            record->SetCoroutineOwner(property, -1);
            record->SetFloat(property, 0);
        }
    }
}

void LES_MaterialProperty::SerRendererWriteAllow(engine::Renderer& renderer, bool isAllow,
                                                 bool /*instantSet*/) {
    RecordFor(renderer).SetAllowWriteTag(isAllow);
}

bool LES_MaterialProperty::Write(const DoEffectContainer& run, float value) {
    const int property = effectsList[static_cast<std::size_t>(run.effect)].PropertyHashID;
    if (run.cRenderer) {
        if (run.cRenderer->OwnerOf(property) != run.coroutineId) return false;
        run.cRenderer->SetFloat(property, value);
        return true;
    }
    bool wrote = false;
    for (CustomRenderer* r : *run.cRenderers) {
        // A group run can lose some renderers and go on with the rest: if run 4 takes B from run 3
        // on A, B and C, run 3 still writes A and C.
        if (r->OwnerOf(property) != run.coroutineId) continue;
        r->SetFloat(property, value);
        wrote = true;
    }
    return wrote;
}

void LES_MaterialProperty::Update() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < activeEffects.size(); ++i) {
        DoEffectContainer run = activeEffects[i];
        const MaterialPropertyEffect& effect = effectsList[static_cast<std::size_t>(run.effect)];
        // Written before the time moves on, so a run shows its value at t = 0 first.
        const bool owns = Write(run, effect.ValueAt(run.t));
        const float used = run.t;
        // A curve without length ends after its one write instead of dividing by zero.
        run.t = effect.Duration > 0 ? run.t + dt / effect.Duration : 1.0f;
        // Tests the time just written, not the advanced one, so the end of the curve is shown
        // before the run goes. With Duration 0.5 and frames of 0.2 s the writes fall at t = 0,
        // 0.4, 0.8 and 1.2, and the fourth removes the run.
        if (used >= 1 || !owns || effect.Duration <= 0) {
            activeEffects.erase(activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
            // The next run has moved into this slot. At index 0 the unsigned value wraps round and
            // the loop's increment brings it back to 0.
            --i;
            continue;
        }
        activeEffects[i] = run;
    }
}

}  // namespace Quarn::Events::Components
