#pragma once

// A plain policy for the trials, as a careful new player would play.

#include "trial/hands.h"
#include "trial/level_map.h"

namespace duskmoor {

/// How a trial wants the player to go about the dungeon.
struct play_style {
    /// Commands on one level after which it is explored enough, and the nearest stairs will do.
    int patience_per_level = 600;

    /// Kills on one level after which the player looks for the way down; 0 for no such aim.
    int kills_per_level = 0;

    /// Whether a debug command restores the player when he is about to die, as the pace trial does.
    bool is_rescued = false;

    /// Whether the stairs are taken at all; a guardian's hunter stays to fight.
    bool takes_stairs = true;
};

/// Reads the game between keys and gives one command at a time.
class careful_player {
public:
    careful_player(hands& fingers, play_style style) : fingers(fingers), style(style) {}

    /// Looks around and gives the next command.
    void take_turn();

    /// Whether the player has gone up the stairs, or away by a scroll, to get out of a losing fight.
    bool has_fled() const { return fled_; }

    /// How often a debug command saved him.
    int rescues = 0;

    /// Commands in a row after which nothing has been left to do, and the player is stuck.
    int idle_commands = 0;

    hands& fingers;
    play_style style;
    level_map map;

private:
    friend struct player_rules;

    bool level_is_done() const;

    int commands_on_level_ = 0;
    int kills_at_arrival_ = 0;
    int last_rest_turn_ = -1;
    bool has_shopped_ = false;
    bool fled_ = false;
};

/// Every kill of the character so far.
int kills_so_far();

}  // namespace duskmoor
