/*
 * Turns a command's usage line into a tree of elements and checks a scenario's argument list
 * against it. The constructor skips the command's name words, and parseElements reads the rest:
 * each token becomes an Element holding its '|' alternatives as Slots, and each bracketed span
 * becomes a nested group, marked repeated when "..." follows. check walks the tree with
 * matchSequence, which consumes arguments left to right through one shared position. fitAny and
 * fit turn a mismatch into a message, and arguments left over give the usage line.
 */
#include "CommandGrammar.h"

#include "ScenarioKeys.h"
#include "ScenarioText.h"
#include "records/CatalogRecord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace scenario {

namespace {

using Slot = CommandGrammar::Slot;
using Element = CommandGrammar::Element;

// The argument for any of these placeholders must be a number; fit further requires a <record> to
// be 1 or more.
constexpr std::array<std::string_view, 7> kNumberSlots = {"<record>", "<count>", "<bytes>", "<topic>",
                                                          "<page>",   "<line>",  "<color>"};
constexpr std::array<std::string_view, 5> kNameSlots = {"<control>", "<list>", "<name>", "<window>", "<menu>"};

// The order of tests matters: a quoted token is tested first, and any '<' placeholder not in the
// lists falls back to Word. Anything else is a literal that must be matched word for word.
Slot slotOf(std::string_view text) {
    auto has = [&](auto& list) { return std::find(list.begin(), list.end(), text) != list.end(); };
    // A quoted token longer than two characters, such as "<text>", takes any quoted argument; its
    // text is kept only for messages.
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') return {Slot::Kind::String, std::string(text)};
    if (has(kNumberSlots)) return {Slot::Kind::Number, std::string(text)};
    if (has(kNameSlots)) return {Slot::Kind::Name, std::string(text)};
    if (text == "<key>") return {Slot::Kind::Key, std::string(text)};
    if (text == "<field>") return {Slot::Kind::Field, std::string(text)};
    if (text.front() == '<') return {Slot::Kind::Word, std::string(text)};
    return {Slot::Kind::Literal, std::string(text)};
}

// Reads elements up to `end` (']' inside a group, '\0' at the top).
std::vector<Element> parseElements(std::string_view usage, std::size_t& i, char end) {
    std::vector<Element> out;
    // i is shared with the recursive calls, so a nested group returns with i just past its ']'.
    while (i < usage.size()) {
        if (usage[i] == ' ') {
            ++i;
            continue;
        }
        if (usage[i] == end) {
            ++i;
            return out;
        }
        Element e;
        if (usage[i] == '[') {
            ++i;
            e.group = parseElements(usage, i, ']');
            if (usage.substr(i, 3) == "...") {
                e.repeated = true;
                i += 3;
            }
        } else {
            // A token ends at a space or a ']', so "[times <count>]" yields the token "<count>"
            // and leaves the ']' for the end test.
            std::size_t start = i;
            while (i < usage.size() && usage[i] != ' ' && usage[i] != ']') ++i;
            std::string_view token = usage.substr(start, i - start);
            // When no '|' remains, bar is npos and substr takes the rest, so the last alternative
            // is pushed before the loop stops; "yes|no" yields yes, then no.
            for (std::size_t from = 0;;) {
                std::size_t bar = token.find('|', from);
                e.alternatives.push_back(slotOf(token.substr(from, bar - from)));
                if (bar == std::string_view::npos) break;
                from = bar + 1;
            }
        }
        out.push_back(std::move(e));
    }
    // Running out of line inside a group means a '[' had no ']'. At the top level, running out of
    // line is the normal finish.
    if (end != '\0') throw std::logic_error("usage line without its ']': " + std::string(usage));
    return out;
}

std::string shown(const Arg& a) { return a.quoted ? inQuotes(a.text) : a.text; }

// Accepts an optional leading '-' followed by one to ten digits; "", "-" and "1.5" are rejected.
bool isNumber(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Candidate names for didYouMean when a field name is unknown.
std::vector<std::string> fieldNames() {
    std::vector<std::string> out;
    for (const auto& f : records::kFields) out.emplace_back(f.name);
    return out;
}

// "" when the argument fits the slot, else why not.
std::string fit(const Slot& slot, const Arg& arg) {
    // A literal that does not match gives the bare "no"; fitAny replaces it with the list of
    // choices rather than showing it.
    switch (slot.kind) {
    case Slot::Kind::Literal:
        return !arg.quoted && arg.text == slot.text ? "" : "no";
    case Slot::Kind::String:
        return arg.quoted ? "" : "expected a quoted string for " + slot.text + ", found " + arg.text;
    case Slot::Kind::Number:
        if (arg.quoted || !isNumber(arg.text)) return "expected a number for " + slot.text + ", found " + shown(arg);
        // Only the lower bound is checked: "0" and "-3" fail here, "7" passes.
        if (slot.text == "<record>" && std::stol(arg.text) < 1)
            return "records are numbered from 1, found " + arg.text;
        return "";
    case Slot::Kind::Name:
        if (arg.quoted || !isControlName(arg.text))
            return "expected a name like txtTitle or Text1(5) for " + slot.text + ", found " + shown(arg);
        return "";
    case Slot::Kind::Word:
        return arg.quoted ? "expected a plain word for " + slot.text + ", found " + shown(arg) : "";
    case Slot::Kind::Key:
        if (arg.quoted) return "expected a key name, found " + shown(arg);
        if (!parseKey(arg.text)) return "unknown key " + arg.text + didYouMean(arg.text, keyNames());
        return "";
    case Slot::Kind::Field:
        if (arg.quoted) return "expected a record field name, found " + shown(arg);
        if (!records::findField(arg.text))
            return "unknown record field " + arg.text + didYouMean(arg.text, fieldNames());
        return "";
    }
    // Reached only for a kind value outside the enum, since every case above returns.
    return "no";
}

std::string fitAny(const Element& e, const Arg& arg) {
    for (const auto& slot : e.alternatives)
        if (fit(slot, arg).empty()) return {};
    // One slot says itself what is wrong; choices are listed.
    if (e.alternatives.size() == 1 && e.alternatives[0].kind != Slot::Kind::Literal) return fit(e.alternatives[0], arg);
    // With several alternatives, for example yes|no given maybe, the message becomes "expected
    // yes|no, found maybe".
    std::string choices;
    for (const auto& slot : e.alternatives) {
        if (!choices.empty()) choices += '|';
        choices += slot.text;
    }
    return "expected " + choices + ", found " + shown(arg);
}

// Whether arg can open the group: literals must match, other slots need
// only the right form (a quoted string or a word).
bool opens(const Element& group, const Arg& arg) {
    // group is non-empty here, because matchSequence calls this only for grouped elements. Only
    // the first element's form is judged, so a group that opens can still fail deeper inside.
    const Element& first = group.group.front();
    for (const auto& slot : first.alternatives) {
        if (slot.kind == Slot::Kind::Literal && fit(slot, arg).empty()) return true;
        if (slot.kind == Slot::Kind::String && arg.quoted) return true;
        // Number, name, word, key and field slots open on any unquoted argument. So "[times
        // <count>]" opens only on the word times, while "[<field> \"<value>\"]..." opens on any
        // unquoted word.
        if (slot.kind != Slot::Kind::Literal && slot.kind != Slot::Kind::String && !arg.quoted) return true;
    }
    return false;
}

} // namespace

// Skips nameWords words by stepping past that many spaces. A line with fewer spaces leaves
// elements_ empty, so check then accepts only an empty argument list.
CommandGrammar::CommandGrammar(std::string_view usage, int nameWords) : usage_(usage) {
    std::size_t i = 0;
    for (int w = 0; w < nameWords; ++w) {
        i = usage.find(' ', i);
        if (i == std::string_view::npos) return;
        ++i;
    }
    elements_ = parseElements(usage, i, '\0');
}

std::string CommandGrammar::matchSequence(const std::vector<Element>& sequence, const std::vector<Arg>& args,
                                          std::size_t& pos) const {
    for (const auto& e : sequence) {
        if (!e.group.empty()) {
            // A non-repeated group runs at most once; a repeated one runs until the arguments end
            // or the next one cannot open it. Once a group has opened, a failure inside it is
            // final: there is no backtracking to skip the group.
            while (pos < args.size() && opens(e, args[pos])) {
                std::string why = matchSequence(e.group, args, pos);
                if (!why.empty()) return why;
                if (!e.repeated) break;
            }
            continue;
        }
        // Too few arguments for a required element give the whole usage line.
        if (pos >= args.size()) return "usage: " + usage_;
        std::string why = fitAny(e, args[pos]);
        if (!why.empty()) return why;
        ++pos;
    }
    return "";
}

std::string CommandGrammar::check(const std::vector<Arg>& args) const {
    std::size_t pos = 0;
    std::string why = matchSequence(elements_, args, pos);
    if (!why.empty()) return why;
    // Arguments left after the whole grammar has matched, as in "click txtTitle extra", also give
    // the usage line.
    if (pos < args.size()) return "usage: " + usage_;
    return "";
}

// The name must start with a letter and hold only letters, digits and '_', optionally followed by
// one to five digits in parentheses. "Text1(5)" passes; "Text1()", "Text1(5" and "Text1(5)(6)"
// fail.
bool isControlName(std::string_view text) {
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t open = text.find('(');
    std::string_view name = text.substr(0, open);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front())) ||
        !std::all_of(name.begin(), name.end(), isNameChar))
        return false;
    if (open == std::string_view::npos) return true;
    std::string_view index = text.substr(open + 1);
    if (index.size() < 2 || index.back() != ')') return false;
    index.remove_suffix(1);
    return index.size() <= 5 &&
           std::all_of(index.begin(), index.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace scenario
