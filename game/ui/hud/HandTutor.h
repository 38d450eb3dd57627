#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

class BossCaption;

// The level-start tutorial: a hand sliding along a path and the "Level n" captions, up until the
// player first moves the joystick. On its first frame it sends the level-started report with the
// equipped body items.
class HandTutor : public engine::Behaviour {
public:
    // Equipped body items and their stored levels, in the order they were equipped. The spell manager
    // shares its own list, so items it adds later are seen here.
    using BodyItemLevels = std::vector<std::pair<EnemyType, int>>;

    static constexpr const char* kLevelIndexKey = "CurrentGameLevelIndex";
    static constexpr const char* kTentaclesName = "Tentacles";
    static constexpr float kPathSeconds = 2;
    static constexpr int kPathResolution = 10;
    static constexpr float kFade = 0.5f;

    static engine::Ptr<HandTutor> Instance() { return _instance; }

    void SetExtraData(std::shared_ptr<const BodyItemLevels> items);
    // A later call replaces the count: the report holds one tentacles entry.
    void SetTentaclesExtraData(int tentaclesLevel);
    void SetIndexLevel(int index);
    void TempHide();
    void TempShow();
    void OnHide(bool hide);
    void OnShowShop() { OnHide(true); }
    void OnHideShop() { OnHide(false); }
    // The player has moved: the hand stops and the tutorial goes away for this scene.
    void Hide();

    // The report's JSON as it would be sent now.
    std::string ReportJson() const;
    const std::vector<engine::Vector3>& Path() const { return _path; }
    int LevelIndex() const { return _levelIndex; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_hand", _hand);
        v("_images", _images);
        v("_anchors", _anchors);
        v("_levelText", _levelText);
        v("_bossCaption", _bossCaption);
    }

private:
    void Attach(bool attach);
    void StartHand();

    static inline engine::Ptr<HandTutor> _instance;

    engine::Ptr<engine::GameObject> _hand;
    std::vector<engine::Ptr<engine::Image>> _images;
    std::vector<engine::Ptr<engine::Transform>> _anchors;
    std::vector<engine::Ptr<engine::Text>> _levelText;
    engine::Ptr<BossCaption> _bossCaption;
    std::vector<engine::Vector3> _path;
    std::shared_ptr<const BodyItemLevels> _bodyItemsData = std::make_shared<const BodyItemLevels>();
    int _tentaclesCount = 0;
    bool _useTentacles = false;
    int _levelIndex = 0;
};

}  // namespace Gorvane::UI
