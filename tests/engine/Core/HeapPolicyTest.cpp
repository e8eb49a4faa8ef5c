#include "engine/Core/HeapPolicy.h"

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

namespace {

/// The arenas that the allocator has made so far, as it reports them.
int Arenas() {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    const std::string xml(text, size);
    std::free(text);
    const std::regex heap("<heap nr=");
    return static_cast<int>(std::distance(std::sregex_iterator(xml.begin(), xml.end(), heap), std::sregex_iterator()));
}

// The test binary sets the policy as it starts, as the game does; a thread then takes no arena of its own, so what it
// frees can go back at the next trim.
TEST(HeapPolicyTest, ThePolicyIsSetOnceAtTheStartAndThreadsShareTheOneArena) {
    EXPECT_TRUE(Engine::HeapPolicy::IsSet());
    EXPECT_FALSE(Engine::HeapPolicy::Set());

#if !defined(__SANITIZE_ADDRESS__)
    std::thread([] {
        const auto block = std::make_unique<char[]>(1 << 16);
        block[0] = 1;
    }).join();
    EXPECT_EQ(Arenas(), 1);
#endif // the address sanitizer has a heap of its own
}

} // namespace
