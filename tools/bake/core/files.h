#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide::bake {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folder, writes beside the file and renames, so that no reader ever sees half of it.
bool writeFile(const std::filesystem::path& path, std::string_view data);

/// The sorted paths, from `folder`, of the files at any depth in it.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

/// When the file was last written, as a text to compare; empty when there is no such file.
std::string timeStampOf(const std::filesystem::path& path);

/// A short text that stands for the data and can be a file's name.
std::string digestOf(std::string_view data);

std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace tide::bake
