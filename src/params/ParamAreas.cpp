#include "params/ParamAreas.h"

#include <array>

namespace ardulen {

namespace {
constexpr std::array<const char*, 4> PageKeys = {"fs", "nfs", "mr", "bcc"};
constexpr std::array<const char*, 10> KindKeys = {"none", "const", "fs1a", "k",      "v",
                                                  "fs2a", "mr",    "hw",   "analog", "id"};
} // namespace

QString pageKey(ParamPage page) {
    return QString::fromLatin1(PageKeys[static_cast<std::size_t>(page)]);
}

std::optional<ParamPage> pageFromKey(const QString& key) {
    for (std::size_t i = 0; i < PageKeys.size(); ++i)
        if (key.compare(QLatin1String(PageKeys[i]), Qt::CaseInsensitive) == 0)
            return static_cast<ParamPage>(i);
    return std::nullopt;
}

QString areaKindKey(AreaKind kind) {
    return QString::fromLatin1(KindKeys[static_cast<std::size_t>(kind)]);
}

} // namespace ardulen
