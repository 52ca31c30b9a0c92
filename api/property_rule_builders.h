// The building blocks of the rule lists of the property table: a rule by
// its flags and action, a text's kept length, a cell id's index bounds.
#pragma once

#include "api/property_table.h"

namespace vx::props {

constexpr PropertyRule Rule(UINT id, uint16_t flags, Action action = Action::None, int kept = 0) {
    PropertyRule rule;
    rule.id = id;
    rule.flags = flags;
    rule.action = action;
    rule.kept = kept;
    return rule;
}

constexpr PropertyRule Text(UINT id, int kept, Action action = Action::None) { return Rule(id, 0, action, kept); }

constexpr PropertyRule Cells(UINT id, CellBound set, CellBound get, int kept = 0, uint16_t flags = 0) {
    PropertyRule rule = Rule(id, flags, Action::None, kept);
    rule.setBound = set;
    rule.getBound = get;
    return rule;
}

constexpr CellBound Below(int limit) { return {Bound::Below, limit}; }
inline constexpr CellBound kSize{Bound::Size, 0};
inline constexpr CellBound kSubsets{Bound::Subsets, 0};
inline constexpr CellBound kPoints{Bound::Points, 0};
inline constexpr CellBound kCells{Bound::Cells, 0};
inline constexpr CellBound kUnbounded{Bound::Unbounded, 0};

}  // namespace vx::props
