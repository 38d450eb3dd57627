/*
 * Tests a list whose items carry their own slot, which the list reaches through DenseSlotOf. By
 * default a removal fills the hole with the last item; a list built with true keeps its order
 * instead. Edits made during a walk must not disturb it. Ids reads the contents back through
 * ForEach, so the tests compare the order a caller would see.
 */
#include "engine/core/DenseList.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Item {
    explicit Item(int i = 0) : id(i) {}
    int id;
    DenseSlot slot;
    // A friend defined inside the struct is found through its Item argument, so it needs no
    // declaration outside.
    friend DenseSlot& DenseSlotOf(Item& i, DefaultDenseTag) { return i.slot; }
};

std::vector<int> Ids(DenseList<Item>& list) {
    std::vector<int> out;
    list.ForEach([&](Item& i) { out.push_back(i.id); });
    return out;
}

TEST(DenseListTest, RemovingMovesTheLastItemIntoTheHole) {
    Item a(1), b(2), c(3), d(4);
    DenseList<Item> list;
    for (Item* i : {&a, &b, &c, &d})
        EXPECT_TRUE(list.Add(*i));
    EXPECT_FALSE(list.Add(b));
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 2, 3}));
    // The last item itself, then one in the middle: every place stays right.
    EXPECT_TRUE(list.Remove(c));
    // After its move d sits in front of b, so this works only if its stored place moved with it.
    EXPECT_TRUE(list.Remove(d));
    EXPECT_FALSE(list.Remove(d));
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_FALSE(list.Contains(a));
    EXPECT_TRUE(list.Contains(b));
    EXPECT_TRUE(list.Remove(b));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.Add(c));
    EXPECT_EQ(Ids(list), (std::vector<int>{3}));
}

TEST(DenseListTest, AnOrderedListKeepsItsOrder) {
    Item a(1), b(2), c(3);
    DenseList<Item> list(true);
    for (Item* i : {&a, &b, &c})
        list.Add(*i);
    list.Remove(a);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3}));
    list.Add(a);
    list.Remove(c);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 1}));
}

// A walk that removes items behind and ahead of itself and adds new ones.
TEST(DenseListTest, AWalkSkipsWhatIsRemovedAndLeavesWhatIsAddedForTheNext) {
    // Each id equals its index, so the loop at the end can use ids to pick items.
    Item items[6] = {Item(0), Item(1), Item(2), Item(3), Item(4), Item(5)};
    DenseList<Item> list;
    for (int i = 0; i < 4; ++i)
        list.Add(items[i]);
    std::vector<int> seen;
    list.ForEach([&](Item& i) {
        seen.push_back(i.id);
        if (i.id == 1) {
            list.Remove(items[0]);  // behind
            list.Remove(items[1]);  // itself
            list.Remove(items[3]);  // ahead
            list.Add(items[4]);
            list.Add(items[3]);  // back again, after the walk's end
        }
    });
    // Item 2 is reached once although places around it were emptied. Item 3 is back on the list
    // but waits for the next walk.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 4, 3}));
    for (int id : {2, 4, 3})
        EXPECT_TRUE(list.Remove(items[id]));
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
