/*
 * Rolls the bonuses, curses and extra powers of a new ring or amulet. The entry point settles once
 * whether the piece is bad, bundles that with the object and the level, and passes the bundle to
 * the switch for amulets or for rings. The cases write straight into the object and take their
 * figures from the bundle's helpers, which also lay the curse on a bad piece. The finest finds
 * raise the shared rating of the level and are announced.
 */
#include <algorithm>

#include "objects/magic_rolls.h"
#include "objects/new_magic.h"
#include "world/level.h"

namespace duskmoor {
namespace {

/// What the level's rating gains for the finest jewellery, and for a ring of dominion.
constexpr int treasure_rating = 25;
constexpr int dominion_rating = 5;

/// A piece of jewellery in the making.
struct jewel {
    // Refers to the caller's object, which is why the const helpers can still change it. The jewel
    // must not outlive it.
    object& item;
    int level;
    bool is_bad;

    void blight() const { item.ident.set({ident_flag::cursed, ident_flag::broken}); }

    /// A bonus as it turns out: on a bad piece it is a penalty, and brings a curse.
    int turned(int bonus) const {
        // The curse is a side effect of asking for the figure, so bonuses that should stay
        // positive on any piece must not pass through here.
        if (is_bad) blight();
        return is_bad ? -bonus : bonus;
    }

    // Gives 1 to 6, and so is never zero even on the first levels.
    int small_bonus() const { return 1 + level_scaled_bonus(5, level); }
    int large_bonus() const { return die_plus_level_bonus(5, 5, level); }
    int combat_bonus(int base, int sides) const { return base + die_plus_level_bonus(sides, 10, level); }

    void count_as_treasure() const {
        level_rating += treasure_rating;
        announce_created_object(item);
    }
};

void enchant_amulet(const jewel& piece) {
    object& item = piece.item;
    switch (item.subtype<amulet>()) {
        case amulet::millstone:
            // This amulet is harmful whatever `is_bad` says, so it negates its figures itself.
            piece.blight();
            item.pval = -piece.large_bonus();
            item.to_a = -piece.large_bonus();
            break;
        case amulet::lynx: item.pval = piece.turned(piece.large_bonus()); break;
        case amulet::prudence:
        case amulet::allure: item.pval = piece.turned(piece.small_bonus()); break;
        case amulet::sibyl:
            // Skips `turned`, so this amulet is good even when the piece was rolled as bad.
            item.pval = piece.large_bonus();
            item.to_a = piece.large_bonus();
            add_power_one_in(3, item, object_flag::SLOW_DIGEST);
            piece.count_as_treasure();
            break;
        case amulet::unbelief:
        case amulet::anchor:
            // There is no figure to turn round here, so a bad piece shows it by the curse alone.
            if (piece.is_bad) item.ident.set(ident_flag::cursed);
            break;
        case amulet::four_rivers:
            if (one_in(3)) add_resistance_from(item, all_resistances);
            add_power_one_in(5, item, object_flag::RES_POIS);
            break;
        default: break;
    }
}

void enchant_ring_of_swiftness(const jewel& piece) {
    // Each further point has an even chance, which adds one on average and has no upper limit. It
    // comes before the turn, so a bad ring can be just as extreme.
    int speed = piece.large_bonus();
    while (percent_chance(50)) ++speed;
    piece.item.pval = piece.turned(speed);
    if (!piece.is_bad) piece.count_as_treasure();
}

void enchant_ring_of_dominion(const jewel& piece) {
    // Gives at least one resistance, and another with one chance in four each time.
    do {
        add_resistance_from(piece.item, highest_resistances);
    } while (one_in(4));
    piece.item.to_a = piece.combat_bonus(10, 5);
    level_rating += dominion_rating;
}

void enchant_ring(const jewel& piece) {
    object& item = piece.item;
    switch (item.subtype<ring>()) {
        // Falls through on purpose: this ring takes an armour penalty of 5 to 15 and then the same
        // curse and `pval` penalty as the two below.
        case ring::despair: item.to_a = -5 - level_scaled_bonus(10, piece.level); [[fallthrough]];
        case ring::sloth:
        case ring::dunce:
            piece.blight();
            item.pval = -piece.small_bonus();
            break;
        case ring::shielding: item.to_a = piece.turned(piece.combat_bonus(5, 8)); break;
        case ring::acid:
        case ring::fire:
        case ring::cold: item.to_a = piece.combat_bonus(5, 5); break;
        case ring::ferret:
        case ring::ox:
        case ring::owl:
        case ring::cat:
        case ring::oak: item.pval = piece.turned(piece.small_bonus()); break;
        case ring::true_aim: item.to_h = piece.turned(piece.combat_bonus(5, 8)); break;
        case ring::wounding: item.to_d = piece.turned(piece.combat_bonus(5, 8)); break;
        case ring::butchery:
            // The two figures are rolled apart but share their sign, as `is_bad` is fixed for the
            // whole piece.
            item.to_d = piece.turned(piece.combat_bonus(0, 7));
            item.to_h = piece.turned(piece.combat_bonus(0, 7));
            break;
        case ring::swiftness: enchant_ring_of_swiftness(piece); break;
        case ring::dominion: enchant_ring_of_dominion(piece); break;
        case ring::hundred_hands:
            // The scaled bonus can be 0 on shallow levels, so it is raised to at least 1.
            item.pval = piece.turned(std::max(1, level_scaled_bonus(3, piece.level)));
            break;
        default: break;
    }
}

}  // namespace

void enchant_new_jewellery(object& item, int level, magic_power power) {
    artefact_bias = artefact_theme::none;
    // Plain jewellery is good or bad by the toss of a coin; otherwise the power decides.
    const bool is_bad = power == magic_power::plain ? percent_chance(50) : power < magic_power::plain;
    const jewel piece{item, level, is_bad};
    // Whatever is not an amulet is treated as a ring, so callers must pass nothing but jewellery.
    item.is(object_type::amulet) ? enchant_amulet(piece) : enchant_ring(piece);
}

}  // namespace duskmoor
