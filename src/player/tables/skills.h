#pragma once

namespace duskmoor {

/// The skills that race, sign and class contribute to.
struct skill_set {
    int disarm = 0;
    int device = 0;
    int save = 0;
    int stealth = 0;
    int search = 0;
    int perception = 0;
    int melee = 0;
    int bows = 0;
};

}  // namespace duskmoor
