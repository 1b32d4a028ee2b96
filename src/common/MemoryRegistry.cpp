/*
 * Serves registry calls from a map of keys and a map of open handles. CreateKey turns a root and
 * subkey into a handle, QueryValue follows the handle back to the key's values, and CloseKey
 * forgets it. A forced create failure stops before any key or handle is made, while a forced query
 * or close code replaces only the return value, after the normal work is done.
 */
#include "common/MemoryRegistry.h"

#include <algorithm>

namespace sverzo {

namespace {
constexpr long kRegInvalidHandle = 6;
constexpr long kRegInvalidParameter = 87;
constexpr std::uint32_t kTypeString = 1;
} // namespace

void MemoryRegistry::SetValueBytes(std::int32_t root, const std::string& subKey,
                                   const std::string& name, const std::vector<unsigned char>& bytes)
{
    keys_[{root, subKey}][name] = bytes;
}

void MemoryRegistry::SetValue(std::int32_t root, const std::string& subKey, const std::string& name,
                              const std::string& text)
{
    // "ab" is stored as three bytes, and QueryValue counts the zero in the size it reports.
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    SetValueBytes(root, subKey, name, bytes);
}

bool MemoryRegistry::HasKey(std::int32_t root, const std::string& subKey) const
{
    return keys_.count({root, subKey}) != 0;
}

long MemoryRegistry::CreateKey(std::int32_t root, const std::string& subKey, std::uint32_t access,
                               RegKey* key)
{
    ++createCalls;
    lastAccess = access;
    lastRoot = root;
    // A forced failure opens nothing, so there is nothing for the caller to close.
    if (createResult && *createResult != kRegSuccess)
        return *createResult;
    if (!key)
        return kRegInvalidParameter;
    keys_[{root, subKey}]; // a missing key comes into being, empty
    // Each open takes a new number, so opening one key twice gives two handles that must be closed
    // separately.
    const RegKey handle = next_++;
    handles_[handle] = {root, subKey};
    *key = handle;
    ++openKeys;
    return kRegSuccess;
}

long MemoryRegistry::QueryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                                unsigned char* data, std::uint32_t* size)
{
    ++queryCalls;
    // Noted before the lookup, which overwrites *size.
    lastQuerySize = size ? *size : 0;
    lastQueryType = type ? *type : 0;
    const long code = [&]() -> long {
        const auto handle = handles_.find(key);
        if (handle == handles_.end())
            return kRegInvalidHandle;
        if (!size)
            return kRegInvalidParameter;
        const auto& values = keys_[handle->second];
        const auto value = values.find(valueName);
        if (value == values.end())
            return kRegFileNotFound;
        const auto needed = static_cast<std::uint32_t>(value->second.size());
        if (type)
            *type = kTypeString;
        // A 5-byte value asked for with room for 4 leaves data untouched and puts 5 in *size. Null
        // data skips this test and gets the size with success.
        if (data && needed > *size) {
            *size = needed;
            return kRegMoreData;
        }
        if (data)
            std::copy(value->second.begin(), value->second.end(), data);
        *size = needed;
        return kRegSuccess;
    }();
    return queryResult ? *queryResult : code;
}

long MemoryRegistry::CloseKey(RegKey key)
{
    ++closeCalls;
    long code = kRegInvalidHandle;
    // A second close of the same handle erases nothing, so openKeys is not lowered twice.
    if (handles_.erase(key) != 0) {
        --openKeys;
        code = kRegSuccess;
    }
    return closeResult ? *closeResult : code;
}

} // namespace sverzo
