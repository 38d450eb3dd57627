/*
 * Fills and fades the text side of the merge screen. Fill must come first: it replaces the
 * milestone rows and leaves labels and rows at zero alpha, then Show fades them in. Hide fades
 * them out and hands the rows over to delayed destruction, so the next Fill starts with an empty
 * list.
 */
#include "game/lobby/screens/MergeScreenInfo.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/screens/ScreenMotion.h"
#include "game/lobby/screens/SpecialProgressionInfo.h"

namespace Gorvane::Merge {

void MergeScreenInfo::FadeLabels(float alpha, float seconds) const {
    // The casts give the texts and the image one common pointer type for the list; absent parts
    // arrive as null and Fade skips them.
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_spellName.get()), static_cast<engine::Graphic*>(_levelText.get()),
          static_cast<engine::Graphic*>(_nameOfValue.get()),
          static_cast<engine::Graphic*>(_perviousValue.get()),
          static_cast<engine::Graphic*>(_currentValue.get()), static_cast<engine::Graphic*>(_arrow.get())})
        ScreenMotion::Fade(g, alpha, seconds);
}

void MergeScreenInfo::DropRows(float delay) {
    for (const auto& row : _specialProgressions)
        if (row) row->WaitDestroy(delay);
    // Cleared at once even when destruction is delayed, so a later Show or Fill cannot touch rows
    // that are on their way out.
    _specialProgressions.clear();
}

void MergeScreenInfo::Fill(const BodyItem& item) {
    DropRows(0);
    FadeLabels(0, 0);
    const auto& milestones = item.SpecialProgression();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const engine::Ptr<SpecialProgressionInfo> row =
            _originProgressionInfo ? engine::Instantiate(_originProgressionInfo, _progressionInfoAnchor)
                                   : nullptr;
        // Without a row prefab the milestones are skipped, but the labels below are still filled.
        if (!row) break;
        row->Init(milestones[i].Level, milestones[i].Description, static_cast<int>(i));
        // Levels are stored from zero and shown from one: Level() 4 reads "LEVEL 5" and lights a
        // milestone set at 5.
        row->CheckActive(item.Level() + 1);
        _specialProgressions.push_back(row);
        // Comes after Init and CheckActive because both set colours, which could bring their own
        // alpha with them.
        row->Hide(0);
    }
    const ItemsSpellInfo& info = item.Info();
    if (_spellName) _spellName->SetText(info.SpellName);
    if (_levelText) _levelText->SetText("LEVEL " + std::to_string(item.Level() + 1));
    if (_nameOfValue) _nameOfValue->SetText(info.NameOfValue);
    if (_perviousValue) _perviousValue->SetText(info.PreviousValue);
    if (_currentValue) _currentValue->SetText(info.CurrentValue);
}

void MergeScreenInfo::Show() {
    FadeLabels(1, kFadeSeconds);
    for (const auto& row : _specialProgressions)
        if (row) row->Show(kFadeSeconds);
}

void MergeScreenInfo::Hide() {
    FadeLabels(0, kFadeSeconds);
    for (const auto& row : _specialProgressions)
        if (row) row->Hide(kFadeSeconds);
    // The rows live 0.4 s, just past their 0.35 s fade, so they do not vanish while still visible.
    DropRows(kRowLifeSeconds);
}

}  // namespace Gorvane::Merge
