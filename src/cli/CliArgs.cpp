#include "cli/CliArgs.h"

namespace ardulen::cli {

std::optional<std::uint32_t> parseNumber(const QString& text, std::uint32_t max) {
    bool ok = false;
    qulonglong v = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() > 2)
        v = text.mid(2).toULongLong(&ok, 16);
    else if (!text.isEmpty() && text[0].isDigit())
        v = text.toULongLong(&ok, 10);
    if (!ok || v > max)
        return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

std::optional<std::vector<std::uint8_t>> parseHexBytes(const QStringList& args) {
    std::vector<std::uint8_t> out;
    for (QString a : args) {
        if (a.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            a = a.mid(2);
        if (a.isEmpty())
            return std::nullopt;
        if (a.size() % 2)
            a.prepend(QLatin1Char('0'));
        for (qsizetype i = 0; i < a.size(); i += 2) {
            bool ok = false;
            const uint v = a.mid(i, 2).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return out;
}

bool parseGlobalOptions(const QStringList& args, GlobalOptions& out, QStringList& rest,
                        QString& error) {
    qsizetype i = 0;
    auto value = [&](QString& v) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("bad argument: %1 needs a value").arg(args[i]);
            return false;
        }
        v = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--")))
            break;
        QString v;
        if (a == QLatin1String("--port")) {
            if (!value(v))
                return false;
            if (v.isEmpty()) {
                error = QStringLiteral("bad argument: empty port");
                return false;
            }
            out.port = v;
        } else if (a == QLatin1String("--protocol")) {
            if (!value(v))
                return false;
            if (v == QLatin1String("vira2"))
                out.protocol = CliProtocol::Vira2;
            else if (v == QLatin1String("vozuzor"))
                out.protocol = CliProtocol::VozuZor;
            else if (v == QLatin1String("ebus"))
                out.protocol = CliProtocol::EBus;
            else {
                error = QStringLiteral("bad argument: unknown protocol %1").arg(v);
                return false;
            }
        } else if (a == QLatin1String("--baud")) {
            if (!value(v))
                return false;
            const auto n = parseNumber(v, 4'000'000);
            if (!n || *n == 0) {
                error = QStringLiteral("bad argument: baud rate %1").arg(v);
                return false;
            }
            out.baud = *n;
        } else if (a == QLatin1String("--no-echo")) {
            out.echo = false;
        } else if (a == QLatin1String("--bluetooth")) {
            out.bluetooth = true;
        } else {
            error = QStringLiteral("bad argument: unknown option %1").arg(a);
            return false;
        }
    }
    rest = args.mid(i);
    return true;
}

} // namespace ardulen::cli
