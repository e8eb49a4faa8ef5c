#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"

namespace Engine {

/// Content files, parsed and split into named entries. It never changes, so one engine after another can share it.
class ContentSource {
public:
    using Entries = std::map<std::string, ContentNode::Ptr, std::less<>>;

    static std::shared_ptr<const ContentSource> FromFolder(const std::filesystem::path& folder);

    /// Files given as text, by their paths.
    static std::shared_ptr<const ContentSource> FromText(std::map<std::string, std::string> files);

    const Entries& GetEntries() const { return entries; }

    /// What kept a file, or a part of one, from being parsed.
    const std::vector<ContentError>& Mistakes() const { return mistakes; }

    /// The files that none of was read, by their paths.
    const std::set<std::string>& LostFiles() const { return lostFiles; }

    /// Only files that are in the source can be read, wherever a path may point.
    bool HasFile(const std::string& path) const;
    const std::set<std::string>& Files() const { return paths; }
    std::string ReadFile(const std::string& path) const;

private:
    void AddFile(const std::string& path);
    void AddEntries(const ContentNode::Ptr& document, const std::string& fileName);
    void AddEntry(const std::string& name, ContentNode::Ptr node);

    std::filesystem::path folder;
    std::map<std::string, std::string> texts;
    std::set<std::string> paths; ///< What the nodes' places point at.
    Entries entries;
    std::vector<ContentError> mistakes;
    std::set<std::string> lostFiles;
};

} // namespace Engine
