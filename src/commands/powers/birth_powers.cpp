/*
 * Turns a character's race or birth sign into one power and carries it out. The demand, that is
 * level, cost, stat and difficulty, comes from a table and goes to `check_power_use`; the effect
 * follows only if that succeeds. Races are matched to plain functions through `racial_effects`,
 * while the Nephilim choose between two powers first. Most powers that are aimed ask for the
 * direction after the check, so backing out there does not undo it.
 */
#include "commands/powers/birth_powers.h"

#include <optional>

#include "base/messages.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "commands/powers/power_check.h"
#include "magic/effects/boons.h"
#include "magic/effects/detection.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/recovery.h"
#include "magic/effects/terrain_creation.h"
#include "magic/effects/vampirism.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/teleport.h"
#include "monsters/monster_list.h"
#include "player/hunger.h"
#include "player/targeting.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/level_change.h"

namespace duskmoor {
namespace {

/// Asks where to aim and, once that is settled, tells of the deed.
std::optional<direction> aim_and_announce(std::string_view deed) {
    // Nothing is announced when the player gives no direction; the caller must then do nothing
    // either.
    const std::optional<direction> way = ask_aim_direction();
    if (way) message_show(deed);
    return way;
}

// The powers of the races.

void examine_surroundings() {
    message_show("You examine your surroundings.");
    sense_traps_doors_stairs();
}

void blink() {
    message_show("Blink!");
    teleport_player_by_distance(player.level + 10);
}

void fly_into_rage() {
    message_show(player.is(race_id::troll) ? "RAAAGH!" : "You summon a berserker rage!");
    // Fear ends before the rage begins, and the 30 hit points come last.
    end_timed(timed::terrified);
    extend_timed(timed::raging, 10 + randint(player.level));
    change_hit_points_with_message(30);
}

void set_trap() {
    message_show("You carefully set an explosive rune...");
    place_explosive_rune_here();
}

void bash_wall() {
    if (const auto way = aim_and_announce("You bash at a stone wall.")) aim_stone_to_mud_beam(*way);
}

void probe() {
    message_show("You examine your foes...");
    probe_monsters_in_view();
}

void howl() {
    // Unlike the powers that use `aim_and_announce`, the howl is told of before the aim is asked,
    // so the message stands even if no bolt follows.
    message_show("You emit an eldritch howl!");
    if (const auto way = ask_aim_direction()) aim_scare_bolt(*way, player.level);
}

void spit_poison() {
    if (const auto way = aim_and_announce("You throw a dart of poison."))
        aim_bolt(effect_type::poison, *way, player.level);
}

// A die is added at levels 6, 11, 16 and so on: level 5 rolls 3 dice of 4 sides, level 21 rolls 3
// + 20 / 5 = 7.
void conjure_missile() {
    if (const auto way = aim_and_announce("You cast a magic missile."))
        aim_beam_or_bolt(10, effect_type::magic_missile, *way, dice{3 + (player.level - 1) / 5, 4}.roll());
}

void blast_mind() {
    if (const auto way = aim_and_announce("You concentrate and your eyes glow red..."))
        aim_bolt(effect_type::psi_blast, *way, player.level);
}

void blast_fire() {
    // Level 30 widens the attack into a ball of radius 2; the damage stays equal to the level.
    const bool ball = player.level >= 30;
    const auto way = aim_and_announce(ball ? "You cast a ball of fire." : "You cast a bolt of fire.");
    if (!way) return;
    ball ? aim_ball(effect_type::fire, *way, player.level, 2)
         : aim_bolt(effect_type::fire, *way, player.level);
}

void restore_life() {
    message_show("You attempt to restore your lost energies.");
    restore_experience();
}

void feed_on_blood(int amount) {
    // A full stomach forfeits the healing but not the meal: `feed_on_life` runs either way. Hunger
    // is judged first, on the food held before this bite.
    if (player.food >= food_full) {
        message_show("You were not hungry.");
    } else {
        change_hit_points_with_message(amount);
    }
    feed_on_life(amount);
}

void drain_life() {
    // The bite reaches only the next grid, so a direction is asked for and not a distant target.
    const auto way = ask_repeatable_direction();
    if (!way) return;
    if (!monster_at(step(player_position(), *way))) return message_show("You bite into thin air!");

    message_show("You grin and bare your fangs...");
    // Settled once, so that the strength of the bolt and the blood gained from it are the same
    // figure.
    const int amount = vampiric_bite_strength();
    // The answer of the bolt decides: blood is gained only if it reports success.
    aim_drain_life_bolt(*way, amount) ? feed_on_blood(amount) : message_show("Yechh. That tastes foul.");
}

void throw_faerie_dust() {
    message_show("You throw some magic dust...");
    // From level 25 the dust reaches all in view; before that, only the monsters around the
    // player.
    player.level >= 25 ? sleep_in_view() : sleep_monsters_around_player();
}

void work_miracle() {
    message_show("You pray for a miracle and your surroundings change.");
    // The save comes before the departure is marked. The new level is not made here; the two
    // assignments only record that the player leaves and how he is to arrive.
    autosave_on_level_change();
    leaving_level = true;
    arrival_mode = arrival::random_spot;
}

void receive_grace() {
    message_show("You meditate on the grace of God");
    end_timed(timed::poisoned, timed::hallucinating, timed::stunned, timed::cut, timed::blind,
              timed::terrified);
    restore_stats_and_experience();
}

/// The Nephilim have two powers behind one entry of the menu, which shows the figures of the first.
void use_divine_powers(const power_demand& miracle) {
    // The miracle's demand arrives from the table by way of `racial_demand`; the second power has
    // its own figures here.
    constexpr power_demand grace{.minimum_level = 40, .cost = 75, .stat = stat_id::wisdom, .difficulty = 50};
    std::optional<char> choice;
    do {
        // Either case of the letter is accepted, and any other key brings the question back.
        // Escape leaves before `check_power_use`, so nothing has been tried yet.
        choice = prompt_key("Use [M]iracle or [G]race? ");
        if (!choice) return;
    } while (!is_one_of(to_lower(*choice), 'm', 'g'));

    if (to_lower(*choice) == 'm') {
        // Each choice is checked against its own demand, and only the chosen one is checked.
        if (check_power_use(miracle)) work_miracle();
    } else if (check_power_use(grace)) {
        receive_grace();
    }
}

// Ties a race to a function without arguments. Effects read what they need from `player`.
struct racial_effect {
    race_id race;
    void (*take_effect)();
};

// Each race has at most one row, so their order does not matter. The Nephilim are missing because
// `use_racial_power` handles them before it gets here. The lambda gives `harden_skin` the plain
// signature that a row needs.
constexpr racial_effect racial_effects[] = {
    {race_id::dwarf, examine_surroundings},
    {race_id::gnome, blink},
    {race_id::leprechaun, blink},
    {race_id::troll, fly_into_rage},
    {race_id::nordic, fly_into_rage},
    {race_id::ogre, set_trap},
    {race_id::giant, bash_wall},
    {race_id::titan, probe},
    {race_id::spectre, howl},
    {race_id::kobold, spit_poison},
    {race_id::atlantian, conjure_missile},
    {race_id::elder_horror, blast_mind},
    {race_id::imp, blast_fire},
    {race_id::elder_guardian, [] { harden_skin(); }},
    {race_id::skeleton, restore_life},
    {race_id::mummy, restore_life},
    {race_id::vampire, drain_life},
    {race_id::seelie_fae, throw_faerie_dust},
};

/// Rage comes easily to Warriors; Titans and Spectres are asked for more than the menu says.
power_demand racial_demand() {
    // A copy is adjusted, so the table that the menu reads keeps its own figures. The race must
    // have an entry, as the result is dereferenced untested.
    power_demand demand = demand_of(*racial_power_table(player.race));
    if (player.is_any(race_id::troll, race_id::nordic) && player.is(class_id::warrior)) demand.difficulty = 6;
    if (player.is(race_id::titan)) demand.minimum_level = 35;
    if (player.is(race_id::spectre)) demand.cost = 6;
    return demand;
}

// The powers of the birth signs.

void spit_acid() {
    const auto way = aim_and_announce("You spit acid.");
    if (!way) return;
    // Level 25 turns the bolt into a ball of radius 2 with the same damage.
    player.level >= 25 ? aim_ball(effect_type::acid, *way, player.level, 2)
                       : aim_bolt(effect_type::acid, *way, player.level);
}

// Gives a group of classes its two breaths. `choose_breath` takes the first row that holds the
// player's class.
struct class_breath_row {
    flag_set<class_id> classes;
    draconian_breath rare;  ///< One time in three.
    draconian_breath usual;
};

// Shared by the rows whose usual breath is confusion.
constexpr draconian_breath confusion_breath{effect_type::confusion, "confusion"};

// clang-format off
constexpr class_breath_row class_breaths[] = {
    {{class_id::warrior, class_id::ranger, class_id::druid},
     {effect_type::magic_missile, "the elements"}, {effect_type::shards, "shards"}},
    {{class_id::mage, class_id::warrior_mage, class_id::high_mage},
     {effect_type::mana, "mana"}, {effect_type::disenchantment, "disenchantment"}},
    {{class_id::priest, class_id::paladin},
     {effect_type::hellfire, "hellfire"}, {effect_type::holy_fire, "holy fire"}},
    {class_id::rogue, {effect_type::darkness, "darkness"}, {effect_type::poison, "poison"}},
    {{class_id::hell_knight, class_id::warlock}, {effect_type::chaos, "chaos"}, confusion_breath},
    {class_id::mystic, {effect_type::sound, "sound"}, confusion_breath},
    {class_id::mindcrafter, {effect_type::psi_blast, "mental energy"}, confusion_breath},
};
// clang-format on

/// With experience a Draconian more and more often breathes after the manner of his class.
draconian_breath choose_breath(const draconian_breath& plain) {
    // The plain breath was drawn by the caller and is handed back unchanged, both here and for a
    // class without a row.
    if (randint(100) >= player.level) return plain;
    for (const class_breath_row& row : class_breaths) {
        if (row.classes.has(player.player_class)) return one_in(3) ? row.rare : row.usual;
    }
    return plain;
}

// The last argument falls by one every 15 levels: 1 up to level 14, 0 from 15, -1 from 30 and -2
// from 45. A negative radius stands for a cone. The damage is twice the level, so 60 at level 30.
void breathe(const draconian_breath& breath) {
    // The ball narrows to a point at level 15, and opens into a cone from level 30.
    if (const auto way = aim_and_announce(format_text("You breathe %s.", breath.word)))
        aim_ball(breath.type, *way, 2 * player.level, 1 - player.level / 15);
}

}  // namespace

draconian_breath draw_plain_breath() {
    // Fire is twice as likely as cold.
    return one_in(3) ? draconian_breath{effect_type::cold, "cold"}
                     : draconian_breath{effect_type::fire, "fire"};
}

void use_racial_power() {
    // The Nephilim go their own way before the common check, since the player must choose a power
    // before it is known which demand applies.
    if (player.is(race_id::nephilim)) return use_divine_powers(racial_demand());
    // A failed check ends the attempt; no effect is looked up.
    if (!check_power_use(racial_demand())) return;
    for (const racial_effect& row : racial_effects) {
        if (player.is(row.race)) return row.take_effect();
    }
}

void use_birth_sign_power(const draconian_breath& plain_breath) {
    const power_demand demand = demand_of(*birth_sign_power_table(player.sign));
    if (player.is(sign_id::draconian)) {
        // The breath is drawn before the check, so the dice for it are rolled even when the power
        // then fails.
        const draconian_breath breath = choose_breath(plain_breath);
        if (check_power_use(demand)) breathe(breath);
    } else if (check_power_use(demand)) {
        // Of the other signs only the Morui spit acid; any other sign with an entry in the table
        // examines the surroundings.
        player.is(sign_id::morui) ? spit_acid() : examine_surroundings();
    }
}

}  // namespace duskmoor
