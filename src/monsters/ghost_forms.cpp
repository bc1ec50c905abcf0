/*
 * Turns a dead character into a monster race by overwriting the one record kept for ghosts. The
 * rung picks a row from a fixed ladder of forms, which supplies the look, flags, spells, blows and
 * multipliers. The dead character supplies the name, the hit points and, for a corpse, the
 * lineage, while the depth sets the level and the base experience. It has to run before the ghost
 * is placed, since a new monster is rolled from this record.
 */
#include "monsters/ghost_forms.h"

#include <array>
#include <string_view>

#include "base/text/format.h"
#include "data/monster_race.h"
#include "player/tables/races.h"

namespace duskmoor {
namespace {

using enum race_flag;
using enum monster_spell;
using method = blow_method;
using effect = blow_effect;
using blow_set = std::array<monster_blow, blows_per_race>;

/// With larger dice the greatest forms would have more hit points than a savefile can hold.
constexpr int largest_ghost_die = 73;

/// A spare bit, which every ghost has and no rule reads.
constexpr auto spare_kind_flag = static_cast<race_flag>(to_int(GOOD) + 1);

// UNIQUE matters to placing as well: it makes race_may_appear keep to max_alive, and roll_monster
// then leaves the speed exactly as the form gives it.
constexpr race_flags every_ghost{UNIQUE,          ONLY_ITEM, DROP_GOOD, COLD_BLOOD, EVIL,
                                 spare_kind_flag, UNDEAD,    IM_POIS,   NO_CONF,    NO_SLEEP};
// Each form builds on either this set or the bodiless one. Only the bodiless set includes IM_COLD,
// so a bodily form that resists cold has to name it.
constexpr race_flags bodily{OPEN_DOOR, BASH_DOOR};
constexpr race_flags bodiless{INVISIBLE, PASS_WALL, IM_COLD};

constexpr blow_set haunting_blows{{{method::WAIL, effect::TERRIFY},
                                   {method::TOUCH, effect::EXP_20},
                                   {method::CLAW, effect::LOSE_INT, 2, 6},
                                   {method::CLAW, effect::LOSE_WIS, 2, 6}}};

// A row must give its fields in the order declared here, and a field with a default may be left
// out.
struct ghost_form {
    int last_rung;  ///< It stands on the rungs above the previous row's, up to this one.
    std::string_view title;
    bool corpse = false;  ///< It is the character's own body, and shows what race that was.
    glyph look;
    race_flags flags;
    monster_spells spells{};
    int armour;
    int speed;
    int attack_rate;
    // It is copied to both frequencies of the race, and only when the form has spells.
    int frequency = 0;  ///< Of its spells, if it has any.
    // This and sides_times multiply the die from ghost_die, so the highest possible hit points
    // grow by their product: 2 and 3 give six times as many.
    int dice_times = 1;
    int sides_times = 1;
    int experience_percent = 100;
    blow_set blows;
};

// clang-format off
constexpr ghost_form greater_ghost{
    .last_rung = 16, .title = "Ghost", .look = {colour::white, 'G'},
    .flags = bodiless | race_flags{DROP_1D2, DROP_2D2, DROP_GREAT, SMART},
    .spells = {BA_NETH, DRAIN_MANA, BRAIN_SMASH, BO_NETH, BLIND, CONF, HOLD, TELE_TO, TELE_LEVEL},
    .armour = 130, .speed = 130, .attack_rate = 7, .frequency = 50,
    .dice_times = 2, .sides_times = 2, .experience_percent = 3000,
    .blows = haunting_blows};

// A monster strikes only with the blows before its first empty one.
constexpr ghost_form ghost_ladder[] = {
    {.last_rung = 3, .title = "Skeleton", .corpse = true, .look = {colour::white, 's'},
     .flags = bodily | IM_COLD,
     .armour = 26, .speed = 110, .attack_rate = 2,
     .blows = {{{method::HIT, effect::HURT, 2, 6}}}},
    {.last_rung = 5, .title = "Zombified", .corpse = true, .look = {colour::light_dark, 'z'},
     .flags = bodily | race_flags{DROP_60, DROP_90},
     .armour = 30, .speed = 110, .attack_rate = 1,
     .sides_times = 2,
     .blows = {{{method::HIT, effect::HURT, 2, 9}}}},
    {.last_rung = 7, .title = "Mummified", .corpse = true, .look = {colour::light_dark, 'z'},
     .flags = bodily | DROP_1D2,
     .armour = 35, .speed = 110, .attack_rate = 3,
     .sides_times = 2, .experience_percent = 150,
     .blows = {{{method::HIT, effect::HURT, 3, 8}}}},
    {.last_rung = 8, .title = "Poltergeist", .look = {colour::white, 'G'},
     .flags = bodiless | race_flags{RAND_25, RAND_50, DROP_1D2},
     .armour = 20, .speed = 130, .attack_rate = 3,
     .experience_percent = 150,
     .blows = {{{method::HIT, effect::HURT, 2, 6}, {method::TOUCH, effect::TERRIFY}}}},
    {.last_rung = 10, .title = "Spirit", .look = {colour::white, 'G'},
     .flags = bodiless | DROP_1D2,
     .armour = 20, .speed = 110, .attack_rate = 4,
     .sides_times = 2, .experience_percent = 300,
     .blows = {{{method::TOUCH, effect::LOSE_WIS, 2, 6}, {method::TOUCH, effect::LOSE_DEX, 2, 6},
                {method::HIT, effect::HURT, 4, 6}, {method::WAIL, effect::TERRIFY}}}},
    {.last_rung = 11, .title = "Ghost", .look = {colour::white, 'G'},
     .flags = bodiless | DROP_1D2,
     .spells = {DRAIN_MANA, BLIND, HOLD},
     .armour = 40, .speed = 120, .attack_rate = 5, .frequency = 6,
     .sides_times = 2, .experience_percent = 350,
     .blows = haunting_blows},
    {.last_rung = 12, .title = "Vampire", .look = {colour::violet, 'V'},
     .flags = bodily | race_flags{DROP_2D2, HURT_LITE},
     .spells = {CAUSE_2, SCARE, HOLD, TELE_TO},
     .armour = 40, .speed = 110, .attack_rate = 5, .frequency = 12,
     .sides_times = 3, .experience_percent = 300,
     .blows = {{{method::HIT, effect::HURT, 5, 8}, {}, {method::BITE, effect::EXP_40}}}},
    {.last_rung = 13, .title = "Wraith", .look = {colour::white, 'W'},
     .flags = bodily | race_flags{DROP_2D2, DROP_4D2, HURT_LITE, IM_COLD},
     .spells = {CAUSE_3, BO_NETH, SCARE, BLIND, HOLD},
     .armour = 60, .speed = 120, .attack_rate = 6, .frequency = 14,
     .sides_times = 3, .experience_percent = 500,
     .blows = {{{method::HIT, effect::HURT, 6, 8}, {}, {method::TOUCH, effect::EXP_20}}}},
    {.last_rung = 14, .title = "Vampire Lord", .look = {colour::blue, 'V'},
     .flags = bodily | race_flags{DROP_1D2, DROP_GREAT, HURT_LITE},
     .spells = {CAUSE_3, BO_NETH, SCARE, HOLD, TELE_TO},
     .armour = 80, .speed = 110, .attack_rate = 6, .frequency = 12,
     .dice_times = 2, .sides_times = 2, .experience_percent = 2000,
     .blows = {{{method::HIT, effect::HURT, 6, 8}, {}, {}, {method::BITE, effect::EXP_80}}}},
    {.last_rung = 15, .title = "Ghost", .look = {colour::white, 'G'},
     .flags = bodiless | race_flags{DROP_2D2, DROP_GREAT},
     .spells = {DRAIN_MANA, BLIND, CONF, HOLD},
     .armour = 90, .speed = 130, .attack_rate = 7, .frequency = 20,
     .sides_times = 3, .experience_percent = 2000,
     .blows = haunting_blows},
    greater_ghost,
    {.last_rung = 17, .title = "Lich", .look = {colour::orange, 'L'},
     .flags = bodily | race_flags{DROP_1D2, DROP_2D2, DROP_GREAT, SMART, IM_COLD},
     .spells = {BA_FIRE, BA_COLD, DRAIN_MANA, BRAIN_SMASH, CAUSE_3, CAUSE_4, SCARE, BLIND, CONF, HOLD,
                BLINK, TPORT, TELE_TO, S_UNDEAD},
     .armour = 120, .speed = 120, .attack_rate = 6, .frequency = 33,
     .dice_times = 2, .sides_times = 3, .experience_percent = 5000,
     .blows = {{{method::TOUCH, effect::LOSE_DEX, 4, 12}, {}, {method::TOUCH, effect::UN_POWER},
                {method::TOUCH, effect::EXP_40}}}},
};
// clang-format on

const ghost_form& form_on_rung(int rung) {
    // The first row that reaches the rung wins, so the rows must stay sorted by last_rung. Rung 9
    // passes 3, 5, 7 and 8 and stops at 10, the Spirit.
    for (const ghost_form& form : ghost_ladder) {
        if (rung <= form.last_rung) return form;
    }
    // Rungs above 17 come here, not to the Lich: at depth 68 the rung is at least 18, so the ghost
    // is always this form.
    return greater_ghost;
}

/// Only the four peoples of mankind are named on a corpse.
std::string ghost_name(const dead_character& dead, const ghost_form& form) {
    if (!form.corpse) return format_text("%s, the %s", dead.name, form.title);
    // The comparison relies on the order of race_id, so a race inserted before atlantian would be
    // named too. The race is tested first because it may be empty.
    const bool human = dead.race && *dead.race <= race_id::atlantian;
    return format_text("%s, the %s %s", dead.name, form.title, human ? race_table(*dead.race).name : "");
}

race_flags lineage_flags(race_id race) {
    // Races not listed in this function add no flag of their own.
    if (race == race_id::nephilim) return FALLEN_ANGEL;
    if (race == race_id::troll) return TROLL;
    if (race == race_id::giant) return GIANT;
    if (is_one_of(race, race_id::devilspawn, race_id::succubus, race_id::lili)) return DEVIL;
    return {};
}

race_flags ghost_flags(const dead_character& dead, const ghost_form& form) {
    // A spirit shows nothing of its lineage; only a corpse of known race adds those flags.
    return every_ghost | form.flags | (form.corpse && dead.race ? lineage_flags(*dead.race) : race_flags{});
}

/// The smallest s for which s dice of s sides can reach `hit_points`.
int ghost_die(int hit_points) {
    // 100 hit points give a die of 10 and 101 give 11, while zero or less gives 1. The cap stops
    // the search at 73 * 73 = 5329. The Lich, with the largest multipliers, then has 146 dice of
    // 219 sides, at most 31974 hit points; a row with larger multipliers could go past what the
    // cap was set for.
    int die = 1;
    while (die < largest_ghost_die && die * die < hit_points) ++die;
    return die;
}

}  // namespace

void shape_ghost_race(const dead_character& dead, int depth, int rung) {
    const ghost_form& form = form_on_rung(rung);
    // The record is reused for each ghost, so what is not assigned below stays as it was.
    monster_race& ghost = monster_race_table[ghost_race_slot];

    ghost.set_name(ghost_name(dead, form));
    ghost.default_attr = form.look.attr;
    ghost.default_char = form.look.symbol;

    // The last flag word is the template's own, and no form changes it.
    race_flags flags = ghost_flags(dead, form);
    // The old word must be read before the next line replaces the flags.
    flags.set_word(race_flag_word_count - 1, ghost.flags.word(race_flag_word_count - 1));
    ghost.flags = flags;
    ghost.spells = form.spells;
    if (form.spells.any()) ghost.freq_innate = ghost.freq_spell = form.frequency;
    ghost.blows.elements = form.blows;

    ghost.level = depth;
    // Multiplying before dividing keeps the fraction of the percentage: at depth 40 with 350
    // percent, 205 * 350 / 100 is 717, whereas 350 / 100 taken first would give only 615.
    ghost.experience = (5 * depth + 5) * form.experience_percent / 100;
    // A character with 100 hit points makes a Skeleton of 10 dice with 10 sides, a Zombified one
    // of 10 with 20 and a Lich of 20 with 30.
    ghost.hit_dice = ghost_die(dead.max_hp) * form.dice_times;
    ghost.hit_sides = ghost_die(dead.max_hp) * form.sides_times;
    ghost.armour = form.armour;
    ghost.speed = form.speed;
    ghost.attack_rate = form.attack_rate;
    ghost.vision = 100;
    // With 0 here roll_monster leaves the ghost awake, however its arrival is asked for.
    ghost.sleep = 0;
}

}  // namespace duskmoor
