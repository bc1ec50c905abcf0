/*
 * Holds the live settings in one program-wide object, which code reads directly as fields of
 * `options`. The initialisers are the single source of the defaults: a fresh `option_values`
 * supplies them both for a reset and for the default savefile bits. The option table reaches the
 * switches through member pointers and takes their preference-file names from the field names, so
 * renaming a field also changes the name that those files must use.
 */
#pragma once

namespace duskmoor {

/// The settings of the options menu, with their defaults. base/option_table.cpp describes each switch.
struct option_values {
    // The user interface.
    bool rogue_like_commands = false;
    bool quick_messages = true;
    bool other_query_flag = false;
    bool always_repeat = true;
    bool depth_in_feet = false;
    bool show_choices = true;
    bool show_details = true;
    bool ring_bell = false;
    bool use_colour = true;
    bool player_symbols = true;
    bool hilite_player = false;
    bool confirm_stairs = false;
    bool centre_view = true;
    // The order of fields here is free, because the place of a switch in the savefile comes from
    // its table row. This one closes the interface group, yet is stored in word 3, bit 2.
    bool reverse_xp = true;

    // Disturbance.
    bool find_ignore_stairs = false;
    bool find_ignore_doors = true;
    bool find_cut = true;
    bool find_examine = true;
    bool disturb_move = false;
    bool disturb_near = true;
    bool disturb_panel = true;
    bool disturb_state = true;
    bool disturb_minor = false;
    bool disturb_other = true;
    bool alert_hitpoint = true;
    bool alert_failure = false;
    bool disturb_allies = false;

    // Creatures.
    bool use_old_target = false;
    bool flow_by_sound = false;
    bool flow_by_smell = true;
    bool smart_learn = true;
    bool smart_cheat = false;
    bool stupid_monsters = false;
    bool monsters_carry = true;

    // Objects.
    bool carry_query_flag = false;
    bool always_pickup = true;
    bool stack_force_notes = true;
    bool stack_force_costs = true;
    bool show_labels = true;
    bool show_weights = true;
    bool stack_allow_items = true;
    bool stack_allow_wands = true;
    bool equippy_chars = true;
    bool plain_descriptions = false;
    bool auto_destroy = true;
    bool confirm_wear = true;
    bool unify_commands = false;
    bool testing_stack = true;

    // Performance.
    bool view_reduce_lite = false;
    bool view_reduce_view = false;
    bool avoid_abort = false;
    bool avoid_other = false;
    bool flush_failure = true;
    bool flush_disturb = false;
    bool flush_command = false;
    bool fresh_before = true;
    bool fresh_after = false;
    bool fresh_message = false;
    bool compress_savefile = true;
    bool view_yellow_lite = true;
    bool view_bright_lite = true;
    bool view_granite_lite = true;
    bool view_special_lite = true;
    bool rand_unbiased = true;
    bool no_centre_run = false;

    // Miscellaneous.
    bool small_levels = true;
    bool empty_levels = true;
    bool auto_haggle = true;
    bool auto_scum = true;
    bool expand_look = true;
    bool expand_list = true;
    bool view_perma_grids = true;
    bool view_torch_grids = true;
    bool dungeon_align = true;
    bool dungeon_stair = true;
    bool dungeon_small = false;
    bool easy_open = true;
    bool easy_disarm = true;
    bool skip_corruptions = false;

    // Chosen at birth.
    bool maximise_mode = true;
    // Though chosen at birth, these switches are folded, loaded and unfolded with the other saved
    // options, so loading a savefile can set them too.
    bool preserve_mode = true;
    bool use_autoroller = false;
    bool spend_points = true;
    bool ironman_shop = false;

    // Inscriptions that guard against the squelcher.
    bool inscribe_shop = false;
    bool inscribe_id = false;

    // The squelcher's sanity checks.
    bool sanity_store = true;
    bool sanity_speed = true;
    bool sanity_immune = true;
    bool sanity_telepathy = true;
    bool sanity_high_resists = true;
    bool sanity_stat = true;
    bool sanity_verbose = true;
    bool sanity_id = true;
    bool sanity_realm = true;
    bool sanity_price = true;

    // Debugging.
    bool debug_peek = false;
    // The debug switches have no bit in `option_words`. Folding and unfolding pass them by, while
    // `reset_options` turns them off.
    bool debug_hear = false;
    bool debug_room = false;
    bool debug_xtra = false;
    bool debug_know = false;
    bool debug_live = false;
    bool debug_wild = false;
    bool debug_mode = false;

    // The autosave settings are likewise outside `option_words`, so `unfold_options` does not
    // restore them.
    bool autosave_l = false;  ///< Save on entering a level.
    bool autosave_t = false;  ///< Save every `autosave_period` turns.
    int autosave_period = 0;

    int base_delay_factor = 4;  ///< From 0 to 9; see `animation_delay`.
    int hitpoint_warning = 6;   ///< Warn below so many tenths of the maximum hit points.
};

// Being `inline`, this is the same object in each source file that includes the header.
inline option_values options;

/// How many milliseconds each step of an animation stays on the screen.
inline int animation_delay() {
    // The cube makes low factors finely graded and high ones much slower: 0 gives no delay, the
    // default 4 gives 64 milliseconds, and 9 gives 729.
    return options.base_delay_factor * options.base_delay_factor * options.base_delay_factor;
}

}  // namespace duskmoor
