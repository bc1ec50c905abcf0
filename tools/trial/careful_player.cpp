#include "trial/careful_player.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/input/keys.h"
#include "headless/walking.h"
#include "magic_commands/spell_list.h"
#include "monsters/monster_list.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/class_spells.h"
#include "player/hunger.h"
#include "player/player.h"
#include "player/targeting.h"
#include "player/weapon_handling.h"
#include "trial/attack_spells.h"
#include "trial/town_visit.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

// Shares of the greatest hit points, in percent, at which the player acts.
constexpr int heals_below = 40;
constexpr int losing_below = 30;
constexpr int rests_below = 90;
constexpr int rescued_below = 60;

/// Fuel that lasts this many turns is running out.
constexpr int low_fuel = 1000;

/// Flasks of oil that are kept to fill a lantern; any beyond them are thrown.
constexpr int flasks_kept_for_light = 2;

/// The flasks are thrown at monsters no further away than this, which every character can reach.
constexpr int throws_within = 10;

/// Monsters are shot at no further away than this, which the weakest launcher reaches.
constexpr int shoots_within = 15;

/// Monsters further away than this are left to come, or not.
constexpr int approaches_within = 12;

/// Steps toward a monster that bring him no nearer, after which he is left alone on this level.
constexpr int longest_fruitless_chase = 20;

/// Commands that find nothing new and kill nothing, after which the level is done, and after which
/// the player is stuck.
constexpr int wandering_without_progress = 100;
constexpr int most_commands_without_progress = 1500;

/// Commands in a row with nothing to do, after which the player is stuck.
constexpr int most_idle_commands = 400;

/// Commands in a row with nothing to do before a scroll of teleportation is tried.
constexpr int idle_before_teleporting = 40;

/// The mindcrafter's first power that hurts, and what it asks.
constexpr char neural_blast_letter = 'b';
constexpr int neural_blast_level = 2;
constexpr int neural_blast_mana = 1;

/// The draughts that heal, the commonest first, so that the strong ones are kept for worse times.
constexpr kind_key healing_draughts[] = {potion::salving, potion::mending,       potion::deep_mending,
                                         potion::healing, potion::great_healing, potion::life};

/// A warlock's patron lets him wield the blade of misrule or a weapon of chaos, and hampers him with any
/// other so badly that his bare hands do better.
bool suits_the_calling(const object& item, slot place) {
    if (place != slot::weapon || !player.is(class_id::warlock)) return true;
    return item.is(sword::misrule) || object_has_flag(item, object_flag::CHAOTIC);
}

int percent_of(int part, int whole) { return whole <= 0 ? 100 : part * 100 / whole; }

int health_percent() { return percent_of(player.hp, player.max_hp); }

std::vector<const monster*> hostiles_in_view() {
    std::vector<const monster*> seen;
    for (const monster& creature : live_monsters()) {
        if (creature.visible && monster_is_hostile(creature)) seen.push_back(&creature);
    }
    std::ranges::sort(seen, {}, [](const monster* creature) { return creature->distance; });
    return seen;
}

bool is_adjacent(const monster& creature) { return grid_distance(creature.at(), player_position()) == 1; }

std::optional<char> letter_in_pack(const auto& suits) {
    for (const object& item : pack_items()) {
        if (suits(item)) return slot_letter(slot_of(item));
    }
    return std::nullopt;
}

std::optional<char> letter_of_kind(kind_key kind) {
    return letter_in_pack([kind](const object& item) { return item.is(kind) && item.is_aware(); });
}

std::optional<char> healing_letter() {
    for (const kind_key kind : healing_draughts) {
        if (const std::optional<char> letter = letter_of_kind(kind)) return letter;
    }
    return std::nullopt;
}

std::string digit_of(direction way) { return std::string(1, direction_digit(way)); }

/// A step, or what it takes to get through the door in the way.
std::string step_keys(direction way) {
    const terrain ahead = feature_at(step(player_position(), way));
    if (is_stuck_door(ahead)) return "B" + digit_of(way);
    if (is_closed_door(ahead)) return "o" + digit_of(way);
    return ";" + digit_of(way);
}

direction direction_to(const monster& creature) {
    for (const direction way : compass_directions) {
        if (step(player_position(), way) == creature.at()) return way;
    }
    return direction::none;
}

/// The strongest aimed spell that the character can cast now, as the keys after `m`.
std::optional<std::string> attack_spell_keys() {
    if (player.is(class_id::mindcrafter)) {
        if (player.level < neural_blast_level || player.mana < neural_blast_mana) return std::nullopt;
        return std::string{'*', neural_blast_letter};
    }
    std::optional<std::string> best;
    for (const attack_spell spell : attack_spells) {
        if (spell.realm != player.realm1 && spell.realm != player.realm2) continue;
        if (!spell_is_castable(spell.realm, spell.index, spell_use::casting)) continue;
        if (fill_spell_info(spell.realm, spell.index).mana > player.mana) continue;
        const kind_key book{book_type_of(spell.realm), spell.index / spells_per_book};
        if (const std::optional<char> letter = letter_of_kind(book))
            best = std::string{*letter, static_cast<char>('a' + spell.index % spells_per_book)};
    }
    return best;
}

}  // namespace

