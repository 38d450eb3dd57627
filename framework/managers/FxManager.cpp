/*
 * Loads a table of effect templates and spawns copies of them on request, either at once or
 * through a batch that is limited in number and rate. ShowFx is the throttled way in: kinds listed
 * as delayed are queued, and RunBatch starts a random few at the end of the frame and begins a
 * cooldown that Update counts down. PlaceFx does the spawning for both paths and can also be
 * called directly, which bypasses queue and cooldown. The table is loaded on first use if Init has
 * not run.
 */
#include "framework/managers/FxManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Objects.h"
#include "engine/scene/Instantiate.h"
#include "framework/Settings.h"
#include "framework/database/FxDatabase.h"
#include "framework/factory/ObjectsFactory.h"
#include "framework/hyperutils/Utilities.h"

namespace HyperFramework::Managers {

void FxManager::LoadData() {
    engine::Debug::Log("..FX LOADING DATA");
    // The map is created before the database is looked up, so after a failed lookup it is empty
    // but present and ShowFx does not retry the load on each call.
    _fx_collection.emplace();
    _delayedFx.clear();
    auto database = engine::PtrCast<Database::FxDatabase>(
        Factory::ObjectsFactory::Instance().GetDatabase(DatabaseType::FX));
    if (!database) {
        // No effects rather than no start-up.
        engine::Debug::LogError("FxManager: no effect database at '{0}', no effects will play",
                                Settings::RESOURCEPATH_DATABASE_FX);
        _maxDelay = 0;
        _maxExecutions = 0;
        return;
    }
    // With two entries of the same FxType the first one stays, since emplace does not overwrite.
    for (const auto& entry : database->Data())
        _fx_collection->emplace(entry.FxType, entry.FxGo);
    _maxDelay = database->DelayedFx().Delay;
    _maxExecutions = database->DelayedFx().MaxCallsDuringFrame;
    for (FxType type : database->DelayedFx().FxTypes)
        _delayedFx.push_back(type);
    engine::Debug::Log("(FX DONE)");
}

void FxManager::ShowFx(FxType type, const engine::Vector3& position) {
    if (!_fx_collection) LoadData();
    const auto found = _fx_collection->find(type);
    if (found == _fx_collection->end() || found->second == nullptr) return;
    if (std::find(_delayedFx.begin(), _delayedFx.end(), type) == _delayedFx.end()) {
        PlaceFx(type, position);
        return;
    }
    // Requests made during the cooldown are dropped, not kept for later.
    if (_delay > 0) return;
    _executionList.push_back(FxExeData{type, position});
    // The first queued request of a batch starts the routine; later ones only join the list.
    if (_flag_oneFrameLaunced) return;
    _flag_oneFrameLaunced = true;
    engine::Ptr<FxManager> self(this);
    StartCoroutine(HyperUtils::Utilities::FramedMethod([self] {
        if (self) self->RunBatch();
    }));
}

void FxManager::RunBatch() {
    _delay = _maxDelay;
    _executionList = HyperUtils::Utilities::RandomizeList(_executionList);
    _flag_oneFrameLaunced = false;
    // A negative limit is raised to 0 before the cast, as -1 would turn into a huge unsigned
    // count. With 5 queued and a limit of 2, two random ones are placed and three are discarded.
    const std::size_t count =
        std::min(_executionList.size(), static_cast<std::size_t>(std::max(_maxExecutions, 0)));
    for (std::size_t i = 0; i < count; ++i)
        PlaceFx(_executionList[i].Type, _executionList[i].Position);
    _executionList.clear();
}

engine::Ptr<engine::GameObject> FxManager::PlaceFx(FxType type, const engine::Vector3& position) {
    if (!_fx_collection) LoadData();
    const auto found = _fx_collection->find(type);
    if (found == _fx_collection->end() || found->second == nullptr) return {};
    auto fx = engine::Instantiate(found->second);
    if (!fx) return {};
    fx->transform().SetPosition(position);
    // The effect's own sound must not play.
    if (auto source = fx->GetComponent<engine::AudioSource>()) engine::Destroy(source);
    // The returned object lives for kFxLifetime seconds, so callers must not count on it beyond
    // that.
    engine::Destroy(fx, kFxLifetime);
    return fx;
}

void FxManager::Update() {
    if (_delay > 0) _delay -= engine::Time::deltaTime();
}

}  // namespace HyperFramework::Managers
