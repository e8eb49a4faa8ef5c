/*
 * Gathers content files into one map from entry names to parsed nodes. FromFolder and FromText
 * fill `paths` and pass each path to AddFile, which parses YAML or makes an entry for a format
 * that some type imports; AddEntry settles clashes of names. A file that fails is noted and the
 * others still load. Nodes point at the strings in `paths`, so the source must outlive the use of
 * their places, and `paths` must not lose an element.
 */
#include "engine/Content/ContentSource.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Content/YamlParser.h"
#include "engine/Core/Files.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

namespace {

const TypeInfo* ImporterOf(std::string_view extension) {
    const auto types = Types::All();
    const auto found = std::ranges::find(types, extension, &TypeInfo::fileExtension);
    // An empty extension is refused outright, as it would match a type whose own is empty.
    return extension.empty() || found == types.end() ? nullptr : *found;
}

/// The entry that stands for a file of another format: `{type: Sprite, file: icons/bow.svg}`.
ContentNode::Ptr ImportedEntry(const TypeInfo& type, const std::string& path) {
    const auto makeNode = [&](ContentNode::Kind kind, std::string_view text) {
        auto node = std::make_shared<ContentNode>();
        node->kind = kind;
        node->text = text;
        node->place = {&path, 1};
        return node;
    };
    auto entry = makeNode(ContentNode::Kind::Map, "");
    entry->Set({"type", makeNode(ContentNode::Kind::Scalar, type.name), 1});
    entry->Set({"file", makeNode(ContentNode::Kind::Scalar, path), 1});
    return entry;
}

} // namespace

std::shared_ptr<const ContentSource> ContentSource::FromFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("There is no content folder at '{}'.", folder.string()));
    }
    auto source = std::make_shared<ContentSource>();
    source->folder = folder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) source->paths.insert(file.path().lexically_relative(folder).generic_string());
    }
    // Runs over the sorted set once it is complete, so which of two entries of one name comes
    // first does not depend on the order in which the disk lists files.
    for (const std::string& path : source->paths) source->AddFile(path);
    return source;
}

std::shared_ptr<const ContentSource> ContentSource::FromText(std::map<std::string, std::string> files) {
    auto source = std::make_shared<ContentSource>();
    source->texts = std::move(files);
    for (const auto& [path, text] : source->texts) source->AddFile(*source->paths.insert(path).first);
    return source;
}

bool ContentSource::HasFile(const std::string& path) const {
    return paths.contains(path);
}

std::string ContentSource::ReadFile(const std::string& path) const {
    return folder.empty() ? texts.at(path) : Disk().Read(folder / path);
}

void ContentSource::AddFile(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension();
    const std::string name = path.substr(0, path.size() - extension.size());
    try {
        if (extension == ".yaml") {
            AddEntries(ParseYaml(ReadFile(path), path, mistakes), name);
        } else if (const TypeInfo* importer = ImporterOf(extension)) {
            AddEntry(name, ImportedEntry(*importer, path));
        }
    } catch (const ContentError& mistake) {
        // Only a mistake that is thrown loses the file; ParseYaml is also handed `mistakes`, to
        // note one there and still return a document.
        mistakes.push_back(mistake);
        lostFiles.insert(path);
    } catch (const std::system_error& failure) {
        mistakes.emplace_back(ContentPlace{&path, 1}, failure.what());
        lostFiles.insert(path);
    }
}

void ContentSource::AddEntries(const ContentNode::Ptr& document, const std::string& fileName) {
    // A file with a type or base at the top is one entry; otherwise each key is one. In
    // units/orc.yaml, `template` becomes units/orc and `Axe` becomes units/orc/Axe.
    if (document->Find("type") || document->Find("base")) return AddEntry(fileName, document);
    for (const ContentNode::Item& item : document->AsMap()) {
        // An entry is found by the line of its name, rather than by that of its first field.
        auto entry = std::make_shared<ContentNode>(*item.value);
        entry->place.line = item.keyLine;
        AddEntry(item.key == "template" ? fileName : fileName + "/" + item.key, entry);
    }
}

void ContentSource::AddEntry(const std::string& name, ContentNode::Ptr node) {
    // The first definition stays and a later one is dropped with a mistake. Files that differ only
    // by extension, such as bow.svg and bow.yaml, can meet this way under the name bow.
    const auto [entry, added] = entries.try_emplace(name, node);
    if (!added) {
        mistakes.emplace_back(node->place,
                              fmt::format("'{}' is also defined at {}", name, entry->second->place.ToString()));
    }
}

} // namespace Engine
