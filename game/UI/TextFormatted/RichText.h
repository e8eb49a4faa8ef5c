#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Label;
}

namespace Quorvane2::inline UI {

/// One rule for turning a description into a label's markup.
class RichTextFormatEntry : public BaseSO {
public:
    virtual std::string Convert(std::string text, bool keepColor) const = 0;
    virtual bool HasKeyword(const std::string& text) const = 0;

protected:
    std::string Colored(const std::string& text, bool keepColor) const;

private:
    DESCRIBED(RichTextFormatEntry);

    bool colorize = false;
    Color color;
};

/// Replaces a whole word.
class KeywordRichTextFormatEntry : public RichTextFormatEntry {
public:
    std::string Convert(std::string text, bool keepColor) const override;
    bool HasKeyword(const std::string& text) const override { return FindWord(text, 0) != std::string::npos; }
    /// Whether a word may come after, or before, that character.
    static bool CheckStart(char c) { return std::string_view("\n\r >").find(c) != std::string_view::npos; }
    static bool CheckEnd(char c) { return std::string_view("\n\r ,.<").find(c) != std::string_view::npos; }

private:
    DESCRIBED(KeywordRichTextFormatEntry);

    std::size_t FindWord(const std::string& text, std::size_t from) const;

    std::string input;
    std::string output;
};

/// Rewrites what stands between two markers. Pairs are resolved from the left, and do not nest.
class TagBaseRichTextFormatEntry : public RichTextFormatEntry {
public:
    std::string Convert(std::string text, bool keepColor) const override;
    bool HasKeyword(const std::string&) const override { return false; }
    /// Finds the first opening marker, and the first closing one after it.
    bool HasTag(const std::string& text, std::size_t& openPos, std::size_t& closePos) const;
    std::string Replace(const std::string& text, bool keepColor) const { return Colored(text, keepColor); }

private:
    DESCRIBED(TagBaseRichTextFormatEntry);

    std::string open;
    std::string close;
    bool isFormatText = false;
    std::string formatText; ///< "{0}" is the enclosed text.
};

/// Rules, each of which works on what the one before it gave.
class RichTextFormatData : public BaseSO {
public:
    std::optional<std::string> Convert(std::optional<std::string> text, bool keepWord, bool keepColor) const;

private:
    DESCRIBED(RichTextFormatData);

    std::vector<Ref<RichTextFormatEntry>> richTextFormats;
};

/// Passes texts through a list of rules on their way to a label.
class RichTextConverter : public BaseMono {
public:
    const std::string& Text() const;
    void SetText(const std::string& value);
    bool IsAvailable() const { return static_cast<bool>(richTextFormatData); }

private:
    DESCRIBED(RichTextConverter);

    Ref<RichTextFormatData> richTextFormatData;
    Ref<Label> target;
    bool keepWord = false;  ///< Passes over the keyword rules.
    bool keepColor = false; ///< Adds no colour.
};

} // namespace Quorvane2::inline UI
