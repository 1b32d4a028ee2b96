#include "common/LinuxRegistry.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

namespace sverzo {

namespace {

constexpr long kRegInvalidParameter = 87;
constexpr std::uint32_t kTypeString = 1;
constexpr RegKey kOnlyHandle = 1;

const char* const kInternationalKey = "Control Panel\\International";
const char* const kDecimalValue = "sDecimal";

// Registry names compare without regard to ASCII letter case.
bool SameName(const std::string& a, const char* b)
{
    const std::size_t length = std::strlen(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Languages whose usual decimal separator is a comma, as the C library's locale data
// has them; a locale that is named but not installed still gets the user's mark.
const char* const kCommaLanguages[] = {
    "ab",  "agr", "an", "ast", "ayc", "az", "be",  "bg",  "br", "bs",  "ca", "ce",  "crh", "cs",
    "csb", "cv",  "da", "de",  "dsb", "el", "es",  "et",  "eu", "ff",  "fi", "fo",  "fr",  "fur",
    "fy",  "gl",  "hr", "hsb", "ht",  "hu", "ia",  "id",  "is", "it",  "ka", "kab", "kk",  "kl",
    "ku",  "ky",  "lb", "li",  "lij", "ln", "lt",  "lv",  "mg", "mhr", "mk", "mn",  "nb",  "nds",
    "nl",  "nn",  "no", "os",  "pap", "pl", "pt",  "quz", "ro", "ru",  "rw", "sah", "sc",  "se",
    "sgs", "sk",  "sl", "sq",  "sr",  "sv", "szl", "tg",  "tr", "tt",  "uk", "vi",  "wa",  "wo",
};

// Countries where the language's usual separator does not hold.
struct RegionMark {
    const char* languageRegion;
    const char* mark;
};
const RegionMark kRegionMarks[] = {
    {"de_CH", "."}, {"de_LI", "."}, {"fr_CH", "."}, {"it_CH", "."}, {"az_IR", "."},
    {"es_DO", "."}, {"es_GT", "."}, {"es_HN", "."}, {"es_MX", "."}, {"es_NI", "."},
    {"es_PA", "."}, {"es_PR", "."}, {"es_SV", "."}, {"es_US", "."}, {"en_DK", ","},
};

// The decimal separator by the locale name alone: language, optionally "_REGION",
// then an ignored ".codeset" and "@modifier". "C", "POSIX" and unknown names: ".".
std::string SeparatorFromTable(const std::string& localeName)
{
    const std::string languageRegion = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string language = languageRegion.substr(0, languageRegion.find('_'));
    for (const RegionMark& entry : kRegionMarks) {
        if (languageRegion == entry.languageRegion)
            return entry.mark;
    }
    for (const char* comma : kCommaLanguages) {
        if (language == comma)
            return ",";
    }
    return ".";
}

} // namespace

LinuxRegistry::LinuxRegistry(EnvLookup env)
    : env_(env ? std::move(env) : EnvLookup([](const char* name) { return std::getenv(name); }))
{
}

std::string LinuxRegistry::LocaleDecimalSeparator() const
{
    // The order in which the C library itself looks for the numeric locale.
    std::string name = "C";
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = env_(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }

#ifndef _WIN32
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(0))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        std::string mark = radix ? radix : "";
        freelocale(locale);
        if (!mark.empty())
            return mark;
    }
#endif
    return SeparatorFromTable(name);
}

long LinuxRegistry::CreateKey(std::int32_t root, const std::string& subKey, std::uint32_t,
                              RegKey* key)
{
    if (!key)
        return kRegInvalidParameter;
    openRoot_ = root;
    openSubKey_ = subKey;
    *key = kOnlyHandle;
    return kRegSuccess;
}

long LinuxRegistry::QueryValue(RegKey, const std::string& valueName, std::uint32_t* type,
                               unsigned char* data, std::uint32_t* size)
{
    if (!size)
        return kRegInvalidParameter;
    if (openRoot_ != kHkeyCurrentUser || !SameName(openSubKey_, kInternationalKey) ||
        !SameName(valueName, kDecimalValue))
        return kRegFileNotFound;

    const std::string mark = LocaleDecimalSeparator();
    const auto needed = static_cast<std::uint32_t>(mark.size() + 1); // with the zero
    if (type)
        *type = kTypeString;
    if (data && needed > *size) {
        *size = needed;
        return kRegMoreData;
    }
    if (data) {
        std::memcpy(data, mark.data(), mark.size());
        data[mark.size()] = 0;
    }
    *size = needed;
    return kRegSuccess;
}

long LinuxRegistry::CloseKey(RegKey)
{
    openSubKey_.clear();
    openRoot_ = 0;
    return kRegSuccess;
}

#ifndef _WIN32
IRegistry& SystemRegistry()
{
    static LinuxRegistry registry;
    return registry;
}
#endif

} // namespace sverzo
