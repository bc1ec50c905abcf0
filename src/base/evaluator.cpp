#include "base/evaluator.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "base/game_hooks.h"
#include "base/messages.h"

namespace duskmoor {
namespace {

/// No more of a statement is read, which bounds the depth of the parser's recursion.
constexpr std::size_t longest_statement = 255;

enum class expr_error {
    syntax,
    parentheses,
    no_expression,
    division_by_zero,
    unknown_variable,
    no_assignment
};

constexpr enum_array<expr_error, std::string_view, 6> error_texts{
    {"Syntax Error", "Parenthese mismatch", "No Expression Present", "Division by Zero", "Unknown Variable",
     "No assignment found"}};

std::string expr_result_name;

void expr_report_error(expr_error error) { message_show_formatted("%s !! ", error_texts[error]); }

/// The value of the first variable with whose keyword a name begins.
double expr_variable_value(std::string_view name) {
    if (name.empty() || !is_letter(name.front())) {
        expr_report_error(expr_error::parentheses);
        return 0;
    }

    const formula_variables now = game_hooks.read_formula_variables();
    const std::pair<std::string_view, int> variables[] = {
        {"PLEV", now.player_level},
        {"CLEV", now.player_level},
        {"ORB", now.player_level / (now.has_strong_orb ? 2 : 4)},
        {"DLEV", now.depth},
        {"CHP", now.hit_points},
        {"MHP", now.max_hit_points},
        {"CSP", now.mana},
        {"MSP", now.max_mana},
    };
    for (const auto& [keyword, value] : variables) {
        if (name.starts_with(keyword)) return value;
    }
    expr_report_error(expr_error::unknown_variable);
    message_show_flush(name);
    return 0;
}

/// The value of as much of a token as forms a number.
double number_value(std::string_view token) {
    double value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return value;
}

double divided(double dividend, char operation, double divisor) {
    if (operation == '%') divisor = std::trunc(divisor);
    if (divisor == 0) {
        expr_report_error(expr_error::division_by_zero);
        return 0;
    }
    if (operation == '/') return dividend / divisor;
    return std::fmod(std::trunc(dividend), divisor) + 0.0;  // The sum makes 0 of a -0.
}

/// A recursive descent over one statement. Each level leaves the first token that it did not use.
class statement_parser {
public:
    statement_parser(std::string_view text, expr_dice_mode mode) : text_(text), mode_(mode) {}

    std::optional<double> expr_parse_statement() {
        expr_next_token();
        if (token_.empty()) {
            expr_report_error(expr_error::no_expression);
            return std::nullopt;
        }
        const std::optional<double> value = expr_parse_assignment();
        if (!token_.empty() && token_ != ";") expr_report_error(expr_error::syntax);
        return value;
    }

    std::size_t characters_read() const { return cursor_; }

private:
    enum class token_type { none, delimiter, identifier, number };

    char peek(std::size_t ahead = 0) const {
        return cursor_ + ahead < text_.size() ? text_[cursor_ + ahead] : '\0';
    }

    bool expr_at_end() const { return peek() == ';' || peek() == '\0'; }

    /// Whether the character under the cursor ends a token. A 'd' does, unless it is part of a word.
    bool expr_is_delimiter() const {
        if (peek() == 'd') return token_type_ != token_type::identifier && !is_letter(peek(1));
        return peek() == '\0' || std::string_view(" +-/*%^:();\t\r").find(peek()) != std::string_view::npos;
    }

    /// The token is empty at the end of the statement, and at a character that begins none.
    void expr_next_token() {
        token_ = {};
        token_type_ = token_type::none;
        if (expr_at_end()) return;
        while (is_space(peek())) ++cursor_;
        if (peek() == '\0') return;

        const std::size_t start = cursor_;
        if (expr_is_delimiter()) {
            token_type_ = token_type::delimiter;
            ++cursor_;
        } else if (is_letter(peek()) || is_digit(peek())) {
            token_type_ = is_letter(peek()) ? token_type::identifier : token_type::number;
            while (!expr_is_delimiter()) ++cursor_;
        }
        token_ = text_.substr(start, cursor_ - start);
    }

    /// Moves on from a token that begins with one of `symbols`, and returns that symbol.
    std::optional<char> accept(std::string_view symbols) {
        if (token_.empty() || symbols.find(token_.front()) == std::string_view::npos) return std::nullopt;
        const char symbol = token_.front();
        expr_next_token();
        return symbol;
    }

    std::optional<double> expr_parse_assignment() {
        if (token_type_ == token_type::identifier) {
            expr_result_name = token_;
            expr_next_token();
            if (accept(":")) return expr_parse_sum();
        }
        expr_report_error(expr_error::no_assignment);
        return std::nullopt;
    }

    double expr_parse_sum() {
        double value = expr_parse_product();
        while (const std::optional<char> operation = accept("+-")) {
            const double operand = expr_parse_product();
            value = operation == '+' ? value + operand : value - operand;
        }
        return value;
    }

    double expr_parse_product() {
        double value = expr_parse_dice();
        while (const std::optional<char> operation = accept("*/%")) {
            const double operand = expr_parse_dice();
            value = operation == '*' ? value * operand : divided(value, *operation, operand);
        }
        return value;
    }

    double expr_parse_dice() {
        const double count = expr_parse_signed();
        if (!accept("d")) return count;
        // There are no parts of dice: "(3+PLEV/5)d4" is rolled with whole dice, and so shown.
        const double whole_count = std::trunc(count);
        const double sides = std::trunc(expr_parse_dice());
        if (sides == 0) return 0;
        return mode_ == expr_dice_mode::smallest ? whole_count : whole_count * sides;
    }

    double expr_parse_signed() {
        const bool negated = accept("+-") == '-';
        const double value = expr_parse_primary();
        return negated ? -value : value;
    }

    double expr_parse_primary() {
        if (!accept("(")) return expr_parse_atom();
        const double value = expr_parse_sum();
        if (token_ != ")") expr_report_error(expr_error::parentheses);
        expr_next_token();
        return value;
    }

    double expr_parse_atom() {
        const double value =
            token_type_ == token_type::number ? number_value(token_) : expr_variable_value(token_);
        expr_next_token();
        return value;
    }

    std::string_view text_;
    expr_dice_mode mode_;
    std::size_t cursor_ = 0;
    std::string_view token_;
    token_type token_type_ = token_type::none;
};

}  // namespace

expr_statement expr_evaluate_statement(std::string_view text, expr_dice_mode mode) {
    statement_parser parser(text.substr(0, longest_statement), mode);
    const double value = parser.expr_parse_statement().value_or(0);

    std::string_view rest = text.substr(parser.characters_read());
    if (rest.starts_with(';')) rest.remove_prefix(1);
    // Stuck at a character that begins no token, a caller would evaluate the same text for ever.
    if (rest.size() == text.size()) rest = {};
    return {expr_result_name, value, rest};
}

}  // namespace duskmoor
