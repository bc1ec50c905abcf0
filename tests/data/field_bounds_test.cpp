// Every number of a definition file is held to what its field and the rules that use it can take:
// one step beyond is refused, and the game plays with each at its largest.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "base/input/keys.h"
#include "base/scoped_value.h"
#include "base/text/format.h"
#include "data/cache_format.h"
#include "data/definition_limits.h"
#include "data/definition_parser.h"
#include "data/edit_reader.h"
#include "game/startup.h"
#include "headless/definitions.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/inventory.h"
#include "objects/object_list.h"
#include "support/game_fixture.h"
#include "world/game_state.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using enum edit_error;

/// A line of numbers joined by separators, and the range of each number.
struct numbered_line {
    // The file and letter together identify the line, as the same letter has other fields in other
    // files.
    char file;
    char letter;
    // Separator i stands between numbers i and i + 1, so there is one fewer than there are ranges.
    std::string_view separators;
    std::span<const number_range> ranges;
};

constexpr numbered_line numbered_lines[] = {
    {'k', 'I', "::", kind_type_fields},     {'k', 'W', ":::", item_worth_fields},
    {'k', 'P', ":d:::", kind_power_fields}, {'a', 'I', "::", artefact_type_fields},
    {'a', 'W', ":::", item_worth_fields},   {'a', 'P', ":d:::", artefact_power_fields},
    {'e', 'X', ":", ego_slot_fields},       {'e', 'W', ":::", ego_worth_fields},
    {'e', 'C', ":::", ego_bonus_fields},    {'r', 'I', "::d:::", race_body_fields},
    {'r', 'W', ":::", race_worth_fields},   {'v', 'X', ":::", vault_shape_fields},
};

// The reverse of numbers_of. For the P line of a kind, the numbers 0, 1, 1, 0, 0, 0 become
// "P:0:1d1:0:0:0".
std::string joined(const numbered_line& line, const std::vector<std::int64_t>& numbers) {
    // The braces make a string of these two characters; parentheses would ask for a number of
    // copies of the colon.
    std::string text{line.letter, ':'};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += line.separators[i - 1];
        text += std::to_string(numbers[i]);
    }
    return text;
}

parse_result parse(char file, const std::string& text) {
    const text_stream stream = stream_from_text(text);
    switch (file) {
        case 'f': return read_feature_text(stream, feature_table);
        case 'k': return read_kind_text(stream, object_kind_table);
        case 'a': return read_artefact_text(stream, artefact_table);
        case 'e': return read_ego_text(stream, ego_item_table);
        case 'r': return read_race_text(stream, monster_race_table);
        default: return read_vault_text(stream, vault_table);
    }
}

/// The error of the line in a record of its own, which must be reported at that line.
edit_error error_of(char file, const std::string& line) {
    const parse_result result = parse(file, "V:0.8.6\nN:3:thing\n" + line + "\nN:9:never read\n");
    if (result.ok()) return none;
    EXPECT_EQ(std::tie(result.line_number, result.record_index), std::tuple(2, 3)) << line;
    return result.error;
}

TEST(FieldBounds, EachNumberIsRefusedOneStepBeyondItsRange) {
    for (const numbered_line& line : numbered_lines) {
        std::vector<std::int64_t> numbers;
        // The other fields stay at their least while one is tried. With both dice at their most
        // the line would be refused for their product, not for the field under test.
        for (const number_range range : line.ranges) numbers.push_back(range.least);
        for (std::size_t field = 0; field < numbers.size(); ++field) {
            std::vector<std::int64_t> changed = numbers;
            const number_range range = line.ranges[field];
            for (const std::int64_t value : {std::int64_t{range.least}, std::int64_t{range.most}}) {
                changed[field] = value;
                EXPECT_EQ(error_of(line.file, joined(line, changed)), none) << joined(line, changed);
            }
            // The sums are made in 64 bits, because one step beyond the range of a 32-bit field
            // would overflow an int.
            for (const std::int64_t value : {range.least - std::int64_t{1}, range.most + std::int64_t{1}}) {
                changed[field] = value;
                EXPECT_EQ(error_of(line.file, joined(line, changed)), parse_error) << joined(line, changed);
            }
        }
    }
}

