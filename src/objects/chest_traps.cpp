/*
 * Maps the `pval` of a chest to its set of traps through a fixed table of 64 sets. The short names
 * stand for one trap or for none, and a cell joins several with `|`. The only way to the table
 * from outside is a lookup that checks the index first.
 */
#include "objects/chest_traps.h"

#include "base/checked_array.h"

namespace duskmoor {
namespace {

constexpr chest_traps lock_only;
constexpr chest_traps sap = chest_trap::strength_needle;
constexpr chest_traps ail = chest_trap::constitution_needle;
constexpr chest_traps fume = chest_trap::poison_gas;
constexpr chest_traps numb = chest_trap::paralysis_gas;
constexpr chest_traps blast = chest_trap::explosion;
constexpr chest_traps call = chest_trap::summoning;

// Eight to a row. The index is also the lock's difficulty, so the traps grow crueller with it.
// clang-format off
constexpr checked_array<chest_traps, 64> traps_by_index{{
    lock_only, lock_only, sap, lock_only, fume, ail, lock_only, sap,
    fume, numb, ail, lock_only, sap | fume, fume, call, ail,
    numb, ail | fume, lock_only, call, sap | ail, blast, numb, sap | numb,
    call, fume | numb, blast, lock_only, ail | numb, sap | call, fume | blast, call,
    sap | ail | fume, blast, ail | call, fume | call, lock_only, sap | blast, sap | ail | numb, call,
    numb | call, ail | blast, sap | fume | numb, blast, sap | ail | call, lock_only, numb | blast, ail | fume | call,
    blast | call, sap | ail | fume | numb, sap | numb | call, ail | fume | blast,
        sap | fume | call, ail | numb | call, sap | ail | blast, fume | numb | call,
    sap | ail | fume | call, fume | blast | call, sap | ail | numb | call, numb | blast | call,
        sap | ail | fume | numb | call, sap | ail | blast | call, fume | numb | blast | call,
        sap | ail | fume | numb | blast | call,
}};
// clang-format on

}  // namespace

chest_traps chest_trap_table(int pval) {
    // A `pval` of 12 gives the strength needle together with poison gas. One outside 0 to 63 gives
    // the same empty set as a chest that is merely locked, so the result cannot tell the two
    // apart.
    return traps_by_index.holds(pval) ? traps_by_index[pval] : chest_traps{};
}

}  // namespace duskmoor
