/*
 * Turns scenario text into a ScriptFile of scenarios and their commands, collecting every error
 * rather than stopping at the first. parseScript splits the text into numbered lines and tokenizes
 * each one, decoding quoted strings to Windows-1252 bytes along the way. Parser then walks those
 * lines, expands each/do/end tables into one command per row, and matches every command against
 * commandTable by its longest name of up to three words. A command is kept only after both its
 * grammar and its own check pass, and a command that comes before any scenario is an error.
 */
#include "ScenarioParser.h"

#include "ScenarioCommands.h"
#include "ScenarioText.h"
#include "platform/text/VbText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <span>

namespace scenario {

namespace {

// The -1 for a non-hex character is what decodeString reports as a bad \x escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A continuation byte or an invalid lead byte counts as length 1, so the scan in toCp1252 always
// moves forward.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// UTF-8 text to Windows-1252, failing on a character that has no byte there
// rather than turning it into "?" unseen.
bool toCp1252(std::string_view utf8, std::string& out, std::string& error) {
    for (std::size_t i = 0; i < utf8.size();) {
        // The length is clamped, so a truncated sequence at the end of the text takes only the
        // bytes that remain.
        std::size_t n = std::min(utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::string_view character = utf8.substr(i, n);
        std::string byte = platform::Utf8ToCp1252(character);
        // A character is accepted only if its byte converts back to the same UTF-8 text, which
        // catches any lossy mapping.
        if (platform::Cp1252ToUtf8(byte) != character) {
            error = "the string holds " + std::string(character) +
                    ", which has no Windows-1252 byte (write it as \\xHH)";
            return false;
        }
        out += byte;
        i += n;
    }
    return true;
}

struct Line {
    std::vector<Arg> tokens;
    std::string source; // without the comment, trimmed
    std::string error;
};

// Splits a line into words and quoted strings, stopping at a # outside a string. The first error
// stops tokenizing and keeps the tokens read up to that point.
Line tokenize(std::string_view text) {
    Line line;
    std::size_t i = 0, cut = text.size();
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') {
            cut = i;
            break;
        }
        if (c == '"') {
            std::size_t close = i + 1;
            while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
            if (close >= text.size()) {
                line.error = "the string has no closing quote";
                break;
            }
            Arg arg{decodeString(text.substr(i + 1, close - i - 1), line.error), true};
            if (!line.error.empty()) break;
            i = close + 1;
            // A closing quote must be followed by a blank, a tab, a # or the end of the line.
            if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '#') {
                line.error = "a string runs into the next word: put a blank after its closing quote";
                break;
            }
            line.tokens.push_back(std::move(arg));
        } else {
            std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '"') ++i;
            if (i < text.size() && text[i] == '"') {
                line.error = "a quote inside a word: put a blank before the string";
                break;
            }
            line.tokens.push_back({std::string(text.substr(start, i - start)), false});
        }
    }
    // When tokenizing stops at an error before any #, cut is still the full length, so source
    // keeps the whole line.
    line.source = std::string(text.substr(0, cut));
    while (!line.source.empty() && (line.source.back() == ' ' || line.source.back() == '\t')) line.source.pop_back();
    std::size_t lead = line.source.find_first_not_of(" \t");
    line.source.erase(0, lead == std::string::npos ? line.source.size() : lead);
    return line;
}

// Words that open several commands ("expect text", "answer input", ...).
bool opensSeveral(std::string_view word) {
    // Counts the command names that equal the word or begin with the word and a space. More than
    // one means the word opens several commands.
    int count = 0;
    for (const auto& spec : commandTable())
        if (spec.name.starts_with(std::string(word) + " ") || spec.name == word) ++count;
    return count > 1;
}

