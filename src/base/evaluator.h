#pragma once

// Formulas such as "dam: 2d(PLEV/2); rad: 1+PLEV/10": named statements, separated by ';', of
// numbers, the variables of `formula_variables`, + - * / %, parentheses and dice.

#include <string>
#include <string_view>

namespace duskmoor {

/// Which total a dice term stands for.
enum class expr_dice_mode { smallest, largest };

struct expr_statement {
    std::string name;       ///< A statement without a name has that of the last one that had one.
    double value = 0;       ///< 0 when the statement has none.
    std::string_view rest;  ///< The further statements; empty at the end, or when no more can be read.
};

/// Evaluates the first statement of a text. Errors are shown as messages, and count as 0.
expr_statement expr_evaluate_statement(std::string_view text, expr_dice_mode mode);

}  // namespace duskmoor
