/*
 * Wears down whatever blocks a grid, one turn per call. dig_one_turn charges the turn and passes
 * the grid to dig, which looks up a material for wood, rubble, veins and granite and lets
 * dig_through roll the player's digging skill against it. Terrain without a material is answered
 * case by case. The progress returned tells the caller whether another turn of the same work makes
 * sense.
 */
#include "commands/digging.h"

#include "base/messages.h"
#include "base/random/chance.h"
#include "commands/searching.h"
#include "objects/creation.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Something that gives way to a digging skill above `least_skill` plus a draw below `toughness`.
struct material {
    int least_skill;
    int toughness;
    std::string_view toil;
    std::string_view success = "You have finished the tunnel.";
};

constexpr material wood{40, 100, "You hack away at the tree.", "You have  chopped down the tree."};
constexpr material rubble{0, 200, "You dig in the rubble.", "You have removed the rubble."};
constexpr material magma{10, 400, "You tunnel into the magma vein."};
constexpr material quartz{20, 800, "You tunnel into the quartz vein."};
constexpr material granite{40, 1600, "You tunnel into the granite wall."};

/// Null for what no digging wears down.
const material* material_of(terrain what) {
    if (what == terrain::tree) return &wood;
    if (what == terrain::rubble) return &rubble;
    // The quartz test merely picks between the two kinds of vein; a vein with treasure is as hard
    // as its plain kind.
    if (is_vein(what)) return is_quartz(what) ? &quartz : &magma;
    return is_granite(what) ? &granite : nullptr;
}

void clear_tunnelled_grid(position grid) {
    reduce_to_floor(grid);
    request(terrain_changed);
}

progress dig_through(position grid, const material& stuff) {
    // Skill must exceed the sum, so a skill equal to least_skill or below can't succeed however
    // long the player digs. With skill 30 against magma, draws 0 to 19 of 400 succeed, which is 5%
    // a turn.
    if (player.skill_dig <= stuff.least_skill + random_below(stuff.toughness)) {
        message_show(stuff.toil);
        return progress::try_again;
    }

    // Read before the grid is cleared, since afterwards it holds plain floor and both the treasure
    // and the rubble tests would fail.
    const terrain removed = feature_at(grid);
    clear_tunnelled_grid(grid);
    if (holds_treasure(removed)) {
        put_gold_on_floor(grid);
        message_show("You have found something!");
        return progress::done;
    }

    message_show(stuff.success);
    if (removed == terrain::rubble && percent_chance(10)) {
        put_random_object_on_floor(grid);
        // An object that turns up out of the player's sight is still placed, but not announced.
        if (grid_visible_to_player(grid)) message_show("You have found something!");
    }
    return progress::done;
}

progress dig(position grid) {
    const terrain what = feature_at(grid);
    if (const material* stuff = material_of(what)) return dig_through(grid, *stuff);

    // Digging here gives the same message as granite, so the text does not betray the door. The
    // search is what may bring it to light, and try_again lets the work go on.
    if (what == terrain::secret_door) {
        message_show(granite.toil);
        search_surroundings();
        return progress::try_again;
    }
    if (what == terrain::bush) {
        message_show("You have chopped down the bush.");
        clear_tunnelled_grid(grid);
    } else if (what == terrain::water) {
        message_show("The water fills up your tunnel as quickly as you dig!");
    } else {
        message_show("This seems to be permanent rock.");
    }
    return progress::done;
}

}  // namespace

void reduce_to_floor(position grid) {
    cell_at(grid).clear(grid_flag::remembered);
    grid_set_feature(grid, terrain::floor);
}

progress dig_one_turn(position grid) {
    // Charged before the outcome is known, so water and permanent rock cost a full turn as well.
    action_cost = full_turn_cost;
    sound_request(sound::dig);
    const progress result = dig(grid);
    if (!grid_is_open(grid)) request(terrain_changed);
    return result;
}

}  // namespace duskmoor
