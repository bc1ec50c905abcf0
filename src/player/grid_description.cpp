/*
 * Words what is seen on one grid and shows it a line at a time, waiting for a key after each. A
 * pass goes from monster to objects to feature and stops as soon as a key says so. The pass object
 * carries the grammar along: the subject and preposition left by one line begin the next, and the
 * last key read decides whether there is a next. The outer function repeats the pass for as long
 * as it ends with Return.
 */
#include "player/grid_description.h"

#include <optional>
#include <string>
#include <utility>

#include "base/input/read_key.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "data/feature.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/recall.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

struct health_grade {
    // Rows must fall from 100 to 0, since the search takes the first row whose bound is met and
    // the 0 is what ends it.
    int least_percent;
    std::string_view living;
    std::string_view unliving;
};

constexpr health_grade health_grades[] = {
    {100, "unhurt", "undamaged"},
    {60, "somewhat wounded", "somewhat damaged"},
    {25, "wounded", "damaged"},
    {10, "badly wounded", "badly damaged"},
    {0, "almost dead", "almost destroyed"},
};

bool is_unliving(const monster_race& race) {
    using enum race_flag;
    return race.has_any({DEMON, UNDEAD, DEVIL, NONLIVING}) || is_one_of(race.default_char, 'E', 'g', 'v');
}

/// The feature as the map shows it, which gives away no hidden trap or secret door.
terrain apparent_feature(position at) {
    // A grid neither remembered nor in view is reported as unknown, so looking at it reveals
    // nothing new.
    const bool known = cell_at(at).has(grid_flag::remembered) || grid_in_view(at);
    return known ? feature_table[feature_at(at)].mimic : terrain::nothing;
}

std::string feature_phrase(terrain what) {
    const std::string name = what == terrain::nothing ? "unknown grid" : feature_table[what].name();
    return format_text("%s%s %s", is_shop_entrance(what) ? "the entrance to " : "",
                       is_vowel(name[0]) ? "an" : "a", name);
}

/// One pass over a grid from the top down. Each line takes its subject from the one before:
/// "You see an imp", "It is on 2 Arrows", "They are on a staircase".
class grid_description {
public:
    grid_description(position at, selection_mode mode, std::string_view key_help)
        : at_(at), mode_(mode), key_help_(key_help) {
        // This brings "on " with it, while the default "You see " starts without a preposition.
        if (at == player_position()) speak_of("You are ");
    }

    /// Returns the last key pressed.
    char tell() {
        if (player.is(timed::hallucinating)) {
            tell_of("something strange");
        } else if (tell_monster() && tell_objects()) {
            tell_feature();
        }
        // There is a key by now: the feature is passed over only if an earlier line was shown.
        return *key_;
    }

private:
    // Each of these that returns a truth value tells whether the player wants to hear more.

    bool tell_monster() {
        const monster* const creature = monster_at(at_);
        if (!creature || !creature->visible) return true;

        set_recall_race(creature->race);
        set_health_monster(index_of(*creature));
        run_pending_work();
        // The first round has no key yet and shows the plain line. Each r then switches between
        // that line and the recall, and another key leaves the loop.
        for (bool recalling = false; !key_ || key_ == 'r'; recalling = !recalling) {
            recalling ? show_recall(creature->race) : show(monster_line(*creature));
        }
        speak_of(format_text("%^s is ", pronouns_of(race_of(*creature)).subject));
        return goes_on() && tell_load(*creature);
    }

    std::string monster_line(const monster& creature) const {
        return format_text(
            "%s%s%s (%s)%s%s%s[r,%s]", subject_, preposition_,
            compose_monster_name(creature, name_mode::indefinite_article), monster_health_words(creature),
            creature.is_clone() ? " (clone)" : "", monster_sides_with_player(creature) ? " (allied) " : " ",
            creature.allegiance == monster_allegiance::neutral ? " (neutral) " : " ", key_help_);
    }

    void show_recall(race_index race) {
        const saved_screen covered;
        show_race_recall(race);
        term_write_text(colour::white, format_text("  [r,%s]", key_help_));
        key_ = read_key();
    }

    bool tell_load(const monster& carrier) {
        preposition_ = "carrying ";
        for (const object& item : objects_carried_by(index_of(carrier))) {
            if (!tell_of(build_object_name(item))) return false;
            preposition_ = "also carrying ";
        }
        // What follows is the grid beneath the monster, no longer its load.
        preposition_ = "on ";
        return true;
    }

    bool tell_objects() {
        for (const object& item : objects_at(at_)) {
            if (!item.seen) continue;
            if (!tell_of(build_object_name(item))) return false;
            speak_of(item.number == 1 ? "It is " : "They are ");
        }
        return true;
    }

    void tell_feature() {
        const terrain what = apparent_feature(at_);
        // Features up to this value get a line only when nothing else was told. The test relies on
        // the order of the terrain values, as does the next one.
        if (key_ && what <= terrain::hidden_trap) return;

        const bool underfoot =
            what < terrain::closed_door || what == terrain::explosive_rune || is_pattern(what);
        // The preposition is empty only while the subject is still "You see ", which needs none.
        if (!preposition_.empty() && !underfoot) preposition_ = "in ";
        tell_of(feature_phrase(what));
    }

    bool tell_of(std::string_view thing) {
        show(format_text("%s%s%s [%s]", subject_, preposition_, thing, key_help_));
        return goes_on();
    }

    void show(std::string_view line) {
        show_line(line, 0, 0);
        map_cursor_move(at_);
        key_ = read_key();
    }

    void speak_of(std::string subject) {
        subject_ = std::move(subject);
        preposition_ = "on ";
    }

    // Return leads on whatever the mode, space only when looking.
    bool goes_on() const { return key::is_enter(*key_) || (key_ == ' ' && mode_ == selection_mode::look); }

    position at_;
    selection_mode mode_;
    std::string_view key_help_;
    std::string subject_ = "You see ";
    std::string_view preposition_;
    std::optional<char> key_;  ///< None until the first line has been shown.
};

}  // namespace

std::string_view monster_health_words(const monster& subject) {
    // Integer division rounds down, so 299 of 300 points is 99 percent and no longer unhurt. A
    // maximum of 0 counts as unhurt and avoids a division by zero.
    const int percent = subject.max_hp > 0 ? 100 * subject.hp / subject.max_hp : 100;
    const health_grade* grade = health_grades;
    while (grade->least_percent > 0 && percent < grade->least_percent) ++grade;
    return is_unliving(race_of(subject)) ? grade->unliving : grade->living;
}

char describe_grid_for_look(position at, selection_mode mode, std::string_view key_help) {
    while (true) {
        const char pressed = grid_description(at, mode, key_help).tell();
        // Return is left over only when a pass ran to its end, since earlier it leads to the next
        // line. Each new pass looks at the grid afresh.
        if (!key::is_enter(pressed)) return pressed;
    }
}

}  // namespace duskmoor
