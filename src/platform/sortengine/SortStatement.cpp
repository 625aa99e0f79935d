/*
 * Turns the sort statement text into a checked SortStatement in two passes. scan splits the text
 * into clauses, each holding its arguments as raw text, a quoted flag and a position. build then
 * sends each clause, by its keyword in upper case, to a reader that checks the arguments and fills
 * the statement. After all readers have run, build checks that S and Record were given, fills in
 * the default output line and checks that every field lies inside the record. Any error is thrown
 * as a StatementError, which ParseSortStatement alone catches and turns into a return code and a
 * message.
 */
#include "platform/sortengine/SortStatement.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace sortengine {

namespace {

// Thrown from any depth of scanning or building, so parsing stops at the first error and no partly
// built statement ever reaches the caller.
struct StatementError {
    ReturnCode rc;
    std::string message;
};

// pos is the 0-based offset just after the "(" or "," that opens the argument, so it can point at
// a blank before the text.
struct Arg {
    std::string text; // blanks around it dropped, unless quoted
    bool quoted = false;
    std::size_t pos = 0;
};

// The keyword keeps the case it was written in, so messages quote the text as the user wrote it.
struct Clause {
    std::string keyword;
    std::size_t pos = 0;
    std::vector<Arg> args;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Messages count from 1, so offset 0 is reported as "at position 1".
std::string at(std::size_t pos) { return " at position " + std::to_string(pos + 1); }

// Each char goes through unsigned char first, because std::toupper on a negative char is
// undefined.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string trimmed(std::string_view s) {
    std::size_t first = 0, last = s.size();
    while (first < last && isBlank(s[first])) ++first;
    while (last > first && isBlank(s[last - 1])) --last;
    return std::string(s.substr(first, last - first));
}

// Reads one clause's arguments from just after its "(" to its ")".
std::vector<Arg> scanArgs(std::string_view text, std::size_t& i, const std::string& keyword) {
    std::vector<Arg> args;
    // Each argument records where it starts, so later errors can point at it even when its text is
    // empty.
    Arg arg{{}, false, i};
    std::string raw;
    for (;;) {
        if (i >= text.size())
            throw StatementError{ReturnCode::Syntax, "the clause " + keyword + " is not closed by \")\""};
        const char ch = text[i];
        // A quote may open an argument only when nothing but blanks came before it. The value runs
        // to the next quote with no escape, so it can never contain a double quote. Blanks inside
        // the quotes are kept.
        if (ch == '"') {
            if (arg.quoted || !trimmed(raw).empty())
                throw StatementError{ReturnCode::Syntax, "a quoted value must make up a whole argument" + at(i)};
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos)
                throw StatementError{ReturnCode::Syntax, "the quoted value" + at(i) + " is not closed"};
            // Replaces whatever blanks were gathered before the quote, so they are not part of the
            // value.
            raw = std::string(text.substr(i + 1, close - i - 1));
            arg.quoted = true;
            i = close + 1;
            continue;
        }
        // Every "," or ")" ends one argument, so "()" yields one empty argument rather than none,
        // and "a,,b" yields an empty middle one. The readers reject empty text where it matters.
        if (ch == ',' || ch == ')') {
            arg.text = arg.quoted ? raw : trimmed(raw);
            args.push_back(std::move(arg));
            ++i;
            if (ch == ')') return args;
            arg = Arg{{}, false, i};
            raw.clear();
            continue;
        }
        // Parentheses cannot nest, so the first ")" outside quotes always closes the clause.
        // Inside quotes, "(" and ")" are taken as plain text by the branch above.
        if (ch == '(') throw StatementError{ReturnCode::Syntax, "\"(\" inside the clause " + keyword + at(i)};
        // After a closing quote only blanks may come before the next "," or ")".
        if (arg.quoted && !isBlank(ch))
            throw StatementError{ReturnCode::Syntax, "text follows a quoted value" + at(i)};
        raw += ch;
        ++i;
    }
}

