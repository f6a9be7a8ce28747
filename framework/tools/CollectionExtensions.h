#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace GeneralTools::Tools {

// List helpers; "empty value" is the element type's default (null, 0).
class CollectionExtensions {
public:
    template <class T>
    static T FirstValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T LastValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    // Removes and returns the first element; the empty value for an empty list.
    template <class T>
    static T PopFirst(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
    // A new list in reverse order.
    template <class T>
    static std::vector<T> Inverted(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }
    // A new list of length elements taken from sourceIndex on. Throws std::out_of_range when the source
    // does not hold them.
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& array, int sourceIndex, int length) {
        if (sourceIndex < 0 || length < 0 || static_cast<size_t>(sourceIndex) + length > array.size()) {
            throw std::out_of_range("Copy: the range lies outside the source");
        }
        return std::vector<T>(array.begin() + sourceIndex, array.begin() + sourceIndex + length);
    }
};

}  // namespace GeneralTools::Tools
