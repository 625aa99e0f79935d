#pragma once
// Every call the program makes on a catalogue's or a report's files passes
// one seam first, so that a test can see which calls run in which order,
// fail one as a full disk or a failing device would, or do what another
// process might do just before it. The seam is one table for the whole
// process: the program and its printing module meet the same one.
//
// Every call that opens, reads, writes, truncates, locks, renames, links,
// removes, makes a folder or flushes passes it, and so do the looks that a
// write into the catalogue waits on (Look). What stays outside changes no
// file's bytes or name, or is no file on the disk: the other looks (stat,
// lstat, fstat, faccessat, a folder's listing, a link's target), what a write does to the
// new file it holds (fchown, fchmod: where refused, the file keeps what
// Replacement says), a descriptor's own flags (fcntl), closing a descriptor
// (which drops its lock), and memfd_create, whose file stands in no folder.

#include <functional>
#include <string>

namespace platform::disk {

// The calls, each named by what it touches. `path` is the file the call is
// for: the file read, written or locked; for the calls on a new file written
// beside another (a temporary file), the file it is to replace; for a
// folder's calls, the folder.
enum class Call {
    Open,          // a file opened for random access or to be locked, a new file
                   // made, or the held catalogue's descriptor duplicated for the run
    Read,          // a file opened for input, bytes read, or its date and length asked
    Write,         // bytes written to a file
    Sync,          // a file's bytes flushed to the disk
    Truncate,      // a file cut back to a length (a failed put's torn end)
    TryLock,       // a lock tried without waiting on a file or a folder (FileLock)
    LockTemporary, // the lock a writer holds on its new file while it writes it
    Rename,        // a new file renamed to its name (path: the name it takes);
                   // where it must not replace, the ways tried within it:
    RenameIfFree,  //   the rename the system refuses where a file stands
    Link,          //   a link under the name, where that rename is not kept
    Claim,         //   the name claimed by an exclusive create, where neither
                   //   way is kept, and then
    RenameOverClaim, //   the new file renamed over that placeholder
    SyncFolder,    // a folder flushed after a rename into it
    Remove,        // a leftover temporary file removed (path: the leftover), a
                   // new file not committed removed, or a claim given up again
                   // (path: the name claimed)
    MakeFolder,    // a folder made
    Look,          // a look a write waits on: whether the catalogue's name still
                   // leads to the file held, that file's size and time (before a
                   // put's write, right after it and after its flush), and
                   // where a read-only catalogue's folder is (path: the file or
                   // the folder looked at)
};

// Told of each call before it runs: 0 lets the call run, an errno fails it
// in its place, the call not run at all. A caller therefore never has to
// undo a call the seam says failed.
using Seam = std::function<int(Call, const std::string& path)>;
// Told of each call once it has run (or once the seam failed it), so that a
// test can act in the moment between one call and the next: right after a
// look and before the write that builds on it, say.
using AfterCall = std::function<void(Call, const std::string& path)>;
// Runs a call: 0, or its errno.
using RunCall = std::function<int()>;

// Runs `run` unless the seam fails it: 0, or the errno.
int throughSeam(Call call, const std::string& path, const RunCall& run);
// For a call whose own failure is told otherwise (a read that returns a
// count): what the seam says of it, 0 to go on.
int seamSays(Call call, const std::string& path);

// Installs `seam`, and `after` where given, for the whole process while it
// lives, and puts back the ones before when it goes (none: every call just
// runs). A call that only asks the seam (seamSays) is told to `before` alone.
class SeamScope {
public:
    explicit SeamScope(Seam seam, AfterCall after = {});
    ~SeamScope();
    SeamScope(const SeamScope&) = delete;
    SeamScope& operator=(const SeamScope&) = delete;

private:
    Seam before_;
    AfterCall afterBefore_;
};

} // namespace platform::disk
