/*
 * Runs compute kernels on a device and checks their results on screen, and checks what buffers and
 * dispatches do without one. In the first test data pass from a plain buffer through a kernel into
 * an append buffer, whose counter then becomes the instance count of an indirect draw.
 */
#include "engine/Render/Compute.h"

#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/RenderTest.h"

namespace Testing {
using namespace Engine;

class ComputeTest : public RenderTest {};

TEST_F(ComputeTest, AKernelAppendsTheInstancesOfAnIndirectDraw) {
    SetStage(R"(
pick:
  type: ComputeProgram
  groupSize: [4, 1]
  values: {_Least: 0.5}
  shader:
    type: Shader
    text: |
      layout(std430, binding = 0) readonly buffer _All { float all[]; };
      layout(std430, binding = 1) buffer _Picked { uint count; float picked[]; };
      uniform float _Least;
      void CSMain() {
          float x = all[gl_GlobalInvocationID.x];
          if (x > _Least) picked[atomicAdd(count, 1u)] = x;
      }
placed:
  type: Material
  shader:
    type: Shader
    text: |
      #include "shaders/include/surface"
      #ifdef VERTEX
      layout(std430, binding = 1) readonly buffer _Picked { uint count; float picked[]; };
      void main() { EmitSurface(inPosition * 0.4 + vec3(picked[gl_InstanceID], 0, 0), inNormal, inColor); }
      #else
      void main() { WriteSurface(vec4(1)); }
      #endif
)");
    const Ref<GpuBuffer> all = New<GpuBuffer>(4, 4);
    // An append buffer's counter lies before its elements, which is why the shaders declare count
    // ahead of picked.
    const Ref<GpuBuffer> picked = New<GpuBuffer>(4, 4, GpuBufferKind::Append);
    const Ref<GpuBuffer> arguments = New<GpuBuffer>(1, 20, GpuBufferKind::IndirectArguments);
    all->SetData(std::vector{-3.0f, 2.0f, 0.0f, 4.0f});
    // The five values are the index count, instance count, first index, base vertex and base
    // instance. The 4 is only a placeholder that the copied counter replaces.
    arguments->SetData(std::vector{6u, 4u, 0u, 0u, 0u});
    ComputeProgram& pick = Get<ComputeProgram>("pick");
    pick.values.SetBuffer("_All", all);
    pick.values.SetBuffer("_Picked", picked);
    Get<Material>("placed").values.SetBuffer("_Picked", picked);

    // The buffers were filled before there was a device, so their contents have to be carried over
    // to it.
    AttachDevice();
    for (int run = 0; run < 2; ++run) {
        // Without the reset, the second run would append after the first and the counter would end
        // at 4 instead of 2.
        picked->SetCounter(0);
        pick.Dispatch(1);
    }
    // Byte 4 is the second value, the instance count. Of -3, 2, 0 and 4 only 2 and 4 exceed 0.5,
    // so two instances are drawn, at those x positions.
    picked->CopyCounterTo(*arguments, 4);
    Graphics::DrawIndirect({Tile(Red), Get<Material>("placed"), arguments, {{}, Vec3(10)}});

    const Picture picture = Screenshot();
    EXPECT_EQ(arguments->GetData<unsigned>()[1], 2u);
    EXPECT_THAT((std::array{Over(picture, 2, 0), Over(picture, 4, 0)}), testing::Each(IsRed()));
    EXPECT_THAT((std::array{Over(picture, -3, 0), Over(picture, 0, 0)}), testing::Each(Black));
    Step();
    EXPECT_EQ(Over(Screenshot(), 2, 0), Black) << "the draw was for one frame";
}

TEST_F(ComputeTest, AKernelPaintsIntoARenderTexture) {
    SetStage(R"(
mask: {type: RenderTexture, size: [16, 16], depthFormat: None}
paint:
  type: ComputeProgram
  groupSize: [8, 8]
  values: {target: mask, ink: "#00ff00"}
  shader:
    type: Shader
    text: |
      layout(rgba8, binding = 0) writeonly uniform image2D target;
      uniform vec4 ink;
      void CSMain() { imageStore(target, ivec2(gl_GlobalInvocationID.xy), ink); }
shown: {rotation: [90, 0, 0], SpriteRenderer: {sprite: mask, size: 10}}
)");
    Spawn("shown");
    AttachDevice();
    // Two groups of 8 by 8 side by side cover 16 by 8 pixels, one half of the mask. The other half
    // stays black, which the two checks tell apart.
    Get<ComputeProgram>("paint").Dispatch(2, 1);
    const Picture picture = Screenshot();
    EXPECT_THAT(Over(picture, 3, -3), IsGreen());
    EXPECT_EQ(Over(picture, 3, 3), Black);
}

TEST_F(ComputeTest, WithoutADeviceBuffersAreMemoryAndDispatchesAreAnnounced) {
    GpuBuffer buffer(2, 4, GpuBufferKind::Append);
    buffer.SetData(std::vector{7}, 1);
    // Two elements from index 1 would end at 3 in a buffer of 2. The refused writes leave the
    // contents alone, and element 0, never written, reads as zero.
    EXPECT_THROW(buffer.SetData(std::vector{1, 2}, 1), std::out_of_range);
    EXPECT_THROW(buffer.SetData(std::vector{1}, -1), std::out_of_range);
    EXPECT_THAT(buffer.GetData<int>(), testing::ElementsAre(0, 7));

    Vec2Int groups;
    Graphics::OnDispatch().Add(nullptr, [&](const ComputeProgram&, Vec2Int count) { groups = count; });
    // A program without a shader is enough here: listeners hear of the dispatch even though there
    // is no device to run it.
    ComputeProgram().Dispatch(3, 2);
    EXPECT_EQ(groups, Vec2Int(3, 2));
}

} // namespace Testing