TEST(FieldBounds, NumbersOfOtherShapesAreRefusedBeyondTheirRanges) {
    // Several limits come from a product or sum that must fit 16 bits, whose highest value is
    // 32767. 255 dice of 128 sides reach 32640, but 129 sides reach 32895. 99 times 330 charges is
    // 32670, and 331 gives 32769. A sleep of 2730 times 12 is 32760, and 2731 gives 32772. A bonus
    // of 32492 plus 275 is exactly 32767, and -32493 less 275 is -32768.
    const struct {
        char file;
        std::string line;
        edit_error error;
    } cases[] = {
        {'k', "P:0:255d128:0:0:0", none},
        {'k', "P:0:255d129:0:0:0", parse_error},
        {'a', "P:0:129d255:0:0:0", parse_error},
        {'r', "I:110:1:128d255:0:0:0", none},
        {'r', "I:110:1:129d255:0:0:0", parse_error},
        {'r', "B:HIT:HURT:255d128", none},
        {'r', "B:HIT:HURT:255d129", parse_error},
        {'r', "B:HIT:HURT:256d1", parse_error},
        {'r', "B:HIT:HURT:-1d4", parse_error},
        {'k', "A:127/255:0/-4", none},
        {'k', "A:1/256", parse_error},
        {'k', "I:1:2:99999999999", parse_error},
        {'r', "W:1:1:0:2147483648", parse_error},
        {'e', "C:5:6:7:-1", parse_error},
        // Nothing weighs less than nothing.
        {'k', "W:1:0:0:0", none},
        {'k', "W:1:0:-1:0", parse_error},
        {'a', "W:1:1:-32768:0", parse_error},
        // Making an item may add 275 to a bonus or pval of its kind, or take 275 away.
        {'k', "P:0:1d1:32492:-32493:0", none},
        {'k', "P:0:1d1:32493:0:0", parse_error},
        {'k', "P:0:1d1:0:-32494:0", parse_error},
        {'k', "P:0:1d1:0:0:32493", parse_error},
        {'k', "I:1:2:-32493", none},
        {'k', "I:127:2:0", none},
        // Up to 99 wands share the charges of a stack.
        {'k', "I:65:2:330", none},
        {'k', "I:65:2:331", parse_error},
        {'k', "I:65:2:-331", parse_error},
        {'k', "I:128:2:0", parse_error},
        // A rod counts down to being charged, and a flask pours its fuel into a lantern.
        {'k', "I:66:2:32492", none},
        {'k', "I:66:2:-1", parse_error},
        {'k', "I:77:0:-1", parse_error},
        {'k', "I:1:2:32493", parse_error},
        {'a', "P:0:1d1:32767:-32768:0", none},
        {'a', "I:23:2:32767", none},
        {'a', "I:75:2:0", parse_error},
        // A monster made asleep may sleep twelve times as long as its race.
        {'r', "I:110:1:1d1:0:0:2730", none},
        {'r', "I:110:1:1d1:0:0:2731", parse_error},
        {'r', "S:1_IN_2147483647", none},
        {'r', "F:ESCORT_698", none},
        {'f', "M:102", none},
    };
    for (const auto& [file, line, error] : cases) EXPECT_EQ(error_of(file, line), error) << line;
}

TEST(FieldBounds, CoinsMayCostNoMoreThanAPileOfGoldCanHold) {
    // The coin limit depends on the record number, so this test writes its own header; error_of
    // always uses record 3.
    const std::string coin = "N:" + std::to_string(first_coin_kind) + ":copper\n";
    const auto error_with_cost = [&](const std::string& cost) {
        return parse('k', "V:0.8.6\n" + coin + "W:1:0:0:" + cost + "\n").error;
    };
    EXPECT_EQ(error_with_cost(std::to_string(coin_cost_field.most)), none);
    EXPECT_EQ(error_with_cost(std::to_string(coin_cost_field.most + 1)), parse_error);
    EXPECT_EQ(error_with_cost("300000000"), parse_error);
    // The same cost passes for record 3, which shows that the refusal above comes from the coin
    // rule and not from the general range of a cost.
    EXPECT_EQ(error_of('k', "W:1:0:0:300000000"), none);
}

