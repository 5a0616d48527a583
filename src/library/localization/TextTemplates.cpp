/*
 * Fills numbered placeholders in a text and works out its bracket expressions, which may be
 * arithmetic, constants or calls of registered functions. Arguments go in first, so that they can
 * serve as operands. Then each pass replaces the innermost expressions with their values, which
 * lets the enclosing ones be read in the next pass, until nothing changes. An expression without a
 * value stays in the text as written. The setters accept only ids that the expression scanner can
 * read.
 */
#include "library/localization/TextTemplates.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace velkaro {

namespace {

constexpr char VARIABLE_METACHARACTER = '&';
constexpr char FUNCTION_OPENING_CHARACTER = '[';
constexpr char FUNCTION_CLOSING_CHARACTER = ']';
constexpr char FUNCTION_MULTIPLY_CHARACTER = '*';
constexpr char FUNCTION_SUM_CHARACTER = '+';
constexpr char FUNCTION_SUBTRACT_CHARACTER = '-';
constexpr char FUNCTION_DIVIDE_CHARACTER = '/';
constexpr std::string_view FUNCTION_OPERATORS_CHARACTERS = "*+-/";
constexpr std::string_view RESERVED_CHARACTERS = "&[]*+-/";

// A function that answers with its own expression would keep the text changing for ever.
constexpr int MAX_PASSES = 64;

// The length test keeps out longer runs such as "*+", which also occur in the set.
bool isOneOf(std::string_view word, std::string_view characters) {
    return word.size() == 1 && text::contains(characters, word);
}

bool isBlank(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool isWordCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

// Any other character ends the scan of an expression, among them a full stop, a bracket and a
// letter beyond ASCII.
bool isExpressionCharacter(char character) {
    return isWordCharacter(character) || isBlank(character) || character == ',' ||
           isOneOf({&character, 1}, FUNCTION_OPERATORS_CHARACTERS);
}

/// The innermost expressions, brackets included, from left to right.
std::vector<std::string_view> findExpressions(std::string_view text) {
    std::vector<std::string_view> found;
    for (auto open = text.begin(); (open = std::find(open, text.end(), FUNCTION_OPENING_CHARACTER)) != text.end();) {
        // In "[+,1,[*,2,3]]" the scan from the first bracket stops at the second, so only
        // "[*,2,3]" is found. Its value makes the text "[+,1,6]", which the next pass turns into
        // "7".
        const auto close = std::find_if_not(open + 1, text.end(), isExpressionCharacter);
        if (close != open + 1 && close != text.end() && *close == FUNCTION_CLOSING_CHARACTER)
            found.emplace_back(open, close + 1);
        // Resumes at the character that ended the scan, as it may itself open an expression. The
        // views found point into the text passed in, which must outlive them.
        open = close;
    }
    return found;
}

// Works from left to right: "[-,10,3,2]" gives 10 - 3 - 2 = 5. There must be at least one operand.
// A NaN carries through to the result, which `valueOf` then treats as no value.
double calculate(char operation, const std::vector<std::string>& operands) {
    double result = toNumber(operands.front());
    for (std::size_t index = 1; index < operands.size(); ++index) {
        const double operand = toNumber(operands[index]);
        switch (operation) {
        case FUNCTION_MULTIPLY_CHARACTER:
            result *= operand;
            break;
        case FUNCTION_SUM_CHARACTER:
            result += operand;
            break;
        case FUNCTION_SUBTRACT_CHARACTER:
            result -= operand;
            break;
        case FUNCTION_DIVIDE_CHARACTER:
            result /= operand;
            break;
        }
    }
    return result;
}

// Runs before `requireWord`, which would refuse these ids too, so the caller gets the more exact
// message.
void refuseReserved(std::string_view kind, const std::string& id) {
    if (id.find_first_of({FUNCTION_OPENING_CHARACTER, FUNCTION_CLOSING_CHARACTER}) != std::string::npos)
        throw std::invalid_argument(
            fmt::format("Set {}s ID cannot contain the function opening/closing characters: [, ]", kind));
    if (isOneOf(id, RESERVED_CHARACTERS))
        throw std::invalid_argument(fmt::format("Set {}s ID cannot be equal to the reserved keywords: {}", kind,
                                                fmt::join(RESERVED_CHARACTERS, ",")));
}

void requireWord(std::string_view kind, const std::string& id) {
    if (id.empty() || !std::ranges::all_of(id, isWordCharacter))
        throw std::invalid_argument(fmt::format(
            "Bad ID for {}. Must be a word containing only letters, numbers and underscore (NOT WHITESPACE)", kind));
}

} // namespace

TextArgument::TextArgument(double value) : text(toText(value)) {}

std::string TextTemplates::fill(std::string_view text, const TextArguments& arguments) const {
    std::string filled(text);
    int number = 0;
    // Placeholders count from 1. With the argument 4, "[+,&1,1]" becomes "[+,4,1]" and then "5";
    // before that, the "&" keeps it from being read as an expression.
    for (const TextArgument& argument : arguments)
        filled = text::replaceAll(filled, VARIABLE_METACHARACTER + std::to_string(++number), argument.text);

    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        std::string evaluated = evaluateOnce(filled);
        if (evaluated == filled)
            break;
        filled = std::move(evaluated);
    }
    return filled;
}

