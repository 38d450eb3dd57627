#include "engine/render/RenderTweens.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

Tween DOColor(Material& m, const Color& end, float duration) {
    return DOColor(m, end, Shader::PropertyName(Material::MainColorId()), duration);
}

Tween DOColor(Material& m, const Color& end, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    return DOTween::To(
        &m, [&m, id] { return m.GetColor(id); }, [&m, id](Color c) { m.SetColor(id, c); }, end, duration);
}

Tween DOFade(Material& m, float endAlpha, float duration) {
    return DOFade(m, endAlpha, Shader::PropertyName(Material::MainColorId()), duration);
}

Tween DOFade(Material& m, float endAlpha, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    return DOTween::ToAlpha(
        &m, [&m, id] { return m.GetColor(id); }, [&m, id](Color c) { m.SetColor(id, c); }, endAlpha, duration);
}

Tween DOFloat(Material& m, float end, std::string_view property, float duration) {
    const int id = Shader::PropertyToID(property);
    return DOTween::To(
        &m, [&m, id] { return m.GetFloat(id); }, [&m, id](float v) { m.SetFloat(id, v); }, end, duration);
}

Tween DOColor(SpriteRenderer& r, const Color& end, float duration) {
    return DOTween::To(
        &r, [&r] { return r.color(); }, [&r](Color c) { r.SetColor(c); }, end, duration);
}

Tween DOFade(SpriteRenderer& r, float endAlpha, float duration) {
    return DOTween::ToAlpha(
        &r, [&r] { return r.color(); }, [&r](Color c) { r.SetColor(c); }, endAlpha, duration);
}

}  // namespace engine
