/*
 * Tests the prompt that lets the player choose an item, along with the lists, the subwindow and
 * the attribute screen that go with it. Keys are queued in advance, the prompt reads them, and the
 * tests compare the chosen item with the prompts, messages and screens recorded on the way. The
 * fixture's ask method sets up the command first, because inscriptions and the repeat command
 * depend on its key. Several cases also check that the display is put back afterwards.
 */
#include "objects/item_prompt.h"

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/inscriptions.h"
#include "base/options.h"
#include "objects/attributes_screen.h"
#include "objects/glyphs.h"
#include "objects/item_lists.h"
#include "player/pending_work.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The pack holds a) two meals, b) a dagger and c) arrows; a robe is worn.
class ItemPrompt : public Objects {
protected:
    ItemPrompt() {
        put_in_pack(known(food::meal, 2));
        put_in_pack(known(sword::dagger));
        put_in_pack(some(arrow::plain, 30));
        equip(some(soft_armour::robe), slot::body);
        type_attr_table.fill(colour::white);
    }

    /// Asks as a command of that key would.
    std::optional<item_ref> ask(std::string_view keys, const item_filter& filter = {},
                                item_sources sources = any_item_source, char command = 'q') {
        command_key = command;
        cmd_repeat_process();
        prompts_seen.clear();
        type(keys);
        const std::optional<item_ref> chosen = choose_item("Which? ", "Nothing.", sources, filter);
        // A key left over means that the prompt ended sooner than the test assumed, even if the
        // right item was chosen.
        EXPECT_EQ(terminal.keys_left(), "") << keys;
        return chosen;
    }

    static item_ref drop(const object& item) {
        return item_ref::on_floor(put_on_floor(item, player_position()));
    }
};

TEST_F(ItemPrompt, LeadsThroughTheThreeLists) {
    const item_ref lying = drop(some(chest));
    // Each key answers one prompt: '/' goes to the equipment, '-' to the floor, and the second '-'
    // takes the only thing lying there.
    EXPECT_EQ(ask("/--"), lying);
    EXPECT_THAT(prompts_seen, ElementsAre("(Inven: a-c, * to see, / for Equip, - for floor, ESC) Which?",
                                          "(Equip: g-g, * to see, / for Inven, - for floor, ESC) Which?",
                                          "(Floor: a-a, * to see, / for Inven, ESC) Which?"));
    EXPECT_EQ(ask("b"), pack_slot(1));
    EXPECT_EQ(ask("/\r"), slot::body);
    // The filter leaves one candidate, so Enter alone can choose it.
    EXPECT_EQ(ask("\r", object_type::arrow), pack_slot(2));
    // Nothing fits, so the refusal comes without a prompt and no key is needed.
    EXPECT_EQ(ask("", object_type::ring), std::nullopt);
    EXPECT_THAT(messages(), ElementsAre("Nothing."));
}

TEST_F(ItemPrompt, RefusesWrongKeysAndGoesOn) {
    const auto is_weaponry = [](const object& item) { return is_weapon_or_ammunition(item.tval); };
    // In order: 'z' names no item, 'a' is food, Enter has two candidates, '5' is no tag, and '-'
    // and '/' lead to places that aren't allowed. Each gets its own message, and 'b' still works
    // at the end.
    EXPECT_EQ(ask("za\r5-/b", is_weaponry, item_source::pack), pack_slot(1));
    EXPECT_THAT(messages(), ElementsAre("Illegal object choice (inven)!", "Illegal object choice (normal)!",
                                        "Illegal object choice (default)!", "Illegal object choice (tag)!",
                                        "Cannot select floor!", "Cannot switch item selector!"));
}

TEST_F(ItemPrompt, InscriptionsTagAndGuard) {
    inventory[pack_slot(1)].inscription = inscription_intern("@w1 !q !*");
    inventory[pack_slot(2)].inscription = inscription_intern("@1");
    // The tag "@w1" counts only for command 'w', so under 'q' the digit finds the arrows.
    EXPECT_EQ(ask("1"), pack_slot(2));
    EXPECT_EQ(ask("1y", {}, any_item_source, 'w'), pack_slot(1));
    // Under 'q' both "!q" and "!*" guard the dagger and each asks once: 'y' passes the first and
    // 'n' stops at the second. Under 'w' above, one 'y' was enough.
    EXPECT_EQ(ask("byn"), std::nullopt);
    EXPECT_THAT(prompts_seen.back(), HasSubstr("Really try a Dagger"));
    // A capital letter asks for confirmation even without an inscription.
    EXPECT_EQ(ask("An"), std::nullopt);
    EXPECT_EQ(prompts_seen.back(), "Try 2 Meals? [y/n]");
}

