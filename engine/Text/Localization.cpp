/*
 * Looks up texts by term in the current language and then in the fallback one. One shared
 * Phrasebook holds the merged tables, both language names and the refresh signal. SetSource
 * rebuilds it and SetCurrentLanguage switches it; each raises the signal last, so that listeners
 * already find the new texts.
 */
#include "engine/Text/Localization.h"

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Core/Preferences.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(TermTable, Asset) {
    FIELD(language);
    FIELD(terms);
}

ENGINE_TYPE(LanguageSource, Asset) {
    FIELD(folder);
    FIELD(fallbackLanguage);
    FIELD(languageFolders);
}

void TermTable::Validate(Validation& check) const {
    for (const auto& [term, text] : terms) {
        check.Declare("term", term);
        // The language is part of what is claimed, so one term in English and in French makes two
        // separate claims.
        check.Claim(language + " term", term, "terms/" + term);
        check.Share("term", language, term, "terms/" + term);
        // The player would see nothing where the text belongs, as if the term were missing.
        if (text.empty()) check.Fail("terms/" + term, fmt::format("the {} text of '{}' is empty", language, term));
    }
}

void LanguageSource::Validate(Validation& check) const {
    // Uses the same "term" group that TermTable::Validate shares its terms in, so the two names
    // must stay equal.
    for (const auto& [language, languageFolder] : languageFolders) check.ShareIn("term", language, languageFolder);
}

namespace {

// Read and SetCurrentLanguage share this key. Changing it would lose the choice that players have
// stored.
const std::string LanguageKey = "language";

class Phrasebook {
public:
    // A default source is read at once, so lookups work before SetSource is called.
    Phrasebook() { Read(LanguageSource()); }

    void Read(const LanguageSource& source) {
        languages.clear();
        for (const std::string& name : Content::Names(source.folder + "/")) {
            const auto* table = Content::Find<TermTable>(name);
            // Tables of one language are merged. If a term comes twice, insert keeps the text that
            // was read first.
            if (table) languages[table->language].insert(table->terms.begin(), table->terms.end());
        }
        fallback = source.fallbackLanguage;
        const std::string chosen = Preferences::GetString(LanguageKey);
        // A stored language without a table gives way to the fallback, but the preference is left
        // alone, so a later source that has the language brings it back.
        current = languages.contains(chosen) ? chosen : fallback;
    }

    // The pointer leads into the maps and is good only until the next Read clears them.
    const std::string* Find(const std::string& language, std::string_view term) const {
        const auto texts = languages.find(language);
        if (texts == languages.end()) return nullptr;
        const auto text = texts->second.find(term);
        return text == texts->second.end() ? nullptr : &text->second;
    }

    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> languages;
    std::string current;
    std::string fallback;
    Signal<> onRefresh;
};

} // namespace

void Localization::SetSource(const LanguageSource& source) {
    Service<Phrasebook>().Read(source);
    Refresh();
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& [name, texts] : Service<Phrasebook>().languages) names.push_back(name);
    return names;
}

// A reference to the live value, which changes with the next switch of language or source. Copy it
// to compare before and after.
const std::string& Localization::CurrentLanguage() {
    return Service<Phrasebook>().current;
}

void Localization::SetCurrentLanguage(const std::string& language) {
    Phrasebook& phrasebook = Service<Phrasebook>();
    if (!phrasebook.languages.contains(language)) return;
    phrasebook.current = language;
    Preferences::SetString(LanguageKey, language);
    Refresh();
}

std::optional<std::string> Localization::TryTranslate(std::string_view term) {
    const Phrasebook& phrasebook = Service<Phrasebook>();
    const std::string* text = phrasebook.Find(phrasebook.current, term);
    // Only a missing term falls back. A text that is present but empty is returned as it is.
    if (!text) text = phrasebook.Find(phrasebook.fallback, term);
    return text ? std::optional(*text) : std::nullopt;
}

std::string Localization::Translate(std::string_view term) {
    return TryTranslate(term).value_or("");
}

Signal<>& Localization::OnRefresh() {
    return Service<Phrasebook>().onRefresh;
}

void Localization::Refresh() {
    OnRefresh().InvokeGuarded();
}

} // namespace Engine