// tokens is never empty here. An ambiguous first word followed by nothing or by a string lists
// that word's second words. An ambiguous first word followed by another word suggests a full
// two-word name. Any other first word gets a suggestion among the first words.
std::string unknownCommand(const std::vector<Arg>& tokens) {
    const std::string& first = tokens[0].text;
    std::vector<std::string> names;
    for (const auto& spec : commandTable()) names.push_back(spec.name);
    if (opensSeveral(first)) {
        if (tokens.size() < 2 || tokens[1].quoted) {
            std::string choices;
            for (const auto& n : names)
                if (n.starts_with(first + " ")) choices += (choices.empty() ? "" : ", ") + n.substr(first.size() + 1);
            return first + " what? one of: " + choices;
        }
        std::string two = first + " " + tokens[1].text;
        return "unknown command " + two + didYouMean(two, names);
    }
    std::set<std::string> firstWords;
    for (const auto& n : names) firstWords.insert(n.substr(0, n.find(' ')));
    return "unknown command " + first + didYouMean(first, {firstWords.begin(), firstWords.end()});
}

} // namespace

std::string decodeString(std::string_view body, std::string& error) {
    std::string out;
    std::size_t run = 0; // start of the plain text not yet converted
    // Plain text is converted in runs through toCp1252, while escapes append raw bytes, so \xHH
    // gives exactly that byte whatever its meaning in the code page.
    auto flush = [&](std::size_t upTo) { return toCp1252(body.substr(run, upTo - run), out, error); };
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') continue;
        if (!flush(i)) return "";
        // A lone backslash at the end reads as '\0' and so falls into the default error.
        char e = i + 1 < body.size() ? body[i + 1] : '\0';
        switch (e) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'x': {
            int high = i + 2 < body.size() ? hexValue(body[i + 2]) : -1;
            int low = i + 3 < body.size() ? hexValue(body[i + 3]) : -1;
            if (high < 0 || low < 0) {
                // substr clamps at the end of the body, so a body ending in \x4 reports "\x4".
                error = "bad escape \\x" + std::string(body.substr(i + 2, 2)) + ": \\x takes two hex digits";
                return "";
            }
            // For example, \x4A gives 4*16+10 = 74.
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            error = "bad escape \\" + std::string(1, e) + " (the escapes are \\r \\n \\t \\\" \\\\ \\xHH)";
            return "";
        }
        // Steps past the escape letter, and for \x past the two digits as well. run then points
        // just after the whole escape.
        ++i;
        run = i + 1;
    }
    // Converts the plain text left after the last escape, or the whole body if it had none.
    if (!flush(body.size())) return "";
    return out;
}

namespace {

// One line of the file, tokenized.
struct NumberedLine {
    int number = 0;
    Line line;
};

// The table form: a block of commands run once per row, each $name word of
// the block standing for the row's cell in that column.
//   each $box $title
//     txtTitle "Title"
//     txtDirector "Director"
//   do
//     click $box
//     expect msgbox "Hit edit to change." title $title
//   end
struct Table {
    // Column names keep their $ so that body words can be compared with them directly.
    std::vector<std::string> columns;
    std::vector<NumberedLine> rows, body;
};

// Only an unquoted first word counts, so a quoted "end" is not taken as a keyword.
bool isWord(const Line& l, std::string_view word) {
    return !l.tokens.empty() && !l.tokens[0].quoted && l.tokens[0].text == word;
}

class Parser {
public:
    explicit Parser(const std::string& path) { file_.path = path; }

    void lines(const std::vector<NumberedLine>& all) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const NumberedLine& l = all[i];
            if (!l.line.error.empty()) {
                fail(l, l.line.error);
                continue;
            }
            if (l.line.tokens.empty()) continue;
            if (isWord(l.line, "each")) {
                // table returns the index of its end line, and the loop's ++i then steps past it.
                i = table(all, i);
                continue;
            }
            if (isWord(l.line, "do") || isWord(l.line, "end")) {
                fail(l, l.line.tokens[0].text + " without each: a table starts with each $column ...");
                continue;
            }
            command(l.number, l.line.source, l.line.tokens);
        }
    }

    ScriptFile take() {
        if (file_.scenarios.empty() && file_.errors.empty()) file_.errors.push_back({0, "", "no scenario in the file"});
        return std::move(file_);
    }

