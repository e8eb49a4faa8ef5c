#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Files.h"

namespace Engine {

/// A folder of small named records that several processes may use at once, as two installs on one machine do. A
/// record is replaced in one step, and is readable by its owner only. Any name is safe: it never leaves the folder.
class SharedFolder {
public:
    /// The folder is made, readable by its owner only, when first written to.
    explicit SharedFolder(std::filesystem::path root, FileSystem& files = Disk());

    /// Nothing when there is no such record. Throws `std::system_error` when it cannot be read.
    std::optional<std::string> Read(std::string_view kind, std::string_view name) const;
    void Write(std::string_view kind, std::string_view name, std::string_view bytes) const;

    /// A missing record is no error.
    void Delete(std::string_view kind, std::string_view name) const;

    /// While it lives, no other process's transaction on the same folder runs. It does not nest.
    class Transaction {
    public:
        explicit Transaction(const SharedFolder& folder);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        int descriptor;
    };

    const std::filesystem::path& Root() const { return root; }

    /// Letters, digits, '-' and '_' stand; every other byte becomes "%XX", so "." and "/" can never walk out.
    static std::string EscapeName(std::string_view name);

private:
    std::filesystem::path PathOf(std::string_view kind, std::string_view name) const;
    void MakeFolder(const std::filesystem::path& folder) const;

    std::filesystem::path root;
    FileSystem& files;
};

} // namespace Engine
