#pragma once

// A plain policy for the trials, as a careful new player would play.

#include <cstdint>
#include <set>

#include "monsters/monster.h"
#include "trial/hands.h"
#include "trial/level_map.h"

namespace duskmoor {

/// How a trial wants the player to go about the dungeon.
struct play_style {
    /// Commands on one level after which it is explored enough, and the nearest stairs will do.
    int patience_per_level = 600;

    /// Whether a debug command restores the player when he is about to die, as the pace trial does.
    bool is_rescued = false;

    /// Whether the stairs are taken at all; a guardian's hunter stays to fight, and the pace goes by the
    /// debug command.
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

    /// Whether the level is explored enough, and the nearest stairs will do.
    bool level_is_done() const;

    /// Whether the town's shops have had a visit.
    bool has_shopped() const { return has_shopped_; }

    /// How often a debug command saved him.
    int rescues = 0;

    /// Whether nothing has been left to do for long, or the player has walked to and fro seeing nothing new.
    bool is_stuck() const;

    hands& fingers;
    play_style style;
    level_map map;

private:
    friend struct player_rules;

    void note_progress(bool is_new_level);

    /// What had been seen and killed when the player last got anywhere.
    struct progress {
        int seen = 0;
        int kills = 0;
        int commands_without = 0;
    };
    progress progress_;
    int idle_commands_ = 0;

    /// Whether steps toward a monster still bring the player nearer; one that cannot be reached is given up.
    bool chase_is_going_well(const monster& quarry);

    struct chase {
        std::uint32_t serial = 0;
        int closest = 0;
        int steps_without_gain = 0;
    };
    chase chase_;
    std::set<std::uint32_t> unreachable_;

    int commands_on_level_ = 0;
    int last_rest_turn_ = -1;
    bool has_shopped_ = false;
    // Each return to the town is a chance to learn spells and to spend what was found.
    bool visit_is_due_ = true;
    bool fled_ = false;
};

/// Every kill of the character so far.
int kills_so_far();

}  // namespace duskmoor
