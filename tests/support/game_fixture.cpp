/*
 * Runs the real game for a test by feeding it keys and by changing its global state between
 * presses. Keys go through `press`, which throws with the screen's text when the game has quit
 * with keys left over; `play` also demands that the game is back at its command prompt. The
 * helpers that change the character, the pack or the level write the globals first, raise the
 * requests that the change calls for, and then settle, so that the game has acted on them before
 * the test looks.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/options.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "base/text/format.h"
#include "headless/definitions.h"
#include "headless/staging.h"
#include "monsters/creation.h"
#include "objects/knowledge.h"
#include "player/class_spells.h"
#include "player/pending_work.h"
#include "player/spells_known.h"
#include "player/tables/experience_table.h"
#include "player/tables/spells.h"
#include "world/level.h"

namespace duskmoor {
namespace {

/// Ends the test, since the keys that follow would mean something else.
[[noreturn]] void give_up(std::string_view reason, const memory_terminal& terminal) {
    throw std::runtime_error(format_text("%s, at this screen:\n%s", reason, terminal.text()));
}

// The search starts at 1, so 0 is never returned and `place_dummy` can use 0 for "not chosen yet".
race_index find_race(const std::function<bool(const monster_race&)>& fits) {
    for (race_index race = 1; race < ghost_race_slot; ++race) {
        if (fits(monster_race_table[race])) return race;
    }
    throw std::invalid_argument("no such race");
}

}  // namespace

void Game::begin_creation() { game.start_new_game(seed); }

void Game::start_as(race_id race, class_id vocation, realm_id realm1, realm_id realm2) {
    start_as({race, vocation, realm1, realm2});
}

void Game::start_as(const character_plan& plan) {
    {
        // Without the hook, the waits of character creation stay out of `screens_seen` and
        // `prompts_seen`. The inner scope ends before the level is cleared and settled, so
        // recording is back by then.
        const scoped_value unrecorded(terminal.on_wait, nullptr);
        begin_creation();
        create_by_keys(game, plan);
    }
    empty_the_level();
    settle();
}

void Game::reopen_savefile() { game.open_savefile(savefile_path, seed); }

void Game::press(std::string_view keys) {
    game.press(keys);
    // A game that quits on the very last key leaves none over, and passes.
    if (!game.keys_left().empty())
        give_up("The game quit: " + game.quit_text().value_or("no error"), terminal);
}

void Game::play(std::string_view keys) {
    press(keys);
    if (!game.awaits_command()) give_up("The game does not wait for a command", terminal);
}

void Game::answer(std::string_view prompt, std::string_view keys) {
    // Checked before any key is pressed, so that the keys cannot answer some other question.
    if (!shows(prompt)) give_up(format_text("The game does not ask '%s'", prompt), terminal);
    press(keys);
}

// One comma stands still for one turn: 3 gives ",,,". The count becomes a string length, so it
// must not be negative.
void Game::pass_turns(int count) { play(std::string(count, ',')); }

void Game::settle() { play(" "); }

bool Game::was_told(std::string_view text) {
    const std::vector<std::string> log = messages();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return str_contains(line, text); });
}

bool Game::shows(std::string_view text) const { return str_contains(screen_text(), text); }

char Game::give(kind_key kind, int number) {
    constexpr int charges = 10;

    object item = make_object(kind);
    item.number = number;
    if (item.is(object_type::staff)) item.pval = charges;
    // A stack of wands shares one total, while a staff's number counts for each: three wands get
    // 30, three staffs get 10.
    if (item.is(object_type::wand)) item.pval = charges * number;
    mark_kind_aware(item);
    mark_object_identified(item, auto_destroy::skip);
    return give(item);
}

char Game::give(const object& item) {
    add_to_pack(item);
    settle();
    // Looked up after settling, by kind alone: with two stacks of a kind this is the first one's
    // letter, whichever was just added.
    return letter_of({item.tval, item.sval});
}

char Game::letter_of(kind_key kind) {
    for (const object& item : pack_items()) {
        if (item.is(kind)) return slot_letter(slot_of(item));
    }
    throw std::invalid_argument("no such item is in the pack");
}

object& Game::equip(const object& item) {
    // An item that fits no equipment slot throws here, before anything has changed.
    const slot place = equip_slot_for_object(item).value();
    if (!inventory[place].empty()) {
        // Taking away its whole number destroys the old item; it does not go back to the pack.
        adjust_pack_item_quantity(place, -inventory[place].number);
        tidy_pack_slot(place);
    }
    put_in_equipment_slot(item, place);
    request(character_recalculation, UPDATE_LIGHT_RADIUS, REDRAW_EQUIPPY);
    settle();
    // This refers to the slot itself, so equipping something else there changes what the caller
    // sees.
    return inventory[place];
}

void Game::set_level(int level) {
    player.level = player.max_level = level;
    // The table is asked for the level below: level 5 takes the experience that ends level 4.
    // Level 1 has none below it and starts from 0.
    player.exp = player.max_exp = level == 1 ? 0 : experience_to_advance(level - 1);
    request(character_recalculation);
    settle();

    // Only after the first settling do the maxima belong to the new level, so the points are
    // filled now and shown by the second.
    player.hp = player.max_hp;
    player.mana = player.max_mana;
    request(REDRAW_SIDEBAR);
    settle();
}

void Game::learn_all_spells() {
    wipe_spells_known();
    for (const realm_id realm : {player.realm1, player.realm2}) {
        if (realm == realm_id::none) continue;
        for (int book = 0; book < books_per_realm; ++book) give({book_type_of(realm), book});
    }

    int known = 0;
    for (const realm_id realm : {player.realm1, player.realm2}) {
        for (int index = 0; realm != realm_id::none && index < spells_per_realm; ++index) {
            if (fill_spell_info(realm, index).level > player.level) continue;
            // `known` runs on across both realms, so the order has no gaps, and the first realm's
            // spells come before the second's.
            spell_order[known] = spell_slot_of(realm, index).value();
            spells_learned.set(spell_order[known++]);
        }
    }
}

void Game::go_to_depth(int depth) {
    current_depth = depth;
    arrival_mode = arrival::random_spot;
    // The game changes level when it next runs, so depth and arrival must be set before settling.
    leaving_level = true;
    settle();
}

void Game::open_lib_to_other_players() const {
    namespace fs = std::filesystem;
    fs::permissions(lib.path(), fs::perms(0755));
    for (const char* folder : {"edit", "file", "help", "xtra"}) {
        // The folder is a link, whose target must be read before the link is removed. Removing it
        // leaves the shipped files alone, and a real copy takes its place.
        const fs::path shipped = fs::read_symlink(lib.path(folder));
        fs::remove(lib.path(folder));
        fs::copy(shipped, lib.path(folder), fs::copy_options::recursive);
    }
    fs::permissions(lib.path("pref"), fs::perms(0755));
}

void Game::enter_empty_room() {
    if (in_town()) {
        const scoped_value any_level_will_do(options.auto_scum, false);
        go_to_depth(1);
    }
    carve_lone_room(11, 21);
    settle();
}

monster& Game::place_monster(std::string_view race_name, position offset) {
    return place_race(find_race([&](const monster_race& race) { return race.name() == race_name; }), offset);
}

monster& Game::place_dummy(position offset, std::string_view lines) {
    if (dummy_race_ == 0)
        dummy_race_ = find_race([](const monster_race& race) { return !race.is_defined(); });

    monster_race& race = monster_race_table[dummy_race_];
    // Defining the race anew would lose the count of dummies that still stand, so it is kept and
    // put back.
    const int alive = race.alive;
    define_races(
        format_text("N:%d:dummy\nG:d:w\nI:110:1:100d10:20:0:0\nW:1:0:0:1\nF:NEVER_MOVE | FORCE_MAXHP\n%s",
                    dummy_race_, lines));
    race.alive = alive;
    race.max_alive = monster_list_size;
    race.shown_attr = race.default_attr;
    race.shown_char = race.default_char;
    return place_race(dummy_race_, offset);
}

monster& Game::place_race(race_index race, position offset) {
    const position at = player_position() + offset;
    if (!create_monster_at(at, race)) give_up("The monster cannot be placed", terminal);
    settle();
    // Looked up again by grid, which works because settling takes no game time in which the
    // monster could walk off.
    return *monster_at(at);
}

}  // namespace duskmoor
