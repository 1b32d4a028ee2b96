#pragma once

// An in-memory registry: keys and values held in maps, and any operation can be made
// to return a chosen result code, so that every branch of GetRegistry can be reached.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/RegistryAccess.h"

namespace sverzo {

class MemoryRegistry : public IRegistry {
public:
    // Stores a value's bytes as given (add the terminating zero yourself if wanted).
    void SetValueBytes(std::int32_t root, const std::string& subKey, const std::string& name,
                       const std::vector<unsigned char>& bytes);
    // Stores a text value with its terminating zero.
    void SetValue(std::int32_t root, const std::string& subKey, const std::string& name,
                  const std::string& text);
    bool HasKey(std::int32_t root, const std::string& subKey) const;

    // Forces the next calls of an operation to return a code (nullopt: behave normally).
    std::optional<long> createResult, queryResult, closeResult;

    // What was asked of it, for tests.
    std::uint32_t lastAccess = 0;
    std::uint32_t lastQuerySize = 0;
    int openKeys = 0;
    std::int32_t lastRoot = 0;          // root passed to the last CreateKey
    std::uint32_t lastQueryType = 0;    // type variable as QueryValue received it
    int createCalls = 0, queryCalls = 0, closeCalls = 0;

    long CreateKey(std::int32_t root, const std::string& subKey, std::uint32_t access,
                   RegKey* key) override;
    long QueryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* size) override;
    long CloseKey(RegKey key) override;

private:
    using KeyId = std::pair<std::int32_t, std::string>;
    std::map<KeyId, std::map<std::string, std::vector<unsigned char>>> keys_;
    std::map<RegKey, KeyId> handles_;
    RegKey next_ = 1;
};

} // namespace sverzo
