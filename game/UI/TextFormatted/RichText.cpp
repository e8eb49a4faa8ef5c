/*
 * Turns plain descriptions into label markup by running them through a configurable list of rules.
 * RichTextConverter::SetText hands the text to RichTextFormatData, which passes it from rule to
 * rule and returns the result for the label. Keyword rules swap whole words and tag rules rewrite
 * marked stretches, and both add colour through Colored. As each rule sees the markup added before
 * it, the order of the list matters.
 */
#include "game/UI/TextFormatted/RichText.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(RichTextFormatEntry, BaseSO) {
    FIELD(colorize);
    FIELD(color);
}

ENGINE_TYPE(KeywordRichTextFormatEntry, RichTextFormatEntry) {
    FIELD(input);
    FIELD(output);
}

ENGINE_TYPE(TagBaseRichTextFormatEntry, RichTextFormatEntry) {
    FIELD(open);
    FIELD(close);
    FIELD(isFormatText);
    FIELD(formatText);
}

ENGINE_TYPE(RichTextFormatData, BaseSO) {
    FIELD(richTextFormats);
}

ENGINE_TYPE(RichTextConverter, BaseMono) {
    // Optional: without it, SetText passes the text to the label unchanged.
    FIELD(richTextFormatData);
    FIELD(target).Required();
    FIELD(keepWord);
    FIELD(keepColor);
}

std::string RichTextFormatEntry::Colored(const std::string& text, bool keepColor) const {
    return colorize && !keepColor ? "<color=#" + color.ToHex() + ">" + text + "</color>" : text;
}

std::size_t KeywordRichTextFormatEntry::FindWord(const std::string& text, std::size_t from) const {
    // An empty input would match everywhere and never move the search forward.
    if (input.empty()) return std::string::npos;
    for (std::size_t at = text.find(input, from); at != std::string::npos; at = text.find(input, at + input.size())) {
        const std::size_t end = at + input.size();
        // Both neighbours must be separators or the ends of the text. For "cat" in "concat cat",
        // the match at 3 fails because 'n' comes before it, and the one at 7 passes because a
        // space precedes it and the text ends after it.
        if ((at == 0 || CheckStart(text[at - 1])) && (end == text.size() || CheckEnd(text[end]))) return at;
    }
    return std::string::npos;
}

std::string KeywordRichTextFormatEntry::Convert(std::string text, bool keepColor) const {
    const std::string replacement = Colored(output, keepColor);
    // The search resumes behind the replacement, so an output that contains the input is not
    // replaced again.
    for (std::size_t at = FindWord(text, 0); at != std::string::npos; at = FindWord(text, at + replacement.size())) {
        text.replace(at, input.size(), replacement);
    }
    return text;
}

bool TagBaseRichTextFormatEntry::HasTag(const std::string& text, std::size_t& openPos, std::size_t& closePos) const {
    if (open.empty() || close.empty()) return false;
    openPos = text.find(open);
    if (openPos == std::string::npos) return false;
    // Starting behind the opening marker lets both markers be the same string.
    closePos = text.find(close, openPos + open.size());
    return closePos != std::string::npos;
}

std::string TagBaseRichTextFormatEntry::Convert(std::string text, bool keepColor) const {
    // What has been rewritten is not searched again, so a format that holds a marker cannot loop.
    std::string done;
    // With markers "[" and "]", "a[b]c" gives openPos 1 and closePos 3. The rewritten "b" joins
    // "a" in `done`, and "c" is left to search. An opening marker without a closing one ends the
    // loop and stays in the text.
    for (std::size_t openPos = 0, closePos = 0; HasTag(text, openPos, closePos);) {
        const std::size_t start = openPos + open.size();
        const std::string inner = text.substr(start, closePos - start);
        done += text.substr(0, openPos) + Replace(isFormatText ? Format(formatText, inner) : inner, keepColor);
        text.erase(0, closePos + close.size());
    }
    return done + text;
}

std::optional<std::string> RichTextFormatData::Convert(std::optional<std::string> text, bool keepWord,
                                                       bool keepColor) const {
    if (!text) return text;
    for (const Ref<RichTextFormatEntry>& rule : richTextFormats) {
        // keepWord skips rules by their type, so tag rules still run.
        if (!keepWord || !rule.As<KeywordRichTextFormatEntry>()) text = rule->Convert(std::move(*text), keepColor);
    }
    return text;
}

const std::string& RichTextConverter::Text() const {
    return target->Text();
}

void RichTextConverter::SetText(const std::string& value) {
    // A string always goes in here, so the optional that comes back holds one and can be
    // dereferenced.
    target->SetText(richTextFormatData ? *richTextFormatData->Convert(value, keepWord, keepColor) : value);
}

} // namespace Quorvane2::inline UI