int kills_so_far() {
    int kills = 0;
    for (const monster_race& race : monster_race_table) kills += race.lore_kills;
    return kills;
}

using foe_list = std::vector<const monster*>;

struct player_rule {
    std::string_view name;
    bool (*applies)(careful_player&, const foe_list&);
};

/// Each rule looks at the game and gives a command if it applies; the first that does wins the turn.
struct player_rules {
    static bool be_rescued(careful_player& me, const foe_list&) {
        if (!me.style.is_rescued || health_percent() >= rescued_below) return false;
        ++me.rescues;
        me.fingers.command(std::string{key::control('A')} + "a");
        return true;
    }

    static bool heal(careful_player& me, const foe_list& foes) {
        const bool is_wasting = player.is(timed::poisoned) || player.is(timed::cut);
        if ((foes.empty() && !is_wasting) || health_percent() >= heals_below) return false;
        const std::optional<char> letter = healing_letter();
        return letter && (me.fingers.command("q", *letter), true);
    }

    static bool get_away(careful_player& me, const foe_list& foes) {
        if (foes.empty() || health_percent() >= losing_below || !is_adjacent(*foes.front())) return false;
        if (me.style.takes_stairs && feature_at(player_position()) == terrain::up_stairs) {
            me.fled_ = true;
            me.fingers.command("<");
            return true;
        }
        for (const kind_key scroll_kind : {kind_key(scroll::short_flight), kind_key(scroll::teleportation)}) {
            if (const std::optional<char> letter = letter_of_kind(scroll_kind)) {
                me.fingers.command("r", *letter);
                return true;
            }
        }
        return false;
    }

    static bool eat(careful_player& me, const foe_list&) {
        if (player.food >= food_hungry) return false;
        std::optional<char> letter =
            letter_in_pack([](const object& item) { return item.is(object_type::food); });
        if (letter) return me.fingers.command("E", *letter), true;
        letter = letter_of_kind(scroll::satisfy_hunger);
        return letter && (me.fingers.command("r", *letter), true);
    }

    static bool refuel(careful_player& me, const foe_list&) {
        const object& light = inventory[slot::light];
        if (!light.burns_fuel() || light.pval >= low_fuel) return false;
        const kind_key fuel = light.is(light_source::lantern) ? kind_key(flask::oil) : light_source::torch;
        const std::optional<char> letter = letter_of_kind(fuel);
        return letter && (me.fingers.command("F", *letter), true);
    }

    static bool wear(careful_player& me, const foe_list&) {
        const std::optional<char> letter = letter_in_pack([](const object& item) {
            const std::optional<slot> place = equip_slot_for_object(item);
            return place && !is_pouch_slot(*place) && inventory[*place].empty() &&
                   suits_the_calling(item, *place);
        });
        return letter && (me.fingers.command("w", *letter), true);
    }

    static bool cast(careful_player& me, const foe_list& foes) {
        if (foes.empty() || foes.front()->distance > max_bolt_range) return false;
        const monster& foe = *foes.front();
        if (!bolt_path_clear(player_position(), foe.at())) return false;
        const std::optional<std::string> keys = attack_spell_keys();
        if (!keys) return false;
        target_monster = location_target;
        target_position = foe.at();
        me.fingers.command("m" + *keys);
        return true;
    }

    /// A missile of the pack is sent at the nearest monster in reach; the townsfolk are not worth one.
    static bool aim_missile(careful_player& me, const foe_list& foes, std::string_view keys, int reach,
                            std::optional<char> letter) {
        if (!letter || in_town() || foes.empty() || foes.front()->distance > reach) return false;
        const monster& foe = *foes.front();
        if (!bolt_path_clear(player_position(), foe.at())) return false;
        target_monster = location_target;
        target_position = foe.at();
        me.fingers.command(keys, *letter);
        return true;
    }

    static bool shoot(careful_player& me, const foe_list& foes) {
        const object& bow = inventory[slot::bow];
        if (bow.empty()) return false;
        const object_type ammunition = ammunition_for(bow);
        const std::optional<char> letter =
            letter_in_pack([ammunition](const object& item) { return item.is(ammunition); });
        return aim_missile(me, foes, "f", shoots_within, letter);
    }

    /// Burning oil hurts more than weak hands, and a flask is cheap.
    static bool throw_oil(careful_player& me, const foe_list& foes) {
        const std::optional<char> letter = letter_in_pack(
            [](const object& item) { return item.is(flask::oil) && item.number > flasks_kept_for_light; });
        return aim_missile(me, foes, "v", throws_within, letter);
    }

    static bool fight(careful_player& me, const foe_list& foes) {
        const monster* weakest = nullptr;
        for (const monster* foe : foes) {
            if (is_adjacent(*foe) && (!weakest || foe->hp < weakest->hp)) weakest = foe;
        }
        if (!weakest) return false;
        me.fingers.command(";" + digit_of(direction_to(*weakest)));
        return true;
    }

