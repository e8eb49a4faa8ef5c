/*
 * Builds content entries into shared objects and collects the mistakes in them. Load finds the
 * written entry, works out its bases, makes an empty object and only then fills its fields, which
 * may load further entries; the outermost Fill ends by telling the new objects that they are
 * loaded. Because an object is known before it is filled, entries may refer to each other in a
 * circle. During a check, objects are also validated, and what they declare, expect, share, align
 * or join is compared once everything is loaded.
 */
#include "engine/Content/ContentDatabase.h"

#include <algorithm>
#include <ranges>

#include "engine/Content/ContentReader.h"
#include "engine/Content/ContentSource.h"
#include "engine/Content/TemplateBuilder.h"
#include "engine/Content/Validation.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Scene/Scene.h"

namespace Engine {

namespace {

// Limits that no sound content comes near, and that keep unsound content from exhausting the stack or the memory.
constexpr std::size_t MaxBaseDepth = 64;
// Filling an object may load others, which are filled inside that call. Beyond this depth they are
// put off until the stack has unwound.
constexpr int MaxFillDepth = 100;
constexpr int MaxInPlaceDepth = 100;
// The depth stops an entry that contains itself once. The count stops one that does so several
// times over, where the number multiplies with each level.
constexpr int MaxInPlaceCount = 100'000;

// Reads the entry as it is written, before its bases are applied, so what inherits from an
// abstract entry is not abstract itself.
bool IsAbstractEntry(const ContentNode& entry) {
    const ContentNode* flag = entry.Find("abstract");
    return flag && flag->text == "true";
}

bool IsSceneClass(const TypeInfo& type) {
    return type.DerivesFrom(TypeOf<Component>()) || type.DerivesFrom(TypeOf<SceneObject>());
}

/// The class of an asset or record, taking `type` out of its fields. A record may have a field of that name instead.
const TypeInfo& TakeClass(ContentNode& fields, const TypeInfo* fallback) {
    const ContentNode* name = fields.Find("type");
    const TypeInfo* type = name ? Types::Find(name->AsText()) : nullptr;
    // A 'type' that names no known class is accepted where the expected class has a field called
    // that: it stays among the fields as a value. The name of a known class is taken as the class.
    if (!type && fallback && fallback->create) {
        const bool isField = std::ranges::count(fallback->fields, "type", &FieldInfo::name) > 0;
        if (!name || isField) return *fallback;
    }
    if (!name) fields.Fail("this needs a 'type'");
    if (!type) name->Fail(fmt::format("unknown type '{}'", name->text));
    if (!type->create || IsSceneClass(*type)) name->Fail(fmt::format("'{}' is not a kind of asset", name->text));
    fields.Erase("type");
    return *type;
}

/// Counts one level for as long as it lives.
class Nesting {
public:
    // The destructor takes the level back when an exception leaves the scope as well. A copy would
    // take it back twice.
    explicit Nesting(int& counter) : depth(++counter) {}
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

// Works on a copy, since the given entry may belong to a source or to the cache and be used again.
// The parameters in 'with' are erased once they are filled in, so that they are not read as a
// field.
std::shared_ptr<ContentNode> WithParametersFilled(const ContentNode& entry) {
    auto fields =
        std::make_shared<ContentNode>(*ContentParameters(entry.Find("with"), nullptr, entry.place).Fill(entry));
    fields->Erase("with");
    return fields;
}

} // namespace

// Inheritance asks back through this function for a base, whose name is completed relative to the
// node that gives it.
ContentDatabase::ContentDatabase()
    : inheritance([this](const ContentNode& name) { return WorkedOut(FullName(name, name.AsText()), name); }) {}

// The last source that has the name wins with its whole entry; nothing is merged with those before
// it.
const ContentNode* ContentDatabase::FindEntry(std::string_view name) const {
    for (const auto& source : Runtime::Settings().content | std::views::reverse) {
        const auto found = source->GetEntries().find(name);
        if (found != source->GetEntries().end()) return found->second.get();
    }
    return nullptr;
}

// Names with the prefix stand together from lower_bound on. The set drops names that several
// sources give. Whether a name is abstract is asked of the entry that wins, which may be another
// source's.
std::vector<std::string> ContentDatabase::Names(std::string_view prefix) const {
    std::set<std::string> names;
    for (const auto& source : Runtime::Settings().content) {
        const auto& entries = source->GetEntries();
        for (auto each = entries.lower_bound(prefix); each != entries.end() && each->first.starts_with(prefix);
             ++each) {
            if (!IsAbstractEntry(*FindEntry(each->first))) names.insert(each->first);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> ContentDatabase::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, object] : loaded) names.push_back(name);
    return names;
}

// Looks beside the reference first and in all content second. In enemies/bog_raider.yaml, 'slash'
// is tried as 'enemies/bog_raider/slash' and then as 'slash', while 'template' stands for the
// file's own entry, 'enemies/bog_raider'. It returns only names that FindEntry knows, which
// WorkedOut depends on; otherwise it throws.
std::string ContentDatabase::FullName(const ContentNode& node, std::string_view name) const {
    const std::string file = node.place.file ? node.place.file->substr(0, node.place.file->rfind('.')) : "";
    std::string sibling = name == "template" ? file : fmt::format("{}/{}", file, name);
    if (FindEntry(sibling)) return sibling;
    if (FindEntry(name)) return std::string(name);
    const std::size_t slash = name.rfind('/');
    const std::string_view holder = name.substr(0, slash == std::string_view::npos ? 0 : slash);
    // A file that could not be read is named for that once; what refers into it would only repeat it.
    if (IsLost(fmt::format("{}.yaml", name)) || (!holder.empty() && IsLost(fmt::format("{}.yaml", holder)))) {
        ContentError lost(node.place, fmt::format("unknown reference '{}'", name));
        lost.followsAnother = true;
        throw lost;
    }
    node.Fail(fmt::format("unknown reference '{}'{}", name, holder.empty() ? "" : WhereToLook(name)));
}

namespace {

/// How many letters must be added, dropped, changed or swapped with the next to make one word of the other.
std::size_t Misspelling(std::string_view one, std::string_view other) {
    // steps[i][j] is the cost of turning the first i letters of one word into the first j of the
    // other. Against an empty word, that is the number of letters.
    std::vector<std::vector<std::size_t>> steps(one.size() + 1, std::vector<std::size_t>(other.size() + 1));
    for (std::size_t i = 0; i <= one.size(); ++i) steps[i][0] = i;
    for (std::size_t j = 0; j <= other.size(); ++j) steps[0][j] = j;
    for (std::size_t i = 1; i <= one.size(); ++i) {
        for (std::size_t j = 1; j <= other.size(); ++j) {
            const std::size_t changed = steps[i - 1][j - 1] + (one[i - 1] == other[j - 1] ? 0 : 1);
            steps[i][j] = std::min({steps[i - 1][j] + 1, steps[i][j - 1] + 1, changed});
            // A swap goes back two letters in both words: 'slsah' becomes 'slash' in one step,
            // where two changes would cost 2.
            if (i > 1 && j > 1 && one[i - 1] == other[j - 2] && one[i - 2] == other[j - 1])
                steps[i][j] = std::min(steps[i][j], steps[i - 2][j - 2] + 1);
        }
    }
    return steps[one.size()][other.size()];
}

} // namespace

// Needs a name with a slash, which FullName makes sure of. If 'enemies/bog_raidr/slash' finds
// neither enemies/bog_raidr.yaml nor a folder enemies/bog_raidr/, the file is sought in enemies/,
// where enemies/bog_raider.yaml would be offered as the nearest.
std::string ContentDatabase::WhereToLook(std::string_view name) const {
    const std::size_t slash = name.rfind('/');
    const std::string holder(name.substr(0, slash));
    const std::string leaf(name.substr(slash + 1));
    // Where the name is that of a file's entry, the file is where to add it.
    if (HasFileIn(fmt::format("{}.yaml", holder))) return fmt::format(": {}.yaml has no entry '{}'", holder, leaf);
    const auto nearest = [this](const std::string& folder, std::string_view stem) {
        const auto near = NearestFile(folder, stem);
        return near ? "; the nearest is " + *near : "";
    };
    if (HasFileIn(holder + "/"))
        return fmt::format(": {}/ holds no file named '{}'{}", holder, leaf, nearest(holder, leaf));
    // The name's own file would be the holder's, in the folder above.
    const std::size_t upper = holder.rfind('/');
    const std::string folder = upper == std::string::npos ? "" : holder.substr(0, upper);
    return fmt::format(": there is no file {}.yaml{}", holder, nearest(folder, holder.substr(upper + 1)));
}

// The files are sorted, so if any begins with the text, the first one not below it does. A slash
// at the end asks for a folder: 'enemies/' does not match 'enemies.yaml'.
bool ContentDatabase::HasFileIn(const std::string& pathOrFolder) const {
    return std::ranges::any_of(Runtime::Settings().content, [&](const auto& source) {
        const auto found = source->Files().lower_bound(pathOrFolder);
        return found != source->Files().end() && found->starts_with(pathOrFolder);
    });
}

std::optional<std::string> ContentDatabase::NearestFile(const std::string& folder, std::string_view stem) const {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::optional<std::string> nearest;
    // One more than is allowed, since only fewer will do: a stem of nine letters may differ by 3,
    // and one of two letters by 1. Of equally near files the first stays.
    std::size_t fewest = std::max<std::size_t>(1, stem.size() / 3) + 1;
    for (const auto& source : Runtime::Settings().content) {
        for (auto file = source->Files().lower_bound(prefix);
             file != source->Files().end() && file->starts_with(prefix); ++file) {
            const std::string_view below = std::string_view(*file).substr(prefix.size());
            if (below.find('/') != std::string_view::npos) continue;
            const std::size_t misspelt = Misspelling(stem, below.substr(0, below.rfind('.')));
            if (misspelt < fewest) std::tie(fewest, nearest) = std::pair{misspelt, *file};
        }
    }
    return nearest;
}

bool ContentDatabase::IsLost(const std::string& file) const {
    return std::ranges::any_of(Runtime::Settings().content,
                               [&](const auto& source) { return source->LostFiles().contains(file); });
}

bool ContentDatabase::AnyFileLost() const {
    return std::ranges::any_of(Runtime::Settings().content,
                               [](const auto& source) { return !source->LostFiles().empty(); });
}

// Applies the bases of an entry, which must exist. Each base leads back here, so inheriting holds
// the chain from the first entry to this one, and a name that is already in it means a loop. The
// result is shared through the cache.
ContentNode::Ptr ContentDatabase::WorkedOut(const std::string& name, const ContentNode& referrer) {
    if (const auto known = workedOut.find(name); known != workedOut.end()) return known->second;
    if (std::ranges::count(inheriting, name) > 0) referrer.Fail(fmt::format("'{}' inherits from itself", name));
    if (inheriting.size() > MaxBaseDepth) referrer.Fail("too many bases, one upon another");

    inheriting.push_back(name);
    try {
        ContentNode::Ptr entry = inheritance.Apply(nullptr, *FindEntry(name));
        inheriting.pop_back();
        return workedOut[name] = std::move(entry);
    } catch (...) {
        // Without this a failed entry would stay in the chain, and the next use of it would be
        // taken for a loop.
        inheriting.pop_back();
        throw;
    }
}

// Returns what an earlier request left, which is null when making it failed, so a broken entry is
// tried only once. Names that are absent or abstract are not remembered.
Object* ContentDatabase::Load(const std::string& name) {
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second.Get();
    ReportSourceMistakes();
    const ContentNode* written = FindEntry(name);
    if (!written || IsAbstractEntry(*written)) return nullptr;

    Ref<Object>& object = loaded[name];
    std::vector<Unfilled> unfilled;
    // The object is in the map before its fields are read, so an entry that refers back to this
    // one gets it from there and does not start again.
    Attempt(written->place, [&] { object = Make(*WorkedOut(name, *written), name, nullptr, unfilled); });
    if (fillDepth < MaxFillDepth) {
        Fill(std::move(unfilled));
    } else {
        // The caller gets the object now, with its fields still unread; the outermost Fill reads
        // them.
        postponed.insert(postponed.end(), unfilled.begin(), unfilled.end());
    }
    return object.Get();
}

Object& ContentDatabase::BuildInPlace(const ContentNode& written, const TypeInfo* fallback, SceneObject* holder) {
    const Nesting nesting(inPlaceDepth);
    if (inPlaceDepth > MaxInPlaceDepth || ++inPlaceCount > MaxInPlaceCount) written.Fail("this contains itself");

    // Without a base there is nothing to work out, unless it is a template, whose children may have bases.
    const bool plain = !written.Find("base") && fallback && !IsSceneClass(*fallback);
    const ContentNode::Ptr entry = plain ? written.shared_from_this() : inheritance.Apply(nullptr, written);
    std::vector<Unfilled> unfilled;
    const Ref<Object> object = Make(*entry, written.place.ToString(), fallback, unfilled);
    // Make has added the record of this object last. What is neither an asset nor a scene object
    // notes its holder, which is handed to the reader along with the fields.
    if (!object.As<Asset>() && !object.As<SceneObject>()) unfilled.back().place = holder;
    Fill(std::move(unfilled));
    return *object;
}

// Prepares an entry as for an object but builds none. The node may be gone once read returns, so
// read must not keep a pointer to it.
void ContentDatabase::ReadInherited(const ContentNode& written, const std::function<void(const ContentNode&)>& read) {
    const Nesting nesting(inPlaceDepth);
    if (inPlaceDepth > MaxInPlaceDepth || ++inPlaceCount > MaxInPlaceCount) written.Fail("this contains itself");
    read(*WithParametersFilled(*inheritance.Apply(nullptr, written)));
}

// Makes the object without reading its fields, which are noted in unfilled for Fill. An entry that
// describes objects becomes a template, unless the caller expects a class that is not a scene one.
Ref<Object> ContentDatabase::Make(const ContentNode& entry, const std::string& name, const TypeInfo* fallback,
                                  std::vector<Unfilled>& unfilled) {
    if (DescribesObjects(entry) && (!fallback || IsSceneClass(*fallback))) {
        SceneObject& root = TemplateBuilder(*this, unfilled).Build(entry, name.substr(name.rfind('/') + 1));
        if (!entry.Find("type")) return root;
        const Ref<SceneAsset> scene = New<SceneAsset>();
        scene->SetContentName(name);
        scene->root = root;
        usedTypes.insert(&TypeOf<SceneAsset>());
        return scene;
    }

    const auto fields = WithParametersFilled(entry);
    Object* object = TakeClass(*fields, fallback).create();
    Lifetime::Adopt(*object, true);
    if (auto* asset = dynamic_cast<Asset*>(object)) asset->SetContentName(name);
    return unfilled.emplace_back(object, fields).object;
}

// Reads the fields of objects that have been made. This may load and fill others inside the loop,
// so only the outermost call goes on: it works off what was postponed, round by round, and then
// finishes.
void ContentDatabase::Fill(std::vector<Unfilled> unfilled) {
    {
        const Nesting nesting(fillDepth);
        for (const Unfilled& each : unfilled) {
            const TypeInfo& type = TypeOf(*each.object);
            usedTypes.insert(&type);
            // Attempt marks this object when one of its references is lost. A nested Fill changes
            // it, so the outer one is put back.
            const Object* outer = std::exchange(filling, each.object.Get());
            const auto restore = [&] { filling = outer; };
            Attempt(each.fields->place, [&] {
                ContentReader(*this, each.place).ReadFields(*each.fields, type, dynamic_cast<void*>(each.object.Get()));
            });
            restore();
        }
        // Nested calls have added theirs already, so as a rule what an object refers to comes
        // before it and is told first that it is loaded.
        filled.insert(filled.end(), unfilled.begin(), unfilled.end());
    }
    if (fillDepth > 0) return;
    if (postponed.empty()) return FinishLoading();
    Fill(std::exchange(postponed, {}));
}

void ContentDatabase::FinishLoading() {
    inPlaceCount = 0;
    // What was worked out is only a cache, and is rarely asked for again once the objects are made.
    workedOut.clear();
    // The list is taken out first, since OnAssetLoaded may load more, which would add to it.
    for (const Unfilled& each : std::exchange(filled, {})) {
        Attempt(each.fields->place, [&] { each.object->OnAssetLoaded(); });
        // What lacks a part that a lost file held would only be named for lacking it.
        if (!checking || incomplete.contains(each.object.Get())) continue;
        builtFrom.try_emplace(each.object.Get(), each);
        CheckLater(each.fields->place, [this, each] {
            Validation validation(*this, *each.fields);
            each.object->Validate(validation);
        });
    }
}

// Keeps one mistake from ending the whole load. A content error brings its own place, while for
// others the given place has to do; what is not a std::exception passes through.
void ContentDatabase::Attempt(ContentPlace place, const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& mistake) {
        if (!mistake.followsAnother) return Report(mistake.place, mistake.what());
        if (filling && checking) incomplete.insert(filling);
    } catch (const std::exception& failure) {
        Report(place, failure.what());
    }
}

void ContentDatabase::Report(ContentPlace place, const std::string& message) {
    // Named at the line of the entry that used the base, since that is where it is mended; the base's line follows.
    if (place.usedInFile) {
        return Report(place.Mended(), fmt::format("{}, in the base at {}", message, place.ToString()));
    }
    // A mistake in a base is met again by everything that inherits it.
    const bool isNew = reported.emplace(place.file ? *place.file : "content", place.line, message).second;
    if (isNew && !checking) Log::Error("{}: {}", place.ToString(), message);
}

// The context is left out of the key, so the same message at the same place is shown with its
// first context only.
void ContentDatabase::ReportOnce(ContentPlace place, const std::string& message, const std::string& context) {
    const std::string where =
        fmt::format("{} {}", place.ToString(), ContentPlace{place.usedInFile, place.usedAtLine}.ToString());
    if (reportedInContext.emplace(where, message).second) Report(place, fmt::format("{}, {}", message, context));
}

void ContentDatabase::ReportSourceMistakes() {
    if (std::exchange(sourcesReported, true)) return;
    for (const auto& source : Runtime::Settings().content) {
        for (const ContentError& mistake : source->Mistakes()) Report(mistake.place, mistake.what());
    }
}

void ContentDatabase::CheckLater(ContentPlace place, std::function<void()> step) {
    if (checking) laterChecks.emplace_back(place, std::move(step));
}

const ContentNode* ContentDatabase::FieldsOf(const Object& built) const {
    const auto found = builtFrom.find(&built);
    return found == builtFrom.end() ? nullptr : found->second.fields.get();
}

// The first to claim a name keeps it, and a later claim is a clash. Pairs of places are
// remembered, so two lines that clash over several names are reported for the first of them.
void ContentDatabase::Claim(std::string_view kind, const std::string& name, ContentPlace place) {
    const auto [claim, added] = claims.try_emplace({std::string(kind), name}, place);
    if (added) return;
    // One line that repeats what another gives, such as the name that a family's ids are made from, is named once.
    const std::string other = claim->second.ToString();
    if (clashes.emplace(place.ToString(), other).second)
        Report(place, fmt::format("the {} '{}' is also used at {}", kind, name, other));
}

// Kept even outside a check, unlike expectations, so that what was loaded before a check still
// counts as declared.
void ContentDatabase::Declare(std::string_view kind, const std::string& name) {
    declared.emplace(kind, name);
}

void ContentDatabase::Expect(std::string_view kind, const std::string& name, ContentPlace place) {
    if (checking) expected.push_back({{std::string(kind), name}, place});
}

// An expectation on the same line is let pass when its name contains the part, as 'bog_raider'
// contains 'raider'. Both sides compare the place where a mistake would be mended.
void ContentDatabase::Excuse(std::string_view kind, const std::string& part, ContentPlace place) {
    if (checking) excused.insert({{std::string(kind), part}, place.Mended().ToString()});
}

bool ContentDatabase::IsExcused(const KindAndName& wanted, const std::string& where) const {
    return std::ranges::any_of(excused, [&](const auto& excuse) {
        const auto& [kindAndPart, place] = excuse;
        return kindAndPart.first == wanted.first && place == where &&
               wanted.second.find(kindAndPart.second) != std::string::npos;
    });
}

// Every name of a kind is expected in each group of that kind. The place kept is where the name
// was first met.
void ContentDatabase::Share(std::string_view kind, const std::string& group, const std::string& name,
                            ContentPlace place) {
    if (!checking) return;
    SharedKind& names = shared[std::string(kind)];
    names.groups.insert(group);
    Holders& holders = names.names.try_emplace(name, Holders{{}, place}).first->second;
    holders.groups.insert(group);
}

namespace {

/// The path of `file` below the folder of its group, as "items.yaml" is below "terms/english"; empty for a file in
/// none.
std::string PathBelowFolder(const std::string* file, const std::map<std::string, std::string>& folders) {
    if (!file) return "";
    for (const auto& [group, folder] : folders) {
        // The slash keeps a folder 'terms/eng' from matching the files of 'terms/english'.
        if (file->starts_with(folder + "/")) return file->substr(folder.size() + 1);
    }
    return "";
}

} // namespace

void ContentDatabase::ShareIn(std::string_view kind, const std::string& group, const std::string& folder) {
    if (checking) sharedFolders[std::string(kind)][group] = folder;
}

// For a name first met in terms/english/items.yaml and lacking in a group whose folder is
// terms/german, the part below the folder is 'items.yaml', and the advice is to add it to
// terms/german/items.yaml. Without known folders only the group is named.
void ContentDatabase::ReportUnshared() {
    const auto allFolders = std::exchange(sharedFolders, {});
    for (const auto& [kind, names] : std::exchange(shared, {})) {
        const auto found = allFolders.find(kind);
        const std::map<std::string, std::string> folders =
            found == allFolders.end() ? std::map<std::string, std::string>() : found->second;
        for (const auto& [name, holders] : names.names) {
            const std::string below = PathBelowFolder(holders.place.file, folders);
            for (const std::string& group : names.groups) {
                if (holders.groups.contains(group)) continue;
                const auto folder = folders.find(group);
                const std::string counterpart =
                    below.empty() || folder == folders.end() ? "" : fmt::format("{}/{}", folder->second, below);
                // The file that lacks it is already named for its syntax, and lacks everything else as well.
                if (!counterpart.empty() && IsLost(counterpart)) continue;
                const std::string where = counterpart.empty() ? "" : ": add it to " + counterpart;
                Report(holders.place, fmt::format("the {} '{}' is missing from {}{}", kind, name, group, where));
            }
        }
    }
}

void ContentDatabase::Align(std::string_view kind, AlignedList list) {
    if (checking) aligned[std::string(kind)].push_back(std::move(list));
}

// Compares each leading list with each list that does not lead. For a leader a, b, c and a list a,
// c, items 1 and 2 are unlike: the message names 1, with 'c' against 'b', and adds that one more
// follows.
void ContentDatabase::ReportUnaligned() {
    const auto quoted = [](const std::vector<std::string>& names, std::size_t index) {
        return index < names.size() && !names[index].empty() ? fmt::format("'{}'", names[index])
                                                             : std::string("nothing");
    };
    for (const auto& [kind, lists] : std::exchange(aligned, {})) {
        for (const AlignedList& leader : lists | std::views::filter(&AlignedList::leads)) {
            for (const AlignedList& list : lists | std::views::filter([](const auto& each) { return !each.leads; })) {
                // Once one item is out of step, every later one may be too: the first is named, the rest counted.
                std::vector<std::size_t> unlike;
                for (std::size_t index = 0; index < std::max(leader.names.size(), list.names.size()); ++index) {
                    if (index >= leader.names.size() || index >= list.names.size() ||
                        leader.names[index] != list.names[index])
                        unlike.push_back(index);
                }
                if (unlike.empty()) continue;
                const std::size_t index = unlike.front();
                const std::size_t more = unlike.size() - 1;
                const std::string later = more == 0   ? ""
                                          : more == 1 ? " (and one item after it)"
                                                      : fmt::format(" (and {} items after it)", more);
                // A list that is too short has no item to point at, so its end is given.
                Report(index < list.places.size() ? list.places[index] : list.end,
                       fmt::format("{} must follow the {}s of {} one for one: at {} it has {}, where that has {}{}",
                                   list.group, kind, leader.group, index, quoted(list.names, index),
                                   quoted(leader.names, index), later));
            }
        }
    }
}

// The counterpart of Include: what joins has to be named by some list of its kind, or a check of
// the whole content reports it with this remedy.
void ContentDatabase::Join(std::string_view kind, const std::string& name, ContentPlace place,
                           const JoinRemedy& remedy) {
    if (checking) joiners[std::string(kind)].push_back({name, place, remedy});
}

void ContentDatabase::Include(std::string_view kind, const std::string& name, ContentPlace list) {
    if (!checking) return;
    included.emplace(kind, name);
    lists[std::string(kind)].insert(list.ToString());
}

void ContentDatabase::ReportUnlisted() {
    // Emptied before the early return as well, so that nothing of this check is left for the next.
    const auto kindLists = std::exchange(lists, {});
    const auto names = std::exchange(included, {});
    // A part of the content may leave out the lists that name what it holds, and so may a file that was lost.
    if (!checkingAll || AnyFileLost()) return joiners.clear();
    for (const auto& [kind, each] : std::exchange(joiners, {})) {
        const auto found = kindLists.find(kind);
        const bool onlyOne = found != kindLists.end() && found->second.size() == 1;
        for (const Joiner& joiner : each) {
            if (names.contains({kind, joiner.name})) continue;
            const JoinRemedy& remedy = joiner.remedy;
            const std::string at = onlyOne ? fmt::format(" ({})", *found->second.begin()) : "";
            const std::string otherwise = remedy.otherwise.empty() ? "" : ", " + remedy.otherwise;
            Report(joiner.place, fmt::format("the {} '{}' is in no list, so {}: add it to {}{}{}", kind, joiner.name,
                                             remedy.unused, remedy.lists, at, otherwise));
        }
    }
}

std::vector<std::string> ContentDatabase::Check(std::string_view prefix) {
    return Check(Names(prefix), prefix.empty());
}

// Checking is switched on first, since Report, CheckLater and the gathering methods look at it.
// Entries loaded earlier return at once and are not validated, while mistakes reported before the
// check are in the result too.
std::vector<std::string> ContentDatabase::Check(const std::vector<std::string>& names, bool whole) {
    checking = true;
    checkingAll = whole;
    ReportSourceMistakes();
    for (const std::string& name : names) Load(name);
    for (const std::string& name : Names("terms/")) Load(name);
    // A check may load more and so add new checks, hence the rounds until none is left.
    while (!laterChecks.empty()) {
        for (const auto& [place, step] : std::exchange(laterChecks, {})) Attempt(place, step);
    }
    // What the author gave once may be wanted by several lines of a base: it is named once at the author's line.
    std::set<std::pair<KindAndName, std::string>> unknown;
    // Compared only now, since a name may be declared after the line that expects it has been
    // read.
    for (const auto& [wanted, place] : std::exchange(expected, {})) {
        const std::string named = place.Mended().ToString();
        if (!declared.contains(wanted) && !IsExcused(wanted, named) && unknown.emplace(wanted, named).second)
            Report(place, fmt::format("unknown {} '{}'", wanted.first, wanted.second));
    }
    excused.clear();
    ReportUnshared();
    ReportUnaligned();
    ReportUnlisted();
    builtFrom.clear();
    incomplete.clear();
    checking = false;

    std::vector<std::string> mistakes = whole ? Types::Faults() : std::vector<std::string>();
    for (const auto& [file, line, message] : reported)
        mistakes.push_back(fmt::format("{}:{}: {}", file, line, message));
    return mistakes;
}

} // namespace Engine
