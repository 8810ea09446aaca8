#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/user/StoredRecords.h"
#include "platform/core/Files.h"
#include "platform/storage/FileSystem.h"

/// The cipher of the local save: AES-256 in ECB mode with PKCS7 padding, under the build's save key.
namespace Tolva::SecurityAsist {

/// Encrypts, then encodes as Base64. The same text always gives the same result.
std::string EncryptString(std::string_view toEncrypt);
/// None for a text that `EncryptString` cannot have made; an empty text stays empty.
std::optional<std::string> DecryptString(std::string_view toDecrypt);

/// The same without Base64.
std::string EncryptBytes(std::string_view bytes);
std::optional<std::string> DecryptBytes(std::string_view bytes);

/// Writes one of the player's records to a file of its own, encrypted. False on failure.
template <class Stored>
bool BinarySerialize(const Stored& record, const std::filesystem::path& filePath) {
    return !Platform::FileSystem::Native().Replace(filePath, EncryptBytes(StoredForm<Stored>::Write(record)));
}

/// Reads such a file back; none when it is missing or damaged.
template <class Stored>
std::optional<Stored> BinaryDeserialize(const std::filesystem::path& filePath) {
    const std::optional<std::string> bytes = Platform::ReadFile(filePath);
    const std::optional<std::string> json = bytes ? DecryptBytes(*bytes) : std::nullopt;
    Stored record;
    if (!json || !StoredForm<Stored>::Read(*json, record)) return std::nullopt;
    return record;
}

} // namespace Tolva::SecurityAsist