TEST_F(ItemPrompt, RepeatsOnlyWhatIsStillWithinReach) {
    const item_ref lying = drop(some(chest));
    ask("-a");
    EXPECT_EQ(ask("", {}, any_item_source, 'n'), lying);
    // The remembered chest is now out of reach, so the repeat must fall back to asking, and the
    // keys "/g" are read.
    move_player_to({2, 2});
    EXPECT_EQ(ask("/g", {}, any_item_source, 'n'), slot::body);
    // The robe chosen last is still worn, but this prompt allows the pack only and has to ask
    // again.
    EXPECT_EQ(ask("a", {}, item_source::pack, 'n'), pack_slot(0));

    command_key = 'q';
    cmd_repeat_process();
    // The recorded number stands for no item that can be chosen, so it must not be taken as an
    // answer.
    cmd_repeat_put_number(99);
    EXPECT_EQ(ask("b", {}, any_item_source, 'n'), pack_slot(1));
}

TEST_F(ItemPrompt, ListsCoverTheMapOnlyWhileTheyAreShown) {
    drop(some(arrow::plain));
    drop(some(chest));
    // The latest drop lies on top, so the floor runs 2 arrows, chest, arrow. The filter hides the
    // chest, but the last arrow keeps its letter 'c'.
    drop(some(arrow::plain, 2));
    const std::string map = screen_text();
    ask("*-\033", object_type::arrow);

    EXPECT_THAT(screens_seen[1], HasSubstr("  c) & 30 Arrows (1d4)     6.0 lb\n"));
    EXPECT_THAT(screens_seen[1], Not(HasSubstr("Meals")));
    EXPECT_THAT(screens_seen[2], HasSubstr("  a) 2 Arrows (1d4)      0.4 lb\n"));
    EXPECT_THAT(screens_seen[2], HasSubstr("  c) an Arrow (1d4)      0.2 lb\n"));
    EXPECT_THAT(screens_seen[2], Not(HasSubstr("30 Arrows")));
    EXPECT_EQ(screen_text(), map);
}

TEST_F(ItemPrompt, EquipmentListCutsLongNamesAndTellsWhatIsTooHeavy) {
    object club = some(sword::dagger);
    // Weight is in tenths of a pound, so 3000 is shown as 300.0 lb.
    club.wgt = 3000;
    club.inscription = inscription_intern(std::string(60, 'x'));
    equip(club, slot::weapon);
    draw_gear_item_menu(item_filter::everything());

    // The weight keeps its column, and the 60 letters of the inscription are cut to 33 to make
    // room.
    EXPECT_EQ(screen_row(1), "a) & Just lifting  : a Dagger (1d4) {" + std::string(33, 'x') + " 300.0 lb");
    EXPECT_THAT(screen_row(18), testing::StartsWith("r)   In pouch      : (nothing)"));
}

TEST_F(ItemPrompt, SubwindowFollowsThePromptAndIsPutBack) {
    memory_terminal choice(1);
    window_masks[1] = WINDOW_PACK;
    std::vector<std::string> shown;
    // Ten characters of the first row are joined to nine of the seventh. For the equipment "
    // (nothin" and "g) a Robe" make the second text expected below, while the pack has no seventh
    // row to add.
    terminal.on_wait = [&] { shown.push_back(choice.row(0).substr(0, 10) + choice.row(6).substr(0, 9)); };
    ask("/\033", [](const object& item) { return !item.is(food::meal); });

    EXPECT_THAT(shown, ElementsAre("   2 Meals", "   (nothing) a Robe"));
    // During the prompt the meals had no letter because the filter refused them. Afterwards the
    // letter is back and the robe's row is gone.
    EXPECT_EQ(choice.row(0), "a) 2 Meals" + std::string(63, ' ') + "1.6 lb");
    EXPECT_EQ(choice.row(6), "");
}

TEST_F(Objects, AttributesArePagedAndNameOnlyTheStrongerOfAPair) {
    using enum object_flag;
    EXPECT_FALSE(show_object_attributes_screen(some(sword::dagger)));

    object item = some(sword::dagger);
    // The many resistances make the text too long for one page.
    item.extra_flags.set_word(1, 0xFFFF0000);  // Sixteen resistances.
    item.extra_flags.set(
        {ACTIVATE, STR, DEX, SLAY_DRAGON, KILL_DRAGON, HEAVY_CURSE, PERMA_CURSE, REGEN, IGNORE_COLD});
    item.ident.set(ident_flag::cursed);
    const std::string map = screen_text();
    // One key is needed for each of the two pages.
    type("  ");
    EXPECT_TRUE(show_object_attributes_screen(item));

    ASSERT_EQ(screens_seen.size(), 2U);
    for (const char* text : {"something undefined", "great bane of dragons", "-- more --"}) {
        EXPECT_THAT(screens_seen[0], HasSubstr(text));
    }
    EXPECT_THAT(screens_seen[0], Not(HasSubstr("deadly against dragons")));
    EXPECT_THAT(screens_seen[1],
                testing::ContainsRegex("It is permanently cursed.\n.* It cannot be harmed by cold.\n"
                                       "[^\n]*Press any key"));
    // Only the permanent curse is named, although the heavy one is set too, and the last page must
    // not promise more.
    EXPECT_THAT(screens_seen[1], Not(testing::AnyOf(HasSubstr("heavily"), HasSubstr("-- more --"))));
    EXPECT_EQ(screen_text(), map);
}

}  // namespace

}  // namespace duskmoor
