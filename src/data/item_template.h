#pragma once

#include "base/random/chance.h"
#include "data/named_record.h"
#include "data/object_flags.h"
#include "data/object_type.h"

namespace duskmoor {

/// The figures that a new object takes from its kind, or from its fixed artefact.
struct item_template : named_record {
    object_type tval = object_type::none;
    int sval = 0;
    int pval = 0;
    int to_h = 0;
    int to_d = 0;
    int to_a = 0;
    int ac = 0;
    int damage_dice = 0;
    int damage_sides = 0;
    int wgt = 0;  ///< In tenths of a pound.
    int cost = 0;
    object_flags flags;
    int level = 0;

    bool has(object_flag flag) const { return flags.has(flag); }
    dice damage() const { return {damage_dice, damage_sides}; }

    bool operator==(const item_template&) const = default;
};

}  // namespace duskmoor
