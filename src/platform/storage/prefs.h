// The preference store: integers and strings by key. What changes in one frame is saved together at its end.
#pragma once

#include <string>
#include <string_view>

namespace bauble::Prefs {

bool HasKey(std::string_view key);
// A key that is absent, or that holds the other type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// For Storage. Open reads the data folder's file, or its last good copy when that is damaged; Close saves and
// empties the store. While none is open, values live in memory only.
void Open();
void Close();
// For the loop: saves what has changed. After a failure it tries again every few seconds.
void Commit();

}  // namespace bauble::Prefs
