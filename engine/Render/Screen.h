#pragma once

#include "engine/Math/Shapes.h"

/// What the game is shown on, in pixels from the bottom left. With no window it is 1280 by 720 until it is set.
namespace Engine::Screen {

Vec2Int Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}

/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// For the window and for tests. A new size makes all of the screen safe.
void SetSize(Vec2Int size);
void SetSafeArea(const Rect& area);

/// Frames a second that the window holds the game to; 0 or less leaves that to the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Whether the display may dim while the player touches nothing.
bool MaySleep();
void SetMaySleep(bool maySleep);

} // namespace Engine::Screen
