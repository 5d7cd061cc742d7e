/*
 * Moves one object between memory and a file, as JSON text or in the binary layout of an
 * `ObjectGraphFormat`. Writers convert the whole object first and then write it; readers load the
 * file, decode it and return a value only if both stages succeed.
 */
#pragma once

#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "engine/serial/object_graph.h"
#include "framework/util/fw_file.h"

// Files that hold one described object. Reading gives nothing when the file is missing or does not fit the type.
namespace tide::FwFile {

template <class T>
[[nodiscard]] bool writeJsonFile(const Path& writePath, const T& data) {
    return writeTextFile(writePath, writeJson(toValue(data)));
}

template <class T>
std::optional<T> readJsonFile(const Path& readPath) {
    const std::optional<std::string> text = openFileToString(readPath);
    const std::optional<Value> value = text ? parseJson(*text) : std::nullopt;
    // `T` needs a default constructor: the reader fills this instance in place, and it is
    // discarded if reading fails.
    T data;
    return value && FieldReader(readPath.string()).read(*value, data) ? std::optional(std::move(data)) : std::nullopt;
}

template <class T>
[[nodiscard]] bool writeBinaryFile(const Path& writePath, const ObjectGraphFormat& format, T& data) {
    const std::optional<Bytes> bytes = format.write(data);
    // Without bytes from the format, the file write is not attempted.
    return bytes && writeBytesFile(writePath, *bytes);
}

template <class T>
std::optional<T> readBinaryFile(const Path& readPath, const ObjectGraphFormat& format) {
    const std::optional<Bytes> bytes = openFileToBytes(readPath);
    T data;
    return bytes && format.read(*bytes, data) ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace tide::FwFile
