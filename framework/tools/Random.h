#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/tools/IRandomizedByWeight.h"

namespace GeneralTools::Tools {

// The one process-wide random generator, created on first use and seeded from the clock. Tests seed it.
class Random {
public:
    // The next integer from 0 (inclusive) to 2147483647 (exclusive) as a float times 2^-31: in [0, 1], and
    // exactly 1 when the conversion to float rounds one of the largest integers up to 2^31.
    static float Value();
    // min + (max - min) * Value().
    static float Range(float min, float max);
    // An integer from min (inclusive) to max (exclusive); min when they are equal. With min above max the
    // bounds swap: from max (inclusive) to min (exclusive).
    static int Range(int min, int max);

    // A random element, or the type's empty value (null, 0) for an empty collection, without drawing.
    template <class Collection>
    static auto RandomValue(const Collection& collection) {
        using std::begin;
        using std::end;
        using Value = std::remove_cvref_t<decltype(*begin(collection))>;
        const std::vector<Value> items(begin(collection), end(collection));
        if (items.empty()) {
            return Value{};
        }
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }

    // A weighted draw over items that have a RandomWeight() (objects, pointers or smart pointers to them):
    // each item's chance is its share of the total weight. -1 for no items.
    template <class Collection>
    static int GetRandomItemIndex(const Collection& items) {
        std::vector<float> weights;
        for (const auto& item : items) {
            weights.push_back(WeightOf(item));
        }
        return GetRandomItemIndex(weights);
    }
    static int GetRandomItemIndex(const std::vector<float>& weights);
    // The item at GetRandomItemIndex, or the empty value for no items.
    template <class Collection>
    static auto GetRandomItem(const Collection& items) {
        using std::begin;
        using std::end;
        using Value = std::remove_cvref_t<decltype(*begin(items))>;
        const std::vector<Value> copied(begin(items), end(items));
        const int index = GetRandomItemIndex(copied);
        return index < 0 ? Value{} : copied[static_cast<size_t>(index)];
    }

    // The walk of a weighted draw for a given draw r in [0, total]: the first item whose weight is at least
    // r minus the weights before it (a draw of 0 takes the first item). When float rounding leaves the walk
    // short at the end, the last item of positive weight. -1 for no weights.
    static int IndexForDraw(const std::vector<float>& weights, float draw);

    // Restarts the generator from a fixed seed (tests, replays).
    static void SetSeed(uint64_t seed);

private:
    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (requires { item->RandomWeight(); }) {
            return item->RandomWeight();
        } else {
            return item.RandomWeight();
        }
    }
};

}  // namespace GeneralTools::Tools
