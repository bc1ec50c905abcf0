/*
 * Moves the character, the level hit points, the spells and some state of the game between memory
 * and a savefile. Each function lists its fields once for both directions, so the order of the
 * calls is the file's layout. The player section also carries the values that steer the rest of a
 * load: whether the player is dead, which decides if later sections are present, and the game
 * turn.
 */
#include <algorithm>
#include <initializer_list>
#include <span>

#include "files/savefile/savefile.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "player/patron.h"
#include "player/player.h"
#include "player/spells_known.h"
#include "player/vitality.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

// These two lengths bind only the reader; the writer puts out the whole text.
constexpr std::size_t longest_loaded_name = 31;
constexpr std::size_t longest_history_line = 69;

void transfer_timed(section_stream& file, std::initializer_list<timed> effects) {
    for (timed effect : effects) file.fields(s16, player.timed[effect]);
}

void transfer_identity(section_stream& file) {
    file.text(character_name, longest_loaded_name);
    file.text(death_cause_text, longest_death_cause);
    // No count is stored, so the number of history lines is itself part of the layout.
    for (std::string& line : character_history) file.text(line, longest_history_line);

    file.fields(u8.below(race_count), player.race);
    file.fields(u8.below(sign_count), player.sign);
    file.fields(u8.below(class_count), player.player_class);
    file.fields(u8.below(sex_count), player.sex);
    file.fields(u16.within(0, realm_count), player.realm1, player.realm2);
    file.reserved(1);
    file.fields(u8, player.hit_die);
    file.fields(u16, player.exp_factor);
    file.fields(s16, player.age, player.height, player.weight, player.birthday, player.start_day);
    file.each(s16, player.stat_max);
    file.each(s16, player.stat_cur);
    // Reserved bytes hold their place in the layout. A field put in their stead must shorten them
    // by its own size: an s16 here would leave 22, and files written with zeros would give it 0.
    file.reserved(24);
}

void transfer_progress(section_stream& file) {
    file.fields(s32, player.gold);
    file.fields(s32.within(0, experience_limit), player.max_exp, player.exp);
    file.fields(u16, player.exp_frac);
    file.fields(s16.within(1, player_level_limit), player.level);
    // Hit points have no lower bound of their own because they can be negative; after loading, the
    // cause of death is reset only if they are 0 or more.
    file.fields(s16, player.max_hp, player.hp);
    file.fields(u16, player.hp_frac);
    file.fields(s16, player.max_mana, player.mana);
    file.fields(u16, player.mana_frac);
    file.fields(s16.within(0, player_level_limit), player.max_level);
    file.fields(s16.within(town_depth, bottom_depth), player.max_depth);
    file.fields(u32, player.intro_screens_seen);
    // The stored maximum may be 0 or lag behind the level: 0 with level 12 becomes 12. Writing
    // leaves the player as it is.
    if (file.reading()) player.max_level = std::max(player.max_level, player.level);
    file.reserved(8);
    file.fields(s16, player.social_class);
    file.reserved(4);
}

void transfer_condition(section_stream& file) {
    using enum timed;
    transfer_timed(file, {blind, paralyzed, confused});
    file.fields(s16, player.food);
    file.reserved(4);
    file.fields(s16, player.energy);
    transfer_timed(file,
                   {hastened, slowed, terrified, cut, stunned, poisoned, hallucinating, protected_from_evil,
                    invulnerable, heroic, raging, shielded, blessed, seeing_invisible});
    file.fields(s16, player.recall_countdown, player.infravision);
    transfer_timed(file, {seeing_infrared, anti_magical, resist_fire, resist_cold, resist_acid, resist_elec,
                          resist_poison, psychic, incorporeal});
    file.each(s16, player.spare_counters);
    file.fields(s16.within(no_patron, patron_count - 1), player.patron);
    file.flags(u32, player.corruptions);
    file.fields(u8, player.confusing_touch, player.ritual_done, player.searching);
    file.reserved(61);
}

void transfer_game_state(section_stream& file) {
    file.fields(u32, flavour_seed, town_seed);
    file.fields(u16, emergency_save_flag, victory_flag, cheat_marks);
    // Has to be read before the sections that are left out for a dead character, as their presence
    // is judged by this value.
    file.fields(u8, player_is_dead);
    file.fields(u8.within(no_feeling, dullest_feeling), level_feeling);
    // A turn of 0 passes here, but the loader then rejects the whole savefile as broken.
    file.fields(s32.at_least(0), level_arrival_turn, game_turn);
}

}  // namespace

void transfer_player(section_stream& file) {
    transfer_identity(file);
    transfer_progress(file);
    transfer_condition(file);
    transfer_game_state(file);
}

void transfer_level_hit_points(section_stream& file) {
    // A file with fewer entries changes only the first levels' values.
    const int count = file.count(player_level_limit, player_level_limit, "Too many (%u) hitpoint entries!");
    for (int& hit_points : std::span(level_hit_points).first(count)) file.fields(s16, hit_points);
}

void transfer_spells(section_stream& file) {
    file.flags(u32, spells_learned);
    file.flags(u32, spells_worked);
    file.flags(u32, spells_forgotten);

    for (int& spell : spell_order) {
        // The number goes through a copy so that an unknown spell is refused before it reaches the
        // order. Valid are the slots below the count and the separate mark for no spell, which a
        // single range could not express.
        int stored = spell;
        file.fields(u8, stored);
        if (stored >= spell_slot_count && stored != no_spell)
            file.refuse(format_text("Unknown spell (%d)!", stored));
        if (file.ok()) spell = stored;
    }
}

}  // namespace duskmoor
