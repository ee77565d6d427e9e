#include "conic/EquationParser.h"

#include "conic/QuadraticPolynomial.h"

#include <limits>
#include <optional>
#include <vector>

namespace {

// Deep enough for any equation a student writes, shallow enough for the reader's recursion.
constexpr int DEEPEST_NESTING = 50;
// The same limit as the exponent of a typed number.
constexpr unsigned LARGEST_EXPONENT = 63;

// Far beyond what a typed equation needs, and it keeps every product quick: without it
// "(1.000001)^63^63" would take millions of digits.
constexpr unsigned LONGEST_BITS = 2048;

constexpr std::string_view OUT_OF_RANGE = "numero troppo grande o troppo piccolo";

enum class TokenKind {
    Number,
    X,
    Y,
    Plus,
    Minus,
    Times,
    Divide,
    Caret,
    Superscript,
    Open,
    Close,
    Equals,
    End,
    Invalid
};

struct Token {
    TokenKind Kind = TokenKind::End;
    int Column = 1;
    std::string Text;      // as typed; for an invalid token, why it is
    unsigned Exponent = 0; // of superscript digits, at most LARGEST_EXPONENT + 1
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsMark(char c) {
    return c == '.' || c == ',';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bytes of the UTF-8 character at text[at]; 0 where it is malformed.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The digit of "⁰" to "⁹"; none for any other character.
std::optional<unsigned> SuperscriptDigit(std::string_view character) {
    if (character == "¹") {
        return 1;
    }
    if (character == "²") {
        return 2;
    }
    if (character == "³") {
        return 3;
    }
    // U+2070 and U+2074 to U+2079.
    if (character.size() == 3 && character.substr(0, 2) == "\xE2\x81") {
        const unsigned last = static_cast<unsigned char>(character[2]);
        if (last == 0xB0 || (last >= 0xB4 && last <= 0xB9)) {
            return last - 0xB0;
        }
    }
    return std::nullopt;
}

// The digit of the superscript at text[at] and its bytes; none for any other character.
std::optional<unsigned> SuperscriptAt(std::string_view text, std::size_t at, std::size_t& length) {
    length = at < text.size() ? Utf8Length(text, at) : 0;
    return length ? SuperscriptDigit(text.substr(at, length)) : std::nullopt;
}

unsigned WithDigit(unsigned exponent, unsigned digit) {
    return std::min(exponent * 10 + digit, LARGEST_EXPONENT + 1);
}

// The longest number at text[at]: digits with at most one decimal mark, then an exponent
// where "e" is followed by digits (otherwise the "e" is a letter of its own).
std::size_t NumberLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    auto skipDigits = [&] {
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
    };
    skipDigits();
    if (end < text.size() && IsMark(text[end])) {
        ++end;
        skipDigits();
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digitAt = end + 1;
        if (digitAt < text.size() && (text[digitAt] == '+' || text[digitAt] == '-')) {
            ++digitAt;
        }
        if (digitAt < text.size() && IsDigit(text[digitAt])) {
            end = digitAt;
            skipDigits();
        }
    }
    return end - at;
}

TokenKind AsciiKind(char c) {
    switch (c) {
    case 'x':
    case 'X':
        return TokenKind::X;
    case 'y':
    case 'Y':
        return TokenKind::Y;
    case '+':
        return TokenKind::Plus;
    case '-':
        return TokenKind::Minus;
    case '*':
        return TokenKind::Times;
    case '/':
        return TokenKind::Divide;
    case '^':
        return TokenKind::Caret;
    case '(':
        return TokenKind::Open;
    case ')':
        return TokenKind::Close;
    case '=':
        return TokenKind::Equals;
    default:
        return TokenKind::Invalid;
    }
}

std::string NotAllowed(std::string_view character) {
    const bool printable = character.size() > 1 || (character[0] > ' ' && character[0] < '\x7F');
    return printable ? "carattere non ammesso " + Quoted(character) : "carattere non ammesso";
}

// The token at text[at], `at` moved past it; blanks are skipped before.
Token NextToken(std::string_view text, std::size_t& at, int& column) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
        ++column;
    }
    Token token{TokenKind::End, column, "", 0};
    if (at == text.size()) {
        return token;
    }
    const char c = text[at];
    std::size_t length = 1;
    int width = 1;
    if (IsDigit(c) || (IsMark(c) && at + 1 < text.size() && IsDigit(text[at + 1]))) {
        token.Kind = TokenKind::Number;
        length = NumberLength(text, at);
        width = static_cast<int>(length);
    } else if (static_cast<unsigned char>(c) < 0x80) {
        token.Kind = AsciiKind(c);
    } else {
        length = Utf8Length(text, at);
        const std::string_view character = text.substr(at, length);
        if (length == 0) {
            length = 1;
            token.Kind = TokenKind::Invalid;
        } else if (character == "·") {
            token.Kind = TokenKind::Times;
        } else if (const auto digit = SuperscriptDigit(character)) {
            // Superscript digits side by side are one exponent: "x¹²".
            token.Kind = TokenKind::Superscript;
            token.Exponent = *digit;
            std::size_t nextLength = 0;
            while (const auto nextDigit = SuperscriptAt(text, at + length, nextLength)) {
                token.Exponent = WithDigit(token.Exponent, *nextDigit);
                length += nextLength;
                ++width;
            }
        } else {
            token.Kind = TokenKind::Invalid;
        }
    }
    token.Text = std::string(text.substr(at, length));
    if (token.Kind == TokenKind::Invalid) {
        token.Text = IsLetter(c)            ? "variabile sconosciuta " + Quoted(token.Text)
                     : Utf8Length(text, at) ? NotAllowed(token.Text)
                                            : "carattere non ammesso";
    }
    at += length;
    column += width;
    return token;
}

