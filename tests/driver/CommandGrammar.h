#pragma once
// The arguments a command takes, read from its usage line, so the line a
// person is shown and the check the parser makes cannot drift apart:
//
//   <control> <list> <name> <window> <menu>  a control, window or menu name: NAME or NAME(i)
//   <file> <variable>                        any word
//   <record> <count> <bytes> <color> ...     a number (the slots listed in kNumberSlots)
//   <key> <field>                            a key name, a record field name
//   "<text>"                                 a double-quoted string
//   a|b|"<text>"                             one of the alternatives
//   [ ... ]                                  an optional group
//   [ ... ]...                               a group repeated zero or more times

#include "ScenarioScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class CommandGrammar {
public:
    // usage is the whole usage line; its first nameWords words are the name.
    CommandGrammar(std::string_view usage, int nameWords);

    // "" when args fit, else what is wrong ("usage: ..." when the count is off).
    std::string check(const std::vector<Arg>& args) const;

    struct Slot {
        enum class Kind { Literal, String, Number, Name, Word, Key, Field } kind;
        std::string text; // the literal, or the placeholder as written
    };
    struct Element {
        std::vector<Slot> alternatives; // a single slot, or a|b|c
        std::vector<Element> group;     // non-empty for [ ... ]
        bool repeated = false;          // [ ... ]...
    };

private:
    std::string matchSequence(const std::vector<Element>& sequence, const std::vector<Arg>& args,
                              std::size_t& pos) const;
    std::string usage_;
    std::vector<Element> elements_;
};

// Whether text is a control name: NAME or NAME(i).
bool isControlName(std::string_view text);

} // namespace scenario
