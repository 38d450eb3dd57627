/*
 * Gathers components from a Transform subtree into the caller's lists, or looks for a single one
 * up or down the tree. The single-component collectors share Walk, which applies a filter to each
 * object and takes at most one component from it, while CollectMultObjects recurses by itself to
 * take several. The ClearAndCollect functions empty the list first, and those with includeSelf can
 * leave out the root's own component. GetObject descends through Find and stops at the first
 * match; GetFirstParentByType climbs the parent chain.
 */
#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace Quarn::Utils {

// Walks of an object tree that collect components, depth first, an object before its children,
// inactive objects included. Lists are appended to unless the name says Clear.
class ObjectsUtils {
public:
    template <class T>
    static void CollectObjects(const engine::Transform& root, std::vector<engine::Ptr<T>>& list) {
        Walk(
            root, [](const engine::GameObject&) { return true; }, list);
    }
    // Only objects whose name contains `name` (case-sensitive).
    template <class T>
    static void CollectObjectsWithName(const engine::Transform& root, std::vector<engine::Ptr<T>>& list,
                                       std::string_view name) {
        Walk(
            root, [&](const engine::GameObject& go) { return Contains(go.name(), name); }, list);
    }
    template <class T>
    static void CollectObjectsWithTag(const engine::Transform& root, std::vector<engine::Ptr<T>>& list,
                                      std::string_view tag) {
        Walk(
            root, [&](const engine::GameObject& go) { return go.CompareTag(tag); }, list);
    }
    // Every T of each object, not only the first; `buffer` is scratch refilled per object.
    template <class T>
    static void CollectMultObjects(const engine::Transform& root, std::vector<engine::Ptr<T>>& list,
                                   std::vector<engine::Ptr<T>>& buffer) {
        const engine::GameObject& go = root.gameObject();
        // The buffer holds matches of one object only and is copied to the list before the
        // recursion, so all children can share it. It has to be a different vector from `list`,
        // because a vector can not insert a range of itself.
        buffer.clear();
        for (const auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get())) buffer.emplace_back(t);
        list.insert(list.end(), buffer.begin(), buffer.end());
        for (const engine::Transform* child : root.children())
            CollectMultObjects(*child, list, buffer);
    }

    template <class T>
    static void ClearAndCollectObjects(const engine::Transform& root, std::vector<engine::Ptr<T>>& list,
                                       bool includeSelf) {
        list.clear();
        CollectObjects(root, list);
        // The root is visited first, so its component, if it has one, is at the front. Without the
        // GetComponent test, a root that has no T would cost the first descendant its entry.
        if (!includeSelf && !list.empty() && root.gameObject().GetComponent<T>()) list.erase(list.begin());
    }
    template <class T>
    static void ClearAndCollectObjectsWithName(const engine::Transform& root,
                                               std::vector<engine::Ptr<T>>& list, std::string_view name,
                                               bool includeSelf) {
        list.clear();
        CollectObjectsWithName(root, list, name);
        // The root is in the list only if it passed the name filter and has a T. Both conditions
        // are tested again, so that the front entry is known to be the root's and not a
        // descendant's.
        if (!includeSelf && !list.empty() && Contains(root.gameObject().name(), name) &&
            root.gameObject().GetComponent<T>())
            list.erase(list.begin());
    }
    template <class T>
    static void ClearAndCollectObjectsWithTag(const engine::Transform& root,
                                              std::vector<engine::Ptr<T>>& list, std::string_view tag,
                                              bool includeSelf) {
        list.clear();
        CollectObjectsWithTag(root, list, tag);
        // As with names, the front entry belongs to the root only when the root has both the tag
        // and a T.
        if (!includeSelf && !list.empty() && root.gameObject().CompareTag(tag) &&
            root.gameObject().GetComponent<T>())
            list.erase(list.begin());
    }
    template <class T>
    static void ClearAndCollectMultObjects(const engine::Transform& root, std::vector<engine::Ptr<T>>& list,
                                           std::vector<engine::Ptr<T>>* buffer = nullptr) {
        std::vector<engine::Ptr<T>> local;
        // Passing a buffer lets repeated calls reuse its capacity; its old content is lost. The
        // root's own components are always included here.
        std::vector<engine::Ptr<T>>& scratch = buffer ? *buffer : local;
        list.clear();
        scratch.clear();
        CollectMultObjects(root, list, scratch);
    }

    // The T of `transform` (when includeSelf) or of the nearest ancestor that has one.
    template <class T>
    static engine::Ptr<T> GetFirstParentByType(const engine::Transform& transform, bool includeSelf) {
        // Without includeSelf the climb starts one level up, so a transform with no parent gives
        // the empty pointer at once.
        const engine::Transform* t = includeSelf ? &transform : transform.parentRaw();
        for (; t; t = t->parentRaw())
            if (auto found = t->gameObject().GetComponent<T>()) return found;
        return {};
    }

    // First object, depth first, whose name contains `name` ignoring letter case (or `name` is
    // empty), whose tag is `tag` (or `tag` is empty) and that has a T.
    template <class T>
    static engine::Ptr<T> GetObject(const engine::Transform& root, std::string_view name,
                                    std::string_view tag) {
        // Lowered once for the whole search; Find then only has to lower the name of each object
        // it visits.
        const std::string lowerName = ToLower(name);
        return Find<T>(root, lowerName, tag);
    }

    static std::string ToLower(std::string_view s) {
        std::string out(s);
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold. The conversion goes byte by byte.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return out;
    }

private:
    // An empty `part` is found in any text, so collecting with an empty name filters nothing out.
    static bool Contains(std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    }

    template <class T, class Filter>
    static void Walk(const engine::Transform& t, Filter&& filter, std::vector<engine::Ptr<T>>& list) {
        const engine::GameObject& go = t.gameObject();
        if (filter(go))
            if (auto c = go.GetComponent<T>()) list.push_back(c);
        // The filter decides only about the object itself: children of a rejected object are still
        // visited. It is passed on as an lvalue, not forwarded, so one filter serves the whole
        // walk.
        for (const engine::Transform* child : t.children())
            Walk(*child, filter, list);
    }

    template <class T>
    static engine::Ptr<T> Find(const engine::Transform& t, const std::string& lowerName,
                               std::string_view tag) {
        const engine::GameObject& go = t.gameObject();
        if ((lowerName.empty() || Contains(ToLower(go.name()), lowerName)) &&
            (tag.empty() || go.CompareTag(tag)))
            if (auto c = go.GetComponent<T>()) return c;
        // Reached also when this object matched by name and tag but has no T, so such an object
        // does not end the search. The first non-empty result returns through all levels.
        for (const engine::Transform* child : t.children())
            if (auto c = Find<T>(*child, lowerName, tag)) return c;
        return {};
    }
};

}  // namespace Quarn::Utils
