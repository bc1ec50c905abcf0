/*
 * Checks the evaluator's values, its error messages and its progress through a list of statements.
 * One helper evaluates a single statement with the dice at their largest; the other follows the
 * unread rest from statement to statement with the dice at their smallest.
 */
#include "base/evaluator.h"

#include "base/game_hooks.h"
#include "base/message_log.h"
#include "base/scoped_value.h"
#include "base/text/format.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Evaluator = Terminal;

double largest(std::string_view text) { return expr_evaluate_statement(text, expr_dice_mode::largest).value; }

// The loop stops only when the rest is empty, so an evaluator that failed to consume its input
// would hang here.
std::vector<std::string> statements_of(std::string_view text) {
    std::vector<std::string> results;
    while (!text.empty()) {
        const expr_statement statement = expr_evaluate_statement(text, expr_dice_mode::smallest);
        results.push_back(format_text("%s=%.0f", statement.name, statement.value));
        text = statement.rest;
    }
    return results;
}

TEST_F(Evaluator, ComputesArithmeticDiceAndVariables) {
    formula_variables variables{.player_level = 30, .depth = 7, .hit_points = 11, .max_mana = 40};
    // The lambda captures by reference, so the later change to has_strong_orb reaches the
    // evaluator without setting the hook again.
    const scoped_value as_set(game_hooks.read_formula_variables, [&] { return variables; });
    // With the variables above, 2d(PLEV / 2) is 2d15, at most 30, and DLEV+CHP+MSP is 7+11+40. A
    // remainder keeps the sign of its left side, so -7%3 is -1.
    const std::pair<std::string_view, double> cases[] = {
        {"x: 2+3*4", 14}, {"x: (2+3)*4", 20}, {"x: 10-3-2", 5},   {"x: -7%3", -1},         {"x: 7/2  ", 3.5},
        {"x: 1.5*2", 3},  {"dam: 3d6", 18},   {"x: 2d3d4+1", 25}, {"x: 2d(PLEV / 2)", 30}, {"x: 2d0", 0},
        {"x: 3dPLEV", 3}, {"x: PLEVEL", 30},  {"x: ORB", 7},      {"x: DLEV+CHP+MSP", 58}, {"x: 3 # 4", 3},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(largest(text), value) << text;
    // Dice are whole, as the spells roll them: 7d7, not 7.5d7.5.
    EXPECT_EQ(largest("x: (PLEV/4)d(PLEV/4)"), 49);
    // 30/4 is cut to 7 dice, each counting 1.
    EXPECT_EQ(expr_evaluate_statement("x: (PLEV/4)d6", expr_dice_mode::smallest).value, 7);
    variables.has_strong_orb = true;
    EXPECT_EQ(largest("x: ORB"), 15);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Evaluator, ReportsErrorsAndGoesOn) {
    // The value matters as well as the report: in 5/0+1 the failed division counts as 0 and the
    // addition still takes place.
    const struct {
        std::string_view text;
        double value;
        std::string_view reports;
    } cases[] = {
        {"x: 5/0+1", 1, "Division by Zero !! "},
        {"x: 3 +", 3, "Parenthese mismatch !! "},
        {"x: 5%0.5", 0, "Division by Zero !! "},
        {"x: (3", 3, "Parenthese mismatch !! "},
        {"x: 2^3", 2, "Syntax Error !! "},
        {"x: FOO", 0, "Unknown Variable !! FOO"},
        {"3+4", 0, "No assignment found !! Syntax Error !! "},
        {"  ", 0, "No Expression Present !! "},
    };
    for (const auto& [text, value, reports] : cases) {
        const int logged_before = message_log_count();
        EXPECT_EQ(largest(text), value) << text;
        std::string logged;
        // Age 0 is the newest message. Counting down from the oldest new one joins them in the
        // order they were logged, as the case with two reports needs.
        for (int age = message_log_count() - logged_before - 1; age >= 0; --age)
            logged += message_log_text(age);
        EXPECT_EQ(logged, reports) << text;
    }
}

TEST_F(Evaluator, WalkOverTheStatementsAlwaysEnds) {
    EXPECT_THAT(statements_of("a: 3d6; b: 2 ; c: 1"), ElementsAre("a=3", "b=2", "c=1"));
    // The stray # ends the first statement, and what follows yields one more result before the
    // walk ends.
    EXPECT_THAT(statements_of("a: 1 # b: 2"), ElementsAre("a=1", "a=0"));
    // Nesting this deep could exhaust the stack of a parser that recursed without a limit.
    EXPECT_EQ(largest("x: " + std::string(100000, '(')), 0);
}

}  // namespace
}  // namespace duskmoor
