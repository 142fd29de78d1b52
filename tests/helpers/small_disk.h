// A small real disk for tests: a tmpfs of a few hundred KiB mounted on a fresh folder, where the
// machine allows it (root, mount namespaces permitting). available() is false where it does not;
// tests then skip, and the faulty SQLite file system (faulty_disk.h) covers the same ground.
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "helpers/temp_folder.h"

namespace TestSupport {

class SmallDisk {
public:
    explicit SmallDisk(int kib = 256) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = mount("pocket-small-disk", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    std::string File(std::string_view name) const { return folder_.File(name); }

    // Fills the disk to the last byte with a file of its own; Empty() removes it again.
    void Fill() {
        std::ofstream filler(File("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), std::streamsize(block.size()))) {
        }
        std::ofstream last(File("filler-bytes"), std::ios::binary);
        while (last.put('f')) {
        }
    }
    void Empty() {
        std::error_code ec;
        std::filesystem::remove(File("filler"), ec);
        std::filesystem::remove(File("filler-bytes"), ec);
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

}  // namespace TestSupport
