/*
 * Sums up an object's real state in one word, and records such a word on the object. The weak
 * judgement goes by curses, breakage and bonuses; the strong one adds artefacts, egos and value,
 * and falls back on the weak one for plain objects. Both read the true state whether or not the
 * player knows it, so callers must decide what may be shown.
 */
#include "objects/sensing.h"

#include "base/inscriptions.h"
#include "base/messages.h"
#include "objects/item_prompt.h"
#include "objects/naming.h"
#include "objects/value.h"
#include "player/pending_work.h"
#include "player/player.h"

namespace duskmoor {
namespace {

/// A plain object worth more than this feels great.
constexpr int great_value = 1000;

}  // namespace

bool has_heavy_sense() {
    return player.is(sign_id::plutus) ||
           is_one_of(player.player_class, class_id::warrior, class_id::rogue, class_id::ranger,
                     class_id::paladin, class_id::hell_knight);
}

std::string_view sense_word_light(const object& item) {
    if (item.is_cursed()) return "cursed";
    if (item.is_broken()) return "broken";
    // The bonuses to hit and to damage count together: +5 and -3 feel good, +3 and -5 do not.
    return item.is_artefact() || item.is_ego() || item.to_a > 0 || item.to_h + item.to_d > 0 ? "good" : "";
}

std::string_view sense_word_heavy(const object& item) {
    const bool is_bad = item.is_cursed() || item.is_broken();
    if (item.is_artefact()) return is_bad ? "terrible" : "special";
    if (item.is_ego()) return is_bad ? "worthless" : "excellent";
    // Artefacts and egos have been dealt with above. A plain object that gets no word here is
    // judged by its value, where 1000 is still average and 1001 is great.
    if (const std::string_view word = sense_word_light(item); !word.empty()) return word;

    const int value = object_true_value(item);
    if (value > great_value) return "great";
    return value > 0 ? "average" : "worthless";
}

void note_feeling(object& item, std::string_view word) {
    item.ident.set(ident_flag::sensed);
    if (item.inscription == 0) item.inscription = inscription_intern(word);
}

bool meditate_item() {
    const auto chosen =
        choose_item("Meditate on which item? ", "You have nothing appropriate.", any_item_source);
    if (!chosen) return false;

    object& item = **chosen;
    // Choosing an object already known or sensed still counts as a choice, so the result is true.
    if (item.is_known() || item.has(ident_flag::sensed)) {
        message_show("You cannot find out anything more about that.");
        return true;
    }
    const std::string_view word = sense_word_heavy(item);
    message_show_formatted("You feel that the %s %s %s...", short_object_name(item),
                           item.number == 1 ? "is" : "are", word);
    note_feeling(item, word);
    request(NOTICE_COMBINE, NOTICE_REORDER, WINDOW_PACK, WINDOW_GEAR, WINDOW_CHARACTER);
    return true;
}

}  // namespace duskmoor
