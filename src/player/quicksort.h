#pragma once

#include <iterator>
#include <utility>

namespace duskmoor {

/// Sorts the entries `first` to `last`, both included; see `sort_with_callbacks`.
template <typename List, typename InOrder>
void sort_between(List& list, int first, int last, InOrder in_order) {
    while (first < last) {
        const auto pivot = list[first];
        int low = first - 1;
        int high = last + 1;
        while (true) {
            while (!in_order(list[--high], pivot)) {
            }
            while (!in_order(pivot, list[++low])) {
            }
            if (low >= high) break;
            std::swap(list[low], list[high]);
        }
        sort_between(list, first, high, in_order);
        first = high + 1;
    }
}

/// Sorts a list so that `in_order(a, b)`, "a may stand before or level with b", holds throughout.
/// Unlike the library's sort, it leaves equal entries in the same order on every platform.
template <typename List, typename InOrder>
void sort_with_callbacks(List& list, InOrder in_order) {
    sort_between(list, 0, static_cast<int>(std::size(list)) - 1, in_order);
}

}  // namespace duskmoor
