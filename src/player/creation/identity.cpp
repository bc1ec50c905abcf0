/*
 * Asks in turn for sex, genus, race, sign, class and realms, and stores the answers in the global
 * player as it goes. The order matters: the race may correct the sex, decides whether a sign is
 * asked for and marks the classes, the class decides the realms, and the first realm is taken out
 * of the second list. A menu left without an answer gives an empty optional, which travels up as
 * false from choose_identity while earlier answers stay stored. The menu for sex is the exception
 * and ends the program.
 */
#include "player/creation/identity.h"

#include "base/exits.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/screens/colour_text_screen.h"
#include "base/terminal/term.h"
#include "player/creation/birth_menu.h"
#include "player/creation/random_names.h"
#include "player/tables/classes.h"
#include "player/tables/spells.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using realm_set = flag_set<realm_id>;

// An empty set means that the class has no such realm. The second set may repeat a realm from the
// first; second_realm_choices takes it out.
struct realm_choice {
    realm_set first;
    realm_set second;
};

/// Demonic magic is in no menu: it comes with the vocation or not at all.
constexpr enum_array<class_id, realm_choice, class_count> class_realm_choices = [] {
    using enum realm_id;
    constexpr realm_set any{miracles, sorcery, nature, chaos, death, tarot, charms, somatic};

    // Warrior and Mindcrafter are given nothing below and keep empty sets, so choose_realms passes
    // over them without a menu.
    enum_array<class_id, realm_choice, class_count> choices;
    choices[class_id::mage] = {any, any};
    choices[class_id::priest] = {{miracles, death}, {nature, chaos, tarot, charms, somatic}};
    choices[class_id::rogue] = {{sorcery, death, tarot, charms}, {}};
    choices[class_id::ranger] = {nature, {chaos, death, tarot, charms, somatic}};
    choices[class_id::paladin] = {{miracles, death}, {}};
    choices[class_id::warrior_mage] = {charms, any};
    choices[class_id::hell_knight] = {demonic, {}};
    choices[class_id::mystic] = {somatic, {}};
    choices[class_id::high_mage] = {any, {}};
    choices[class_id::druid] = {nature, {}};
    choices[class_id::warlock] = {demonic, any - chaos};
    return choices;
}();

constexpr enum_array<sign_id, std::string_view, sign_count> sign_menu_names{
    {"Free", "Born under Draco", "Born under Serpens", "Born under Plutus", "Born under Morui"}};

// A list gives each realm a position, which choose_realm needs to turn a menu number back into a
// realm.
std::vector<realm_id> listed(const realm_set& realms) {
    std::vector<realm_id> list;
    for (const realm_id realm : realms) list.push_back(realm);
    return list;
}

// Reads the sex already stored in player, so it has meaning only after choose_sex. A sex changed
// by fit_sex_to_race shows in the titles of later menus.
std::string_view form_of_address() { return player_sex_row().address; }

/// The menu entry for a row of the race, sign or class table.
template <typename Choice, typename Row>
birth_menu_entry entry_for(Choice choice, std::string_view name, const Row& row) {
    return {std::string(name), birth_description_of(choice), row.hit_die, row.exp_factor, row.stat_adjust};
}

/// Runs a menu whose entries stand for consecutive values from `first` on.
template <typename Choice>
std::optional<Choice> ask(const birth_menu& menu, Choice first = {}) {
    draw_birth_backdrop();
    const std::optional<int> entry = run_birth_menu(menu);
    if (!entry) return std::nullopt;
    // Entry 1 of the affliction menu, for example, becomes vampire plus 1, a Werewolf. This holds
    // only while the entries have no gaps and keep the order of the enumeration.
    return static_cast<Choice>(to_int(first) + *entry);
}

void choose_sex() {
    birth_menu menu{.title = "Will you be a Lady or a Gentleman ?", .rings_at_wrong_key = true};
    for (const sex_id sex : enum_values<sex_id, sex_count>()) {
        menu.entries.push_back({std::string(sex_table(sex).name), birth_description_of(sex)});
    }

    term_blank_screen();
    show_colour_text_screen(file_dir, "birth.txt");
    const std::optional<int> entry = run_birth_menu(menu);
    // Leaving this menu without an answer does not lead back to a fresh start but ends the
    // program, and the dereference below relies on that.
    if (!entry) {
        message_show_flush("Autoroller disabled for now. ( Quitting ) ");
        quit_program();
    }
    player.sex = static_cast<sex_id>(*entry);
}

std::optional<genus_id> ask_genus() {
    birth_menu menu{.title = format_text("What is your genus, %s?", form_of_address())};
    for (const genus_id genus : enum_values<genus_id, genus_count>()) {
        menu.entries.push_back({std::string(genus_table(genus).name), birth_description_of(genus)});
    }
    return ask<genus_id>(menu);
}

