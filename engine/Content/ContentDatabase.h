#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"
#include "engine/Content/Inheritance.h"
#include "engine/Content/Validation.h"
#include "engine/Core/Ref.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

class SceneObject;

/// Builds entries when they are first asked for. Objects are made first and filled second, so entries may refer to
/// each other in a circle. The rest of the program reaches it through `Content` and `ContentReader`.
class ContentDatabase {
public:
    /// An object that has been made, with what to fill it from.
    struct Unfilled {
        Ref<Object> object;
        ContentNode::Ptr fields;
        SceneObject* place = nullptr;
    };

    ContentDatabase();

    /// As written, or null.
    const ContentNode* FindEntry(std::string_view name) const;
    std::vector<std::string> Names(std::string_view prefix) const;

    /// The full name of the entry that `name` means in the file of `node`. Fails when there is none.
    std::string FullName(const ContentNode& node, std::string_view name) const;

    /// The asset, or the template's root. Null for an entry that is missing or cannot be made.
    Object* Load(const std::string& name);

    /// Builds an asset, record or template that is written in place. `fallback` is its class if it names none.
    /// A record is a part of what holds it, so its paths start from that `holder`, which may be null.
    Object& BuildInPlace(const ContentNode& written, const TypeInfo* fallback, SceneObject* holder);

    /// Calls `read` with the fields of a plain record that names a `base`, its parameters filled in.
    void ReadInherited(const ContentNode& written, const std::function<void(const ContentNode&)>& read);

    const Inheritance& GetInheritance() const { return inheritance; }
    void Report(ContentPlace place, const std::string& message);

    /// Reports `message` followed by `context`, unless the same `message` was reported at `place` in another context.
    void ReportOnce(ContentPlace place, const std::string& message, const std::string& context);

    /// Runs `step`, and reports what it throws, at `place` unless it is a `ContentError`.
    void Attempt(ContentPlace place, const std::function<void()>& step);

    // These only matter during a check.
    bool IsChecking() const { return checking; }
    void CheckLater(ContentPlace place, std::function<void()> step);
    /// What `built` was filled from, once content has made it; null for anything else.
    const ContentNode* FieldsOf(const Object& built) const;
    void Claim(std::string_view kind, const std::string& name, ContentPlace place);
    void Declare(std::string_view kind, const std::string& name);
    void Expect(std::string_view kind, const std::string& name, ContentPlace place);
    /// What of `kind` is wanted at the line of `place` by a name that holds `part` is not named there.
    void Excuse(std::string_view kind, const std::string& part, ContentPlace place);
    void Share(std::string_view kind, const std::string& group, const std::string& name, ContentPlace place);
    void ShareIn(std::string_view kind, const std::string& group, const std::string& folder);
    void Join(std::string_view kind, const std::string& name, ContentPlace place, const JoinRemedy& remedy);
    /// `list` is where the list is.
    void Include(std::string_view kind, const std::string& name, ContentPlace list);

    /// A list that must hold, item by item, what the leading list of its kind holds.
    struct AlignedList {
        std::string group;
        std::vector<std::string> names;
        std::vector<ContentPlace> places; ///< Of each item.
        ContentPlace end;                 ///< Of the list, for what it lacks.
        bool leads = false;
    };
    void Align(std::string_view kind, AlignedList list);

    std::vector<std::string> Check(std::string_view prefix);
    /// Loads and checks these entries, and all that they refer to. Only a check of the `whole` content adds the
    /// descriptions' own faults.
    std::vector<std::string> Check(const std::vector<std::string>& names, bool whole);
    /// Of every entry asked for so far, loaded or not.
    std::vector<std::string> LoadedNames() const;

    /// Whether that file, by its path in the content, could not be read at all.
    bool IsLost(const std::string& file) const;
    bool AnyFileLost() const;

    bool IsUsed(const TypeInfo& type) const { return usedTypes.contains(&type); }

private:
    using KindAndName = std::pair<std::string, std::string>;

    ContentNode::Ptr WorkedOut(const std::string& name, const ContentNode& referrer);
    Ref<Object> Make(const ContentNode& entry, const std::string& name, const TypeInfo* fallback,
                     std::vector<Unfilled>& unfilled);
    void Fill(std::vector<Unfilled> unfilled);
    void FinishLoading();
    void ReportSourceMistakes();
    void ReportUnshared();
    void ReportUnaligned();
    void ReportUnlisted();

    /// Why a reference into a file, `name`, leads nowhere: ": pets/wolf.yaml has no entry 'confg'", or the file that
    /// is missing, with the one of the nearest name beside it.
    std::string WhereToLook(std::string_view name) const;
    /// Whether some file's path starts with this, as a folder's files do.
    bool HasFileIn(const std::string& pathOrFolder) const;
    std::optional<std::string> NearestFile(const std::string& folder, std::string_view stem) const;

    Inheritance inheritance;
    std::map<std::string, ContentNode::Ptr> workedOut;
    std::vector<std::string> inheriting;
    std::map<std::string, Ref<Object>> loaded;
    std::set<const TypeInfo*> usedTypes;

    int fillDepth = 0;
    int inPlaceDepth = 0;
    int inPlaceCount = 0;
    std::vector<Unfilled> postponed;
    std::vector<Unfilled> filled;
    const Object* filling = nullptr;    ///< Whose fields are being read.
    std::set<const Object*> incomplete; ///< What referred into a file that could not be read.

    bool sourcesReported = false;
    std::set<std::tuple<std::string, int, std::string>> reported;
    std::set<std::pair<std::string, std::string>> reportedInContext;

    bool checking = false;
    std::vector<std::pair<ContentPlace, std::function<void()>>> laterChecks;
    std::map<const Object*, Unfilled> builtFrom; ///< Holds each object, so that no other takes its address.
    std::map<KindAndName, ContentPlace> claims;
    std::set<std::pair<std::string, std::string>> clashes; ///< The places of a claim and of the claim it repeats.
    std::set<KindAndName> declared;
    std::vector<std::pair<KindAndName, ContentPlace>> expected;
    std::set<std::pair<KindAndName, std::string>> excused; ///< Each part of a name, by the line that is named.
    bool IsExcused(const KindAndName& wanted, const std::string& where) const;

    struct Holders {
        std::set<std::string> groups;
        ContentPlace place; ///< Where the first group has it.
    };
    struct SharedKind {
        std::set<std::string> groups;
        std::map<std::string, Holders> names;
    };
    std::map<std::string, SharedKind> shared;
    std::map<std::string, std::map<std::string, std::string>> sharedFolders; ///< By kind, the folder of each group.
    std::map<std::string, std::vector<AlignedList>> aligned;

    struct Joiner {
        std::string name;
        ContentPlace place;
        JoinRemedy remedy;
    };
    std::map<std::string, std::vector<Joiner>> joiners;
    std::set<KindAndName> included;
    std::map<std::string, std::set<std::string>> lists; ///< Where the lists of each kind are.
    bool checkingAll = false;
};

} // namespace Engine