TEST(FieldBounds, CacheOutsideTheRangesIsRebuilt) {
    define_shipped_data();
    // Changes a copy of the shipped kinds, so the global table stays good and no change carries
    // over into the next check.
    const auto kinds_with = [](auto change) {
        object_kind_records table = object_kind_table;
        change(table);
        return cache_image(table);
    };
    object_kind_records read;
    // An image with no change must be accepted, or the refusals that follow could have another
    // cause.
    EXPECT_TRUE(read_kind_cache(kinds_with([](auto&) {}), read));
    EXPECT_FALSE(
        read_kind_cache(kinds_with([](auto& table) { table[first_coin_kind + 3].cost = 300000000; }), read));
    EXPECT_FALSE(read_kind_cache(kinds_with([](auto& table) { table[1].cost = -1; }), read));
    EXPECT_FALSE(read_kind_cache(kinds_with([](auto& table) { table[1].to_h = 32493; }), read));
    EXPECT_FALSE(read_kind_cache(kinds_with([](auto& table) { table[1].wgt = -1; }), read));
    const auto flask_of_less_than_nothing = [](auto& table) {
        // The type is set along with the pval because the range of a pval depends on it: -1 is
        // refused for a flask, though other types may go below 0.
        table[1].tval = object_type::flask;
        table[1].pval = -1;
    };
    EXPECT_FALSE(read_kind_cache(kinds_with(flask_of_less_than_nothing), read));

    artefact_records relics = artefact_table;
    relics[artefact_id{1}].tval = object_type::potion;
    EXPECT_FALSE(read_artefact_cache(cache_image(relics), relics));
    // A fresh copy undoes the previous change, so that the next refusal has one cause. The reader
    // was also given this table to fill.
    relics = artefact_table;
    relics[artefact_id{1}].wgt = -32768;
    EXPECT_FALSE(read_artefact_cache(cache_image(relics), relics));

    monster_race_records races = monster_race_table;
    races[1].sleep = -1;
    EXPECT_FALSE(read_race_cache(cache_image(races), races));
    races = monster_race_table;
    // Each 200 fits its byte, but 200 times 200 is 40000, more than a roll may reach.
    races[1].blows[0].damage_dice = races[1].blows[0].damage_sides = 200;
    EXPECT_FALSE(read_race_cache(cache_image(races), races));
}

// Plays with the numbers at their extremes.

/// The numbers of a line, and what follows the last.
struct read_numbers {
    std::vector<std::int64_t> numbers;
    std::string rest;
};

// Takes the text after the letter and its colon. "15:3:160:358 gold" gives the four numbers and
// the rest " gold". The line must hold all its numbers: value() throws if one is missing.
read_numbers numbers_of(const numbered_line& line, std::string_view text) {
    read_numbers read;
    for (std::size_t i = 0; i < line.ranges.size(); ++i) {
        // One character is skipped whatever it is, so a colon and the d between dice are treated
        // alike.
        if (i > 0) text.remove_prefix(1);
        read.numbers.push_back(take_number(text).value());
    }
    read.rest = text;
    return read;
}

// The highest total that a pair of dice may reach, taken as dice times sides.
constexpr int most_roll = short_field.most;

/// Sets some fields of a line to the most that they may hold, or the least, in every so many records.
struct extreme_lines {
    // This is a reference and is copied as one, so it must name an entry that lasts, such as those
    // line_of returns.
    const numbered_line& line;
    // Positions in the line's ranges, counted from 0.
    std::vector<std::size_t> fields;
    // Counts records in file order, not their numbers; 5 picks the first, the sixth, the eleventh
    // and so on.
    int stride = 1;
    bool least = false;
};

/// Changes a line that sets the fields, keeping what the rest of the record needs.
std::string at_extreme(const extreme_lines& change, std::string_view text, int index) {
    // The fields are set first and the limits that span several fields are applied afterwards,
    // because those depend on the changed values. Without them the reader would refuse the file
    // and no game could start.
    const numbered_line& line = change.line;
    read_numbers read = numbers_of(line, text.substr(2));
    for (const std::size_t field : change.fields)
        read.numbers[field] = change.least ? line.ranges[field].least : line.ranges[field].most;
    // The general cost range goes beyond what a coin may cost. Taking the smaller of the two
    // leaves cheaper coins as they are.
    if (line.file == 'k' && line.letter == 'W' && is_coin_kind(index))
        read.numbers[3] = std::min<std::int64_t>(read.numbers[3], coin_cost_field.most);
    if (line.file == 'k' && line.letter == 'I') {
        // The type may just have been changed, so the pval is fitted to the new type even when the
        // pval was not among the fields to set.
        const number_range pval = kind_pval_field(static_cast<object_type>(read.numbers[0]));
        read.numbers[2] = std::clamp<std::int64_t>(read.numbers[2], pval.least, pval.most);
    }
    // The other of a pair of dice gives way to the one at its most.
    if (const std::size_t at = line.separators.find('d'); at != std::string_view::npos) {
        // The d stands between numbers at and at + 1, the count and the sides. The side count is
        // held if it was among the fields to set, otherwise the number of dice is.
        const bool sides_at_most = std::ranges::count(change.fields, at + 1) > 0;
        const std::size_t held = sides_at_most ? at + 1 : at;
        const std::size_t other = sides_at_most ? at : at + 1;
        // With 255 held, 32767 / 255 allows the other 128. A pair that already fits is not
        // altered. The 1 keeps a held 0 from being a divisor.
        read.numbers[other] = std::min<std::int64_t>(
            read.numbers[other], most_roll / std::max<std::int64_t>(1, read.numbers[held]));
    }
    return joined(line, read.numbers) + read.rest;
}

