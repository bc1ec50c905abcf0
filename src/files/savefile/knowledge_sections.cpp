/*
 * Carries what the character has learned and done, apart from the level itself, between the game's
 * tables and a savefile. Each function serves both saving and loading, with the stream deciding
 * the direction, so the order of its calls is the layout of the file, and a change to it changes
 * the format. Tables are preceded by a count, which is checked against the table's size.
 */
#include <algorithm>
#include <span>

#include "data/artefact.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "files/savefile/section_stream.h"
#include "files/savefile/sections.h"
#include "objects/recipes.h"
#include "world/game_state.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

void transfer_race_lore(section_stream& file, monster_race& race) {
    file.fields(s16, race.lore_sights, race.lore_deaths, race.lore_kills, race.lore_total_kills);
    file.fields(u8, race.lore_wake, race.lore_ignore);
    file.each(u8, race.lore_spare);
    file.fields(u8, race.lore_drop_gold, race.lore_drop_item, race.lore_cast_innate, race.lore_cast_spell);
    file.each(u8, race.lore_blows);

    for (int index = 0; index < race_flag_word_count; ++index) {
        // A copy goes through the stream, and the race takes it back only on loading. If the file
        // has bits 0110 and the race now has flags 0011, 0010 is kept.
        std::uint32_t learned = race.lore_word(index);
        file.fields(u32, learned);
        // The definition of the race may have changed since.
        if (file.reading()) race.set_lore_word(index, learned & race.flag_word(index));
    }

    file.fields(u8, race.max_alive);
    file.reserved(3);
}

}  // namespace

void transfer_monster_lore(section_stream& file) {
    const int count = file.count(monster_race_count, monster_race_count, "Too many (%u) monster races!");
    // A file with fewer races than the table fills only its front; the races behind keep what they
    // had.
    for (monster_race& race : std::span(monster_race_table).first(count)) transfer_race_lore(file, race);
}

void transfer_kind_memory(section_stream& file) {
    const int count = file.count(object_kind_count, object_kind_count, "Too many (%u) object kinds!");
    for (object_kind& kind : std::span(object_kind_table).first(count)) {
        file.bit_pair(kind.aware, kind.tried);
        file.fields(u8, kind.kept_byte);
    }
}

void transfer_alchemy(section_stream& file) {
    int count = potion_recipe_count;
    file.fields(u32, recipe_seed);
    file.fields(u16, count);
    // The count must match exactly, where the other tables also accept a smaller one. The loop
    // below goes by the table and not by `count`, so it stays within the table even after a
    // refusal.
    if (count != potion_recipe_count) file.refuse(format_text("Wrong amount (%u) of alchemy info!", count));
    for (potion_recipe& recipe : potion_recipes) file.bit_pair(recipe.first_known, recipe.second_known);
}

void transfer_quests(section_stream& file) {
    // The clamp matters for saving, where it keeps the span below within `quest_table`. On
    // loading, the number from the file replaces it and is checked next.
    int count = std::clamp(quest_count, 0, max_quests);
    file.fields(u16, count);
    if (count > max_quests) {
        // Going on would make a span longer than the table. `quest_count` is still untouched here.
        return file.refuse(format_text("Too many (%u) quests, only %u are allowed !", count, max_quests));
    }
    if (file.reading()) quest_count = count;

    for (quest& task : std::span(quest_table).first(count)) {
        file.fields(u8, task.level);
        file.fields(s16.below(monster_race_count), task.race);
        file.fields(u8, task.killed, task.to_kill);
    }
}

void transfer_artefacts(section_stream& file) {
    const int count = file.count(artefact_count, artefact_count, "Too many (%u) artefacts!");
    for (artefact& record : std::span(artefact_table).first(count)) {
        file.fields(u8, record.created);
        file.reserved(3);
    }
}

}  // namespace duskmoor
