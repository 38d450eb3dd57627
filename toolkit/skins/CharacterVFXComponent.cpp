/*
 * Plays effects at a character's bones. An animation event is parsed into a bone number, an effect
 * number and a follow flag, which RunEffect checks before it spawns the effect. A hit effect takes
 * two steps: SetHitVFX stores the request and OnRunHitVFX plays it. Bone numbers index _bones,
 * which Awake fills, so effects need Awake to have run.
 */
#include "toolkit/skins/CharacterVFXComponent.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "toolkit/pools/RawFXPool.h"

namespace Quarn::Events::Components {

using engine::Ptr;
using engine::Transform;

void CharacterVFXComponent::Awake() {
    // The order must match the Bones values: RLeg = 3 picks rLeg. The pointers are copied, so
    // later changes to the public fields are not seen here.
    _bones = {lHand, rHand, lLeg, rLeg, charRoot};
}

// Underscores are dropped before the name is matched: "_L_Hand" becomes "LHand" and gives 0, while
// "abc" gives -1. A number is not range-checked here; "7" stays 7 and GetBoneById turns it down.
CharacterVFXComponent::SpawnVFXData CharacterVFXComponent::ParseVFXData(const engine::AnimationEvent& e) {
    std::string text;
    for (char c : e.stringParameter)
        if (c != '_') text += c;
    // Trimmed, then a member name (case-sensitive) or a number, as the standard enumeration parse reads it.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    int boneID = -1;
    std::int64_t value = 0;
    if (engine::EnumInfoOf<Bones>()->ValueOf(text, value)) {
        boneID = static_cast<int>(value);
    } else if (!text.empty()) {
        int number = 0;
        const char* end = text.data() + text.size();
        // std::from_chars does not accept a leading plus sign, so it is stepped over.
        const auto [ptr, ec] = std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), end, number);
        // The whole text must be used up. "3x" stops before the end and an overflowing number sets
        // an error, so both leave -1.
        if (ec == std::errc() && ptr == end) boneID = number;
    }
    // Only a float of exactly 1 makes the effect follow the bone; 0.5 or 2 does not.
    return SpawnVFXData(boneID, e.intParameter, e.floatParameter == 1.0f);
}

void CharacterVFXComponent::_spawnVFX(const engine::AnimationEvent& e) {
    RunEffect(ParseVFXData(e));
}

Ptr<Transform> CharacterVFXComponent::GetBoneById(int id) const {
    if (id < 0 || id >= static_cast<int>(_bones.size())) {
        engine::Debug::LogWarning("Can't run FX, because boneID:{0} is out of arrays bounds", id);
        return {};
    }
    return _bones[static_cast<std::size_t>(id)];
}

void CharacterVFXComponent::RunEffect(const SpawnVFXData& data) {
    if (data.effectID < 0 || data.effectID >= static_cast<int>(particles.size())) {
        engine::Debug::LogWarning("Can't run FX, because effectID:{0} is out of arrays bounds",
                                  data.effectID);
        return;
    }
    const Ptr<Transform> bone = GetBoneById(data.boneID);
    const Ptr<engine::ParticleSystem>& effect = particles[static_cast<std::size_t>(data.effectID)];
    // An unset bone or effect ends the call quietly; a bad number has already been logged.
    if (!bone || !effect) return;
    const Ptr<Transform> spawned = SpawnParticle(effect, bone->position(), bone->rotation());
    if (spawned && data.setParent) spawned->SetParent(bone, true);
    // Recorded whether or not the effect was parented to the bone.
    _lastSpawnFXBone = bone;
}

// The bone is looked up now, so LastHitFXBone changes before the effect plays. A bad bone number
// leaves it empty.
void CharacterVFXComponent::SetHitVFX(const SpawnVFXData& data) {
    _hitFX = data;
    _hitFxReady = true;
    _lastHitFXBone = GetBoneById(data.boneID);
}

void CharacterVFXComponent::OnRunHitVFX() {
    // The flag stays set, so each call plays the stored effect again until SetHitVFX replaces it.
    if (_hitFxReady) RunEffect(_hitFX);
}

Ptr<Transform> CharacterVFXComponent::SpawnParticle(const Ptr<engine::ParticleSystem>& effect,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
    return Pool::RawFXPool::Instance()->UniversalSpawnParticle(effect, position, rotation);
}

}  // namespace Quarn::Events::Components
