#pragma once

#include "engine/Canvas/Widgets/Graphic.h"
#include "engine/Render/Sprite.h"

namespace Engine {

/// How an image grows with its fill amount. The round ones start at the top.
enum class FillStyle { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows a sprite, or without one plain colour. A sprite that has a border is nine-sliced, and a straight fill then
/// shortens it, so that a bar keeps its round end.
class Image : public Graphic {
public:
    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { ChangeSprite(sprite, value); }

    /// Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(Sprite* value) { ChangeSprite(overrideSprite, value); }
    Sprite* ShownSprite() const { return overrideSprite ? overrideSprite.Get() : sprite.Get(); }

    /// Kept from 0 to 1; what is not a number counts as 0.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, amount > 0 ? Clamp01(amount) : 0); }

    /// Gives the rectangle the size that the sprite states.
    void SetNativeSize();

    LayoutSize Measure(int axis) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    DESCRIBED(Image);

    void ChangeSprite(Ref<Sprite>& slot, Sprite* value);
    bool IsSliced() const { return ShownSprite() && ShownSprite()->Border() != Vec4(0); }
    Rect PictureArea() const;

    /// What a straight fill leaves of the picture, in fractions.
    Rect FilledPart() const;

    void AddSlices(CanvasMesh& mesh, const Rect& whole) const;
    void AddSector(CanvasMesh& mesh, const Rect& area) const;

    Ref<Sprite> sprite;
    bool keepAspect = false;
    float borderScale = 1; ///< Makes a sliced sprite's corners larger or smaller.
    FillStyle fill = FillStyle::None;
    float fillAmount = 1;

    Ref<Sprite> overrideSprite;
};

/// Stretches any texture, a camera's among them, over its rectangle. Without one it shows nothing.
class RawImage : public Graphic {
public:
    Texture* GetTexture() const { return texture.Get(); }
    void SetTexture(Texture* value) { Change(texture, Ref<Texture>(value)); }

    /// Gives the rectangle the texture's size.
    void SetNativeSize();

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    DESCRIBED(RawImage);

    Ref<Texture> texture;
};

} // namespace Engine
