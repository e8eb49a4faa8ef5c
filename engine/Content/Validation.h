#pragma once

#include <string>
#include <string_view>

#include "engine/Content/ContentNode.h"

namespace Engine {

class ContentDatabase;
class Object;

/// What a `Validate` reports to. `field` places the mistake on that field's line, and may go deeper: "waves/2/count".
class Validation {
public:
    Validation(ContentDatabase& database, const ContentNode& node) : database(database), node(node) {}

    void Fail(std::string_view field, const std::string& message);
    void Fail(ContentPlace place, const std::string& message);

    /// Reports "`message`, `context`" at `place`, unless that `message` was reported there in another context already.
    void FailOnce(ContentPlace place, const std::string& message, const std::string& context);

    /// Reports "`field` `message`" unless `holds`: `check.Require(radius > 0, "radius", "must be above 0")`.
    void Require(bool holds, std::string_view field, std::string_view message);

    /// No other content may claim the same `name` of this `kind`, such as a "save id".
    void Claim(std::string_view kind, const std::string& name, std::string_view field);

    /// Some content must `Declare` the `name` of this `kind`, such as a "term".
    void Expect(std::string_view kind, const std::string& name, std::string_view field);
    void Declare(std::string_view kind, const std::string& name);

    /// Every `group` of this `kind` must hold the same names, as every language holds the same terms.
    void Share(std::string_view kind, const std::string& group, const std::string& name, std::string_view field);

    /// Every list of this `kind` must hold, item by item, the `names` of the one that `leads`, as every list by
    /// mission must follow the list of missions.
    void Align(std::string_view kind, const std::string& group, const std::vector<std::string>& names,
               std::string_view field, bool leads = false);

    ContentPlace PlaceOf(std::string_view field) const;

    /// Where content wrote `field` of `built`, another object that it made, such as a skill that this entry carries.
    /// What a base in another file wrote is placed at the line that used the base, as a parameter's mistake is. Where
    /// content did not make `built`, this entry's `fallback` field is named instead.
    ContentPlace PlaceOf(const Object& built, std::string_view field, std::string_view fallback) const;

private:
    ContentDatabase& database;
    const ContentNode& node;
};

} // namespace Engine
