/*
 * Shows the score list as pages of a hall of fame or as short lists by race or class, and enters a
 * dead character's record in it. For a death, enter_dead_score runs first and gathers the outcome
 * in an entered_score, from which show_entered_score picks a message and the part of the list to
 * show. The paged views end in show_hall_of_fame, which turns records into coloured lines and
 * shows them five at a time. Places count from 0 throughout, and become positions from 1 only on
 * the screen.
 */
#include "files/scores/score_lists.h"

#include <algorithm>
#include <span>

#include "base/exits.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/savefile_path.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "files/scores/kept_records.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "world/cheat_marks.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

// The messages ending in "_and_kept" are for a record that waits beside the savefile, the others
// for one that does not.
constexpr std::string_view no_score_file = "Score file unavailable.";
constexpr std::string_view score_not_written = "Score not registered: the score file could not be written.";
constexpr std::string_view score_held = "Score not registered: another program holds the score file.";
constexpr std::string_view score_held_and_kept =
    "Score not registered yet: another program holds the score file. It is kept for the next start.";
constexpr std::string_view no_score_file_and_kept =
    "Score file unavailable. The score is kept for the next start.";
constexpr std::string_view score_not_written_and_kept =
    "Score not registered yet: the score file could not be written. It is kept for the next start.";

// Five entries of four rows, the last of them blank, start at row 2, so the text of a full page
// ends at row 20.
constexpr int entries_per_page = 5;
constexpr int rows_per_entry = 4;
constexpr int top_ten = 10;

/// The marks of the debug options; a cheated death alone does not count.
constexpr std::uint16_t marks_barring_score = 0xFF00 | debug_mode_mark;

// The numbers come from a file that others may have written, so they are checked before they pick
// a row of the table.
std::string_view race_name_of(const score_entry& entry) {
    const int race = entry.number(score_entry::race);
    return race >= 0 && race < race_count ? race_table(static_cast<race_id>(race)).name : "?";
}

// A stored 203 is class 3 with realm 2. The realm may equal realm_count, while the class must stay
// below class_count.
std::string_view class_name_of(const score_entry& entry) {
    const int both = entry.number(score_entry::class_and_realm);
    const int calling = both % score_entry::realm_factor;
    const int realm = both / score_entry::realm_factor;
    if (both < 0 || calling >= class_count || realm > realm_count) return "?";
    return class_realm_title(static_cast<class_id>(calling), static_cast<realm_id>(realm));
}

// A text of spaces alone becomes empty, since the search then finds nothing and the whole text is
// erased.
std::string trimmed(const score_entry& entry, score_field field) {
    std::string text = entry.text(field);
    return text.erase(0, text.find_first_not_of(' '));
}

/// " (Max 12)" when a figure has been higher than it is.
std::string maximum_note(const score_entry& entry, score_field now, score_field highest) {
    const int maximum = entry.number(highest);
    return entry.number(now) < maximum ? format_text(" (Max %d)", maximum) : "";
}

std::string who_line(const score_entry& entry, int position) {
    // The points keep their leading spaces here, so that they line up from entry to entry;
    // details_line trims its figures instead, as they stand within a sentence.
    const std::string line =
        format_text("%3d.%9s  %s the %s %s, Level %d", position, entry.text(score_entry::points),
                    entry.text(score_entry::name), race_name_of(entry), class_name_of(entry),
                    entry.number(score_entry::level));
    return line + maximum_note(entry, score_entry::level, score_entry::max_level);
}

std::string death_line(const score_entry& entry) {
    const int depth = entry.number(score_entry::depth);
    const std::string cause = entry.text(score_entry::cause);
    const std::string line =
        depth == 0 ? format_text("               Killed by %s on the surface", cause)
                   : format_text("               Killed by %s on %s %d", cause, "Dungeon Level", depth);
    return line + maximum_note(entry, score_entry::depth, score_entry::max_depth);
}

std::string details_line(const score_entry& entry) {
    return format_text("               (User %s, Date %s, Gold %s, Turn %s).",
                       trimmed(entry, score_entry::user), trimmed(entry, score_entry::date),
                       trimmed(entry, score_entry::gold), trimmed(entry, score_entry::turns));
}

// A line of the hall of fame, which need not come from the file: a living character's entry exists
// only here.
struct listed_score {
    score_entry entry;
    colour attr;
};