std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    int column = 1;
    do {
        tokens.push_back(NextToken(text, at, column));
    } while (tokens.back().Kind != TokenKind::End);
    return tokens;
}

// Reads the tokens left to right, each part of the grammar a member; the first refusal
// stops the reading.
class EquationReader {
public:
    explicit EquationReader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::variant<ExactTerms, EquationRefusal> Read() {
        const auto left = Expression(0);
        if (!left) {
            return *refusal_;
        }
        QuadraticPolynomial right;
        const Token& equals = Current();
        if (At(TokenKind::Equals)) {
            ++at_;
            const auto rightSide = Expression(0);
            if (!rightSide) {
                return *refusal_;
            }
            right = *rightSide;
        }
        if (At(TokenKind::Equals)) {
            return Refusal(Current(), "più di un \"=\"");
        }
        if (At(TokenKind::Close)) {
            return Refusal(Current(), "parentesi \")\" senza \"(\"");
        }
        const QuadraticPolynomial difference = Difference(*left, right);
        if (!InRange(difference, equals)) {
            return *refusal_;
        }
        return difference.Terms;
    }

private:
    using Polynomial = std::optional<QuadraticPolynomial>;

    const Token& Current() const { return tokens_[at_]; }
    bool At(TokenKind kind) const { return Current().Kind == kind; }

    EquationRefusal Refusal(const Token& where, std::string reason) {
        refusal_ = EquationRefusal{where.Column, std::move(reason)};
        return *refusal_;
    }

    std::nullopt_t Refuse(const Token& where, std::string reason) {
        Refusal(where, std::move(reason));
        return std::nullopt;
    }

    // The current token stands where a term should begin.
    std::nullopt_t MissingTerm() {
        const Token& token = Current();
        if (token.Kind == TokenKind::Invalid) {
            return Refuse(token, token.Text);
        }
        if (at_ == 0) {
            if (token.Kind == TokenKind::End) {
                return Refuse(token, "equazione vuota");
            }
            if (token.Kind == TokenKind::Equals) {
                return Refuse(token, "manca il primo membro");
            }
            return Refuse(token, "manca un termine prima di " + Quoted(token.Text));
        }
        const Token& previous = tokens_[at_ - 1];
        if (previous.Kind == TokenKind::Equals) {
            return Refuse(previous, "manca il secondo membro");
        }
        return Refuse(previous, "manca un termine dopo " + Quoted(previous.Text));
    }

    // Every coefficient 0 or within the range of doubles, with a numerator and a denominator
    // of at most LONGEST_BITS bits.
    bool InRange(const QuadraticPolynomial& p, const Token& where) {
        for (const Rational& c : p.Terms) {
            if (c == 0) {
                continue;
            }
            const Rational size = abs(c);
            if (size > largest_ || size < smallest_) {
                Refuse(where, std::string(OUT_OF_RANGE));
                return false;
            }
            if (msb(numerator(size)) >= LONGEST_BITS || msb(denominator(size)) >= LONGEST_BITS) {
                Refuse(where, "numero con troppe cifre");
                return false;
            }
        }
        return true;
    }

    Polynomial Checked(const QuadraticPolynomial& p, const Token& where) {
        return InRange(p, where) ? Polynomial(p) : std::nullopt;
    }

    Polynomial Multiplied(const QuadraticPolynomial& p, const QuadraticPolynomial& q,
                          const Token& where) {
        const auto product = Product(p, q);
        if (!product) {
            return Refuse(where, "grado " + std::to_string(DegreeOf(p) + DegreeOf(q)) +
                                     ": non è una conica");
        }
        return Checked(*product, where);
    }

    Polynomial Divided(const QuadraticPolynomial& p, const QuadraticPolynomial& q,
                       const Token& where) {
        if (DegreeOf(q) > 0) {
            return Refuse(where, "divisione per un'espressione con x o y");
        }
        const Rational& divisor = q.Terms[5];
        if (divisor == 0) {
            return Refuse(where, "divisione per zero");
        }
        return Checked(Scaled(p, 1 / divisor), where);
    }

