/*
 * Defines what a screen request carries: which screen, what to do with it, and an untyped payload
 * for the screen to interpret.
 */
#pragma once
#include <any>

#include "engine/scene/Reflect.h"

namespace Quarn::UI {

// The values 0 to 4 index the screen manager's arrays, so they must stay gapless.
ENGINE_ENUM(Screens, int, All = -1, Joystick = 0, Game = 1, Popup = 2, OnCollectEgg = 3, NoAds = 4)

ENGINE_ENUM(ScreenEvents, int, Show = 0, Hide = 1, RefreshData = 2)

ENGINE_ENUM(ShowMode, int, Single = 0, Addtive = 1)

struct ScreenData {
    std::any context;
    ScreenData() = default;
    explicit ScreenData(std::any c) : context(std::move(c)) {}
};

// A screen request on the global bus.
struct OnScreensEvent {
    ScreenEvents type{};
    Screens screen{};
    ScreenData data;
    OnScreensEvent(Screens s, ScreenEvents t, ScreenData d) : type(t), screen(s), data(std::move(d)) {}
};

}  // namespace Quarn::UI