// A keyword is letters only, with blanks allowed before its "(". No blank is needed between one
// clause's ")" and the next keyword, because the leading skip also accepts zero blanks.
std::vector<Clause> scan(std::string_view text) {
    std::vector<Clause> clauses;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i == text.size()) return clauses;
        const std::size_t start = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
        if (i == start) throw StatementError{ReturnCode::Syntax, "a clause was expected" + at(start)};
        Clause clause{std::string(text.substr(start, i - start)), start, {}};
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i == text.size() || text[i] != '(')
            throw StatementError{ReturnCode::Syntax, "\"(\" was expected after " + clause.keyword + at(i)};
        ++i;
        clause.args = scanArgs(text, i, clause.keyword);
        clauses.push_back(std::move(clause));
    }
}

// A position or length: 1 to kMaxRecordLength, digits only.
std::size_t number(const Arg& arg, ReturnCode rc, const std::string& what) {
    // At most six digits, so std::stoul cannot overflow. Anything quoted, empty or not made of
    // digits becomes 0, which the range check then rejects. For example "0", "65536" and "1a" all
    // fail, and "649" passes.
    const bool digits = !arg.quoted && !arg.text.empty() && arg.text.size() <= 6 &&
                        std::all_of(arg.text.begin(), arg.text.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const std::size_t value = digits ? std::stoul(arg.text) : 0;
    if (value < 1 || value > kMaxRecordLength)
        throw StatementError{rc, what + " must be a number from 1 to " + std::to_string(kMaxRecordLength) + at(arg.pos) +
                                ", not \"" + arg.text + "\""};
    return value;
}

// Turns the 1-based start into a 0-based one: "5","10" gives start 4, length 10. The braced list
// evaluates left to right, so a bad start is reported before a bad length.
Field field(const Arg& start, const Arg& length, ReturnCode rc, const std::string& clause) {
    return {number(start, rc, clause + " start") - 1, number(length, rc, clause + " length")};
}

void expectWord(const Arg& arg, std::string_view word, ReturnCode rc, const std::string& what) {
    // The comparison ignores case, so the word passed in must be upper case. A quoted "C" is
    // refused.
    if (arg.quoted || upper(arg.text) != word)
        throw StatementError{rc, what + " must be " + std::string(word) + at(arg.pos) + ", not \"" + arg.text + "\""};
}

void readSort(const Clause& c, SortStatement& statement) {
    // Each key takes exactly four arguments. "S()" has one empty argument, so it fails here too.
    // S(1,40,C,A,41,5,C,D) gives two keys, kept in the order they are written.
    if (c.args.size() % 4 != 0)
        throw StatementError{ReturnCode::BadSortKey, "S takes start,length,C,A or D for each key" + at(c.pos)};
    // The key limit is checked before any key is read, so an over-long S reports the count rather
    // than a field error.
    if (c.args.size() / 4 > kMaxSortKeys)
        throw StatementError{ReturnCode::BadSortKey, "S takes at most " + std::to_string(kMaxSortKeys) + " keys"};
    for (std::size_t k = 0; k < c.args.size(); k += 4) {
        SortKey key{field(c.args[k], c.args[k + 1], ReturnCode::BadSortKey, "S"), false};
        expectWord(c.args[k + 2], "C", ReturnCode::BadSortKey, "the key type (only character keys are sorted)");
        const std::string order = upper(c.args[k + 3].text);
        if (c.args[k + 3].quoted || (order != "A" && order != "D"))
            throw StatementError{ReturnCode::BadSortKey, "the order must be A or D" + at(c.args[k + 3].pos) + ", not \"" +
                                                        c.args[k + 3].text + "\""};
        key.descending = order == "D";
        statement.keys.push_back(key);
    }
}

void readAltseq(const Clause& c, SortStatement& statement) {
    // "ALTSEQ()" reaches here with one empty argument, which is caught by the empty-text test.
    if (c.args.size() != 1 || c.args[0].text.empty())
        throw StatementError{ReturnCode::UnknownTable, "ALTSEQ takes the name of one collating table" + at(c.pos)};
    const CollatingTable* table = FindCollatingTable(c.args[0].text);
    if (!table)
        throw StatementError{ReturnCode::UnknownTable,
                        "the collating table \"" + c.args[0].text + "\" is not one the engine carries (UPPER.ALT)"};
    // Replaces the IdentityTable default that SortStatement starts with.
    statement.table = table;
}

void readOutrec(const Clause& c, SortStatement& statement) {
    const auto& args = c.args;
    // A word starting with a digit begins a start,length pair and also uses up the next argument,
    // which is why k steps twice. OUTREC(1,40,Arrn,CRLF) gives Bytes{0,40}, RecordNumber and
    // LineEnd. In OUTREC(1,Arrn) the pair's length "Arrn" fails the number check.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string word = upper(args[k].text);
        if (!args[k].quoted && word == "ARRN") {
            statement.out.push_back({OutItem::Kind::RecordNumber, {}});
        } else if (!args[k].quoted && word == "CRLF") {
            statement.out.push_back({OutItem::Kind::LineEnd, {}});
        } else if (!args[k].quoted && !word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
            if (k + 1 == args.size())
                throw StatementError{ReturnCode::BadOutrec, "OUTREC start" + at(args[k].pos) + " has no length"};
            statement.out.push_back({OutItem::Kind::Bytes, field(args[k], args[k + 1], ReturnCode::BadOutrec, "OUTREC")});
            ++k;
        } else {
            throw StatementError{ReturnCode::BadOutrec, "OUTREC takes start,length pairs, Arrn and CRLF; \"" + args[k].text +
                                                       "\"" + at(args[k].pos) + " is none of them"};
        }
    }
    // Checked once all items are read, and a start,length pair counts as one item, so OUTREC may
    // hold more than 64 arguments.
    if (statement.out.size() > kMaxOutItems)
        throw StatementError{ReturnCode::BadOutrec, "OUTREC takes at most " + std::to_string(kMaxOutItems) + " items"};
}