    /// Whatever never moves is left alone unless it stands in the way, and so are the townsfolk.
    static bool approach(careful_player& me, const foe_list& foes) {
        if (in_town()) return false;
        const auto comes = std::ranges::find_if(foes, [&me](const monster* foe) {
            return !race_of(*foe).has(race_flag::NEVER_MOVE) && !me.unreachable_.contains(foe->serial);
        });
        if (comes == foes.end() || (*comes)->distance > approaches_within) return false;
        if (!me.chase_is_going_well(**comes)) return false;
        const position goal = (*comes)->at();
        const std::optional<route> way = me.map.way_to([goal](position at) { return at == goal; });
        return way && (me.fingers.command(step_keys(way->first_step)), true);
    }

    static bool rest(careful_player& me, const foe_list& foes) {
        if (!foes.empty()) return false;
        const bool is_hurt =
            health_percent() < rests_below || percent_of(player.mana, player.max_mana) < rests_below;
        // A rest that passes no time was refused; the next waits until something has changed.
        if (!is_hurt || me.last_rest_turn_ == game_turn) return false;
        me.last_rest_turn_ = game_turn;
        me.fingers.command("R&\r");
        return true;
    }

    static bool shop(careful_player& me, const foe_list&) {
        if (!in_town() || !std::exchange(me.visit_is_due_, false)) return false;
        me.has_shopped_ = true;
        visit_town(me.fingers);
        return true;
    }

    static bool descend(careful_player& me, const foe_list&) {
        if (!me.style.takes_stairs) return false;
        const terrain here = feature_at(player_position());
        if (here == terrain::down_stairs) return me.fingers.command(">"), true;
        if (!me.level_is_done() && !in_town()) return false;
        if (here == terrain::up_stairs) return me.fingers.command("<"), true;
        const std::optional<route> way = me.map.way_to_stairs(!in_town());
        return way && (me.fingers.command(step_keys(way->first_step)), true);
    }

    static bool explore(careful_player& me, const foe_list&) {
        const std::optional<route> way = me.map.way_to_unexplored();
        return way && (me.fingers.command(step_keys(way->first_step)), true);
    }

    static void idle(careful_player& me) {
        ++me.idle_commands_;
        const std::optional<char> letter = letter_of_kind(scroll::teleportation);
        if (letter && me.idle_commands_ % idle_before_teleporting == 0)
            return me.fingers.command("r", *letter);
        me.fingers.command("s");
    }
};

/// What the player thinks of first: his life, then his kit, then the fight, and then the way on.
using rules = player_rules;
constexpr player_rule rules_in_order[] = {
    {"rescue", rules::be_rescued}, {"heal", rules::heal},         {"get away", rules::get_away},
    {"eat", rules::eat},           {"refuel", rules::refuel},     {"wear", rules::wear},
    {"cast", rules::cast},         {"shoot", rules::shoot},       {"throw", rules::throw_oil},
    {"fight", rules::fight},       {"approach", rules::approach}, {"rest", rules::rest},
    {"shop", rules::shop},         {"descend", rules::descend},   {"explore", rules::explore},
};

bool careful_player::chase_is_going_well(const monster& quarry) {
    if (quarry.serial != chase_.serial) chase_ = {.serial = quarry.serial, .closest = quarry.distance};
    if (quarry.distance < chase_.closest) {
        chase_.closest = quarry.distance;
        chase_.steps_without_gain = 0;
    }
    if (++chase_.steps_without_gain <= longest_fruitless_chase) return true;
    unreachable_.insert(quarry.serial);
    return false;
}

void careful_player::note_progress(bool is_new_level) {
    const int seen = map.seen_count();
    const int kills = kills_so_far();
    if (is_new_level || seen != progress_.seen || kills != progress_.kills) {
        progress_ = {.seen = seen, .kills = kills, .commands_without = 0};
    } else {
        ++progress_.commands_without;
    }
}

bool careful_player::is_stuck() const {
    return idle_commands_ >= most_idle_commands ||
           progress_.commands_without >= most_commands_without_progress;
}

bool careful_player::level_is_done() const {
    if (commands_on_level_ >= style.patience_per_level) return true;
    // Walking to and fro without seeing anything new means that the rest is out of reach.
    if (progress_.commands_without >= wandering_without_progress) return true;
    return !map.way_to_unexplored();
}

void careful_player::take_turn() {
    fingers.back_to_map();
    if (!fingers.game_goes_on()) return;
    const bool is_new_level = map.look_around();
    if (is_new_level) {
        visit_is_due_ = in_town();
        commands_on_level_ = 0;
        unreachable_.clear();
    }
    note_progress(is_new_level);
    ++commands_on_level_;

    const foe_list foes = hostiles_in_view();
    for (const player_rule& rule : rules_in_order) {
        if (!rule.applies(*this, foes)) continue;
        if (hands::traces) std::cout << "  (" << rule.name << ")\n";
        idle_commands_ = 0;
        return;
    }
    player_rules::idle(*this);
}

}  // namespace duskmoor
