/*
 * Writes the character, the level, the quests and the stores as lines of text, so that a game can
 * be compared with itself after saving and loading. The text from `describe_saved_state` is to be
 * taken before the save and handed to `check_saved_state` after the load, which describes the game
 * again and compares line by line. Values that loading may rightly change are evened out as they
 * are written, and the lines are sorted so that the order of monsters and objects in memory does
 * not count.
 */
#include "soak/saved_state.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "base/inscriptions.h"
#include "monsters/monster_list.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "objects/object_list.h"
#include "objects/stores/store.h"
#include "player/player.h"
#include "player/spells_known.h"
#include "soak/consistency.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

using line_list = std::vector<std::string>;

// Puts a space before each value, so `numbers(3, true)` gives " 3 1" and the result can follow a
// word directly. The cast makes enumerators, characters and flags come out as numbers. At least
// one value is needed, because a fold over + has no meaning for none.
template <typename... Numbers>
std::string numbers(Numbers... values) {
    return ((' ' + std::to_string(static_cast<long long>(values))) + ...);
}

std::string numbers_in(const auto& values) {
    std::string text;
    for (const auto value : values) text += numbers(value);
    return text;
}

/// Loading takes the weight, and whether the thing is worthless, from the definitions.
std::string describe(object item) {
    // The parameter is a copy, so clearing the flag leaves the object in the game as it was.
    item.ident.clear(ident_flag::broken);
    return numbers(item.kind, item.number, item.pval, item.discount, item.name1, item.name2, item.to_h,
                   item.to_d, item.to_a, item.ac, item.damage_dice, item.damage_sides, item.timeout) +
           " ident" + numbers_in(item.ident) + " flags" + numbers_in(object_flag_words(item)) +
           format_text(" {%s} {%s}", inscription_text(item.inscription),
                       inscription_text(item.artefact_name));
}

void describe_character(line_list& lines) {
    lines.push_back("character " + character_name +
                    numbers(player.sex, player.race, player.sign, player.player_class, player.realm1,
                            player.realm2, player.patron, player.age, player.ritual_done, victory_flag));
    // Arriving on a level, as a loaded character does, raises a recall depth that was set lower.
    lines.push_back("progress" + numbers(player.level, player.exp, player.max_exp, player.gold,
                                         std::max(player.max_depth, current_depth)));
    // Mana above its maximum is written as the maximum: 12 of 10 counts as 10, and an excess that
    // is lost on loading is no difference.
    lines.push_back("health" + numbers(player.hp, player.max_hp, std::min(player.mana, player.max_mana),
                                       player.max_mana, player.food, player.recall_countdown,
                                       player.confusing_touch));
    lines.push_back("stats" + numbers_in(player.stat_cur) + numbers_in(player.stat_max));
    for (const timed effect : all_timed_effects) {
        // An item of wraith form winds its counter up at every recalculation.
        lines.push_back("timed" + numbers(effect, effect == timed::incorporeal ? player.is(effect)
                                                                               : player.timed[effect]));
    }
    // These are not saved but worked out anew, so they also show a recalculation that nobody asked for.
    lines.push_back("bonuses" +
                    numbers(player.ac, player.to_a, player.to_h, player.to_d, player.blows, player.shown_to_a,
                            player.light_radius) +
                    numbers_in(player.stat_use) + numbers_in(player.abilities));
    lines.push_back("corruptions" + numbers_in(player.corruptions));
    lines.push_back("spells" + numbers_in(spells_learned | spells_forgotten) + " worked" +
                    numbers_in(spells_worked));
    // The slot number is part of the line, so an item that changes places in the pack or the
    // equipment shows up as a difference.
    for (const object& item : carried_items())
        lines.push_back("slot" + numbers(slot_of(item)) + describe(item));
}

void describe_level(line_list& lines) {
    lines.push_back("place" +
                    numbers(game_turn, current_depth, player_y, player_x, level_height, level_width));
    for (int y = 0; y < level_height; ++y) {
        std::string row = "row" + numbers(y);
        for (int x = 0; x < level_width; ++x) row += numbers(feature_at({y, x}));
        lines.push_back(row);
    }
    for (const monster& creature : live_monsters()) {
        // A monster is named by its place and race and not by its index, which may change. The
        // same name stands before what it carries, so that the sorted lines still tell whose item
        // it is.
        const std::string name = "monster" + numbers(creature.y, creature.x, creature.race);
        lines.push_back(name + numbers(creature.hp, creature.max_hp, creature.speed, creature.energy,
                                       creature.sleep, creature.stun, creature.confusion, creature.fear,
                                       creature.allegiance));
        for (const object& item : object_pile(creature.first_object))
            lines.push_back(name + " has" + describe(item));
    }
    for (const object& item : live_objects()) {
        // `live_objects` also holds what monsters carry, and that was written with its carrier
        // above. Without the test it would appear a second time, as if it lay on the floor.
        if (item.carrier == 0) lines.push_back("floor" + numbers(item.at.y, item.at.x) + describe(item));
    }
}

void describe_world(line_list& lines) {
    for (const quest& task : quest_table)
        lines.push_back("quest" + numbers(task.race, task.level, task.killed));
    for (const store_kind kind : all_store_kinds) {
        const store& shop = store_list[kind];
        const std::string name = "store" + numbers(kind);
        lines.push_back(name + " owner" + numbers(shop.owner, shop.bought, shop.closed_until));
        // A ware has no position in its line, so the order of the shelves is not compared. Two
        // equal wares still give two lines, so a lost one is noticed.
        for (const object& ware : shop.wares()) lines.push_back(name + describe(ware));
    }
}

}  // namespace

std::string describe_saved_state() {
    line_list lines;
    describe_character(lines);
    describe_level(lines);
    describe_world(lines);
    // Saving moves monsters and objects to other slots.
    std::ranges::sort(lines);

    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// Throws at the first pair of lines that differ. As the lines are sorted, one that is missing or
// added shifts all that follow, so the reported pair may show two unrelated things.
void check_saved_state(std::string_view described) {
    std::istringstream before{std::string(described)};
    std::istringstream after(describe_saved_state());
    // The loop runs until both texts are used up. A text that ends early yields empty strings, so
    // a surplus line in the other is compared with "" and reported. In the last round both reads
    // fail, and two empty strings agree.
    while (before || after) {
        std::string saved;
        std::string loaded;
        std::getline(before, saved);
        std::getline(after, loaded);
        if (saved != loaded) throw fault("saved  %s\nloaded %s", saved, loaded);
    }
}

}  // namespace duskmoor
