/*
 * Builds a canvas holding a touch area, with the joystick's background inside the area and the
 * handle inside the background. Make does the whole job, using Element for each rectangle, and
 * returns the area together with its wired joystick.
 */
#pragma once
// The stick on a screen-sized canvas as the HUD has it, so the bot's thumb moves the hero through the
// same touches a player's does.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gorvane::autoplay::testing {

struct HudStick {
    engine::Ptr<engine::GameObject> area;
    engine::Ptr<engine::FloatingJoystick> joystick;

    // The parent is dereferenced, so it must not be null.
    static engine::Ptr<engine::GameObject> Element(const char* name, const engine::Ptr<engine::GameObject>& parent,
                                                   const engine::Vector2& size) {
        auto go = engine::GameObject::Create(name);
        go->transform().SetParent(engine::Ptr<engine::Transform>(&parent->transform()), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }

    static HudStick Make() {
        // The same size as the area below, so that the area spans the whole screen.
        engine::Screen::SetResolution(1080, 1920);
        auto canvas = engine::GameObject::Create("Hud");
        canvas->AddComponent<engine::Canvas>();
        HudStick out;
        out.area = Element("Joystick", canvas, {1080, 1920});
        // Fully transparent, so the area covers the screen without hiding it.
        out.area->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
        const auto background = Element("Background", out.area, {260, 260});
        const auto handle = Element("Handle", background, {110, 110});
        // The area is off while the joystick is added and given its two parts, and on again
        // afterwards, so the stick first becomes active with background and handle in place.
        out.area->SetActive(false);
        const auto stick = out.area->AddComponent<engine::FloatingJoystick>();
        stick->SetBackground(background->GetComponent<engine::RectTransform>());
        stick->SetHandle(handle->GetComponent<engine::RectTransform>());
        out.area->SetActive(true);
        out.joystick = stick;
        return out;
    }
};

}  // namespace gorvane::autoplay::testing