/// A change to all the lines of one letter of one file.
struct line_change {
    char file;
    char letter;
    int stride = 1;
    // Gets the whole line with its letter but without its newline, and the number of its record;
    // returns the line to put in its place.
    std::function<std::string(std::string_view text, int index)> rewrite;
};

line_change extreme_of(const extreme_lines& change) {
    // The lambda keeps its own copy of the change, since it is called long after the argument is
    // gone.
    return {change.line.file, change.line.letter, change.stride,
            [change](std::string_view text, int index) { return at_extreme(change, text, index); }};
}
line_change most_of(const extreme_lines& change) { return extreme_of(change); }
// Taken by value, so that the flag is set on a copy and the caller's change stays as it was.
line_change least_of(extreme_lines change) {
    change.least = true;
    return extreme_of(change);
}

const numbered_line& line_of(char file, char letter) {
    // The file and letter must be in the table, because the search result is used at once.
    // Returning a reference is sound here as the table lasts for the whole program.
    return *std::ranges::find_if(numbered_lines, [&](const numbered_line& line) {
        return line.file == file && line.letter == letter;
    });
}

std::string file_name(char file) { return std::string("edit/") + file + "_info.txt"; }

/// Applies the changes of one file to every record that they pick.
std::string changed_file(std::string text, char file, std::span<const line_change> changes) {
    std::string result;
    // Two counts are kept because record numbers may have gaps. The ordinal drives the stride; the
    // index is the number on the N line, which tells a coin from another kind.
    int ordinal = -1;
    int index = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view line = take_field(rest, '\n');
        std::string changed(line);
        if (line.starts_with("N:")) {
            ++ordinal;
            index = leading_number(line.substr(2));
        }
        for (const line_change& change : changes) {
            if (change.file == file && line.size() > 1 && line[0] == change.letter && line[1] == ':' &&
                ordinal % change.stride == 0)
                changed = change.rewrite(line, index);
        }
        result += changed + "\n";
    }
    return result;
}

/// Changed definition files, and one game of a character through the town and a few levels.
class FieldsAtTheirExtremes : public Game {
protected:
    // The tables are globals and outlive the fixture, so the shipped data is put back for the
    // tests that follow.
    void TearDown() override { define_shipped_data(); }

    void start_with(std::span<const line_change> changes) {
        for (const char file : {'f', 'k', 'a', 'e', 'r', 'v'}) {
            const std::string shipped = lib.read(file_name(file));
            lib.write(file_name(file), changed_file(shipped, file, changes));
            // The cache made from the old text must go, so that startup has to parse the changed
            // file and build its tables from that.
            lib.remove(std::string("data/") + file + "_info.raw");
        }
        startup_initialise();
    }

    /// A character that dies is followed by another. Each level is saved and loaded, with some great
    /// finds beside the player.
    void play_a_few_levels() {
        start_as_warrior();
        for (const int depth : {1, 4, 15}) {
            // The character may have died on the previous level, and a dead one cannot be sent to
            // the next.
            if (!game.awaits_command()) start_as_warrior();
            current_depth = depth;
            arrival_mode = arrival::random_spot;
            // Depth and arrival are set before the flag is acted on: the key below lets the game
            // run, and it makes the new level from these values.
            leaving_level = true;
            game.press(" ");
            ASSERT_TRUE(game.awaits_command()) << "no level was made at depth " << depth;
            EXPECT_EQ(current_depth, depth);
            // Thirty keys let the monsters act with their extreme numbers. The character may die
            // meanwhile, so the save is tried only if a command is still awaited.
            game.press(std::string(30, ','));
            if (game.awaits_command()) expect_save_and_load_to_keep_the_level();
        }
    }

