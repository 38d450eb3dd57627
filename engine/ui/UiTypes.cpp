/*
 * Binds UI classes to the strings that data files name them by, through one function of
 * independent registry calls. The strings belong to the data format: a class can be renamed freely
 * as long as its string stays the same, while changing a string leaves files that use the old one
 * without a match.
 */
#include "engine/ui/UiTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAsset.h"

namespace engine {

void RegisterUiTypes() {
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<Text>("Text");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<FloatingJoystick>("FloatingJoystick");
    // A sprite is an asset rather than a component, so it goes through the asset registration
    // call.
    RegisterAsset<SpriteAsset>("SpriteAsset");
}

}  // namespace engine