    Polynomial Raised(const QuadraticPolynomial& base, unsigned exponent, const Token& where) {
        if (exponent > LARGEST_EXPONENT) {
            return Refuse(where, "esponente troppo grande");
        }
        const unsigned degree = static_cast<unsigned>(DegreeOf(base)) * exponent;
        if (degree > 2) {
            return Refuse(where, "grado " + std::to_string(degree) + ": non è una conica");
        }
        Polynomial power = ConstantPolynomial(1);
        for (unsigned i = 0; power && i < exponent; ++i) {
            power = Multiplied(*power, base, where);
        }
        return power;
    }

    // After "^": digits alone.
    std::optional<unsigned> WrittenExponent(const Token& caret) {
        const Token& token = Current();
        if (token.Kind != TokenKind::Number) {
            return Refuse(caret, "manca l'esponente dopo \"^\"");
        }
        unsigned exponent = 0;
        for (char c : token.Text) {
            if (!IsDigit(c)) {
                return Refuse(token, "l'esponente dev'essere un numero intero");
            }
            exponent = WithDigit(exponent, static_cast<unsigned>(c - '0'));
        }
        ++at_;
        return exponent;
    }

    Polynomial Expression(int depth) {
        Polynomial sum = Term(depth, true);
        while (sum && (At(TokenKind::Plus) || At(TokenKind::Minus))) {
            const Token& sign = Current();
            ++at_;
            const Polynomial term = Term(depth, false);
            if (!term) {
                return std::nullopt;
            }
            sum = Checked(
                sign.Kind == TokenKind::Minus ? Difference(*sum, *term) : Sum(*sum, *term), sign);
        }
        return sum;
    }

    // A sign may open a term only at the start of an expression or after "·" or "/".
    Polynomial Term(int depth, bool signAllowed) {
        Polynomial product = Factor(depth, signAllowed);
        while (product) {
            const Token& token = Current();
            if (token.Kind == TokenKind::Times || token.Kind == TokenKind::Divide) {
                ++at_;
                const Polynomial factor = Factor(depth, true);
                if (!factor) {
                    return std::nullopt;
                }
                product = token.Kind == TokenKind::Times ? Multiplied(*product, *factor, token)
                                                         : Divided(*product, *factor, token);
            } else if (token.Kind == TokenKind::X || token.Kind == TokenKind::Y ||
                       token.Kind == TokenKind::Open) {
                const Polynomial factor = Factor(depth, false);
                if (!factor) {
                    return std::nullopt;
                }
                product = Multiplied(*product, *factor, token);
            } else if (token.Kind == TokenKind::Number) {
                return Refuse(token, "manca un operatore prima di " + Quoted(token.Text));
            } else if (token.Kind == TokenKind::Invalid) {
                return Refuse(token, token.Text);
            } else {
                break;
            }
        }
        return product;
    }

    Polynomial Factor(int depth, bool signAllowed) {
        if (!At(TokenKind::Plus) && !At(TokenKind::Minus)) {
            return Power(depth);
        }
        if (!signAllowed) {
            return MissingTerm();
        }
        const bool negative = At(TokenKind::Minus);
        ++at_;
        const Polynomial power = Power(depth);
        if (!power) {
            return std::nullopt;
        }
        return negative ? Scaled(*power, -1) : *power;
    }

    Polynomial Power(int depth) {
        Polynomial base = Primary(depth);
        while (base && (At(TokenKind::Caret) || At(TokenKind::Superscript))) {
            const Token& token = Current();
            ++at_;
            const std::optional<unsigned> exponent =
                token.Kind == TokenKind::Superscript ? token.Exponent : WrittenExponent(token);
            if (!exponent) {
                return std::nullopt;
            }
            base = Raised(*base, *exponent, token);
        }
        return base;
    }

    Polynomial Primary(int depth) {
        const Token& token = Current();
        switch (token.Kind) {
        case TokenKind::Number: {
            ++at_;
            const std::optional<Rational> value =
                ParseRational(token.Text, DecimalMark::PointOrComma);
            if (!value) {
                return Refuse(token, std::string(OUT_OF_RANGE));
            }
            return Checked(ConstantPolynomial(*value), token);
        }
        case TokenKind::X:
            ++at_;
            return PolynomialX();
        case TokenKind::Y:
            ++at_;
            return PolynomialY();
        case TokenKind::Open: {
            if (depth == DEEPEST_NESTING) {
                return Refuse(token, "troppe parentesi annidate");
            }
            ++at_;
            const Polynomial inside = Expression(depth + 1);
            if (!inside) {
                return std::nullopt;
            }
            if (!At(TokenKind::Close)) {
                return Refuse(token, "parentesi \"(\" senza \")\"");
            }
            ++at_;
            return inside;
        }
        default:
            return MissingTerm();
        }
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    std::optional<EquationRefusal> refusal_;
    const Rational largest_{std::numeric_limits<double>::max()};
    const Rational smallest_{std::numeric_limits<double>::min()};
};

} // namespace

std::variant<ExactTerms, EquationRefusal> ParseEquation(std::string_view text) {
    return EquationReader(Tokens(text)).Read();
}

std::string EquationRefusalText(const EquationRefusal& refusal) {
    return "colonna " + std::to_string(refusal.Column) + ": " + refusal.Reason;
}
