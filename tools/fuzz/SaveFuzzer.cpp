// The save reader's fuzz target:
//     cmake --preset fuzz && cmake --build build/fuzz --target quorvane-fuzz-save
//     mkdir -p build/fuzz/found && build/fuzz/bin/quorvane-fuzz-save build/fuzz/found tools/fuzz/corpus

#include <cstdint>
#include <cstdlib>

#include "engine/Core/HeapPolicy.h"
#include "framework/DataStorage/Format/Nrbf.h"
#include "framework/DataStorage/Format/SaveFormat.h"

using namespace Velmora;

namespace {

Ref<PersistentData> TryRead(std::string_view bytes) {
    try {
        return SaveFormat::Deserialize(bytes).As<PersistentData>();
    } catch (const Nrbf::FormatError&) {
        return nullptr;
    }
}

} // namespace

/// Before the first input, as the game's `main` would.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::HeapPolicy::Set();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (const Ref<PersistentData> save = TryRead({reinterpret_cast<const char*>(bytes), size})) {
        // Whatever is accepted can be written, and that file reads back the same.
        const std::string written = SaveFormat::Serialize(*save);
        if (SaveFormat::Serialize(*TryRead(written)) != written) std::abort();
    }
    Lifetime::FreeAll();
    return 0;
}
