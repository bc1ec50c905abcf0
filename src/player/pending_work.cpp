/*
 * Work is requested by setting flags in four sets on `player`, and carried out later by walking
 * constant tables whose row order is the order of execution. A full run goes through character
 * updates, level updates, main-screen redraws and then sub-windows, so that each stage can ask for
 * work in a later one. Level updates and redraws keep their flags while no character exists or the
 * screen is busy, and a later call picks them up. Pack notices have an entry point of their own
 * and are not part of the full run.
 */
#include "player/pending_work.h"

#include <span>

#include "base/message_log.h"
#include "base/messages.h"
#include "base/program_state.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "monsters/recall.h"
#include "monsters/visibility.h"
#include "monsters/visible_list.h"
#include "objects/inventory.h"
#include "objects/item_lists.h"
#include "player/bonuses.h"
#include "player/sidebar.h"
#include "player/spells_known.h"
#include "player/status_line.h"
#include "player/vitality.h"
#include "world/map_display.h"
#include "world/reduced_map.h"
#include "world/sound_flow.h"
#include "world/tracking.h"
#include "world/upward_calls.h"
#include "world/view.h"

namespace duskmoor {
namespace {

template <typename Flag>
struct task {
    Flag flag;
    void (*perform)();
};

/// Each flag is cleared just before its work, so that the work may ask for a later task of the same pass.
template <typename Flag>
void perform_tasks(flag_set<Flag>& pending, std::type_identity_t<std::span<const task<Flag>>> tasks) {
    // The set is tested afresh at each row. Work that requests a flag further down the table gets
    // it done in this pass; a flag requested for an earlier row, or for the current one, stays set
    // until the next pass.
    for (const task<Flag>& next : tasks) {
        if (pending.take(next.flag)) next.perform();
    }
}

bool map_is_on_screen() { return character_exists && !screen_busy; }

// The refresh with distances also stands in for the plain one, so the plain request is cleared
// first. Without that, the `UPDATE_MONSTERS` row, which follows in the table, would go over all
// monsters a second time.
void refresh_monsters_and_distances() {
    player.update_flags.clear(UPDATE_MONSTERS);
    refresh_all_monster_visibility(true);
}

// Stacks are merged before sorting, so that the sort sees the pack as the merge leaves it.
constexpr task<notice_flag> pack_notices[] = {
    {NOTICE_COMBINE, merge_pack_stacks},
    {NOTICE_REORDER, sort_pack},
};

// Bonuses lead because they alone write the derived fields such as `stat_use`; whatever later rows
// read of these is then up to date.
constexpr task<update_flag> character_updates[] = {
    {UPDATE_BONUSES, recompute_bonuses},       {UPDATE_LIGHT_RADIUS, recompute_light_radius},
    {UPDATE_HIT_POINTS, recompute_hit_points}, {UPDATE_MANA, recompute_mana},
    {UPDATE_SPELLS, recompute_spells_known},
};

// Old light and view are dropped before new ones are computed, and monsters come last, after the
// view is settled. `UPDATE_MONSTER_DISTANCES` has to stay above `UPDATE_MONSTERS`, whose flag it
// clears.
constexpr task<update_flag> level_updates[] = {
    {UPDATE_FORGET_LIGHT, drop_player_light},
    {UPDATE_FORGET_VIEW, drop_player_view},
    {UPDATE_VIEW, compute_player_view},
    {UPDATE_LIGHT, compute_player_light},
    {UPDATE_FLOW, recompute_sound_flow},
    {UPDATE_MONSTER_DISTANCES, refresh_monsters_and_distances},
    {UPDATE_MONSTERS, [] { refresh_all_monster_visibility(false); }},
};

// Messages are flushed while the screen still shows them; blanking first would take them away.
void wipe_screen() {
    message_flush();
    term_blank_screen();
}

// Prints nothing itself. It sets flags whose rows stand below `REDRAW_SIDEBAR` in `redraws`, so
// the same pass prints them; a field moved above that row would wait for the next pass.
void request_sidebar_fields() {
    request(REDRAW_TITLE, REDRAW_LEVEL, REDRAW_EXP, REDRAW_CALENDAR, REDRAW_STATS, REDRAW_ARMOUR, REDRAW_HP,
            REDRAW_MANA, REDRAW_GOLD, REDRAW_DEPTH, REDRAW_HEALTH);
}

void request_status_fields() {
    request(REDRAW_CUT, REDRAW_STUN, REDRAW_HUNGER, REDRAW_BLIND, REDRAW_CONFUSED, REDRAW_AFRAID,
            REDRAW_POISONED, REDRAW_STATE, REDRAW_SPEED, REDRAW_STUDY);
}

// The wipe must come first, or it would erase what other rows have drawn. The two group rows,
// `REDRAW_SIDEBAR` and `REDRAW_STATUS_LINE`, must stand above the fields that they request.
constexpr task<redraw_flag> redraws[] = {
    {REDRAW_WIPE, wipe_screen},
    {REDRAW_MAP, map_redraw},
    {REDRAW_SIDEBAR, request_sidebar_fields},
    {REDRAW_EQUIPPY, print_equipment_symbols},
    {REDRAW_MISC, [] {}},  // Race and class have no field on the main screen.
    {REDRAW_TITLE, print_title},
    {REDRAW_LEVEL, print_level},
    {REDRAW_EXP, print_experience},
    {REDRAW_CALENDAR, print_calendar},
    {REDRAW_STATS, print_stats},
    {REDRAW_ARMOUR, print_armour},
    {REDRAW_HP, print_hit_points},
    {REDRAW_MANA, print_mana},
    {REDRAW_GOLD, print_gold},
    {REDRAW_DEPTH, print_depth},
    {REDRAW_HEALTH, print_monster_health},
    {REDRAW_STATUS_LINE, request_status_fields},
    {REDRAW_CUT, print_cut},
    {REDRAW_STUN, print_stun},
    {REDRAW_HUNGER, print_hunger},
    {REDRAW_BLIND, print_blind},
    {REDRAW_CONFUSED, print_confused},
    {REDRAW_AFRAID, print_afraid},
    {REDRAW_POISONED, print_poisoned},
    {REDRAW_STATE, print_state},
    {REDRAW_SPEED, print_speed},
    {REDRAW_STUDY, print_study},
};

void draw_message_log() {
    const int height = term_dimensions().height;
    // Age 0 goes on the bottom line and older messages above it: in a window of 24 lines, age 0
    // lands on row 23 and age 23 on row 0.
    for (int age = 0; age < height; ++age) show_line(message_log_text(age), height - 1 - age, 0);
}

void draw_monster_recall() {
    // Race 0 means that there is nothing to recall; nothing is drawn then.
    if (recall_race != 0) draw_race_recall_subwindow(recall_race);
}

void draw_object_recall() {
    if (recall_kind != 0) show_kind_in_recall_window(recall_kind);
}

struct window_content {
    window_flag flag;
    std::string_view name;
    void (*draw)();  ///< Null for a content that can be chosen but shows nothing.
};

constexpr window_content window_contents[] = {
    {WINDOW_PACK, "Display inven/equip", draw_pack_subwindow},
    {WINDOW_GEAR, "Display equip/inven", draw_gear_subwindow},
    {WINDOW_SPELLS, "Display spell list", draw_spell_list_subwindow},
    {WINDOW_CHARACTER, "Display character", [] { show_character_sheet(0); }},
    {WINDOW_MESSAGES, "Display messages", draw_message_log},
    {WINDOW_OVERHEAD, "Display overhead view", [] { reduced_map_draw(); }},
    {WINDOW_MONSTER_RECALL, "Display monster recall", draw_monster_recall},
    {WINDOW_OBJECT_RECALL, "Display object recall", draw_object_recall},
    {WINDOW_VISIBLE_MONSTERS, "Display visible monsters", draw_visible_monster_list},
    {WINDOW_SNAPSHOT, "Display snap-shot", nullptr},
    {WINDOW_AUTOPLAY_MESSAGES, "Display autoplay log", nullptr},
    {WINDOW_AUTOPLAY_STATUS, "Display autoplay status", nullptr},
};

// `draw_in_its_windows` uses one index for both `term_table` and `window_masks`, so the two must
// be equally long.
static_assert(window_masks.size() == term_count);

void draw_in_its_windows(const window_content& content) {
    for (int index = 0; index < term_count; ++index) {
        if (!term_table[index] || !window_masks[index].has(content.flag)) continue;
        // The drawing functions take no window argument; they draw on the current one, which this
        // makes the sub-window until the end of the iteration.
        const scoped_term window(term_table[index]);
        content.draw();
        term_refresh();
    }
}

}  // namespace

// Flags are only added, so work requested several times before a pass is still done once.
void request_work(const work_set& work) {
    player.notice_flags |= work.notices;
    player.update_flags |= work.updates;
    player.redraw_flags |= work.redraws;
    player.window_flags |= work.windows;
}

std::string_view window_flag_name(window_flag content) {
    for (const window_content& row : window_contents) {
        if (row.flag == content) return row.name;
    }
    return {};
}

void run_pending_work() {
    perform_pending_updates();
    perform_pending_redraws();
    refresh_subwindows();
}

void perform_pending_pack_notices() {
    if (player.notice_flags.any()) perform_tasks(player.notice_flags, pack_notices);
}

void perform_pending_updates() {
    if (player.update_flags.none()) return;
    // These need no map and run even while the screen is busy. With `UPDATE_BONUSES` and
    // `UPDATE_VIEW` both pending at such a time, the bonuses are recomputed and the view request
    // stays set.
    perform_tasks(player.update_flags, character_updates);
    if (map_is_on_screen()) perform_tasks(player.update_flags, level_updates);
}

void perform_pending_redraws() {
    if (player.redraw_flags.any() && map_is_on_screen()) perform_tasks(player.redraw_flags, redraws);
}

void refresh_subwindows() {
    if (player.window_flags.none() || !character_exists) return;
    for (const window_content& content : window_contents) {
        // `take` stands first so that the request is dropped even if the content has no drawing
        // function or no window shows it.
        if (player.window_flags.take(content.flag) && content.draw) draw_in_its_windows(content);
    }
}

void redraw_all_command() {
    term_call_control_hook(term_control::settings_changed);

    // These two are only left pending here, since `run_pending_work` does not perform pack
    // notices.
    request(NOTICE_COMBINE, NOTICE_REORDER);
    request(character_recalculation, UPDATE_LIGHT_RADIUS);
    request(UPDATE_FORGET_VIEW, UPDATE_FORGET_LIGHT, UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTERS);
    request(REDRAW_WIPE, REDRAW_MAP, REDRAW_SIDEBAR, REDRAW_STATUS_LINE, REDRAW_EQUIPPY);
    request(WINDOW_PACK, WINDOW_GEAR, WINDOW_SPELLS, WINDOW_CHARACTER, WINDOW_MESSAGES, WINDOW_OVERHEAD,
            WINDOW_MONSTER_RECALL, WINDOW_OBJECT_RECALL);
    run_pending_work();

    // Repaints every existing window, including those whose contents were not requested above.
    for (term* window : term_table) {
        if (!window) continue;
        const scoped_term current(window);
        term_repaint_all();
        term_refresh();
    }
}

}  // namespace duskmoor
