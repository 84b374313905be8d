/*
 * Turns marked-up text into styled runs in three passes. The text is first cut into plain
 * stretches and well-formed tags, then closing tags are paired with opening ones, and last the
 * tokens are walked with a stack of open styles. Tags left without a partner are put out as
 * ordinary text, so no input is an error.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace ui {

namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Token {
    // A view into the caller's text, which must stay alive as long as the tokens do.
    std::string_view source;  // the characters as written
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    std::optional<RichTextColor> color;
    float size = 0.0f;
    // Set by matchTags on both tags of a pair; a tag without it is shown as text.
    bool matched = false;
};

// Names match exactly, in lower case. The array size must equal the number of entries: a larger
// one would add blank names that match an empty colour value.
constexpr std::array<std::pair<std::string_view, RichTextColor>, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},       {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},   {"lightblue", {173, 216, 230, 255}},
    {"lime", {0, 255, 0, 255}},       {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},   {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},  {"yellow", {255, 255, 0, 255}},
}};

std::string_view unquote(std::string_view v) {
    // The length check stops a lone quote from serving as both its own opening and closing mark.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<RichTextColor> parseColor(std::string_view v) {
    v = unquote(v);
    if (!v.empty() && v.front() == '#') {
        const std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts opaque for the six-digit form, so #FF8000 gives 255, 128, 0, 255.
        std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            const char* first = hex.data() + i * 2;
            const auto [end, ec] = std::from_chars(first, first + 2, channels[i], 16);
            // The end check catches a bad second digit: "1g" parses as 1 but stops one character
            // early.
            if (ec != std::errc() || end != first + 2) {
                return std::nullopt;
            }
        }
        return RichTextColor{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const auto& [name, color] : kNamedColors) {
        if (name == v) {
            return color;
        }
    }
    return std::nullopt;
}

std::optional<float> parseSize(std::string_view v) {
    v = unquote(v);
    float size = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // Parsing stops at the first character that doesn't fit, so the end check rejects "20px". The
    // finite check is needed because "inf" and "nan" parse without error.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(size) ||
        size <= 0.0f) {
        return std::nullopt;
    }
    return size;
}

// Reads the tag inside '<' ... '>' (body excludes the brackets); false when it is no tag.
bool readTag(std::string_view body, Token& token) {
    // The token may be partly filled in when this returns false, so the caller must drop it.
    if (!body.empty() && body.front() == '/') {
        token.closing = true;
        body.remove_prefix(1);
        if (body == "b") {
            token.kind = TagKind::Bold;
        } else if (body == "i") {
            token.kind = TagKind::Italic;
        } else if (body == "size") {
            token.kind = TagKind::Size;
        } else if (body == "color") {
            token.kind = TagKind::Color;
        } else {
            return false;
        }
        return true;
    }
    if (body == "b" || body == "i") {
        token.kind = body == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    const std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = body.substr(eq + 1);
    if (name == "color") {
        token.kind = TagKind::Color;
        token.color = parseColor(value);
        // A bad value fails the whole tag, which then stays visible in the text.
        return token.color.has_value();
    }
    if (name == "size") {
        token.kind = TagKind::Size;
        const std::optional<float> size = parseSize(value);
        token.size = size.value_or(0.0f);
        return size.has_value();
    }
    return false;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    const auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            Token plain;
            plain.source = text.substr(textStart, end - textStart);
            tokens.push_back(plain);
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // Another '<' before the '>' means this one opens no tag. In "a < b <b>" the first bracket
        // stays text and the scan goes on to find the real tag. With no further '<', npos is
        // larger than any position and the test passes.
        if (close == std::string_view::npos || nextOpen < close) {
            continue;
        }
        Token tag;
        tag.source = text.substr(i, close - i + 1);
        tag.isTag = true;
        if (!readTag(text.substr(i + 1, close - i - 1), tag)) {
            // textStart is left alone, so the rejected tag joins the plain text around it.
            continue;
        }
        flushText(i);
        tokens.push_back(tag);
        textStart = close + 1;
        i = close;
    }
    flushText(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag when they are of the same kind.
void matchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag) {
            continue;
        }
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<RichTextRun> parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    std::vector<RichTextRun> runs;
    // These point into tokens, which must not grow or shrink from here on.
    std::vector<const Token*> styles;  // matched open tags, innermost last
    const auto style = [&]() {
        RichTextRun r;
        // Goes from the outermost tag inwards, so an inner size or colour replaces an outer one
        // while bold and italic add up.
        for (const Token* t : styles) {
            switch (t->kind) {
                case TagKind::Bold:
                    r.bold = true;
                    break;
                case TagKind::Italic:
                    r.italic = true;
                    break;
                case TagKind::Size:
                    r.size = t->size;
                    break;
                case TagKind::Color:
                    r.color = t->color;
                    break;
            }
        }
        return r;
    };
    const auto append = [&](std::string_view s) {
        RichTextRun r = style();
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            // Joins neighbours of equal style, so an unclosed tag doesn't split a run: "a<b>c"
            // makes three tokens but one run.
            if (last.color == r.color && last.size == r.size && last.bold == r.bold &&
                last.italic == r.italic) {
                last.text += s;
                return;
            }
        }
        r.text = std::string(s);
        runs.push_back(std::move(r));
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.matched) {
            append(t.source);
        } else if (!t.closing) {
            styles.push_back(&t);
        } else {
            // Matched pairs nest properly, so the top of the stack is this tag's opener.
            styles.pop_back();
        }
    }
    return runs;
}

}  // namespace ui
