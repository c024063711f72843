// From the names that users type to the full paths that Scrivlet keeps.
#pragma once

#include <optional>
#include <string>

// The first and the last place of a character, or null. The second never looks at the first place.
const char* FindChar(const char* text, char character);
const char* FindCharReverse(const char* text, char character);

bool IsPattern(const std::string& name);

// False for a pattern and for what can only be a directory, such as "C:", "notes/" and "..".
bool NamesOneFile(const std::string& name);

// The name at the end of a full path, for showing.
std::string FileNameOf(const std::string& path);

// Where the name leads from the current directory, searching nowhere; nothing when that path would
// be too long.
std::optional<std::string> FullPathOf(const std::string& name);

bool FileExists(const std::string& path);

// A path with the names that are there as their folders spell them, which may differ in case from
// the names typed.
std::string AsSpelled(const std::string& path);

// The full path of the file with that name, or else with the extension added, from the current
// directory. The user means that file: a namesake beside the program or along PATH is never it.
std::optional<std::string> FindFile(const std::string& name, const std::string& extension);