// Collects the places from `from` up to but not including `to`. A dead character's record is
// already in the list and is only coloured yellow, while a living one's entry is put in as an
// extra line, which makes the result one longer than the records it covers.
std::vector<listed_score> scores_to_list(const std::vector<score_entry>& records, int from, int to,
                                         const std::optional<score_highlight>& highlight) {
    std::vector<listed_score> list;
    for (int place = from; place < to; ++place) {
        const bool stands_out = highlight && highlight->place == place;
        // This comes before the check for the end of the records, so that a living character who
        // ranks below them all is still listed. With 3 records and place 3, the entry is added as
        // the fourth line and the loop then ends.
        if (stands_out && highlight->living) list.push_back({*highlight->living, colour::light_green});
        if (place >= std::ssize(records)) break;
        list.push_back({records[place], stands_out && !highlight->living ? colour::yellow : colour::white});
    }
    return list;
}

/// Shows one page; false when the player has seen enough.
bool show_score_page(std::span<const listed_score> page, int position) {
    constexpr int prompt_row = screen_rows - 1;
    term_blank_screen();
    put_text_at("                Duskmoor Hall of Fame", 0, 0);
    if (position != 1) put_text_at(format_text("(from position %d)", position), 0, 40);

    int row = 2;
    for (const auto& [entry, attr] : page) {
        // The position goes up once per entry, here alone; the heading above has already used the
        // first one.
        put_text_colored_at(attr, who_line(entry, position++), row, 0);
        put_text_colored_at(attr, death_line(entry), row + 1, 0);
        put_text_colored_at(attr, details_line(entry), row + 2, 0);
        row += rows_per_entry;
    }

    show_line("[Press ESC to quit, any other key to continue.]", prompt_row, 17);
    // The page stays up until a key is read, and only the prompt is wiped afterwards; the next
    // page blanks the screen itself.
    const char typed = read_key();
    show_line("", prompt_row, 0);
    return typed != key::escape;
}

/// The top of the list, and for a place further down its neighbourhood as well.
void show_scores_around(const std::vector<score_entry>& records, const std::optional<score_highlight>& own) {
    if (!own || own->place < top_ten) return show_hall_of_fame(records, 0, 15, own);
    show_hall_of_fame(records, 0, entries_per_page);
    // Two places above the character's own and six below it: place 40 shows places 38 to 46, under
    // the positions from 39 on. Near the end of the list show_hall_of_fame cuts the range off at
    // max_score_entries.
    show_hall_of_fame(records, own->place - 2, own->place + 7, own);
}

/// Opens the score file, or says that it cannot.
file_handle open_score_file(file_access access) {
    file_handle file = handle_open(score_file_path(), access);
    // The caller still has to test the handle, since after the message an empty one is returned.
    if (!file) message_show_flush(no_score_file);
    return file;
}

/// One of the short lists of the hall of records.
struct records_list {
    // One field chooses the records and calling_of names the other trait: the race list prints
    // each class, and the class list each race.
    score_field field;  ///< The list takes the records that have `wanted` here.
    int wanted;
    std::string_view after_name;
    std::string_view (*calling_of)(const score_entry&);

    bool takes(const score_entry& entry) const { return entry.number(field) == wanted; }

    std::string line_for(const score_entry& entry) const {
        return format_text("%s%s the level %d %s (Score %d)", entry.text(score_entry::name), after_name,
                           entry.number(score_entry::level), calling_of(entry),
                           entry.number(score_entry::points));
    }
};

constexpr int records_title_row = 5;
constexpr int last_records_row = 17;

void show_records_list(const records_list& list) {
    const file_handle file = open_score_file(file_access::read);
    if (!file) return;

    int shown = 0;
    for (const score_entry& entry : read_score_records(file)) {
        // The file is best first, so the first ten that match are the best ten of their kind.
        if (!list.takes(entry) || shown == top_ten) continue;
        ++shown;
        show_line(format_text("%3d) %s", shown, list.line_for(entry)), records_title_row + 1 + shown, 0);
    }
    // The character's own line is built as for a death even though he may be alive, because
    // living_score_entry leaves out the realm, and a class list compares class and realm as one
    // number.
    if (const score_entry own = dead_score_entry(); list.takes(own)) {
        show_line("You) " + list.line_for(own), records_title_row + 3 + shown, 0);
    }

    message_show_flush("Hit any key to continue");
    for (int row = records_title_row; row <= last_records_row; ++row) show_line("", row, 0);
}

}  // namespace

void show_hall_of_fame(const std::vector<score_entry>& records, int from, int to,
                       const std::optional<score_highlight>& highlight) {
    // A negative start means the top of the list and a negative end means the top ten, while an
    // end beyond the list's limit is cut back to it.
    from = std::max(from, 0);
    to = to < 0 ? top_ten : std::min(to, max_score_entries);
    const std::vector<listed_score> list = scores_to_list(records, from, to, highlight);

    // Twelve lines make pages of 5, 5 and 2, and an empty list shows no page at all. A page's
    // first position is from + first + 1, so the second page of a list from place 38 starts at
    // position 44.
    for (int first = 0; first < std::ssize(list); first += entries_per_page) {
        const auto on_page = std::min<std::size_t>(entries_per_page, list.size() - first);
        if (!show_score_page(std::span(list).subspan(first, on_page), from + first + 1)) return;
    }
}

