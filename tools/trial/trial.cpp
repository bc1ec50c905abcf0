// Plays the real game by keys with a careful, scripted player, to see whether it is winnable and fair.
//
//   trial survival [--class C] [--games N] [--seed S] [--depth D]
//   trial guardian [--class C] [--games N] [--seed S] [--level L] [--depth D]
//   trial pace     [--class C] [--games N] [--seed S] [--depth D]
//
// survival: new characters of the class (a Warrior unless C is given, "all" for each class in turn),
// of random races, play until they reach depth D (3) or die. guardian: a character of level L (50) in
// the debug kit fights the guardian of depth D (60). pace: a new character in the debug kit, of a race
// that gives the class an experience factor of 130%, descends with 25 kills a depth and a debug
// command to save him from death, down to depth D (100); his level is noted at each new depth.
// Games use the seeds S (1), S + 1 and so on, and a seed always plays the same game. Each game prints
// a line, and each trial a summary; --trace prints every command. After a fault the exit status is 1.

#include <cstdlib>
#include <iostream>
#include <map>
#include <span>

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "files/scores/score_file.h"
#include "headless/arguments.h"
#include "headless/temporary_lib.h"
#include "player/tables/classes.h"
#include "trial/hands.h"
#include "trial/trials.h"

namespace duskmoor {
namespace {

enum class trial_mode { survival, guardian, pace };

struct trial_settings {
    trial_mode mode = trial_mode::survival;
    std::vector<class_id> classes{class_id::warrior};
    std::uint32_t games = 10;
    std::uint32_t seed = 1;
    std::uint32_t level = 50;
    std::optional<std::uint32_t> depth;
};

constexpr int survival_depth = 3;
constexpr int abaddon_depth = 60;
constexpr int pace_depth = 100;

std::string folded(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        if (is_letter(c)) plain += to_lower(c);
    }
    return plain;
}

bool read_classes(std::string_view name, std::vector<class_id>& classes) {
    classes.clear();
    for (int i = 0; i < class_count; ++i) {
        const class_id each{i};
        if (name == "all" || folded(class_table(each).name) == folded(name)) classes.push_back(each);
    }
    return !classes.empty();
}

std::optional<trial_settings> read_arguments(std::span<char*> arguments) {
    trial_settings settings;
    if (arguments.empty()) return std::nullopt;
    const std::string_view mode = arguments.front();
    if (mode == "survival")
        settings.mode = trial_mode::survival;
    else if (mode == "guardian")
        settings.mode = trial_mode::guardian;
    else if (mode == "pace")
        settings.mode = trial_mode::pace;
    else
        return std::nullopt;

    for (auto next = arguments.begin() + 1; next != arguments.end();) {
        const std::string_view name = *next++;
        if (name == "--trace") {
            hands::traces = true;
            continue;
        }
        if (next == arguments.end()) return std::nullopt;
        const std::string_view value = *next++;
        std::uint32_t number = 0;
        if (name == "--class") {
            if (!read_classes(value, settings.classes)) return std::nullopt;
            continue;
        }
        if (!read_number(value, number)) return std::nullopt;
        if (name == "--games")
            settings.games = number;
        else if (name == "--seed")
            settings.seed = number;
        else if (name == "--level")
            settings.level = number;
        else if (name == "--depth")
            settings.depth = number;
        else
            return std::nullopt;
    }
    return settings;
}

std::string describe(const game_outcome& outcome) {
    std::string line = format_text("%s at depth %d, level %d, hit points %d of %d, after %ld commands",
                                   outcome.ending, outcome.depth, outcome.level, outcome.hit_points,
                                   outcome.max_hit_points, outcome.commands);
    if (outcome.lowest_health < 100) line += format_text(", %d%% at the worst", outcome.lowest_health);
    if (outcome.rescues > 0) line += format_text(", rescued %d times", outcome.rescues);
    if (outcome.kills > 0) line += format_text(", %d kills", outcome.kills);
    if (outcome.skipped_levels > 0) line += format_text(", %d levels given up", outcome.skipped_levels);
    return line;
}

/// Plays one game in a lib tree of its own, so that no game finds the bones or scores of another.
template <typename Trial>
void play_one(game_driver& game, memory_terminal& screen, class_id vocation, std::uint32_t seed,
              Trial&& trial) {
    const temporary_lib lib;
    static_cast<void>(handle_create(score_file_path()));
    trial(trial_table{game, screen, vocation, seed});
    if (game.quit_text()) throw trial_fault("the game gave up: " + *game.quit_text());
}

int run_trials(const trial_settings& settings) {
    const temporary_lib startup_lib;
    memory_terminal screen;
    game_driver game(screen);

    for (const class_id vocation : settings.classes) {
        int successes = 0;
        std::map<int, std::vector<int>> pace;
        const int depth =
            static_cast<int>(settings.depth.value_or(settings.mode == trial_mode::survival   ? survival_depth
                                                     : settings.mode == trial_mode::guardian ? abaddon_depth
                                                                                             : pace_depth));
        for (std::uint32_t i = 0; i < settings.games; ++i) {
            const std::uint32_t seed = settings.seed + i;
            play_one(game, screen, vocation, seed, [&](const trial_table& table) {
                game_outcome outcome;
                std::string extra;
                if (settings.mode == trial_mode::survival) {
                    outcome = survive_to_depth(table, depth);
                } else if (settings.mode == trial_mode::guardian) {
                    outcome = fight_guardian(table, static_cast<int>(settings.level), depth);
                } else {
                    const std::vector<std::optional<int>> levels = keep_pace(table, depth, outcome);
                    for (int each = 1; each < static_cast<int>(levels.size()); ++each) {
                        if (!levels[each]) continue;
                        pace[each].push_back(*levels[each]);
                        extra += format_text(" %d:%d", each, *levels[each]);
                    }
                }
                successes += outcome.succeeded ? 1 : 0;
                std::cout << "seed " << seed << ' ' << character_title() << ": " << describe(outcome) << extra
                          << std::endl;
            });
        }

        const std::string_view name = class_table(vocation).name;
        if (settings.mode == trial_mode::survival) {
            std::cout << name << ": " << successes << " of " << settings.games << " reached depth " << depth
                      << '\n';
        } else if (settings.mode == trial_mode::guardian) {
            std::cout << name << " of level " << settings.level << " against the guardian of depth " << depth
                      << ": " << successes << " of " << settings.games << " won\n";
        } else {
            std::cout << name << ": mean character level on arrival, by depth\n";
            for (const auto& [each, levels] : pace) {
                double sum = 0;
                for (const int level : levels) sum += level;
                std::cout << format_text("  depth %3d: level %5.1f over %d games\n", each,
                                         sum / levels.size(), static_cast<int>(levels.size()));
            }
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char* argv[]) {
    using namespace duskmoor;

    program_name = "trial";
    const std::optional<trial_settings> settings = read_arguments({argv + 1, argv + argc});
    if (!settings) {
        std::cerr << "usage: trial survival|guardian|pace [--class C|all] [--games N] [--seed S] [--level L] "
                     "[--depth D] [--trace]\n";
        return 2;
    }
    try {
        return run_trials(*settings);
    } catch (const std::exception& failure) {
        std::cout << "FAULT: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
