/*
 * Chooses keys for the question on the screen, mostly by looking for known words in its top row.
 * `answer_prompt` bundles the screen, the intention and the source of chance into a `situation`,
 * and tries in turn character creation, a store's command prompt, the table of known prompts, a
 * range of letters, and at last a guess. An intention is used up by the answer that fulfils it, so
 * later questions of the same command fall to chance. Sensible answers are mixed with escapes and
 * odd keys, which exercises refusals as well.
 */
#include "soak/prompt_answers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/program_state.h"
#include "base/text/strings.h"
#include "headless/memory_terminal.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using namespace std::string_literals;

constexpr std::string_view direction_keys = "12346789";

/// A question, and what there is to answer it with.
struct situation {
    // The members refer to what the caller of `answer_prompt` owns, except `top_row`, which is a
    // copy taken once for each answer.
    const memory_terminal& screen;
    std::string top_row;
    intention& intent;
    whim& mood;
};

/// One of the letters that the top row offers as in "a-f".
std::optional<char> letter_from_range(situation& now) {
    const std::string_view row = now.top_row;
    // Starting at 2 and stopping two short of the end keeps all four neighbours of the dash within
    // the row. In " a-f," the dash has 'a' before it and 'f' after it, and a letter from that
    // range is drawn. A hyphenated word such as "x-ray" is passed over, because another letter
    // follows its 'r'.
    for (std::size_t dash = row.find('-', 2); dash != row.npos && dash + 2 < row.size();
         dash = row.find('-', dash + 1)) {
        const char first = row[dash - 1];
        const char last = row[dash + 1];
        if (row[dash - 2] == ' ' && is_letter(first) && first <= last && !is_letter(row[dash + 2]))
            return static_cast<char>(now.mood.between(first, last));
    }
    return std::nullopt;
}

// Needs `intent.item` to be set. If the prompt shows another list, the answer is a key that
// switches lists and the intention is usually kept, so that the next call can name the item.
std::string choose_intended_item(situation& now) {
    // A copy is taken because the intention is reset before the slot letter is read from it.
    const item_ref item = *now.intent.item;
    const std::string_view list = item.is_on_floor() ? "(Floor" : item.is_in_pack() ? "(Inven" : "(Equip";
    if (!now.top_row.starts_with(list)) {
        // The prompt may not reach that far.
        if (now.mood.one_in(3) || !str_contains(now.top_row, " for ")) now.intent.item.reset();
        return item.is_on_floor() ? "-" : "/";
    }
    now.intent.item.reset();
    return {item.is_on_floor() ? 'a' : slot_letter(item.place())};
}

std::string choose_any_item(situation& now) {
    if (now.intent.item) return choose_intended_item(now);
    const std::optional<char> letter = letter_from_range(now);
    if (letter && !now.mood.one_in(6)) return {*letter};
    // Without a letter to choose there is no point in naming an item, so the keys are mostly those
    // that `choose_intended_item` uses to change lists.
    return {now.mood.key_of(letter ? "/-*\r1A\033" : "///--\033")};
}

/// For the menus whose entries read "[a] Sword".
std::string choose_menu_entry(situation& now) {
    const std::string text = now.screen.text();
    const std::size_t wanted = text.find("] " + now.intent.menu_entry);
    // The entry is struck off whether or not it was found, so a missing one is not sought for
    // ever. An empty entry would match the first "] " on the screen, hence the test of the old
    // value. For "[a] Sword" the match begins at the bracket, and the character before it is the
    // label 'a'.
    if (!std::exchange(now.intent.menu_entry, "").empty() && wanted != text.npos) return {text[wanted - 1]};

    std::string labels;
    // The search starts at 1 so that there is a character before the bracket to collect.
    for (std::size_t end = text.find("] ", 1); end != text.npos; end = text.find("] ", end + 1))
        labels += text[end - 1];
    return {labels.empty() ? key::escape : now.mood.pick(labels)};
}

std::string choose_direction(situation& now) {
    if (str_contains(now.top_row, "'5' for target") && !now.mood.one_in(4)) return "5";
    if (str_contains(now.top_row, "'*'") && now.mood.one_in(2)) return "*t";
    return {now.mood.key_of(direction_keys)};
}

std::string type_number(situation& now) {
    // The bound is drawn first so that small numbers stay common: a bound of 3 gives 0 to 2 and is
    // as likely as one of 100000.
    const int bound = now.mood.pick(std::array{3, 10, 100, 1000, 100000});
    return now.mood.one_in(4) ? "\r" : std::to_string(now.mood.below(bound)) + key::enter;
}

std::string type_line(situation& now) {
    constexpr std::string_view lines[] = {"",   "!*", "^*",   "@1", "@q1",      "!k!d",  "=g",  "%s%n",
                                          "#x", "a",  "../a", "/a", "dump.txt", "2d6+1", "1/0", "quorly"};
    return std::string(now.mood.pick(lines)) + key::enter;
}