void readInclude(const Clause& c, SortStatement& statement) {
    if (c.args.size() != 5)
        throw StatementError{ReturnCode::BadInclude, "Include takes start,length,C,op,\"value\"" + at(c.pos)};
    // The EQ placed here is only a starting value, which the operator lookup below overwrites.
    Condition cond{field(c.args[0], c.args[1], ReturnCode::BadInclude, "Include"), Compare::EQ, {}};
    expectWord(c.args[2], "C", ReturnCode::BadInclude, "the Include type");
    static constexpr std::pair<std::string_view, Compare> kOps[] = {
        {"EQ", Compare::EQ}, {"NE", Compare::NE}, {"GT", Compare::GT},
        {"GE", Compare::GE}, {"LT", Compare::LT}, {"LE", Compare::LE},
    };
    const std::string op = upper(c.args[3].text);
    const auto found = std::find_if(std::begin(kOps), std::end(kOps), [&](const auto& p) { return p.first == op; });
    if (c.args[3].quoted || found == std::end(kOps))
        throw StatementError{ReturnCode::BadInclude, "the comparison must be EQ, NE, GT, GE, LT or LE" + at(c.args[3].pos) +
                                                    ", not \"" + c.args[3].text + "\""};
    cond.op = found->second;
    // The value must be quoted even when it would read the same without quotes, so blanks in it
    // are never trimmed away.
    if (!c.args[4].quoted)
        throw StatementError{ReturnCode::BadInclude, "the Include value" + at(c.args[4].pos) + " must stand in double quotes"};
    if (c.args[4].text.size() > cond.field.length)
        throw StatementError{ReturnCode::BadInclude, "the Include value \"" + c.args[4].text + "\" is longer than its field"};
    cond.value = c.args[4].text;
    // Padding with blanks lets includes compare the whole field in one memcmp. For a 6-byte field,
    // "00" becomes "00" followed by four blanks. An empty quoted value becomes all blanks.
    cond.value.resize(cond.field.length, ' ');
    statement.include = std::move(cond);
}

void readRecord(const Clause& c, SortStatement& statement) {
    if (c.args.size() != 1)
        throw StatementError{ReturnCode::BadRecordLength, "Record takes one length" + at(c.pos)};
    statement.recordLength = number(c.args[0], ReturnCode::BadRecordLength, "the record length");
}

