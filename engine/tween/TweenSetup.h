#pragma once
// Shared setup of value tweens for the shortcut files of this folder.
namespace engine {
class Object;
class Tween;
struct TweenCore;
namespace detail {
// Warns and returns false for a destroyed target or a negative / non-finite duration.
bool CheckTweenRequest(const Object* target, float duration, const char* what);
// A fresh value tween on the current tweener; `out` receives its handle.
TweenCore* NewValueTween(Tween& out, const Object* target, float duration);
}  // namespace detail
}  // namespace engine
