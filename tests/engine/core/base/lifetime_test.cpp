#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/base/callout.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "tests/support/allocated_bytes.h"

namespace lumora::engine {
namespace {

struct Item : Object {
    explicit Item(int number = 0) : key(number) {}
    int key;
};

std::vector<Item*> Contents(const Registry<Item>& registry) {
    std::vector<Item*> items;
    for (Item* item : registry) items.push_back(item);
    return items;
}

TEST(Registry, AgreesWithAVectorUnderRandomEdits) {
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    Store<Item> store;
    std::vector<Item*> alive;
    Registry<Item> lists[2];
    std::vector<Item*> expected[2];

    for (int step = 0; step < 20000; ++step) {
        if (alive.size() < 30) alive.push_back(store.Make(below(5)));
        Item* const item = alive[below(alive.size())];
        const int which = below(2);
        Registry<Item>& list = lists[which];
        std::vector<Item*>& model = expected[which];
        const int index = below(model.size() + 1);
        switch (below(8)) {
            case 0:
                list.Remove(*item);
                std::erase(model, item);
                break;
            case 1:
                for (auto* holder : {&alive, &expected[0], &expected[1]}) std::erase(*holder, item);
                store.Free(*item);
                break;
            case 2:
                list.Insert(index, *item);
                model.insert(model.begin() + index, item);
                break;
            case 3:
                list.Sort([](const Item& a, const Item& b) { return a.key < b.key; });
                std::stable_sort(model.begin(), model.end(),
                                 [](Item* a, Item* b) { return a->key < b->key; });
                break;
            default: list.Append(*item); model.push_back(item);
        }
        ASSERT_EQ(Contents(list), model);
        ASSERT_EQ(list.at(index), index < std::ssize(model) ? model[index] : nullptr);
        ASSERT_EQ(store.size(), std::ssize(alive));
    }
}

TEST(Registry, MayChangeWhileItIsWalked) {
    Store<Item> store;
    Registry<Item> list;
    for (int key : {1, 2, 3, 4}) list.Append(*store.Make(key));

    std::vector<int> visited;
    for (Item* item : list) {
        const int key = item->key;
        visited.push_back(key);
        store.Free(*item);
        if (key == 1) store.Free(*list.front());
        if (key == 4) list.Append(*store.Make(5));
    }
    EXPECT_EQ(visited, (std::vector{1, 3, 4, 5}));
    EXPECT_TRUE(list.empty());
}

TEST(Registry, MayDieWhileItIsWalkedAndBeforeItsItems) {
    Item first, second;
    auto list = std::make_unique<Registry<Item>>();
    list->Append(first);
    list->Append(second);
    int visits = 0;
    for ([[maybe_unused]] Item* item : *list) {
        ++visits;
        list.reset();
    }
    EXPECT_EQ(visits, 1);
}

TEST(Registry, ASnapshotWalkMeetsOnlyTheEntriesThatWereThereWhenItBegan) {
    Store<Item> store;
    Registry<Item> list;
    for (int key : {1, 2, 3}) list.Append(*store.Make(key));

    std::vector<int> visited;
    for (Item* item : list.Snapshot()) {
        visited.push_back(item->key);
        // What the engine adds itself is visited; caller's code adds entries before and after
        // the walk's place, frees an old one, and puts the present one back at the end, which
        // makes it a new entry.
        if (item->key == 1) list.Append(*store.Make(30));
        Callout::Run([&] {
            list.Insert(0, *store.Make(10));
            list.Append(*store.Make(20));
            if (item->key == 1) {
                store.Free(*list.at(3));
                list.Remove(*item);
                list.Append(*item);
            }
        });
    }
    EXPECT_EQ(visited, (std::vector{1, 2, 30}));
    EXPECT_EQ(list.size(), 9);
}

TEST(Store, InsideCallersCodeFreesOnlyOnceTheOutermostRenderEnds) {
    Store<Item> store;
    Registry<Item> list;
    Item* const first = store.Make(1);
    Item* const second = store.Make(2);
    for (Item* item : {first, second}) list.Append(*item);
    const Ref<Item> first_ref = first, second_ref = second;
    {
        const Callout::WorldBusy render;
        Callout::Run([&] {
            store.Free(*first);
            store.Free(*first);
            // Still there for the code that asked, but out of every list.
            EXPECT_EQ(first->key, 1);
            EXPECT_FALSE(list.Contains(*first));
            Callout::Run([&] { store.Clear(); });
        });
        EXPECT_EQ(first_ref.get(), first);
        EXPECT_EQ(store.size(), 2);
        EXPECT_TRUE(list.empty());
        // The engine's own frees, between callbacks, happen at once.
        store.Free(*second);
        EXPECT_EQ(second_ref.get(), nullptr);
    }
    EXPECT_EQ(first_ref.get(), nullptr);
    EXPECT_EQ(store.size(), 0);

    // Without a render, when the code returns.
    Item* const third = store.Make(3);
    const Ref<Item> third_ref = third;
    Callout::Run([&] {
        store.Free(*third);
        EXPECT_EQ(third_ref.get(), third);
    });
    EXPECT_EQ(third_ref.get(), nullptr);
}

/// A first base with a table of its own, which puts `Item` away from the start of `Mixed`.
struct Padding {
    virtual ~Padding() = default;
    std::array<double, 9> payload{};
};

/// An object whose `Object` part does not begin where its slot does, counting its destructions.
struct Mixed : Padding, Item {
    explicit Mixed(int number, int& deaths) : Item(number), deaths_(&deaths) {}
    ~Mixed() override { ++*deaths_; }
    int* deaths_;
};

TEST(Store, ObjectsOfEverySizeDieOnceAndTheirSlotsServeAgainUnseenByOldReferences) {
    constexpr int kCount = 1500, kFreed = 600;  // Across several blocks of each size.
    Store<Item> store;
    int deaths = 0;
    std::vector<Item*> items;
    std::vector<Ref<Item>> refs;
    for (int i = 0; i < kCount; ++i) {
        Item* const made = i % 3 == 0 ? store.Make<Mixed>(i, deaths) : store.Make(i);
        items.push_back(made);
        refs.emplace_back(made);
    }
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(store.Owns(*items[i]));
        ASSERT_EQ(items[i]->key, i);
    }

