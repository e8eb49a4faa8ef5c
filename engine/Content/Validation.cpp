/*
 * Gives validation code a way to name a field by its path and have the mistake land on the right
 * line. The `PlaceOf` family walks the content nodes to find that line, and the remaining methods
 * pass it, with their names and groups, to the database. Nothing is collected here: the object
 * holds only references to the database and to the node of the entry being checked.
 */
#include "engine/Content/Validation.h"

#include <fmt/format.h>

#include "engine/Content/ContentDatabase.h"

namespace Engine {

namespace {

// A list is searched by decimal index and a map by key, so "2" finds the third item of a list.
const ContentNode::Item* ItemAt(const ContentNode& node, std::string_view step) {
    for (std::size_t index = 0; index < node.items.size(); ++index) {
        if (step == (node.IsList() ? std::to_string(index) : node.items[index].key)) return &node.items[index];
    }
    return nullptr;
}

// Walks the path as far as it exists and gives the place of the last step found. For
// "waves/2/count", a third wave without a `count` gives the line of that wave; without `waves`, it
// is the node's own place.
ContentPlace PlaceIn(const ContentNode& node, std::string_view field) {
    ContentPlace place = node.place;
    const ContentNode* current = &node;
    while (const ContentNode::Item* item = ItemAt(*current, field.substr(0, field.find('/')))) {
        current = item->value.get();
        // A filled list or map often begins on the line below its key, so the key's line is used;
        // a value without items has its own place.
        place = current->items.empty() ? current->place : ContentPlace{current->place.file, item->keyLine};
        // Needed at the last step: `npos + 1` wraps to 0, so nothing would be removed and the same
        // name would be sought again one level deeper.
        if (field.find('/') == std::string_view::npos) break;
        field.remove_prefix(field.find('/') + 1);
    }
    return place;
}

} // namespace

ContentPlace Validation::PlaceOf(std::string_view field) const {
    return PlaceIn(node, field);
}

ContentPlace Validation::PlaceOf(const Object& built, std::string_view field, std::string_view fallback) const {
    const ContentNode* fields = database.FieldsOf(built);
    if (!fields) return PlaceOf(fallback);
    ContentPlace place = PlaceIn(*fields, field);
    // A place in another file gets the line of the built object as its user, unless it already
    // names one.
    if (!place.usedInFile && !place.IsInFile(fields->place.file)) {
        place.usedInFile = fields->place.file;
        place.usedAtLine = fields->place.line;
    }
    return place;
}

ContentPlace Validation::PlaceOfGiven(const Object& built, std::string_view field) const {
    const ContentNode* fields = database.FieldsOf(built);
    if (!fields) return PlaceOf("");
    ContentPlace given = PlaceIn(*fields, field);
    if (given.usedInFile || given.IsInFile(fields->place.file)) return given;
    // The reverse of `PlaceOf`: the line of the built object comes first, and the line in the
    // other file becomes the second.
    return {.file = fields->place.file, .line = fields->place.line, .usedInFile = given.file, .usedAtLine = given.line};
}

// Starts at the entry itself and climbs from base to base, so the nearest `with` that gives the
// name wins.
ContentPlace Validation::PlaceOfParameter(const std::string& entry, std::string_view name,
                                          std::string_view field) const {
    const ContentNode* written = database.FindEntry(entry);
    // The limit ends the climb when bases lead back to each other.
    for (int depth = 0; written && depth < 64; ++depth) {
        const ContentNode* given = written->Find("with");
        if (const ContentNode* value = given && given->IsMap() ? given->Find(name) : nullptr) return value->place;
        const ContentNode* base = written->Find("base");
        // The climb follows a single named base; a `base` written in any other form ends it.
        if (!base || !base->IsScalar()) break;
        written = database.FindEntry(database.FullName(*base, base->text));
    }
    return PlaceOf(field);
}

void Validation::Fail(std::string_view field, const std::string& message) {
    Fail(PlaceOf(field), message);
}

// `Require` and the `Fail` that takes a field both end here.
void Validation::Fail(ContentPlace place, const std::string& message) {
    database.Report(place, message);
}

void Validation::FailOnce(ContentPlace place, const std::string& message, const std::string& context) {
    database.ReportOnce(place, message, context);
}

void Validation::Require(bool holds, std::string_view field, std::string_view message) {
    // The text is put together only when the check fails.
    if (!holds) Fail(field, fmt::format("{} {}", field, message));
}

void Validation::Claim(std::string_view kind, const std::string& name, std::string_view field) {
    Claim(kind, name, PlaceOf(field));
}

void Validation::Claim(std::string_view kind, const std::string& name, ContentPlace place) {
    database.Claim(kind, name, place);
}

void Validation::Expect(std::string_view kind, const std::string& name, std::string_view field) {
    database.Expect(kind, name, PlaceOf(field));
}

void Validation::Excuse(std::string_view kind, const std::string& part, std::string_view field) {
    database.Excuse(kind, part, PlaceOf(field));
}

// Unlike `Expect`, it passes no place on.
void Validation::Declare(std::string_view kind, const std::string& name) {
    database.Declare(kind, name);
}

void Validation::Align(std::string_view kind, const std::string& group, const std::vector<std::string>& names,
                       std::string_view field, bool leads) {
    ContentDatabase::AlignedList list{.group = group, .names = names, .end = PlaceOf(field), .leads = leads};
    // Gives every name a place of its own: the third name of field "missions" is looked up as
    // "missions/2". An index that the content lacks falls back to the line of the field, so
    // `places` is always as long as `names`.
    for (std::size_t index = 0; index < names.size(); ++index)
        list.places.push_back(PlaceOf(fmt::format("{}/{}", field, index)));
    database.Align(kind, std::move(list));
}

void Validation::Join(std::string_view kind, const std::string& name, std::string_view field,
                      const JoinRemedy& remedy) {
    database.Join(kind, name, PlaceOf(field), remedy);
}

void Validation::Include(std::string_view kind, const std::string& name, std::string_view list) {
    database.Include(kind, name, PlaceOf(list));
}

void Validation::Share(std::string_view kind, const std::string& group, const std::string& name,
                       std::string_view field) {
    database.Share(kind, group, name, PlaceOf(field));
}

void Validation::ShareIn(std::string_view kind, const std::string& group, const std::string& folder) {
    database.ShareIn(kind, group, folder);
}

} // namespace Engine
