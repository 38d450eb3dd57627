/*
 * Exercises the toolkit's helpers for collecting components from an object tree, for picking,
 * sorting and shuffling lists, and for layer indices and observable values. The fixture builds a
 * small tree of marked objects that the tree tests and the distance test share, and Names turns a
 * list of components into object names so that content and order are compared together. The last
 * two tests need no engine and use plain TEST.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"
#include "toolkit/reactive/ReactiveProperty.h"
#include "toolkit/utils/ArrayUtils.h"
#include "toolkit/utils/ObjectsUtils.h"
#include "toolkit/utils/SingleLayer.h"

namespace Quarn::Utils {
namespace {

class Marker : public engine::Behaviour {};

class CollectionUtilsTest : public engine::testing::EngineTest {
protected:
    // root(no marker) -> "Alpha"(marker, tag Enemy) -> "beta"(marker); root -> "Gamma"(inactive, marker)
    void SetUp() override {
        EngineTest::SetUp();
        _root = engine::GameObject::Create("Root");
        _alpha = Child(_root, "Alpha", true);
        _alpha->SetTag("Enemy");
        _beta = Child(_alpha, "beta", true);
        _gamma = Child(_root, "Gamma", true);
        _gamma->SetActive(false);
    }
    // Creates an object under the given parent. With mark false it gets no Marker, which leaves it
    // invisible to searches by that type.
    engine::Ptr<engine::GameObject> Child(engine::Ptr<engine::GameObject> parent, const std::string& name,
                                          bool mark) {
        auto go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform());
        if (mark) go->AddComponent<Marker>();
        return go;
    }
    static std::vector<std::string> Names(const std::vector<engine::Ptr<Marker>>& list) {
        std::vector<std::string> out;
        for (const auto& m : list)
            out.push_back(m->gameObject().name());
        return out;
    }
    engine::Ptr<engine::GameObject> _root, _alpha, _beta, _gamma;
};

TEST_F(CollectionUtilsTest, CollectsDepthFirstIncludingInactive) {
    std::vector<engine::Ptr<Marker>> list;
    ObjectsUtils::CollectObjects(_root->transform(), list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
    // The list still holds three entries from the call above, so a single name in the result shows
    // that it was emptied first. The tag is matched object by object: beta sits under the tagged
    // Alpha but is not collected.
    ObjectsUtils::ClearAndCollectObjectsWithTag(_root->transform(), list, "Enemy", true);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Alpha"}));
}

TEST_F(CollectionUtilsTest, ExcludingSelfKeepsEverythingWhenTheRootHasNoComponent) {
    std::vector<engine::Ptr<Marker>> list;
    // The last argument false leaves out the component on the starting object itself. Root has
    // none, so all three remain; starting from Alpha, its own marker is dropped and only beta is
    // left.
    ObjectsUtils::ClearAndCollectObjects(_root->transform(), list, false);
    EXPECT_EQ(list.size(), 3u);
    ObjectsUtils::ClearAndCollectObjects(_alpha->transform(), list, false);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"beta"}));
}

TEST_F(CollectionUtilsTest, GetObjectMatchesNamesInAnyLetterCase) {
    EXPECT_EQ(ObjectsUtils::GetObject<Marker>(_root->transform(), "gamma", "").get(),
              _gamma->GetComponent<Marker>().get());
    // Both sides are lower-cased, so a capital letter in the query still matches.
    EXPECT_EQ(ObjectsUtils::GetObject<Marker>(_root->transform(), "BETA", "").get(),
              _beta->GetComponent<Marker>().get());
    EXPECT_EQ(ObjectsUtils::GetObject<Marker>(_root->transform(), "", "Enemy").get(),
              _alpha->GetComponent<Marker>().get());
    // Name and tag must match on the same object: beta has the name and Alpha has the tag, so
    // nothing is found.
    EXPECT_EQ(ObjectsUtils::GetObject<Marker>(_root->transform(), "beta", "Enemy"), nullptr);
    EXPECT_EQ(ObjectsUtils::GetObject<Marker>(_root->transform(), "root", ""), nullptr);  // no marker there
}

TEST_F(CollectionUtilsTest, FirstParentByType) {
    // With false the search begins at the parent, with true at the object itself, which is why
    // beta finds Alpha first and then its own marker.
    EXPECT_EQ(ObjectsUtils::GetFirstParentByType<Marker>(_beta->transform(), false).get(),
              _alpha->GetComponent<Marker>().get());
    EXPECT_EQ(ObjectsUtils::GetFirstParentByType<Marker>(_beta->transform(), true).get(),
              _beta->GetComponent<Marker>().get());
    // Above Alpha there is only Root, which has no marker, so the search runs out and gives null.
    EXPECT_EQ(ObjectsUtils::GetFirstParentByType<Marker>(_alpha->transform(), false), nullptr);
}

TEST_F(CollectionUtilsTest, GetOneRandomOfAnEmptyListDrawsNothing) {
    // The same seed is used twice. If the call on the empty list had consumed a random number, the
    // value drawn after it would be the second of the sequence and would differ from the first one
    // drawn after reseeding.
    engine::Random::InitState(7);
    const std::vector<int> empty;
    EXPECT_EQ(ArrayUtils::GetOneRandom(empty), 0);
    const float next = engine::Random::value();
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::value(), next);

    const std::vector<int> items{4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const int v = ArrayUtils::GetOneRandom(items);
        EXPECT_TRUE(v >= 4 && v <= 6);
    }
}

TEST_F(CollectionUtilsTest, OrderingsAndShuffles) {
    std::vector<int> v{5, 1, 4, 2, 3};
    // The comparison answers true when a belongs after b, the reverse of what std::sort expects,
    // so a > b yields ascending order here.
    ArrayUtils::SortByIncrease(v, [](int a, int b) { return a > b; });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));

    std::vector<std::pair<int, char>> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    // Items with equal keys must keep their order: b stays before d under key 1, and a before c
    // under key 2.
    ArrayUtils::OrderBy(pairs, [](const auto& p) { return static_cast<float>(p.first); });
    EXPECT_EQ(pairs, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));

    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> copy;
    ArrayUtils::RandomSortWithCopy(source, copy);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Sorting a copy of the shuffled list and comparing it with the source proves that nothing was
    // lost or doubled. The shuffled order itself is not checked, since a shuffle may by chance
    // return the original one.
    std::vector<int> sorted = copy;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, source);
}

TEST_F(CollectionUtilsTest, ClosestAndOrderByDistance) {
    // These are world positions: beta ends up at 1 although its parent Alpha stands at 5. The
    // distances from the origin are therefore 5, 1 and 3, and Gamma's negative coordinate must
    // count as 3.
    _alpha->transform().SetPosition({5, 0, 0});
    _beta->transform().SetPosition({1, 0, 0});
    _gamma->transform().SetPosition({-3, 0, 0});
    std::vector<engine::Ptr<Marker>> list;
    ObjectsUtils::CollectObjects(_root->transform(), list);
    EXPECT_EQ(ArrayUtils::GetClosest(list, {0, 0, 0})->gameObject().name(), "beta");
    ArrayUtils::OrderByDistance(list, {0, 0, 0});
    EXPECT_EQ(Names(list), (std::vector<std::string>{"beta", "Gamma", "Alpha"}));
    EXPECT_EQ(ArrayUtils::GetClosest(std::vector<engine::Ptr<Marker>>{}, {0, 0, 0}), nullptr);
}

TEST(SingleLayerTest, RefusesLayersOutsideOneToThirtyOne) {
    SingleLayer layer;
    layer.Set(8);
    // The values lie just outside the accepted range at both ends, plus a negative one. A refused
    // value leaves the last accepted index, 8, in place.
    for (int bad : {0, 32, -1}) {
        layer.Set(bad);
        EXPECT_EQ(layer.LayerIndex(), 8) << bad;
    }
    EXPECT_EQ(layer.Mask(), 1 << 8);
    layer.Set(31);
    // Bit 31 is the sign bit of a 32-bit int, so the mask is compared as an unsigned value.
    EXPECT_EQ(static_cast<std::uint32_t>(layer.Mask()), 1u << 31);
}

TEST(ReactivePropertyTest, OnlyTheForcedStoreNotifiesEvenForAnEqualValue) {
    Reactive::ReactiveProperty<int> prop(3);
    std::vector<int> seen;
    // The callback is kept in a named variable because Unsubscribe is later given the same object
    // that was subscribed.
    Reactive::ReactiveProperty<int>::Callback cb = [&](const int& v) { seen.push_back(v); };
    prop.Subscribe(cb);
    prop.SetValue(4);
    EXPECT_TRUE(seen.empty());
    prop.SetValueAndForceNotify(4);
    // The value is already 4, yet the forced store calls back again, so 4 is seen twice.
    prop.SetValueAndForceNotify(4);
    EXPECT_EQ(seen, (std::vector<int>{4, 4}));
    prop.Unsubscribe(cb);
    prop.SetValueAndForceNotify(5);
    // The value 5 is stored but no longer reported, so the count stays at 2.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(prop.Value(), 5);
}

}  // namespace
}  // namespace Quarn::Utils
