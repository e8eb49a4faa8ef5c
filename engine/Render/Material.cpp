/*
 * Turns a shader asset into a single GLSL text. `Source` expands it on first use through `Expand`,
 * which calls itself for each include and gathers tags on the way; `Tag` therefore goes through
 * `Source` first, and `Validate` runs the same expansion to report what fails.
 */
#include "engine/Render/Material.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(BlendMode, Opaque, Alpha, Additive);

ENGINE_TYPE(Shader, Asset) {
    type.Imports(".glsl");
    FIELD(file);
    FIELD(text);
}

ENGINE_TYPE(Material, Asset) {
    FIELD(shader);
    FIELD(blend);
    FIELD(doubleSided);
    FIELD(values);
}

const std::string& Shader::Source() const {
    if (source.empty()) {
        // Expanded aside, so that a throw midway leaves `source` empty and the next call tries
        // again.
        std::string expanded;
        std::vector<const Shader*> included;
        Expand(expanded, included);
        source = std::move(expanded);
    }
    return source;
}

std::string_view Shader::Tag(std::string_view name) const {
    Source();
    const auto found = tags.find(name);
    return found == tags.end() ? std::string_view() : std::string_view(found->second);
}

void Shader::Expand(std::string& into, std::vector<const Shader*>& included) const {
    // A shader already listed adds nothing, which also ends circular includes.
    if (std::ranges::find(included, this) != included.end()) return;
    const std::size_t fileNumber = included.size();
    included.push_back(this);

    // The line marks make the driver's messages count lines within each file, and files in the order they came.
    constexpr std::string_view Include = "#include \"";
    constexpr std::string_view TagLine = "#tag ";
    std::istringstream lines(text.empty() ? Content::ReadFile(file) : text);
    into += fmt::format("#line 1 {}\n", fileNumber);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(TagLine)) {
            std::istringstream words(line.substr(TagLine.size()));
            std::string name, value;
            // File 0 is the shader that was asked, so tags of included ones are dropped. The value
            // is one word: `#tag Kind a b` stores "a".
            if (fileNumber == 0 && words >> name >> value) tags[name] = value;
            into += '\n'; // the compiler knows no such line
            continue;
        }
        if (!line.starts_with(Include)) {
            into += line + '\n';
            continue;
        }
        // Takes what stands between the quotes: in `#include "lib/a.glsl"` the name starts at 10
        // and the last quote is at 20, so 10 characters.
        Content::Get<Shader>(line.substr(Include.size(), line.rfind('"') - Include.size())).Expand(into, included);
        into += fmt::format("#line {} {}\n", number + 1, fileNumber);
    }
}

void Shader::Validate(Validation& check) const {
    try {
        Source();
    } catch (const std::exception& error) {
        check.Fail(text.empty() ? "file" : "text", error.what());
    }
}

} // namespace Engine
