/*
 * Ties the fields of `option_values` to their rows in the menus, their names in preference files
 * and their bits in the savefile. A row holds a pointer to a member, so one loop can read or write
 * the matching field of the global `options`. On the way to a savefile, `fold_options` packs the
 * fields into `option_words`. On the way back, `load_option_words` merges the saved bits into
 * those words, and `unfold_options` must then run before the fields change. Debug and autosave
 * options have tables of their own and take no part in this packing.
 */
#include "base/option_table.h"

namespace duskmoor {
namespace {

// Preference files know an option by the name of its field.
#define OPTION(field, page, word, bit, description) \
    { &option_values::field, option_page::page, word, bit, #field, description }

// The menus list the rows in this order. Savefiles rely on each row's word and bit.
constexpr option_entry saved_options[] = {
    OPTION(rogue_like_commands, interface, 0, 0, "Rogue-like commands"),
    OPTION(quick_messages, interface, 0, 1, "Activate quick messages"),
    OPTION(other_query_flag, interface, 0, 2, "Prompt for item confirmation"),
    OPTION(carry_query_flag, object, 0, 3, "Prompt before picking things up"),
    OPTION(use_old_target, creature, 0, 4, "Use old target by default"),
    OPTION(always_pickup, object, 0, 5, "Pick things up by default"),
    OPTION(always_repeat, interface, 0, 6, "Repeat obvious commands"),
    OPTION(depth_in_feet, interface, 0, 7, "Show dungeon level in feet"),
    OPTION(stack_force_notes, object, 0, 8, "Merge inscriptions when stacking"),
    OPTION(stack_force_costs, object, 0, 9, "Merge discounts when stacking"),
    OPTION(show_labels, object, 0, 10, "Show labels in object listings"),
    OPTION(show_weights, object, 0, 11, "Show weights in object listings"),
    OPTION(show_choices, interface, 0, 12, "Show choices in certain sub-windows"),
    OPTION(show_details, interface, 0, 13, "Show description in monster details"),
    OPTION(ring_bell, interface, 0, 14, "Audible bell (on errors, etc)"),
    OPTION(use_colour, interface, 0, 15, "Use colour if possible"),
    OPTION(find_ignore_stairs, disturbance, 0, 16, "Run past stairs"),
    OPTION(find_ignore_doors, disturbance, 0, 17, "Run through open doors"),
    OPTION(find_cut, disturbance, 0, 18, "Run past known corners"),
    OPTION(find_examine, disturbance, 0, 19, "Run into potential corners"),
    OPTION(disturb_move, disturbance, 0, 20, "Disturb whenever any monster moves"),
    OPTION(disturb_near, disturbance, 0, 21, "Disturb whenever viewable monster moves"),
    OPTION(disturb_panel, disturbance, 0, 22, "Disturb whenever map panel changes"),
    OPTION(disturb_state, disturbance, 0, 23, "Disturb whenever player state changes"),
    OPTION(disturb_minor, disturbance, 0, 24, "Disturb whenever boring things happen"),
    OPTION(disturb_other, disturbance, 0, 25, "Disturb whenever random things happen"),
    OPTION(alert_hitpoint, disturbance, 0, 26, "Alert user to critical hitpoints"),
    OPTION(alert_failure, disturbance, 0, 27, "Alert user to various failures"),
    OPTION(small_levels, miscellaneous, 0, 28, "Allow unusually small dungeon levels"),
    OPTION(empty_levels, miscellaneous, 0, 29, "Allow empty 'arena' levels"),
    OPTION(auto_haggle, miscellaneous, 1, 0, "Auto-haggle in stores"),
    OPTION(auto_scum, miscellaneous, 1, 1, "Auto-scum for good levels"),
    OPTION(stack_allow_items, object, 1, 2, "Allow weapons and armour to stack"),
    OPTION(stack_allow_wands, object, 1, 3, "Allow wands/staffs/rods to stack"),
    OPTION(expand_look, miscellaneous, 1, 4, "Expand the power of the look command"),
    OPTION(expand_list, miscellaneous, 1, 5, "Expand the power of the list commands"),
    OPTION(view_perma_grids, miscellaneous, 1, 6, "Map remembers all perma-lit grids"),
    OPTION(view_torch_grids, miscellaneous, 1, 7, "Map remembers all torch-lit grids"),
    OPTION(dungeon_align, miscellaneous, 1, 8, "Generate dungeons with aligned rooms"),
    OPTION(dungeon_stair, miscellaneous, 1, 9, "Generate dungeons with connected stairs"),
    OPTION(dungeon_small, miscellaneous, 1, 10, "Always generate small dungeons"),
    OPTION(flow_by_sound, creature, 1, 11, "Monsters chase current location"),
    OPTION(flow_by_smell, creature, 1, 12, "Monsters chase recent locations"),
    OPTION(player_symbols, interface, 1, 13, "Use special symbols for the player char"),
    OPTION(equippy_chars, object, 1, 14, "Display 'equippy' chars"),
    OPTION(smart_learn, creature, 1, 15, "Monsters learn from their mistakes"),
    OPTION(smart_cheat, creature, 1, 16, "Monsters exploit players weaknesses"),
    OPTION(easy_open, miscellaneous, 1, 17, "Open and close automatically"),
    OPTION(easy_disarm, miscellaneous, 1, 18, "Disarm traps automatically"),
    OPTION(view_reduce_lite, performance, 1, 19, "Reduce lite-radius when running"),
    OPTION(view_reduce_view, performance, 1, 20, "Reduce view-radius in town"),
    OPTION(avoid_abort, performance, 1, 21, "Avoid checking for user abort"),
    OPTION(avoid_other, performance, 1, 22, "Avoid processing special colours"),
    OPTION(flush_failure, performance, 1, 23, "Flush input on various failures"),
    OPTION(flush_disturb, performance, 1, 24, "Flush input whenever disturbed"),
    OPTION(flush_command, performance, 1, 25, "Flush input before every command"),
    OPTION(fresh_before, performance, 1, 26, "Refresh screen before every command"),
    OPTION(fresh_after, performance, 1, 27, "Refresh screen after every command"),
    OPTION(fresh_message, performance, 1, 28, "Refresh screen after every message"),
    OPTION(compress_savefile, performance, 1, 29, "Compress messages in savefiles"),
    OPTION(hilite_player, interface, 1, 30, "Hilite the player with the cursor"),
    OPTION(view_yellow_lite, performance, 1, 31, "Use special colours for torch-lit grids"),
    OPTION(view_bright_lite, performance, 2, 1, "Use special colours for 'viewable' grids"),
    OPTION(view_granite_lite, performance, 2, 2, "Use special colours for wall grids"),
    OPTION(view_special_lite, performance, 2, 3, "Use special colours for floor grids"),
    OPTION(skip_corruptions, miscellaneous, 2, 4, "Skip corruptions in 'C'haracter Display"),
    OPTION(plain_descriptions, object, 2, 5, "Plain object descriptions"),
    OPTION(stupid_monsters, creature, 2, 6, "Monsters behave stupidly"),
    OPTION(auto_destroy, object, 2, 7, "No query to destroy known worthless items"),
    OPTION(confirm_wear, object, 2, 8, "Confirm to wear/wield known cursed items"),
    OPTION(confirm_stairs, interface, 2, 9, "Prompt before exiting a dungeon level"),
    OPTION(disturb_allies, disturbance, 2, 10, "Disturb when visible allies move"),
    OPTION(rand_unbiased, performance, 2, 12, "Random numbers have bias removed"),
    OPTION(unify_commands, object, 2, 13, "Use a single 'u'se command for all objects"),
    OPTION(testing_stack, object, 2, 14, "Allow objects to stack on floor"),
    OPTION(monsters_carry, creature, 2, 15, "Allow monsters to carry objects"),
    OPTION(centre_view, interface, 2, 16, "Centre view around player"),
    OPTION(no_centre_run, performance, 2, 17, "Do not centre view whilst running"),
    OPTION(maximise_mode, startup, 2, 18, "Include race/class bonuses in stat calcs"),
    OPTION(preserve_mode, startup, 2, 19, "Artifacts are not lost if you never saw them"),
    OPTION(use_autoroller, startup, 2, 20, "Stats are rolled repeatedly with minima"),
    OPTION(spend_points, startup, 2, 21, "Stats are not rolled, points are spent on them"),
    OPTION(ironman_shop, startup, 2, 22, "Shops (except for libraries) are locked"),
    OPTION(inscribe_shop, squelch_inscription, 2, 23, "Apply {!k} on storebought items"),
    OPTION(inscribe_id, squelch_inscription, 2, 24, "Apply {!k} on discovery of new item types"),
    OPTION(sanity_store, squelch_sanity, 2, 25, "Keep storebought items"),
    OPTION(sanity_speed, squelch_sanity, 2, 26, "Keep items giving speed bonuses"),
    OPTION(sanity_immune, squelch_sanity, 2, 27, "Keep items giving immunity"),
    OPTION(sanity_telepathy, squelch_sanity, 2, 28, "Keep items giving telepathy"),
    OPTION(sanity_high_resists, squelch_sanity, 2, 29, "Keep items giving high resists"),
    OPTION(sanity_stat, squelch_sanity, 2, 30, "Keep items boosting stats"),
    OPTION(sanity_verbose, squelch_sanity, 2, 31, "Inform when sanity checks are used"),
    OPTION(sanity_id, squelch_sanity, 3, 3, "Keep unknown consumables"),
    OPTION(sanity_realm, squelch_sanity, 3, 0, "Keep books from own realm"),
    OPTION(sanity_price, squelch_sanity, 3, 1, "Keep items worth more than x gold"),
    OPTION(reverse_xp, interface, 3, 2, "Show xp untill next level"),
};

// In these rows the word and bit columns are the high and low byte of a cheat mark, not a place in
// `option_words`. `debug_peek` gives 1 * 256 + 0 = 256, and `debug_mode` gives 0 * 256 + 2 = 2.
// Each mark is a different single bit, so marks can be combined without losing track of which
// options they came from. The rows must stay out of the folding loops: a word such as 0x40 lies
// far beyond the eight option words.
constexpr option_entry debug_options[] = {
    OPTION(debug_peek, debug, 0x01, 0x00, "Peek into object creation"),
    OPTION(debug_hear, debug, 0x02, 0x00, "Peek into monster creation"),
    OPTION(debug_room, debug, 0x04, 0x00, "Peek into dungeon creation"),
    OPTION(debug_xtra, debug, 0x08, 0x00, "Peek into something else"),
    OPTION(debug_know, debug, 0x10, 0x00, "Know complete monster info"),
    OPTION(debug_live, debug, 0x20, 0x00, "Allow player to avoid death"),
    OPTION(debug_wild, debug, 0x40, 0x00, "Peek into wilderness"),
    OPTION(debug_mode, debug, 0x00, 0x02, "Activate special 'debug' mode"),
};

// Both rows carry word 0 and bit 0 as mere fillers. Were they folded with the saved options, both
// would land on the bit of `rogue_like_commands`. A row here supplies the field, its name and its
// description.
constexpr option_entry autosave_options[] = {
    OPTION(autosave_l, none, 0, 0, "Autosave when entering new levels"),
    OPTION(autosave_t, none, 0, 0, "Timed autosave"),
};

#undef OPTION

// Indexed by the value of the page, so the titles must follow the order of `option_page` from 0 to
// 7. The first is empty because `none` has no heading. A new page with a title needs both a new
// string and a larger size here.
constexpr enum_array<option_page, std::string_view, 8> page_titles{
    {"", "User Interface Options", "Disturbance Options", "Creature Options", "Object Options",
     "Performance Options", "Miscellaneous Options", "Startup Options"}};

// The shifted 1 is unsigned and 32 bits wide, so bits 0 to 31 are allowed. Bit 31 is in use:
// `view_yellow_lite` gets 0x80000000. Two rows with the same word and bit would overwrite each
// other's setting.
std::uint32_t mask_of(const option_entry& option) { return std::uint32_t{1} << option.save_bit; }

// Collects the bits of the saved options that pass a test; the callers differ only in that test.
// The table is a compile-time constant, so this also works while `option_words` is still being
// initialised at program start. No row uses words 4 to 7, so no bits are set there.
template <typename Test>
option_bits bits_of_options(Test is_set) {
    option_bits bits;
    for (const option_entry& option : saved_options) {
        if (is_set(option)) bits[option.save_word] |= mask_of(option);
    }
    return bits;
}

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run. The rows are
// constant, yet `value()` on a row still gives write access to the live option.
std::span<const option_entry> option_table() { return saved_options; }

std::span<const option_entry> cheat_option_table() { return debug_options; }

std::span<const option_entry> autosave_option_table() { return autosave_options; }

// Looks for an exact match, including case, and returns a pointer into the static table that the
// caller must not free. Names of debug and autosave options give null, since their tables are not
// searched.
const option_entry* option_named(std::string_view name) {
    for (const option_entry& option : saved_options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The two squelch pages (8 and 9) and `debug` (255) lie outside the title array, so the range
// check must come before the lookup.
std::string_view option_page_title(option_page page) {
    return page_titles.holds(page) ? page_titles[page] : "";
}

// Every row passes the test, so the result shows which bits are taken. Word 0 gives 0x3FFFFFFF,
// for bits 0 to 29, and word 3 gives 0xF. In word 2, bits 0 and 11 belong to no row and stay out
// of the mask.
option_bits option_valid_masks() {
    return bits_of_options([](const option_entry&) { return true; });
}

// Defaults come from a fresh `option_values`, not from the live `options`, so the player's changes
// have no influence. Word 3, for example, becomes 0xF because its four options are on by default.
option_bits default_option_words() {
    return bits_of_options([](const option_entry& option) { return option.default_value(); });
}

// Resets both copies. If the words kept their old bits, the next `unfold_options` would bring the
// former settings back. The assignment to `options` also covers the debug and autosave switches,
// the delay factor and the hit point warning.
void reset_options() {
    options = {};
    option_words = default_option_words();
}

// Builds the words afresh instead of changing single bits, so a bit without a row does not
// survive. Calling this between `load_option_words` and `unfold_options` would replace the loaded
// settings with the current ones.
void fold_options() {
    option_words = bits_of_options([](const option_entry& option) { return option.value(); });
}

// Changes `option_words` but not `options`. An option that the savefile does not know keeps the
// bit it had before the call, so the words should hold sensible values beforehand, such as the
// defaults.
void load_option_words(const option_bits& saved_words, const option_bits& saved_masks) {
    const option_bits valid_masks = option_valid_masks();
    for (int word = 0; word < option_word_count; ++word) {
        // Suppose word 3 holds 0xF, and the savefile brings mask 0x7 and word 0x2. The shared bits
        // are 0x7, so the new word is (0xF & ~0x7) | 0x2 = 0xA. Bit 3, `sanity_id`, is unknown to
        // that savefile and stays on.
        const std::uint32_t shared = saved_masks[word] & valid_masks[word];
        option_words[word] = (option_words[word] & ~shared) | (saved_words[word] & shared);
    }
}

// Overwrites the live value of each saved option, so changes made since the last fold are lost.
// Debug options, autosave options and the numeric settings are left as they are.
void unfold_options() {
    for (const option_entry& option : saved_options) {
        option.value() = (option_words[option.save_word] & mask_of(option)) != 0;
    }
}

}  // namespace duskmoor
