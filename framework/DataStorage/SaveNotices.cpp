#include "framework/DataStorage/SaveNotices.h"

#include <vector>

#include "engine/Canvas/Canvas.h"
#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Events/RequestEvents.h"

namespace Velmora::inline DataStorageSystem {

ENGINE_TYPE(SaveNotices, Behaviour) {
    FIELD(event).Required();
    FIELD(dialog).Required();
}

namespace {

/// Letters of a path that a notice shows: its start, which says where, and its end, which names the file.
constexpr std::size_t PathHead = 28;
constexpr std::size_t PathTail = 44;

bool StartsALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string SaveNotices::ShortenedPath(const std::string& path) {
    std::vector<std::size_t> letters;
    std::size_t run = 0; // bytes that are not UTF-8 count a letter at the latest every four
    for (std::size_t at = 0; at < path.size(); ++at) {
        const bool starts = StartsALetter(path[at]) || run == 3;
        run = starts ? 0 : run + 1;
        if (starts) letters.push_back(at);
    }
    if (letters.size() <= PathHead + PathTail + 1) return path;
    return path.substr(0, letters[PathHead]) + "…" + path.substr(letters[letters.size() - PathTail]);
}

void SaveNotices::Update() {
    if (dialog->Enabled()) return;
    std::optional<SaveNotice> notice = GameData::TakeNotice();
    if (!notice) return;
    // Every parameter of a notice about the save is a path, which may be as long as the system allows.
    for (std::string& param : notice->params) param = ShortenedPath(param);
    event->Raise(New<ConfirmationData>("ALERT", notice->term, true, "OK", Delegate<>(), false, "", Delegate<>(), false,
                                       Delegate<>(), notice->params));
}

} // namespace Velmora::inline DataStorageSystem