    /// Finds of every quality, so that some are cursed and some are of the finest egos.
    static void scatter_deep_finds() {
        // Raises the level that finds are made for, and puts the old one back when the function
        // ends.
        const scoped_value deep(object_level, 100);
        create_good_objects_near(player_position(), 30, object_quality::great);
        for (int count = 0; count < 60; ++count) {
            // Creation may yield nothing; such a try is skipped, so sixty is an upper limit.
            if (const std::optional<object> item = create_random_object(object_quality::any))
                settle_object_near(*item, never_breaks, player_position());
        }
    }

    void expect_save_and_load_to_keep_the_level() {
        scatter_deep_finds();
        // Lets the game run once with the new finds before their figures are noted, so that the
        // list and the savefile describe the same state.
        game.press(" ");
        const std::vector<std::string> saved = figures_on_the_level();
        game.press(std::string{key::control('S')});
        reopen_savefile();
        // Escape leaves any prompts shown after loading. The limit of five keeps a game that never
        // gets back to a command from hanging the test.
        for (int escapes = 0; escapes < 5 && !game.awaits_command(); ++escapes) game.press("\033");
        // A failed ASSERT returns from this function only; the loop over depths in the caller goes
        // on.
        ASSERT_TRUE(game.awaits_command());
        const std::vector<std::string> loaded = figures_on_the_level();
        std::vector<std::string> lost;
        std::vector<std::string> found;
        // Both lists must be sorted for this. Repeated lines are counted, so if two equal objects
        // were saved and one came back, one line is reported as lost.
        std::ranges::set_difference(saved, loaded, std::back_inserter(lost));
        std::ranges::set_difference(loaded, saved, std::back_inserter(found));
        EXPECT_TRUE(lost.empty() && found.empty())
            << "saved " << testing::PrintToString(lost) << "\nloaded " << testing::PrintToString(found);
    }

    /// The figures that a save must keep of every monster and object, in an order of their own.
    static std::vector<std::string> figures_on_the_level() {
        std::vector<std::string> lines;
        for (const monster& creature : live_monsters()) {
            lines.push_back(format_text("monster %d at %d,%d: sleep %d, hit points %d", creature.race,
                                        creature.y, creature.x, creature.sleep, creature.hp));
        }
        // Shared by objects on the floor and carried ones, so both are compared by the same
        // figures.
        const auto figures = [](const object& item) {
            return format_text("%d: %d %d %d, pval %d, timeout %d", item.kind, item.to_h, item.to_d,
                               item.to_a, item.pval, item.timeout);
        };
        for (const object& item : live_objects())
            lines.push_back(format_text("object at %d,%d ", item.at.y, item.at.x) + figures(item));
        for (const object& item : carried_items()) lines.push_back("carried " + figures(item));
        // Loading may put monsters and objects into other slots. The lines hold no slot number,
        // and sorting makes the order of the lists irrelevant.
        std::ranges::sort(lines);
        return lines;
    }
};

std::string casting_odds_at_most(std::string_view text, int) {
    // Added to the line instead of replacing it, so the race keeps its spells. The unnamed number
    // is there to fit the signature of rewrite.
    return std::string(text) + " | 1_IN_" + std::to_string(casting_odds_field.most);
}

std::string alloc_pairs_at_most(std::string_view, int) {
    // Gives "A:127/255:127/255". At rarity 255 the chance 100 / 255 rounds down to 0, so a kind
    // changed this way is listed but has no chance of its own.
    const std::string pair =
        std::to_string(alloc_level_field.most) + "/" + std::to_string(alloc_rarity_field.most);
    return "A:" + pair + ":" + pair;
}

std::string escort_at_most(std::string_view text, int) {
    // The most is 698, one below the slot kept for the ghost.
    return std::string(text) + " | ESCORT_" + std::to_string(escort_race_field.most);
}

// Replaces M lines that are there; a feature without one goes on showing as itself.
std::string mimic_at_most(std::string_view, int) { return "M:" + std::to_string(feature_number_field.most); }

/// Both dice of a blow, the count or the sides at its most.
auto blow_at_most(bool sides) {
    return [sides](std::string_view text, int) {
        // "B:HIT:HURT:2d6" has three colons. A line with fewer has no dice to replace and is
        // returned as it is.
        if (std::ranges::count(text, ':') < 3) return std::string(text);
        const std::string most = std::to_string(blow_dice_field.most);
        // 32767 / 255 is 128, so the result is 255d128 or 128d255, both with a top roll of 32640.
        const std::string other = std::to_string(most_roll / blow_dice_field.most);
        return std::string(text.substr(0, text.rfind(':') + 1)) +
               (sides ? other + "d" + most : most + "d" + other);
    };
}