entered_score enter_dead_score() {
    entered_score entered;
    // Opened for writing though nothing is written through it: it shows whether the list can be
    // written, which later decides between the messages, and gives a barred character the list to
    // look at.
    const file_handle file = handle_open(score_file_path(), file_access::read_write);
    entered.file_opened = static_cast<bool>(file);
    // Barred characters leave before death_is_recorded is set and before anything is kept beside
    // the savefile.
    entered.barred = (cheat_marks & marks_barring_score) != 0;
    if (entered.barred) {
        entered.records = read_score_records(file);
        return entered;
    }

    // Whatever keeps the list from taking the record now, it is kept for a later game that may write the
    // list. A game that ends while it waits for the list has kept it already.
    death_is_recorded = true;
    // The record is first written beside the savefile and then entered in the list, along with any
    // kept there before. While the flag above is set, emergency_save ends the program without
    // saving, so a character whose record is on its way is not written back as living.
    const recorded_death death = record_death(savefile_path, dead_score_entry());
    // A record that is neither kept nor listed is lost, and the character may be saved alive again.
    death_is_recorded = death.kept || death.insertion.place;
    // This says that the record was written beside the savefile, and stays true when the list has
    // taken it since; the place has to be looked at first to know which holds.
    entered.kept = death.kept;
    entered.held_elsewhere = death.insertion.held_elsewhere;
    entered.place = death.insertion.place;
    // The list now lies in another file of the same name.
    entered.records = read_score_records(handle_open(score_file_path()));
    return entered;
}

void show_entered_score(const entered_score& entered) {
    // A barred character whose score file did not open falls through to the message for a missing
    // file below.
    if (entered.barred && entered.file_opened) {
        message_show_flush("Score not registered for debug characters.");
        return show_hall_of_fame(entered.records, 0, top_ten);
    }

    std::optional<score_highlight> own;
    // The order matters: a place means that the list holds the record, whatever else is set. After
    // that a file that did not open ends the matter, as there is no list to show, while the other
    // two failures still go on to the list.
    if (entered.place) {
        own = {.place = *entered.place};
    } else if (!entered.file_opened) {
        return message_show_flush(entered.kept ? no_score_file_and_kept : no_score_file);
    } else if (entered.held_elsewhere) {
        message_show_flush(entered.kept ? score_held_and_kept : score_held);
    } else {
        message_show_flush(entered.kept ? score_not_written_and_kept : score_not_written);
    }
    // Without a place `own` is empty, and the top of the list is shown with nothing marked.
    show_scores_around(entered.records, own);
}

void show_living_score() {
    const file_handle file = open_score_file(file_access::read);
    if (!file) return;

    const std::vector<score_entry> records = read_score_records(file);
    const score_entry entry = living_score_entry();
    // Nothing is written: the entry is only shown at the place it would take, below those with
    // equal points. Against 500, 300, 300 and 200 points, a character with 300 stands at place 3,
    // before the 200.
    show_scores_around(records, score_highlight{find_score_slot(records, entry), entry});
}

void show_scores_and_quit(int from, int to) {
    const file_handle file = handle_open(score_file_path());
    // Without a list the program ends here, with the message as its last word. The bounds need no
    // check, as show_hall_of_fame puts them in range.
    if (!file) quit_program(no_score_file);

    term_blank_screen();
    show_hall_of_fame(read_score_records(file), from, to);
    quit_program();
}

void show_race_top_scores(race_id race) {
    show_line(format_text("The %s Heroes of Note", race_table(race).name), records_title_row, 15);
    // The comma follows the name in each line, since a class title comes after the level; the
    // class list below passes none.
    show_records_list({score_entry::race, to_int(race), ",", class_name_of});
}

void show_class_top_scores(class_id player_class, realm_id realm) {
    // Built as character_entry builds the stored number, so one comparison covers both: class 3
    // with realm 2 looks for 203, and the same class with another realm is not listed.
    const int wanted = to_int(player_class) + score_entry::realm_factor * to_int(realm);
    show_line(format_text("The Masters of the %s Profession", class_realm_title(player_class, realm)),
              records_title_row, 0);
    show_records_list({score_entry::class_and_realm, wanted, "", race_name_of});
}

}  // namespace duskmoor
