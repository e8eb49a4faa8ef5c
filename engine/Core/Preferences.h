#pragma once

#include <string>

/// A few small values kept outside the save, in the data folder. Written by `Save` and when the game quits.
namespace Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

void Save();

} // namespace Engine::Preferences
