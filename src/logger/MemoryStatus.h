#pragma once

#include <QByteArray>
#include <optional>

namespace ardulen {

// The share of the system's memory in use, in percent: 100 - available / total x 100,
// rounded. None when the system does not say.
std::optional<int> systemMemoryUse();
// The same from the text of /proc/meminfo (MemTotal and MemAvailable in kB).
std::optional<int> memoryUseOf(const QByteArray& meminfo);

// Above this share a recording does not start: it could not grow for long.
inline constexpr int MaxMemoryUseAtStart = 91;

} // namespace ardulen
