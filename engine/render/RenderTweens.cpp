/*
 * Builds tweens that move a material property or a renderer's colour towards an end value.
 * Material overloads without a property name forward to the named ones with the main colour's
 * name; those look the id up once and give the tween a getter and setter bound to it. The sprite
 * and text overloads delegate to TweenColorOf and TweenAlphaOf.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/ColorTweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

Tween TweenColor(Material& m, const Color& end, float duration) {
    return TweenColor(m, end, Shader::PropertyName(Material::MainColorId()), duration);
}

Tween TweenColor(Material& m, const Color& end, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    // The id is captured rather than the name, since the string view may dangle once this call
    // returns. The material is captured by reference, so it must stay alive whenever these lambdas
    // run.
    return Tweens::To(
        &m, [&m, id] { return m.GetColor(id); }, [&m, id](Color c) { m.SetColor(id, c); }, end, duration);
}

Tween TweenFade(Material& m, float endAlpha, float duration) {
    return TweenFade(m, endAlpha, Shader::PropertyName(Material::MainColorId()), duration);
}

Tween TweenFade(Material& m, float endAlpha, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    return Tweens::ToAlpha(
        &m, [&m, id] { return m.GetColor(id); }, [&m, id](Color c) { m.SetColor(id, c); }, endAlpha,
        duration);
}

Tween TweenFloat(Material& m, float end, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    return Tweens::To(
        &m, [&m, id] { return m.GetFloat(id); }, [&m, id](float v) { m.SetFloat(id, v); }, end, duration);
}

Tween TweenColor(SpriteRenderer& r, const Color& end, float duration) {
    return TweenColorOf(r, end, duration);
}

Tween TweenFade(SpriteRenderer& r, float endAlpha, float duration) {
    return TweenAlphaOf(r, endAlpha, duration);
}

Tween TweenColor(TextRenderer& r, const Color& end, float duration) {
    return TweenColorOf(r, end, duration);
}

Tween TweenFade(TextRenderer& r, float endAlpha, float duration) {
    return TweenAlphaOf(r, endAlpha, duration);
}

}  // namespace engine
