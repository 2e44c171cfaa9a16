#pragma once
// Several whole files put in their places as one: all of them, or none.
//
// Before anything moves, every name is looked at: it may hold nothing, or a
// regular file of this user's. Anything else (a link, a folder, a FIFO, a device,
// another user's file) fails the placing, and nothing changes. The file each new
// one replaces is kept aside, under a temporary's name beside it, until keep();
// a failure while placing, or a Placement ended without keep(), puts every
// earlier file back and takes the new ones away. A run killed between two
// renames may still leave some files new and some old.

#include "platform/files/Files.h"

#include <QString>
#include <vector>

namespace files {

class Placement {
public:
    Placement() = default;
    ~Placement();   // unless kept: the earlier files back in their places
    Placement(const Placement &) = delete;
    Placement &operator=(const Placement &) = delete;

    // `file`, written and finished, is to take `path`. It must outlive the Placement.
    void add(WholeFile &file, const QString &path);
    // Every file in its place, each earlier one aside; false when one could not
    // be placed, with every name as it was before. failedAt() says which.
    bool place();
    // The new files stay; the earlier ones are removed.
    void keep();

    const WriteFailure &failure() const { return m_failure; }
    int failedAt() const { return m_failedAt; }

private:
    struct Entry {
        WholeFile *file = nullptr;
        QString path;
        QString aside;       // the earlier file's second name; empty when there was none
        bool moved = false;  // the earlier file left the name (no links on this file system)
        int hold = -1;       // the lock on the earlier file while it is aside
        bool placed = false;
        unsigned long long inode = 0;   // the new file's, once placed
    };
    bool fail(int index, int code);
    bool checkName(int index);
    bool putAside(Entry &e);
    void putBack();

    std::vector<Entry> m_entries;
    WriteFailure m_failure;
    int m_failedAt = -1;
    bool m_kept = false;
};

} // namespace files
