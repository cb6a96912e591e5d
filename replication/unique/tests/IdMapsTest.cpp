#include "replication/unique/DenseIdMap.h"
#include "replication/unique/PointerMap.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <map>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

struct Item {
    std::uint64_t padding[6];
};

// Keys laid out as a program allocates them (neighbours), plus a page-strided set whose low
// address bits are all equal, the layout that defeats a weak pointer hash.
std::vector<const Item*> keyPool(const std::vector<Item>& items)
{
    std::vector<const Item*> keys;
    for (const auto& item : items)
        keys.push_back(&item);
    // Never dereferenced: only compared and hashed.
    const auto base = reinterpret_cast<std::uintptr_t>(items.data() + items.size());
    for (std::uintptr_t i = 1; i <= 512; ++i)
        keys.push_back(reinterpret_cast<const Item*>(base + i * 4096 * 64));
    return keys;
}

// The map against std::unordered_map over random inserts, erases and lookups; erasing from
// the middle of a probe run must keep every later key reachable.
TEST(PointerMap, AgreesWithAStandardMap)
{
    std::vector<Item> items(3000);
    const auto keys = keyPool(items);
    unique::PointerMap<const Item*, std::uint32_t> map;
    std::unordered_map<const Item*, std::uint32_t> model;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    for (std::uint32_t step = 0; step < 200000; ++step) {
        const Item* key = keys[pick(random)];
        switch (random() % 3) {
        case 0:
            ASSERT_EQ(map.insert(key, step), model.emplace(key, step).second);
            break;
        case 1:
            ASSERT_EQ(map.erase(key), model.erase(key) == 1);
            break;
        default: {
            const auto* found = map.find(key);
            const auto it = model.find(key);
            ASSERT_EQ(found != nullptr, it != model.end());
            if (found) {
                ASSERT_EQ(*found, it->second);
            }
        }
        }
        ASSERT_EQ(map.size(), model.size());
    }
    std::unordered_map<const Item*, std::uint32_t> visited;
    map.forEach([&visited](const Item* key, std::uint32_t value) { visited.emplace(key, value); });
    EXPECT_EQ(visited, model);
}

TEST(PointerMap, RefusesNullAndDuplicateKeys)
{
    Item item{};
    unique::PointerMap<const Item*, int> map;
    EXPECT_FALSE(map.insert(nullptr, 1));
    EXPECT_EQ(map.find(nullptr), nullptr);
    EXPECT_TRUE(map.insert(&item, 1));
    EXPECT_FALSE(map.insert(&item, 2));
    EXPECT_EQ(*map.find(&item), 1);
    map.clear();
    EXPECT_EQ(map.find(&item), nullptr);
    EXPECT_TRUE(map.empty());
}

// Both directions against a model, with dense ids and ids anywhere in the 32-bit range.
TEST(DenseIdMap, AgreesWithAModelForDenseAndFarIds)
{
    std::vector<Item> items(2000);
    unique::DenseIdMap<std::uint32_t, const Item*> map;
    std::map<std::uint32_t, const Item*> model;
    std::mt19937 random(11);
    const auto randomId = [&random]() -> std::uint32_t {
        return random() % 4 == 0 ? 4294967294u - random() % 64 : 1 + random() % 3000;
    };
    for (int step = 0; step < 100000; ++step) {
        const std::uint32_t id = randomId();
        const Item* item = &items[random() % items.size()];
        if (random() % 2 == 0) {
            bool taken = model.count(id) != 0;
            for (const auto& [known, value] : model)
                taken = taken || value == item;
            ASSERT_EQ(map.insert(id, item), !taken);
            if (!taken)
                model.emplace(id, item);
        } else {
            ASSERT_EQ(map.erase(id), model.erase(id) == 1);
        }
        ASSERT_EQ(map.findValue(id), model.count(id) ? model.at(id) : nullptr);
        if (const auto* back = map.findId(item)) {
            ASSERT_EQ(model.at(*back), item);
        }
        ASSERT_EQ(map.size(), model.size());
    }
    std::map<std::uint32_t, const Item*> visited;
    map.forEach([&visited](std::uint32_t id, const Item* item) { visited.emplace(id, item); });
    EXPECT_EQ(visited, model);
}

// A peer may name the highest unique id: that must cost a hash entry, not a 32 GiB vector.
TEST(DenseIdMap, FarIdCostsLittleMemory)
{
    Item item{};
    const auto before = mallinfo2().uordblks;
    unique::DenseIdMap<std::uint32_t, const Item*> map;
    EXPECT_TRUE(map.insert(4294967294u, &item));
    EXPECT_EQ(map.findValue(4294967294u), &item);
    EXPECT_EQ(*map.findId(&item), 4294967294u);
    EXPECT_LT(mallinfo2().uordblks - before, 4096u);
}

} // namespace
