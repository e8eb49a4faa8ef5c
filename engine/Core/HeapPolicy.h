#pragma once

/// How the program's heap takes memory from the system and gives it back. The game and every tool run with the same
/// policy, so that what a tool measures is what the game holds.
namespace Engine::HeapPolicy {

/// Sets the policy. The first thing a program's `main` does, before any thread starts: an arena that a thread has
/// taken stays. Returns false, and changes nothing, when it was already set.
bool Set();

bool IsSet();

} // namespace Engine::HeapPolicy