std::string type_preference(situation& now) {
    constexpr std::string_view lines[] = {
        "R:1:0x83/0x85", "K:4:1/33",    "F:1:2/46",   "U:75:3/33",
        "E:75:4",        "V:1:0:9:9:9", "%:pref.prf", "?:[IOR [EQU $CLASS Mage] 1]",
        "A:;6",          "P:~",         "C:0:~",      ""};
    return std::string(now.mood.pick(lines)) + key::enter;
}

std::string haggle(situation& now) {
    if (now.mood.one_in(4)) return {key::escape};
    // After the escapes, half of the offers carry a sign. `type_number` may add just Enter to it,
    // so a lone sign is possible too.
    return now.mood.one_in(2) ? now.mood.key_of("+-") + type_number(now) : type_number(now);
}

struct known_prompt {
    std::string_view words;
    // A plain function pointer keeps the table `constexpr`, so the lambdas in it cannot capture
    // anything and must take all they need from the situation.
    std::string (*answer)(situation&);
};

/// The first row whose words stand in the top row of the screen gives the answer.
constexpr known_prompt known_prompts[] = {
    {"Die? ", [](situation& now) { return now.mood.one_in(20) ? "y"s : "n"s; }},
    {"[y/n]", [](situation& now) { return now.mood.one_in(5) ? "n"s : "y"s; }},
    {"Map sector", [](situation& now) { return std::string{now.mood.key_of("12346789\033\033")}; }},
    {"Direction", choose_direction},
    {"(Inven", choose_any_item},
    {"(Equip", choose_any_item},
    {"(Floor", choose_any_item},
    {"Get what type", choose_menu_entry},
    {"What Kind of", choose_menu_entry},
    {"Quantity", type_number},
    {"level (", type_number},
    {"Enter new '", type_number},
    {"(3-118)", type_number},
    {"Rest (", type_number},
    {"offer?", haggle},
    {"you ask?", haggle},
    {"Inscription:", type_line},
    {"Pref: ", type_preference},
    {"File name", type_line},
    {"Expression", type_line},
    {"call the artefact", type_line},
    {"by symbol",
     [](situation& now) { return std::string(1, static_cast<char>(now.mood.between('A', 'z'))); }},
    {"Select a point", [](situation& now) { return std::string(3, now.mood.key_of(direction_keys)) + ' '; }},
};

/// The point buy ends only when no point is left, and none is owed.
std::optional<char> key_for_point_buy(const std::string& text, whim& mood) {
    // No value means that this is not the point buy. While points are owed, just the capitals are
    // sent; otherwise small letters outnumber them three to one, so the total drifts until it
    // reaches nought and Escape is accepted.
    if (!str_contains(text, " points left")) return std::nullopt;
    if (str_contains(text, "[0 points")) return key::escape;
    return mood.key_of(str_contains(text, "[-") ? "SIWDCH" : "siwdchsiwdchsiwdchSIWDCH");
}

char key_for_creation(situation& now) {
    // The point buy comes first, since the general keys below would seldom bring its balance to
    // nought.
    if (const std::optional<char> step = key_for_point_buy(now.screen.text(), now.mood)) return *step;
    return now.mood.one_in(8) ? arbitrary_key(now.mood) : now.mood.key_of("2228rph=\r\r\r\r\033\033\033\033");
}

char key_for_unknown_screen(situation& now) {
    if (now.mood.one_in(8)) return key::escape;
    if (now.mood.one_in(3)) return arbitrary_key(now.mood);
    return now.mood.key_of("123456789222888abcdefhnprty+-*/? \r\r\r");
}

}  // namespace

std::string answer_prompt(const memory_terminal& screen, intention& intent, whim& mood) {
    situation now{screen, screen.row(0), intent, mood};
    // The order of these tests matters: they rest on the state of the program rather than on
    // words, and must come before the table can mistake such a screen for a prompt.
    if (!character_exists) return {key_for_creation(now)};
    // Only a store asks for a command behind a screen of its own.
    if (waiting_for_command)
        return {mood.one_in(8) ? arbitrary_key(mood) : mood.key_of("ggggddddrrx <hcwtbn\033\033")};

    // Earlier rows win. A top row with both "Die? " and "[y/n]" is answered "y" once in twenty
    // times, not four times in five.
    for (const known_prompt& prompt : known_prompts) {
        if (str_contains(now.top_row, prompt.words)) return prompt.answer(now);
    }
    if (const std::optional<char> letter = letter_from_range(now))
        return {mood.one_in(8) ? mood.key_of("**?A\033") : *letter};
    return {key_for_unknown_screen(now)};
}

char arbitrary_key(whim& mood) {
    // The range starts at 1, so a zero is not sent as a key.
    return static_cast<char>(mood.one_in(5) ? mood.between(1, key::count - 1) : mood.between(' ', '~'));
}

}  // namespace duskmoor
