/*
 * Draws an object's figures and flag bits beside the sidebar, and measures how often random
 * creation yields something like it. The comparison loop redraws the sheet, asks for a quality and
 * runs a long series of rolls, each of which makes one object, hands it back and sorts it into a
 * tally. Scoped values guard the level and artefact state that rolling could disturb, so they must
 * stay alive until the last roll is done.
 */
#include "debug/object_statistics.h"

#include <algorithm>

#include "base/input/read_key.h"
#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/scoped_value.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "data/artefact.h"
#include "objects/creation.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/value.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr int sheet_column = 13;

// Each column of a ruler spells the name of one bit downward.
// clang-format off
constexpr std::string_view first_word_ruler[] = {
    "+------------FLAGS1------------+",
    "AFFECT........SLAY........BRAND.",
    "              cvae      xsqpaefc",
    "siwdcc  ssidsahanvudotgddhuoclio",
    "tnieoh  trnipttmiinmrrnrrraiierl",
    "rtsxna..lcfgdkcpmldncltggpksdced",
};
constexpr std::string_view second_word_ruler[] = {
    "+------------FLAGS2------------+",
    "SUST....IMMUN.RESIST............",
    "        aefcprpsaefcpfldbc sn   ",
    "siwdcc  cliooeatcliooeialoshtncd",
    "tnieoh  ierlifraierliatrnnnrhehi",
    "rtsxna..dcedslatdcedsrekdfddrxss",
};
constexpr std::string_view third_word_ruler[] = {
    "+------------FLAGS3------------+",
    "fe      ehsi  st    iiiiadta  hp",
    "il   n taihnf ee    ggggcregb vr",
    "re  nowysdose eld   nnnntalrl ym",
    "ec  omrcyewta ieirmsrrrriieaeccc",
    "aa  taauktmatlnpgeihaefcvnpvsuuu",
    "uu  egirnyoahivaeggoclioaeoasrrr",
    "rr  litsopdretitsehtierltxrtesss",
    "aa  echewestreshtntsdcedeptedeee",
};
// clang-format on

void draw_flag_bits(std::uint32_t word, int row, int column) {
    // Bit 0 is drawn leftmost, so each cell stands under the ruler character of the same number.
    // In the first ruler the leftmost column reads s, t, r downward, and a blue star below it
    // means that bit 0 is set.
    for (int bit = 0; bit < object_flags::word_bits; ++bit) {
        const bool is_set = (word >> bit & 1) != 0;
        term_set_cell(column + bit, row, is_set ? colour::blue : colour::white, is_set ? '*' : '-');
    }
}

// The row counter moves past the ruler as it is drawn, which leaves it on the line for the bits. A
// ruler of six lines that starts at row 10 has its bits at row 16.
void draw_flag_word(std::span<const std::string_view> ruler, std::uint32_t word, int row, int column) {
    for (const std::string_view line : ruler) put_text_at(line, row++, column);
    draw_flag_bits(word, row, column);
}

// The counts of one series. An object of another kind raises only `rolls`, so the other four need
// not add up to it.
struct roll_tally {
    int rolls = 0;
    int matches = 0;
    int better = 0;
    int worse = 0;
    int other = 0;

    void compare(const object& rolled, const object& model) {
        if (!rolled.is(kind_key{model.tval, model.sval})) return;
        // The extremes of the four differences are enough to sort the roll. If it has 2 more to
        // hit and 2 less to damage than the model and is otherwise equal, least is -2 and most is
        // 2, which counts as other. With 2 more to hit and no other difference, least is 0 and
        // most is 2, which counts as better.
        const auto [least, most] = std::minmax({rolled.pval - model.pval, rolled.to_a - model.to_a,
                                                rolled.to_h - model.to_h, rolled.to_d - model.to_d});
        if (least >= 0) {
            ++(most == 0 ? matches : better);
        } else {
            ++(most <= 0 ? worse : other);
        }
    }

    std::string text() const {
        return format_text("Rolls: %ld, Matches: %ld, Better: %ld, Worse: %ld, Other: %ld", rolls, matches,
                           better, worse, other);
    }
};

