/*
 * Reads and writes one-word setting files through the main form's file table; a failed read
 * returns nullopt, and a failed write either throws or tells the person and returns false.
 */
#include "shell/FlagFiles.h"

namespace shell {

std::optional<std::string> ReadWord(app::MainForm& f, int number, const std::string& name) {
    std::string item;
    if (!f.files.readFirstItem(number, name, item)) return std::nullopt;
    return item;
}

bool WriteWordOrTell(app::MainForm& f, const std::string& name, const std::string& word, const std::string& what) {
    if (auto st = f.files.replaceLine(name, word, what); !st) {
        // A read-only refusal ends the whole command by throwing; any other failure is only told,
        // so the caller can go on without the setting.
        if (platform::refusedAsReadOnly(st)) throw app::FileError(st.message);
        f.notice("The setting could not be saved: the file \"" + name + "\" cannot be written.\r\n" + st.message);
        return false;
    }
    return true;
}

} // namespace shell