TEST_F(FieldsAtTheirExtremes, CountsWorthAndDice) {
    // The sides of dice are left to a later test, since both dice cannot be at their most
    // together. Race levels keep their values so that the town still has monsters. Of a vault only
    // the rating changes, as its rows and columns must match the D lines.
    const line_change changes[] = {
        most_of({line_of('k', 'I'), {2}}),
        most_of({line_of('k', 'W'), {0, 1, 2, 3}}),
        most_of({line_of('k', 'P'), {0, 1, 3, 4, 5}}),
        most_of({line_of('a', 'I'), {2}}),
        most_of({line_of('a', 'W'), {0, 1, 2, 3}}),
        most_of({line_of('a', 'P'), {0, 1, 3, 4, 5}}),
        most_of({line_of('e', 'X'), {0, 1}}),
        most_of({line_of('e', 'W'), {0, 1, 2, 3}}),
        most_of({line_of('e', 'C'), {0, 1, 2, 3}}),
        most_of({line_of('r', 'I'), {0, 1, 2, 4, 5, 6}}),
        most_of({line_of('r', 'W'), {1, 2, 3}}),
        most_of({line_of('v', 'X'), {1}}),
        {'r', 'S', 1, casting_odds_at_most},
        {'r', 'B', 1, blow_at_most(false)},
    };
    start_with(changes);
    // These checks show that the changed text reached the tables, and that a coin stops at its own
    // lower limit while kind 1 takes the full cost.
    EXPECT_EQ(object_kind_table[first_coin_kind].cost, coin_cost_field.most);
    EXPECT_EQ(object_kind_table[1].cost, cost_field.most);
    EXPECT_EQ(monster_race_table[1].hit_dice, byte_field.most);
    play_a_few_levels();
}

TEST_F(FieldsAtTheirExtremes, BonusesArmourAndWeightAtTheirLeast) {
    const line_change changes[] = {
        least_of({line_of('k', 'I'), {2}}), least_of({line_of('k', 'P'), {0, 3, 4, 5}}),
        least_of({line_of('a', 'I'), {2}}), least_of({line_of('a', 'P'), {0, 3, 4, 5}}),
        least_of({line_of('r', 'I'), {5}}), least_of({line_of('k', 'W'), {2}}),
        least_of({line_of('a', 'W'), {2}}),
    };
    start_with(changes);
    // Kind 1 is of a type that may take the lowest general figure; types with a narrower range
    // were raised to their own least by at_extreme.
    EXPECT_EQ(object_kind_table[1].pval, item_figure_field.least);
    EXPECT_EQ(object_kind_table[1].wgt, 0);
    play_a_few_levels();
}

TEST_F(FieldsAtTheirExtremes, SidesOfDice) {
    // Here the sides are held at their most and the number of dice gives way, the reverse of the
    // first test.
    const line_change changes[] = {
        most_of({line_of('k', 'P'), {2}}),
        most_of({line_of('a', 'P'), {2}}),
        most_of({line_of('r', 'I'), {3}}),
        {'r', 'B', 1, blow_at_most(true)},
    };
    start_with(changes);
    EXPECT_EQ(monster_race_table[1].hit_sides, byte_field.most);
    play_a_few_levels();
}

// Kinds of other types and subtypes, deep kinds and races, escorts of an unused race, and features
// drawn as the last one: in some records only, so that the town keeps its people and its goods.
TEST_F(FieldsAtTheirExtremes, NamesLevelsAndLooks) {
    // The last number in a braced change is its stride. New types can bring a narrower pval range,
    // to which at_extreme fits the old pval.
    const line_change changes[] = {
        most_of({line_of('k', 'I'), {0, 1}, 5}),
        most_of({line_of('a', 'I'), {0, 1}, 5}),
        most_of({line_of('r', 'W'), {0}, 2}),
        most_of({line_of('v', 'X'), {0}, 2}),
        {'k', 'A', 2, alloc_pairs_at_most},
        {'r', 'F', 3, escort_at_most},
        {'f', 'M', 1, mimic_at_most},
    };
    start_with(changes);
    // A stride of 2 picks ordinals 0, 2, 4 and so on, and race 2 is among the records picked.
    EXPECT_EQ(monster_race_table[2].level, alloc_level_field.most);
    play_a_few_levels();
}

}  // namespace
}  // namespace duskmoor
