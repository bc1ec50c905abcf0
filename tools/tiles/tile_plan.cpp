#include "tile_plan.h"

#include "base/exits.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"

namespace duskmoor {
namespace {

constexpr int tile_bit = 0x80;

/// Row 127 is left out, since its attribute marks the second half of a wide tile.
constexpr int cell_limit = 127 * sheet_columns;

// The game looks for bolts and explosions in these three rows: four bolts for each of these
// effects, and after them one explosion for each.
constexpr int first_effect_cell = 15 * sheet_columns;
constexpr int effect_cells_end = 18 * sheet_columns;
constexpr std::string_view effects[] = {"fire",     "cold",     "lightning", "poison", "acid",   "mana",
                                        "light",    "darkness", "mind",      "time",   "sound",  "plasma",
                                        "hellfire", "chaos",    "force",     "other",  "shards", "gravity"};

/// A condition cannot hold a blank, so "Hell_Knight" is found as the name between "Hell" and "Hell!".
std::string class_condition(std::string_view name) {
    const std::string_view first_word = name.substr(0, name.find('_'));
    if (first_word == name) return format_text("[EQU $CLASS %s]", name);
    return format_text("[LEQ %s $CLASS %s!]", first_word, first_word);
}

class planner {
public:
    explicit planner(const art_collection& art) : art_(art) {}

    tile_plan plan() {
        plan_.preferences = "# Where the tiles are. This file is built from the art, and replaced with it.\n";
        // The unknown grid comes first: the first cell is also the ground of tiles that are given none.
        place_features();
        place_effects();
        place_player();
        place_kinds();
        place_races();
        return plan_;
    }

private:
    std::string look_for(std::string_view subject, std::string_view key, std::string_view name = "") const {
        const auto look = art_.look_for(subject, key, name);
        if (!look) quit_formatted("There is no look for %s %s %s", subject, key, name);
        return *look;
    }

    /// The first of `count` free cells that lie side by side.
    int take_cells(int count) {
        const int left_in_row = sheet_columns - next_cell_ % sheet_columns;
        if (left_in_row < count) next_cell_ += left_in_row;
        if (next_cell_ == first_effect_cell) next_cell_ = effect_cells_end;
        if (next_cell_ >= cell_limit) quit_program("The sheets are full");
        return std::exchange(next_cell_, next_cell_ + count);
    }

    /// The cell of a design, which is followed by its other lights. Like designs share their cells.
    int place(tile_design design, std::initializer_list<tile_light> lights = {tile_light::plain}) {
        const auto [entry, is_new] = placed_.try_emplace({design, lights.size()});
        if (!is_new) return entry->second;

        entry->second = take_cells(static_cast<int>(lights.size()));
        for (int cell = entry->second; const tile_light light : lights) {
            design.light = light;
            plan_.cells[cell++] = design;
        }
        return entry->second;
    }

    void assign(char directive, int number, int cell) {
        plan_.preferences += format_text("%c:%d:0x%02X/0x%02X\n", directive, number,
                                         tile_bit + cell / sheet_columns, tile_bit + cell % sheet_columns);
    }

    /// A feature that passes for another gets the very same tile, or the reduced map would betray it.
    void place_features() {
        for (const terrain what : enum_values<terrain, feature_count>()) {
            const bool is_defined = feature_table[what].is_defined();
            const terrain shown = is_defined ? feature_table[what].mimic : what;
            const std::string key = std::to_string(to_int(shown));
            if (!is_defined && !art_.look_for("feature", key)) continue;

            const tile_design design{look_for("feature", key), feature_table[shown].default_attr};
            assign('F', to_int(what),
                   place(design, {tile_light::plain, tile_light::dark, tile_light::torch}));
        }
    }

    void place_effects() {
        int cell = first_effect_cell;
        for (const std::string_view effect : effects) {
            const std::string upright = look_for("bolt", effect);
            std::string rising = upright;
            rising.insert(std::min(rising.find('/'), rising.size()), "_slant");

            plan_.cells[cell++] = {.look = upright};
            plan_.cells[cell++] = {.look = upright, .transposed = true};
            plan_.cells[cell++] = {.look = rising};
            plan_.cells[cell++] = {.look = '-' + rising};
        }
        for (const std::string_view effect : effects) plan_.cells[cell++] = {look_for("explosion", effect)};
    }

    void place_kinds() {
        for (kind_index index = 1; index < object_kind_count; ++index) {
            const object_kind& kind = object_kind_table[index];
            if (!kind.is_defined()) continue;
            const std::string look = look_for("kind", std::to_string(to_int(kind.tval)), kind.name());
            assign('K', index, place({look, kind.default_attr}));
        }
        for (int type = 0; type < object_type_count; ++type) {
            if (const auto look = art_.look_for("unknown", std::to_string(type)))
                assign('U', type, place({*look}));
        }
    }

    void place_races() {
        for (race_index index = 1; index < ghost_race_slot; ++index) {
            const monster_race& race = monster_race_table[index];
            if (!race.is_defined()) continue;
            const std::string look = look_for("race", {&race.default_char, 1}, race.name());
            assign('R', index, place({look, race.default_attr}));
        }
        // A shapechanger takes its row from one race and its column from another: a gap would hide it.
        for (; next_cell_ % sheet_columns != 0; ++next_cell_)
            plan_.cells[next_cell_] = plan_.cells[next_cell_ - sheet_columns];
    }

    /// Race 0 is the look of the player.
    void place_player() {
        assign('R', 0, place({look_for("race", "@")}));
        for (const look_rule& rule : art_.rules) {
            if (rule.subject != "class") continue;
            plan_.preferences += format_text("?:%s\n", class_condition(rule.key));
            assign('R', 0, place({rule.look}));
        }
        plan_.preferences += "?:1\n";
    }

    const art_collection& art_;
    tile_plan plan_;
    std::map<std::pair<tile_design, std::size_t>, int> placed_;
    int next_cell_ = 0;
};

}  // namespace

tile_plan plan_tiles(const art_collection& art) { return planner(art).plan(); }

}  // namespace duskmoor
