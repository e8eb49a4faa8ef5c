#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Core/Signal.h"

namespace Engine {

/// Some of the texts of one language, by their terms. A term may be in only one table of a language.
class TermTable : public Asset {
public:
    std::string language = "English";
    std::map<std::string, std::string> terms;

    void Validate(Validation& check) const override;
};

/// Every `TermTable` in one folder of the content.
class LanguageSource : public Asset {
public:
    std::string folder = "terms";
    std::string fallbackLanguage = "English"; ///< For a term that the current language lacks.
    /// The folder of each language's tables, each holding files of the same names, so that a term one lacks is
    /// added to the file of that name in its folder.
    std::map<std::string, std::string> languageFolders;

    void Validate(Validation& check) const override;
};

/// Texts by term. Until a source is set, the tables are those of the folder "terms".
namespace Localization {

void SetSource(const LanguageSource& source);

std::vector<std::string> Languages();
const std::string& CurrentLanguage();

/// Kept in the preferences. A language that has no table is ignored.
void SetCurrentLanguage(const std::string& language);

std::optional<std::string> TryTranslate(std::string_view term);

/// Empty for a term that has no text.
std::string Translate(std::string_view term);

/// Raised when every text on show should be looked up again.
Signal<>& OnRefresh();
void Refresh();

} // namespace Localization

} // namespace Engine