    // In creation order, as a scene is often freed.
    for (int i = 0; i < kFreed; ++i) store.Free(*items[i]);
    EXPECT_EQ(deaths, kFreed / 3);
    EXPECT_EQ(store.size(), kCount - kFreed);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(refs[i].get(), i < kFreed ? nullptr : items[i]) << i;

    // The newest freed slot of each size is the first to serve again; a reference to the object
    // that lived there stays null.
    Item* const again = store.Make<Mixed>(1'000'000, deaths);
    Item* const plain = store.Make(1'000'001);
    ASSERT_NE(static_cast<void*>(again), dynamic_cast<void*>(again));
    EXPECT_EQ(again, items[kFreed - 3]);
    EXPECT_EQ(plain, items[kFreed - 1]);
    EXPECT_EQ(refs[kFreed - 3].get(), nullptr);
    EXPECT_TRUE(store.Owns(*again));
    EXPECT_EQ(again->key, 1'000'000);
    for (int i = kFreed; i < kCount; ++i) {
        EXPECT_EQ(items[i]->key, i) << "a live object was overwritten";
    }

    store.Clear();
    EXPECT_EQ(deaths, kCount / 3 + 1);
    EXPECT_EQ(store.size(), 0);
    for (const Ref<Item>& ref : refs) EXPECT_EQ(ref.get(), nullptr);
}

/// An object of some size, to weigh the heap by.
struct Bulky : Item {
    using Item::Item;
    std::array<double, 32> payload{};
};

TEST(Store, GivesTheMemoryOfABigSceneBackWhileAnObjectOfItsSizeLives) {
    constexpr int kCount = 100'000;
    Store<Item> store;
    Item* const keeper = store.Make<Bulky>(-1);
    const std::size_t before = test::LiveHeapBytes();
    std::vector<Item*> items;
    items.reserve(kCount);
    for (int i = 0; i < kCount; ++i) items.push_back(store.Make<Bulky>(i));
    EXPECT_GT(test::LiveHeapBytes(), before + kCount * sizeof(Bulky));
    for (Item* item : items) store.Free(*item);
    items = std::vector<Item*>();
    // The store's own list of objects keeps its length; of the objects' memory, a few blocks.
    const std::size_t list_bytes = 4 * sizeof(void*) * kCount;
    EXPECT_LE(
        test::LiveHeapBytes(),
        before + list_bytes + 4 * SlotPool::kMostBlockSlots * SlotPool::SlotSize(sizeof(Bulky)));
    EXPECT_EQ(keeper->key, -1);
    EXPECT_TRUE(store.Owns(*keeper));
}

/// Fails in its constructor when asked to.
struct Fragile : Item {
    explicit Fragile(int number) : Item(number) {
        if (number < 0) throw std::runtime_error("no such item");
    }
};

TEST(Store, AConstructorThatThrowsGivesItsSlotBack) {
    Store<Item> store;
    Item* const first = store.Make<Fragile>(1);
    Item* const second = store.Make<Fragile>(2);
    store.Free(*second);
    EXPECT_THROW(store.Make<Fragile>(-1), std::runtime_error);
    EXPECT_EQ(store.size(), 1);
    // The slot the failed object took is the next to serve.
    EXPECT_EQ(store.Make<Fragile>(3), second);
    EXPECT_EQ(first->key, 1);
    EXPECT_EQ(store.size(), 2);
}

TEST(Ref, TurnsNullWithItsTargetAndIgnoresCopiesOfIt) {
    Store<Item> store;
    Item* const target = store.Make(7);
    const Ref<Item> ref = target;
    {
        Item copy = *target;
        store.Free(copy);
    }
    EXPECT_EQ(ref.get(), target);
    store.Free(*target);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace lumora::engine