void checkInside(const Field& f, const SortStatement& statement, const char* clause) {
    // start is 0-based, so start + length may equal the record length. With Record(649), field
    // 640,10 (start 639) ends at 649 and fits, while 641,10 ends at 650 and is refused. Both parts
    // are at most 65535, so the sum cannot overflow.
    if (f.start + f.length > statement.recordLength)
        throw StatementError{ReturnCode::FieldOutsideRecord,
                        std::string(clause) + " field " + std::to_string(f.start + 1) + "," + std::to_string(f.length) +
                            " lies outside the " + std::to_string(statement.recordLength) + "-byte record"};
}

SortStatement build(const std::vector<Clause>& clauses) {
    using Reader = void (*)(const Clause&, SortStatement&);
    static constexpr std::pair<std::string_view, Reader> kClauses[] = {
        {"S", readSort}, {"ALTSEQ", readAltseq}, {"OUTREC", readOutrec}, {"INCLUDE", readInclude}, {"RECORD", readRecord},
    };
    SortStatement statement;
    // seen holds the table's own name and not the text as written, so "s" and "S" count as the
    // same clause.
    std::vector<std::string_view> seen;
    for (const Clause& c : clauses) {
        const std::string keyword = upper(c.keyword);
        const auto found =
            std::find_if(std::begin(kClauses), std::end(kClauses), [&](const auto& p) { return p.first == keyword; });
        if (found == std::end(kClauses))
            throw StatementError{ReturnCode::UnknownClause, "\"" + c.keyword + "\"" + at(c.pos) + " is no clause the engine knows"};
        if (std::find(seen.begin(), seen.end(), found->first) != seen.end())
            throw StatementError{ReturnCode::RepeatedClause, c.keyword + at(c.pos) + " is given twice"};
        seen.push_back(found->first);
        // Readers run in the order the clauses are written, and Record may come last, which is why
        // no field can be checked against the record length until the loop ends.
        found->second(c, statement);
    }
    if (statement.keys.empty()) throw StatementError{ReturnCode::MissingClause, "the sort key S(...) is missing"};
    if (statement.recordLength == 0) throw StatementError{ReturnCode::MissingClause, "the record length Record(...) is missing"};
    // Without OUTREC, the line is the whole record with no CRLF added.
    if (statement.out.empty()) statement.out.push_back({OutItem::Kind::Bytes, {0, statement.recordLength}});

    // The check runs after the default line is added, and that default always fits.
    for (const auto& key : statement.keys) checkInside(key.field, statement, "S");
    for (const auto& item : statement.out)
        if (item.kind == OutItem::Kind::Bytes) checkInside(item.field, statement, "OUTREC");
    if (statement.include) checkInside(statement.include->field, statement, "Include");
    return statement;
}

} // namespace

// The sum of all key lengths: S(1,40,C,A,41,5,C,D) gives 45.
std::size_t SortStatement::keyWidth() const {
    std::size_t width = 0;
    for (const auto& key : keys) width += key.field.length;
    return width;
}

// The bytes of one output line: OUTREC(1,40,Arrn,CRLF) gives 40 + 7 + 2 = 49.
std::size_t SortStatement::lineWidth() const {
    std::size_t width = 0;
    for (const auto& item : out) {
        switch (item.kind) {
        case OutItem::Kind::Bytes: width += item.field.length; break;
        case OutItem::Kind::RecordNumber: width += kRecordNumberWidth; break;
        case OutItem::Kind::LineEnd: width += 2; break;
        }
    }
    return width;
}

// The record must hold at least the Include field, which build has checked against recordLength.
// memcmp compares raw unsigned bytes, not bytes through the collating table.
bool SortStatement::includes(const char* record) const {
    if (!include) return true;
    const int order = std::memcmp(record + include->field.start, include->value.data(), include->field.length);
    switch (include->op) {
    case Compare::EQ: return order == 0;
    case Compare::NE: return order != 0;
    case Compare::GT: return order > 0;
    case Compare::GE: return order >= 0;
    case Compare::LT: return order < 0;
    case Compare::LE: return order <= 0;
    }
    // Reached only by an op outside the six enumerators.
    return false;
}

ParsedStatement ParseSortStatement(std::string_view text) {
    try {
        // The statement is present only on this path, and on error only the code and the message
        // are returned.
        return {build(scan(text)), ReturnCode::Ok, {}};
    } catch (const StatementError& e) {
        return {std::nullopt, e.rc, e.message};
    }
}

} // namespace sortengine
