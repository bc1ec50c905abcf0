// The formulas of spell descriptions and of the debug command, which may come from a player.

#include <cstdlib>
#include <string>

#include "base/evaluator.h"
#include "base/game_hooks.h"
#include "base/messages.h"
#include "fuzz_game.h"

namespace duskmoor {
namespace {

/// Variables with values of every kind a divisor can meet: large, small and none.
formula_variables fuzz_formula_variables() {
    return {.player_level = 50,
            .has_strong_orb = true,
            .depth = 0,
            .hit_points = -3,
            .max_hit_points = 32000,
            .mana = 1,
            .max_mana = 0};
}

/// Reads every statement, as the spell lists do, and shows the answers, as the debug command does.
void evaluate_all_statements(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const expr_statement low = expr_evaluate_statement(rest, expr_dice_mode::smallest);
        const expr_statement high = expr_evaluate_statement(rest, expr_dice_mode::largest);
        if (low.rest != high.rest) std::abort();
        // A statement that consumes nothing would keep its caller reading forever.
        if (low.rest.size() >= rest.size()) std::abort();
        message_show_formatted("Answer for %s is: %.0f to %.0f", low.name, low.value, high.value);
        rest = low.rest;
    }
}

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_game();
    game_hooks.read_formula_variables = fuzz_formula_variables;
    evaluate_all_statements(as_text({data, size}));
    return 0;
}
