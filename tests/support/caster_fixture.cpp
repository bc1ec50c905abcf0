/*
 * Sets up a caster with a pack of spell books and plays single spells through the game's own key
 * input. The order is `become`, then `cast`, which marks the spell as learned, raises the casting
 * stat and queues the keys before it runs the command. The state lives in the game's globals, and
 * a new `become` replaces the player, the pack and the known spells.
 */
#include "support/caster_fixture.h"

#include <algorithm>

#include "base/input/command_request.h"
#include "base/scoped_value.h"
#include "base/text/strings.h"
#include "magic_commands/casting.h"
#include "objects/creation.h"
#include "player/hunger.h"
#include "player/pending_work.h"
#include "player/spells_known.h"
#include "player/stats.h"
#include "player/tables/classes.h"
#include "player/tables/experience_table.h"
#include "player/tables/stat_tables.h"
#include "player/vitality.h"
#include "world/game_state.h"

namespace duskmoor {

void Spellcaster::become(class_id calling, int level, realm_id first, realm_id second) {
    player = {};
    player.player_class = calling;
    player.realm1 = first;
    player.realm2 = second;
    player.level = player.max_level = level;
    player.hit_die = 10;
    player.exp_factor = 100;
    // The total at which this level is reached: level 10 asks for `experience_to_advance(9)`, and
    // level 1 has no level below it to ask about.
    player.exp = player.max_exp = level > 1 ? experience_to_advance(level - 1) : 0;
    player.food = food_normal;
    player.stat_max.fill(12);
    player.stat_cur.fill(12);
    level_hit_points.fill(3000);
    wipe_spells_known();

    clear_inventory();
    for (int volume = 0; first != realm_id::none && volume < books_per_realm; ++volume) {
        const kind_key book{book_type_of(first), volume};
        if (first_kind_of(book.tval, book.sval) == 0) define_kind(book, "Primer");
        put_in_pack(make_object(book));
    }

    const scoped_value quietly(quiet_recalculation, true);
    request(character_recalculation, UPDATE_LIGHT_RADIUS);
    run_pending_work();
    // Comes after the pending work, which would work the index out anew.
    player.stat_index.fill(stat_index_of(12));
    player.hp = player.max_hp;
    player.mana = player.max_mana = 500;
}

void Spellcaster::know(realm_id realm, int index) {
    spells_learned.set(spell_slot_of(realm, index).value());
    spells_worked.set(spell_slot_of(realm, index).value());
}

void Spellcaster::concentrate() {
    // Work still pending would overwrite the raised stat index if it ran later, so it is done
    // first.
    run_pending_work();
    player.stat_index[player_magic_row().casting_stat] = stat_index_count - 1;
}

void Spellcaster::cast(int index, std::string_view keys) {
    know(player.realm1, index);
    concentrate();
    action_cost = 0;
    stored_direction = direction::none;
    // The quotient picks the book and the remainder the spell: were there eight to a book, index
    // 11 would give book 1 and spell 3, counted from 0.
    type(
        std::string{list_letter(index / spells_per_book), list_letter(index % spells_per_book)}.append(keys));
    cast_spell_command();
    // Keys that the spell did not ask for must not answer the next command.
    terminal.forget_keys();
}

bool Spellcaster::was_told(std::string_view text) {
    return std::ranges::any_of(messages(),
                               [text](const std::string& said) { return str_contains(said, text); });
}

}  // namespace duskmoor
