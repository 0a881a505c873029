// Write points: every change the program makes to a file of the installation announces itself here
// just before it is made (a write into a data file, a cut, an entry of the undo journal, a list
// written to its temporary file, a rename, a removal). Nothing listens in the program; the crash and
// failure tests count the points of an operation and stop the process at one of them, or make one
// fail, to see that every point leaves files that read back whole.
#pragma once

#include <functional>
#include <string>

enum class WriteKind { data, truncate, journal, list, rename, remove };

// Returns false when the change must fail (it is then not made). The hook sees the kind of change
// and the path of the file it changes.
using WritePointHook = std::function<bool(WriteKind kind, const std::string& path)>;

// Installs the hook (an empty function removes it).
void set_write_point_hook(WritePointHook hook);

// Announces a change; false when the hook refuses it. Without a hook every change may go ahead.
bool pass_write_point(WriteKind kind, const std::string& path);

// Makes what was written through the file descriptor durable on disk (fdatasync); false when that
// fails. With syncing turned off it only says true: the tests, which stop the process and not the
// machine, turn it off so that they do not wait for the disk.
bool sync_to_disk(int fd);
void set_disk_sync(bool on);
