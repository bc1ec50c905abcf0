#pragma once

// Nothing is recomputed or redrawn at the moment it changes. Code asks for the work,
//
//     request(UPDATE_BONUSES, REDRAW_HP, WINDOW_CHARACTER);
//
// and `run_pending_work` later does each piece once, in a fixed order.

#include <string_view>

#include "player/player.h"

namespace duskmoor {

/// Housekeeping of the pack.
enum class notice_flag { NOTICE_COMBINE = 0, NOTICE_REORDER = 1 };

/// Recalculations.
enum class update_flag {
    UPDATE_BONUSES = 0,
    UPDATE_LIGHT_RADIUS = 1,
    UPDATE_HIT_POINTS = 4,
    UPDATE_MANA = 5,
    UPDATE_SPELLS = 6,
    UPDATE_FORGET_VIEW = 16,
    UPDATE_FORGET_LIGHT = 17,
    UPDATE_VIEW = 20,
    UPDATE_LIGHT = 21,
    UPDATE_MONSTERS = 24,
    UPDATE_MONSTER_DISTANCES = 25,
    UPDATE_FLOW = 28,
};

/// Fields of the main screen.
enum class redraw_flag {
    REDRAW_MISC = 0,
    REDRAW_TITLE = 1,
    REDRAW_LEVEL = 2,
    REDRAW_EXP = 3,
    REDRAW_STATS = 4,
    REDRAW_ARMOUR = 5,
    REDRAW_HP = 6,
    REDRAW_MANA = 7,
    REDRAW_GOLD = 8,
    REDRAW_DEPTH = 9,
    REDRAW_EQUIPPY = 10,
    REDRAW_HEALTH = 11,
    REDRAW_CUT = 12,
    REDRAW_STUN = 13,
    REDRAW_HUNGER = 14,
    REDRAW_CALENDAR = 15,
    REDRAW_BLIND = 16,
    REDRAW_CONFUSED = 17,
    REDRAW_AFRAID = 18,
    REDRAW_POISONED = 19,
    REDRAW_STATE = 20,
    REDRAW_SPEED = 21,
    REDRAW_STUDY = 22,
    REDRAW_STATUS_LINE = 24,
    REDRAW_SIDEBAR = 25,
    REDRAW_MAP = 26,
    REDRAW_WIPE = 27,
};

/// What a sub-window can show.
enum class window_flag {
    WINDOW_PACK = 0,
    WINDOW_GEAR = 1,
    WINDOW_SPELLS = 2,
    WINDOW_CHARACTER = 3,
    WINDOW_MESSAGES = 6,
    WINDOW_OVERHEAD = 7,
    WINDOW_MONSTER_RECALL = 8,
    WINDOW_OBJECT_RECALL = 9,
    WINDOW_VISIBLE_MONSTERS = 10,
    WINDOW_SNAPSHOT = 11,
    WINDOW_AUTOPLAY_MESSAGES = 14,
    WINDOW_AUTOPLAY_STATUS = 15,
};

using enum notice_flag;
using enum update_flag;
using enum redraw_flag;
using enum window_flag;

/// Any mixture of work, to name or to keep in a table: `work_set{UPDATE_VIEW, REDRAW_MAP}`.
struct work_set {
    flag_set<notice_flag> notices;
    flag_set<update_flag> updates;
    flag_set<redraw_flag> redraws;
    flag_set<window_flag> windows;

    template <typename... Work>
    constexpr work_set(Work... work) {
        (add(work), ...);
    }

    constexpr void add(notice_flag work) { notices.set(work); }
    constexpr void add(update_flag work) { updates.set(work); }
    constexpr void add(redraw_flag work) { redraws.set(work); }
    constexpr void add(window_flag work) { windows.set(work); }
    constexpr void add(const work_set& work) {
        notices |= work.notices;
        updates |= work.updates;
        redraws |= work.redraws;
        windows |= work.windows;
    }
};

/// Adds to the pending work.
void request_work(const work_set& work);

/// Asks for any mixture of single pieces of work and sets of them.
template <typename... Work>
void request(Work... work) {
    request_work(work_set(work...));
}

/// What a change of walls or doors calls for.
inline constexpr work_set terrain_changed{UPDATE_VIEW, UPDATE_LIGHT, UPDATE_FLOW, UPDATE_MONSTERS};

/// Everything that follows from the character's level.
inline constexpr work_set character_recalculation{UPDATE_BONUSES, UPDATE_HIT_POINTS, UPDATE_MANA,
                                                  UPDATE_SPELLS};

/// For each window, the contents that it shows.
inline checked_array<flag_set<window_flag>, 8> window_masks;

/// The name of a content in the window menu; empty for a bit that stands for none.
std::string_view window_flag_name(window_flag content);

/// Performs the pending updates, then the redraws, then the sub-windows; not the pack notices.
void run_pending_work();

/// Merges and sorts the pack if that was asked for. Slots may move.
void perform_pending_pack_notices();

/// Recalculates. View, light, flow and monsters wait until the map is on the screen.
void perform_pending_updates();

/// Prints the fields of the main screen, once the map is on the screen.
void perform_pending_redraws();

/// Draws the contents that some window shows, and drops the requests for all others.
void refresh_subwindows();

/// Recomputes everything and repaints every window.
void redraw_all_command();

}  // namespace duskmoor
