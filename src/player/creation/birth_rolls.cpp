/*
 * Rolls everything about a new character that is left to chance, and keeps one earlier roll to go
 * back to. Results go straight into `player`, `birth_stat_values` and `character_history`. Race,
 * sign, class and sex must be chosen first, as they supply the modifiers and tables. Gold comes
 * last, because it reads the social class set by `build_history` and the adjusted stats.
 */
#include "player/creation/birth_rolls.h"

#include <algorithm>
#include <utility>

#include "base/options.h"
#include "base/random/chance.h"
#include "player/calendar.h"
#include "player/creation/text_lines.h"
#include "player/stats.h"
#include "player/tables/backgrounds.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "player/vitality.h"

namespace duskmoor {
namespace {

/// What a reroll sets aside, for the player to go back to.
struct birth_roll {
    // `present_roll` fills these fields by position, so both orders must change together. Two
    // integers swapped in only one place would still compile.
    int age = 0;
    int height = 0;
    int weight = 0;
    int social_class = 0;
    int gold = 0;
    stat_values stats;
    history_lines history;
};

// Only one roll is kept, and saving another overwrites it.
birth_roll previous_roll;

birth_roll present_roll() {
    return {player.age,  player.height,   player.weight,    player.social_class,
            player.gold, player.stat_max, character_history};
}

/// Six values from 8 to 17 that together are neither hopeless nor heroic.
stat_values roll_natural_stats() {
    constexpr int stat_base = 5;
    // These bounds apply to the dice alone. With the base of 5 for six stats, the accepted sums
    // are 73 to 86.
    constexpr int lowest_dice_total = 43;
    constexpr int highest_dice_total = 56;

    while (true) {
        // Declared inside the loop so that a rejected set leaves nothing behind, as the dice are
        // added on.
        stat_values stats;
        int dice_total = 0;
        for (int& stat : stats) {
            for (const int sides : {3, 4, 5}) stat += randint(sides);
            dice_total += stat;
            stat += stat_base;
        }
        if (dice_total >= lowest_dice_total && dice_total <= highest_dice_total) return stats;
    }
}

/// Without the maximising option, a step above 18 is of random size and shrinks toward 18/100.
int one_step_up(int value, bool best) {
    // With `best`, 17 climbs through 18, 38, 58, 78, 98, 106 and 114, then goes by single points
    // up to the natural maximum.
    if (value < highest_plain_stat) return value + 1;
    if (value < highest_plain_stat + 70) return value + (best ? 20 : random_between(6, 20));
    if (value < highest_plain_stat + 90) return value + (best ? 8 : random_between(3, 8));
    return value < highest_natural_stat ? value + 1 : value;
}

const background_row& draw_background(const background_group& group) {
    int total_weight = 0;
    for (const background_row& row : group.rows) total_weight += row.weight;

    // With weights 10, 30 and 60, a draw of 35 falls to 25, then to -5, which picks the second
    // row.
    int draw = randint(total_weight);
    for (const background_row& row : group.rows) {
        draw -= row.weight;
        if (draw <= 0) return row;
    }
    return group.rows.back();
}

/// The gifted start poorer.
int gold_for_stat(int value) {
    // Tested from the top down, since a high value passes the lower tests too. Up to 18 the sum is
    // linear: 8 gives 0, 17 takes 90 and 18 takes 100.
    if (value >= highest_plain_stat + 50) return -300;
    if (value >= highest_plain_stat + 20) return -200;
    if (value > highest_plain_stat) return -150;
    return 80 - 10 * value;
}

}  // namespace

int birth_adjustment(stat_id stat) {
    return player_race_row().stat_adjust[stat] + player_class_row().stat_adjust[stat];
}

int birth_stat_step(int value, int steps, bool best) {
    // `best` has no effect on this path, which covers every downward step and the whole maximising
    // mode.
    if (steps < 0 || options.maximise_mode) return modify_stat_value(value, steps);
    for (; steps > 0; --steps) value = one_step_up(value, best);
    return value;
}

void roll_birth_stats() {
    player.stat_max = roll_natural_stats();
    for (const stat_id stat : all_stats) {
        int& value = player.stat_max[stat];
        // A natural 16 with two steps up is recorded here as 18. Under the maximising option
        // `stat_max` keeps the 16.
        birth_stat_values[stat] = birth_stat_step(value, birth_adjustment(stat), false);

        // With the maximising option it is the bonus calculation that applies the adjustments.
        if (!options.maximise_mode) value = birth_stat_values[stat];
    }
    // Copied after the loop, so that the current stats include any adjustment written into the
    // maxima.
    player.stat_cur = player.stat_max;
}

void start_at_first_level() {
    player.level = player.max_level = 1;
    player.exp_factor =
        player_race_row().exp_factor + player_sign_row().exp_factor + player_class_row().exp_factor;
    player.hit_die = player_race_row().hit_die + player_sign_row().hit_die + player_class_row().hit_die;
    // Level 1 gets the full hit die.
    player.max_hp = level_hit_points[0] = player.hit_die;
}

void roll_birth_hit_points() {
    start_at_first_level();
    shuffle_level_hit_points();
}

void roll_height_and_weight() {
    const race_row& race = player_race_row();
    const body_build& build = player.sex == sex_id::male ? race.male : race.female;
    player.height = rng_draw_normal(build.height.mean, build.height.spread);
    player.weight = rng_draw_normal(build.weight.mean, build.weight.spread);
}

void roll_body() {
    const race_row& race = player_race_row();
    player.age = race.base_age + randint(race.age_range);
    player.birthday = randint(days_per_year);
    player.start_day = randint(days_per_year);
    roll_height_and_weight();
}

void build_history() {
    constexpr int longest_line = 69;
    constexpr int longest_last_line = 59;

    std::string story;
    int standing = 0;
    for (const background_group& group : background_chart()) {
        // Each group open to the race adds one passage, in chart order, and shifts the standing.
        if (!group.races.has(player.race)) continue;
        const background_row& row = draw_background(group);
        story += row.text;
        standing += row.social_change;
    }
    player.social_class = std::clamp(standing, 1, 100);

    std::vector<std::string> lines = break_into_lines(story, longest_line, longest_last_line);
    // Pads a short story with empty lines and cuts a long one, so the copy replaces every line of
    // the earlier history.
    lines.resize(history_line_count);
    std::copy(lines.begin(), lines.end(), character_history.begin());
}

void roll_birth_gold() {
    constexpr int least_gold = 100;

    // At social class 50 with six stats of 12, this is 601 to 700, and the stats then take 240.
    int gold = 300 + randint(100) + 6 * player.social_class;
    for (const int value : birth_stat_values) gold += gold_for_stat(value);
    player.gold = std::max(gold, least_gold);
}

void save_previous_roll() { previous_roll = present_roll(); }

void forget_previous_roll() { previous_roll = {}; }

void swap_previous_roll() {
    // The present roll is captured before the old one is released, so a second swap undoes the
    // first. Hit points, birthday and patron are not part of a roll and stay as they are.
    const birth_roll kept = std::exchange(previous_roll, present_roll());
    player.age = kept.age;
    player.height = kept.height;
    player.weight = kept.weight;
    player.social_class = kept.social_class;
    player.gold = kept.gold;
    player.stat_max = player.stat_cur = kept.stats;
    character_history = kept.history;
}

}  // namespace duskmoor