void roll_once(roll_tally& tally, const object& model, object_quality quality) {
    const temporary_inscriptions random_names;
    if (const std::optional<object> rolled = create_random_object(quality)) {
        // The rolled object is discarded, never placed, so an artefact is handed back at once and
        // does not stay taken for the rolls that follow.
        return_unplaced_artefact(*rolled);
        tally.compare(*rolled, model);
    }
}

void roll_many(const object& model, object_quality quality, std::string_view adjective) {
    constexpr int last_roll = 100'000;
    constexpr int rolls_between_reports = 100;

    // With its created mark cleared for the series, the model's own artefact can turn up again
    // among the rolls.
    const scoped_value may_be_rolled(artefact_table[model.name1].created, 0);
    // Giving these two their present values changes nothing now. The guards matter at the end of
    // the function, when they undo what creation did to the rating and feeling of the level.
    const scoped_value same_rating(level_rating, level_rating);
    const scoped_value same_feeling(level_is_special, level_is_special);
    const scoped_value unannounced(options.debug_peek, false);

    message_show_flush(format_text("Creating a lot of %s items. Base level = %d.", adjective, current_depth));
    roll_tally tally;
    for (; tally.rolls <= last_roll; ++tally.rolls) {
        // The first hundred rolls are each shown, later ones only at multiples of 100. The
        // keyboard is polled at the same moments, so a key press may take up to 100 rolls to stop
        // the series.
        if (tally.rolls < rolls_between_reports || tally.rolls % rolls_between_reports == 0) {
            if (poll_key()) break;
            show_line(tally.text(), 0, 0);
            term_refresh();
        }
        roll_once(tally, model, quality);
    }
    clear_top_line();
    message_show(tally.text());
}

}  // namespace

void show_object_statistics(const object& item) {
    // Clearing starts at row 1, since row 0 carries the running tally, and two columns to the left
    // of the sheet, which leaves a margin.
    for (int row = 1; row < screen_rows; ++row) show_line("", row, sheet_column - 2);
    put_text_at(build_object_name_as_known(item), 2, sheet_column);

    const std::string figures[] = {
        format_text("kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", item.kind,
                    item.kind_record().level, to_int(item.tval), item.sval),
        format_text("number = %-3d  wgt = %-6d  ac = %-5d    damage = %dd%d", item.number, item.wgt, item.ac,
                    item.damage_dice, item.damage_sides),
        format_text("pval = %-5d  toac = %-5d  tohit = %-4d  todam = %-4d", item.pval, item.to_a, item.to_h,
                    item.to_d),
        format_text("name1 = %-4d  name2 = %-4d  cost = %ld", to_int(item.name1), to_int(item.name2),
                    object_apparent_value(item)),
        format_text("ident = %04x  timeout = %-d", item.ident.word(), item.timeout),
    };
    for (int row = 4; const std::string& line : figures) put_text_at(line, row++, sheet_column);

    // The first two words are stacked on the left: rows 10 to 16, then 17 to 23. The third stands
    // to their right by the width of one word, and its nine ruler lines put its bits at row 19. A
    // ruler that gains a line would run into what lies below it.
    const object_flags flags = object_flag_words(item);
    draw_flag_word(first_word_ruler, flags.word(0), 10, sheet_column);
    draw_flag_word(second_word_ruler, flags.word(1), 17, sheet_column);
    draw_flag_word(third_word_ruler, flags.word(2), 10, sheet_column + object_flags::word_bits);
}

void compare_with_rolled_objects(const object& model) {
    while (true) {
        show_object_statistics(model);
        // A cancelled prompt becomes a blank, which falls to the default case and ends the loop
        // like any other unlisted key.
        switch (to_lower(prompt_key("Roll for [n]ormal, [g]ood, or [e]xcellent treasure? ").value_or(' '))) {
            case 'n': roll_many(model, object_quality::any, "normal"); break;
            case 'g': roll_many(model, object_quality::good, "good"); break;
            case 'e': roll_many(model, object_quality::great, "excellent"); break;
            default: return;
        }
    }
}

}  // namespace duskmoor
