/*
 * Works out entries before they are read: Inheritance merges an entry into what its bases say, and
 * ContentParameters replaces parameters by given values. Nodes are shared, so OpenMap and Fill
 * write into copies, and a part that Fill does not change stays the same node. This relies on
 * shared_from_this, so nodes passed in must be owned by a shared_ptr. Places are carried along or
 * given a user on the way, so that a mistake can name a line its author can mend.
 */
#include "engine/Content/Inheritance.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/Reflection/TypeInfo.h"

namespace Engine {

namespace {

/// A map to write into, starting from what `inherited` holds if that is a map.
std::shared_ptr<ContentNode> OpenMap(const ContentNode* inherited, ContentPlace place) {
    // The copy is shallow: its items still point at the inherited values, so replace a value with
    // Set and do not write through it.
    auto map =
        inherited && inherited->IsMap() ? std::make_shared<ContentNode>(*inherited) : std::make_shared<ContentNode>();
    map->kind = ContentNode::Kind::Map;
    map->place = place;
    return map;
}

/// The nearest line that the author of the outermost entry wrote.
ContentPlace AuthorsPlace(ContentPlace user, ContentPlace outer) {
    return !outer.file || user.IsInFile(outer.file) ? ContentPlace{user.file, user.line} : outer;
}

/// Whether `node` should name `user` as the line that brought it in: it is not written there, and names no other.
/// `onlyParameter` asks that it be a parameter still.
bool NeedsUser(const ContentNode& node, ContentPlace user, bool onlyParameter) {
    if (onlyParameter && (node.quoted || !node.text.starts_with('$'))) return false;
    return user.file && !node.place.usedInFile && !node.place.IsInFile(user.file);
}

void NameUser(ContentNode& node, ContentPlace user) {
    node.place.usedInFile = user.file;
    node.place.usedAtLine = user.line;
}

/// Where the author wrote `value`: the line that brought it in, when a base wrote it.
ContentPlace WrittenAt(const ContentNode& value) {
    return value.place.Mended();
}

bool IsRemoval(const ContentNode& node) {
    return node.IsScalar() && !node.quoted && node.text == "remove";
}

/// An object written in place with a base or a class of its own is another object, not a change to the inherited one.
bool StartsAfresh(const ContentNode& inherited, const ContentNode& written) {
    const ContentNode* base = written.Find("base");
    // Only a base that begins with a letter counts here. Empty text fails the test, as text[0] is
    // then the null character, and the cast keeps isalpha from getting a negative number.
    if (base && base->IsScalar() && std::isalpha(static_cast<unsigned char>(base->text[0]))) return true;
    const ContentNode* type = written.Find("type");
    const ContentNode* inheritedType = inherited.Find("type");
    return type && inheritedType && type->text != inheritedType->text && Types::Find(type->text) &&
           Types::Find(inheritedType->text);
}

void MergeItem(ContentNode& map, const ContentNode::Item& item) {
    const ContentNode* inherited = map.Find(item.key);
    const ContentNode& written = *item.value;
    if (inherited && IsRemoval(written)) return map.Erase(item.key);
    // Merging needs a map on both sides; anything else is replaced whole, lists included. An
    // inherited {x: 1, y: 2} with a written {y: 5} goes on below and becomes {x: 1, y: 5}.
    if (!inherited || !inherited->IsMap() || !written.IsMap() || StartsAfresh(*inherited, written)) {
        return map.Set(item);
    }
    const auto merged = OpenMap(inherited, written.place);
    for (const ContentNode::Item& inner : written.items) MergeItem(*merged, inner);
    map.Set({item.key, merged, item.keyLine});
}

std::string_view LabelOf(std::string_view key) {
    // "EventListener#onDeath" gives "#onDeath". Without a '#' find returns npos, on which substr
    // would throw, so min turns it into the length and the label is empty.
    return key.substr(std::min(key.find('#'), key.size()));
}

/// Gives the key of `written` to the inherited component of a base class, if there is one that is not written too.
void TakePlaceOfBase(ContentNode& object, const ContentNode& writtenObject, const std::string& key) {
    // The key must name a known type, which MergeComponent has made sure of.
    const TypeInfo& type = *ComponentTypeOf(key);
    for (ContentNode::Item& item : object.items) {
        const TypeInfo* inherited = ComponentTypeOf(item.key);
        if (inherited && type.DerivesFrom(*inherited) && LabelOf(item.key) == LabelOf(key) &&
            !writtenObject.Find(item.key)) {
            // Only the key changes: the inherited fields stay, and the MergeItem that follows
            // works on them. If BoxCollider derives from Collider, an inherited Collider becomes
            // the BoxCollider that is written, with the Collider's fields to start from.
            item.key = key;
            return;
        }
    }
}

void MergeComponent(ContentNode& object, const ContentNode& writtenObject, const ContentNode::Item& item) {
    const TypeInfo* type = ComponentTypeOf(item.key);
    if (!type || IsRemoval(*item.value)) return MergeItem(object, item);
    if (!object.Find(item.key)) TakePlaceOfBase(object, writtenObject, item.key);

    ContentNode::Ptr fields = SpellOut(*item.value, *type);
    // Turns null into an empty map, since MergeItem would let null replace the inherited component
    // with all its fields.
    if (fields->IsMap() || fields->IsNull()) fields = OpenMap(fields.get(), {fields->place.file, item.keyLine});
    MergeItem(object, {item.key, fields, item.keyLine});
}

} // namespace

ContentNode::Ptr Inheritance::Apply(ContentNode::Ptr inherited, const ContentNode& written) const {
    if (const ContentNode* bases = written.Find("base")) {
        inherited = nullptr;
        for (const ContentNode* name : bases->OneOrMany()) {
            const ContentNode::Ptr base = findBase(*name);
            // Each later base is laid over the earlier ones. The lookup must give entries already
            // worked out, without a `base` key: with one, this call would drop `inherited` and
            // start again.
            inherited = inherited ? Apply(inherited, *base) : base;
        }
    }
    const auto result = OpenMap(inherited.get(), written.place);
    // An entry without a type of its own is judged by the merged result, so one based on a Sprite
    // is not taken for an object.
    const bool isObject = DescribesObjects(written.Find("type") ? written : *result);
    for (const ContentNode::Item& item : written.AsMap()) {
        // Neither key is copied to the result, so an entry does not become abstract by inheriting
        // from one that is.
        if (item.key == "base" || item.key == "abstract") continue;
        if (isObject && item.key == "children") {
            ApplyChildren(*result, item);
        } else if (isObject && IsComponentKey(item.key)) {
            MergeComponent(*result, written, item);
        } else {
            MergeItem(*result, item);
        }
    }
    return result;
}

void Inheritance::ApplyChildren(ContentNode& object, const ContentNode::Item& written) const {
    const auto children = OpenMap(object.Find("children"), written.value->place);
    for (const ContentNode::Item& child : written.value->AsMap()) ApplyChild(*children, child.key, child);
    object.Set({"children", children, written.keyLine});
}

void Inheritance::ApplyChild(ContentNode& children, std::string_view path, const ContentNode::Item& written) const {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    const ContentNode* inherited = children.Find(name);
    // Only the last step of a path may name a new child. "Body/Head" needs an inherited Body,
    // whereas Head is added if Body has none, unless it is to be removed.
    const bool needsInherited = slash != std::string_view::npos || IsRemoval(*written.value);
    if (needsInherited && !inherited) written.value->Fail(fmt::format("there is no child '{}' here", name));

    if (slash != std::string_view::npos) {
        const auto parent = OpenMap(inherited, inherited->place);
        const auto grandchildren = OpenMap(parent->Find("children"), parent->place);
        ApplyChild(*grandchildren, path.substr(slash + 1), written);
        parent->Set({"children", grandchildren, written.keyLine});
        children.Set({name, parent, written.keyLine});
    } else if (IsRemoval(*written.value)) {
        children.Erase(name);
    } else {
        // With no inherited child this adds one. A child that names a base loses the inherited
        // fields, as Apply then starts from that base.
        children.Set(
            {name, Apply(inherited ? inherited->shared_from_this() : nullptr, *written.value), written.keyLine});
    }
}

ContentParameters::ContentParameters(const ContentNode* given, const ContentParameters* outer, ContentPlace user)
    : outer(outer),
      usedAt(AuthorsPlace(given && given->place.IsInFile(user.file) ? given->place : user,
                          outer ? outer->usedAt : ContentPlace())) {
    if (!given || given->AsMap().empty()) return;
    // A value that names another of the same map means that one; naming itself, it means the outer one.
    const auto filled = OpenMap(nullptr, given->place);
    // Set before the loop so that Fill sees the items already done; the last Fill catches names
    // given further down. With no outer b, {a: $b, b: 1} keeps $b in the first round and gets 1 in
    // the second.
    values = filled;
    for (const ContentNode::Item& item : given->items) filled->Set({item.key, Fill(*item.value), item.keyLine});
    values = Fill(*filled);
}

const ContentNode* ContentParameters::Find(std::string_view name) const {
    const ContentNode* value = values ? values->Find(name) : nullptr;
    return value || !outer ? value : outer->Find(name);
}

ContentNode::Ptr ContentParameters::Fill(const ContentNode& node) const {
    if (node.IsScalar()) return FillText(node);
    std::shared_ptr<ContentNode> changed;
    for (std::size_t index = 0; index < node.items.size(); ++index) {
        ContentNode::Ptr value = Fill(*node.items[index].value);
        // Fill returns the same pointer when nothing changed, so comparing pointers is enough, and
        // the copy is made at the first change.
        if (value == node.items[index].value) continue;
        if (!changed) changed = std::make_shared<ContentNode>(node);
        changed->items[index].value = std::move(value);
    }
    return changed ? changed : node.shared_from_this();
}

ContentNode::Ptr ContentParameters::FillText(const ContentNode& node) const {
    // An unquoted "$name" that is the whole text gives way to the value's own node, so it can
    // stand for a map or a list; "${name}" below inserts text only.
    if (!node.quoted && node.text.starts_with('$')) {
        if (const ContentNode* value = Find(std::string_view(node.text).substr(1))) return value->shared_from_this();
    }
    std::size_t open = node.text.find("${");
    if (open == std::string::npos && !NeedsUser(node, usedAt, true)) return node.shared_from_this();

    const auto filled = std::make_shared<ContentNode>(node);
    std::string& text = filled->text;
    std::optional<ContentPlace> firstGiven;
    for (; open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        const ContentNode* value = close == std::string::npos ? nullptr : Find(text.substr(open + 2, close - open - 2));
        if (value) text.replace(open, close - open + 1, value->text);
        if (value && !firstGiven) firstGiven = WrittenAt(*value);
        // Moves past the inserted text, which is not searched again, or past the "${" of an
        // unknown name, which stays. In "a${x}b" with x as 12, open is 1 and close 4; the text
        // becomes "a12b" and open 3.
        open += value ? value->text.size() : 2;
    }
    // A text made from what the author gave is theirs to mend when it names nothing, even where the base is in the
    // same file, and so is a parameter that the author has not given.
    const bool givenElsewhere = firstGiven && firstGiven->file && !filled->place.usedInFile &&
                                (!filled->place.IsInFile(firstGiven->file) || filled->place.line != firstGiven->line);
    if (givenElsewhere) {
        NameUser(*filled, *firstGiven);
    } else if (NeedsUser(*filled, usedAt, true)) {
        NameUser(*filled, usedAt);
    }
    return filled;
}

bool DescribesObjects(const ContentNode& entry) {
    const ContentNode* type = entry.Find("type");
    return !type || type->text == "Scene";
}

bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

const TypeInfo* ComponentTypeOf(std::string_view key) {
    return Types::Find(key.substr(0, key.find('#')));
}

ContentNode::Ptr SpellOut(const ContentNode& node, const TypeInfo& type) {
    // Null stays null and a map is taken as written in full. Anything else goes under the
    // shorthand field, lists too: with the shorthand `file`, bow.png becomes {file: bow.png}.
    if (node.IsMap() || node.IsNull() || type.Shorthand().empty()) return node.shared_from_this();
    const auto fields = OpenMap(nullptr, node.place);
    fields->Set({std::string(type.Shorthand()), node.shared_from_this(), node.place.line});
    return fields;
}

} // namespace Engine
