#pragma once

#include <string>
#include <string_view>

#include "engine/Content/ContentNode.h"

namespace Engine {

class ContentDatabase;
class Object;

/// What is said of a thing that no list holds.
struct JoinRemedy {
    std::string unused;    ///< What the game then fails to do with it.
    std::string lists;     ///< Which list to add it to.
    std::string otherwise; ///< How to say it is meant to be in none, if it may be.
};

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
    void Claim(std::string_view kind, const std::string& name, ContentPlace place);

    /// Some content must `Declare` the `name` of this `kind`, such as a "term".
    void Expect(std::string_view kind, const std::string& name, std::string_view field);
    void Declare(std::string_view kind, const std::string& name);
    /// A name of this `kind` that holds `part`, and is wanted at the line that mends `field`, only follows from a
    /// mistake named there, such as the term that a misspelled stat would be worded by: it is not named as well.
    void Excuse(std::string_view kind, const std::string& part, std::string_view field);

    /// Every `group` of this `kind` must hold the same names, as every language holds the same terms.
    void Share(std::string_view kind, const std::string& group, const std::string& name, std::string_view field);

    /// The names that `group` shares are in files below `folder`, each of the same path as its counterparts below the
    /// folders of the other groups: what one lacks is to be added to the file of that path in its own folder.
    void ShareIn(std::string_view kind, const std::string& group, const std::string& folder);

    /// Every list of this `kind` must hold, item by item, the `names` of the one that `leads`, as every list by
    /// mission must follow the list of missions.
    void Align(std::string_view kind, const std::string& group, const std::vector<std::string>& names,
               std::string_view field, bool leads = false);

    /// Some list of this `kind` must `Include` the `name`, or the game never uses it. What none includes is named at
    /// `field`: "the `kind` 'name' is in no list, so `unused`: add it to `lists`", with the line of the list where
    /// there is only one, and then `otherwise`. Only a check of all content can tell.
    void Join(std::string_view kind, const std::string& name, std::string_view field, const JoinRemedy& remedy);
    /// `list` is the field that holds it.
    void Include(std::string_view kind, const std::string& name, std::string_view list);

    ContentPlace PlaceOf(std::string_view field) const;

    /// Where content wrote `field` of `built`, another object that it made, such as a skill that this entry carries.
    /// What a base in another file wrote is placed at the line that used the base, as a parameter's mistake is. Where
    /// content did not make `built`, this entry's `fallback` field is named instead.
    ContentPlace PlaceOf(const Object& built, std::string_view field, std::string_view fallback) const;

    /// Where the parameter `field` of `built`, an object that a base made, was given: the user's line, with the base's
    /// line after it. This entry's own line where content did not make `built`.
    ContentPlace PlaceOfGiven(const Object& built, std::string_view field) const;

    /// The line that gives the parameter `name` in the `with` of the entry, or of the nearest of its bases that does;
    /// `field` of this entry where none does.
    ContentPlace PlaceOfParameter(const std::string& entry, std::string_view name, std::string_view field) const;

private:
    ContentDatabase& database;
    const ContentNode& node;
};

} // namespace Engine
