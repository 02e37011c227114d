// Orders pieces for the packing layouts of the staging area: by area, rows (height) or
// columns (width), ascending or descending, or by area and then width or height, where the
// second key decides. Any piece type with Width() and Height() in squares will do.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

// Sorts pieces in place through three-way comparisons that return -1, 0 or 1. HandleSort is the
// entry: it gets one comparison from GetComparer for the single-key orders or runs two passes for
// the combined ones, and SortWith turns each comparison into a stable sort. The comparisons read
// sizes through Of, so they work for values as well as for things that must be dereferenced. No
// state is kept between calls.
class BlockComparator {
public:
    BlockComparator() = delete;

    template <class T>
    static int SortByArea(const T& a, const T& b) {
        return Compare(Area(a), Area(b));
    }
    // Negating the result reverses the order but leaves ties at 0, so equal pieces still keep
    // their incoming order, which reversing a sorted list would not do.
    template <class T>
    static int SortByAreaDesc(const T& a, const T& b) {
        return -SortByArea(a, b);
    }
    template <class T>
    static int SortByWidth(const T& a, const T& b) {
        return Compare(Of(a).Width(), Of(b).Width());
    }
    template <class T>
    static int SortByWidthDesc(const T& a, const T& b) {
        return -SortByWidth(a, b);
    }
    template <class T>
    static int SortByHeight(const T& a, const T& b) {
        return Compare(Of(a).Height(), Of(b).Height());
    }
    template <class T>
    static int SortByHeightDesc(const T& a, const T& b) {
        return -SortByHeight(a, b);
    }

    // The comparison of one of the six single-key kinds.
    template <class T>
    static int (*GetComparer(Data::SortType type))(const T&, const T&) {
        using Data::SortType;
        switch (type) {
            case SortType::AreaAscending:
                return &SortByArea<T>;
            case SortType::RowsAscending:
                return &SortByHeight<T>;
            case SortType::ColumnsAscending:
                return &SortByWidth<T>;
            case SortType::AreaDescending:
                return &SortByAreaDesc<T>;
            case SortType::RowsDescending:
                return &SortByHeightDesc<T>;
            case SortType::ColumnsDescending:
                return &SortByWidthDesc<T>;
            // None and the combined orders also throw here; HandleSort deals with them itself and
            // passes on only the six kinds above.
            default:
                throw Commons::ArgumentOutOfRangeException(
                    "[BlockComparator] no single-key order for sort type " +
                        std::to_string(static_cast<int>(type)),
                    "sortType");
        }
    }

    // Sorts in place; pieces with equal keys keep their order. Throws
    // ArgumentOutOfRangeException naming "sortType" for a value outside SortType.
    template <class T>
    static void HandleSort(std::vector<T>& pieces, Data::SortType type) {
        using Data::SortType;
        switch (type) {
            case SortType::None:
                return;
            case SortType::AreaAscending:
            case SortType::RowsAscending:
            case SortType::ColumnsAscending:
            case SortType::AreaDescending:
            case SortType::RowsDescending:
            case SortType::ColumnsDescending:
                SortWith(pieces, GetComparer<T>(type));
                return;
            case SortType::AreaAscendingFavorWidth:
                // The last pass decides and the earlier one only breaks ties, because the sort is
                // stable. For width x height 1x4, 2x3 and 2x1, area gives 2x1, 1x4, 2x3, and width
                // then gives 1x4, 2x1, 2x3.
                SortWith(pieces, &SortByArea<T>);
                SortWith(pieces, &SortByWidth<T>);
                return;
            case SortType::AreaAscendingFavorHeight:
                SortWith(pieces, &SortByArea<T>);
                SortWith(pieces, &SortByHeight<T>);
                return;
            case SortType::AreaDescendingFavorWidth:
                SortWith(pieces, &SortByAreaDesc<T>);
                SortWith(pieces, &SortByWidthDesc<T>);
                return;
            case SortType::AreaDescendingFavorHeight:
                SortWith(pieces, &SortByAreaDesc<T>);
                SortWith(pieces, &SortByHeightDesc<T>);
                return;
        }
        throw Commons::ArgumentOutOfRangeException(
            "[BlockComparator] unknown sort type " + std::to_string(static_cast<int>(type)),
            "sortType");
    }

private:
    // Pieces may be held by value, pointer or handle.
    template <class T>
    static const auto& Of(const T& piece) {
        // The test is made at compile time on a const piece, so Width() must be callable on const
        // objects. The result is a reference, so *piece must refer to an object that outlives the
        // call.
        if constexpr (requires { piece.Width(); }) {
            return piece;
        } else {
            return *piece;
        }
    }
    template <class T>
    static int Area(const T& piece) {
        return Of(piece).Width() * Of(piece).Height();
    }
    // Comparing instead of subtracting keeps the result right for any two ints, where a - b could
    // overflow.
    static int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
    template <class T>
    static void SortWith(std::vector<T>& pieces, int (*compare)(const T&, const T&)) {
        // Equal pieces must yield false, as std::stable_sort requires a strict ordering, so the
        // test is < 0 and not <= 0.
        std::stable_sort(pieces.begin(), pieces.end(),
                         [compare](const T& a, const T& b) { return compare(a, b) < 0; });
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
