#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Fades the lobby's captions and pictures out while a full-screen lobby screen is open.
class UIFade : public engine::Behaviour {
public:
    void OnShowMergeScreen(bool showMergeScreen);
    void Hide();
    void Show();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_texts", _texts);
        v("_images", _images);
    }

private:
    void FadeAll(float alpha);

    std::vector<engine::Ptr<engine::Text>> _texts;
    std::vector<engine::Ptr<engine::Image>> _images;
};
