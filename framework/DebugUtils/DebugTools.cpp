#include "framework/DebugUtils/DebugTools.h"

#include <malloc.h>

#include <unistd.h>
#include <fstream>

#include "engine/Canvas/Text/Label.h"
#include "engine/Physics/Collider.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Transform.h"
#include "framework/DebugUtils/NestrelDrawing.h"

namespace Velmora::inline DebugUtils {

ENGINE_TYPE(DebugCanvas, BaseMono) {
    FIELD(editorOnly);
    FIELD(debugOnly);
}

ENGINE_TYPE(MemoryProfiler, BaseMono) {
    FIELD(lines);
    FIELD(color);
}

ENGINE_TYPE(BannerMockUI, BaseMono) {
    // The class's methods use it without a null test, so the scene has to supply it.
    FIELD(image).Required();
    METHOD(OnShow);
    METHOD(OnHide);
}

ENGINE_TYPE(InterstitialMockUI, BaseMono) {
    FIELD(image).Required();
    FIELD(adsCloseInterstitialMockEvent).Required();
    METHOD(OnShow);
    METHOD(OnClose);
}

ENGINE_TYPE(RewardMockUI, BaseMono) {
    FIELD(image).Required();
    FIELD(adsCompleteRewardMockEvent).Required();
    FIELD(adsCloseRewardMockEvent).Required();
    METHOD(OnShow);
    METHOD(OnComplete);
    METHOD(OnCancel);
}

ENGINE_TYPE(SphereColliderDrawer, BaseMono) {
    FIELD(color);
    METHOD(OnDrawGizmos);
}

ENGINE_TYPE(AttachPassiveTool, BaseMono) {}

ENGINE_TYPE(ButtonSpawnTest, BaseMono) {
    FIELD(txt);
    FIELD(btn);
}

namespace {

constexpr std::int64_t BytesPerMebibyte = 1'048'576;

/// What the process holds: bytes in use and held by the allocator, and resident and mapped pages.
struct MemoryFigures {
    std::int64_t allocated = 0;
    std::int64_t reserved = 0;
    std::int64_t resident = 0;
    std::int64_t mapped = 0;
};

// The allocator counts separately mapped blocks in `hblkhd`, outside `uordblks` and `arena`, so
// they are added to both sums. The first two numbers in statm are total and resident size in
// pages; if the file cannot be opened, both stay 0.
MemoryFigures Measure() {
    const struct mallinfo2 heap = mallinfo2();
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    return {static_cast<std::int64_t>(heap.uordblks + heap.hblkhd), static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            residentPages * pageSize, pages * pageSize};
}

} // namespace

void DebugCanvas::Initialize() {
    BaseMono::Initialize();
    GetSceneObject().KeepAcrossScenes();
    // Objects in both lists are destroyed whatever the build; unset entries are skipped.
    for (const auto* list : {&editorOnly, &debugOnly}) {
        for (const Ref<SceneObject>& object : *list) {
            if (object) object->Destroy();
        }
    }
}

MemoryProfiler::MemoryProfiler() {
    tick = true;
}

// The division drops the remainder, so anything under 1,048,576 bytes reads 0.
std::string MemoryProfiler::Line(std::string_view label, std::int64_t bytes) {
    return std::string(label) + "\t" + std::to_string(bytes / BytesPerMebibyte);
}

void MemoryProfiler::OnCreate() {
    GetSceneObject().KeepAcrossScenes();
    for (const Ref<Label>& line : lines) {
        if (line) line->SetColor(color);
    }
}

void MemoryProfiler::Tick() {
    const MemoryFigures figures = Measure();
    // Matched to `lines` by position, so both arrays must keep the same order. "M.Used:" shows
    // resident memory and "M.Heap:" the mapped total.
    const std::array<std::string, 4> texts{Line("Total:", figures.allocated), Line("Reserved:", figures.reserved),
                                           Line("M.Used:", figures.resident), Line("M.Heap:", figures.mapped)};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index]) lines[index]->SetText(texts[index]);
    }
}

void BannerMockUI::Initialize() {
    BaseMono::Initialize();
    image->SetActive(false);
}

void BannerMockUI::OnShow() {
    image->SetActive(true);
}

void BannerMockUI::OnHide() {
    image->SetActive(false);
}

void InterstitialMockUI::Initialize() {
    BaseMono::Initialize();
    image->SetActive(false);
}

void InterstitialMockUI::OnShow() {
    image->SetActive(true);
}

void InterstitialMockUI::OnClose() {
    image->SetActive(false);
    adsCloseInterstitialMockEvent->Raise();
}

void RewardMockUI::Initialize() {
    BaseMono::Initialize();
    image->SetActive(false);
}

void RewardMockUI::OnShow() {
    image->SetActive(true);
}

void RewardMockUI::OnComplete() {
    // Hidden before the events, so if a listener shows the advert again from within `Raise`, that
    // is not undone afterwards.
    image->SetActive(false);
    adsCompleteRewardMockEvent->Raise();
    adsCloseRewardMockEvent->Raise();
}

// Raises the close without the reward event; that absence tells a cancelled advert from a
// completed one.
void RewardMockUI::OnCancel() {
    image->SetActive(false);
    adsCloseRewardMockEvent->Raise();
}

void SphereColliderDrawer::OnDrawGizmos() const {
    const auto* sphere = GetComponent<SphereCollider>();
    if (!sphere) return;
    const Transform& transform = GetTransform();
    // A radius of 0.5 under an x scale of 2 is outlined at 1. Duration 0 lasts one frame, so a
    // lasting outline needs a call per frame.
    Nestrel::DrawWireSphere(transform.Position() + sphere->Center(), sphere->Radius() * transform.LocalScale().x, color,
                            0);
}

} // namespace Velmora::inline DebugUtils