private:
    void fail(const NumberedLine& l, std::string message) {
        file_.errors.push_back({l.number, l.line.source, std::move(message)});
    }

    // Reads the table that starts at all[at] and runs its rows; returns the
    // index of its end line.
    std::size_t table(const std::vector<NumberedLine>& all, std::size_t at) {
        const NumberedLine& head = all[at];
        Table t;
        // Errors are compared with this count later, so any error inside the table, including a
        // bad row or a tokenize error, keeps the table from running.
        const std::size_t errorsBefore = file_.errors.size();
        for (std::size_t k = 1; k < head.line.tokens.size(); ++k) {
            const Arg& col = head.line.tokens[k];
            if (col.quoted || col.text.size() < 2 || col.text[0] != '$')
                fail(head, "a column of each is a $name, found " + (col.quoted ? inQuotes(col.text) : col.text));
            else t.columns.push_back(col.text);
        }
        // With a bad head, the row-width and $name checks are skipped, so they do not pile up
        // errors against incomplete columns.
        const bool badHead = file_.errors.size() != errorsBefore;
        if (t.columns.empty() && !badHead) fail(head, "usage: each $column ... (rows, then do, the commands, end)");
        bool inBody = false;
        std::size_t i = at + 1;
        for (; i < all.size(); ++i) {
            const NumberedLine& l = all[i];
            if (!l.line.error.empty()) {
                fail(l, l.line.error);
                continue;
            }
            if (l.line.tokens.empty()) continue;
            // end closes only the body, and do opens the body only once. A second do is reported
            // as being inside a table.
            if (isWord(l.line, "end") && inBody) break;
            if (isWord(l.line, "do") && !inBody) {
                inBody = true;
                continue;
            }
            if (isWord(l.line, "end")) {
                fail(l, "end before do: the rows come first, then do, the commands and end");
                continue;
            }
            if (isWord(l.line, "each") || isWord(l.line, "scenario") || isWord(l.line, "do")) {
                fail(l, l.line.tokens[0].text + " inside a table: a table ends with end before it");
                continue;
            }
            // With two columns, the row txtTitle "Title" extra has 3 cells and fails here.
            if (!inBody && !badHead && l.line.tokens.size() != t.columns.size())
                fail(l, "a row of " + std::to_string(l.line.tokens.size()) + " cells for " +
                            std::to_string(t.columns.size()) + " columns");
            (inBody ? t.body : t.rows).push_back(l);
        }
        // The table ran to the end of the file. Returning all.size() also ends the outer loop in
        // lines.
        if (i == all.size()) {
            fail(head, inBody ? "each without end" : "each without do and end");
            return i;
        }
        if (t.rows.empty()) fail(head, "a table without rows");
        for (const auto& l : badHead ? std::span<const NumberedLine>{} : std::span<const NumberedLine>(t.body))
            for (const Arg& token : l.line.tokens)
                if (!token.quoted && token.text.starts_with('$') &&
                    std::find(t.columns.begin(), t.columns.end(), token.text) == t.columns.end())
                    fail(l, "no column " + token.text + " in this table" + didYouMean(token.text, t.columns));
        if (file_.errors.size() != errorsBefore) return i; // a table with a mistake runs nothing
        // Rows form the outer loop, so the whole block runs for the first row before any command
        // runs for the second.
        for (const auto& row : t.rows)
            for (const auto& l : t.body) expand(t, row, l);
        return i;
    }

    // One command of the block for one row.
    void expand(const Table& t, const NumberedLine& row, const NumberedLine& l) {
        std::vector<Arg> tokens;
        for (const Arg& token : l.line.tokens) {
            if (token.quoted || !token.text.starts_with('$')) {
                tokens.push_back(token);
                continue;
            }
            auto col = std::find(t.columns.begin(), t.columns.end(), token.text);
            // The column is always found, because table has checked every $ word. The cell is
            // copied as written, quoted or not.
            tokens.push_back(row.line.tokens[static_cast<std::size_t>(col - t.columns.begin())]);
        }
        // The source is extended with the row's line, so a failure names both the block's line and
        // the row's.
        command(l.number, l.line.source + "  (row of line " + std::to_string(row.number) + ": " + row.line.source + ")",
                tokens);
    }

    void command(int number, const std::string& source, const std::vector<Arg>& tokens) {
        auto fail = [&](std::string message) { file_.errors.push_back({number, source, std::move(message)}); };
        if (tokens[0].quoted) {
            fail("a line starts with a command, not a string");
            return;
        }
        // The longest name that is a command: "expect msgbox like" before "expect msgbox".
        const CommandSpec* spec = nullptr;
        // Tries three, two and then one word. If any of the first words is quoted, that length is
        // skipped. The break comes before the decrement, so words ends as the matched length, or 0
        // when nothing matched.
        std::size_t words = std::min<std::size_t>(3, tokens.size());
        for (; words > 0 && !spec; --words) {
            if (std::any_of(tokens.begin(), tokens.begin() + static_cast<long>(words),
                            [](const Arg& a) { return a.quoted; }))
                continue;
            std::string name;
            for (std::size_t w = 0; w < words; ++w) name += (w ? " " : "") + tokens[w].text;
            if ((spec = findCommand(name))) break;
        }
        if (!spec) {
            fail(unknownCommand(tokens));
            return;
        }
        std::vector<Arg> args(tokens.begin() + static_cast<long>(words), tokens.end());
        std::string why = spec->grammar.check(args);
        // For "start mian", start matches as one word but its grammar reports usage. If "start
        // mian" is close to a real command name, the typo message replaces the usage message.
        if (why.starts_with("usage: ") && words == 1 && !args.empty() && !args[0].quoted && opensSeveral(tokens[0].text)) {
            // "start mian" reads as start with a stray word; the typo is the likelier mistake.
            std::string two = tokens[0].text + " " + args[0].text;
            std::vector<std::string> names;
            for (const auto& c : commandTable()) names.push_back(c.name);
            if (!nearest(two, names).empty()) why = "unknown command " + two + didYouMean(two, names);
        }
        // The command's own check runs only after its grammar has passed.
        if (why.empty() && spec->check) why = spec->check(args);
        if (!why.empty()) {
            fail(why);
            return;
        }
        // A command without a run function opens a new scenario named by its first argument.
        if (!spec->run) {
            file_.scenarios.push_back({args[0].text, number, source, {}});
            return;
        }
        if (file_.scenarios.empty()) {
            fail("a command before the first scenario: start with scenario \"<name>\"");
            return;
        }
        // The arguments are what follow the matched name's words.
        file_.scenarios.back().commands.push_back({number, source, spec, std::move(args)});
    }

    ScriptFile file_;
};

} // namespace

ScriptFile parseScript(std::string_view text, const std::string& path) {
    // A leading UTF-8 byte order mark is skipped.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<NumberedLine> all;
    int number = 0;
    // Using <= means text that ends with a newline yields a final empty line and empty text yields
    // one line. Either way, lines are numbered from 1.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t newline = text.find('\n', at);
        std::string_view raw = text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        at = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++number;
        // A CR before the newline is dropped, so CRLF files tokenize the same as LF files.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        all.push_back({number, tokenize(raw)});
    }
    Parser parser(path);
    parser.lines(all);
    return parser.take();
}

ScriptFile parseScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptFile file;
        file.path = path;
        file.errors.push_back({0, "", "cannot read the file"});
        return file;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    return parseScript(text, path);
}

} // namespace scenario