void TextTemplates::setConstant(const std::string& id, double value) {
    refuseReserved("constant", id);
    // Infinity passes this test; only NaN is refused.
    if (std::isnan(value))
        throw std::invalid_argument("Set constants value must be a Number");
    requireWord("constant", id);
    _definedConstants[id] = value;
}

void TextTemplates::setFunction(const std::string& id, Function callback) {
    refuseReserved("function", id);
    if (!callback)
        throw std::invalid_argument("Set function callbacks cannot be null");
    requireWord("function", id);
    _definedFunctions[id] = std::move(callback);
}

void TextTemplates::disposeAllMath() {
    _definedConstants.clear();
    _definedFunctions.clear();
}

std::string TextTemplates::evaluateOnce(const std::string& text) const {
    std::string result = text;
    // The expressions are views into `text`, so changing `result` does not invalidate them. Going
    // from left to right, each search meets the first copy not yet replaced, so "[x] [x]" has both
    // filled.
    for (const std::string_view expression : findExpressions(text))
        if (const std::string value = valueOf(expression); !value.empty())
            result.replace(result.find(expression), expression.size(), value);
    return result;
}

// An empty result means that there is no value and the expression is left alone. All blanks are
// dropped first, so "[ +, 1, 2 ]" reads as "+,1,2".
std::string TextTemplates::valueOf(std::string_view expression) const {
    std::string inside(expression.substr(1, expression.size() - 2));
    std::erase_if(inside, isBlank);
    std::vector<std::string> operands = text::split(inside, ",");
    std::string name = operands.front();
    operands.erase(operands.begin());

    // Operands must be numbers here, so a constant needs its own brackets: if `rate` is 3,
    // "[*,[rate],2]" becomes "[*,3,2]" and then "6".
    if (operands.size() >= 2 && isOneOf(name, FUNCTION_OPERATORS_CHARACTERS)) {
        const double result = calculate(name.front(), operands);
        return std::isnan(result) ? "" : toText(result);
    }
    if (operands.empty()) {
        // Constants come before numbers and functions, so a constant with the id "5" decides what
        // "[5]" gives.
        if (const auto constant = _definedConstants.find(name); constant != _definedConstants.end())
            return toText(constant->second);
        if (!std::isnan(toNumber(name)))
            return name;
    }
    const auto function = _definedFunctions.find(name);
    // Called through a copy, because it may register its own successor.
    return function == _definedFunctions.end() ? "" : Function(function->second)(operands);
}

} // namespace velkaro
