#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A line of a content file.
struct ContentPlace {
    const std::string* file = nullptr; ///< Relative to the content folder.
    int line = 0;
    /// For a line of a base that a parameter filled, or left unknown: the line of the entry that used the base.
    const std::string* usedInFile = nullptr;
    int usedAtLine = 0;

    /// "file:line".
    std::string ToString() const;

    bool IsInFile(const std::string* other) const { return file && other && *file == *other; }

    /// Where a mistake here is mended: the line of the entry that used the base, or this line.
    ContentPlace Mended() const { return usedInFile ? ContentPlace{usedInFile, usedAtLine} : ContentPlace{file, line}; }
};

/// A mistake in content. Thrown while a value is read, it is reported, and reading goes on with the next value.
class ContentError : public std::runtime_error {
public:
    ContentError(ContentPlace where, const std::string& message) : runtime_error(message), place(where) {}

    ContentPlace place;
    /// It only follows from a mistake that is named already, such as a file that could not be read, so it is not told.
    bool followsAnother = false;
};

/// One value of a content file, with the line it came from. Nodes never change, so entries share what they inherit.
class ContentNode : public std::enable_shared_from_this<ContentNode> {
public:
    using Ptr = std::shared_ptr<const ContentNode>;

    enum class Kind { Null, Scalar, List, Map };

    /// An item of a list, or a key of a map with its value.
    struct Item {
        std::string key;
        Ptr value;
        int keyLine = 0;
    };

    Kind kind = Kind::Null;
    bool quoted = false; ///< Quoted text is never taken for a null or a parameter.
    ContentPlace place;
    std::string text;
    std::vector<Item> items; ///< In the order written.

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The value under `key`, or null.
    const ContentNode* Find(std::string_view key) const;

    /// Replaces the value under `key`, or adds it at the end. For a node that is still being made.
    void Set(const Item& item);
    void Erase(std::string_view key);

    /// The items of a list, nothing for a null, and any other node as a list of itself.
    std::vector<const ContentNode*> OneOrMany() const;

    /// Each of these fails on a node of another kind.
    const std::string& AsText() const;
    const std::vector<Item>& AsList() const;
    const std::vector<Item>& AsMap() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;

    /// Throws a `ContentError` at this node.
    [[noreturn]] void Fail(const std::string& message) const;

    /// Throws a `ContentError` that says what should have stood here, and what does.
    [[noreturn]] void Expected(std::string_view what) const;
};

} // namespace Engine