std::optional<race_id> ask_among_races(birth_menu menu, race_id first, race_id last) {
    for (const race_id race : enum_values<race_id, race_count>()) {
        // Both ends count. The range keeps the entries consecutive, which ask needs to map a
        // number back by adding it to first.
        if (race >= first && race <= last)
            menu.entries.push_back(entry_for(race, race_menu_name(race), race_table(race)));
    }
    return ask(menu, first);
}

std::optional<race_id> ask_race(const genus_row& genus) {
    const std::string title = format_text("What type of %s are you, %s?", genus.name, form_of_address());
    return ask_among_races({.title = title}, genus.first_race, genus.last_race);
}

std::optional<race_id> ask_affliction() {
    const std::string title = format_text("What is your affliction, %s?", form_of_address());
    return ask_among_races({.title = title, .adds_to_race = true}, race_id::vampire, race_id::spectre);
}

bool choose_sign() {
    birth_menu menu{.title = format_text("Which constellation were you born under, %s?", form_of_address()),
                    .adds_to_race = true};
    for (const sign_id sign : enum_values<sign_id, sign_count>()) {
        menu.entries.push_back(entry_for(sign, sign_menu_names[sign], sign_table(sign)));
    }
    const std::optional<sign_id> sign = ask<sign_id>(menu);
    if (sign) player.sign = *sign;
    return sign.has_value();
}

void fit_sex_to_race() {
    if (player.is_any(race_id::succubus, race_id::lili) && player.sex == sex_id::male) {
        message_show_flush("Duskmoor does not support demon cross-dressers.");
        player.sex = sex_id::female;
    } else if (player.is(race_id::leprechaun) && player.sex == sex_id::female) {
        message_show_flush("Duskmoor does not support leprechaun cross-dressers.");
        player.sex = sex_id::male;
    }
}

bool choose_race_and_sign() {
    const std::optional<genus_id> genus = ask_genus();
    if (!genus) return false;

    std::optional<race_id> race = ask_race(genus_table(*genus));
    // If the race menu was left without an answer this is false, and the test for an empty race
    // below then covers both menus.
    const bool is_afflicted = race == race_id::afflicted;
    if (is_afflicted) race = ask_affliction();
    if (!race) return false;

    // Must be set before fit_sex_to_race, which looks at it, and before choose_class, which marks
    // classes by it.
    player.race = *race;
    fit_sex_to_race();
    // The afflicted are reached through the human menu, so the genus alone would also give them a
    // sign.
    const bool has_sign = genus == genus_id::human && !is_afflicted;
    return !has_sign || choose_sign();
}

/// A class that does not suit the race stands in brackets, but may be chosen all the same.
bool choose_class() {
    birth_menu menu{.title = format_text("What is your vocation, %s?", form_of_address()),
                    .adds_to_race = true};
    for (const class_id vocation : enum_values<class_id, class_count>()) {
        const class_row& row = class_table(vocation);
        const bool suits = player_race_row().allowed_classes.has(vocation);
        menu.entries.push_back(entry_for(vocation, suits ? row.name : format_text("(%s)", row.name), row));
    }
    const std::optional<class_id> vocation = ask<class_id>(menu);
    if (vocation) player.player_class = *vocation;
    return vocation.has_value();
}

/// Asks only where there is a choice.
bool choose_realm(realm_id& realm, const std::vector<realm_id>& choices) {
    // A single choice is settled without asking, as with the Druid's nature, and an empty list
    // gives realm_id::none. Both count as answered.
    if (choices.size() < 2) {
        realm = choices.empty() ? realm_id::none : choices.front();
        return true;
    }

    birth_menu menu{.title = format_text("What realm will you master, %s?", player_class_row().name),
                    .rings_at_wrong_key = true,
                    .accepts_random_pick = false};
    for (const realm_id choice : choices) menu.entries.push_back({std::string(realm_name(choice))});

    draw_birth_backdrop();
    const std::optional<int> entry = run_birth_menu(menu);
    if (entry) realm = choices[*entry];
    return entry.has_value();
}

bool choose_realms() {
    // The second list depends on the realm1 that the first call has just stored, and && skips the
    // second question if the first was refused.
    return choose_realm(player.realm1, first_realm_choices(player.player_class)) &&
           choose_realm(player.realm2, second_realm_choices(player.player_class, player.realm1));
}

}  // namespace

std::vector<realm_id> first_realm_choices(class_id which) { return listed(class_realm_choices[which].first); }

std::vector<realm_id> second_realm_choices(class_id which, realm_id first) {
    // A Mage who took sorcery has seven of the eight left, while a Priest's five do not overlap
    // with the first set.
    return listed(class_realm_choices[which].second - first);
}

bool choose_identity() {
    choose_sex();
    if (!choose_race_and_sign()) return false;

    // Assigned whatever the race, so that a new attempt clears what an earlier devilspawn set.
    birth_corruption_pending = player.is(race_id::devilspawn);
    character_name = make_random_name(player.race);
    return choose_class() && choose_realms();
}

}  // namespace duskmoor
